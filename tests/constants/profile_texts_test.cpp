/*
 * Checks that caption pieces bring their own blanks, at the end of a prefix and the start of a
 * suffix, so joining adds none.
 */
#include "constants/profile_texts.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(ProfileTexts, PicketAndCaptionPieces)
{
    EXPECT_EQ(kZeroPicketText, L"0" + kZeroPlusText);
    EXPECT_EQ(kScalePrefix, L"1:");
    for (const std::wstring* prefix :
         {&kFaultPrefix, &kProfileNamePrefix, &kPicketCaptionPrefix, &kMarkCaptionPrefix})
        EXPECT_EQ(prefix->back(), L' ');
    EXPECT_EQ(kProfileExistsSuffix.front(), L' ');
}

} // namespace
} // namespace kv
