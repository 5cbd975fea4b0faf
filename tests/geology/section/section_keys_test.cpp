#include "geology/section/section_keys.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

namespace kv {
namespace {

struct OrderCase
{
    BoreholeRef lower;
    BoreholeRef higher;
};

// Each pair must be two keys, in this order: the mixes that used to merge or throw.
const OrderCase kOrderCases[] = {
    {{L"2", 1}, {L"10", 1}},      // by the leading integer, not as text
    {{L"12", 1}, {L"12a", 1}},    // equal integers, then the whole name
    {{L"1-1", 1}, {L"1-2", 1}},   //
    {{L"5", 1}, {L"5", 4}},       // a borehole and its virtual edge column
    {{L"0", 1}, {L"1", 1}},       // zero is an integer like any other
    {{L"-3", 1}, {L"0", 1}},      //
    {{L"99", 1}, {L"abc", 1}},    // names with an integer first
    {{L"abc", 1}, {L"abd", 1}},   //
    {{L"abc", 1}, {L"abc", 3}},   //
    {{L"7", 4}, {L"7", 4, true}}, // a virtual point and its own edge column
};

TEST(BoreholeRefLessTest, OrdersEveryPairStrictly)
{
    const BoreholeRefLess less;
    for (const auto& c : kOrderCases) {
        SCOPED_TRACE(testing::Message() << std::string(c.lower.name.begin(), c.lower.name.end()) << " < "
                                        << std::string(c.higher.name.begin(), c.higher.name.end()));
        EXPECT_TRUE(less(c.lower, c.higher));
        EXPECT_FALSE(less(c.higher, c.lower));
        EXPECT_FALSE(less(c.lower, c.lower));
    }
}

TEST(BoreholeRefLessTest, MapKeepsEveryDistinctColumn)
{
    std::set<BoreholeRef, BoreholeRefLess> columns;
    for (const auto& c : kOrderCases) {
        columns.insert(c.lower);
        columns.insert(c.higher);
    }
    std::set<std::tuple<std::wstring, int, bool>> distinct;
    for (const auto& c : kOrderCases) {
        distinct.insert({c.lower.name, c.lower.kind, c.lower.edge});
        distinct.insert({c.higher.name, c.higher.kind, c.higher.edge});
    }
    EXPECT_EQ(columns.size(), distinct.size());
}

TEST(ColumnCoupleLessTest, KeepsCouplesThatUsedToMergeOrThrow)
{
    std::map<ColumnCouple, int, ColumnCoupleLess> couples;
    const ColumnCouple all[] = {
        {{L"0", 1}, {L"1", 1}},   {{L"0", 1}, {L"2", 1}},    // a left name "0"
        {{L"3", 1}, {L"скв", 1}}, {{L"3", 1}, {L"скв2", 1}}, // right names without a leading digit
        {{L"4", 4}, {L"4", 1}},   {{L"4", 1}, {L"5", 1}},    // an edge column and its borehole
        {{L"5", 1}, {L"5", 4}},   {{L"12", 1}, {L"12a", 1}},
    };
    for (const auto& c : all)
        EXPECT_TRUE(couples.emplace(c, 0).second);
    EXPECT_EQ(couples.size(), std::size(all));
    // Along the line: by the left column, then by the right one.
    EXPECT_EQ(couples.begin()->first, all[0]);
    EXPECT_EQ(std::next(couples.begin(), 4)->first, all[5]);
    EXPECT_EQ(std::next(couples.begin(), 5)->first, all[4]);
}

} // namespace
} // namespace kv
