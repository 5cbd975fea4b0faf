/*
 * Drives the real lithology module in a main window over a small project and checks the table, the
 * undo state and the saved file. A test opens a point through the fixture, which sets the current
 * point, shows the module and keeps its widget, table and controller. Edits then go through the
 * open cell editor, the widget's record signals or the model's drag data. Saved layers are
 * compared as depth, IGE and description, while the table shows only the first two, so a lost
 * description is noticed only after a save.
 */
#include "app/main_controller.h"
#include "app/main_window.h"
#include "app/menu_state.h"
#include "app/small_widgets.h"
#include "model/host/ikv_undo_redo.h"
#include "plugins/intervals/frame/interval_panels.h"
#include "plugins/intervals/support/interval_shell.h"
#include "support/layout_checks.h"
#include "support/window_input.h"
#include "ui/kv_widget.h"
#include "ui/listcoord/list_coord_model.h"
#include "ui/listcoord/list_coord_table.h"
#include "ui/main_control.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>

namespace kv::test {
namespace {

/// Three points: "1" with three layers, two of them described, "2" without any, "3" with a layer
/// whose IGE name the editor would refuse (from a converted project).
Ref<DBProject> smallSite()
{
    auto project = makeRef<DBProject>();
    project->setFileName(L"Участок.KVR");
    project->setFolder(L"Участок");
    for (const wchar_t* name : {L"1", L"2", L"3"})
        project->addPoint(name, {ExcavationKind::Borehole, {}});
    project->addLithology({L"1", L"2.0"}, {L"1", L"насыпной"});
    project->addLithology({L"1", L"5.0"}, {L"2", L""});
    project->addLithology({L"1", L"9.5"}, {L"3", L"известняк трещиноватый"});
    project->addLithology({L"3", L"1.0"}, {L"С-1", L""});
    return project;
}

// Gives each layer as {depth, IGE, description}, one text more than a row from tableRows(), in the
// order of the project's table. A point without layers gives an empty list.
std::vector<TextRow> lithologyOf(const IDBProject& project, const std::wstring& point)
{
    std::vector<TextRow> rows;
    const auto [begin, end] = project.getLithology().equal_range(PointRows{point});
    for (auto layer = begin; layer != end; ++layer)
        rows.push_back({layer->first.second, layer->second.first, layer->second.second});
    return rows;
}

class LithologyModule : public testing::Test
{
protected:
    /// Opens the lithology module on `point`.
    void open(const std::wstring& point)
    {
        // The point is set before the module is shown, so that the module comes up on it.
        shell.fixture().controller().setCurrentPoint(point);
        widget = shell.show(KV_Modes::Lithology);
        ASSERT_NE(widget, nullptr) << "the real lithology module is not loaded";
        table = widget->page()->table();
        controller = widget->controller();
    }

    void editAt(int row, int column)
    {
        // Asks for the editor by the table's own signal; events are processed so that the editor
        // is there when a helper looks for it.
        emit table->signalEditCell(table->model()->index(row, column));
        QApplication::processEvents();
    }

    bool canUndo()
    {
        // Undo is asked for with the view state at the moment of the call, so the answer concerns
        // the module shown now.
        KelvoraController& central = shell.fixture().controller();
        return central.getUndoRedo()->canUndo(central.getViewState());
    }

    Ref<DBProject> site = smallSite();
    // Declared after `site`, because members are initialised in order of declaration and the shell
    // is built from the project.
    IntervalShell shell{*site};
    // This pointer and the two below are set by open() and belong to the module's window; after
    // that window is closed, open() has to fetch them again.
    IntervalWidget* widget = nullptr;
    IntervalTable* table = nullptr;
    IntervalController* controller = nullptr;
};

TEST_F(LithologyModule, ReturnWalksTheCellsAppendsRowsAndTheHostSavesTheLayers)
{
    open(L"2");
    ASSERT_NE(openEditor(table), nullptr) << "the first depth opens at once";
    // The typed comma becomes a point and a whole number gets one decimal: "2,5" is shown and
    // saved as "2.5", "7" as "7.0".
    typeAndEnter(table, QStringLiteral("2,5"));
    EXPECT_EQ(table->currentIndex(), table->model()->index(0, 1));
    typeAndEnter(table, QStringLiteral("1а"));
    EXPECT_EQ(table->currentIndex(), table->model()->index(1, 0)) << "a complete last row gets a new one";
    typeAndEnter(table, QStringLiteral("7"));
    typeAndEnter(table, QStringLiteral("ИГЭ2"));
    const std::vector<TextRow> typed{{L"2.5", L"1а"}, {L"7.0", L"ИГЭ2"}, {L"", L""}};
    EXPECT_EQ(tableRows(table), typed);

    // Return through the empty new row: its depth, then its IGE, which refuses to append.
    pressEnter(table);
    EXPECT_EQ(table->currentIndex(), table->model()->index(2, 1));
    EXPECT_EQ(answerMessages([&] { pressEnter(table); }), QStringLiteral("Пустая запись!!!"));
    EXPECT_EQ(table->model()->rowCount(), 3);
    EXPECT_EQ(table->currentIndex(), table->model()->index(2, 0)) << "the row opens again at its depth";

    const Ref<DBProject> saved = shell.saveAndReadBack();
    ASSERT_NE(saved, nullptr);
    // The table ends with an empty row, but only the two rows with a depth reach the file.
    const std::vector<TextRow> stored{{L"2.5", L"1а", L""}, {L"7.0", L"ИГЭ2", L""}};
    EXPECT_EQ(lithologyOf(*saved, L"2"), stored);
    EXPECT_EQ(lithologyOf(*saved, L"1"), lithologyOf(*site, L"1")) << "other points stay as they were";
    EXPECT_EQ(shell.fixture().main().getProject()->getLithologyDateFilter(), DateFilter{})
        << "dates shown as today are not stored unless changed";
}

TEST_F(LithologyModule, ARefusedDepthKeepsItsTextAndOpensAgain)
{
    open(L"1");
    struct Case
    {
        const char* what;
        QString typed;
    };
    // Row 1 lies between 2.0 and 9.5 and must stay strictly between them. "9,50" differs from
    // "9.5" as text, so refusing it shows that depths are compared as numbers.
    for (const Case& c : {Case{"not below the row above", QStringLiteral("2")},
                          Case{"equal to the row below", QStringLiteral("9,5")},
                          Case{"equal as a number to the row below", QStringLiteral("9,50")}}) {
        editAt(1, 0);
        EXPECT_EQ(typeAndEnterExpectingMessage(table, c.typed),
                  QStringLiteral("Последующая глубина должна быть БОЛЬШЕ предыдущей!"))
            << c.what;
        EXPECT_EQ(cellText(table, 1, 0), QStringLiteral("5.0")) << c.what;
        EXPECT_EQ(table->currentIndex(), table->model()->index(1, 0)) << c.what;
        EXPECT_NE(openEditor(table), nullptr) << c.what;
        // A refused depth must leave no undo command, or the user would undo an edit that never
        // took place.
        EXPECT_FALSE(canUndo()) << c.what;
    }
    editAt(1, 0);
    // 12 is greater than the 2.0 above, so only the check against the 9.5 below can refuse it.
    EXPECT_EQ(typeAndEnterExpectingMessage(table, QStringLiteral("12")),
              QStringLiteral("Последующая глубина должна быть БОЛЬШЕ предыдущей!"))
        << "below the row below";
    EXPECT_EQ(cellText(table, 1, 0), QStringLiteral("5.0"));
    EXPECT_FALSE(canUndo());
    editAt(1, 0);
    typeAndEnter(table, QStringLiteral("9,4"));
    EXPECT_EQ(cellText(table, 1, 0), QStringLiteral("9.4")) << "between the rows above and below";
    EXPECT_TRUE(canUndo());
}

// The description of a layer, kept beside its IGE and never shown, goes wherever its row goes.
TEST_F(LithologyModule, ALayerKeepsItsDescriptionWhereverItsRowGoes)
{
    open(L"1");
    // Row 2 is the last, so 10 has no lower neighbour to stay above. Return then leads to the IGE
    // cell, and Return there appends an empty row.
    editAt(2, 0);
    typeAndEnter(table, QStringLiteral("10"));
    typeAndEnter(table, QStringLiteral("3а"));
    Ref<DBProject> saved = shell.saveAndReadBack();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(lithologyOf(*saved, L"1").back(), (TextRow{L"10.0", L"3а", L"известняк трещиноватый"}))
        << "a changed depth and IGE";

    // The undos take back the IGE and then the depth; the redo repeats the depth alone. Row 2
    // therefore reads 10.0 with its old IGE 3, and the appended empty row is still below it.
    shell.undo();
    shell.undo();
    shell.redo();
    EXPECT_EQ(tableRows(table).at(2), (TextRow{L"10.0", L"3"})) << "Return added an empty row below";

    // Moved up, deleted and brought back by undo, then the point left and shown again.
    std::unique_ptr<QMimeData> data(table->model()->mimeData({table->model()->index(2, 0)}));
    ASSERT_TRUE(data);
    // Row and column -1 with a valid index mean a drop onto that item. The 10.0 row takes place 1,
    // and 5.0 moves down to place 2.
    table->model()->dropMimeData(data.get(), Qt::MoveAction, -1, -1, table->model()->index(1, 0));
    ASSERT_EQ(cellText(table, 1, 0), QStringLiteral("10.0"));
    editAt(1, 0);
    EXPECT_EQ(answerMessages([&] { emit widget->signalDelSelectedRecord(); }, QMessageBox::Yes),
              QStringLiteral("Удалить выбранную запись?"));
    // Four rows less the deleted one: 2.0, 5.0 and the empty row.
    ASSERT_EQ(table->model()->rowCount(), 3);
    shell.undo();
    ASSERT_EQ(cellText(table, 1, 0), QStringLiteral("10.0"));
    QComboBox* chooser = widget->page()->roll()->getMainControl()->getComplexPointBox();
    for (const QString& point : {QStringLiteral("2"), QStringLiteral("1")}) {
        chooser->setCurrentIndex(chooser->findText(point));
        // Setting the index from code does not emit textActivated, which Qt keeps for a choice
        // made by the user, so the signal is sent by hand.
        emit chooser->textActivated(point);
        QApplication::processEvents();
    }
    ASSERT_EQ(controller->currentPointName(), L"1");

    // A new row has no description.
    editAt(0, 0);
    // The new row goes in before the current row 0 and becomes row 0 itself, so the depth typed
    // next, 1, has to be less than the 2.0 now below it.
    emit widget->signalAddSelectedRecord();
    editAt(0, 0);
    typeAndEnter(table, QStringLiteral("1"));
    typeAndEnter(table, QStringLiteral("0"));
    saved = shell.saveAndReadBack();
    ASSERT_NE(saved, nullptr);
    // The 10.0 row was dragged above 5.0, yet the layers read back in order of depth. The
    // description of 10.0 has survived the move, the deletion, the undo and the change of point.
    const std::vector<TextRow> stored{{L"1.0", L"0", L""},
                                      {L"2.0", L"1", L"насыпной"},
                                      {L"5.0", L"2", L""},
                                      {L"10.0", L"3", L"известняк трещиноватый"}};
    EXPECT_EQ(lithologyOf(*saved, L"1"), stored);
}

TEST_F(LithologyModule, ARowWithoutDepthAboveIsPassedOverForTheNearestDepthFurtherUp)
{
    open(L"1");
    editAt(1, 0);
    emit widget->signalAddSelectedRecord();
    const std::vector<TextRow> added{{L"2.0", L"1"}, {L"", L""}, {L"5.0", L"2"}, {L"9.5", L"3"}};
    ASSERT_EQ(tableRows(table), added) << "the new row goes before the current one";

    // The row just above 5.0 has no depth, so the lower bound comes from the 2.0 in row 0: 1 is
    // refused, while 3 fits between 2.0 and 9.5.
    editAt(2, 0);
    EXPECT_EQ(typeAndEnterExpectingMessage(table, QStringLiteral("1")),
              QStringLiteral("Последующая глубина должна быть БОЛЬШЕ предыдущей!"));
    editAt(2, 0);
    EXPECT_EQ(typeAndEnterExpectingMessage(table, QStringLiteral("3")), QString());
    EXPECT_EQ(cellText(table, 2, 0), QStringLiteral("3.0"));
}

TEST_F(LithologyModule, EditorsOpenOnTheCellAndWriteNothingUnlessChanged)
{
    open(L"3");
    auto* depth = qobject_cast<QLineEdit*>(openEditor(table));
    ASSERT_NE(depth, nullptr);
    EXPECT_EQ(depth->text(), QStringLiteral("1.0"));

    editAt(0, 1);
    auto* ige = qobject_cast<QLineEdit*>(openEditor(table));
    ASSERT_NE(ige, nullptr);
    EXPECT_EQ(ige->text(), QString()) << "a stored name the pattern refuses opens an empty editor";
    // The editor is empty while the cell holds a name. Return without typing must not write that
    // empty text over the name.
    pressEnter(table);
    EXPECT_EQ(cellText(table, 0, 1), QStringLiteral("С-1"));
    EXPECT_FALSE(canUndo());

    editAt(0, 1);
    ige = qobject_cast<QLineEdit*>(openEditor(table));
    ASSERT_NE(ige, nullptr);
    // A name with a dash, one with a space and one of eight characters. They are sent key by key,
    // so that the editor can refuse a key as it would for a user; the text left need only differ
    // from the whole name.
    for (const QString& refused :
         {QStringLiteral("ab-c"), QStringLiteral("a b"), QStringLiteral("12345678")}) {
        ige->clear();
        for (const QChar ch : refused)
            QTest::sendKeyEvent(QTest::Click, ige, Qt::Key(ch.toUpper().unicode()), QString(ch),
                                Qt::NoModifier);
        EXPECT_NE(ige->text(), refused) << refused.toStdString() << " cannot be typed";
    }
    // Escape leaves the cell as it was; a save would write what its editor shows.
    EXPECT_TRUE(test::key(ige, Qt::Key_Escape));
    QApplication::processEvents();
    EXPECT_EQ(openEditor(table), nullptr);

    // Saving after Escape must find the point's layer unchanged, including the name that the
    // editor could not show.
    const Ref<DBProject> saved = shell.saveAndReadBack();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(lithologyOf(*saved, L"3"), lithologyOf(*site, L"3"));
}

TEST_F(LithologyModule, SpaceOffersTheHostsRecordActionsForACompleteRowAndDeleteEmptiesNoCell)
{
    open(L"1");
    QAction* deleteRecord = shell.fixture().main().action(MenuEntry::DeleteRecord);
    QAction* addRecord = shell.fixture().main().action(MenuEntry::AddRecord);
    // Opening the module leaves an editor open on the first depth. It is closed first, so that
    // Space and Delete are tried on the table and not on an editor's text.
    EXPECT_TRUE(test::key(table, Qt::Key_Escape));
    table->setCurrentIndex(table->model()->index(1, 1));
    EXPECT_TRUE(test::key(table, Qt::Key_Space));
    EXPECT_TRUE(deleteRecord->isEnabled());
    EXPECT_TRUE(addRecord->isEnabled());

    // Delete pressed on a cell must neither empty it nor leave an undo command, even while its row
    // is marked.
    EXPECT_TRUE(test::key(table, Qt::Key_Delete));
    EXPECT_EQ(cellText(table, 1, 1), QStringLiteral("2"));
    EXPECT_FALSE(canUndo());

    emit widget->signalAddSelectedRecord();
    EXPECT_FALSE(deleteRecord->isEnabled()) << "adding a record clears the mark";
    EXPECT_EQ(table->model()->rowCount(), 4);
}

TEST_F(LithologyModule, DeletingEveryRowRemovesThePointsLayersAndUndoBringsThemBack)
{
    open(L"1");
    for (int deleted = 0; deleted < 3; ++deleted) {
        // The rows below move up after each deletion, so deleting row 0 three times removes 2.0,
        // 5.0 and 9.5 in turn.
        editAt(0, 0);
        EXPECT_EQ(answerMessages([&] { emit widget->signalDelSelectedRecord(); }, QMessageBox::Yes),
                  QStringLiteral("Удалить выбранную запись?"));
    }
    EXPECT_EQ(table->model()->rowCount(), 0);
    Ref<DBProject> saved = shell.saveAndReadBack();
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(lithologyOf(*saved, L"1").empty()) << "the deleted layers do not come back";

    // One undo takes back one deletion, the newest, so only 9.5 returns. The table cannot show its
    // description, which is why the project is saved and read once more.
    shell.undo();
    const std::vector<TextRow> restored{{L"9.5", L"3"}};
    EXPECT_EQ(tableRows(table), restored);
    saved = shell.saveAndReadBack();
    ASSERT_NE(saved, nullptr);
    const std::vector<TextRow> stored{{L"9.5", L"3", L"известняк трещиноватый"}};
    EXPECT_EQ(lithologyOf(*saved, L"1"), stored) << "with its description";
}

TEST_F(LithologyModule, ClosingTheWindowDropsItsUndoHistory)
{
    // The commands point at the window's rows, which go with it: an undo after the close would
    // write into freed rows.
    open(L"1");
    editAt(0, 1);
    typeAndEnter(table, QStringLiteral("7"));
    KelvoraController& central = shell.fixture().controller();
    // Kept from before the close: afterwards another view is current, and its state would say
    // nothing about the closed window's history.
    const ViewState edited = central.getViewState();
    ASSERT_TRUE(central.getUndoRedo()->canUndo(edited));

    shell.fixture().main().findModuleWindow(KV_Modes::Lithology)->close();
    // The window goes by a deferred delete, which processEvents() does not deliver when called
    // outside an event loop, so these events are sent explicitly.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(shell.fixture().main().findModuleWindow(KV_Modes::Lithology), nullptr);
    EXPECT_FALSE(central.getUndoRedo()->canUndo(edited));
    shell.undo();

    open(L"1");
    // The module opened anew on the same point must start without the edits of the closed window.
    EXPECT_FALSE(canUndo());
}

TEST_F(LithologyModule, ADraggedRowGoesBeforeTheRowItIsDroppedOnAndUndoRestoresTheOrder)
{
    // The two layers are added before a second shell is made, because a shell opens the project as
    // it is at construction; the fixture's own shell already holds three layers.
    site->addLithology({L"1", L"12.0"}, {L"4", L""});
    site->addLithology({L"1", L"15.0"}, {L"5", L""});
    IntervalShell fiveRows(*site);
    fiveRows.fixture().controller().setCurrentPoint(L"1");
    IntervalTable* rows = fiveRows.show(KV_Modes::Lithology)->page()->table();
    QAbstractItemModel* model = rows->model();
    // Drags as a view would: the model packs the source row into mime data, which is then dropped
    // onto the target row's item.
    const auto drag = [&](int from, int onto) {
        std::unique_ptr<QMimeData> data(model->mimeData({model->index(from, 0)}));
        ASSERT_TRUE(data);
        EXPECT_TRUE(data->hasFormat(QStringLiteral("kelvora/litology.record")));
        model->dropMimeData(data.get(), Qt::MoveAction, -1, -1, model->index(onto, 0));
    };
    const std::vector<TextRow> before = tableRows(rows);
    drag(2, 1);
    // Row 2 dropped on row 1 takes its place, so depths 2.0, 5.0, 9.5, 12.0, 15.0 become 2.0, 9.5,
    // 5.0, 12.0, 15.0.
    const std::vector<TextRow> moved{before[0], before[2], before[1], before[3], before[4]};
    EXPECT_EQ(tableRows(rows), moved);

    // Row 3 dropped on row 0 would become the first row, which is refused with a message.
    EXPECT_EQ(answerMessages([&] { drag(3, 0); }), QStringLiteral("Ошибка перемещения записи!"));
    EXPECT_EQ(tableRows(rows), moved) << "no row goes to the top";

    // A single undo restores the first order, which also shows that the refused drag left no
    // command of its own.
    fiveRows.undo();
    EXPECT_EQ(tableRows(rows), before);
}

/// Renames a point as the user does: in the name cell of the coordinates list.
void renameInCoordinatesList(MainController& main, const QString& from, const QString& to)
{
    main.showModule(KV_Modes::Coordinates);
    auto* list = main.moduleWidget(KV_Modes::Coordinates)->findChild<ListCoordTable*>();
    ASSERT_NE(list, nullptr);
    ListCoordModel& model = *list->getListModel();
    // Names are in column 1. The search ends at the first match, and running past the last row
    // fails the test.
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.index(row, 1).data().toString() == from) {
            model.setData(model.index(row, 1), to, Qt::EditRole);
            return;
        }
    FAIL() << "no point " << from.toStdString() << " in the coordinates list";
}

TEST_F(LithologyModule, ARenamedPointIsFollowedAndItsLayersStayWithIt)
{
    open(L"1");
    const std::vector<TextRow> layers = tableRows(table);
    renameInCoordinatesList(shell.fixture().main(), QStringLiteral("1"), QStringLiteral("1А"));

    // The module stayed open during the rename in another window; shown again, it has to follow
    // the point to its new name in the controller and in the point box alike.
    shell.show(KV_Modes::Lithology);
    EXPECT_EQ(controller->currentPointName(), L"1А");
    EXPECT_EQ(widget->page()->roll()->getMainControl()->getComplexPointBox()->currentText(),
              QStringLiteral("1А"));
    EXPECT_EQ(tableRows(table), layers);
    Ref<DBProject> saved = shell.saveAndReadBack();
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(lithologyOf(*saved, L"1").empty()) << "nothing is saved under the old name";
    EXPECT_EQ(lithologyOf(*saved, L"1А"), lithologyOf(*site, L"1"));

    // Undo acts on the module shown now, so the coordinates list, where the rename was made, has
    // to be in front first.
    shell.fixture().main().showModule(KV_Modes::Coordinates);
    shell.undo();
    shell.show(KV_Modes::Lithology);
    EXPECT_EQ(controller->currentPointName(), L"1");
    EXPECT_EQ(tableRows(table), layers);
    saved = shell.saveAndReadBack();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(lithologyOf(*saved, L"1"), lithologyOf(*site, L"1"));
    EXPECT_TRUE(lithologyOf(*saved, L"1А").empty());
}

TEST_F(LithologyModule, TheResearchIntervalIsThatOfThePointShown)
{
    open(L"1");
    ResearchPanel* research = widget->page()->roll()->researchPanel();
    // The interval of point 1 runs from its first depth, 2.0, to its last, 9.5.
    EXPECT_EQ(research->topField()->text(), QStringLiteral("2.0"));
    EXPECT_EQ(research->bottomField()->text(), QStringLiteral("9.5"));
    atEachScreenSize(shell.fixture().window(), [&](const QString& screen) {
        saveScreenshot(shell.fixture().window(), QStringLiteral("rockbook_") + screen);
        expectNothingCutOff(widget);
    });

    // Only the signal is sent and the box's index is left alone, so the change of point is owed to
    // the signal.
    emit widget->page()->roll()->getMainControl()->getComplexPointBox()->textActivated(QStringLiteral("2"));
    QApplication::processEvents();
    EXPECT_EQ(controller->currentPointName(), L"2");
    EXPECT_EQ(research->topField()->text(), QString()) << "a point without layers shows no interval";
    EXPECT_EQ(research->bottomField()->text(), QString());
}

} // namespace
} // namespace kv::test
