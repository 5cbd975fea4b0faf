/*
 * Checks two grain-size scales, A and B, that share one numbering of fields. In a scale, a
 * fraction index from 1 to 16 leads to a range text, a field number and a bound. The tests walk
 * both scales through one table of pointers and verify that these maps agree with each other.
 */
#include "constants/granulometry.h"

#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <set>

namespace kv {
namespace {

// Points at the maps of one scale, so the same loops can run over both without copying them.
struct Scale
{
    const char* name;
    const std::map<int, std::wstring>* ranges;
    const std::map<int, int>* fractionByField;
    const std::map<int, int>* fieldByFraction;
    const std::map<int, float>* bounds;
};

const Scale kScales[]{
    {"A", &kFractionRangesA, &kFractionByFieldA, &kFieldByFractionA, &kFractionBoundsA},
    {"B", &kFractionRangesB, &kFractionByFieldB, &kFieldByFractionB, &kFractionBoundsB},
};

TEST(Granulometry, FieldAndFractionMapsAreExactReverses)
{
    for (const auto& scale : kScales) {
        SCOPED_TRACE(scale.name);
        ASSERT_EQ(scale.fractionByField->size(), 16u);
        ASSERT_EQ(scale.fieldByFraction->size(), 16u);
        // With 16 entries on both sides, a round trip for the 16 fractions shows that no two of
        // them share a field.
        for (int fraction : kFractionIndices)
            EXPECT_EQ(scale.fractionByField->at(scale.fieldByFraction->at(fraction)), fraction);
    }
    EXPECT_EQ(kFractionIndices.front(), 1);
    EXPECT_EQ(kFractionIndices.size(), 16u);
    // The same field can mean different fractions: field 5 is fraction 2 in scale A but 4 in scale
    // B. Field 8 exists only in B and field 4 only in A.
    EXPECT_EQ(kFractionByFieldB.at(8), 6);
    EXPECT_EQ(kFractionByFieldA.count(8), 0u);
    EXPECT_EQ(kFractionByFieldA.at(4), 1);
    EXPECT_EQ(kFractionByFieldB.count(4), 0u);
    EXPECT_EQ(kFractionByFieldA.at(5), 2);
    EXPECT_EQ(kFractionByFieldB.at(5), 4);
}

TEST(Granulometry, AFieldNumberStandsForOneRangeText)
{
    std::map<int, std::wstring> rangeByField;
    for (const auto& scale : kScales)
        for (const auto& [field, fraction] : *scale.fractionByField) {
            const auto& range = scale.ranges->at(fraction);
            // emplace leaves an existing entry alone, so for a field used by both scales this
            // compares the second range text with the first.
            const auto [known, added] = rangeByField.emplace(field, range);
            EXPECT_EQ(known->second, range) << "field " << field;
        }
    // Two scales of 16 fields give 24 different numbers, so 8 fields are common to both.
    ASSERT_EQ(rangeByField.size(), 24u);
    std::set<std::wstring> distinct;
    for (const auto& entry : rangeByField)
        distinct.insert(entry.second);
    EXPECT_EQ(distinct.size(), 24u);
    EXPECT_EQ(rangeByField.at(16), L"1.0 - 0.5");
    EXPECT_EQ(rangeByField.at(15), L"2 - 1");
}

TEST(Granulometry, BoundIsTheSmallerEndOfTheRangeText)
{
    for (const auto& scale : kScales) {
        SCOPED_TRACE(scale.name);
        for (const auto& [fraction, range] : *scale.ranges) {
            // The last fraction is open downwards and has no lower end to read, so its bound is
            // the fixed 0.001 in both scales.
            if (fraction == 16) {
                EXPECT_EQ(range.substr(0, 2), L"< ");
                EXPECT_EQ(scale.bounds->at(fraction), 0.001f);
                continue;
            }
            const auto dash = range.find(L" - ");
            // The first fraction is open upwards: "> 200" without two characters leaves "200". For
            // "1.0 - 0.5" the separator is found at 3, so reading starts at 6 and gives "0.5".
            const auto lower = fraction == 1 ? range.substr(2) : range.substr(dash + 3);
            EXPECT_EQ(readFloat(lower), scale.bounds->at(fraction)) << fraction;
        }
    }
}

TEST(Granulometry, EmptyDefaultForEveryFieldNumber)
{
    ASSERT_EQ(kFractionFieldDefaults.size(), 24u);
    EXPECT_EQ(kFractionFieldDefaults.begin()->first, 1);
    EXPECT_EQ(kFractionFieldDefaults.rbegin()->first, 24);
    for (const auto& entry : kFractionFieldDefaults)
        EXPECT_TRUE(entry.second.empty());
}

TEST(Granulometry, ColumnHeadingsAreTheRangesAndTheTwoPercentColumns)
{
    for (const auto* table : {&kGrainFractionColumns200, &kGrainFractionColumns800}) {
        ASSERT_EQ(table->size(), 18u);
        EXPECT_EQ(table->at(17), L"60%");
        EXPECT_EQ(table->at(18), L"10%");
    }
    EXPECT_EQ(kGrainFractionColumns200.at(1), L"> 200");
    EXPECT_EQ(kGrainFractionColumns800.at(16), L"< 0.002");
    EXPECT_EQ(kGrainFractionColumns800.at(10), L"1.0 - 0.5");
}

} // namespace
} // namespace kv
