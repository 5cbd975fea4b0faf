/*
 * Pins captions and messages to their exact characters, because a blank, a line break or a
 * look-alike letter of the other alphabet reads the same on screen and is still a different
 * string.
 */
#include "constants/captions.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

// True only for text made up of the letters A to Z in either case. A blank, a digit or a Cyrillic
// letter makes it false, and so does empty text.
bool isLatinOnly(const std::wstring& text)
{
    for (wchar_t c : text)
        if (!((c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z')))
            return false;
    return !text.empty();
}

TEST(Captions, KeepTheirStoredSpellingAndBlanks)
{
    EXPECT_EQ(kShearResistanceHeading, L"Сопротивление сдвгу ( МПа )");
    EXPECT_NE(kSampleHeightSpacedHeading, kSampleHeightHeading);
    EXPECT_EQ(kSampleHeightSpacedHeading, L"Высота образца ( см )");
    EXPECT_EQ(kRelativeSwellingHeading, L"Относительная\nнабухаемость образца ( см )");
    EXPECT_EQ(kDefaultSectionName, L"Разрез 0-0'");
}

TEST(Captions, MessagesThatTakeANumberEndWithOneBlank)
{
    // The number is appended directly, so the blank has to be part of the message or the two would
    // run together.
    EXPECT_EQ(kMinDistanceMessage + L"5", L"Минимальное расстояние не должно быть меньше 5");
    EXPECT_EQ(kMinLayerThicknessMessage + L"0.1", L"Мощность слоя не должна быть меньше: 0.1");
    EXPECT_NE(kPointOutsideContourMessage.back(), L' ');
}

TEST(Captions, LetterScriptsAreAsStored)
{
    EXPECT_EQ(kBoreholeShort.front(), L'\u0421'); // Cyrillic С
    EXPECT_EQ(kLetterS, L"\u0421");
    EXPECT_EQ(kCharacter6f, L"o");
    EXPECT_EQ(kCharacter88, std::wstring(1, L'\u0088'));
    EXPECT_EQ(kCharacterD6.size(), 1u);
    EXPECT_FALSE(isLatinOnly(kBoreholeShort));
}

} // namespace
} // namespace kv
