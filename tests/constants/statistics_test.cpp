/*
 * Checks the outlier criterion, the Student coefficient tables, the confidence level of each
 * column and the captions of the bounds. outlierCriterion is tested apart from its table, because
 * it must also answer for counts the table does not hold. The coefficient tables are compared with
 * each other, since they must share their keys and rise from one level to the next.
 */
#include "constants/statistics.h"

#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <vector>

namespace kv {
namespace {

TEST(Statistics, OutlierCriterionIsDefinedForEveryCount)
{
    // Counts below 3 get the value for 3 and counts above 50 the value for 50. The extreme
    // integers show that even they end up at these limits.
    const std::pair<int, float> cases[] = {
        {INT_MIN, 1.41f}, {-1, 1.41f}, {0, 1.41f},  {1, 1.41f},    {2, 1.41f},
        {3, 1.41f},       {4, 1.71f},  {14, 2.60f}, {33, 3.00f},   {47, 3.14f},
        {48, 3.14f},      {50, 3.16f}, {51, 3.16f}, {1000, 3.16f}, {INT_MAX, 3.16f},
    };
    for (const auto& [count, criterion] : cases)
        EXPECT_EQ(outlierCriterion(count), criterion) << count;
}

TEST(Statistics, OutlierTableCoversThreeToFifty)
{
    // 48 distinct keys between 3 and 50 leave no room for a gap.
    ASSERT_EQ(kOutlierCriterionByCount.size(), 48u);
    EXPECT_EQ(kOutlierCriterionByCount.begin()->first, 3);
    EXPECT_EQ(kOutlierCriterionByCount.rbegin()->first, 50);
    float previous = 0.0f;
    for (const auto& [count, criterion] : kOutlierCriterionByCount) {
        // Neighbours may be equal, as 47 and 48 both have 3.14, so only a fall counts as an error.
        EXPECT_GE(criterion, previous) << count;
        previous = criterion;
    }
}

TEST(Statistics, StudentTablesShareTheirKeysAndRiseWithTheLevel)
{
    // The tables must stay in order of rising level, because the loop below compares each with the
    // one before it.
    const std::map<int, float>* levels[] = {&kStudentCoefficientsAt085, &kStudentCoefficientsAt090,
                                            &kStudentCoefficientsAt0975, &kStudentCoefficientsAt098,
                                            &kStudentCoefficientsAt099};
    std::vector<int> keys;
    for (int k = 3; k <= 20; ++k)
        keys.push_back(k);
    // Beyond 20 only these four keys exist, so at() throws for a key such as 21.
    keys.insert(keys.end(), {25, 30, 40, 60});
    for (const auto* table : levels) {
        std::vector<int> tableKeys;
        for (const auto& entry : *table)
            tableKeys.push_back(entry.first);
        EXPECT_EQ(tableKeys, keys);
    }
    // Level starts at 1 so that level - 1 stays inside the array.
    for (const int k : keys)
        for (std::size_t level = 1; level < std::size(levels); ++level)
            EXPECT_LT(levels[level - 1]->at(k), levels[level]->at(k)) << k << " " << level;

    EXPECT_EQ(kStudentCoefficientsAt085.at(3), 1.25f);
    EXPECT_EQ(kStudentCoefficientsAt090.at(25), 1.32f);
    EXPECT_EQ(kStudentCoefficientsAt0975.at(19), 2.09f);
    // The keys 19 and 20 share 2.09 at this level, so the values need not change from key to key.
    EXPECT_EQ(kStudentCoefficientsAt0975.at(20), 2.09f);
    EXPECT_EQ(kStudentCoefficientsAt098.at(10), 2.40f);
    EXPECT_EQ(kStudentCoefficientsAt099.at(60), 2.39f);
}

TEST(Statistics, ConfidenceLevelsTwiceOverTwoColumnsEach)
{
    // Six levels over two columns each take 12 columns, and the sequence repeats from column 16.
    // Column 21 is 5 past 16, which puts it in the third pair, at 0.95.
    ASSERT_EQ(kConfidenceLevelByColumn.size(), 24u);
    EXPECT_EQ(kConfidenceLevelByColumn.begin()->first, 4);
    EXPECT_EQ(kConfidenceLevelByColumn.rbegin()->first, 27);
    const std::pair<int, const wchar_t*> cases[] = {{4, L"0.85"},   {5, L"0.85"},   {7, L"0.90"},
                                                    {10, L"0.975"}, {11, L"0.975"}, {15, L"0.99"},
                                                    {16, L"0.85"},  {21, L"0.95"},  {27, L"0.99"}};
    for (const auto& [column, level] : cases)
        EXPECT_EQ(kConfidenceLevelByColumn.at(column), level) << column;
}

TEST(Statistics, BoundCaptions)
{
    EXPECT_EQ(kBoundCaptions.size(), 4u);
    EXPECT_EQ(kUnitWeightBoundCaptions.size(), 4u);
    // The two tables use separate codes: 0 and 1 in the first, 2 and 3 for the unit weight, so a
    // code cannot be looked up in the wrong one unnoticed.
    EXPECT_FALSE(kBoundCaptions.contains({Language::Russian, 2}));
    EXPECT_FALSE(kUnitWeightBoundCaptions.contains({Language::Russian, 0}));
    for (const Language language : {Language::Russian, Language::Ukrainian}) {
        const std::wstring& lower = kBoundCaptions.at({language, 0});
        const std::wstring& weightLower = kUnitWeightBoundCaptions.at({language, 2});
        // The escape is the Cyrillic letter that looks like a Latin "a"; writing it as a code
        // shows which of the two the caption holds.
        EXPECT_TRUE(lower.ends_with(L"при \u0430 = "));
        EXPECT_TRUE(weightLower.ends_with(L"при a = "));
        EXPECT_EQ(kBoundCaptions.at({language, 1}).back(), L',');
        EXPECT_EQ(kUnitWeightBoundCaptions.at({language, 3}).back(), L',');
    }
    EXPECT_EQ(kBoundCaptions.at({Language::Ukrainian, 1}), L"* Верхня межа,");
}

} // namespace
} // namespace kv
