/*
 * Runs the builders that turn a column pair into layer bodies, first against corners worked out by
 * hand and then against a geometric tiling check. Helpers make a pair from its four column ends
 * and optional boundary entries, and a table drives the builders through one switch. In the table
 * and random tests the ground given to the BodyBuilder must also go to tilesPair, which measures
 * the bodies against the space under that ground. Further tests cover the corner records, a
 * missing entry, the dispatcher's choice of builder, and seeded random pairs that have no
 * precomputed corners.
 */
#include "geology/section/case_builders.h"

#include "body_tiling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <stdexcept>

namespace kv {
namespace {

using Points = std::vector<SpacePoint>;

// Start and end come first for the left column, then for the right. Passing one point as both
// start and end pinches that side to zero height, which is how the tests below get their pinched
// pairs. The pair's key is "key", the name expected on every body that is not the wedge.
ColumnPair pairOf(SpacePoint ls, SpacePoint le, SpacePoint rs, SpacePoint re,
                  std::vector<LayerEntry> leftEntries = {}, std::vector<LayerEntry> rightEntries = {})
{
    ColumnSide left{L"1", 1, L"0.0", L"9.00", ls, le, std::move(leftEntries)};
    ColumnSide right{L"2", 1, L"0.0", L"9.00", rs, re, std::move(rightEntries)};
    return {L"key", 2, 0, left, right};
}

// Both points of the entry are the same e, so the boundary meets the column at a single place. Its
// text is what names the wedge body.
std::vector<LayerEntry> boundaryAt(SpacePoint e)
{
    return {{L"wedge", 1, L"4.00", e, e}};
}

// Both spans are 10 wide with columns 10 high; the steep one lifts the right column by 50. Halfway
// between the columns, at x = 8, the top line is at y = 10 on the level span and at (10 + 60) / 2
// = 35 on the steep one, which gives the wedge rows their pinch points.
const SpacePoint kLS{3, 10}, kLE{3, 0};
const SpacePoint kRS{13, 10}, kRE{13, 0};
const SpacePoint kSteepRS{13, 60}, kSteepRE{13, 50};
// A ground above the top line, with a point at the wedge's x = 8 of y = 13.
const Points kHill{kLS, {5, 14}, {11, 12}, kRS};

enum class Build {
    Both,
    PinchedLeft,
    PinchedRight,
    WedgeLeft
};

// The switch has no default, so a compiler can warn when a new enumerator has no case; the return
// after it serves values outside the enum.
LayerCases build(Build what, const ColumnPair& pair, const BodyBuilder& bodies)
{
    switch (what) {
    case Build::Both:
        return buildEmptyPairBothSides(pair, bodies);
    case Build::PinchedLeft:
        return buildEmptyPairPinched(pair, PairSide::Left, bodies);
    case Build::PinchedRight:
        return buildEmptyPairPinched(pair, PairSide::Right, bodies);
    case Build::WedgeLeft:
        return buildWedgeLeftOne(pair, bodies);
    }
    return {};
}

// The bodies stand in the order the builder must return them, wedge before the rest of the layer,
// because they are compared index by index.
struct Row
{
    const char* name;
    Build what;
    ColumnPair pair;
    Points ground;
    // When set, the quadrilateral and wedge rows expect the label at x = 8, 5 units from the left
    // column, while the pinched rows still expect the triangle's centroid: (3 + 13 + 13) / 3 =
    // 29/3.
    bool nameNearHole;
    std::vector<tiling::ExpectedBody> bodies;
};

// Hand-worked pairs on level and steep spans, with and without a ground above the top line.
TEST(CaseBuildersTest, BodiesLieOnTheirHandWorkedCorners)
{
    const SpacePoint pinch{3, 5}, rightPinch{13, 5};
    const std::vector<Row> rows{
        {"level quadrilateral",
         Build::Both,
         pairOf(kLS, kLE, kRS, kRE),
         {},
         false,
         {{L"key", {kLS, kRS, kRE, kLE}, {8, 5}}}},
        {"quadrilateral named near the hole",
         Build::Both,
         pairOf(kLS, kLE, kSteepRS, kSteepRE),
         {},
         true,
         {{L"key", {kLS, kSteepRS, kSteepRE, kLE}, {8, 0}}}},
        {"quadrilateral under the ground",
         Build::Both,
         pairOf(kLS, kLE, kRS, kRE),
         kHill,
         false,
         {{L"key", {kLS, {5, 14}, {11, 12}, kRS, kRE, kLE}, {0, 0}}}},
        {"pinched left",
         Build::PinchedLeft,
         pairOf(pinch, pinch, kRS, kRE),
         {},
         true,
         {{L"key", {pinch, kRS, kRE}, {29.f / 3, 5}}}},
        {"pinched left, steep",
         Build::PinchedLeft,
         pairOf(pinch, pinch, kSteepRS, kSteepRE),
         {},
         false,
         {{L"key", {pinch, kSteepRS, kSteepRE}, {29.f / 3, 115.f / 3}}}},
        {"pinched left under the ground",
         Build::PinchedLeft,
         pairOf(pinch, pinch, kRS, kRE),
         {pinch, {8, 12}, kRS},
         false,
         {{L"key", {pinch, {8, 12}, kRS, kRE}, {0, 0}}}},
        // The left column's point is its side's own end: no second column offset.
        {"pinched right",
         Build::PinchedRight,
         pairOf(kLS, kLE, rightPinch, rightPinch),
         {},
         true,
         {{L"key", {kLS, rightPinch, kLE}, {19.f / 3, 5}}}},
        {"level wedge",
         Build::WedgeLeft,
         pairOf(kLS, kLE, kRS, kRE, boundaryAt({3, 4})),
         {},
         false,
         {{L"wedge", {kLS, {8, 10}, {3, 4}}, {14.f / 3, 8}},
          {L"key", {{8, 10}, kRS, kRE, kLE, {3, 4}}, {0, 0}}}},
        {"steep wedge named near the hole",
         Build::WedgeLeft,
         pairOf(kLS, kLE, kSteepRS, kSteepRE, boundaryAt({3, 4})),
         {},
         true,
         {{L"wedge", {kLS, {8, 35}, {3, 4}}, {8, 4}},
          {L"key", {{8, 35}, kSteepRS, kSteepRE, kLE, {3, 4}}, {8, 0}}}},
        // Under the ground the pinch point lies on it at x = 8, and each body takes its own relief.
        {"wedge under the ground",
         Build::WedgeLeft,
         pairOf(kLS, kLE, kRS, kRE, boundaryAt({3, 4})),
         kHill,
         true,
         {{L"wedge", {kLS, {5, 14}, {8, 13}, {3, 4}}, {8, 4}},
          {L"key", {{8, 13}, {11, 12}, kRS, kRE, kLE, {3, 4}}, {8, 0}}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const LayerCases bodies = build(row.what, row.pair, BodyBuilder(row.nameNearHole, row.ground));
        // An outline may begin at any of its points but must run the same way round as the
        // expected one.
        tiling::expectBodies(bodies, row.bodies, 3e-3);
        for (const LayerCase& body : bodies)
            EXPECT_TRUE(body.corners.size() <= 1);
        // Also checks the worked corners themselves: a table row whose bodies overlapped or left a
        // gap would fail here even if the builder reproduced it.
        EXPECT_TRUE(tiling::tilesPair(row.pair, bodies, row.ground));
    }
}

// The pinch-out lies on the top line at x = 8, midway between the columns. Both bodies must carry
// the same record, since they share that point.
TEST(CaseBuildersTest, WedgeCarriesItsPinchOutOnTheTopLineAndEdges)
{
    const ColumnPair pair = pairOf(kLS, kLE, kRS, kRE, boundaryAt({3, 4}));
    const LayerCases bodies = buildWedgeLeftOne(pair, BodyBuilder(false));
    ASSERT_EQ(bodies.size(), 2u);
    const CornerRecord expected{{{{8, 10}, CornerFlag::PinchOut}, 0.5f},
                                {{kLS, CornerFlag::OnColumn}, {kRS, CornerFlag::OnColumn}}};
    for (const LayerCase& body : bodies)
        EXPECT_EQ(body.corners, std::vector<CornerRecord>{expected});
    // The wedge's left edge covers the column only from its top down to the boundary at y = 4,
    // while its right edge starts at the pinch-out.
    EXPECT_EQ(bodies[0].leftEdge, (CornerPair{{kLS, CornerFlag::OnColumn}, {{3, 4}, CornerFlag::OnColumn}}));
    EXPECT_EQ(bodies[0].rightEdge.first.point, (SpacePoint{8, 10}));
    EXPECT_EQ(bodies[1].rightEdge, (CornerPair{{kRS, CornerFlag::OnColumn}, {kRE, CornerFlag::OnColumn}}));
}

// The wedge needs a left entry for its boundary, so an empty list must throw instead of returning
// bodies.
TEST(CaseBuildersTest, WedgeWithoutAnEntryFailsBeforeBuilding)
{
    EXPECT_THROW(buildWedgeLeftOne(pairOf(kLS, kLE, kRS, kRE), BodyBuilder(false)), std::out_of_range);
}

TEST(CaseBuildersTest, DispatcherCallsTheRegisteredBuilders)
{
    LayerCaseDispatcher dispatcher;
    registerFirstCaseBuilders(dispatcher);
    const LayerCaseContext context;
    const SpacePoint pinch{3, 5};
    const std::vector<std::pair<ColumnPair, std::size_t>> pairs{
        {pairOf(kLS, kLE, kRS, kRE), 1},
        {pairOf(pinch, pinch, kRS, kRE), 1},
        {pairOf(kLS, kLE, {13, 5}, {13, 5}), 1},
        {pairOf(kLS, kLE, kRS, kRE, boundaryAt({3, 4})), 2},
    };
    // Nothing here names a builder: the dispatcher has to tell the cases apart by the pair alone,
    // and only the one with an entry gives two bodies.
    for (const auto& [pair, count] : pairs) {
        const LayerCases bodies = dispatcher.buildLayerCases(context, pair);
        ASSERT_EQ(bodies.size(), count);
        EXPECT_TRUE(tiling::tilesPair(pair, bodies));
        EXPECT_EQ(bodies.back().text, L"key");
    }
}

/// Random pairs on level and steep spans, with grounds that rise above the top line, dip under the
/// contacts or through the whole layer: every builder's bodies tile the pair and carry the key or
/// the entry's IGE.
TEST(CaseBuildersTest, RandomPairsAreTiledAndNamed)
{
    // The fixed seed repeats the same rounds on each run with a given standard library. Adding,
    // removing or reordering a draw changes the values that follow it.
    std::mt19937 random(20261229);
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    LayerCaseContext logs;
    // Answers "key" whatever it is asked, matching the key of the pairs.
    logs.lithologyAt = [](const std::wstring&, const std::wstring&) { return std::wstring(L"key"); };
    for (int round = 0; round < 1500; ++round) {
        SCOPED_TRACE(round);
        const float width = 2 + 40 * unit(random);
        const float lx = 3, rx = lx + width;
        const float steep = round % 2 == 0 ? 0.f : (unit(random) - 0.5f) * 200;
        const float lTop = 50 + 10 * unit(random), lBottom = lTop - 1 - 40 * unit(random);
        const float rTop = lTop + steep + 10 * unit(random), rBottom = rTop - 1 - 40 * unit(random);
        // The variant picks both the shape of the pair and the builder called in the switch below,
        // so the two must be changed together. Variants 3 and 5 have the same kind of left entry
        // and differ in the edge the wedge lies on.
        const int variant = round % 6;
        SpacePoint ls{lx, lTop}, le{lx, lBottom}, rs{rx, rTop}, re{rx, rBottom};
        if (variant == 1)
            le = ls;
        if (variant == 2)
            re = rs;
        std::vector<LayerEntry> leftEntries, rightEntries;
        // The boundary stays between 5% and 95% of the column's height, clear of its ends, so the
        // wedge keeps some height there. A column from 40 to 50 gets it between 40.5 and 49.5.
        // Both points are drawn even when unused, so these draws do not depend on the variant.
        const SpacePoint e{lx, lBottom + (lTop - lBottom) * (0.05f + 0.9f * unit(random))};
        const SpacePoint f{rx, rBottom + (rTop - rBottom) * (0.05f + 0.9f * unit(random))};
        if (variant == 3 || variant == 5)
            leftEntries = boundaryAt(e);
        if (variant == 4)
            rightEntries = boundaryAt(f);
        ColumnPair pair = pairOf(ls, le, rs, re, leftEntries, rightEntries);

        // Built after the pinching above, since the ground begins and ends at the pair's column
        // tops.
        const Points ground = tiling::randomGround(pair, round, random);
        const BodyBuilder bodies(round % 4 == 0, ground);
        LayerCases result;
        switch (variant) {
        case 0:
            result = buildEmptyPairBothSides(pair, bodies);
            break;
        case 1:
            result = buildEmptyPairPinched(pair, PairSide::Left, bodies);
            break;
        case 2:
            result = buildEmptyPairPinched(pair, PairSide::Right, bodies);
            break;
        case 3:
            result = buildWedgeLeftOne(pair, bodies);
            break;
        case 4:
            result = buildWedge(pair, PairSide::Right, WedgeEdge::Top, {L"wedge", L"key"}, bodies);
            break;
        default:
            result = buildWedge(pair, PairSide::Left, WedgeEdge::Bottom, {L"wedge", L"key"}, bodies);
        }
        // ASSERT leaves the test at the first pair that is not tiled, and the trace gives its
        // round.
        ASSERT_TRUE(tiling::tilesPair(pair, result, ground));
        for (const LayerCase& body : result)
            EXPECT_TRUE(body.text == L"key" || body.text == L"wedge");
        // Beside each column the bodies carry what its log shows: the key below the boundary, the
        // entry's IGE above it. The bottom wedge is named by its caller and is left out; so are the
        // grounds, which can cut a thin layer off right beside its column, where the probe looks.
        if (variant != 5 && ground.empty()) {
            EXPECT_FALSE(contradictsLogs(logs, pair, result));
        }
    }
}

} // namespace
} // namespace kv
