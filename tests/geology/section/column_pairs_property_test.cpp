/*
 * Runs the pair building on random logs and checks geometric rules instead of fixed results. One
 * test takes a single couple of columns and follows its pairs down both sides; the other
 * calculates whole sections, with an edge column wherever a distance is not 0, and regroups the
 * bodies by pair. Both use tiling::tilesPair to ask whether the bodies fill their pair. The
 * generators have constant seeds, so one build repeats the same rounds.
 */
#include "geology/section/body_tiling.h"
#include "geology/section/column_pairs.h"
#include "geology/section/layer_dispatch.h"
#include "geology/section/section_calculation.h"
#include "random_logs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <random>
#include <set>

namespace kv {
namespace {

using random_logs::randomLayers;

/// The y of each logged boundary of a column, the bottom last.
std::vector<float> boundariesOf(const ColumnCells& cells, const BoreholeRef& column)
{
    std::vector<float> ys;
    for (const LayerCell& cell : cells.at(column))
        ys.push_back(cell.bottomEdge[0].y);
    return ys;
}

// Returns void because the ASSERT macros need it, and they leave only this function: the caller
// goes on after a failure and has to ask HasFailure itself. Coordinates are compared exactly, so
// the pairs have to carry those of the cells over unchanged.
void checkSide(const std::vector<ColumnPair>& pairs, PairSide s, float edgeX, float mouthY,
               const std::vector<float>& boundaries, float lowerBottom, const std::string& where)
{
    // The pairs of a side stack from the mouth down without gap or overlap.
    float top = mouthY;
    // Keeps counts, where a plain set would hide a boundary taken by two pairs.
    std::multiset<float> met;
    // The pairs are stored from the deepest up, so the walk down from the mouth goes backwards.
    for (auto pair = pairs.rbegin(); pair != pairs.rend(); ++pair) {
        const ColumnSide& side = pair->side(s);
        ASSERT_EQ(side.start.y, top) << where;
        ASSERT_LE(side.end.y, side.start.y) << where;
        for (const SpacePoint& p : {side.start, side.end})
            ASSERT_EQ(p.x, edgeX) << where;
        float previous = side.end.y;
        for (const LayerEntry& e : side.entries) {
            ASSERT_EQ(e.bottom.x, edgeX) << where;
            ASSERT_EQ(e.top.x, edgeX) << where;
            // Strictly inside: a layer bottom on the pair's lower end is already counted through
            // side.end and would be met twice.
            ASSERT_TRUE(e.bottom.y > side.end.y && e.bottom.y < side.start.y) << where;
            ASSERT_GT(e.bottom.y, previous) << where; // the deepest first
            previous = e.bottom.y;
            met.insert(e.bottom.y);
        }
        met.insert(side.end.y);
        top = side.end.y;
    }
    const float bottom = boundaries.back();
    // A side may stop at its own column's bottom or be drawn on to the deeper of the two bottoms,
    // lowerBottom.
    EXPECT_TRUE(top == bottom || top == lowerBottom) << where;
    // Every boundary of the log but the column's bottom belongs to exactly one pair.
    for (std::size_t i = 0; i + 1 < boundaries.size(); ++i)
        EXPECT_EQ(met.count(boundaries[i]), 1u) << where << " boundary " << i;
}

TEST(ColumnPairsPropertyTest, PairsStackDownEachColumnAndTakeEveryBoundaryOnce)
{
    std::mt19937 random(20261229);
    std::uniform_real_distribution<float> mouth(-30, 30);
    const BoreholeRef left{L"1", 1}, right{L"2", 1};
    for (int round = 0; round < 4000; ++round) {
        TableBoreholeLogs logs;
        logs.orders = {{L"a", 1}, {L"b", 2}, {L"c", 3}, {L"d", 4}, {L"e", 5}};
        logs.add(left.name, std::round(mouth(random) * 100) / 100, randomLayers(random));
        logs.add(right.name, std::round(mouth(random) * 100) / 100, randomLayers(random));
        const std::vector<ColumnEntry> columns = {{left, 0, logs.mouthElevation(left.name)},
                                                  {right, 20, logs.mouthElevation(right.name)}};
        const ColumnCells cells = buildColumnCells(columns, logs, 2);
        const ColumnPositions mouths = toPositions(columns);
        const std::vector<ColumnPair> pairs = buildCouplePairs({left, right}, {logs, cells, mouths});
        ASSERT_FALSE(pairs.empty());
        const std::string where = "round " + std::to_string(round);
        const std::vector<float> leftBoundaries = boundariesOf(cells, left);
        const std::vector<float> rightBoundaries = boundariesOf(cells, right);
        const float lowerBottom = std::min(leftBoundaries.back(), rightBoundaries.back());
        // The pairs fill the space between the facing edges of the cells: the right edge of the
        // left column at 0 + 103.5 and the left edge of the right one at 20 + 100.5.
        checkSide(pairs, PairSide::Left, 103.5f, cells.at(left).front().topEdge[0].y, leftBoundaries,
                  lowerBottom, where);
        checkSide(pairs, PairSide::Right, 120.5f, cells.at(right).front().topEdge[0].y, rightBoundaries,
                  lowerBottom, where);
        // The split line, where a couple without a common layer and every pair that contradicts
        // a log go, cuts each pair into bodies that tile it.
        for (const ColumnPair& pair : pairs)
            EXPECT_TRUE(tiling::tilesPair(pair, buildSplitLineCase({}, pair))) << where;
        for (const ColumnPair& pair : pairs)
            EXPECT_TRUE(pair.kind == kPairNoCommonLayer ? pair.key == L"-1" : logs.orders.contains(pair.key))
                << where;
        // Stops at the first failing round after printing its logs and pairs; otherwise the loop
        // would run on, as the EXPECT checks don't end it.
        if (HasFailure()) {
            for (const auto& [name, b] : logs.boreholes) {
                std::wcout << name << L" z " << b.zText << L":";
                for (const LogLayer& l : b.layers)
                    std::wcout << L" " << l.ige << L" " << l.depthText;
                std::wcout << L"\n";
            }
            for (const ColumnPair& pair : pairs)
                std::wcout << pair.key << L" kind " << pair.kind << L" L " << pair.left.start.y << L" "
                           << pair.left.end.y << L" n" << pair.left.entries.size() << L" R "
                           << pair.right.start.y << L" " << pair.right.end.y << L" n"
                           << pair.right.entries.size() << L"\n";
            return;
        }
    }
}

/// The bodies of one couple, cut into the runs that share a pair.
std::vector<std::pair<const ColumnPair*, LayerCases>> bodiesByPair(const LayerCases& bodies)
{
    // Only neighbours are merged, so bodies of pairs A, A, B, A give three runs. Each run points
    // to the pair of its first body, so the bodies must outlive the result.
    std::vector<std::pair<const ColumnPair*, LayerCases>> runs;
    for (const LayerCase& body : bodies) {
        const bool samePair = !runs.empty() && runs.back().first->left == body.pair.left &&
                              runs.back().first->right == body.pair.right &&
                              runs.back().first->key == body.pair.key;
        if (!samePair)
            runs.push_back({&body.pair, {}});
        runs.back().second.push_back(body);
    }
    return runs;
}

TEST(ColumnPairsPropertyTest, RandomSectionsWithEdgeColumnsCalculateIntoTilingBodies)
{
    std::mt19937 random(4711);
    std::uniform_int_distribution<int> boreholeCount(1, 6), distance(0, 2), scale(0, 5);
    std::uniform_real_distribution<float> mouth(-30, 30), gap(0.5f, 40);
    LayerCaseDispatcher split;
    // Each kind above 0 gets the same builder, so pairs of these kinds are cut along the split
    // line whichever kind the dispatch chooses.
    for (int kind = 1; kind < int(LayerCaseKind::Count); ++kind)
        split.setBuilder(LayerCaseKind(kind), buildSplitLineCase);
    for (int round = 0; round < 300; ++round) {
        TableBoreholeLogs logs;
        logs.orders = {{L"a", 1}, {L"b", 2}, {L"c", 3}, {L"d", 4}, {L"e", 5}};
        SectionLineTable lines;
        SectionLineParamsTable params;
        float position = 0;
        // Counts down, so three boreholes are named 3, 2, 1 along the line; the first stands at 0
        // and each next one a random gap further.
        for (int b = boreholeCount(random); b > 0; --b) {
            const std::wstring name = std::to_wstring(b);
            logs.add(name, std::round(mouth(random) * 100) / 100, randomLayers(random), position);
            position += gap(random);
            lines[L"1:I"].push_back({name, 0});
        }
        // The distances are 0, 5 or 10 m. Braces evaluate their values from left to right, so the
        // order of the two draws is fixed.
        params[L"1:I"] = {L"", L"", distance(random) * 5, distance(random) * 5, 0, 0};
        SectionSource source;
        // The source holds pointers, so both tables have to live as long as the calculation uses
        // them.
        source.lines = &lines;
        source.params = &params;
        source.scales = {scale(random), scale(random)};
        SectionCalculation calculation(logs, source, split);
        ASSERT_NO_THROW(calculation.calcSection({L"1:I"})) << "round " << round;
        const SectionCalcResult& result = *calculation.results().find(L"1:I");
        for (const auto& [couple, bodies] : result.layerCases)
            for (const auto& [pair, run] : bodiesByPair(bodies))
                ASSERT_TRUE(tiling::tilesPair(*pair, run)) << "round " << round;
    }
}

} // namespace
} // namespace kv
