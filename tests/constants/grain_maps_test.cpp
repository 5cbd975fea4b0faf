/*
 * Checks that the fraction map sends the keys 1 to 16 to themselves and holds neither neighbour,
 * so a lookup of 0 or 17 finds nothing.
 */
#include "constants/grain_maps.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(GrainMaps, FractionIdentityKeepsExactlyTheSixteenFractions)
{
    ASSERT_EQ(kFractionIdentity.size(), 16u);
    for (const auto& [key, value] : kFractionIdentity)
        EXPECT_EQ(key, value);
    EXPECT_EQ(kFractionIdentity.begin()->first, 1);
    EXPECT_EQ(kFractionIdentity.rbegin()->first, 16);
    EXPECT_FALSE(kFractionIdentity.contains(0));
    EXPECT_FALSE(kFractionIdentity.contains(17));
}

} // namespace
} // namespace kv
