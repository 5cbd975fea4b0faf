#pragma once

#include "app/main_controller.h"
#include "model/project/db_project.h"
#include "plugins/crossview/support/canvas_cursor.h"
#include "plugins/intervals/support/interval_shell.h"

#include <QString>

#include <memory>

class QOpenGLWidget;
class QPushButton;
class QTabWidget;
class QTreeView;

namespace kv::test {

/// The object type of a road project, which has the profile tabs.
constexpr int kRoadObjectType = 2;

/// The section module opened from its menu entry in the real main window over a project, with the
/// widgets of its profile tabs as the user finds them.
class ProfileModule
{
public:
    explicit ProfileModule(const DBProject& project);

    bool opened() const { return widget_ && modes_; }
    MainController& main() { return shell_.fixture().main(); }
    IDBProject& project() { return *shell_.fixture().controller().getProject(); }
    KV_Modes mode() { return shell_.fixture().controller().getMode(); }
    KVWidget* widget() const { return widget_; }
    QTabWidget* modes() const { return modes_; }
    CanvasCursor& cursor() { return *cursor_; }

    /// The tab of the profile mode (14 or 15); null when the module has none.
    QWidget* tab(KV_Modes mode) const;
    /// Shows the tab, as a click on it does.
    QWidget* show(KV_Modes mode);
    QOpenGLWidget* canvas(KV_Modes mode) const;
    QTreeView* recordList(KV_Modes mode) const;
    QTreeView* grid(KV_Modes mode) const;
    /// The push button of the tab captioned `caption`, the first of them when there are several.
    QPushButton* button(KV_Modes mode, const QString& caption) const;

    /// Saves the project, closes it with the module, then opens the saved file and the module
    /// again; false when any step failed.
    bool reopen();

private:
    void openModule();

    IntervalShell shell_;
    KVWidget* widget_ = nullptr;
    QTabWidget* modes_ = nullptr;
    std::unique_ptr<CanvasCursor> cursor_;
};

} // namespace kv::test
