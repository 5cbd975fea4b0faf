#pragma once

#include "constants/codes.h"
#include "ui/canvas/canvas_widget.h"
#include "ui/roll_control.h"

#include <QWidget>

namespace kv {

class IKelvoraController;
class IgkPresetController;

/// The "Настройка" tab: the preview beside the side panel with the preset and column lists.
class IgkPresetControl : public QWidget
{
    Q_OBJECT

public:
    IgkPresetControl(const KV_Modes& mode, IKelvoraController* controller, IgkPresetController* presets,
                     QWidget* parent);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    IKelvoraController* controller_;
};

/// The preview canvas: it paints the controller's heads and shows the cursor's position; presses
/// and the wheel do nothing.
class IgkPresetWidget : public CanvasWidget
{
    Q_OBJECT

public:
    IgkPresetWidget(IgkPresetController* controller, QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

/// The side panel of the tab: the project parameters, the preset list, the columns of the current
/// preset and the information panel.
class IgkPresetWidgetRoll : public RollCommonControl
{
    Q_OBJECT

public:
    IgkPresetWidgetRoll(const KV_Modes& mode, IKelvoraController* controller, IgkPresetController* presets,
                        QWidget* parent);
};

/// "Список настроек": the save action over the preset list, and the create, delete and rename buttons.
class IgkPresetsList : public QWidget
{
    Q_OBJECT

public:
    IgkPresetsList(IgkPresetController* presets, QWidget* parent);
};

/// "Текущая выбранная настройка": the move actions over the columns of the current preset.
class IgkPresetsColumnList : public QWidget
{
    Q_OBJECT

public:
    IgkPresetsColumnList(IgkPresetController* presets, QWidget* parent);
};

} // namespace kv
