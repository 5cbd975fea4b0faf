/*
 * Checks that placed columns are listed by x and looked up by their full reference, and that a
 * couple with an edge column takes its spacing from the section line.
 */
#include "geology/section/column_positions.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(ColumnPositionsTest, ListsColumnsFromLeftToRight)
{
    ColumnPositions positions;
    positions[{L"10", 1}] = {40, 5};
    positions[{L"2", 1}] = {10, 7};
    positions[{L"2", 4, true}] = {0, 7};
    positions[{L"3", 1}] = {40, 6}; // same x as "10": the map's order stays
    const std::vector<ColumnEntry> expected = {
        {{L"2", 4, true}, 0, 7}, {{L"2", 1}, 10, 7}, {{L"3", 1}, 40, 6}, {{L"10", 1}, 40, 5}};
    EXPECT_EQ(copyNameList(positions), expected);
    EXPECT_EQ(rightmostColumn(positions), (BoreholeRef{L"10", 1}));
    EXPECT_EQ(rightmostColumn({}), BoreholeRef{});
    EXPECT_FLOAT_EQ(findColumnX(positions, {L"2", 4, true}), 0);
    EXPECT_FLOAT_EQ(findColumnX(positions, {L"2", 1}), 10);
    // A missing column also gives 0, the same as the edge column that really stands at x 0.
    EXPECT_FLOAT_EQ(findColumnX(positions, {L"2", 3}), 0);
}

TEST(ColumnPositionsTest, EdgeColumnsStandAtTheLinesDistances)
{
    const SectionLineParams line{L"1", L"2", 15, 25, 0, 0};
    const BoreholeRef virtualPoint{L"1", 4}; // a virtual point of the line, not an edge column
    EXPECT_FLOAT_EQ(columnDistance({L"1", 1, true}, {L"1", 1}, line, 3.5f), 15);
    EXPECT_FLOAT_EQ(columnDistance({L"2", 1}, {L"2", 1, true}, line, 3.5f), 25);
    EXPECT_FLOAT_EQ(columnDistance(virtualPoint, {L"2", 1}, line, 3.5f), 3.5f);
    // The edge column's side picks the distance, not its name: 4 is no end of the line, yet the
    // left distance applies.
    EXPECT_FLOAT_EQ(columnDistance({L"4", 4, true}, {L"4", 4}, line, 0), 15);
}

} // namespace
} // namespace kv
