/*
 * Checks that the captions used as tab titles differ from each other, and that texts meant for
 * joining keep their blanks and punctuation.
 */
#include "constants/section_texts.h"

#include <gtest/gtest.h>

#include <set>

namespace kv {
namespace {

TEST(SectionTexts, TabTitlesAreDistinctKeys)
{
    const std::set<std::wstring> titles{
        kWithoutTerrainModelCaption,
        kWithTerrainModelCaption,
        kLongitudinalProfileCaption,
        kCrossProfileCaption,
        kExcavationsTabCaption,
        kReliefTabCaption,
        kEditorCaption,
    };
    // A set drops duplicates, so a size below 7 means that two captions have become equal.
    EXPECT_EQ(titles.size(), 7u);
}

TEST(SectionTexts, JoinedAndPaddedTexts)
{
    EXPECT_EQ(kSectionOutputLabel.substr(kSectionOutputLabel.size() - 3), L":  ");
    EXPECT_EQ(kOleLogCreateError, L"Ошибка создания файла: ole.log");
    EXPECT_EQ(kSectionPrefix.back(), L' ');
    EXPECT_EQ(kEmptyBoreholeListMessage.back(), L' ');
    EXPECT_EQ(kNoLithologyMessage.back(), L' ');
    EXPECT_EQ(kBuildImpossibleSuffix.front(), L'.');
}

} // namespace
} // namespace kv
