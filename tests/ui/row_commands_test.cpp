/*
 * Runs the commands that add, delete and move table rows, and compares the whole row list after
 * redo and undo. The fixture joins one controller to a model, a table view and an owner widget;
 * the commands work on the controller's own row list, while signals of the model and the widget
 * show how often a change was announced. Rows are compared by their texts, so many cases use equal
 * rows or edit the list between steps, to show that a command finds its row by place as well.
 * Moves go through the drag and drop controller, which must be told of the drag before the drop.
 */
#include "ui/common_table_controller.h"
#include "ui/kv_table.h"
#include "ui/kv_widget.h"
#include "ui/rows/add_command.h"
#include "ui/rows/delete_command.h"
#include "ui/rows/drag_drop_controller.h"
#include "ui/rows/move_drag_and_drop_record_command.h"

#include "central_fixture.h"
#include "modal_answers.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStandardItemModel>

namespace kv {
namespace {

using Rows = std::vector<TextRow>;

class TableController : public CommonTableController
{
public:
    using CommonTableController::CommonTableController;
    void setCurrentName(const QString&) override {}
};

/// A table controller over a plain model, with its owner widget, as a module sets it up.
class RowCommandsTest : public testing::Test
{
protected:
    RowCommandsTest() : model(0, 1), controller(&central)
    {
        table.setModel(&model);
        controller.setTableModel(&model);
        controller.setTableView(&table);
        controller.setOwnerWidget(&widget);
    }

    Rows& rows() { return controller.getRows(); }

    // Builds the command without running it. The anchor is copied from its place now, so later
    // edits of the list do not change what the command looks for; place -1 gives a blank anchor
    // and means "append".
    Ref<AddCommand> add(const TextRow& added, int anchorPlace)
    {
        const TextRow anchor = anchorPlace >= 0 ? rows()[anchorPlace] : TextRow{};
        return makeRef<AddCommand>(&controller, KV_Modes::Coordinates, &rows(), &model, added, anchor,
                                   anchorPlace);
    }
    // `place` must be an existing row. The row after it is remembered as a landmark for the undo,
    // and is blank when the last row is deleted: of A, B, C, place 1 remembers C and place 2 a
    // blank.
    Ref<DeleteCommand> remove(int place)
    {
        const TextRow following = place + 1 < int(rows().size()) ? rows()[place + 1] : TextRow{};
        return makeRef<DeleteCommand>(&controller, &rows(), &model, rows()[place], following, place);
    }

    // The controller is declared last, so it is destroyed first, while the model, table, widget
    // and central object it was given still exist.
    TestCentral central;
    QStandardItemModel model;
    KVTable table;
    KVWidget widget;
    TableController controller;
};

const TextRow kBlank{L"", L""};
const TextRow kA{L"A", L"1.0"};
const TextRow kB{L"B", L"2.0"};
const TextRow kC{L"C", L"3.0"};

TEST_F(RowCommandsTest, AddPutsTheRowBeforeItsAnchorEvenBelowAnEqualRow)
{
    // The anchor at place 2 equals row 0. A search by text alone would stop at row 0 and put B at
    // the top.
    rows() = {kBlank, kA, kBlank};
    const auto command = add(kB, 2);
    QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
    QSignalSpy actions(&widget, &KVWidget::signalAddRecord);
    command->redo();
    EXPECT_EQ(rows(), (Rows{kBlank, kA, kB, kBlank}));
    command->undo();
    EXPECT_EQ(rows(), (Rows{kBlank, kA, kBlank}));
    // One layout change for the redo and one for the undo.
    EXPECT_EQ(layout.count(), 2);
    ASSERT_EQ(actions.count(), 2);
    EXPECT_FALSE(actions.at(1).at(1).toBool()) << "every run switches the record actions off";
}

TEST_F(RowCommandsTest, UndoOfAnAddTakesOutTheAddedRowNotAnEqualOneAbove)
{
    rows() = {kBlank, kA, kC};
    const auto command = add(kBlank, 2);
    command->redo();
    EXPECT_EQ(rows(), (Rows{kBlank, kA, kBlank, kC}));
    // The list is now B, A, blank, C. The undo has to take out place 2 and leave this edit alone;
    // putting back a saved copy of the list would lose B.
    rows()[0] = kB; // another edit above the added row
    command->undo();
    EXPECT_EQ(rows(), (Rows{kB, kA, kC}));
    // The anchor C is back at place 2, so the blank row goes in before it once more.
    command->redo();
    EXPECT_EQ(rows(), (Rows{kB, kA, kBlank, kC}));
}

TEST_F(RowCommandsTest, AddAppendsWithoutAnchorOrWhenTheAnchorIsGone)
{
    rows() = {kA, kB};
    add(kC, -1)->redo();
    EXPECT_EQ(rows(), (Rows{kA, kB, kC}));

    rows() = {kA, kB};
    // The anchor is A at place 0. Once A is gone, the redo must not fall back on the bare place,
    // which would put C before B; it appends instead.
    const auto command = add(kC, 0);
    rows() = {kB};
    command->redo();
    EXPECT_EQ(rows(), (Rows{kB, kC}));
}

TEST_F(RowCommandsTest, AddsThroughTheControllerAndTheUndoService)
{
    rows() = {kA, kB};
    QSignalSpy menus(&widget, &KVWidget::signalUpdateMenus);
    // C goes in before B at place 1, giving A, C, B. The list then has three rows, so place 3 in
    // the next call has no row to go before.
    controller.addSelectedRecords(KV_Modes::Coordinates, kC, 1);
    controller.addSelectedRecords(KV_Modes::Coordinates, kBlank, 3); // past the last row: appended
    EXPECT_EQ(rows(), (Rows{kA, kC, kB, kBlank}));
    // Each add is kept as one undoable command and updates the menus once.
    EXPECT_EQ(central.undoRedo.commands.size(), 2u);
    EXPECT_EQ(menus.count(), 2);
}

TEST_F(RowCommandsTest, DeleteAndUndoReturnTheRowToItsPlace)
{
    // In the third case, deleting by text alone would take the blank at place 0 and leave A,
    // blank, C.
    const struct
    {
        const char* name;
        Rows rows;
        int place;
        Rows deleted;
    } cases[] = {
        {"the last row", {kA, kB, kC}, 2, {kA, kB}},
        {"a middle row", {kA, kB, kC}, 1, {kA, kC}},
        {"the second of two equal rows", {kBlank, kA, kBlank, kC}, 2, {kBlank, kA, kC}},
    };
    for (const auto& c : cases) {
        rows() = c.rows;
        const auto command = remove(c.place);
        command->redo();
        EXPECT_EQ(rows(), c.deleted) << c.name;
        command->undo();
        EXPECT_EQ(rows(), c.rows) << c.name;
    }
}

TEST_F(RowCommandsTest, UndoneDeletionReturnsItsRowWhenTheFollowingRowIsGone)
{
    rows() = {kA, kB, kC};
    // The command remembers C as the following row. With C edited away, the undo has only place 1
    // to go by, and B returns between A and the blank.
    const auto command = remove(1);
    command->redo();
    rows()[1] = kBlank; // C was edited after the deletion
    command->undo();
    EXPECT_EQ(rows(), (Rows{kA, kB, kBlank}));
}

TEST_F(RowCommandsTest, DeleteOfAMissingRowChangesAndSignalsNothing)
{
    rows() = {kA, kB};
    // B is at place 1 when the command is made but gone before it runs. The redo then finds
    // nothing to delete, so the undo must not bring B in either.
    const auto command = remove(1);
    rows() = {kA};
    QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
    command->redo();
    command->undo();
    EXPECT_EQ(rows(), (Rows{kA}));
    EXPECT_EQ(layout.count(), 0);
}

TEST(DragDropRowsTest, EntriesMarkOnlyTheDraggedRow)
{
    auto entries = makeRowEntries({kA, kB, kC});
    // The mark is the number beside each row: 1 for the dragged row and 0 for the others. Place -1
    // clears it everywhere, and turning entries back into rows drops it.
    markDraggedRow(entries, 1);
    EXPECT_EQ(entries, (std::vector<RowEntry>{{kA, 0}, {kB, 1}, {kC, 0}}));
    markDraggedRow(entries, -1);
    EXPECT_EQ(entries, (std::vector<RowEntry>{{kA, 0}, {kB, 0}, {kC, 0}}));
    EXPECT_EQ(makeRowsFromEntries(entries), (Rows{kA, kB, kC}));
}

TEST(DragDropRowsTest, TheDropRowComesFromTheRowTheParentOrTheEnd)
{
    QStandardItemModel model(4, 1);
    // An explicit row wins. With row -1, as Qt reports a drop directly on an item, the parent's
    // row counts; without a parent the drop falls after the last row, at the row count, 4.
    EXPECT_EQ(dropRowOf(2, {}, 4), 2);
    EXPECT_EQ(dropRowOf(-1, model.index(3, 0), 4), 3) << "onto a row";
    EXPECT_EQ(dropRowOf(-1, {}, 4), 4) << "below the rows";
}

/// Five rows, one dragged by drag and drop.
class RowMoveTest : public RowCommandsTest
{
protected:
    RowMoveTest() { rows() = five; }

    /// Drags `from` onto `drop`; the text of the warning shown, empty when none.
    QString drag(int from, int drop)
    {
        // The drag has to begin first, since it records which row is moving. A refusal opens a
        // modal message that blocks finishDrop, so the drop runs inside whileModal, which closes
        // the box and hands over its text.
        drag_.beginDrag(rows(), from);
        QString message;
        whileModal([&] { drag_.finishDrop(controller, KV_Modes::Coordinates, drop); },
                   {closeMessage(&message)});
        return message;
    }

    // kD and kE must stay above `five`: members are initialized in the order of declaration, and
    // `five` copies them.
    const TextRow kD{L"D", L"4.0"};
    const TextRow kE{L"E", L"5.0"};
    const Rows five{kA, kB, kC, kD, kE};
    DragDropController drag_;
};

TEST_F(RowMoveTest, TheDraggedRowGoesBeforeTheDropRow)
{
    // The drop place counts in the order before the move. From 1 onto 3, B goes before D and gives
    // A, C, B, D, E, so it ends at place 2, not 3.
    const struct
    {
        int from;
        int drop;
        Rows moved;
    } cases[] = {
        {3, 1, {kA, kD, kB, kC, kE}}, // the fourth onto the second
        {1, 3, {kA, kC, kB, kD, kE}},
        {4, 2, {kA, kB, kE, kC, kD}}, // the last row up
        {1, 4, {kA, kC, kD, kB, kE}}, // down before the last row
    };
    for (const auto& c : cases) {
        rows() = five;
        EXPECT_EQ(drag(c.from, c.drop), QString()) << c.from << " onto " << c.drop;
        EXPECT_EQ(rows(), c.moved) << c.from << " onto " << c.drop;
    }
}

TEST_F(RowMoveTest, RefusedMovesWarnAndChangeNothing)
{
    // Five rows have places 0 to 4, so a drop at 5 has no row to go before. Place 0 is refused
    // both as source and as target, which keeps the first row first.
    const struct
    {
        const char* name;
        int from;
        int drop;
    } cases[] = {
        {"below the last row", 2, 5}, {"onto itself", 2, 2},     {"onto the first row", 3, 0},
        {"the first row down", 0, 1}, {"no dragged row", -1, 2},
    };
    // The rows are not reset between cases, so a move that slipped through would spoil the later
    // cases too.
    for (const auto& c : cases) {
        EXPECT_EQ(drag(c.from, c.drop), QStringLiteral("Ошибка перемещения записи!")) << c.name;
        EXPECT_EQ(rows(), five) << c.name;
    }
    EXPECT_TRUE(central.undoRedo.commands.empty()) << "a refused move is not kept";
}

TEST_F(RowMoveTest, UndoRestoresTheOrderThroughRedoUndoCycles)
{
    ASSERT_EQ(drag(3, 1), QString());
    ASSERT_EQ(central.undoRedo.commands.size(), 1u);
    const Ref<IMCommand> move = central.undoRedo.commands.back();
    for (int cycle = 0; cycle < 3; ++cycle) {
        move->undo();
        EXPECT_EQ(rows(), five);
        move->redo();
        EXPECT_EQ(rows(), (Rows{kA, kD, kB, kC, kE}));
    }
}

TEST_F(RowMoveTest, ADropWithoutADragOfThisTableDoesNothing)
{
    QString message;
    // Without beginDrag the drop is ignored silently, unlike a refused move, which warns.
    whileModal([&] { drag_.finishDrop(controller, KV_Modes::Coordinates, 1); }, {closeMessage(&message)});
    EXPECT_EQ(message, QString());
    drag(3, 1);
    EXPECT_FALSE(drag_.isDragging()) << "the drop ends the drag";
    EXPECT_EQ(rows(), (Rows{kA, kD, kB, kC, kE}));
}

TEST_F(RowMoveTest, AMoveOfTwoEqualRowsMovesTheDraggedOne)
{
    rows() = {kA, kBlank, kC, kBlank};
    // The blank at place 3 goes before C. Moving its equal at place 1 there instead would leave
    // the list as it was.
    ASSERT_EQ(drag(3, 2), QString());
    EXPECT_EQ(rows(), (Rows{kA, kBlank, kBlank, kC}));
    central.undoRedo.commands.back()->undo();
    EXPECT_EQ(rows(), (Rows{kA, kBlank, kC, kBlank}));
}

} // namespace
} // namespace kv
