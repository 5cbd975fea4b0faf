/*
 * Checks the lookups between water level codes and their texts, in both directions. The two
 * directions miss differently: an unknown code gives an empty text, while an unknown text still
 * gives a valid code, Steady for a kind and 0 for a number.
 */
#include "constants/water_levels.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(WaterLevels, KindsHaveSymbolsAndNamesBothWays)
{
    struct Case
    {
        int code;
        const wchar_t* symbol;
        const wchar_t* name;
    };
    const Case cases[] = {
        {0, L"(П)", L"Появившийся"},
        {1, L"(У)", L"Установившийся"},
        {2, L"(Н)", L"Напорный"},
        {3, L"(Р)", L"Родник"},
    };
    // Ties the table to the list above, so a kind added without a case here fails.
    ASSERT_EQ(kWaterKindSymbols.size(), std::size(cases));
    for (const Case& c : cases) {
        const auto kind = static_cast<WaterLevelKind>(c.code);
        EXPECT_EQ(waterKindText(kind), c.symbol) << c.code;
        EXPECT_EQ(waterKindCode(c.symbol), kind) << c.code;
        EXPECT_EQ(kWaterKindNames.at(kind), c.name) << c.code;
    }
}

TEST(WaterLevels, UnknownKindsShowNothingAndStoreSteady)
{
    EXPECT_EQ(waterKindText(static_cast<WaterLevelKind>(4)), L"");
    EXPECT_EQ(waterKindText(static_cast<WaterLevelKind>(255)), L"");
    // Texts match exactly: a missing bracket, lower case or a trailing space is a miss.
    for (const wchar_t* text : {L"", L"У", L"(у)", L"(П) ", L"Родник"})
        EXPECT_EQ(waterKindCode(text), WaterLevelKind::Steady) << text;
}

TEST(WaterLevels, HorizonNumbersFromVToTen)
{
    EXPECT_EQ(waterNumberText(0), L"В"); // the Cyrillic letter
    EXPECT_EQ(waterNumberCode(L"В"), 0);
    for (int number = 1; number <= 10; ++number) {
        EXPECT_EQ(waterNumberText(number), std::to_wstring(number));
        EXPECT_EQ(waterNumberCode(std::to_wstring(number)), number);
    }
    EXPECT_EQ(kWaterHorizonTexts.size(), 11u);
    for (int number : {-1, 11, 100})
        EXPECT_EQ(waterNumberText(number), L"") << number;
    // "01" and " 1" would parse as 1 but are not the table's texts.
    for (const wchar_t* text : {L"", L"B", L"11", L"01", L" 1"}) // "B" is Latin
        EXPECT_EQ(waterNumberCode(text), 0) << text;
}

} // namespace
} // namespace kv
