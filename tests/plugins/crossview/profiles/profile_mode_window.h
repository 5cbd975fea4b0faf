#pragma once

#include "model/entities/gl_text.h"
#include "model/project/db_project.h"
#include "plugins/crossview/profiles/profile_controller.h"
#include "plugins/crossview/profiles/profile_list_models.h"
#include "plugins/intervals/support/interval_shell.h"
#include "ui/canvas/canvas_widget.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTreeView>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace kv::test {

/// A profile mode controller over the project open in the real main window, with its canvas of
/// 640 x 400 pixels, record list, property grid and both tool bars, as its tab shows them. The
/// module can be closed and opened again over the same project and undo history.
class ProfileModeWindow
{
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 400;

    ProfileModeWindow(const DBProject& project, KV_Modes mode);
    ~ProfileModeWindow();

    ProfileModeController& controller() const { return *controller_; }
    IDBProject& project() const { return *shell_.fixture().controller().getProject(); }
    IntervalShell& shell() { return shell_; }
    ProfileListView* list() const { return list_; }
    QTreeView* grid() const { return grid_; }
    QWidget* window() const { return window_.get(); }
    const InformRecordList& records() const;

    /// The controller and its widgets go, as when the module closes; the project and the undo
    /// history stay.
    void close();
    /// A new controller and widgets over the same project, as when the module opens again.
    void open();

    /// The action of the tool bars captioned `caption`; null when there is none.
    QAction* action(const std::wstring& caption) const;
    /// Clicks the record's row in the list, as the tab's list does.
    void select(const InformRecord* record);
    /// Moves the pointer over the drawing point and presses `button` there.
    void clickAt(const SpacePoint& point, Qt::MouseButton button = Qt::LeftButton);
    /// What the list shows: one text a row, a break indented by two blanks.
    std::vector<std::wstring> listRows() const;

    void undo() { shell_.undo(); }
    void redo() { shell_.redo(); }

    // The canvas and the grid as the pick protocol meets them.

    CanvasWidget* canvas() const { return canvas_; }
    /// The canvas pixel of a drawing point.
    QPoint pixelOf(const SpacePoint& point) const;
    /// Moves the pointer over the drawing point, no button held.
    void moveTo(const SpacePoint& point);
    /// The grid's index of the first row of `role`; invalid when there is none.
    QModelIndex gridIndex(ProfileRole role) const;
    ProfilePropertyGridItem* gridRow(ProfileRole role) const;
    /// Clicks the grid row of `role`: the row waits for a pick.
    void clickRow(ProfileRole role);
    /// Opens the editor of the row of `role` and presses its clear button.
    void pressClear(ProfileRole role);

private:
    KV_Modes mode_;
    mutable IntervalShell shell_;
    std::unique_ptr<QWidget> window_;
    std::unique_ptr<ProfileModeController> controller_;
    CanvasWidget* canvas_ = nullptr;
    ProfileListView* list_ = nullptr;
    QTreeView* grid_ = nullptr;
    QToolBar* tools_ = nullptr;
    QToolBar* recordTools_ = nullptr;
};

/// A project holding `drawing` as the mode's loaded drawing and, unless `withRecord` is false, one
/// new record of the mode with the mode's rows, as the user starts to bind it.
Ref<DBProject> profileProject(KV_Modes mode, const GLObjectList& drawing, bool withRecord = true);
/// A well of one layer cell, 4 units wide and 20 high, with its lower left corner at (x, y).
WellSource wellAt(const std::wstring& name, float x, float y);
/// "Longitudinal" or "Cross", the name of a case of either mode.
std::string profileModeName(const testing::TestParamInfo<KV_Modes>& info);

/// A block of the drawing holding texts, as a profile drawing's sheet holds its captions.
Ref<GLObjectDB> textBlock(const std::vector<std::pair<std::wstring, SpacePoint>>& texts);
/// The text `text` of the mode's drawing after `skip` others of that text; null when there is none.
const GLTextDB* findText(const IDBProject& project, KV_Modes mode, const std::wstring& text, int skip = 0);

} // namespace kv::test
