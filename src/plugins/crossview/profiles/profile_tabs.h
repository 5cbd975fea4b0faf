#pragma once

#include "constants/codes.h"
#include "ui/canvas/canvas_widget.h"
#include "ui/property_grid/property_grid.h"
#include "ui/roll_control.h"

#include <QWidget>

class QContextMenuEvent;
class QKeyEvent;
class QWheelEvent;

namespace kv {

class IKelvoraController;
class ProfileModeController;

// The widgets of the two profile tabs of the section module, one code for the longitudinal profile
// (mode 14) and the cross profiles (mode 15): the mode controller's traits give what differs. The
// widgets keep no profile data: each hands itself to the mode controller, which fills the tool
// bars, labels and lists and answers every signal.

/// A profile tab: the canvas under its tool bar, the records in a bottom dock and the side roll in
/// a right dock. Each dock folds away with the button on its title bar and comes back as it was.
class SectionProfileControl : public QWidget
{
    Q_OBJECT

public:
    SectionProfileControl(const KV_Modes& mode, IKelvoraController* controller,
                          ProfileModeController* modeController, QWidget* parent);

    /// 14 on the longitudinal profile's tab, 15 on the cross profiles'.
    KV_Modes profileMode() const;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    ProfileModeController* modeController_;
};

/// The drawing canvas of a profile tab. Painting, resizing and the mouse reach the mode controller
/// through the canvas base; the wheel and the keys go to the mode controller itself, which keeps
/// the zoom step in the project and ends a pick on Escape.
class SectionProfileWidget : public CanvasWidget
{
    Q_OBJECT

public:
    SectionProfileWidget(ProfileModeController* modeController, QWidget* parent);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    bool isReady() const;

    ProfileModeController* modeController_;
};

/// The bottom panel of a profile tab: the record actions over the record list, and the property
/// grid of the record chosen.
class SectionProfileInformWidget : public QWidget
{
    Q_OBJECT

public:
    SectionProfileInformWidget(ProfileModeController* modeController, QWidget* parent);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    ProfileModeController* modeController_;
};

/// The property grid of a profile record; the mode controller answers its hooks. Its captions are
/// 500 pixels wide, narrower in a grid too narrow to show the values beside them.
class SectionProfilePropertyGrid : public PropertyGrid
{
    Q_OBJECT

public:
    SectionProfilePropertyGrid(ProfileModeController* modeController, PropertyGridModel* model,
                               PropertyGridDelegate* delegate, QWidget* parent);

protected:
    void resizeEvent(QResizeEvent* event) override;
};

/// The side roll of a profile tab: the project parameters, the load panel, the progress of a
/// geology write (hidden until a write shows it) and the information panel.
class SectionProfileRoll : public RollCommonControl
{
    Q_OBJECT

public:
    SectionProfileRoll(const KV_Modes& mode, IKelvoraController* controller,
                       ProfileModeController* modeController, QWidget* parent);
};

/// The load panel: the profile drawing with its load, the drawing that receives the geology, the
/// CAD layers of the geology, and the progress of a load with its "Прервать".
class SectionProfileLoad : public QWidget
{
    Q_OBJECT

public:
    SectionProfileLoad(ProfileModeController* modeController, QWidget* parent);
};

} // namespace kv
