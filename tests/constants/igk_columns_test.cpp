/*
 * Checks the column titles in three forms: the plain title by language and type, the same title
 * broken into lines, and the reverse lookup from title to key. The hatch column has a plain title
 * only, so the other two maps hold 20 entries against 22.
 */
#include "constants/igk_columns.h"

#include <gtest/gtest.h>

#include <string>

namespace kv {
namespace {

constexpr Language kLanguages[] = {Language::Russian, Language::Ukrainian};
constexpr int kHatchColumn = static_cast<int>(IgkColumnType::SectionHatch);

TEST(IgkColumns, EveryTypeHasATitleInBothLanguages)
{
    // 22 is two languages times types 1 to 11. Since the hatch column has a title but no wrapped
    // form, it must be type 11.
    EXPECT_EQ(kIgkColumnTitles.size(), 22u);
    EXPECT_EQ(kIgkColumnTitlesWrapped.size(), 20u);
    for (const Language language : kLanguages) {
        for (int type = 1; type <= 11; ++type)
            EXPECT_TRUE(kIgkColumnTitles.contains({language, type})) << type;
        for (int type = 1; type <= 10; ++type)
            EXPECT_TRUE(kIgkColumnTitlesWrapped.contains({language, type})) << type;
        EXPECT_FALSE(kIgkColumnTitles.contains({language, 0}));
        EXPECT_FALSE(kIgkColumnTitles.contains({language, 12}));
        EXPECT_FALSE(kIgkColumnTitlesWrapped.contains({language, kHatchColumn}));
    }
}

TEST(IgkColumns, TitlesOfTheListAndOfTheHatchColumn)
{
    EXPECT_EQ(kIgkColumnTitles.at({Language::Russian, 1}), L"Геоиндекс");
    EXPECT_EQ(kIgkColumnTitles.at({Language::Ukrainian, 1}), L"Геоіндекс");
    EXPECT_EQ(kIgkColumnTitles.at({Language::Russian, 10}), L"График статического зондирования");
    EXPECT_EQ(kIgkColumnTitles.at({Language::Ukrainian, 3}), L"Глибина залягання підошви шару, м");
    EXPECT_EQ(kIgkColumnTitles.at({Language::Russian, kHatchColumn}), L"Тип штриховки");
    EXPECT_EQ(kIgkColumnTitles.at({Language::Ukrainian, kHatchColumn}), L"Тип штрихування");
}

TEST(IgkColumns, EveryListTitleReadsBackToItsLanguageAndType)
{
    // The title alone is the key and must give back the language too, so no two of the 20 titles
    // may be equal.
    EXPECT_EQ(kIgkColumnByTitle.size(), 20u);
    for (const auto& [key, title] : kIgkColumnTitles) {
        const auto found = kIgkColumnByTitle.find(title);
        // The hatch title has to be unknown to the reverse map; reading it back yields no type.
        if (key.second == kHatchColumn) {
            EXPECT_EQ(found, kIgkColumnByTitle.end());
            continue;
        }
        // Stops before the iterator is read, as a missing title would leave it at the end.
        ASSERT_NE(found, kIgkColumnByTitle.end()) << key.second;
        EXPECT_EQ(found->second, key);
    }
}

// A break after a hyphen joins the two lines directly; any other break stands for one blank.
std::wstring unwrapped(std::wstring text)
{
    // The search resumes at the same position: after an erase the next character has moved there,
    // and after a replacement the blank is simply passed. "Геолого-\nлитологический\nразрез"
    // becomes "Геолого-литологический разрез".
    for (auto at = text.find(L'\n'); at != std::wstring::npos; at = text.find(L'\n', at)) {
        // The test for position 0 keeps a leading break from reading before the start of the text.
        if (at > 0 && text[at - 1] == L'-')
            text.erase(at, 1);
        else
            text[at] = L' ';
    }
    return text;
}

TEST(IgkColumns, WrappedTitlesAreTheTitlesBrokenIntoLines)
{
    // Changing the wording of a plain title therefore means changing its wrapped form as well.
    for (const auto& [key, wrapped] : kIgkColumnTitlesWrapped)
        EXPECT_EQ(unwrapped(wrapped), kIgkColumnTitles.at(key)) << key.second;
    EXPECT_EQ(kIgkColumnTitlesWrapped.at({Language::Russian, 5}), L"Геолого-\nлитологический\nразрез");
    EXPECT_EQ(kIgkColumnTitlesWrapped.at({Language::Russian, 3}), L"Глубина слоя, м");
    EXPECT_EQ(kIgkColumnTitlesWrapped.at({Language::Ukrainian, 3}), L"Глибина залягання\nпідошви шару, м");
}

} // namespace
} // namespace kv
