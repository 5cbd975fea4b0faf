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
    EXPECT_EQ(kScaleChoices50To1000.at(1).first, L"100");
    EXPECT_EQ(kScaleChoices100To5000.at(0).first, L"100");
    EXPECT_EQ(kScaleChoices1To5000.at(5).first, L"1000");
    EXPECT_EQ(kScaleChoices1To5000.at(0).first, L"1");
    EXPECT_EQ(kScaleChoices1To5000.at(1).first, L"10");
    for (const auto& [index, choice] : kScaleChoices1To5000)
        EXPECT_NE(choice.second, 200.0f) << index;
}

TEST(Scales, TextMapsAreTheChoiceListsReversed)
{
    const std::pair<const ScaleChoices<float>*, const std::map<std::wstring, int>*> pairs[] = {
        {&kScaleChoices100To20000, &kScaleByText100To20000},
        {&kScaleChoices10To2000, &kScaleByText10To2000},
        {&kScaleChoices100To200, &kScaleByText100To200},
    };
    for (const auto& [choices, byText] : pairs) {
        ASSERT_EQ(byText->size(), choices->size());
        for (const auto& [index, choice] : *choices)
            EXPECT_EQ(byText->at(choice.first), index);
    }
    EXPECT_NE(kScaleByText100To20000.at(L"1000"), kScaleByText100To20000.at(L"10000"));
    EXPECT_FALSE(kScaleByText100To20000.contains(L"01000"));
}

// The factor times the scale number is a fixed number of drawing units per family.
template <class Number>
void expectFactorsTimesScales(const std::map<int, float>& factors, const ScaleChoices<Number>& choices,
                              float product)
{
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
    EXPECT_FLOAT_EQ(kScaleFactors100To5000.at(5), 0.2f);
    EXPECT_FALSE(kScaleFactors100To5000.contains(6));
}

TEST(Scales, RatioMapsFindExactSinglePrecisionKeys)
{
    EXPECT_EQ(kScaleTexts100To20000.size(), 8u);
    EXPECT_EQ(kScaleTexts10To2000.size(), 7u);
    EXPECT_EQ(kScaleTexts100To20000.at(0.1f), L"100");
    EXPECT_EQ(kScaleTexts100To20000.at(0.2f), L"200");
    EXPECT_FALSE(kScaleTexts100To20000.contains(0.15f));
    for (const auto& [ratio, text] : kScaleTexts100To20000)
        EXPECT_EQ(text, std::to_wstring(std::lround(ratio * 1000.0f)));
    for (const auto& [ratio, text] : kScaleTexts10To2000)
        EXPECT_EQ(text, std::to_wstring(std::lround(ratio * 10.0f)));
}

TEST(Scales, FactorOfAScaleText)
{
    struct Case
    {
        const wchar_t* text;
        KV_Modes module;
        ScaleAxis axis;
        float factor;
    };
    constexpr auto longitudinal = KV_Modes::LongitudinalProfile;
    constexpr auto cross = KV_Modes::CrossProfile;
    constexpr auto horizontal = ScaleAxis::Horizontal;
    constexpr auto vertical = ScaleAxis::Vertical;
    const Case cases[] = {
        {L"1:500", longitudinal, horizontal, 200.0f},
        {L"1:500", longitudinal, vertical, 2.0f},
        {L"1:20000", longitudinal, horizontal, 5.0f},
        {L"1:2000", longitudinal, vertical, 0.5f},
        {L"1:10", longitudinal, vertical, 100.0f},
        {L"1:10", longitudinal, horizontal, 0.0f},
        {L"1:300", longitudinal, horizontal, 0.0f},
        {L"1:300", longitudinal, vertical, 0.0f},
        {L"1:", longitudinal, horizontal, 0.0f},
        {L"", longitudinal, vertical, 0.0f},
        {L"1000", longitudinal, horizontal, 100.0f},
        {L"1:01000", longitudinal, horizontal, 0.0f},
        {L"1:1000 ", longitudinal, horizontal, 0.0f},
        {L"2:1:10000", longitudinal, horizontal, 10.0f},
        {L"1:200", cross, horizontal, 5.0f},
        {L"1:200", cross, vertical, 5.0f},
        {L"1:100", cross, vertical, 10.0f},
        {L"1:500", cross, horizontal, 0.0f},
        {L"1:200", KV_Modes::Section, vertical, 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case #" << (&c - cases));
        EXPECT_FLOAT_EQ(scaleFactorOfText(c.text, c.module, c.axis), c.factor);
    }
}

} // namespace
} // namespace kv
