/*
 * Opens a project in the real main window and gives tests the means to type into an interval
 * table, read it and see what was saved. The project is first written to a temporary folder, so
 * edits and saves touch that file and not the caller's object. The typing helpers need a table
 * whose editor is already open, and process events before they return.
 */
#include "plugins/intervals/support/interval_shell.h"

#include "model/project/file/db_from_file_v104_factory.h"
#include "support/project_file.h"
#include "support/window_input.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QPointer>

namespace kv::test {

IntervalShell::IntervalShell(const DBProject& project)
{
    shell_.workbench().openProject(test::writeProjectIn(folder_, project).toStdWString());
}

IntervalWidget* IntervalShell::show(KV_Modes mode)
{
    shell_.main().showModule(mode);
    QApplication::processEvents();
    return qobject_cast<IntervalWidget*>(shell_.main().moduleWidget(mode));
}

Ref<DBProject> IntervalShell::saveAndReadBack()
{
    if (!shell_.main().session()->saveProject())
        return nullptr;
    const QString path = shell_.main().session()->saveTarget();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    // The project is built anew from the file's bytes, so a test sees what was written and not
    // what the window holds in memory. A failed save or an unreadable file gives null.
    const QByteArray bytes = file.readAll();
    return makeRef<DBFromFilev104Factory>(path, bytes.toStdString())->create();
}

QWidget* openEditor(IntervalTable* table)
{
    QWidget* editor = static_cast<IntervalDelegate*>(table->itemDelegate())->openEditor();
    // A hidden editor counts as closed.
    return editor && editor->isVisible() ? editor : nullptr;
}

QString cellText(IntervalTable* table, int row, int column)
{
    return table->model()->index(row, column).data().toString();
}

std::vector<TextRow> tableRows(IntervalTable* table)
{
    std::vector<TextRow> rows;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        TextRow texts;
        for (int column = 0; column < table->model()->columnCount(); ++column)
            texts.push_back(cellText(table, row, column).toStdWString());
        rows.push_back(texts);
    }
    return rows;
}

void typeAndEnter(IntervalTable* table, const QString& text)
{
    QWidget* editor = openEditor(table);
    ASSERT_NE(editor, nullptr) << "no editor open for " << text.toStdString();
    ASSERT_TRUE(type(editor, text));
    ASSERT_TRUE(key(editor, Qt::Key_Return));
    QApplication::processEvents();
}

void pressEnter(IntervalTable* table)
{
    // Without an open editor the key goes to the table itself.
    QWidget* target = openEditor(table);
    EXPECT_TRUE(key(target ? target : static_cast<QWidget*>(table), Qt::Key_Return));
    QApplication::processEvents();
}

QString answerMessages(const std::function<void()>& action, QMessageBox::StandardButton answer)
{
    QString text;
    // Keeps a box from being answered again at the next tick while it is closing. The pointer
    // turns null when the box is deleted, so a later box at the same address still gets its
    // answer.
    QPointer<QMessageBox> answered;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == answered)
            return;
        answered = box;
        text = box->text();
        if (QAbstractButton* button = box->button(answer))
            clickLater(button);
        else
            keyLater(box, Qt::Key_Escape);
    });
    // Started before the action, because a modal box holds the action up until it closes; the
    // timer fires in the box's own event loop.
    timer.start();
    action();
    QApplication::processEvents();
    return text;
}

QString typeAndEnterExpectingMessage(IntervalTable* table, const QString& text)
{
    return answerMessages([&] { typeAndEnter(table, text); });
}

void saveScreenshot(QWidget* widget, const QString& name)
{
    const QDir folder(QStringLiteral(KV_SCREENSHOT_DIR));
    folder.mkpath(QStringLiteral("."));
    widget->grab().save(folder.filePath(name + QStringLiteral(".png")));
}

} // namespace kv::test
