/*
 * Checks how table rows are read from and written back to the project's lithology, which is keyed
 * by point and depth. Reading must pick one point's entries in numeric depth order. Writing must
 * replace that point's entries alone and carry over the text that the rows do not show.
 */
#include "model/project/db_project.h"
#include "plugins/intervals/frame/interval_table_access.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

// A table whose value holds more than its row shows: rows [depth, IGE], the second text kept per depth.
PerDepthTableAccess<TextPair> lithology()
{
    return PerDepthTableAccess<TextPair>({&IDBProject::getLithology, &IDBProject::setLithology,
                                          &IDBProject::getLithologyDateFilter,
                                          &IDBProject::setLithologyDateFilter,
                                          [](const TextPair& key, const TextPair& value) {
                                              // Shows the depth from the key and the first text;
                                              // the second text never reaches the row.
                                              return TextRow{key.second, value.first};
                                          },
                                          [](const TextRow& row, const TextPair* previous) {
                                              // `previous` is the old entry at the same depth, or
                                              // null for a new depth, which then starts with an
                                              // empty second text.
                                              return TextPair{row[1], previous ? previous->second : L""};
                                          }});
}

TEST(IntervalTableAccess, RowsOfAPointComeInDepthOrder)
{
    // Ordered as text, "10.0" would come before "2.0"; point "10" checks that a name starting with
    // "1" is not taken for point "1".
    DBProject project;
    project.addLithology({L"1", L"10.0"}, {L"3", L""});
    project.addLithology({L"1", L"2.0"}, {L"1", L""});
    project.addLithology({L"10", L"1.0"}, {L"9", L""});
    const std::vector<TextRow> expected{{L"2.0", L"1"}, {L"10.0", L"3"}};
    EXPECT_EQ(lithology().rowsOf(project, L"1"), expected);
    EXPECT_TRUE(lithology().rowsOf(project, L"2").empty());
}

TEST(IntervalTableAccess, ReplacingTouchesOnlyThePointAndKeepsTheSecondTextOfAnUnchangedDepth)
{
    DBProject project;
    project.addLithology({L"1", L"2.0"}, {L"1", L"насыпной"});
    project.addLithology({L"1", L"5.0"}, {L"2", L"старый"});
    project.addLithology({L"2", L"3.0"}, {L"7", L"чужой"});

    // Depth 2.0 keeps its second text although its first one changes. Depth 5.0 is gone, and its
    // second text does not move to the new 6.0. Since 6.00 equals 6.0 as a number, the earlier row
    // with "2" wins.
    lithology().replaceRowsOf(project, L"1", {{L"2.0", L"1а"}, {L"6.0", L"2"}, {L"6.00", L"4"}});

    const LithologyTable expected{{{L"1", L"2.0"}, {L"1а", L"насыпной"}},
                                  {{L"1", L"6.0"}, {L"2", L""}},
                                  {{L"2", L"3.0"}, {L"7", L"чужой"}}};
    EXPECT_EQ(project.getLithology(), expected) << "a depth equal to an earlier row's is dropped";

    lithology().replaceRowsOf(project, L"1", {});
    EXPECT_TRUE(lithology().rowsOf(project, L"1").empty()) << "no rows: the point has no entries left";
    EXPECT_EQ(project.getLithology().size(), 1u);
}

} // namespace
} // namespace kv
