/*
 * Checks the background code names and their group headings as two maps over the same keys. The
 * expected key set is generated from item counts per group, and the second map is compared with
 * the first key by key. Both are ordered numerically, which separates codes of one group once item
 * numbers reach two digits.
 */
#include "constants/geochronology.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>

namespace kv {
namespace {

// The counts add up to 115 items, and the separate code 777 makes 116.
TEST(Geochronology, CodesAreTheGroupDigitFollowedByTheItemNumber)
{
    // Within each group the item numbers run from 1 without a gap; 19 is followed by 110.
    const std::map<int, int> itemsOfGroup = {{1, 32}, {2, 12}, {3, 12}, {4, 5}, {5, 16}, {6, 38}};
    std::set<int> expected = {777};
    // Digits are joined as text, not added: group 1 with item 10 gives "110" and so 110, while
    // group 6 with item 9 gives 69.
    for (const auto& [group, items] : itemsOfGroup)
        for (int item = 1; item <= items; ++item)
            expected.insert(std::stoi(std::to_string(group) + std::to_string(item)));
    std::set<int> codes;
    for (const auto& entry : kBackgroundCodeNames)
        codes.insert(entry.first);
    EXPECT_EQ(codes, expected);
    EXPECT_EQ(kBackgroundCodeNames.size(), 116u);
}

TEST(Geochronology, NamesInNumericOrder)
{
    // Numeric order puts 21 straight after 19, and 110, from group 1, only after 69.
    EXPECT_EQ(std::next(kBackgroundCodeNames.find(19))->first, 21);
    EXPECT_EQ(std::next(kBackgroundCodeNames.find(69))->first, 110);
    EXPECT_EQ(kBackgroundCodeNames.at(19), L"Селевые");
    EXPECT_EQ(kBackgroundCodeNames.at(21), L"Кислые нормального ряда");
    EXPECT_EQ(kBackgroundCodeNames.at(69), L"Палеоцен");
    EXPECT_EQ(kBackgroundCodeNames.at(110), L"Аллювиальные");
    EXPECT_EQ(kBackgroundCodeNames.at(132), L"Дочетвертичные");
    EXPECT_EQ(kBackgroundCodeNames.at(638), L"Нижний протерозойский");
    EXPECT_EQ(kBackgroundCodeNames.at(777), L"Не определен");
    // These lie just outside the runs: 10 and 20 have item 0, and 133 is one past the 32 items of
    // group 1.
    for (const int absent : {10, 20, 133, 213, 46, 517, 639})
        EXPECT_FALSE(kBackgroundCodeNames.contains(absent)) << absent;
}

TEST(Geochronology, GroupsFollowTheFirstDigit)
{
    // Equal sizes must hold first, because the loop advances a second iterator without checking
    // for its end.
    ASSERT_EQ(kBackgroundCodeGroups.size(), kBackgroundCodeNames.size());
    auto name = kBackgroundCodeNames.begin();
    for (const auto& entry : kBackgroundCodeGroups)
        EXPECT_EQ(entry.first, (name++)->first);
    EXPECT_EQ(kBackgroundCodeGroups.at(11), kQuaternaryGeneticTypesHeading);
    EXPECT_EQ(kBackgroundCodeGroups.at(132), kQuaternaryGeneticTypesHeading);
    EXPECT_EQ(kBackgroundCodeGroups.at(212), kIntrusiveFormationsHeading);
    EXPECT_EQ(kBackgroundCodeGroups.at(31), kMetamorphicFormationsHeading);
    EXPECT_EQ(kBackgroundCodeGroups.at(45), kErathemsHeading);
    EXPECT_EQ(kBackgroundCodeGroups.at(516), kSystemsHeading);
    EXPECT_EQ(kBackgroundCodeGroups.at(610), kSeriesHeading);
    EXPECT_EQ(kBackgroundCodeGroups.at(777), L"Не определен");
    EXPECT_EQ(kSeriesHeading, L"Отделы");
}

} // namespace
} // namespace kv
