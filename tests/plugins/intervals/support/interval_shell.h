#pragma once

#include "app/shell_fixture.h"
#include "model/project/db_project.h"
#include "plugins/intervals/frame/interval_controller.h"
#include "plugins/intervals/frame/interval_views.h"
#include "plugins/intervals/frame/interval_widget.h"

#include <QMessageBox>
#include <QTest>

#include <functional>

namespace kv::test {

/// The real main window over a project file made from `project`, with the project open.
class IntervalShell
{
public:
    explicit IntervalShell(const DBProject& project);

    ShellFixture& fixture() { return shell_; }
    /// Shows the module as the host does; null when its window is not an interval module.
    IntervalWidget* show(KV_Modes mode);
    /// Saves the project through the host and reads the saved file back with the project reader.
    Ref<DBProject> saveAndReadBack();
    /// Undoes the newest edit of the module shown now, as the host's undo action does.
    void undo() { shell_.controller().undo(); }
    void redo() { shell_.controller().redo(); }

private:
    QTemporaryDir folder_;
    ShellFixture shell_;
};

/// The editor of the table's current cell; null when none is open.
QWidget* openEditor(IntervalTable* table);
/// The text of the table's cell.
QString cellText(IntervalTable* table, int row, int column);
/// The rows of the table, as texts.
std::vector<TextRow> tableRows(IntervalTable* table);

/// Types `text` into the open editor, key by key (Cyrillic letters too), then Return.
void typeAndEnter(IntervalTable* table, const QString& text);
/// Return with no text typed.
void pressEnter(IntervalTable* table);
/// Runs `action`, answering every message box that shows during it with `answer` (closing it when
/// it has no such button); the text of the last one, empty when none showed.
QString answerMessages(const std::function<void()>& action,
                       QMessageBox::StandardButton answer = QMessageBox::Ok);
/// Types into the open editor and leaves with Return; the text of the warning that showed, if any.
QString typeAndEnterExpectingMessage(IntervalTable* table, const QString& text);

/// Saves a picture of the widget as "<name>.png" in the build folder's screenshots.
void saveScreenshot(QWidget* widget, const QString& name);

} // namespace kv::test
