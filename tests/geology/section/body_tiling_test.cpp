#include "body_tiling.h"

#include <gtest/gtest.h>

#include <limits>

namespace kv {
namespace {

ColumnPair levelPair()
{
    ColumnSide left{L"1", 1, L"0.0", L"9.00", {3, 10, 0}, {3, 0, 0}, {}};
    ColumnSide right{L"2", 1, L"0.0", L"9.00", {13, 10, 0}, {13, 0, 0}, {}};
    return {L"key", 2, 0, left, right};
}

LayerCase bodyOf(std::vector<SpacePoint> contour)
{
    LayerCase body;
    body.contour = std::move(contour);
    return body;
}

// The check itself must see each fault it is there for.
TEST(BodyTilingTest, SeesGapsOverlapsAndBrokenPolygons)
{
    const ColumnPair pair = levelPair();
    const LayerCase upper = bodyOf({{3, 10}, {13, 10}, {13, 4}, {3, 6}});
    const LayerCase lower = bodyOf({{3, 6}, {13, 4}, {13, 0}, {3, 0}});
    EXPECT_TRUE(tiling::tilesPair(pair, {upper, lower}));
    EXPECT_FALSE(tiling::tilesPair(pair, {upper}));                                        // a gap
    EXPECT_FALSE(tiling::tilesPair(pair, {upper, lower, lower}));                          // an overlap
    EXPECT_FALSE(tiling::tilesPair(pair, {bodyOf({{3, 10}, {13, 10}, {3, 0}, {13, 0}})})); // crossed
    LayerCase broken = lower;
    broken.contour[1].y = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(tiling::tilesPair(pair, {upper, broken}));
    // Two bodies of the right total area, one of them reaching above the ground.
    const std::vector<SpacePoint> ground{{3, 10}, {8, 12}, {13, 10}};
    EXPECT_FALSE(tiling::tilesPair(pair, {upper, lower}, ground)); // the ground's bump is left out
    EXPECT_TRUE(
        tiling::tilesPair(pair, {bodyOf({{3, 10}, {8, 12}, {13, 10}, {13, 4}, {3, 6}}), lower}, ground));
}

// The bodies of a couple come from several pairs; together they must neither overlap nor leave a gap.
TEST(BodyTilingTest, SeesOverlapsAndGapsBetweenTheBodiesOfACouple)
{
    const LayerCase upper = bodyOf({{3, 10}, {13, 10}, {13, 4}, {3, 6}});
    const LayerCase lower = bodyOf({{3, 6}, {13, 4}, {13, 0}, {3, 0}});
    const LayerCase deeper = bodyOf({{3, 0}, {13, 0}, {8, -5}});
    EXPECT_TRUE(tiling::tilesCouple({upper, lower, deeper}));
    EXPECT_TRUE(tiling::tilesCouple({}));
    EXPECT_FALSE(tiling::tilesCouple({upper, deeper}));                                    // a gap
    EXPECT_FALSE(tiling::tilesCouple({upper, lower, bodyOf({{3, 1}, {13, 1}, {8, -5}})})); // an overlap
}

} // namespace
} // namespace kv
