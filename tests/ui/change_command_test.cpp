#include "constants/captions.h"
#include "ui/change_command.h"
#include "ui/kv_table.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStandardItemModel>

namespace kv {
namespace {

using Rows = std::vector<TextRow>;

class ChangeCommandTest : public testing::Test
{
protected:
    ChangeCommandTest() : model(3, 2) { table.setModel(&model); }

    /// A command that edits row `edited` from `oldRow` to `newRow` over `rows`.
    Ref<ChangeCommand> change(const TextRow& oldRow, const TextRow& newRow, int edited)
    {
        return makeRef<ChangeCommand>(nullptr, &rows, &model, &table, oldRow, newRow, 99, edited);
    }

    Rows rows;
    QStandardItemModel model;
    KVTable table;
};

TEST_F(ChangeCommandTest, ActsOnTheEditedRowAndLeavesAnEqualRowAlone)
{
    rows = {{L"", L""}, {L"", L""}, {L"2.0", L"1"}};
    const auto command = change({L"", L""}, {L"1.5", L"2"}, 1);
    command->redo();
    EXPECT_EQ(rows, (Rows{{L"", L""}, {L"1.5", L"2"}, {L"2.0", L"1"}}));
    command->undo();
    EXPECT_EQ(rows, (Rows{{L"", L""}, {L"", L""}, {L"2.0", L"1"}}));
    command->redo();
    EXPECT_EQ(rows, (Rows{{L"", L""}, {L"1.5", L"2"}, {L"2.0", L"1"}})) << "keeps its place";
}

TEST_F(ChangeCommandTest, FirstRunChangesNothingWhenTheCallerAlreadyWroteTheRow)
{
    rows = {{L"", L""}, {L"1.5", L"2"}};
    QSignalSpy cleared(&table, &KVTable::signalClearCalcStatus);
    const auto command = change({L"", L""}, {L"1.5", L"2"}, 1);
    command->redo();
    EXPECT_EQ(rows, (Rows{{L"", L""}, {L"1.5", L"2"}})) << "the other blank row stays";
    EXPECT_EQ(cleared.count(), 0);
    command->undo();
    EXPECT_EQ(rows, (Rows{{L"", L""}, {L"", L""}}));
    command->redo();
    EXPECT_EQ(rows, (Rows{{L"", L""}, {L"1.5", L"2"}}));
    EXPECT_EQ(cleared.count(), 2);
}

TEST_F(ChangeCommandTest, SearchesByContentWhenTheEditedRowMoved)
{
    rows = {{L"0.5", L"1"}, {L"1.0", L"2"}, {L"1.0", L"2"}};
    const auto command = change({L"1.0", L"2"}, {L"1.2", L"2"}, 0);
    command->redo();
    EXPECT_EQ(rows, (Rows{{L"0.5", L"1"}, {L"1.2", L"2"}, {L"1.0", L"2"}})) << "the first equal row";
    EXPECT_EQ(command->getEditedRow(), 1);
    command->undo();
    EXPECT_EQ(rows, (Rows{{L"0.5", L"1"}, {L"1.0", L"2"}, {L"1.0", L"2"}}));
}

// A row typed into a blank row, deleted and brought back by undo below the blank row that the table
// shows when it has none: the undo of the typing finds the row although a blank row took its place.
TEST_F(ChangeCommandTest, UndoFindsTheEditedRowWhenABlankRowTookItsPlace)
{
    rows = {{L"", L""}};
    const auto command = change({L"", L""}, {L"2.4", L"1"}, 0);
    command->redo();
    rows = {{L"", L""}, {L"2.4", L"1"}};
    command->undo();
    EXPECT_EQ(rows, (Rows{{L"", L""}, {L"", L""}}));
    command->redo();
    EXPECT_EQ(rows, (Rows{{L"", L""}, {L"2.4", L"1"}})) << "keeps the row it found";
}

// A date given to a row without a depth, which the next save drops: the table shows a new blank row
// in its place, and a depth is typed into that. Undone and redone, the lost row's command changes
// nothing, so the depth's command finds its row again.
TEST_F(ChangeCommandTest, ACommandWhoseRowIsGoneLeavesTheRowInItsPlaceAlone)
{
    const TextRow blank{L"", L"01.01.2026"};
    const TextRow dated{L"", L"14.05.2024"};
    const TextRow typed{L"12.9", L"01.01.2026"};
    rows = {blank};
    const auto dating = change(blank, dated, 0);
    dating->redo();
    rows = {blank}; // the save dropped the dated row; the reload shows a new one
    const auto typing = change(blank, typed, 0);
    typing->redo();
    EXPECT_EQ(rows, Rows{typed});
    typing->undo();
    dating->undo();
    EXPECT_EQ(rows, Rows{blank});
    dating->redo();
    EXPECT_EQ(rows, Rows{blank}) << "the dated row is gone for good";
    typing->redo();
    EXPECT_EQ(rows, Rows{typed});
}

// Every row deleted, the table is empty until a reload shows a new row, and a depth is typed into that.
// Undone and redone without a reload between them, the redone deletion leaves no rows: the redone
// typing brings its row back.
TEST_F(ChangeCommandTest, ARedoIntoATableWithoutRowsBringsTheRowBack)
{
    const TextRow blank{L"", L"3"};
    const TextRow typed{L"6.3", L"3"};
    rows = {blank};
    const auto typing = change(blank, typed, 0);
    typing->redo();
    typing->undo();
    rows.clear(); // the deletion of every row, redone
    typing->redo();
    EXPECT_EQ(rows, Rows{typed});
    typing->undo();
    EXPECT_EQ(rows, Rows{blank});
}

TEST_F(ChangeCommandTest, AStudyMarkCountsAsAnEmptyCell)
{
    rows = {{L"3.0", kCharacterD6}};
    const auto command = change({L"3.0", L""}, {L"3.5", L""}, 0);
    command->redo();
    EXPECT_EQ(rows, (Rows{{L"3.5", L""}}));
}

TEST_F(ChangeCommandTest, MissingOrShorterRowChangesAndSignalsNothing)
{
    const struct
    {
        Rows rows;
        int edited;
    } cases[] = {
        {{{L"9.0", L"1"}}, 0}, {{{L"1.0"}}, 0}, {{{L"1.0", L"2", L""}}, 0}, {{}, 0}, {{{L"9.0", L"1"}}, 5},
    };
    for (const auto& c : cases) {
        rows = c.rows;
        QSignalSpy cleared(&table, &KVTable::signalClearCalcStatus);
        QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
        change({L"1.0", L"2"}, {L"1.1", L"2"}, c.edited)->redo();
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(cleared.count() + layout.count(), 0);
    }
}

TEST_F(ChangeCommandTest, TellsTheViewAndTheModelAboutTheCurrentCell)
{
    rows = {{L"1.0", L"2"}, {L"2.0", L"3"}};
    table.setCurrentIndex(model.index(1, 1));
    QSignalSpy cleared(&table, &KVTable::signalClearCalcStatus);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
    const auto command = makeRef<ChangeCommand>(nullptr, &rows, &model, &table, TextRow{L"2.0", L"3"},
                                                TextRow{L"2.0", L"4"}, 99);
    EXPECT_EQ(command->getEditedRow(), 1) << "the row of the current index";
    command->redo();
    EXPECT_EQ(rows[1], (TextRow{L"2.0", L"4"}));
    EXPECT_EQ(cleared.count(), 1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex(), model.index(1, 1));
    EXPECT_EQ(changed[0][1].toModelIndex(), model.index(1, 1));
    EXPECT_EQ(layout.count(), 1);
}

} // namespace
} // namespace kv
