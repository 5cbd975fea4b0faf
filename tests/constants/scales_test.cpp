/*
 * Checks the scale choice tables, which hold a text and a number under each index, and the factor
 * tables that accompany four of them. One helper requires gapless indices from 0 and texts that
 * spell their numbers, and the other requires factor times scale to be constant within a table.
 */
#include "constants/scales.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kv {
namespace {

template <class Number>
void expectTextsSpellNumbers(const ScaleChoices<Number>& choices)
{
    int expectedIndex = 0;
    for (const auto& [index, choice] : choices) {
        EXPECT_EQ(index, expectedIndex++);
        // The cast to long drops the decimals that to_wstring would write for a floating-point
        // number, so 100 is compared as "100".
        EXPECT_EQ(choice.first, std::to_wstring(static_cast<long>(choice.second))) << index;
    }
}

TEST(Scales, ChoiceTextsSpellTheirNumbersInIndexOrder)
{
    expectTextsSpellNumbers(kScaleChoices10To500);
    expectTextsSpellNumbers(kScaleChoices100To20000);
    expectTextsSpellNumbers(kScaleChoices10To2000);
    expectTextsSpellNumbers(kScaleChoices100To200);
    expectTextsSpellNumbers(kScaleChoices50To1000);
    expectTextsSpellNumbers(kScaleChoices100To5000);
    expectTextsSpellNumbers(kScaleChoices1To5000);
    // An empty table would pass the helper, so the sizes are pinned separately.
    EXPECT_EQ(kScaleChoices10To500.size(), 5u);
    EXPECT_EQ(kScaleChoices100To20000.size(), 8u);
    EXPECT_EQ(kScaleChoices10To2000.size(), 7u);
    EXPECT_EQ(kScaleChoices100To200.size(), 2u);
    EXPECT_EQ(kScaleChoices50To1000.size(), 5u);
    EXPECT_EQ(kScaleChoices100To5000.size(), 6u);
    EXPECT_EQ(kScaleChoices1To5000.size(), 8u);
}

TEST(Scales, StartingChoices)
{
    // The same index means different scales in different tables: "100" is at index 1 here and at
    // index 0 in the next one.
    EXPECT_EQ(kScaleChoices50To1000.at(1).first, L"100");
    EXPECT_EQ(kScaleChoices100To5000.at(0).first, L"100");
    EXPECT_EQ(kScaleChoices1To5000.at(5).first, L"1000");
    EXPECT_EQ(kScaleChoices1To5000.at(0).first, L"1");
    EXPECT_EQ(kScaleChoices1To5000.at(1).first, L"10");
    for (const auto& [index, choice] : kScaleChoices1To5000)
        EXPECT_NE(choice.second, 200.0f) << index;
}

// The factor times the scale number is a fixed number of drawing units per family.
template <class Number>
void expectFactorsTimesScales(const std::map<int, float>& factors, const ScaleChoices<Number>& choices,
                              float product)
{
    // The loop walks the factors only, so a scale without a factor would go unnoticed if the sizes
    // were not compared first.
    ASSERT_EQ(factors.size(), choices.size());
    for (const auto& [index, factor] : factors)
        EXPECT_FLOAT_EQ(factor * static_cast<float>(choices.at(index).second), product) << index;
}

TEST(Scales, FactorsMatchTheirScales)
{
    expectFactorsTimesScales(kScaleFactorsA, kScaleChoices100To20000, 100000.0f);
    expectFactorsTimesScales(kScaleFactorsB, kScaleChoices10To2000, 1000.0f);
    expectFactorsTimesScales(kScaleFactors100To200, kScaleChoices100To200, 1000.0f);
    expectFactorsTimesScales(kScaleFactors100To5000, kScaleChoices100To5000, 1000.0f);
    // A factor of 0.2 at a product of 1000 belongs to the scale number 5000.
    EXPECT_FLOAT_EQ(kScaleFactors100To5000.at(5), 0.2f);
    EXPECT_FALSE(kScaleFactors100To5000.contains(6));
}

} // namespace
} // namespace kv
