/*
 * Pins the integer maps that turn one code into another, using their sizes, their ends and the
 * keys next to each boundary instead of listing every entry.
 */
#include "constants/code_maps.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kv {
namespace {

TEST(CodeMaps, IdentityMapsCoverTheirRuns)
{
    EXPECT_EQ(kIdentity0To6.size(), 7u);
    EXPECT_EQ(kIdentity0To6.rbegin()->second, 6);
    EXPECT_EQ(kIdentity0To37.size(), 38u);
    EXPECT_EQ(kIdentity0To37.begin()->first, 0);
    EXPECT_EQ(kIdentity0To37.at(37), 37);
}

TEST(CodeMaps, ShiftBy26CoversFortyToSixtyThree)
{
    // 40 to 63 is 24 keys, and adding 26 turns the ends into 66 and 89.
    EXPECT_EQ(kCodeShift26.size(), 24u);
    EXPECT_EQ(kCodeShift26.at(40), 66);
    EXPECT_EQ(kCodeShift26.at(63), 89);
    EXPECT_FALSE(kCodeShift26.contains(39));
    EXPECT_FALSE(kCodeShift26.contains(64));
}

TEST(CodeMaps, SoilTypeNumbersToCodes)
{
    // Three of the four numbers share code 26, so the map can't be reversed.
    EXPECT_EQ(kSoilTypeNumberToCode, (std::map<int, int>{{1, 26}, {4, 26}, {10, 26}, {16, 7}}));
}

// A group map with the number of its keys and the last key that still belongs to group 1.
struct GroupCase
{
    const std::map<int, int>* groups;
    int count;
    int lastOfFirst;
};

TEST(CodeMaps, GroupMapsSplitFirstMiddleAndLast)
{
    // With 16 keys and a split at 4, the keys tested are 4 and 5, where group 1 gives way to 2,
    // then 15 and 16, where 2 gives way to 3. Only the last key may be in group 3.
    const GroupCase cases[] = {
        {&kGroupOf16, 16, 4}, {&kGroupOf13, 13, 3}, {&kGroupOf11, 11, 2}, {&kGroupOf8, 8, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        const auto& groups = *c.groups;
        ASSERT_EQ(groups.size(), std::size_t(c.count));
        EXPECT_EQ(groups.begin()->first, 1);
        EXPECT_EQ(groups.at(c.lastOfFirst), 1);
        EXPECT_EQ(groups.at(c.lastOfFirst + 1), 2);
        EXPECT_EQ(groups.at(c.count - 1), 2);
        EXPECT_EQ(groups.at(c.count), 3);
        EXPECT_EQ(std::count_if(groups.begin(), groups.end(), [](const auto& e) { return e.second == 3; }),
                  1);
    }
}

} // namespace
} // namespace kv
