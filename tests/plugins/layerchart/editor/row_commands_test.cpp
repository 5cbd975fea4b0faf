// The column editor's row commands on their own: each acts on the place of the row it was made
// for, also where the column holds the same unit twice.

#include "plugins/layerchart/stratigraphic_row_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv {
namespace {

/// A unit with the index `center`. The description tells equal units apart; it takes no part
/// in finding a row.
StratigraphicRow unit(const std::wstring& center, const std::wstring& label)
{
    StratigraphicRow row;
    row.index.center = center;
    row.groundDescription = label;
    if (!center.empty()) {
        row.groundCode = 8;
        row.hatchIsSvg = 1;
    }
    return row;
}

std::vector<std::wstring> labels(const std::vector<StratigraphicRow>& rows)
{
    std::vector<std::wstring> result;
    for (const StratigraphicRow& row : rows)
        result.push_back(row.groundDescription);
    return result;
}

using Labels = std::vector<std::wstring>;

/// A command made for a place, and the rows' labels after its redo.
struct PlaceCase
{
    const char* what;
    int place;
    Labels afterRedo;
};

TEST(StratigraphicRowCommands, DeleteTakesOutTheRowAtItsPlaceAndUndoReturnsItThere)
{
    const PlaceCase cases[] = {
        {"the second of two equal units", 2, {L"A1", L"B", L"E"}},
        {"the first of them", 0, {L"B", L"A2", L"E"}},
        {"the last row of several", 3, {L"A1", L"B", L"A2"}},
    };
    for (const PlaceCase& c : cases) {
        std::vector<StratigraphicRow> rows{unit(L"A", L"A1"), unit(L"B", L"B"), unit(L"A", L"A2"),
                                           unit(L"", L"E")};
        DeleteStratigraphicCommand command(&rows, nullptr, rows[std::size_t(c.place)], c.place);
        command.redo();
        EXPECT_EQ(labels(rows), c.afterRedo) << c.what;
        command.undo();
        EXPECT_EQ(labels(rows), (Labels{L"A1", L"B", L"A2", L"E"})) << c.what;
        command.redo();
        EXPECT_EQ(labels(rows), c.afterRedo) << c.what << ", redone";
    }
}

TEST(StratigraphicRowCommands, UndoingTheDeletionOfTheOnlyRowBringsItBack)
{
    std::vector<StratigraphicRow> rows{unit(L"A", L"A")};
    DeleteStratigraphicCommand command(&rows, nullptr, rows[0], 0);
    command.redo();
    EXPECT_TRUE(rows.empty());
    command.undo();
    EXPECT_EQ(labels(rows), (Labels{L"A"}));
}

TEST(StratigraphicRowCommands, AddInsertsAtItsPlaceOrAppendsAndUndoTakesOutThatRow)
{
    const PlaceCase cases[] = {
        {"before the current row", 1, {L"E1", L"new", L"A"}},
        {"with no current row", -1, {L"E1", L"A", L"new"}},
        {"past the last row", 7, {L"E1", L"A", L"new"}},
    };
    for (const PlaceCase& c : cases) {
        // An empty row lies above: the added empty row is the one taken out again.
        std::vector<StratigraphicRow> rows{unit(L"", L"E1"), unit(L"A", L"A")};
        AddStratigraphicCommand command(&rows, nullptr, unit(L"", L"new"), c.place);
        command.redo();
        EXPECT_EQ(labels(rows), c.afterRedo) << c.what;
        command.undo();
        EXPECT_EQ(labels(rows), (Labels{L"E1", L"A"})) << c.what;
    }
}

TEST(StratigraphicRowCommands, ChangeExchangesTheRowAtItsPlaceThoughAnEqualUnitLiesAbove)
{
    std::vector<StratigraphicRow> rows{unit(L"A", L"A1"), unit(L"B", L"B"), unit(L"A", L"A2")};
    const StratigraphicRow oldRow = rows[2];
    // The controller writes the new row, then runs the command: its first redo finds it done.
    rows[2] = unit(L"C", L"C");
    ChangeStratigraphicCommand command(&rows, nullptr, oldRow, rows[2], 2);
    command.redo();
    EXPECT_EQ(labels(rows), (Labels{L"A1", L"B", L"C"}));
    command.undo();
    EXPECT_EQ(labels(rows), (Labels{L"A1", L"B", L"A2"}));
    command.redo();
    EXPECT_EQ(labels(rows), (Labels{L"A1", L"B", L"C"}));
}

TEST(StratigraphicRowCommands, ChangeOfAnIndexThatKeepsTheUnitRestoresTheOldPicture)
{
    std::vector<StratigraphicRow> rows{unit(L"A", L"old picture")};
    const StratigraphicRow oldRow = rows[0];
    rows[0].index.picture = {'<', 's'};
    rows[0].groundDescription = L"new picture";
    ChangeStratigraphicCommand command(&rows, nullptr, oldRow, rows[0], 0);
    command.redo();
    command.undo();
    EXPECT_EQ(labels(rows), (Labels{L"old picture"}));
    EXPECT_TRUE(rows[0].index.picture.empty());
    command.redo();
    EXPECT_EQ(labels(rows), (Labels{L"new picture"}));
}

TEST(StratigraphicRowCommands, AHistoryOfEditsUndoesBackToTheFirstRows)
{
    // Change row 1, add a row above it, delete the last row; undone in reverse order.
    std::vector<StratigraphicRow> rows{unit(L"A", L"A1"), unit(L"A", L"A2"), unit(L"", L"E")};
    const StratigraphicRow oldRow = rows[1];
    rows[1] = unit(L"B", L"B");
    ChangeStratigraphicCommand change(&rows, nullptr, oldRow, rows[1], 1);
    change.redo();
    AddStratigraphicCommand add(&rows, nullptr, unit(L"", L"new"), 0);
    add.redo();
    DeleteStratigraphicCommand remove(&rows, nullptr, rows[3], 3);
    remove.redo();
    EXPECT_EQ(labels(rows), (Labels{L"new", L"A1", L"B"}));
    remove.undo();
    add.undo();
    change.undo();
    EXPECT_EQ(labels(rows), (Labels{L"A1", L"A2", L"E"}));
}

} // namespace
} // namespace kv
