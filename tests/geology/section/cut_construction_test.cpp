#include "geology/section/cut_construction.h"

#include "body_tiling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace kv {
namespace {

using Points = std::vector<SpacePoint>;

LayerEntry entry(const wchar_t* code, int number, SpacePoint bottom)
{
    return {code, number, L"1.00", bottom, bottom};
}

ColumnPair pairOf(SpacePoint ls, SpacePoint le, SpacePoint rs, SpacePoint re,
                  std::vector<LayerEntry> leftEntries, std::vector<LayerEntry> rightEntries, int number = 2)
{
    ColumnSide left{L"1", 1, L"0.0", L"9.00", ls, le, std::move(leftEntries)};
    ColumnSide right{L"2", 1, L"0.0", L"9.00", rs, re, std::move(rightEntries)};
    return {L"key", number, 0, left, right};
}

void expectNear(const SpacePoint& actual, const SpacePoint& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << "y";
}

void expectContour(const Contour& actual, const Points& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        expectNear(actual[i].point, expected[i]);
    }
}

TEST(CutConstructionTest, SideCodesPlaceTheCutLineFromTheLeftColumn)
{
    const ColumnPair pair = pairOf({3, 10}, {3, 0}, {13, 20}, {13, 10}, {}, {});
    struct Row
    {
        int code;
        SpacePoint a, b;
    };
    for (const Row& row : {Row{1, {6, 13}, {10, 7}}, Row{2, {10, 17}, {6, 3}}, Row{0, {10, 17}, {6, 3}},
                           Row{3, {10, 17}, {6, 3}}}) {
        SCOPED_TRACE(row.code);
        const CutLine cut = placeCutLine(pair, cutFractionsOf(row.code));
        expectNear(cut.top, row.a);
        expectNear(cut.bottom, row.b);
    }
    // On the ground, A moves up or down to the ground at its own x.
    const Points ground{{3, 10}, {8, 20}, {13, 20}};
    expectNear(placeCutLine(pair, cutFractionsOf(1), ground).top, {6, 16});
}

TEST(CutConstructionTest, CutPointIsTheCrossingOrTheNearerEndOfItsPiece)
{
    const SpacePoint a{10, 10}, b{6, 0};
    expectNear(cutPointOn(a, b, {3, 4}, {13, 5}), {7.7916667f, 4.4791667f});
    expectNear(cutPointOn(a, b, {3, 12}, {13, 11}), a);           // passes above the piece
    expectNear(cutPointOn(a, b, {3, -2}, {13, -1}), b);           // passes below it
    expectNear(cutPointOn(a, b, {1, 0}, {5, 10}), b);             // parallel, nearer to B
    EXPECT_NE(cutPointOn(a, b, {3, 12}, {13, 11}), SpacePoint{}); // never the origin
}

// A level span: one left entry ends at the cut line; the right column is one body.
TEST(CutConstructionTest, LevelSpanGivesFootClosingStripAndHost)
{
    const ColumnPair pair = pairOf({3, 10}, {3, 0}, {13, 10}, {13, 0}, {entry(L"b", 1, {3, 4})}, {});
    const CutLine cut = placeCutLine(pair, cutFractionsOf(2));
    const CutStack left = buildCutStack(pair, PairSide::Left, cut, L"foot");
    const SpacePoint c0{7.7916667f, 4.4791667f};
    ASSERT_EQ(left.cutPoints.size(), 1u);
    expectNear(left.cutPoints[0], c0);
    ASSERT_EQ(left.bodies.size(), 2u);
    expectContour(left.bodies[0].contour, {{3, 4}, c0, {6, 0}, {3, 0}});
    expectContour(left.bodies[1].contour, {{3, 10}, {10, 10}, c0, {3, 4}});
    EXPECT_EQ(left.bodies[0].text, L"foot");
    EXPECT_EQ(left.bodies[1].text, L"b");
    EXPECT_EQ(left.bodies[0].contour.back().flag, int(CornerFlag::LeftEnd));
    EXPECT_EQ(left.bodies[1].contour.front().flag, int(CornerFlag::LeftStart));
    expectNear(left.bodies[0].columnPoint, {3, 4}); // the foot's label beside the boundary above it
    expectNear(left.bodies[1].columnPoint, {3, 4}); // the closing strip's beside the boundary below it
    EXPECT_EQ(left.bodies[1].leftEdge.first.point, (SpacePoint{3, 10}));
    EXPECT_EQ(left.bodies[1].rightEdge.first.flag, int(CornerFlag::PinchOut));

    const CutStack right = buildCutStack(pair, PairSide::Right, cut, L"host");
    ASSERT_EQ(right.bodies.size(), 1u);
    expectContour(right.bodies[0].contour, {{10, 10}, {13, 10}, {13, 0}, {6, 0}});
    EXPECT_EQ(right.bodies[0].text, L"host");
    expectNear(right.bodies[0].columnPoint, {13, 0});
    EXPECT_EQ(right.bodies[0].rightEdge.first.flag, int(CornerFlag::OnColumn));
}

// A steep span: B lies above A, so the valid cut point lies left of and above A. It stays, and A
// stays in the closing strip, which is still a simple polygon.
TEST(CutConstructionTest, SteepSpanKeepsACutPointLeftOfAndAboveA)
{
    const ColumnPair pair =
        pairOf({3, 110}, {3, 100}, {13, 10}, {13, 0}, {entry(L"b", 1, {3, 105})}, {}, /*number*/ 2);
    const CutLine cut = placeCutLine(pair, cutFractionsOf(2));
    expectNear(cut.top, {10, 40});
    expectNear(cut.bottom, {6, 70});
    const CutStack left = buildCutStack(pair, PairSide::Left, cut, L"foot");
    expectNear(left.cutPoints[0], {8, 55});
    expectContour(left.bodies[1].contour, {{3, 110}, {10, 40}, {8, 55}, {3, 105}});

    const BodyBuilder builder(false);
    const LayerCases bodies = buildSplitLine(pair, {L"foot", L"host"}, builder);
    EXPECT_TRUE(tiling::tilesPair(pair, bodies));
}

// The closing strip takes the ground between its column and A, the host the rest of it.
TEST(CutConstructionTest, ClosingStripsTakeTheGroundBetweenTheirOwnEnds)
{
    const ColumnPair pair = pairOf({3, 10}, {3, 0}, {13, 10}, {13, 0}, {entry(L"b", 1, {3, 4})}, {});
    const Points ground{{3, 10}, {8, 14}, {11, 12}, {13, 10}};
    const CutLine cut = placeCutLine(pair, cutFractionsOf(2), ground);
    expectNear(cut.top, {10, 12.666667f});
    const SpacePoint c0 = buildCutStack(pair, PairSide::Left, cut, L"foot", ground).cutPoints[0];

    const LayerCases bodies = buildSplitLine(pair, {L"foot", L"host"}, BodyBuilder(false, ground));
    ASSERT_EQ(bodies.size(), 3u);
    tiling::expectSameOutline(bodies[1].contour, {{3, 10}, {8, 14}, cut.top, c0, {3, 4}});
    tiling::expectSameOutline(bodies[2].contour, {cut.top, {11, 12}, {13, 10}, {13, 0}, {6, 0}});
    EXPECT_TRUE(tiling::tilesPair(pair, bodies, ground));
}

// A steep span under a ground above its top line: A is lifted onto the ground, the cut point lies
// left of and above it, and the closing strip follows the ground from the column down to A.
TEST(CutConstructionTest, SteepSpanUnderTheGroundFollowsTheGroundToA)
{
    const ColumnPair pair = pairOf({3, 110}, {3, 100}, {13, 10}, {13, 0}, {entry(L"b", 1, {3, 105})}, {});
    const Points ground{{3, 110}, {8, 70}, {13, 10}};
    const CutLine cut = placeCutLine(pair, cutFractionsOf(2), ground);
    expectNear(cut.top, {10, 46});
    const SpacePoint c0{7.25f, 62.5f};
    expectNear(buildCutStack(pair, PairSide::Left, cut, L"foot", ground).cutPoints[0], c0);

    const LayerCases bodies = buildSplitLine(pair, {L"foot", L"host"}, BodyBuilder(false, ground));
    ASSERT_EQ(bodies.size(), 3u);
    tiling::expectSameOutline(bodies[0].contour, {{3, 105}, c0, {6, 70}, {3, 100}});
    tiling::expectSameOutline(bodies[1].contour, {{3, 110}, {8, 70}, {10, 46}, c0, {3, 105}});
    tiling::expectSameOutline(bodies[2].contour, {{10, 46}, {13, 10}, {13, 0}, {6, 70}});
    EXPECT_EQ(bodies[1].text, L"b");
    EXPECT_TRUE(tiling::tilesPair(pair, bodies, ground));
}

// A boundary that would cross the previous one is stopped at the previous cut point, so the strips
// never overlap; one that misses the cut line ends at the nearer end of its piece, never at the origin.
TEST(CutConstructionTest, BoundariesThatMissTheirPieceEndAtItsNearerEnd)
{
    // The lower boundary rises steeply, the upper one falls: their crossings are out of order.
    const ColumnPair pair =
        pairOf({3, 10}, {3, 0}, {13, 10}, {13, 0}, {entry(L"b", 1, {3, 1}), entry(L"c", 1, {3, 9})}, {});
    const CutLine cut{{10, 10}, {6, 0}, 0.7f, 0.3f};
    const CutStack left = buildCutStack(pair, PairSide::Left, cut, L"foot");
    ASSERT_EQ(left.cutPoints.size(), 2u);
    for (const SpacePoint& c : left.cutPoints)
        EXPECT_NE(c, SpacePoint{});
    const BodyBuilder builder(false);
    LayerCases bodies;
    for (const BodyDraft& body : left.bodies)
        builder.add(pair, body, bodies);
    for (const BodyDraft& body : buildCutStack(pair, PairSide::Right, cut, L"host").bodies)
        builder.add(pair, body, bodies);
    EXPECT_TRUE(tiling::tilesPair(pair, bodies));
}

TEST(CutConstructionTest, RecordsCarryTheirFractions)
{
    const ColumnPair pair = pairOf({3, 10}, {3, 0}, {13, 10}, {13, 0}, {}, {});
    const CutLine cut = placeCutLine(pair, cutFractionsOf(1));
    EXPECT_FLOAT_EQ(topLineRecord(cut, pair).corner.fraction, 0.3f);
    EXPECT_FLOAT_EQ(bottomLineRecord(cut, pair).corner.fraction, 0.7f);
    EXPECT_EQ(bottomLineRecord(cut, pair).segment.second.point, pair.right.end);
    EXPECT_NEAR(cutLineRecord(cut, {8, 5}).corner.fraction, 0.5f, 1e-6);
    // A cut line of no length stores 0, not a quotient of zeros.
    const CutLine point{{8, 5}, {8, 5}, 0.5f, 0.5f};
    EXPECT_EQ(cutLineRecord(point, {8, 5}).corner.fraction, 0.f);
}

TEST(CutConstructionTest, SideCodeComesFromTheTopLayers)
{
    auto code = [](int leftTop, int rightTop) {
        return topLayerSideCode(pairOf({3, 10}, {3, 0}, {13, 10}, {13, 0}, {entry(L"a", leftTop, {3, 5})},
                                       {entry(L"b", rightTop, {13, 5})}));
    };
    EXPECT_EQ(code(4, 3), 1);
    EXPECT_EQ(code(3, 4), 2);
    EXPECT_EQ(code(3, 3), 0);
    // A side without entries counts with the pair's own number.
    EXPECT_EQ(topLayerSideCode(pairOf({3, 10}, {3, 0}, {13, 10}, {13, 0}, {entry(L"a", 5, {3, 5})}, {}, 2)),
              1);
}

// Each foot of a split line is named after its own borehole; a side without entries is one body.
TEST(CutConstructionTest, SplitLineNamesEachFootAfterItsOwnBorehole)
{
    const ColumnPair pair = pairOf({3, 10}, {3, 0}, {13, 10}, {13, 0}, {entry(L"a", 3, {3, 5})}, {});
    const LayerCases bodies = buildSplitLine(pair, {L"left soil", L"right soil"}, BodyBuilder(false));
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_EQ(bodies[0].text, L"left soil");
    EXPECT_EQ(bodies[1].text, L"a");
    EXPECT_EQ(bodies[2].text, L"right soil");
    EXPECT_TRUE(tiling::tilesPair(pair, bodies));
}

/// Random columns on level and steep spans, with and without ground, which may dip under contacts.
TEST(CutConstructionTest, RandomSplitsTileTheSpaceBetweenTheColumns)
{
    std::mt19937 random(20261229);
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    int tiled = 0;
    for (int round = 0; round < 1200; ++round) {
        const float width = 2 + 40 * unit(random);
        const float lx = 3, rx = lx + width;
        const float steep = round % 2 == 0 ? 0.f : (unit(random) - 0.5f) * 200;
        const float lTop = 50 + 10 * unit(random), lBottom = lTop - 1 - 40 * unit(random);
        const float rTop = lTop + steep + 10 * unit(random), rBottom = rTop - 1 - 40 * unit(random);
        auto entries = [&](float x, float top, float bottom, const wchar_t* prefix) {
            std::vector<LayerEntry> result;
            const int n = int(unit(random) * 6);
            std::vector<float> ys;
            for (int k = 0; k < n; ++k)
                ys.push_back(bottom + (top - bottom) * (0.05f + 0.9f * unit(random)));
            std::sort(ys.begin(), ys.end());
            for (float y : ys)
                result.push_back(entry(prefix, 1 + int(unit(random) * 8), {x, y}));
            return result;
        };
        const ColumnPair pair = pairOf({lx, lTop}, {lx, lBottom}, {rx, rTop}, {rx, rBottom},
                                       entries(lx, lTop, lBottom, L"l"), entries(rx, rTop, rBottom, L"r"));
        const Points ground = tiling::randomGround(pair, round, random);
        SCOPED_TRACE(round);
        const LayerCases bodies = buildSplitLine(pair, {L"lf", L"rf"}, BodyBuilder(round % 4 == 0, ground));
        ASSERT_TRUE(tiling::tilesPair(pair, bodies, ground));
        ++tiled;
    }
    EXPECT_EQ(tiled, 1200);
}

} // namespace
} // namespace kv
