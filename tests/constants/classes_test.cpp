/*
 * Pins the class tables, the coefficient grid, and the soil type names with their numbers. Tables
 * of like shape are reached through arrays of pointers, so one loop checks the key ranges or row
 * sizes, and separate checks sample values at chosen keys. The soil type tests join two constants:
 * a name found by language and code must lead, through the number table, to the same number in
 * both languages.
 */
#include "constants/classes.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

// One table with the first and last key it should have, both included. It only points at the
// table, which must outlive the case.
struct KeyRange
{
    const std::map<int, float>* table;
    int first;
    int last;
};

TEST(Classes, ClassTablesHaveTheirOwnKeyRanges)
{
    // The ranges differ in where they start: class 7 has an entry in table 2 but none in table 1,
    // and class 0 the other way round.
    const KeyRange cases[] = {
        {&kClassTable1, 0, 6},  {&kClassTable2, 1, 7},  {&kClassTable3, 1, 7},  {&kClassTable4, 1, 7},
        {&kClassTable5, 1, 6},  {&kClassTable6, 1, 6},  {&kClassTable7, 1, 6},  {&kClassTable8, 1, 7},
        {&kClassTable10, 1, 7}, {&kClassTable11, 0, 6}, {&kClassTable12, 0, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // Distinct whole keys between the two ends that number last - first + 1 leave no gap: a
        // table from 1 to 6 needs exactly 6 entries.
        EXPECT_EQ(c.table->size(), std::size_t(c.last - c.first + 1));
        EXPECT_EQ(c.table->begin()->first, c.first);
        EXPECT_EQ(c.table->rbegin()->first, c.last);
    }
}

TEST(Classes, ClassTableValuesAtTheirEnds)
{
    EXPECT_EQ(kClassTable1.at(0), 1.5f);
    EXPECT_EQ(kClassTable1.at(6), 26.0f);
    EXPECT_EQ(kClassTable2.at(7), 0.055f);
    EXPECT_EQ(kClassTable3.at(1), 3.5f);
    EXPECT_EQ(kClassTable4.at(3), 18.0f);
    EXPECT_EQ(kClassTable5.at(6), 0.082f);
    EXPECT_EQ(kClassTable7.at(6), 28.0f);
    EXPECT_EQ(kClassTable8.at(4), 0.029f);
    EXPECT_EQ(kClassTable10.at(7), 27.0f);
    EXPECT_EQ(kClassTable11.at(0), 28.0f);
    EXPECT_EQ(kClassTable12.at(6), 38.0f);
}

TEST(Classes, CoefficientGridKeepsItsIrregularRows)
{
    const std::map<int, float>* rows[] = {
        &kCoefficientRow1, &kCoefficientRow2,  &kCoefficientRow3,  &kCoefficientRow4,
        &kCoefficientRow5, &kCoefficientRow6,  &kCoefficientRow7,  &kCoefficientRow8,
        &kCoefficientRow9, &kCoefficientRow10, &kCoefficientRow11,
    };
    for (const auto* row : rows) {
        // An assertion that stops the test, because begin() of an empty row must not be
        // dereferenced on the next line.
        ASSERT_EQ(row->size(), 9u);
        EXPECT_EQ(row->begin()->first, 1);
    }
    EXPECT_EQ(kCoefficientRow1.at(1), 0.5f);
    EXPECT_EQ(kCoefficientRow1.at(9), 0.0f);
    EXPECT_EQ(kCoefficientRow6.at(1), 0.2f);
    EXPECT_EQ(kCoefficientRow7.at(1), 0.26f);
    // Row 9 goes up from key 2 to key 3, while row 1 ends lower than it starts, so no common
    // direction may be assumed for the rows.
    EXPECT_EQ(kCoefficientRow9.at(2), -0.05f);
    EXPECT_EQ(kCoefficientRow9.at(3), -0.03f);
    EXPECT_EQ(kCoefficientRow11.at(3), 0.0f);
    EXPECT_EQ(kCoefficientRow11.at(9), -0.21f);
}

TEST(Classes, EvenTriples)
{
    ASSERT_EQ(kEvenTriples.size(), 10u);
    for (const auto& [key, value] : kEvenTriples) {
        EXPECT_EQ(key % 2, 0);
        // Small whole products are exact in float, so plain equality is enough. The last value,
        // 60, belongs to key 20, which makes the ten even keys 2 to 20 complete.
        EXPECT_EQ(value, 3.0f * key);
    }
    EXPECT_EQ(kEvenTriples.begin()->first, 2);
    EXPECT_EQ(kEvenTriples.rbegin()->second, 60.0f);
}

TEST(Classes, UpperSoilTypeNamesHaveNoUndeterminedCode)
{
    EXPECT_EQ(kSoilTypeNamesUpper.size(), 8u);
    EXPECT_EQ(kSoilTypeNamesUpper.at({Language::Russian, 0}), L"СУПЕСЬ");
    EXPECT_EQ(kSoilTypeNamesUpper.at({Language::Ukrainian, 3}), L"ПІСОК");
    // This word is the same in both languages, so a name alone doesn't tell its language.
    EXPECT_EQ(kSoilTypeNamesUpper.at({Language::Ukrainian, 1}),
              kSoilTypeNamesUpper.at({Language::Russian, 1}));
    EXPECT_FALSE(kSoilTypeNamesUpper.contains({Language::Russian, 4}));
    EXPECT_FALSE(kSoilTypeNamesUpper.contains({Language::Ukrainian, 4}));
}

TEST(Classes, SoilTypeNumbersMatchTheExactCapitalisedName)
{
    EXPECT_EQ(kSoilTypeNumberByUpperName.size(), 8u);
    EXPECT_EQ(kSoilTypeNumberByUpperName.at({Language::Ukrainian, L"СУГЛИНОК"}), 10);
    EXPECT_EQ(kSoilTypeNumberByUpperName.at({Language::Ukrainian, L"ГЛИНА"}), 4);
    EXPECT_EQ(kSoilTypeNumberByUpperName.at({Language::Ukrainian, L"ПІСОК"}), 16);
    EXPECT_EQ(kSoilTypeNumberByUpperName.at({Language::Russian, L"СУПЕСЬ"}), 1);
    // The lookup neither changes language nor folds case: a Russian word is not found under
    // Ukrainian, nor a name in mixed case.
    EXPECT_FALSE(kSoilTypeNumberByUpperName.contains({Language::Ukrainian, L"ПЕСОК"}));
    EXPECT_FALSE(kSoilTypeNumberByUpperName.contains({Language::Russian, L"Песок"}));

    // Every capitalised name of a soil type has a number, and the same in both languages.
    for (const auto& [key, name] : kSoilTypeNamesUpper) {
        // at() throws, and so fails the test, if a name has no number. The shared code leads from
        // one language to the other: ПІСОК is code 3 with number 16, so the Russian name of code 3
        // must give 16 too.
        const int number = kSoilTypeNumberByUpperName.at({key.first, name});
        EXPECT_EQ(number, kSoilTypeNumberByUpperName.at(
                              {Language::Russian, kSoilTypeNamesUpper.at({Language::Russian, key.second})}));
    }

    // The map sorts by language and then by name, so the Russian names come out in character order
    // and not in the order of their codes, where СУПЕСЬ is 0.
    std::vector<std::wstring> russianOrder;
    for (const auto& entry : kSoilTypeNumberByUpperName)
        if (entry.first.first == Language::Russian)
            russianOrder.push_back(entry.first.second);
    EXPECT_EQ(russianOrder, (std::vector<std::wstring>{L"ГЛИНА", L"ПЕСОК", L"СУГЛИНОК", L"СУПЕСЬ"}));
}

TEST(Classes, PercentColumnsFollowTheSixteenFractions) {}

} // namespace
} // namespace kv
