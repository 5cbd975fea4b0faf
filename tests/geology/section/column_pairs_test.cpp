/*
 * Checks how the strip between two borehole columns is divided into pairs, one for each layer both
 * logs share, and how boreholes are first joined into couples. The tests of a single couple go
 * through the Couple fixture, whose pairs() places the columns, builds their cells and mouth
 * positions and hands these with the logs to buildCouplePairs. Pairs come back from the deepest
 * up, and each side carries its end points on the facing edge, its depth texts and the layer
 * boundaries inside it. A parameterised suite covers the region below the deepest shared layer,
 * where the two logs may stop at different elevations.
 */
#include "geology/section/column_pairs.h"

#include "platform/text.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

using Layers = std::vector<std::pair<std::wstring, float>>;

/// Two columns 1 unit a metre deep, the left one at x 0 and the right one at x 20, so that the left
/// column's facing edge is x 103.5 and the right one's x 120.5; a mouth at elevation z stands at y z.
struct Couple
{
    TableBoreholeLogs logs;
    // This and mouths stay unfilled until pairs() has run, so a test that passes them to a builder
    // itself has to call pairs() first.
    ColumnCells cells;
    ColumnPositions mouths;
    BoreholeRef left{L"1", 1};
    BoreholeRef right{L"2", 1};

    // Each layer is given with the depth of its bottom, and the first starts at the mouth: {a, 2},
    // {b, 5} under a mouth at 100 puts a between y 100 and 98 and b between 98 and 95.
    Couple(float zLeft, const Layers& leftLayers, float zRight, const Layers& rightLayers)
    {
        // A pair reports the number of its layer from this table, for example 4 for x, so a test
        // that checks numbers can only use layers listed here.
        logs.orders = {{L"a", 1}, {L"b", 2}, {L"c", 3}, {L"x", 4}, {L"y", 5}};
        logs.add(left.name, zLeft, leftLayers);
        logs.add(right.name, zRight, rightLayers);
    }

    // Works from the present left and right on each call, so a test may change either one after
    // construction and before calling this.
    std::vector<ColumnPair> pairs()
    {
        const std::vector<ColumnEntry> columns = {{left, 0, logs.mouthElevation(left.name)},
                                                  {right, 20, logs.mouthElevation(right.name)}};
        cells = buildColumnCells(columns, logs, 1);
        mouths = toPositions(columns);
        return buildCouplePairs({left, right}, {logs, cells, mouths});
    }
};

// Keeps order and repeats, so a comparison also checks that the deepest pair comes first and that
// a layer matched twice shows up twice.
std::vector<std::wstring> keysOf(const std::vector<ColumnPair>& pairs)
{
    std::vector<std::wstring> keys;
    for (const ColumnPair& pair : pairs)
        keys.push_back(pair.key);
    return keys;
}

std::vector<std::wstring> depthsOf(const std::vector<LayerEntry>& entries)
{
    std::vector<std::wstring> depths;
    for (const LayerEntry& e : entries)
        depths.push_back(e.depthText);
    return depths;
}

TEST(ColumnPairsTest, ColumnsWithoutACommonLayerMakeOnePairOverBothWholeColumns)
{
    // Each side runs from its mouth to the bottom of its own log, 5 deep on the left and 4 on the
    // right, so the ends at y 95 and 96 need not be level. With no layer to name the pair, the key
    // is -1 and the number 0.
    Couple couple(100, {{L"a", 2}, {L"b", 5}}, 100, {{L"c", 3}, {L"x", 4}});
    const std::vector<ColumnPair> pairs = couple.pairs();
    ASSERT_EQ(pairs.size(), 1u);
    const ColumnPair& pair = pairs[0];
    EXPECT_EQ(pair.kind, kPairNoCommonLayer);
    EXPECT_EQ(pair.key, L"-1");
    EXPECT_EQ(pair.number, 0);
    // Only the boundary at depth 2 is an entry. The one at depth 5 closes the log and is already
    // the side's end.
    EXPECT_EQ(pair.left, (ColumnSide{L"1",
                                     1,
                                     L"0.0",
                                     L"5.00",
                                     {103.5f, 100, 0},
                                     {103.5f, 95, 0},
                                     {LayerEntry{L"a", 1, L"2.00", {103.5f, 100, 0}, {103.5f, 98, 0}}}}));
    EXPECT_EQ(pair.right, (ColumnSide{L"2",
                                      1,
                                      L"0.0",
                                      L"4.00",
                                      {120.5f, 100, 0},
                                      {120.5f, 96, 0},
                                      {LayerEntry{L"c", 3, L"3.00", {120.5f, 100, 0}, {120.5f, 97, 0}}}}));
}

TEST(ColumnPairsTest, EqualLogsMakeOnePlainPairALayerFromTheDeepestUp)
{
    // The right mouth is 1 lower and the right depths are 1 smaller, so both shared boundaries lie
    // level, at y 98 and 95, and only the mouths differ.
    Couple couple(100, {{L"a", 2}, {L"b", 5}}, 99, {{L"a", 1}, {L"b", 4}});
    const std::vector<ColumnPair> pairs = couple.pairs();
    ASSERT_EQ(keysOf(pairs), (std::vector<std::wstring>{L"b", L"a"}));
    const ColumnPair& b = pairs[0];
    // The pair of b starts where a ends, at depth 2. The pair of a has no match above it and
    // therefore starts at the mouth, whose text is "0.0" and not "0.00".
    EXPECT_EQ(b.left, (ColumnSide{L"1", 1, L"2.00", L"5.00", {103.5f, 98, 0}, {103.5f, 95, 0}, {}}));
    EXPECT_EQ(b.right, (ColumnSide{L"2", 1, L"1.00", L"4.00", {120.5f, 98, 0}, {120.5f, 95, 0}, {}}));
    const ColumnPair& a = pairs[1];
    EXPECT_EQ(a.left, (ColumnSide{L"1", 1, L"0.0", L"2.00", {103.5f, 100, 0}, {103.5f, 98, 0}, {}}));
    EXPECT_EQ(a.right, (ColumnSide{L"2", 1, L"0.0", L"1.00", {120.5f, 99, 0}, {120.5f, 98, 0}, {}}));
    for (const ColumnPair& pair : pairs) {
        EXPECT_EQ(pair.kind, kPairPlain);
        EXPECT_EQ(pair.number, pair.key == L"a" ? 1 : 2);
    }
}

/// The region below the deepest common layer "a": one rule for every mouth and every end.
struct BottomCase
{
    const char* what;
    float zLeft;
    Layers left;
    float zRight;
    Layers right;
    // Both ends take the lower of the two log bottoms, except where the log that stops at "a" is
    // itself the lower one: then each side keeps its own bottom.
    SpacePoint leftEnd, rightEnd;
    // If only one log goes on below "a", its last layer is the key. If both do, the column with
    // the higher mouth supplies it, and the left one when the mouths are level.
    const wchar_t* key;
    // The special kind needs two things at once: the right log stops at "a" and the left mouth is
    // higher. With the right mouth higher, the same ending stays plain.
    int kind;
};

class BottomPairTest : public testing::TestWithParam<BottomCase>
{};

TEST_P(BottomPairTest, EndsAtTheLowerBottomOnBothFacingEdges)
{
    const BottomCase& c = GetParam();
    Couple couple(c.zLeft, c.left, c.zRight, c.right);
    const std::vector<ColumnPair> pairs = couple.pairs();
    ASSERT_EQ(keysOf(pairs), (std::vector<std::wstring>{c.key, L"a"}));
    const ColumnPair& bottom = pairs[0];
    // Relies on each case listing "a" first in both logs: these depths are then the bottoms of
    // "a", where the region starts. A new case has to keep that order.
    const float vL = c.left.front().second, vR = c.right.front().second;
    EXPECT_EQ(bottom.left.start, (SpacePoint{103.5f, c.zLeft - vL, 0}));
    EXPECT_EQ(bottom.right.start, (SpacePoint{120.5f, c.zRight - vR, 0}));
    EXPECT_EQ(bottom.left.end, c.leftEnd);
    EXPECT_EQ(bottom.right.end, c.rightEnd);
    // The texts give each log's own last depth even where the end is carried further down. In the
    // first case the left text is 4.00, although the end at y 92 lies 8 below the mouth.
    EXPECT_EQ(bottom.left.bottomDepthText, floatToString(c.left.back().second, 2));
    EXPECT_EQ(bottom.right.bottomDepthText, floatToString(c.right.back().second, 2));
    EXPECT_EQ(bottom.kind, c.kind);
    EXPECT_EQ(bottom.number, couple.logs.layerOrder(c.key));
    // The common layer is each log's first: every boundary between it and the log's last is an entry.
    const auto between = [](const Layers& layers) { return layers.size() > 1 ? layers.size() - 2 : 0; };
    // A log of one layer counts as 0 through the size check, since size() - 2 is unsigned and
    // would wrap to a huge number. The log a, x, c counts 1.
    EXPECT_EQ(bottom.left.entries.size(), between(c.left));
    EXPECT_EQ(bottom.right.entries.size(), between(c.right));
    // The pair of the common layer starts where the bottom pair does.
    EXPECT_EQ(pairs[1].left.end, bottom.left.start);
    EXPECT_EQ(pairs[1].right.end, bottom.right.start);
}

// In the first case the logs bottom out at 100 - 4 = 96 and 98 - 6 = 92, so both ends lie at 92.
// In "left ends lower, left mouth higher" the left log stops at 100 - 5 = 95, below the right
// bottom at 98 - 2 = 96, and the ends stay apart.
INSTANTIATE_TEST_SUITE_P(
    ColumnPairsTest, BottomPairTest,
    testing::Values(BottomCase{"both go on, left mouth higher, right deeper",
                               100,
                               {{L"a", 2}, {L"b", 3}, {L"x", 4}},
                               98,
                               {{L"a", 1}, {L"c", 6}},
                               {103.5f, 92, 0},
                               {120.5f, 92, 0},
                               L"x",
                               kPairPlain},
                    BottomCase{"both go on, left mouth higher, left deeper",
                               100,
                               {{L"a", 2}, {L"b", 9}},
                               98,
                               {{L"a", 1}, {L"c", 3}},
                               {103.5f, 91, 0},
                               {120.5f, 91, 0},
                               L"b",
                               kPairPlain},
                    BottomCase{"both go on, right mouth higher: the right soil names it",
                               98,
                               {{L"a", 1}, {L"b", 4}},
                               100,
                               {{L"a", 2}, {L"c", 3}},
                               {103.5f, 94, 0},
                               {120.5f, 94, 0},
                               L"c",
                               kPairPlain},
                    // Level mouths put the left end at a column point, never at the bare offset (3, 0, 0).
                    BottomCase{"level mouths",
                               100,
                               {{L"a", 2}, {L"b", 5}},
                               100,
                               {{L"a", 3}, {L"c", 4}},
                               {103.5f, 95, 0},
                               {120.5f, 95, 0},
                               L"b",
                               kPairPlain},
                    // Left log ends lower: the left side pinches, the right one ends at its own bottom; this
                    // was no pair at all, and named after the common layer.
                    BottomCase{"left ends lower, left mouth higher",
                               100,
                               {{L"a", 5}},
                               98,
                               {{L"a", 1}, {L"c", 2}},
                               {103.5f, 95, 0},
                               {120.5f, 96, 0},
                               L"c",
                               kPairPlain},
                    // Right end on the right column, not on the left one.
                    BottomCase{"left ends higher, right mouth higher",
                               98,
                               {{L"a", 3}},
                               100,
                               {{L"a", 2}, {L"x", 5}, {L"c", 8}},
                               {103.5f, 92, 0},
                               {120.5f, 92, 0},
                               L"c",
                               kPairPlain},
                    BottomCase{"left ends lower, right mouth higher",
                               99,
                               {{L"a", 6}},
                               100,
                               {{L"a", 2}, {L"c", 4}},
                               {103.5f, 93, 0},
                               {120.5f, 96, 0},
                               L"c",
                               kPairPlain},
                    BottomCase{"right ends higher, left mouth higher",
                               100,
                               {{L"a", 2}, {L"b", 5}},
                               99,
                               {{L"a", 3}},
                               {103.5f, 95, 0},
                               {120.5f, 95, 0},
                               L"b",
                               kPairBottomRightEnds},
                    BottomCase{"right ends lower, left mouth higher",
                               100,
                               {{L"a", 2}, {L"b", 3}},
                               99,
                               {{L"a", 4}},
                               {103.5f, 97, 0},
                               {120.5f, 95, 0},
                               L"b",
                               kPairBottomRightEnds},
                    BottomCase{"right ends lower, right mouth higher",
                               99,
                               {{L"a", 1}, {L"b", 3}},
                               100,
                               {{L"a", 6}},
                               {103.5f, 96, 0},
                               {120.5f, 94, 0},
                               L"b",
                               kPairPlain}));

TEST(ColumnPairsTest, BottomPairTakesTheBoundariesBetweenTheCommonLayerAndEachDepth)
{
    // On the left the region runs from depth 2 to 6 and holds 3 and 4; on the right it runs from 1
    // to 5 and holds 2. The limits themselves are no entries, and entries are listed from the
    // deepest up.
    Couple below(100, {{L"a", 2}, {L"b", 3}, {L"x", 4}, {L"c", 6}}, 100, {{L"a", 1}, {L"y", 2}, {L"z", 5}});
    const std::vector<ColumnPair> withBottom = below.pairs();
    ASSERT_EQ(keysOf(withBottom), (std::vector<std::wstring>{L"c", L"a"}));
    EXPECT_EQ(depthsOf(withBottom[0].left.entries), (std::vector<std::wstring>{L"4.00", L"3.00"}));
    EXPECT_EQ(depthsOf(withBottom[0].right.entries), (std::vector<std::wstring>{L"2.00"}));
    EXPECT_EQ(withBottom[0].left.entries[0].bottom, (SpacePoint{103.5f, 96, 0}));
    EXPECT_EQ(withBottom[0].right.entries[0].bottom, (SpacePoint{120.5f, 98, 0}));
}

TEST(ColumnPairsTest, RepeatedLayersTakeTheLowestFreeOccurrenceOnTheRight)
{
    // Matching starts at the bottom: the left a at 3 takes the right a at 4, b takes b, and the
    // left a at 1 gets the right a at 2. Had the deepest a taken the upper one on the right, no b
    // would be left above it.
    Couple couple(100, {{L"a", 1}, {L"b", 2}, {L"a", 3}}, 100, {{L"a", 2}, {L"b", 3}, {L"a", 4}});
    const std::vector<ColumnPair> pairs = couple.pairs();
    ASSERT_EQ(keysOf(pairs), (std::vector<std::wstring>{L"a", L"b", L"a"}));
    EXPECT_EQ(pairs[0].right.bottomDepthText, L"4.00");
    EXPECT_EQ(pairs[1].right.bottomDepthText, L"3.00");
    EXPECT_EQ(pairs[2].right.bottomDepthText, L"2.00");
}

TEST(ColumnPairsTest, ARightLayerBetweenTwoMatchesIsTakenAndConnectsNoHigherLayer)
{
    // After b, the left a at 2 matches the right a at 1, which passes over the right c at 2. The
    // left c at 1 can no longer use that c, because the contact would cross the one of a, so c
    // gets no pair although both logs hold it.
    Couple couple(100, {{L"c", 1}, {L"a", 2}, {L"b", 4}}, 100, {{L"a", 1}, {L"c", 2}, {L"b", 4}});
    const std::vector<ColumnPair> pairs = couple.pairs();
    ASSERT_EQ(keysOf(pairs), (std::vector<std::wstring>{L"b", L"a"}));
    // The unmatched c is not lost: on each side its boundary becomes an entry of the pair whose
    // depth range contains it, 1 to 4 on the right and 0 to 2 on the left.
    EXPECT_EQ(depthsOf(pairs[0].right.entries), (std::vector<std::wstring>{L"2.00"}));
    EXPECT_EQ(depthsOf(pairs[1].left.entries), (std::vector<std::wstring>{L"1.00"}));
    EXPECT_TRUE(pairs[1].right.entries.empty());
}

TEST(ColumnPairsTest, RangesUseTheRowsOwnDepthsNotTheirTwoDecimalTexts)
{
    // The pair text "3.00" would read back below 3.002, and the boundary of "y" would be lost.
    Couple couple(100, {{L"a", 1}, {L"y", 3.002f}, {L"b", 3.004f}}, 100, {{L"a", 1}, {L"b", 3.004f}});
    const std::vector<ColumnPair> pairs = couple.pairs();
    ASSERT_EQ(keysOf(pairs), (std::vector<std::wstring>{L"b", L"a"}));
    // The entry's own text keeps the third decimal that tells y at 3.002 from b at 3.004.
    EXPECT_EQ(depthsOf(pairs[0].left.entries), (std::vector<std::wstring>{L"3.002"}));
    EXPECT_EQ(pairs[0].left.entries[0].code, L"y");
}

TEST(ColumnPairsTest, EveryPointOfAVirtualLeftColumnStaysOnItsSide)
{
    Couple couple(100, {{L"a", 2}, {L"x", 3}, {L"b", 5}}, 100, {{L"a", 2}, {L"b", 5}});
    // The log is stored under the name alone, so changing the kind here keeps the layers. It moves
    // the facing edge from x 103.5 to 100.5, and entries must follow it as well as the two ends.
    couple.left = {L"1", int(ExcavationKind::Virtual)};
    const std::vector<ColumnPair> pairs = couple.pairs();
    ASSERT_EQ(keysOf(pairs), (std::vector<std::wstring>{L"b", L"a"}));
    const ColumnSide& side = pairs[0].left;
    ASSERT_EQ(side.entries.size(), 1u);
    EXPECT_EQ(side.start.x, 100.5f);
    EXPECT_EQ(side.end.x, 100.5f);
    EXPECT_EQ(side.entries[0].top.x, 100.5f);
    EXPECT_EQ(side.entries[0].bottom.x, 100.5f);
}

TEST(ColumnPairsTest, CouplesRunAlongTheLineWithEdgeColumnsOfTheirOwn)
{
    const BoreholeRef a{L"1", 1}, b{L"2", 3};
    // An edge column borrows the name of the borehole it stands beside; the third value sets it
    // apart from a borehole of that name.
    const BoreholeRef edgeA{L"1", 4, true}, edgeB{L"2", 4, true};
    EXPECT_EQ(buildCouples({a, b}, true, true), (std::vector<ColumnCouple>{{edgeA, a}, {a, b}, {b, edgeB}}));
    // With one borehole both edge columns are the same reference, so only the order within the
    // couple tells the left couple from the right one.
    EXPECT_EQ(buildCouples({a}, true, true), (std::vector<ColumnCouple>{{edgeA, a}, {a, edgeA}}));
    // Without a borehole there is nothing for an edge column to stand beside, so none is made even
    // though both are requested.
    EXPECT_TRUE(buildCouples({}, true, true).empty());
}

TEST(ColumnPairsTest, CouplesOfLikeNamesKeepTheirOwnPairs)
{
    TableBoreholeLogs logs;
    // The names share beginnings and differ by a suffix, so a lookup that confused them would
    // merge couples or return another couple's pairs.
    const std::vector<BoreholeRef> boreholes = {{L"0", 1},  {L"1-1", 1}, {L"1-2", 1}, {L"1-3", 1},
                                                {L"12", 1}, {L"12a", 1}, {L"13", 1}};
    std::vector<ColumnEntry> columns;
    for (std::size_t i = 0; i < boreholes.size(); ++i) {
        logs.add(boreholes[i].name, 100, {{L"a", 2}});
        columns.push_back({boreholes[i], 10.f * float(i), 100});
    }
    // The edge columns need positions too, since a couple with an unplaced column yields no pairs.
    // They stand 10 outside the first and last boreholes, at x 0 and 60, and use the logs of those
    // names.
    columns.push_back({{L"0", 4, true}, -10, 100});
    columns.push_back({{L"13", 4, true}, 70, 100});
    const ColumnCells cells = buildColumnCells(columns, logs, 1);
    const ColumnPositions mouths = toPositions(columns);
    const std::vector<ColumnCouple> couples = buildCouples(boreholes, true, true);
    const PairMap pairs = buildColumnPairs(couples, {logs, cells, mouths});
    // Seven boreholes make six inner couples and two with an edge column. Two couples falling on
    // one key would leave fewer than eight map entries.
    EXPECT_EQ(pairs.size(), couples.size());
    for (const ColumnCouple& couple : couples)
        EXPECT_EQ(pairs.at(couple).size(), 1u);
}

TEST(ColumnPairsTest, ACoupleWithoutPlacedColumnsHasNoPairs)
{
    Couple couple(100, {{L"a", 2}}, 100, {{L"a", 2}});
    // Called only to fill cells and mouths; the pairs themselves are not needed.
    couple.pairs();
    // Borehole 9 has neither a log nor a column, and the answer is an empty list.
    EXPECT_TRUE(
        buildCouplePairs({couple.left, {L"9", 1}}, {couple.logs, couple.cells, couple.mouths}).empty());
}

} // namespace
} // namespace kv
