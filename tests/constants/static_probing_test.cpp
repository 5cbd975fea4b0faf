/*
 * Checks the captions and number tables for static probing. Much of it concerns letters that look
 * the same in Latin and Cyrillic, which only a comparison of character codes can tell apart. The
 * table checks combine a size with the presence of the expected keys, so together they also rule
 * out extra entries.
 */
#include "constants/static_probing.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

constexpr Language ru = Language::Russian;
constexpr Language ua = Language::Ukrainian;

bool isAscii(wchar_t c)
{
    // Cyrillic letters have codes from 0x400 up, so this separates them from Latin ones that look
    // identical.
    return c < 0x80;
}

TEST(StaticProbing, CaptionTablesHoldEveryCodeInBothLanguages)
{
    // Seven codes, 0 to 6, in two languages make 14; the four density classes make 8.
    EXPECT_EQ(kStaticProbingPropertyCaptions.size(), 14u);
    EXPECT_EQ(kStaticProbingResistanceCaptions.size(), 6u);
    EXPECT_EQ(kSandDensityClasses.size(), 8u);
    for (const Language language : {ru, ua}) {
        for (int code = 0; code <= 6; ++code)
            EXPECT_TRUE(kStaticProbingPropertyCaptions.contains({language, code})) << code;
        for (int code = 1; code <= 4; ++code)
            EXPECT_TRUE(kSandDensityClasses.contains({language, code})) << code;
        EXPECT_FALSE(kSandDensityClasses.contains({language, 0}));
    }
    EXPECT_EQ(kSandDensityClasses.at({ru, 4}), L"Не определен");
    EXPECT_EQ(kSandDensityClasses.at({ua, 4}), L"Не визначений");
}

TEST(StaticProbing, QuantityLettersAreLatinAndTheRestCyrillic)
{
    // The letter naming the quantity, by code, in both languages.
    const std::pair<int, wchar_t> quantities[] = {{0, L'q'}, {3, L'f'}, {4, L'E'}, {6, L'c'}};
    for (const auto& [code, letter] : quantities) {
        for (const Language language : {ru, ua}) {
            const std::wstring& caption = kStaticProbingPropertyCaptions.at({language, code});
            // For code 0 this builds " q, МПа". The first literal is turned into a wstring because
            // adding a character to a bare literal would move the pointer instead of appending.
            const std::wstring quantity = std::wstring(L" ") + letter + L", МПа";
            // A Cyrillic letter in place of the Latin "c" would look right on screen but would not
            // be found here.
            EXPECT_NE(caption.find(quantity), std::wstring::npos) << code;
            EXPECT_FALSE(isAscii(caption.front())) << code;
        }
    }
    // Captions 1 and 2 start with an asterisk, which is ASCII, so they stay out of the loop above.
    EXPECT_EQ(kStaticProbingPropertyCaptions.at({ru, 1}).substr(0, 2), L"* ");
    EXPECT_EQ(kStaticProbingPropertyCaptions.at({ua, 2}).substr(0, 2), L"* ");
}

TEST(StaticProbing, AxisCaptionsMixLatinAndCyrillicLetters)
{
    // The caption is cut where the script changes: "k" is the last Latin letter and "Па" is
    // Cyrillic.
    EXPECT_EQ(kSideResistanceAxisCaption.substr(0, 4), L"f, k");
    EXPECT_EQ(kSideResistanceAxisCaption.substr(4), L"Па");
    EXPECT_EQ(kTotalSideResistanceAxisCaption, L"Qs, kH");
    // This holds the constant to ASCII even if the literal compared above were retyped with
    // Cyrillic letters.
    for (const wchar_t c : kTotalSideResistanceAxisCaption)
        EXPECT_TRUE(isAscii(c));
    EXPECT_EQ(kDepthAxisCaption.front(), L'H');
    EXPECT_EQ(kDepthAxisCaption.back(), L'м');
    EXPECT_EQ(kConeResistanceAxisCaption.substr(0, 4), L"qc, ");
    EXPECT_FALSE(isAscii(kConeResistanceAxisCaption.back()));
}

TEST(StaticProbing, ProbeTypePrefixesEndInColonAndBlank)
{
    for (const std::wstring* prefix : {&kProbeTypePrefixRu, &kProbeTypePrefixUa})
        EXPECT_EQ(prefix->substr(prefix->size() - 2), L": ");
    EXPECT_NE(kProbeTypePrefixRu, kProbeTypePrefixUa);
}

TEST(StaticProbing, PileFactorTableHoldsBothSelectorsAtEveryStep)
{
    // Two selectors with six steps each, 20 to 120, make 12 entries.
    ASSERT_EQ(kPileFactorTableB.size(), 12u);
    for (const int selector : {0, 1})
        for (int step = 20; step <= 120; step += 20)
            EXPECT_TRUE(kPileFactorTableB.contains({selector, step})) << selector << " " << step;
    EXPECT_FLOAT_EQ(kPileFactorTableB.at({0, 120}), 0.5f);
    EXPECT_FLOAT_EQ(kPileFactorTableB.at({1, 120}), 0.4f);
    EXPECT_FLOAT_EQ(kPileFactorTableB.at({0, 100}), 0.5f);
    EXPECT_FLOAT_EQ(kPileFactorTableB.at({1, 100}), 0.45f);
    // Only exact steps have an entry: 50 lies between 40 and 60 and is not found, so the table
    // itself does no interpolation.
    EXPECT_FALSE(kPileFactorTableB.contains({0, 50}));
    EXPECT_FALSE(kPileFactorTableB.contains({2, 20}));
}

TEST(StaticProbing, NumericMaps)
{
    EXPECT_EQ(kNumberedValues1To9.size(), 9u);
    // The key is a position, not the value: 4 stands for 5.0 and 9 for 20.0.
    EXPECT_FLOAT_EQ(kNumberedValues1To9.at(4), 5.0f);
    EXPECT_FLOAT_EQ(kNumberedValues1To9.at(9), 20.0f);
    EXPECT_EQ(kNumberedValues1To7.size(), 7u);
    EXPECT_FLOAT_EQ(kNumberedValues1To7.at(1), 0.5f);
    ASSERT_EQ(kNumberedValues1To6.size(), 6u);
    // In this table, unlike the two above, the value equals its key.
    for (const auto& [key, value] : kNumberedValues1To6)
        EXPECT_FLOAT_EQ(value, static_cast<float>(key));
    EXPECT_EQ(kStepFactorTableB.size(), 6u);
    EXPECT_FLOAT_EQ(kStepFactorTableB.at(40), 1.65f);
    EXPECT_FALSE(kStepFactorTableB.contains(0));
}

} // namespace
} // namespace kv
