#include "geology/section/split_builders.h"

#include "body_tiling.h"
#include "geology/section/column_pairs.h"
#include "platform/numbers.h"
#include "random_logs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <random>
#include <stdexcept>

namespace kv {
namespace {

using Points = std::vector<SpacePoint>;

LayerEntry entry(const wchar_t* code, int number, SpacePoint bottom)
{
    return {code, number, L"1.00", bottom, bottom};
}

/// A pair of the layer "e" (number 5) with one left entry and the given right ones.
ColumnPair pairOf(SpacePoint ls, SpacePoint le, SpacePoint rs, SpacePoint re, LayerEntry leftEntry,
                  std::vector<LayerEntry> rightEntries)
{
    ColumnSide left{L"1", 1, L"0.0", L"9.00", ls, le, {std::move(leftEntry)}};
    ColumnSide right{L"2", 1, L"0.0", L"9.00", rs, re, std::move(rightEntries)};
    return {L"e", 5, 0, left, right};
}

const SpacePoint kLS{3, 10}, kLE{3, 0}, kRS{13, 10}, kRE{13, 0};
const SpacePoint kSteepLS{3, 110}, kSteepLE{3, 100};
// Two right layers over the right foot: "b" (3) from y 3 to 7, "c" (2) above it.
const std::vector<LayerEntry> kRightLayers{entry(L"b", 3, {13, 3}), entry(L"c", 2, {13, 7})};
// The same, with "d" (4) under "c" (3): the left layer "c" (3) is the upper end of the right column.
const std::vector<LayerEntry> kRightUpToLeft{entry(L"d", 4, {13, 3}), entry(L"c", 3, {13, 7})};

struct Row
{
    const char* name;
    ColumnPair pair;
    Points ground;
    bool nameNearHole;
    std::vector<tiling::ExpectedBody> bodies;
};

// Hand-worked pairs on level and steep spans and under a ground, for each side code.
TEST(SplitBuildersTest, BodiesLieOnTheirHandWorkedCorners)
{
    const std::vector<Row> rows{
        // The left layer lies lower than the right ones: A at 0.3 of the top line (6, 10), B at 0.7 of
        // the bottom line (10, 0). Each boundary meets the cut line: X (8, 5), Y0, and Y1 above Y0.
        {"code 1, level, named near the hole",
         pairOf(kLS, kLE, kRS, kRE, entry(L"a", 4, {3, 5}), kRightLayers),
         {},
         true,
         {{L"lf", {{3, 5}, {8, 5}, {10, 0}, kLE}, {8, 5}},
          {L"a", {kLS, {6, 10}, {8, 5}, {3, 5}}, {8, 5}},
          {L"rf", {{8.743243f, 3.141892f}, {13, 3}, kRE, {10, 0}}, {8, 3}},
          {L"b", {{7.276316f, 6.809211f}, {13, 7}, {13, 3}, {8.743243f, 3.141892f}}, {8, 7}},
          {L"c", {{6, 10}, kRS, {13, 7}, {7.276316f, 6.809211f}}, {8, 7}}}},
        // The left layer lies higher: A at 0.7 (10, 40) and B at 0.3 (6, 70), above A. The left
        // boundary's crossing (8, 55) lies left of and above A; A stays in the left layer's body.
        {"code 2, steep",
         pairOf(kSteepLS, kSteepLE, kRS, kRE, entry(L"a", 1, {3, 105}), kRightLayers),
         {},
         false,
         {{L"lf", {{3, 105}, {8, 55}, {6, 70}, kSteepLE}},
          {L"a", {kSteepLS, {10, 40}, {8, 55}, {3, 105}}},
          {L"rf", {{7.276316f, 60.427632f}, {13, 3}, kRE, {6, 70}}},
          {L"b", {{8.743243f, 49.425676f}, {13, 7}, {13, 3}, {7.276316f, 60.427632f}}},
          {L"c", {{10, 40}, kRS, {13, 7}, {8.743243f, 49.425676f}}}}},
        // Every entry carries the same number: the cut line of code 2, never the origin.
        {"code 0, level",
         pairOf(kLS, kLE, kRS, kRE, entry(L"a", 2, {3, 5}),
                {entry(L"b", 2, {13, 3}), entry(L"c", 2, {13, 7})}),
         {},
         false,
         {{L"lf", {{3, 5}, {8, 5}, {6, 0}, kLE}},
          {L"a", {kLS, {10, 10}, {8, 5}, {3, 5}}},
          {L"rf", {{7.276316f, 3.190789f}, {13, 3}, kRE, {6, 0}}},
          {L"b", {{8.743243f, 6.858108f}, {13, 7}, {13, 3}, {7.276316f, 3.190789f}}},
          {L"c", {{10, 10}, kRS, {13, 7}, {8.743243f, 6.858108f}}}}},
        // Under a hill A lies on the ground at x = 6, and each top body takes the ground up to A.
        {"code 1 under the ground",
         pairOf(kLS, kLE, kRS, kRE, entry(L"a", 4, {3, 5}), kRightLayers),
         {kLS, {5, 14}, {11, 12}, kRS},
         false,
         {{L"lf", {{3, 5}, {8.536585f, 5}, {10, 0}, kLE}},
          {L"a", {kLS, {5, 14}, {6, 13.666667f}, {8.536585f, 5}, {3, 5}}},
          {L"rf", {{9.083744f, 3.130542f}, {13, 3}, kRE, {10, 0}}},
          {L"b", {{8, 6.833333f}, {13, 7}, {13, 3}, {9.083744f, 3.130542f}}},
          {L"c", {{6, 13.666667f}, {11, 12}, kRS, {13, 7}, {8, 6.833333f}}}}},
        // Code 3. The pair's own layer comes first: the left foot as a wedge to the middle of the
        // bottom line H (8, 0). Then "d" (4) on the right: the right foot up to its boundary, to 0.3
        // of the previous chord from the left column, (4.5, 3.5). What remains, "c" on both sides
        // over "d" on the right, is split along the line of code 2 from A (10, 10) to B on the
        // remaining lower boundary at x = 6.
        {"code 3, level",
         pairOf(kLS, kLE, kRS, kRE, entry(L"c", 3, {3, 5}), kRightUpToLeft),
         {},
         false,
         {{L"lf", {{3, 5}, {8, 0}, kLE}},
          {L"rf", {{13, 3}, kRE, {8, 0}, {4.5f, 3.5f}}},
          {L"c", {kLS, {10, 10}, {6, 3.411765f}, {4.5f, 3.5f}, {3, 5}}},
          {L"d", {{8.320624f, 7.233969f}, {13, 7}, {13, 3}, {6, 3.411765f}}},
          {L"c", {{10, 10}, kRS, {13, 7}, {8.320624f, 7.233969f}}}}},
        // The same on a steep span: the last crossing (8.33, 53.75) lies left of and above A (10, 40).
        {"code 3, steep, named near the hole",
         pairOf(kSteepLS, kSteepLE, kRS, kRE, entry(L"c", 3, {3, 104}), kRightUpToLeft),
         {},
         true,
         {{L"lf", {{3, 104}, {8, 50}, kSteepLE}, {8, 104}},
          {L"rf", {{13, 3}, kRE, {8, 50}, {4.5f, 87.8f}}, {8, 3}},
          {L"c", {kSteepLS, {10, 40}, {6, 72.835294f}, {4.5f, 87.8f}, {3, 104}}, {8, 104}},
          {L"d", {{8.325123f, 53.748768f}, {13, 7}, {13, 3}, {6, 72.835294f}}, {8, 7}},
          {L"c", {{10, 40}, kRS, {13, 7}, {8.325123f, 53.748768f}}, {8, 7}}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const LayerCases bodies =
            buildLayerOneToMany(row.pair, {L"lf", L"rf"}, BodyBuilder(row.nameNearHole, row.ground));
        tiling::expectBodies(bodies, row.bodies, 2e-4);
        EXPECT_TRUE(tiling::tilesPair(row.pair, bodies, row.ground));
    }
}

CornerRecord record(SpacePoint point, float fraction, SpacePoint from, SpacePoint to, CornerFlag ends)
{
    return {{{point, CornerFlag::PinchOut}, fraction}, {{from, ends}, {to, ends}}};
}

// Each body of the direct split records where it meets the cut line, the top and the bottom line.
TEST(SplitBuildersTest, DirectSplitRecordsItsPinchOuts)
{
    const ColumnPair pair = pairOf(kLS, kLE, kRS, kRE, entry(L"a", 4, {3, 5}), kRightLayers);
    const LayerCases bodies = buildLayerOneToMany(pair, {L"lf", L"rf"}, BodyBuilder(false));
    ASSERT_EQ(bodies.size(), 5u);
    const SpacePoint a{6, 10}, b{10, 0}, x{8, 5};
    const SpacePoint y0 = bodies[2].contour[0], y1 = bodies[3].contour[0];
    auto top = [&](float t) { return record(a, t, kLS, kRS, CornerFlag::OnColumn); };
    auto bottom = [&](float t) { return record(b, t, kLE, kRE, CornerFlag::OnColumn); };
    auto cut = [&](SpacePoint p, float t) { return record(p, t, a, b, CornerFlag::PinchOut); };
    const float ty0 = 0.6858108f, ty1 = 0.3190789f;
    const std::vector<std::vector<CornerRecord>> expected{
        {bottom(0.5f), cut(x, 0.5f), top(0.3f)}, {top(0.5f), cut(x, 0.5f), bottom(0.7f)},
        {cut(y0, ty0), bottom(0.7f), top(0.3f)}, {cut(y1, ty1), cut(y0, ty0), bottom(0.7f), top(0.3f)},
        {cut(y1, ty1), top(0.3f), bottom(0.7f)},
    };
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& corners = bodies[i].corners;
        ASSERT_EQ(corners.size(), expected[i].size());
        for (std::size_t k = 0; k < corners.size(); ++k) {
            EXPECT_EQ(corners[k].segment, expected[i][k].segment);
            EXPECT_EQ(corners[k].corner.corner.point, expected[i][k].corner.corner.point);
            EXPECT_NEAR(corners[k].corner.fraction, expected[i][k].corner.fraction, 1e-5);
        }
    }
    EXPECT_EQ(bodies[1].leftEdge, (CornerPair{{kLS, CornerFlag::OnColumn}, {{3, 5}, CornerFlag::OnColumn}}));
    EXPECT_EQ(bodies[1].rightEdge, (CornerPair{{a, CornerFlag::PinchOut}, {x, CornerFlag::PinchOut}}));

    // The layer-by-layer pass leaves its bodies without records.
    const ColumnPair walked = pairOf(kLS, kLE, kRS, kRE, entry(L"c", 3, {3, 5}), kRightUpToLeft);
    for (const LayerCase& body : buildLayerOneToMany(walked, {L"lf", L"rf"}, BodyBuilder(false)))
        EXPECT_TRUE(body.corners.empty());
}

TEST(SplitBuildersTest, PairWithoutALeftEntryFailsBeforeBuilding)
{
    ColumnPair pair = pairOf(kLS, kLE, kRS, kRE, entry(L"a", 4, {3, 5}), kRightLayers);
    pair.left.entries.clear();
    EXPECT_THROW(buildLayerOneToMany(pair, {L"lf", L"rf"}, BodyBuilder(false)), std::out_of_range);
}

// Registered for its case, the builder names each foot after its own borehole's log.
TEST(SplitBuildersTest, DispatcherBuildsOneToManyPairsWithTheirOwnFeet)
{
    LayerCaseDispatcher dispatcher;
    registerSplitCaseBuilders(dispatcher);
    LayerCaseContext context;
    context.lithologyAt = [](const std::wstring& borehole, const std::wstring&) {
        return borehole == L"1" ? std::wstring(L"left soil") : std::wstring(L"right soil");
    };
    for (const ColumnPair& pair : {pairOf(kLS, kLE, kRS, kRE, entry(L"a", 4, {3, 5}), kRightLayers),
                                   pairOf(kLS, kLE, kRS, kRE, entry(L"c", 3, {3, 5}), kRightUpToLeft)}) {
        const LayerCases bodies = dispatcher.buildLayerCases(context, pair);
        ASSERT_EQ(bodies.size(), 5u);
        EXPECT_EQ(bodies[0].text, L"left soil");
        EXPECT_TRUE(tiling::tilesPair(pair, bodies));
        EXPECT_FALSE(contradictsLogs(context, pair, bodies));
    }
}

struct LabelCount
{
    int layers = 0;
    int named = 0;
};

/// The bodies whose outline runs along the column at x through height y (within 1e-4 of x: the cut
/// at a ground that falls steeply to the column puts points on it in single precision).
std::vector<const LayerCase*> bodiesBeside(const LayerCases& bodies, float x, double y)
{
    std::vector<const LayerCase*> found;
    for (const LayerCase& body : bodies) {
        const auto& c = body.contour;
        for (std::size_t k = 0; k < c.size(); ++k) {
            const SpacePoint& a = c[k];
            const SpacePoint& b = c[(k + 1) % c.size()];
            if (std::fabs(a.x - x) < 1e-4f && std::fabs(b.x - x) < 1e-4f && std::min(a.y, b.y) < y &&
                y < std::max(a.y, b.y)) {
                found.push_back(&body);
                break;
            }
        }
    }
    return found;
}

/// Beside each column, the body at the middle of each logged layer carries the layer's IGE. Layers
/// that the ground cuts off at their middle within 1% of the gap from the column are not counted.
void countLabels(const LayerCaseContext& context, const ColumnPair& pair, const LayerCases& bodies,
                 const Points& ground, LabelCount& count, const std::string& where)
{
    for (PairSide side : {PairSide::Left, PairSide::Right}) {
        const float x = pair.side(side).start.x;
        const double inside =
            x + (side == PairSide::Left ? 1e-2 : -1e-2) * (pair.right.start.x - pair.left.start.x);
        for (const LoggedLayer& layer : loggedLayers(context, pair, side)) {
            const double y = (double(layer.lower.y) + layer.upper.y) / 2;
            if (std::fabs(double(layer.upper.y) - layer.lower.y) < 1e-3 ||
                (!ground.empty() && y > std::min(tiling::tiling_detail::heightOn(ground, x),
                                                 tiling::tiling_detail::heightOn(ground, inside)) -
                                            1e-3))
                continue;
            ++count.layers;
            const std::vector<const LayerCase*> found = bodiesBeside(bodies, x, y);
            if (found.size() == 1 && found[0]->text == layer.code)
                ++count.named;
            else
                std::wcout << std::wstring(where.begin(), where.end()) << L": the layer " << layer.code
                           << L" beside column " << int(side) << L" lies in " << found.size() << L" bodies"
                           << (found.empty() ? std::wstring() : L", " + found[0]->text) << L"\n";
        }
    }
}

/// Random couples of random logs (1 to 12 layers of five IGEs, repeated and crossed, unequal depths,
/// mouths up to 60 m apart, gaps from 2 to 40 units, negative elevations), every pair with one
/// left entry and two or more right ones, with random grounds where the pair reaches the surface.
TEST(SplitBuildersTest, RandomCouplesAreTiledAndNamedAfterTheirLogs)
{
    std::mt19937 random(20261229);
    std::uniform_real_distribution<float> mouth(-30, 30), gap(2, 40);
    const BoreholeRef left{L"1", 1}, right{L"2", 1};
    LabelCount labels;
    int pairs = 0;
    for (int round = 0; round < 6000; ++round) {
        TableBoreholeLogs logs;
        logs.orders = {{L"a", 1}, {L"b", 2}, {L"c", 3}, {L"d", 4}, {L"e", 5}};
        logs.add(left.name, std::round(mouth(random) * 100) / 100, random_logs::randomLayers(random));
        logs.add(right.name, std::round(mouth(random) * 100) / 100, random_logs::randomLayers(random));
        const std::vector<ColumnEntry> columns = {{left, 0, logs.mouthElevation(left.name)},
                                                  {right, gap(random), logs.mouthElevation(right.name)}};
        const ColumnCells cells = buildColumnCells(columns, logs, 2);
        const ColumnPositions mouths = toPositions(columns);
        LayerCaseContext context;
        // The pair's depth texts have two decimals; the logs' depths up to three.
        context.lithologyAt = [&logs](const std::wstring& borehole, const std::wstring& depthText) {
            const std::optional<float> depth = readFloat(depthText);
            for (const LogLayer& layer : logs.layers(borehole))
                if (depth && std::fabs(layer.depth - *depth) < 0.0051f)
                    return layer.ige;
            return std::wstring{};
        };
        for (const ColumnPair& pair : buildCouplePairs({left, right}, {logs, cells, mouths})) {
            if (chooseLayerCase(pair) != LayerCaseKind::OneToMany)
                continue;
            ++pairs;
            const Points ground =
                pair.hasTextsOnBothSides() ? tiling::randomGround(pair, round, random) : Points{};
            const std::string where = "round " + std::to_string(round);
            LayerCases bodies;
            ASSERT_NO_THROW(bodies = buildLayerOneToMany(pair,
                                                         {footNameOf(context, pair, PairSide::Left),
                                                          footNameOf(context, pair, PairSide::Right)},
                                                         BodyBuilder(round % 4 == 0, ground)))
                << where;
            ASSERT_TRUE(tiling::tilesPair(pair, bodies, ground)) << where;
            for (const LayerCase& body : bodies)
                EXPECT_TRUE(logs.orders.contains(body.text)) << where;
            countLabels(context, pair, bodies, ground, labels, where);
        }
    }
    std::cout << pairs << " pairs; " << labels.named << " of " << labels.layers
              << " logged layers carry their IGE\n";
    EXPECT_GT(pairs, 500);
    EXPECT_EQ(labels.named, labels.layers);
}

/// The walk's first number is cut as its column's lowest layer, so at least one step is taken.
bool takesAStep(const ColumnPair& pair)
{
    const int n = collectPairNumbers(pair).front();
    const ColumnSide& side = pair.getRightNumberState(n) == 2 ? pair.right : pair.left;
    const bool carried = std::any_of(side.entries.begin(), side.entries.end(),
                                     [n](const LayerEntry& e) { return e.number == n; });
    return !side.entries.empty() && (!carried || side.entries.front().number == n);
}

/// Pairs whose left layer is the upper end of the right column's numbers hardly come out of the
/// pairing of real logs (a layer met in both columns is a pair of its own), so they are made here:
/// level and steep spans, gaps of 0.5 to 40 units, the right numbers in stratigraphic order or
/// crossed and repeated, with and without ground.
TEST(SplitBuildersTest, RandomLayerByLayerPairsAreTiledAndNamedAfterTheirLogs)
{
    static const wchar_t* const kIges[] = {L"", L"a", L"b", L"c", L"d", L"e", L"f", L"g"};
    std::mt19937 random(4711);
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    LayerCaseContext context;
    context.lithologyAt = [](const std::wstring& borehole, const std::wstring&) {
        return std::wstring(borehole == L"1" ? L"lf" : L"rf");
    };
    LabelCount labels;
    int stepped = 0;
    constexpr int kRounds = 3000;
    for (int round = 0; round < kRounds; ++round) {
        const float width = 0.5f + 40 * unit(random);
        const float lx = 3, rx = lx + width;
        const float steep = round % 2 == 0 ? 0.f : (unit(random) - 0.5f) * 200;
        const float lTop = 50 + 10 * unit(random), lBottom = lTop - 1 - 40 * unit(random);
        const float rTop = lTop + steep + 10 * unit(random), rBottom = rTop - 1 - 40 * unit(random);
        const int a = 1 + int(unit(random) * 4);
        std::vector<int> numbers{a, a + 1 + int(unit(random) * (6 - a))};
        for (int k = int(unit(random) * 5); k > 0; --k)
            numbers.push_back(a + int(unit(random) * (7 - a)));
        if (round % 3 != 0)
            std::sort(numbers.rbegin(), numbers.rend()); // the deepest layer at the bottom
        else
            std::shuffle(numbers.begin(), numbers.end(), random);
        std::vector<float> ys;
        for (std::size_t k = 0; k < numbers.size(); ++k)
            ys.push_back(rBottom + (rTop - rBottom) * (0.02f + 0.96f * unit(random)));
        std::sort(ys.begin(), ys.end());
        std::vector<LayerEntry> right;
        for (std::size_t k = 0; k < numbers.size(); ++k)
            right.push_back(entry(kIges[numbers[k]], numbers[k], {rx, ys[k]}));
        ColumnPair pair = pairOf(
            {lx, lTop}, {lx, lBottom}, {rx, rTop}, {rx, rBottom},
            entry(kIges[a], a, {lx, lBottom + (lTop - lBottom) * (0.05f + 0.9f * unit(random))}), right);
        pair.number = 1 + int(unit(random) * 7);
        ColumnPair numbered(pair);
        numbered.collectNumbersDescending(PairSide::Left);
        numbered.collectNumbersDescending(PairSide::Right);
        ASSERT_EQ(numbered.compareSideNumbers(), 3);
        stepped += takesAStep(pair) ? 1 : 0;

        const Points ground = tiling::randomGround(pair, round, random);
        const std::string where = "round " + std::to_string(round);
        LayerCases bodies;
        ASSERT_NO_THROW(bodies =
                            buildLayerOneToMany(pair, {L"lf", L"rf"}, BodyBuilder(round % 4 == 0, ground)))
            << where;
        ASSERT_TRUE(tiling::tilesPair(pair, bodies, ground)) << where;
        countLabels(context, pair, bodies, ground, labels, where);
    }
    std::cout << stepped << " of " << kRounds << " pairs walked layer by layer; " << labels.named << " of "
              << labels.layers << " logged layers carry their IGE\n";
    EXPECT_GT(stepped, kRounds / 2);
    EXPECT_EQ(labels.named, labels.layers);
}

} // namespace
} // namespace kv
