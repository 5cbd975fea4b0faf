#include "geology/section/cut_builders.h"

#include "body_tiling.h"
#include "geology/section/column_pairs.h"
#include "platform/numbers.h"

#include "section_survey.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <map>
#include <random>
#include <sstream>

namespace kv {
namespace {

using Points = std::vector<SpacePoint>;

LayerEntry entry(const wchar_t* code, int number, SpacePoint bottom)
{
    return {code, number, L"1.00", bottom, bottom};
}

ColumnPair pairOf(SpacePoint ls, SpacePoint le, SpacePoint rs, SpacePoint re,
                  std::vector<LayerEntry> leftEntries, std::vector<LayerEntry> rightEntries,
                  int kind = kPairPlain, int number = 5)
{
    ColumnSide left{L"1", 1, L"0.0", L"9.00", ls, le, std::move(leftEntries)};
    ColumnSide right{L"2", 1, L"0.0", L"9.00", rs, re, std::move(rightEntries)};
    return {L"key", number, kind, left, right};
}

const FootNames kFeet{L"footL", L"footR"};

LayerCases build(LayerCaseKind kind, const ColumnPair& pair, const BodyBuilder& bodies,
                 const FootNames& feet = kFeet)
{
    switch (kind) {
    case LayerCaseKind::ManyToManyLast:
        return buildLayerManyToManyLast(pair, feet, bodies);
    case LayerCaseKind::ManyToAny:
        return buildLayerManyToAny(pair, feet, bodies);
    case LayerCaseKind::WedgesLeftMany:
        return buildWedgesMany(pair, PairSide::Left, feet.left, bodies);
    default:
        return buildWedgesMany(pair, PairSide::Right, feet.right, bodies);
    }
}

struct Expected
{
    std::wstring text;
    Points contour;
};

struct Row
{
    const char* name;
    LayerCaseKind what;
    ColumnPair pair;
    Points ground;
    std::vector<Expected> bodies;
};

const SpacePoint kLS{3, 8}, kLE{3, 0}, kRS{13, 8}, kRE{13, 0};

std::vector<Row> handWorkedRows()
{
    const float third = 1.f / 3;
    const std::vector<Expected> codeTwoBodies{
        {L"footL", {{3, 2}, {7, 2}, {6, 0}, kLE}},  {L"c", {{3, 4}, {8, 4}, {7, 2}, {3, 2}}},
        {L"d", {{3, 6}, {9, 6}, {8, 4}, {3, 4}}},   {L"e", {kLS, {10, 8}, {9, 6}, {3, 6}}},
        {L"footR", {{8, 4}, {13, 4}, kRE, {6, 0}}}, {L"b", {{10, 8}, kRS, {13, 4}, {8, 4}}}};
    return {
        // Code 1 (the left topmost entry lies lower): A at 0.3 of the top line, B at 0.7 of the bottom.
        {"last group, code 1",
         LayerCaseKind::ManyToManyLast,
         pairOf({3, 9}, kLE, {13, 9}, kRE, {entry(L"c", 4, {3, 3}), entry(L"d", 5, {3, 6})},
                {entry(L"b", 2, {13, 4.5f})}, kPairNoCommonLayer, 0),
         {},
         {{L"footL", {{3, 3}, {26 * third, 3}, {10, 0}, kLE}},
          {L"c", {{3, 6}, {22 * third, 6}, {26 * third, 3}, {3, 3}}},
          {L"d", {{3, 9}, {6, 9}, {22 * third, 6}, {3, 6}}},
          {L"footR", {{8, 4.5f}, {13, 4.5f}, kRE, {10, 0}}},
          {L"b", {{6, 9}, {13, 9}, {13, 4.5f}, {8, 4.5f}}}}},
        // Under a hill A lies on the ground at its x, (6, 12): the cut line x = 6 + (12 - y) / 3, and each
        // closing strip takes its own relief.
        {"last group, code 1, under a hill",
         LayerCaseKind::ManyToManyLast,
         pairOf({3, 9}, kLE, {13, 9}, kRE, {entry(L"c", 4, {3, 3}), entry(L"d", 5, {3, 6})},
                {entry(L"b", 2, {13, 4.5f})}, kPairNoCommonLayer, 0),
         {{3, 9}, {5, 11}, {6, 12}, {11, 10}, {13, 9}},
         {{L"footL", {{3, 3}, {9, 3}, {10, 0}, kLE}},
          {L"c", {{3, 6}, {8, 6}, {9, 3}, {3, 3}}},
          {L"d", {{3, 9}, {5, 11}, {6, 12}, {8, 6}, {3, 6}}},
          {L"footR", {{8.5f, 4.5f}, {13, 4.5f}, kRE, {10, 0}}},
          {L"b", {{6, 12}, {11, 10}, {13, 9}, {13, 4.5f}, {8.5f, 4.5f}}}}},
        // Equal topmost numbers: index 0 forms a group of relation 1, indexes 1 and 2 (without a right
        // entry beside it) one of relation 2. The groups meet along bL(1)-bR(1) at y = 4; the upper
        // one's feet are the layers of the boundaries it starts at.
        {"last group, stacked groups",
         LayerCaseKind::ManyToManyLast,
         pairOf(kLS, kLE, kRS, kRE, {entry(L"c", 3, {3, 2}), entry(L"a", 1, {3, 4}), entry(L"e", 4, {3, 6})},
                {entry(L"b", 2, {13, 2}), entry(L"f", 4, {13, 4})}, kPairNoCommonLayer, 0),
         {},
         {{L"footL", {{3, 2}, {8, 2}, {10, 0}, kLE}},
          {L"c", {{3, 4}, {6, 4}, {8, 2}, {3, 2}}},
          {L"footR", {{8, 2}, {13, 2}, kRE, {10, 0}}},
          {L"b", {{6, 4}, {13, 4}, {13, 2}, {8, 2}}},
          {L"a", {{3, 6}, {8, 6}, {6, 4}, {3, 4}}},
          {L"e", {kLS, {10, 8}, {8, 6}, {3, 6}}},
          {L"f", {{10, 8}, kRS, {13, 4}, {6, 4}}}}},
        // Code 1 (the left's highest layer lies lower), level: boundaries at y 2, 4, 6 meet the cut line
        // x = 6 + (8 - y) / 2; the right one meets it where the left middle one does.
        {"many to any, code 1",
         LayerCaseKind::ManyToAny,
         pairOf(kLS, kLE, kRS, kRE, {entry(L"c", 3, {3, 2}), entry(L"d", 4, {3, 4}), entry(L"e", 5, {3, 6})},
                {entry(L"b", 2, {13, 4})}),
         {},
         {{L"footL", {{3, 2}, {9, 2}, {10, 0}, kLE}},
          {L"c", {{3, 4}, {8, 4}, {9, 2}, {3, 2}}},
          {L"d", {{3, 6}, {7, 6}, {8, 4}, {3, 4}}},
          {L"e", {kLS, {6, 8}, {7, 6}, {3, 6}}},
          {L"footR", {{8, 4}, {13, 4}, kRE, {10, 0}}},
          {L"b", {{6, 8}, kRS, {13, 4}, {8, 4}}}}},
        // Code 2 on a span falling steeply to the right: the cut line y = -2x runs from A (10, -20) up
        // to B (6, -12), and every cut point lies left of and above A. They stay where they are.
        {"many to any, code 2, steep",
         LayerCaseKind::ManyToAny,
         pairOf(kLS, kLE, {13, -32}, {13, -40},
                {entry(L"b", 2, {3, 2}), entry(L"c", 3, {3, 4}), entry(L"d", 4, {3, 6})},
                {entry(L"e", 5, {13, -36})}),
         {},
         {{L"footL", {{3, 2}, {7, -14}, {6, -12}, kLE}},
          {L"b", {{3, 4}, {8, -16}, {7, -14}, {3, 2}}},
          {L"c", {{3, 6}, {9, -18}, {8, -16}, {3, 4}}},
          {L"d", {kLS, {10, -20}, {9, -18}, {3, 6}}},
          {L"footR", {{8, -16}, {13, -36}, {13, -40}, {6, -12}}},
          {L"e", {{10, -20}, {13, -32}, {13, -36}, {8, -16}}}}},
        // Every entry above the pair's layer: P1 at 0.7 of the top line, P2 at 0.3 of the bottom one.
        {"wedges on the left",
         LayerCaseKind::WedgesLeftMany,
         pairOf(kLS, kLE, kRS, kRE, {entry(L"a", 1, {3, 2}), entry(L"b", 2, {3, 4}), entry(L"c", 3, {3, 6})},
                {}),
         {},
         {{L"footL", {{3, 2}, {7, 2}, {6, 0}, kLE}},
          {L"a", {{3, 4}, {8, 4}, {7, 2}, {3, 2}}},
          {L"b", {{3, 6}, {9, 6}, {8, 4}, {3, 4}}},
          {L"c", {kLS, {10, 8}, {9, 6}, {3, 6}}},
          {L"key", {{10, 8}, kRS, kRE, {6, 0}}}}},
        // Entries below the pair's layer on a rising span under a ground: P1 on the ground at (10, 44),
        // the cut line y = 8x - 36 down to P2 (6, 12); the host takes the relief point at x = 5.
        {"wedges on the right, steep, under the ground",
         LayerCaseKind::WedgesRightMany,
         pairOf(kLS, kLE, {13, 48}, {13, 40}, {},
                {entry(L"f", 6, {13, 42}), entry(L"g", 7, {13, 44}), entry(L"h", 8, {13, 46})}),
         {kLS, {5, 20}, {10, 44}, {13, 48}},
         {{L"footR", {{6.5f, 16}, {13, 42}, {13, 40}, {6, 12}}},
          {L"f", {{7, 20}, {13, 44}, {13, 42}, {6.5f, 16}}},
          {L"g", {{7.5f, 24}, {13, 46}, {13, 44}, {7, 20}}},
          {L"h", {{10, 44}, {13, 48}, {13, 46}, {7.5f, 24}}},
          {L"key", {kLS, {5, 20}, {10, 44}, {6, 12}, kLE}}}},
        // Equal highest layers (code 3), and one and the same number on each side (code 0), take the
        // cut line of code 2: A (10, 8), B (6, 0), x = 6 + y / 2.
        {"many to any, code 3",
         LayerCaseKind::ManyToAny,
         pairOf(kLS, kLE, kRS, kRE, {entry(L"c", 3, {3, 2}), entry(L"d", 4, {3, 4}), entry(L"e", 5, {3, 6})},
                {entry(L"b", 3, {13, 4})}),
         {},
         codeTwoBodies},
        {"many to any, code 0",
         LayerCaseKind::ManyToAny,
         pairOf(kLS, kLE, kRS, kRE, {entry(L"c", 3, {3, 2}), entry(L"d", 3, {3, 4}), entry(L"e", 3, {3, 6})},
                {entry(L"b", 3, {13, 4})}),
         {},
         codeTwoBodies},
    };
}

TEST(CutBuildersTest, BodiesLieOnTheirHandWorkedCorners)
{
    for (const Row& row : handWorkedRows()) {
        SCOPED_TRACE(row.name);
        const LayerCases bodies = build(row.what, row.pair, BodyBuilder(false, row.ground));
        ASSERT_EQ(bodies.size(), row.bodies.size());
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(bodies[i].text, row.bodies[i].text);
            tiling::expectSameOutline(bodies[i].contour, row.bodies[i].contour, 1e-3);
        }
        EXPECT_TRUE(tiling::tilesPair(row.pair, bodies, row.ground));
    }
}

/// A record as the tests write it: the point and its fraction along its segment.
struct Rule
{
    SpacePoint point;
    float fraction;
};

void expectRules(const std::vector<CornerRecord>& actual, const std::vector<Rule>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(actual[i].corner.corner.point.x, expected[i].point.x, 1e-4);
        EXPECT_NEAR(actual[i].corner.corner.point.y, expected[i].point.y, 1e-4);
        EXPECT_EQ(actual[i].corner.corner.flag, int(CornerFlag::PinchOut));
        EXPECT_NEAR(actual[i].corner.fraction, expected[i].fraction, 1e-5);
    }
}

// Each body records where its cut points lie on the cut line A-B, and where A and B lie on the top
// and bottom lines; the cut points of the level rows lie at 0.75, 0.5 and 0.25 of A-B.
TEST(CutBuildersTest, BodiesRecordTheirCutPointsAndTheCutLineEnds)
{
    const std::vector<Row> rows = handWorkedRows();
    {
        SCOPED_TRACE("many to any");
        const LayerCases bodies = build(LayerCaseKind::ManyToAny, rows[3].pair, BodyBuilder(false));
        ASSERT_EQ(bodies.size(), 6u);
        const Rule a{{6, 8}, 0.3f}, b{{10, 0}, 0.7f}, c0{{9, 2}, 0.75f}, c1{{8, 4}, 0.5f}, c2{{7, 6}, 0.25f};
        expectRules(bodies[0].corners, {c0, b, a});
        // The strip of the lowest entry records its upper cut point on the piece from A to it.
        expectRules(bodies[1].corners, {{{8, 4}, 1}, c0, b, a});
        EXPECT_EQ(bodies[1].corners[0].segment.second.point, bodies[1].corners[0].corner.corner.point);
        expectRules(bodies[2].corners, {c2, c1, b, a});
        expectRules(bodies[3].corners, {c2, a, b});
        expectRules(bodies[4].corners, {c1, b, a});
        expectRules(bodies[5].corners, {c1, a, b});
        EXPECT_EQ(bodies[5].corners[1].segment,
                  (CornerPair{{kLS, CornerFlag::OnColumn}, {kRS, CornerFlag::OnColumn}}));
        EXPECT_EQ(bodies[5].corners[2].segment,
                  (CornerPair{{kLE, CornerFlag::OnColumn}, {kRE, CornerFlag::OnColumn}}));
    }
    {
        SCOPED_TRACE("wedges");
        const LayerCases bodies = build(LayerCaseKind::WedgesLeftMany, rows[5].pair, BodyBuilder(false));
        ASSERT_EQ(bodies.size(), 5u);
        const Rule p1{{10, 8}, 0.7f}, p2{{6, 0}, 0.3f}, i0{{7, 2}, 0.75f}, i1{{8, 4}, 0.5f},
            i2{{9, 6}, 0.25f};
        expectRules(bodies[0].corners, {p2, i0, p1});
        expectRules(bodies[1].corners, {i1, i0, p1, p2});
        expectRules(bodies[2].corners, {i2, i1, p1, p2});
        expectRules(bodies[3].corners, {i2, p1, p2});
        expectRules(bodies[4].corners, {p1, p2});
        // The right twin orders its top wedge's records P1 first.
        const LayerCases right =
            build(LayerCaseKind::WedgesRightMany, rows[6].pair, BodyBuilder(false, rows[6].ground));
        ASSERT_EQ(right.size(), 5u);
        expectRules(right[3].corners, {{{10, 44}, 0.7f}, {{7.5f, 24}, 0.625f}, {{6, 12}, 0.3f}});
    }
    for (const Row& row : {rows[0], rows[2]}) {
        SCOPED_TRACE(row.name);
        for (const LayerCase& body : build(row.what, row.pair, BodyBuilder(false)))
            EXPECT_TRUE(body.corners.empty());
    }
}

// Near the hole each label stands 5 units beside its body's point on the column, towards the other
// column: the foot beside the lowest boundary, each strip beside its upper boundary, the closing strip
// beside its lower one, the host beside the empty column's end.
TEST(CutBuildersTest, LabelsNearTheHoleStandBesideTheirColumnPoints)
{
    const std::vector<Row> rows = handWorkedRows();
    struct Case
    {
        const Row& row;
        Points anchors;
    };
    for (const Case& c : {Case{rows[5], {{8, 2}, {8, 4}, {8, 6}, {8, 6}, {8, 0}}},
                          Case{rows[6], {{8, 42}, {8, 44}, {8, 46}, {8, 46}, {8, 0}}},
                          Case{rows[3], {{8, 2}, {8, 4}, {8, 6}, {8, 6}, {8, 4}, {8, 4}}}}) {
        SCOPED_TRACE(c.row.name);
        const LayerCases bodies = build(c.row.what, c.row.pair, BodyBuilder(true, c.row.ground));
        ASSERT_EQ(bodies.size(), c.anchors.size());
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            EXPECT_NEAR(bodies[i].anchor.x, c.anchors[i].x, 1e-4) << i;
            EXPECT_NEAR(bodies[i].anchor.y, c.anchors[i].y, 1e-4) << i;
        }
    }
}

TEST(CutBuildersTest, GroupsRunOverIndexesOfOneRelation)
{
    auto left = [](std::vector<int> numbers) {
        std::vector<LayerEntry> entries;
        for (std::size_t k = 0; k < numbers.size(); ++k)
            entries.push_back(entry(L"x", numbers[k], {3, 1.f + k}));
        return entries;
    };
    auto right = [&](std::vector<int> numbers) {
        std::vector<LayerEntry> entries = left(std::move(numbers));
        for (LayerEntry& e : entries)
            e.bottom.x = e.top.x = 13;
        return entries;
    };
    struct Case
    {
        const char* name;
        std::vector<int> left, right;
        std::vector<CutGroup> groups;
    };
    const std::vector<Case> cases{
        {"the left topmost lower: one group of code 1", {1, 4}, {2}, {{0, 1, 1}}},
        {"the left topmost higher: one group of code 2", {3, 1}, {2}, {{0, 1, 2}}},
        {"one relation throughout", {3, 4, 5}, {1, 2, 5}, {{0, 2, 1}}},
        {"relations alternate", {3, 1, 4, 2}, {2, 4, 3, 2}, {{0, 0, 1}, {1, 1, 2}, {2, 3, 1}}},
        {"indexes without a right entry join the highest group", {1, 3, 5, 4}, {2, 4}, {{0, 3, 2}}},
        {"right entries beyond the left ones join it too", {3, 2}, {1, 4, 5, 2}, {{0, 0, 1}, {1, 1, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ColumnPair pair =
            pairOf({3, 9}, kLE, {13, 9}, kRE, left(c.left), right(c.right), kPairNoCommonLayer, 0);
        EXPECT_EQ(cutGroupsOf(pair), c.groups);
        EXPECT_TRUE(tiling::tilesPair(pair, buildLayerManyToManyLast(pair, kFeet, BodyBuilder(false))));
    }
}

TEST(CutBuildersTest, DispatcherNamesTheFeetAfterEachBoreholesLog)
{
    LayerCaseDispatcher dispatcher;
    registerCutCaseBuilders(dispatcher);
    dispatcher.setSplitLineCheck({});
    LayerCaseContext context;
    context.lithologyAt = [](const std::wstring& borehole, const std::wstring& depthText) {
        return depthText == L"9.00" ? L"log" + borehole : std::wstring();
    };
    const std::vector<Row> rows = handWorkedRows();
    struct Case
    {
        const Row& row;
        LayerCaseKind kind;
        std::vector<std::wstring> feet; // the first body, and the foot of the right column if any
    };
    for (const Case& c : {Case{rows[0], LayerCaseKind::ManyToManyLast, {L"log1", L"log2"}},
                          Case{rows[3], LayerCaseKind::ManyToAny, {L"log1", L"log2"}},
                          Case{rows[5], LayerCaseKind::WedgesLeftMany, {L"log1"}},
                          Case{rows[6], LayerCaseKind::WedgesRightMany, {L"log2"}}}) {
        SCOPED_TRACE(c.row.name);
        EXPECT_EQ(chooseLayerCase(c.row.pair), c.kind);
        const LayerCases bodies = dispatcher.buildLayerCases(context, c.row.pair);
        ASSERT_EQ(bodies.size(), c.row.bodies.size());
        EXPECT_EQ(bodies.front().text, c.feet.front());
        if (c.feet.size() == 2)
            EXPECT_EQ(bodies[c.row.pair.left.entries.size() + 1].text, c.feet.back());
        else
            EXPECT_EQ(bodies.back().text, L"key"); // the host keeps the key
    }
    // Without a log at the side's bottom the foot takes the key.
    context.lithologyAt = {};
    EXPECT_EQ(dispatcher.buildLayerCases(context, rows[3].pair).front().text, L"key");
}

/// A random log of 1 to 12 layers drawn from `iges`, so that layers repeat and cross between the
/// columns. Depths have three decimals: a side's bottom text must still find its layer, by which a
/// foot's IGE is looked up.
std::vector<std::pair<std::wstring, float>> randomLayers(std::mt19937& random, const std::wstring& iges)
{
    std::uniform_int_distribution<int> count(1, 12), step(100, 30000);
    std::uniform_int_distribution<std::size_t> ige(0, iges.size() - 1);
    std::vector<std::pair<std::wstring, float>> layers;
    float depth = 0;
    for (int i = count(random); i > 0; --i) {
        depth += float(step(random)) / 1000.f;
        layers.emplace_back(std::wstring(1, iges[ige(random)]), depth);
    }
    return layers;
}

const char* nameOf(LayerCaseKind kind)
{
    return survey::kKindNames[std::size_t(kind)];
}

/// How many of the layers that the two columns log inside the pair carry, just inside the gap at
/// their middle, a body of their own IGE. The probe stays within a thousandth of the layer's
/// thickness from the column, so that a steep contact beside a thin layer does not move it into the
/// next body. Layers thinner than a thousandth of a unit, and middles that a ground dipping beside
/// the column leaves outside every body, are not counted.
struct LabelTally
{
    int layers = 0;
    int matching = 0;
    std::map<std::string, int> failures; // by the kind and the side of the layer
};

void tallyLabels(const LayerCaseContext& context, LayerCaseKind kind, const ColumnPair& pair,
                 const LayerCases& bodies, const Points& ground, LabelTally& tally)
{
    const double gap = double(pair.right.start.x) - pair.left.start.x;
    for (PairSide side : {PairSide::Left, PairSide::Right}) {
        const std::vector<LoggedLayer> layers = loggedLayers(context, pair, side);
        for (std::size_t i = 0; i < layers.size(); ++i) {
            const LoggedLayer& layer = layers[i];
            const double thickness = std::fabs(double(layer.upper.y) - layer.lower.y);
            if (thickness < 1e-3)
                continue;
            const double inside = (side == PairSide::Left ? 1e-3 : -1e-3) * std::min(gap, thickness);
            const double x = layer.lower.x + inside, y = (double(layer.lower.y) + layer.upper.y) / 2;
            if (!ground.empty() && y >= tiling::tiling_detail::heightOn(ground, x) - 1e-3)
                continue;
            const LayerCase* found = nullptr;
            for (const LayerCase& body : bodies)
                if (tiling::tiling_detail::contains(body.contour, x, y))
                    found = &body;
            ++tally.layers;
            if (found != nullptr && found->text == layer.code) {
                ++tally.matching;
                continue;
            }
            std::ostringstream where;
            const bool host = pair.side(side).entries.empty();
            where << nameOf(kind) << (side == PairSide::Left ? ", left " : ", right ")
                  << (host                     ? "host"
                      : i == 0                 ? "foot"
                      : i + 1 == layers.size() ? "closing strip"
                                               : "strip");
            ++tally.failures[where.str()];
        }
    }
}

// Random couples, some of them without a common layer, on level and steep spans with negative
// elevations, with and without a ground above the top line or dipping through the layer: every pair
// of these builders is tiled by its bodies, each body is named after a real IGE, and beside each
// column the body at the middle of a logged layer carries that layer's IGE.
TEST(CutBuildersPropertyTest, RandomCouplesAreTiledAndCarryTheirLogs)
{
    std::mt19937 random(15201);
    std::uniform_real_distribution<float> mouth(-30, 30), gap(1, 40);
    std::uniform_int_distribution<int> scale(0, 4);
    const float kVerticalFactors[] = {10, 5, 2, 1, 0.5f};
    const BoreholeRef left{L"1", 1}, right{L"2", 1};
    std::map<LayerCaseKind, int> built;
    LabelTally own, dispatched;
    for (int round = 0; round < 4000; ++round) {
        TableBoreholeLogs logs;
        logs.orders = {{L"a", 1}, {L"b", 2}, {L"c", 3}, {L"d", 4},
                       {L"e", 5}, {L"f", 6}, {L"g", 7}, {L"h", 8}};
        // Every fourth couple shares no IGE, so that it has a single pair without a common layer.
        const bool apart = round % 4 == 3;
        logs.add(left.name, std::round(mouth(random) * 100) / 100,
                 randomLayers(random, apart ? L"abcd" : L"abcde"));
        logs.add(right.name, std::round(mouth(random) * 100) / 100,
                 randomLayers(random, apart ? L"efgh" : L"abcde"));
        const std::vector<ColumnEntry> columns = {{left, 0, logs.mouthElevation(left.name)},
                                                  {right, gap(random), logs.mouthElevation(right.name)}};
        const ColumnCells cells = buildColumnCells(columns, logs, kVerticalFactors[scale(random)]);
        const ColumnPositions mouths = toPositions(columns);
        LayerCaseContext context;
        context.lithologyAt = [&logs](const std::wstring& borehole, const std::wstring& depthText) {
            const std::optional<float> depth = readFloat(depthText);
            return depth ? logs.igeAtDepth(borehole, *depth) : std::wstring{};
        };
        for (const ColumnPair& pair : buildCouplePairs({left, right}, {logs, cells, mouths})) {
            const LayerCaseKind kind = chooseLayerCase(pair);
            if (kind != LayerCaseKind::ManyToManyLast && kind != LayerCaseKind::ManyToAny &&
                kind != LayerCaseKind::WedgesLeftMany && kind != LayerCaseKind::WedgesRightMany)
                continue;
            ++built[kind];
            SCOPED_TRACE("round " + std::to_string(round) + ", kind " + std::to_string(int(kind)));
            const Points ground =
                pair.hasTextsOnBothSides() ? tiling::randomGround(pair, round, random) : Points{};
            LayerCases bodies;
            const FootNames feet{footNameOf(context, pair, PairSide::Left),
                                 footNameOf(context, pair, PairSide::Right)};
            ASSERT_NO_THROW(bodies = build(kind, pair, BodyBuilder(round % 5 == 0, ground), feet));
            ASSERT_TRUE(tiling::tilesPair(pair, bodies, ground));
            for (const LayerCase& body : bodies)
                ASSERT_TRUE(logs.orders.contains(body.text))
                    << std::string(body.text.begin(), body.text.end());
            tallyLabels(context, kind, pair, bodies, ground, own);
            // Where the bodies contradict a log, the dispatcher takes the split line instead.
            if (contradictsLogs(context, pair, bodies))
                bodies = buildSplitLine(pair, feet, BodyBuilder(false, ground));
            tallyLabels(context, kind, pair, bodies, ground, dispatched);
        }
    }
    for (const auto& [kind, count] : built)
        std::cout << nameOf(kind) << ": " << count << " pairs\n";
    for (const auto& [name, tally] : {std::pair{"builders", &own}, {"dispatched", &dispatched}}) {
        std::cout << name << ": " << tally->matching << " of " << tally->layers
                  << " logged layers carry their IGE\n";
        for (const auto& [where, count] : tally->failures)
            std::cout << "  " << where << ": " << count << "\n";
    }
    EXPECT_EQ(built.size(), 4u);
    EXPECT_GE(own.matching, own.layers * 0.98);
    EXPECT_GE(dispatched.matching, dispatched.layers * 0.999);
}

} // namespace
} // namespace kv
