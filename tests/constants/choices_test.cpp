/*
 * Pins the tables behind lists of choices, together with a few code maps, colours and matrices.
 * Names and their reverse lookups are separate constants, so the tests read one through the other
 * to keep them in agreement. The remaining checks fix sizes, missing keys and values that don't
 * follow from the key.
 */
#include "constants/choices.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(Choices, SampleKindNamesAndTheirReverse)
{
    ASSERT_EQ(kSampleKindByName.size(), 3u);
    for (const auto& [kind, name] : kSampleKindNames)
        EXPECT_EQ(kSampleKindByName.at(name), kind);
    EXPECT_EQ(kSampleKindByName.at(L"Нарушенная (Б|Н)"), SampleKind::Disturbed);
    // The lookup takes the whole stored name, so this bare word is not a key.
    EXPECT_EQ(kSampleKindByName.count(L"Монолит"), 0u);
    EXPECT_EQ(kSampleKindNames.count(static_cast<SampleKind>(3)), 0u);
}

TEST(Choices, RomanNumeralsAreLatinAndProbeTypesReverse)
{
    EXPECT_EQ(kRomanThree, L"III");
    // The entry at 3 exists but is empty: a lookup there succeeds and yields no numeral.
    EXPECT_EQ(kRomanNumeralsTo3.at(3), L"");
    EXPECT_EQ(kRomanNumeralsTo3.size(), 4u);
    EXPECT_EQ(kProbeTypeByName.at(L"II"), 1);
    EXPECT_EQ(kProbeTypeByName.count(L"III"), 0u);
    // The Cyrillic І is not the numeral.
    EXPECT_EQ(kProbeTypeByName.count(L"\u0406"), 0u);
}

TEST(Choices, StepChoices)
{
    // Each choice pairs a text with a number. Here the number is not the text's own value, since 1
    // goes with 10 and 2 with 5; in the 1 to 100 table below it is.
    EXPECT_EQ(kStepChoices1To2.at(0), std::make_pair(std::wstring(L"1"), 10.0f));
    EXPECT_EQ(kStepChoices1To2.at(1), std::make_pair(std::wstring(L"2"), 5.0f));
    EXPECT_EQ(kStepChoices1To100B, kStepChoices1To100);
    EXPECT_EQ(kStepChoices1To100.size(), 7u);
    EXPECT_EQ(kStepChoices1To100.at(6), std::make_pair(std::wstring(L"100"), 100));
    EXPECT_EQ(kStepChoices1To10.size(), 4u);
    for (const auto& [index, choice] : kStepChoices1To100)
        EXPECT_EQ(choice.first, std::to_wstring(choice.second)) << index;
    EXPECT_THROW(kStepChoices1To10.at(4), std::out_of_range);
}

TEST(Choices, PileSideCoefficientRowsRunOnAcrossKinds)
{
    EXPECT_EQ(kPileSideCoefficients.count(2), 0u);
    ASSERT_EQ(kPileSideCoefficients.size(), 9u);
    // Row numbers run on from kind to kind instead of restarting, so nine kinds of four rows use
    // rows 0 to 35. Because kind 2 is absent, a row can't be computed as four times the kind: kind
    // 7 starts at 24, not 28.
    int nextRow = 0;
    for (const auto& [kind, rows] : kPileSideCoefficients) {
        ASSERT_EQ(rows.size(), 4u) << kind;
        EXPECT_EQ(rows.begin()->first, nextRow) << kind;
        EXPECT_EQ(rows.rbegin()->first, nextRow + 3) << kind;
        nextRow += 4;
    }
    const std::map<int, std::wstring> shellPiles{{24, L"1.0"}, {25, L"0.9"}, {26, L"0.7"}, {27, L"0.6"}};
    EXPECT_EQ(kPileSideCoefficients.at(7), shellPiles);
    EXPECT_EQ(kPileSideCoefficients.at(9).at(32), L"0.9");
    EXPECT_EQ(kCoefficientChoices0p9To1p3.at(2), L"1.3");
}

TEST(Choices, CodeMapsAndColours)
{
    EXPECT_EQ(kCodeToCodeMap.count(5), 0u);
    EXPECT_EQ(kCodeToCodeMap.at(4), 999);
    EXPECT_EQ(kFactorByCode3.at(3), 2.0f);
    EXPECT_EQ(kPortionNames, (QStringList{"Треть", "Половина", "Полное"}));
    EXPECT_EQ(kPaleRedPoint, (SpacePoint{1.0f, 0.52f, 0.52f}));
    EXPECT_TRUE(kEmptyRecordList.empty());
}

TEST(Choices, MatricesInStorageOrder)
{
    // constData() gives the floats column by column, so the last four are the translation. The
    // matrix halves each coordinate and then adds 0.5.
    const float bias[16]{0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0.5f, 0.5f, 0.5f, 1};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(kBiasMatrix4.constData()[i], bias[i]) << i;
    // 1 * 0.5 + 0.5 is 1 again, while -1 would become 0, so the range -1 to 1 is mapped onto 0 to
    // 1.
    EXPECT_EQ(kBiasMatrix4.map(QVector3D(1, 1, 1)), QVector3D(1, 1, 1));
    EXPECT_TRUE(kIdentityMatrix3.isIdentity());
    // A default QMatrix4x4 is the identity, so the zero matrix has to be spelled out.
    EXPECT_EQ(kZeroMatrix4, QMatrix4x4(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_TRUE(kIdentityRotation.isIdentity());
}

} // namespace
} // namespace kv
