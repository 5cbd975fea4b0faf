/*
 * Pins the rock list of laboratory defaults. Codes are compared in list order, so rearranging the
 * records fails even when none is lost.
 */
#include "constants/lab_defaults.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(LabDefaults, RockListHoldsTheCoreThenTheRockProperties)
{
    std::vector<int> codes;
    for (const auto& value : kLabDefaultsRock) {
        codes.push_back(value.code);
        EXPECT_TRUE(value.flag);
        EXPECT_TRUE(value.value.empty());
        EXPECT_EQ(value.range, std::make_pair(0, 999));
    }
    EXPECT_EQ(codes, (std::vector<int>{0, 1, 2, 5, 15, 36, 37, 38, 39, 40}));
}

} // namespace
} // namespace kv
