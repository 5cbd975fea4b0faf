/*
 * Checks, from tables of codes and exact expected texts, the section prefix of a code and the
 * description joined from a ground and a feature.
 */
#include "ui/hatches/ground_name.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(GroundName, GroupPrefixFollowsTheSectionOfTheCode)
{
    // Edges are paired with the next code outside: 38 still gives "4.1. ", 39 nothing. The feature
    // prefix carries its own " ; " separator, so it can directly follow a ground's name.
    const std::pair<int, std::wstring> cases[] = {
        {1, L"4.1. "},      {38, L"4.1. "},  {39, L""},       {101, L"4.2. "}, {106, L"4.2. "},
        {107, L""},         {201, L"4.3. "}, {312, L"4.4. "}, {408, L"4.5. "}, {501, L" ; 5.1. "},
        {522, L" ; 5.1. "}, {523, L""},      {0, L""},        {999, L""},
    };
    for (const auto& [code, prefix] : cases) {
        EXPECT_EQ(groundGroupPrefix(code), prefix) << code;
    }
}

TEST(GroundName, DescriptionJoinsGroundAndFeatureInTheReportLanguage)
{
    struct Case
    {
        Language language;
        int ground;
        int feature;
        std::wstring description;
    };
    // Feature 999 leaves the ground's text alone, while the unnamed 600 empties it.
    const Case cases[] = {
        {Language::Russian, 8, 999, L"4.1. Глина"},
        {Language::Russian, 8, 510, L"4.1. Глина ; 5.1. Засоленность"},
        {Language::Ukrainian, 1, 510, L"4.1. Алевроліт ; 5.1. Засоленість"},
        {Language::Russian, 999, 510, L""}, // no ground, no description, whatever the feature
        {Language::Russian, 999, 999, L""},
        {Language::Russian, 40, 999, L""}, // outside every section
        {Language::Russian, 8, 600, L""},  // a feature without a name spoils the whole text
    };
    for (const Case& c : cases) {
        // A failed row doesn't stop the loop, so the codes identify it.
        EXPECT_EQ(composeGroundName(c.language, c.ground, c.feature), c.description)
            << c.ground << " " << c.feature;
    }
}

} // namespace
} // namespace kv
