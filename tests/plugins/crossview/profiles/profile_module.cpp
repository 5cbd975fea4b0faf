/*
 * Drives the real main window for tests of the section module's profile tabs. Construction
 * maximises the window, chooses the module's menu entry and keeps three things: the module widget,
 * its tab widget and a cursor helper built on the module widget. The other methods find a tab by
 * its mode, look a control up inside it, send it mouse or key input and process events before they
 * return, so that a test reads a settled state. Closing and opening the module again fills the
 * three kept members anew, so widgets and model indexes taken before that must be looked up again.
 */
#include "plugins/crossview/profiles/profile_module.h"
#include "support/window_input.h"

#include "app/main_window.h"
#include "app/menu_state.h"
#include "app/session/project_session.h"
#include "app/shell_fixture.h"
#include "app/small_widgets.h"
#include "plugins/crossview/modes/section_mode_fixture.h"
#include "plugins/crossview/support/terrain_load.h"
#include "support/find_controls.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QOpenGLWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QTreeView>

#include <functional>

namespace kv::test {

// Opening is checked with EXPECT only, so a failure does not stop the test: ask opened() before
// using the tabs or the cursor.
ProfileModule::ProfileModule(const DBProject& project) : shell_(project)
{
    openModule();
}

// Also runs after the module was closed, so every member is assigned on each path: without a
// module widget, modes_ and cursor_ become null rather than keep what belonged to the closed
// window.
void ProfileModule::openModule()
{
    // The whole screen, as a geologist works: the window manager gives the window the screen.
    shell_.fixture().window()->showMaximized();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(shell_.fixture().window()));
    EXPECT_TRUE(chooseAction(main().action(MenuEntry::Section)));
    QTest::qWait(50); // the module window takes its place
    widget_ = main().moduleWidget(KV_Modes::Section);
    modes_ = widget_ ? widget_->findChild<QTabWidget*>(QStringLiteral("sectionModes")) : nullptr;
    cursor_ = widget_ ? std::make_unique<CanvasCursor>(widget_) : nullptr;
}

// Any mode other than CrossProfile is looked up under the longitudinal caption. The class is
// compared by name through inherits(), as a qobject_cast needs the very same meta-object.
QWidget* ProfileModule::tab(KV_Modes mode) const
{
    // The module's classes have their own meta-objects: the tab is known by its caption.
    const QString caption = mode == KV_Modes::CrossProfile ? QStringLiteral("Поперечный профиль")
                                                           : QStringLiteral("Продольный профиль");
    // The null test is part of the loop condition, so a module without its tab widget falls
    // through to the null return.
    for (int i = 0; modes_ && i < modes_->count(); ++i)
        if (modes_->tabText(i) == caption && modes_->widget(i)->inherits("kv::SectionProfileControl"))
            return modes_->widget(i);
    return nullptr;
}

QWidget* ProfileModule::show(KV_Modes mode)
{
    QWidget* shown = tab(mode);
    if (!shown)
        return nullptr;
    // The tab widget follows its tab bar, so the page changes as it does for a click. The events
    // processed next let the page be laid out before a caller measures anything on it.
    modes_->tabBar()->setCurrentIndex(modes_->indexOf(shown));
    QApplication::processEvents();
    return shown;
}

QOpenGLWidget* ProfileModule::canvas(KV_Modes mode) const
{
    QWidget* page = tab(mode);
    return page ? page->findChild<QOpenGLWidget*>(QStringLiteral("profileCanvas")) : nullptr;
}

QTreeView* ProfileModule::recordList(KV_Modes mode) const
{
    QWidget* page = tab(mode);
    // Without a page the loop runs over an empty list, so a missing tab and a missing view both
    // end in null.
    for (QTreeView* view : page ? page->findChildren<QTreeView*>() : QList<QTreeView*>())
        if (view->inherits("kv::ProfileListView"))
            return view;
    return nullptr;
}

QTreeView* ProfileModule::grid(KV_Modes mode) const
{
    QWidget* page = tab(mode);
    return page ? page->findChild<QTreeView*>(QStringLiteral("profileGrid")) : nullptr;
}

QPushButton* ProfileModule::button(KV_Modes mode, const QString& caption) const
{
    QWidget* page = tab(mode);
    for (QPushButton* candidate : page ? page->findChildren<QPushButton*>() : QList<QPushButton*>())
        if (candidate->text() == caption)
            return candidate;
    return nullptr;
}

bool ProfileModule::trigger(KV_Modes mode, const QString& caption)
{
    return clickToolAction(tab(mode), caption);
}

void ProfileModule::chooseFile(QPushButton* button, const QString& path)
{
    ASSERT_TRUE(button);
    // The answer is arranged before the click, as it is the click that opens the dialog.
    answerFileDialog(path);
    EXPECT_TRUE(test::click(button));
    QApplication::processEvents();
}

QPushButton* ProfileModule::fileButton(KV_Modes mode, int which) const
{
    QWidget* page = tab(mode);
    int seen = 0;
    // The counter moves only on buttons captioned "...", because && skips it for the others. With
    // `which` 1 the first such button compares 0 and is passed over, the second compares 1 and is
    // returned.
    for (QPushButton* candidate : page ? page->findChildren<QPushButton*>() : QList<QPushButton*>())
        if (candidate->text() == QStringLiteral("...") && seen++ == which)
            return candidate;
    return nullptr;
}

void ProfileModule::zoomAround(KV_Modes mode, double x, double y, double half)
{
    // The whole drawing first, as the frame can only be drawn around what the canvas shows.
    ASSERT_TRUE(trigger(mode, QStringLiteral("Зуммирование до границ пикета(ов)")));
    QApplication::processEvents();
    ASSERT_TRUE(trigger(mode, QStringLiteral("Зуммирование рамкой")));
    QOpenGLWidget* view = canvas(mode);
    // Pixels are worked out after the fit, which changes where drawing points fall on the canvas.
    // The frame runs from the upper left to the lower right: around (100, 50) with half 10 it goes
    // from (90, 60) to (110, 40).
    const QPoint from = cursor_->pixelOf(view, x - half, y + half);
    const QPoint to = cursor_->pixelOf(view, x + half, y - half);
    ASSERT_TRUE(dragWithin(view, from, to));
    QApplication::processEvents();
}

void ProfileModule::pickAt(KV_Modes mode, double x, double y, Qt::MouseButton button)
{
    QOpenGLWidget* view = canvas(mode);
    const QPoint at = cursor_->pixelOf(view, x, y);
    cursor_->move(view, at);
    EXPECT_TRUE(clickAt(view, at, button));
    QApplication::processEvents();
}

// The list is not scrolled here, so the row must already be in view, and for a sub-record its
// record must be expanded.
void ProfileModule::clickRecord(KV_Modes mode, int row, int child)
{
    QTreeView* list = recordList(mode);
    ASSERT_TRUE(list);
    QModelIndex index = list->model()->index(row, 0);
    if (child >= 0)
        index = list->model()->index(child, 0, index);
    ASSERT_TRUE(index.isValid()) << "no record " << row << "/" << child;
    EXPECT_TRUE(test::clickAt(list->viewport(), list->visualRect(index).center()));
    QApplication::processEvents();
}

// Searches depth first: a row is compared before its children, and its whole subtree before the
// next row. The tab and its grid must exist, as the grid is used unchecked.
QModelIndex ProfileModule::gridRow(KV_Modes mode, const QString& caption, int child) const
{
    const QAbstractItemModel* model = grid(mode)->model();
    // A std::function, as the lambda has to call itself by name.
    const std::function<QModelIndex(const QModelIndex&)> search = [&](const QModelIndex& parent) {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            // When the caption matches but has no such child, the index returned is invalid, which
            // a caller further up the recursion takes for "not found" and searches on.
            if (index.data().toString() == caption)
                return child < 0 ? index : model->index(child, 0, index);
            if (const QModelIndex found = search(index); found.isValid())
                return found;
        }
        return QModelIndex();
    };
    return search({});
}

void ProfileModule::clickRow(KV_Modes mode, const QModelIndex& index)
{
    ASSERT_TRUE(index.isValid());
    QTreeView* view = grid(mode);
    // Scrolled first, as visualRect() is in viewport coordinates and the click has to land inside
    // the viewport.
    view->scrollTo(index);
    EXPECT_TRUE(test::clickAt(view->viewport(), view->visualRect(index).center()));
    QApplication::processEvents();
}

QWidget* ProfileModule::openEditor(KV_Modes mode, const QModelIndex& index)
{
    QTreeView* view = grid(mode);
    const QModelIndex value = index.siblingAtColumn(1);
    view->scrollTo(value);
    // A double click: the view opens the editor only on the row the press before it chose.
    const QPoint at = view->visualRect(value).center();
    EXPECT_TRUE(test::doubleClickAt(view->viewport(), at));
    QApplication::processEvents();
    // Only a visible editor counts, since a closed one can stay a child of the viewport until its
    // deferred deletion runs.
    for (QWidget* editor : view->viewport()->findChildren<QWidget*>())
        if (editor->isVisible() && editor->inherits("kv::PropertyGridWidget"))
            return editor;
    ADD_FAILURE() << "no editor on " << index.data().toString().toStdString();
    return nullptr;
}

// The fields are taken in child order, and read-only or hidden ones are left out. `second` is
// dropped without a failure when the editor has a single field.
void ProfileModule::typeIntoRow(KV_Modes mode, const QModelIndex& index, const QString& text,
                                const QString& second)
{
    QWidget* editor = openEditor(mode, index);
    ASSERT_TRUE(editor);
    QList<QLineEdit*> fields;
    for (QLineEdit* edit : editor->findChildren<QLineEdit*>())
        if (edit->isVisible() && !edit->isReadOnly())
            fields << edit;
    ASSERT_FALSE(fields.isEmpty());
    const auto type = [](QLineEdit* field, const QString& typed) {
        field->setFocus();
        field->selectAll();
        EXPECT_TRUE(test::type(field, typed));
    };
    type(fields.front(), text);
    if (!second.isEmpty() && fields.size() > 1)
        type(fields[1], second);
    // Return goes to the last field even when only the first was typed into.
    EXPECT_TRUE(test::key(fields.back(), Qt::Key_Return));
    QApplication::processEvents();
}

void ProfileModule::chooseInRow(KV_Modes mode, const QModelIndex& index, const QString& choice)
{
    QWidget* editor = openEditor(mode, index);
    ASSERT_TRUE(editor);
    // Guarded by a QPointer, as a step can delete the box while the loop still holds it.
    QPointer<QComboBox> box = editor->findChild<QComboBox*>();
    ASSERT_TRUE(box);
    const int position = box->findText(choice);
    ASSERT_GE(position, 0) << choice.toStdString();
    // Stepped to with the arrow keys, each step a choice, as the closed list takes them.
    box->setFocus();
    // The direction is chosen once, so every entry between the current one and the wanted one is
    // chosen on the way. From entry 1 to entry 3 that is two Down steps, through entry 2.
    const Qt::Key key = position > box->currentIndex() ? Qt::Key_Down : Qt::Key_Up;
    while (box && box->currentIndex() != position) {
        EXPECT_TRUE(test::key(box, key));
        QApplication::processEvents();
        // A choice rebuilds the grid: the next step goes to the new editor.
        if (!box || !box->isVisible())
            return chooseInRow(mode, gridRow(mode, index.data().toString()), choice);
    }
}

bool ProfileModule::closeAndOpenAgain()
{
    MdiChild* window = main().findModuleWindow(KV_Modes::Section);
    if (!window)
        return false;
    window->close();
    QApplication::processEvents();
    // processEvents() can leave deferred deletions waiting, so they are sent by hand. Otherwise
    // the old module widget could still be found below and be taken for a failed close.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (main().moduleWidget(KV_Modes::Section))
        return false;
    openModule();
    return opened();
}

bool ProfileModule::reopen()
{
    ProjectSession* session = main().session();
    if (!session->saveProject())
        return false;
    // Read before the project is closed, as the file to open again is known from its session.
    const QString saved = session->saveTarget();
    // Message boxes raised while the project closes are answered No, so that none of them blocks
    // the test.
    messagesDuring(
        [this] {
            EXPECT_TRUE(chooseAction(main().action(MenuEntry::CloseProject)));
            QApplication::processEvents();
        },
        QMessageBox::No);
    if (main().moduleWidget(KV_Modes::Section))
        return false;
    shell_.fixture().workbench().openProject(saved.toStdWString());
    QApplication::processEvents();
    openModule();
    return opened();
}

} // namespace kv::test
