#pragma once

// What the module widget needs of the preset tab; the tab's developer extends this class.

#include "constants/codes.h"

#include <QWidget>

namespace kv {

class IKelvoraController;

/// The controller of the "Настройка" tab: the preset list, the columns of the current preset, the
/// preview and the saving of the preset file.
class IgkPresetController
{
public:
    explicit IgkPresetController(IKelvoraController* controller);
    virtual ~IgkPresetController();

    /// The widget that shows the tab's messages and emits the module's signals.
    void setOwnerWidget(QWidget* owner);
    /// Lists the columns of the current preset again (the tabs call it when the user switches).
    void refreshColumnList();
};

/// The "Настройка" tab: the preview beside the side panel with the preset and column lists.
class IgkPresetControl : public QWidget
{
    Q_OBJECT

public:
    IgkPresetControl(const KV_Modes& mode, IKelvoraController* controller, IgkPresetController* presets,
                     QWidget* parent);
};

} // namespace kv
