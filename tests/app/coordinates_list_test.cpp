/*
 * Drives the coordinates list through the main window with simulated clicks, keys and drops, then
 * compares what the table shows with the project behind it. Each test builds a project in memory
 * and passes it to `open`, which saves and reopens it as a file and sets the `widget` and `table`
 * that the other helpers rely on. The tests call `store` before they look at the project's points,
 * while a rename or deletion is expected in the dependent tables at once. Undo is checked by the
 * shown rows and, for the full project, by comparing the bytes the project writer puts out.
 */
#include "app/main_window.h"
#include "app/menu_state.h"
#include "app/shell_fixture.h"
#include "model/project/db_project.h"
#include "model/project/file/project_file_writer.h"
#include "model/project/file/project_fixture.h"
#include "support/find_controls.h"
#include "support/layout_checks.h"
#include "support/window_input.h"
#include "ui/kv_widget.h"
#include "ui/listcoord/list_coord_model.h"
#include "ui/listcoord/list_coord_table.h"
#include "ui/main_control.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <sstream>

namespace kv::test {
namespace {

using Rows = std::vector<TextRow>;

/// Counts the times the central controller tells its observers of a change.
struct CountingObserver : IMObserver
{
    int updates = 0;
    void update() override { ++updates; }
};

/// The project file as the project writer writes it.
std::string projectBytes(const IDBProject& project)
{
    // Two of these strings are equal only if the writer puts out the same project, so one
    // comparison covers every table it writes without naming them.
    std::ostringstream out;
    writeProjectFile(out, project);
    return out.str();
}

/// The coordinates list of the real plug-in in the real main window, over a project opened from a
/// file.
class CoordinatesList : public testing::Test
{
protected:
    // The checks follow the order in which things become available: the mode, the module's widget,
    // the table inside it. The window is activated last, as shortcuts and focus need an active
    // window.
    void open(const Ref<DBProject>& stored)
    {
        ASSERT_TRUE(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("site.KVR"));
        saveProjectFile(path, *stored);
        shell.workbench().openProject(path.toStdWString());
        ASSERT_EQ(shell.controller().getMode(), KV_Modes::Coordinates);
        widget = shell.main().moduleWidget(KV_Modes::Coordinates);
        ASSERT_NE(widget, nullptr);
        table = widget->findChild<ListCoordTable*>();
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(test::activate(shell.window()));
    }

    IDBProject& project() const { return *shell.main().getProject(); }
    /// The names the side panel's point chooser lists.
    QStringList chooserNames() const
    {
        const QComboBox* chooser = widget->findChild<MainControl*>()->getComplexPointBox();
        QStringList names;
        for (int i = 0; i < chooser->count(); ++i)
            names << chooser->itemText(i);
        return names;
    }
    // `widgetForAction` gives null for a bar that does not hold the action, so the first bar that
    // has it supplies the button; null comes back when none does.
    QWidget* toolBarButton(MenuEntry entry) const
    {
        QAction* action = shell.main().action(entry);
        for (QToolBar* bar : shell.window()->findChildren<QToolBar*>())
            if (QWidget* button = bar->widgetForAction(action))
                return button;
        return nullptr;
    }
    ListCoordModel& model() const { return *table->getListModel(); }
    /// The rows as the table shows them.
    Rows shownRows() const
    {
        // The display role is read, so the values are compared as formatted: a typed 12,5 is
        // expected here as 12.5.
        Rows rows;
        for (int row = 0; row < model().rowCount(); ++row) {
            rows.emplace_back();
            for (int column = 0; column < model().columnCount(); ++column)
                rows.back().push_back(model().index(row, column).data().toString().toStdWString());
        }
        return rows;
    }
    // Column 1 holds the point's name, after the excavation kind in column 0. `at` throws for a
    // row that does not exist, which fails the test instead of reading past the end.
    std::wstring shownName(int row) const { return shownRows().at(row).at(1); }

    /// The open cell editor; null when none is open.
    QLineEdit* editor() const
    {
        // A closed item editor is hidden first and deleted later by the event loop, so a hidden
        // one may still be among the children and must be passed over.
        for (QLineEdit* edit : table->viewport()->findChildren<QLineEdit*>())
            if (!edit->isHidden())
                return edit;
        return nullptr;
    }
    /// Double-clicks the cell, which opens its editor.
    void startAt(int row, int column)
    {
        // `visualRect` answers in viewport coordinates, hence the double-click goes to the
        // viewport and not to the table itself.
        const QPoint centre = table->visualRect(model().index(row, column)).center();
        EXPECT_TRUE(test::doubleClickAt(table->viewport(), centre));
        QApplication::processEvents();
    }
    /// Types each text into the open editor, replacing what it shows, and presses Enter.
    void typeAndWalk(const std::vector<QString>& texts)
    {
        for (const QString& text : texts) {
            // The editor is looked up again for each text, because Enter closes the current one
            // and opens the next cell's. An empty text sends no letters after the Backspace and so
            // leaves the cell empty.
            QLineEdit* edit = editor();
            ASSERT_NE(edit, nullptr) << text.toStdString();
            edit->selectAll();
            EXPECT_TRUE(test::key(edit, Qt::Key_Backspace));
            // The key code comes from the upper-case letter while the event's text carries the
            // character as typed: 'a' goes out as Qt::Key_A with the text "a". Cyrillic letters
            // pass the same way, by their Unicode value.
            for (const QChar c : text)
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key(c.toUpper().unicode()), QString(c),
                                    Qt::NoModifier);
            EXPECT_TRUE(test::key(edit, Qt::Key_Return));
            QApplication::processEvents();
        }
    }
    /// Stores the rows as the host does before a save.
    void store() const { emit widget->signalUpdateDB(); }
    // Undo and redo go through the window's own actions, so their connection to the list is tested
    // along with the result.
    void undo() const { EXPECT_TRUE(chooseAction(shell.main().action(MenuEntry::Undo))); }
    void redo() const { EXPECT_TRUE(chooseAction(shell.main().action(MenuEntry::Redo))); }

    // Members are destroyed in reverse order, so the folder with the opened project file outlives
    // the shell that uses it.
    QTemporaryDir folder;
    ShellFixture shell;
    KVWidget* widget = nullptr;
    ListCoordTable* table = nullptr;
};

// All points get the same coordinates, 1.0, 2.0 and 3.0, so rows differ by name only. Without
// names the project has no points, and the list is expected to open with one blank row.
Ref<DBProject> areaProject(const std::vector<std::wstring>& names)
{
    auto project = makeRef<DBProject>();
    project->setTypeObject(1);
    project->setFolder(L"Участок");
    for (const std::wstring& name : names)
        project->addPoint(name,
                          {ExcavationKind::Borehole,
                           {makePointRecord(L"1.0", L"2.0", L"3.0", {}, {}, {}, {}, {}, ProfileKind::Both)}});
    return project;
}

TEST_F(CoordinatesList, EnterWalksTheCellsAndAppendsRowsAfterANamedLastRow)
{
    open(areaProject({}));
    EXPECT_EQ(shownRows(), (Rows{{L"Скв.", L"", L"", L"", L""}}));
    startAt(0, 1);
    // Eight texts fill two rows of four cells, columns 1 to 4. A comma counts as the decimal point
    // and numbers gain a fraction: 12,5 becomes 12.5, ,5 becomes 0.5, 100 becomes 100.0 and 7
    // becomes 7.0, while empty texts stay empty. Enter in the last cell of each named row moves on
    // to the next row's name, adding that row.
    typeAndWalk({QStringLiteral("Б1"), QStringLiteral("12,5"), QStringLiteral(",5"), QStringLiteral("100"),
                 QStringLiteral("Б2"), QStringLiteral("7"), QStringLiteral(""), QStringLiteral("")});
    EXPECT_EQ(shownRows(), (Rows{{L"Скв.", L"Б1", L"12.5", L"0.5", L"100.0"},
                                 {L"Скв.", L"Б2", L"7.0", L"", L""},
                                 {L"Скв.", L"", L"", L"", L""}}));
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(table->currentIndex(), model().index(2, 1)) << "the editor waits at the new row's name";

    // Past the last cell of a row without a name: a warning, and no row is added.
    const QString warning = captureNextMessage([&] { typeAndWalk({"", "", "", ""}); });
    EXPECT_EQ(warning, QStringLiteral("Комплексная точка должна быть задана!"));
    EXPECT_EQ(model().rowCount(), 3);

    store();
    EXPECT_EQ(project().getPoints().size(), 2u) << "a row without a name is not stored";
    EXPECT_EQ(project().getPoints().at(L"Б1").records.at(0).x, L"12.5");
}

TEST_F(CoordinatesList, ARefusedNameOrDeleteKeepsThePreviousName)
{
    auto stored = areaProject({L"1", L"2"});
    // This layer belongs to the point whose rename is refused; finding it under "2" at the end
    // shows that the refusal moved no data.
    stored->addLithology({L"2", L"1.0"}, {L"1", L""});
    open(stored);
    startAt(1, 1);
    const QString warning = captureNextMessage([&] { typeAndWalk({QStringLiteral("1")}); });
    EXPECT_EQ(warning, QStringLiteral("Комплексная точка (1) уже есть в списке!"));
    // The name's editor opens again only after the warning has closed, so the pending events must
    // run before it is looked for.
    QApplication::processEvents();
    EXPECT_EQ(shownName(1), L"2");
    ASSERT_NE(editor(), nullptr) << "the name is open again";
    EXPECT_EQ(table->currentIndex(), model().index(1, 1));
    // A refused name must not leave an undo step, or the next undo would appear to do nothing.
    EXPECT_FALSE(shell.controller().getUndoRedo()->canUndo(shell.controller().getViewState()));

    // Emptying the name, in its editor or with Delete, leaves it as it was.
    typeAndWalk({QString()});
    table->setFocus();
    table->setCurrentIndex(model().index(0, 1));
    EXPECT_TRUE(test::key(table, Qt::Key_Delete));
    EXPECT_EQ(shownName(0), L"1");
    EXPECT_EQ(shownName(1), L"2");
    // Delete empties a number cell, as an edit that undo takes back.
    table->setCurrentIndex(model().index(0, 2));
    EXPECT_TRUE(test::key(table, Qt::Key_Delete));
    EXPECT_EQ(shownRows().at(0).at(2), L"");
    undo();
    EXPECT_EQ(shownRows().at(0).at(2), L"1.0");

    store();
    EXPECT_TRUE(project().getPoints().contains(L"2"));
    EXPECT_TRUE(project().getLithology().contains({L"2", L"1.0"}));
}

TEST_F(CoordinatesList, ARenameReachesEveryTableAndTheOpenModulesAndUndoRestoresTheFile)
{
    open(fullProject());
    // The list writes its rows into the project before the first bytes are taken, as it does again
    // before the second. Any change that storing itself makes is then in both strings, and only
    // the rename and its undo are compared.
    store();
    const std::string original = projectBytes(project());
    CountingObserver observer;
    shell.controller().attach(&observer);
    // The renamed point is made the current one, so that the controller has to follow the new name
    // and, on undo, the old one.
    shell.controller().setCurrentPoint(L"2");

    startAt(0, 1);
    typeAndWalk({QStringLiteral("Б7")});
    EXPECT_EQ(shownName(0), L"Б7");
    EXPECT_TRUE(project().getLithology().contains({L"Б7", L"0.5"}));
    EXPECT_FALSE(project().getLithology().contains({L"2", L"0.5"}));
    EXPECT_TRUE(project().getSectionReliefs().contains({L"Б7", L"10"}));
    EXPECT_EQ(project().getSectionLines().at(L"Разрез: 10 - 10'").front().excavation, L"Б7")
        << "the section keeps its name";
    EXPECT_EQ(shell.controller().getCurrentPoint(), L"Б7");
    // The count runs from the attach, so selecting the point and renaming it give one update in
    // all, however many tables the rename touches. The undo adds exactly one more.
    EXPECT_EQ(observer.updates, 1);

    undo();
    EXPECT_EQ(shownName(0), L"2");
    EXPECT_EQ(shell.controller().getCurrentPoint(), L"2");
    EXPECT_EQ(observer.updates, 2);
    store();
    EXPECT_EQ(projectBytes(project()), original);

    redo();
    EXPECT_EQ(shownName(0), L"Б7");
    EXPECT_TRUE(project().getChemistry().contains({L"Б7", L"1.5"}));
    // The observer lives on this function's stack while the shell lives on in the fixture, so it
    // has to be detached before the test body ends.
    shell.controller().detach(&observer);
}

// The side panel's (disabled) chooser shows the list's own names at every moment: the edit, its
// undo and its redo by their keys through the window.
TEST_F(CoordinatesList, ThePointChooserShowsTheCurrentNameThroughEditUndoAndRedo)
{
    open(areaProject({L"1", L"2"}));
    // To «Литология» and back by the tool bar, as the user comes back to the list.
    for (const MenuEntry entry : {MenuEntry::Lithology, MenuEntry::NewProject}) {
        QWidget* button = toolBarButton(entry);
        ASSERT_TRUE(button && click(button));
        QApplication::processEvents();
    }
    ASSERT_EQ(shell.controller().getMode(), KV_Modes::Coordinates);
    auto* chooser = widget->findChild<MainControl*>()->getComplexPointBox();
    ASSERT_FALSE(chooser->isEnabled());
    ASSERT_EQ(chooser->currentText(), QStringLiteral("1"));

    const QPoint cell = table->visualRect(model().index(0, 1)).center();
    ASSERT_TRUE(doubleClickAt(table->viewport(), cell));
    // The wait gives the editor up to two seconds to appear and ends as soon as it does.
    ASSERT_TRUE(QTest::qWaitFor([this] { return editor() != nullptr; }, 2000));
    key(table, Qt::Key_A, Qt::ControlModifier);
    type(table, QStringLiteral("1a"));
    key(table, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(shownName(0), L"1a");
    EXPECT_EQ(chooser->currentText(), QStringLiteral("1a")) << "after the edit";
    // The chooser and the table order differently: the renamed point stays in row 0 of the table,
    // but in the chooser it moves behind "2".
    EXPECT_EQ(chooserNames(), (QStringList{"2", "1a"})) << "the points table's order";

    key(table, Qt::Key_Escape);
    // A click on the other row leaves the cell editors.
    ASSERT_TRUE(clickAt(table->viewport(), table->visualRect(model().index(1, 2)).center()));
    // An open QLineEdit takes Ctrl+Z as undo of its own text, so every editor must be gone before
    // the shortcuts are sent to the window.
    ASSERT_TRUE(QTest::qWaitFor([this] { return editor() == nullptr; }, 2000));
    // Undo, redo and undo again: the last step shows that a redone rename can be taken back once
    // more.
    const std::vector<std::pair<Qt::Key, QString>> steps{
        {Qt::Key_Z, "1"}, {Qt::Key_Y, "1a"}, {Qt::Key_Z, "1"}};
    for (const auto& [letter, name] : steps) {
        key(shell.window(), letter, Qt::ControlModifier);
        QApplication::processEvents();
        ASSERT_EQ(shownName(0), name.toStdWString()) << "Ctrl+" << char(letter);
        EXPECT_EQ(chooser->currentText(), name) << "after Ctrl+" << char(letter);
        EXPECT_EQ(chooserNames(), name == "1" ? (QStringList{"1", "2"}) : (QStringList{"2", "1a"}));
    }
}

TEST_F(CoordinatesList, TheEscapeThatClosesTheContextMenuLeavesTheTableAsItWas)
{
    // The table walks on when Escape is released; the Escape that closes its menu is released
    // over the table too, once the menu is gone.
    open(areaProject({L"1"}));
    const QPoint cell = table->visualRect(model().index(0, 2)).center();
    ASSERT_TRUE(clickAt(table->viewport(), cell));
    bool menuShown = false;
    // The timer is set before the right click because it has to fire while that click is still
    // being handled and the menu is up. The flag is checked right after the click returns.
    QTimer::singleShot(0, [&menuShown] {
        QWidget* menu = QApplication::activePopupWidget();
        menuShown = menu != nullptr;
        if (menu)
            key(menu, Qt::Key_Escape);
    });
    ASSERT_TRUE(clickAt(table->viewport(), cell, Qt::RightButton));
    // Without this check the ones below would also pass if no menu had ever opened.
    ASSERT_TRUE(menuShown);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(editor(), nullptr) << "no cell editor opens";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no box is shown";

    // An Escape pressed in the table itself still walks on.
    ASSERT_TRUE(key(table, Qt::Key_Escape));
    // The counterpart of the checks above: it shows that the walk on Escape works at all, so the
    // missing editor after the menu closed was no accident.
    EXPECT_NE(editor(), nullptr);
}

TEST_F(CoordinatesList, ANameThatDataAlreadyHasIsRefusedAndTheRowKeepsItsName)
{
    auto stored = areaProject({L"1"});
    stored->addLithology({L"1", L"1.0"}, {L"1", L""});
    stored->addLithology({L"9", L"1.0"}, {L"2", L""}); // left over from a point of that name: the
                                                       // layers of the two would overwrite each other
    open(stored);
    // No row and no point is called "9", only a layer is, so comparing with the shown names alone
    // would let this rename through.
    startAt(0, 1);
    const QString warning = captureNextMessage([&] { typeAndWalk({QStringLiteral("9")}); });
    EXPECT_EQ(warning, QStringLiteral("Комплексная точка (9) уже есть в списке!"));
    EXPECT_EQ(shownName(0), L"1");
    // Each layer still has its own value, "1" and "2", so neither was moved or overwritten.
    EXPECT_EQ(project().getLithology().at({L"1", L"1.0"}).first, L"1");
    EXPECT_EQ(project().getLithology().at({L"9", L"1.0"}).first, L"2");
    store();
    EXPECT_TRUE(project().getPoints().contains(L"1"));
}

TEST_F(CoordinatesList, DeletingAPointTakesItsDataAndUndoReturnsBoth)
{
    open(fullProject());
    store();
    const std::string original = projectBytes(project());
    const Rows before = shownRows();

    table->setFocus();
    // Space on column 0 marks the row, and the delete action is enabled by that mark.
    table->setCurrentIndex(model().index(0, 0));
    EXPECT_TRUE(test::key(table, Qt::Key_Space));
    ASSERT_TRUE(shell.main().action(MenuEntry::DeleteRecord)->isEnabled()) << "a marked row offers deletion";
    // The answer is arranged before the action is chosen, since the modal box holds up the call
    // until it is closed. No must be the default button, so that a stray Enter deletes nothing.
    whenModalShows([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::No));
        clickLater(box->button(QMessageBox::Yes));
    });
    EXPECT_TRUE(chooseAction(shell.main().action(MenuEntry::DeleteRecord)));
    EXPECT_EQ(shownRows(), (Rows{before[1], before[2]}));
    const auto nameOf = [&before](int row) { return QString::fromStdWString(before[row][1]); };
    EXPECT_EQ(chooserNames(), (QStringList{nameOf(1), nameOf(2)})) << "the chooser drops the point at once";
    EXPECT_FALSE(project().getLithology().contains({L"2", L"0.5"}));
    EXPECT_TRUE(project().getSectionReliefs().empty()) << "both reliefs name the point";

    undo();
    // One undo has to bring back the row at its old place, the chooser's entry and the point's
    // data; the byte comparison after `store` covers the data.
    EXPECT_EQ(shownRows(), before);
    EXPECT_EQ(chooserNames(), (QStringList{nameOf(0), nameOf(1), nameOf(2)}));
    store();
    EXPECT_EQ(projectBytes(project()), original);
}

TEST_F(CoordinatesList, ARowDroppedOnAnotherGoesBeforeItAndUndoPutsItBack)
{
    open(areaProject({L"1", L"2", L"3", L"4"}));
    const Rows before = shownRows();
    const auto dropOn = [&](int dragged, int target) {
        // `mimeData` hands its object to the caller, and the events below keep only a plain
        // pointer to it, so the owner has to live until the drop has been handled.
        std::unique_ptr<QMimeData> data(model().mimeData({model().index(dragged, 1)}));
        // One pixel below the target's top edge and 20 to the right of its left edge: the drop
        // lands in the row's upper part, which means before that row.
        const QPoint at = table->visualRect(model().index(target, 1)).topLeft() + QPoint(20, 1);
        QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(table->viewport(), &enter);
        QDragMoveEvent move(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(table->viewport(), &move);
        QDropEvent drop(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(table->viewport(), &drop);
    };
    // Rows 1, 2, 3, 4 with the last dropped on the second become 1, 4, 2, 3.
    dropOn(3, 1);
    EXPECT_EQ(shownRows(), (Rows{before[0], before[3], before[1], before[2]}));
    const QString refused = captureNextMessage([&] { dropOn(2, 0); });
    EXPECT_EQ(refused, QStringLiteral("Ошибка перемещения записи!")) << "no row goes to the top";
    // A single undo restores the first order, so the refused drop has left no step of its own.
    undo();
    EXPECT_EQ(shownRows(), before);
    store();
    EXPECT_EQ(project().getPoints().size(), 4u);
}

} // namespace
} // namespace kv::test

namespace kv::test {
namespace {

/// The main window over the module, saved into the build's screenshot folder.
void saveScreenshot(QWidget* window, const char* name)
{
    // `KV_SCREENSHOT_DIR` has to be a string literal, as it is joined with "/" at compile time
    // below. `mkpath` also creates missing parents and succeeds if the folder exists.
    QDir().mkpath(QStringLiteral(KV_SCREENSHOT_DIR));
    // Pending layout and paint events are handled before the grab, so the picture shows the window
    // at its new size.
    QApplication::processEvents();
    const QPixmap picture = window->grab();
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(QStringLiteral(KV_SCREENSHOT_DIR "/") + QLatin1String(name) + ".png"));
}

/// Pictures of the list at each screen size, checked for cut texts and fields; the columns of an
/// area list also stay in view beside the side panel, while the linear one, far wider, scrolls.
void lookAtEachScreenSize(ShellFixture& shell, QWidget* widget, const QString& name, bool allColumnsInView)
{
    // The shared sizes are copied, so the extra one is used by these tests only.
    std::vector<QSize> sizes = kScreenSizes;
    sizes.emplace_back(1024, 768); // the area list is narrow enough even for this one
    atEachScreenSize(
        shell.window(),
        [&](const QString& screen) {
            // The temporary UTF-8 bytes live until the end of the full expression, so the pointer
            // stays valid throughout the call.
            saveScreenshot(shell.window(), (name + '_' + screen).toUtf8().constData());
            expectTextsFit(widget);
            expectFieldsShowTheirText(widget);
            if (allColumnsInView)
                expectColumnsFit(widget);
        },
        sizes);
}

TEST_F(CoordinatesList, TheReportActionWritesTheSheetOfTheShownRowsAndNamesItInTheStatusBar)
{
    open(areaProject({L"007", L"2"}));
    // Row 0 is the point "2", not "007", although "007" was added first; the edited cell is its
    // first coordinate.
    startAt(0, 2);
    typeAndWalk({QStringLiteral("15.5")});
    // No box is expected. Should one appear, the test fails with its text, and closing it keeps
    // the run from hanging.
    whenModalShows([](QWidget* modal) {
        ADD_FAILURE() << "a message came up: "
                      << (qobject_cast<QMessageBox*>(modal)
                              ? qobject_cast<QMessageBox*>(modal)->text().toStdString()
                              : std::string("a dialog"));
        modal->close();
    });
    EXPECT_TRUE(chooseAction(shell.main().action(MenuEntry::FileReport)));
    QApplication::processEvents();

    // The sheet is expected in the project's own folder under the projects folder, which is why
    // `areaProject` gives the project a folder name.
    const QString sheet = shell.projectsFolder() + QLatin1Char('/') +
                          QString::fromStdWString(project().getFolder()) +
                          QStringLiteral("/Ведомость координат.xlsx");
    ASSERT_TRUE(QFileInfo::exists(sheet)) << shell.window()->statusBar()->currentMessage().toStdString();
    EXPECT_TRUE(shell.window()->statusBar()->currentMessage().contains(sheet))
        << shell.window()->statusBar()->currentMessage().toStdString();
    // The sheet holds the rows as the list shows them (the points' order puts 2 before 007), the
    // edit not yet saved included, as texts.
    QProcess reader;
    // The names are read from column C and the first coordinate from D, with the first point in
    // row 4. The type "s" marks a string cell, so 007 keeps its zeros instead of turning into the
    // number 7. The interpreter at this path must have openpyxl installed.
    reader.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import openpyxl,sys; s=openpyxl.load_workbook(sys.argv[1]).active; "
                                 "print(s['C4'].value, s['D4'].value, s['C5'].value, s['C5'].data_type)"),
                  sheet});
    ASSERT_TRUE(reader.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(reader.readAllStandardOutput()).trimmed(), QStringLiteral("2 15.5 007 s"));
}

TEST_F(CoordinatesList, ScreenshotsOfAnAreaObject)
{
    open(areaProject({L"1", L"2", L"Скв_3"}));
    lookAtEachScreenSize(shell, widget, QStringLiteral("coordinates_list_area"), true);
}

TEST_F(CoordinatesList, ScreenshotsOfALinearObject)
{
    open(fullProject());
    lookAtEachScreenSize(shell, widget, QStringLiteral("coordinates_list_linear"), false);
}

} // namespace
} // namespace kv::test
