/*
 * Checks the map from ground codes to hatch pictures, including its link to the rock names.
 */
#include "constants/hatches.h"

#include "constants/rocks.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(Hatches, TwentyThreeGroundPictures)
{
    ASSERT_EQ(kGroundHatchImages.size(), 23u);
    EXPECT_EQ(kGroundHatchImages.begin()->first, 14);
    EXPECT_EQ(kGroundHatchImages.rbegin()->first, 520);
    EXPECT_EQ(kGroundHatchImages.at(14), L":/images/ground_eps.png");
    EXPECT_EQ(kGroundHatchImages.at(301), L":/images/ground_lava_k.png");
    EXPECT_EQ(kGroundHatchImages.at(401), L":/images/ground_amfobilit.png");
    // Code 301 has a picture but its neighbours up to 310 have none, so a caller has to expect a
    // miss inside the covered range.
    for (int code = 302; code <= 310; ++code)
        EXPECT_FALSE(kGroundHatchImages.contains(code)) << code;
    for (const int absent : {1, 28, 999})
        EXPECT_FALSE(kGroundHatchImages.contains(absent)) << absent;
}

TEST(Hatches, EveryPictureBelongsToANamedGroundAndIsAResource)
{
    // A picture added under a code without a Russian rock name fails here, as does a path outside
    // the resource prefix.
    for (const auto& [code, path] : kGroundHatchImages) {
        EXPECT_TRUE(kRockNames.contains({Language::Russian, code})) << code;
        EXPECT_TRUE(path.starts_with(L":/images/ground_")) << code;
        EXPECT_TRUE(path.ends_with(L".png")) << code;
    }
}

} // namespace
} // namespace kv
