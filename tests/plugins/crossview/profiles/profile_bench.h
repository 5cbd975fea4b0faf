#pragma once

#include "model/project/db_project.h"
#include "plugins/crossview/profiles/profile_controller.h"
#include "plugins/crossview/profiles/profile_list_models.h"
#include "plugins/intervals/support/interval_shell.h"
#include "ui/canvas/canvas_widget.h"
#include "ui/property_grid/property_grid.h"

#include <QWidget>

#include <memory>
#include <string>

namespace kv::test {

/// A profile mode's controller over a project open in the real main window, with the canvas, the
/// record list and the property grid the tab gives it: the canvas a real one of 640 x 400 pixels.
class ProfileBench
{
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 400;

    explicit ProfileBench(const DBProject& project, KV_Modes mode = KV_Modes::LongitudinalProfile);
    ~ProfileBench();

    ProfileModeController& controller() const { return *controller_; }
    IDBProject& project() const { return *shell_.fixture().controller().getProject(); }
    IntervalShell& shell() { return shell_; }
    CanvasWidget* canvas() const { return canvas_; }
    PropertyGrid* grid() const { return grid_; }
    ProfileListView* list() const { return list_; }
    QWidget* window() const { return window_.get(); }

    /// The widget pixel of a drawing point.
    QPoint pixelOf(const SpacePoint& point) const;
    void moveTo(const QPoint& at);
    /// A press and release of `button` at `at`, after the pointer moved there.
    void clickAt(const QPoint& at, Qt::MouseButton button = Qt::LeftButton);
    /// The grid's index of the first row of `role`; invalid when none.
    QModelIndex gridIndex(ProfileRole role) const;
    ProfilePropertyGridItem* gridRow(ProfileRole role) const;
    /// Clicks the grid row of `role`, so that it waits for a pick.
    void clickRow(ProfileRole role);
    /// Makes the list's first record current, as a click on it does.
    void chooseFirstRecord();

private:
    mutable IntervalShell shell_;
    std::unique_ptr<QWidget> window_;
    std::unique_ptr<ProfileModeController> controller_;
    CanvasWidget* canvas_ = nullptr;
    PropertyGrid* grid_ = nullptr;
    ProfileListView* list_ = nullptr;
};

/// A project with the given loaded drawing and, unless `withRecord` is false, one record of the mode
/// whose rows are the mode's new tree: the record the user binds.
Ref<DBProject> profileProject(KV_Modes mode, const GLObjectList& drawing, bool withRecord = true);

} // namespace kv::test
