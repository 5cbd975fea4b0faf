#pragma once

#include "app/main_controller.h"
#include "model/project/db_project.h"
#include "plugins/crossview/support/canvas_cursor.h"
#include "plugins/intervals/support/interval_shell.h"

#include <QModelIndex>
#include <QString>

#include <memory>
#include <ostream>

class QOpenGLWidget;
class QPushButton;
class QTabWidget;
class QTreeView;

// Readable failures: gtest finds these beside the Qt types.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << text.toStdString();
}
inline void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << texts.join(QStringLiteral(" | ")).toStdString();
}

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

    // The user's hand on a profile tab.

    /// Clicks the tool button of the tab's action captioned `caption`; false when there is none or
    /// it is disabled.
    bool trigger(KV_Modes mode, const QString& caption);
    /// Clicks `button`, which opens a file dialog, and answers the dialog with `path`.
    void chooseFile(QPushButton* button, const QString& path);
    /// The "..." of the load panel's profile drawing (0) or geology drawing (1).
    QPushButton* fileButton(KV_Modes mode, int which) const;
    /// Frames the drawing's square of half side `half` around (x, y) with the zoom window.
    void zoomAround(KV_Modes mode, double x, double y, double half);
    /// Moves the pointer onto the drawing point and clicks it.
    void pickAt(KV_Modes mode, double x, double y, Qt::MouseButton button = Qt::LeftButton);
    /// Clicks the record list's row: a record, or with `child` its sub-record.
    void clickRecord(KV_Modes mode, int row, int child = -1);
    /// The grid's first row captioned `caption`, or its child `child`; invalid when there is none.
    QModelIndex gridRow(KV_Modes mode, const QString& caption, int child = -1) const;
    /// Clicks the grid row, so that it waits for a pick.
    void clickRow(KV_Modes mode, const QModelIndex& index);
    /// Opens the editor of the row's value with a double click; null when none opens.
    QWidget* openEditor(KV_Modes mode, const QModelIndex& index);
    /// Opens the row's editor and types the text into its first field, and `second` into its
    /// second (a picket's metres), then Return.
    void typeIntoRow(KV_Modes mode, const QModelIndex& index, const QString& text,
                     const QString& second = {});
    /// Opens the row's editor and clicks `choice` in the list of its combo box.
    void chooseInRow(KV_Modes mode, const QModelIndex& index, const QString& choice);

    /// Closes the module's window, as its close button does, and opens the module again over the
    /// same project and undo history; false when any step failed.
    bool closeAndOpenAgain();
    void undo() { shell_.undo(); }
    void redo() { shell_.redo(); }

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
