/*
 * Pins the background colours held by code: the colour table must have the same codes in the same
 * order as the table of names, each component must fit a byte, and chosen entries must keep their
 * values. Both tests only read shared constants, so neither depends on the other having run.
 */
#include "constants/backgrounds.h"

#include "constants/geochronology.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(Backgrounds, EveryBackgroundCodeHasAColour)
{
    ASSERT_EQ(kSoilColors.size(), 116u);
    ASSERT_EQ(kSoilColors.size(), kBackgroundCodeNames.size());
    // The two tables are walked in step. That is sound only because their sizes were asserted
    // equal first; a shorter table of names would let the iterator run past its end.
    auto name = kBackgroundCodeNames.begin();
    for (const auto& [code, colour] : kSoilColors) {
        EXPECT_EQ(code, (name++)->first);
        for (const int component : {colour.red, colour.green, colour.blue}) {
            EXPECT_GE(component, 0) << code;
            EXPECT_LE(component, 255) << code;
        }
    }
}

TEST(Backgrounds, OrderAndSpotColours)
{
    auto it = kSoilColors.begin();
    EXPECT_EQ((it++)->first, 11);
    EXPECT_EQ((it++)->first, 12);
    EXPECT_EQ(it->first, 13);
    auto last = kSoilColors.rbegin();
    EXPECT_EQ((last++)->first, 777);
    EXPECT_EQ((last++)->first, 638);
    EXPECT_EQ(last->first, 637);

    EXPECT_EQ(kSoilColors.at(777), (RgbColor{0, 0, 0}));
    EXPECT_EQ(kSoilColors.at(55), (RgbColor{18, 185, 255}));
    EXPECT_EQ(kSoilColors.at(638), (RgbColor{255, 163, 163}));
    EXPECT_EQ(kSoilColors.at(110), (RgbColor{171, 255, 142}));
    EXPECT_EQ(kSoilColors.at(27), (RgbColor{94, 155, 134}));
    // Shared colours are still entries of their own.
    EXPECT_EQ(kSoilColors.at(11), kSoilColors.at(132));
    EXPECT_EQ(kSoilColors.at(15), kSoilColors.at(23));
    EXPECT_EQ(kSoilColors.at(23), kSoilColors.at(25));
    // Gaps in the code numbers: at() would throw for these, so the codes can't be treated as one
    // continuous run.
    for (const int absent : {10, 20, 30, 40, 50, 60, 70, 100, 46, 213, 313, 517, 639})
        EXPECT_FALSE(kSoilColors.contains(absent)) << absent;
}

} // namespace
} // namespace kv
