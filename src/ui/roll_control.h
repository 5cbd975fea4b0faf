#pragma once

#include "constants/codes.h"
#include "ui/kv_scroll_area.h"

class QVBoxLayout;

namespace kv {

struct IDBProject;
class InfoControl;
class MainControl;
class RollCommonController;

/// A module's side panel: a scroll area over a column of panels. The derived panel fills the content
/// layout and then makes the content widget the scroll area's widget.
class RollControl : public KVScrollArea
{
    Q_OBJECT

public:
    RollControl(const KV_Modes& mode, QWidget* parent);

    QWidget* getContentWidget() const { return content_; }
    QVBoxLayout* getContentLayout() const;

private:
    QWidget* content_ = nullptr;
};

/// The side panel with the two panels every module shows: the project parameters (not in the
/// stratigraphic column module, which works without a project) and the information panel.
///
/// It does not place them: each module's panel puts the parameters first, its own panels after them
/// and the information last.
class RollCommonControl : public RollControl
{
    Q_OBJECT

public:
    RollCommonControl(IDBProject* project, const KV_Modes& mode, RollCommonController* controller,
                      QWidget* parent);

    /// Null in the stratigraphic column module.
    MainControl* getMainControl() const { return mainControl_; }
    InfoControl* getInfoControl() const { return infoControl_; }

private:
    MainControl* mainControl_ = nullptr;
    InfoControl* infoControl_ = nullptr;
};

} // namespace kv
