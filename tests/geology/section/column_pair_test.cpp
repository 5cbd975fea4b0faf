/*
 * Checks ColumnPair, the stretch between two columns: lookups and number lists over its layer
 * entries, and the geometry of its outline. The geometry works in steps that read each other's
 * results: side ends and `points` give edgeSegments, a chord turns these into contourSegments, and
 * the new ends and `points` come from those, ready for the next cut. collectNumbersDescending and
 * buildEdgeSegments append to their lists, so a case starts from a new pair or clears the list
 * when it needs a single result.
 */
#include "geology/section/column_pair.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kv {
namespace {

using Numbers = std::vector<int>;

LayerEntry entry(const wchar_t* code, int number, SpacePoint bottom = {})
{
    return {code, number, L"1.00", bottom, bottom};
}

ColumnPair pairWith(int number, std::vector<LayerEntry> leftEntries, std::vector<LayerEntry> rightEntries,
                    int kind = 0)
{
    // The left side runs from y 10 to 0 at x 3, the right one from 12 to 2 at x 20, so the line
    // between their lower ends passes through (11.5, 1), where the cutting cases put a chord's
    // end.
    ColumnSide left{L"1", 1, L"0.0", L"5.00", {3, 10, 0}, {3, 0, 0}, std::move(leftEntries)};
    ColumnSide right{L"2", 1, L"0.0", L"5.00", {20, 12, 0}, {20, 2, 0}, std::move(rightEntries)};
    return {L"ige", number, kind, left, right};
}

TEST(ColumnPairTest, CopiesStartWithEmptyWorkingListsAndAssignKeepsThem)
{
    ColumnPair source = pairWith(2, {entry(L"a", 3)}, {});
    source.points = {{1, 1, 0}};
    source.numbers = {3, 2};
    source.buildEdgeSegments();

    // The copy takes the sides but starts with empty working lists. assign, further down, leaves
    // the target's own lists as they were: the 9 stays and the source's points don't come over.
    const ColumnPair copy(source);
    EXPECT_EQ(copy.left, source.left);
    EXPECT_TRUE(copy.points.empty() && copy.numbers.empty() && copy.edgeSegments.empty());

    ColumnPair target = pairWith(7, {}, {});
    target.leftNumbers = {9};
    target.assign(source);
    EXPECT_EQ(target.number, 2);
    EXPECT_EQ(target.left.entries.size(), 1u);
    EXPECT_EQ(target.leftNumbers, Numbers{9});
    EXPECT_TRUE(target.points.empty());
}

TEST(ColumnPairTest, FindsEntriesByNumberAndPoint)
{
    const SpacePoint p{3, 4, 0};
    const ColumnPair pair = pairWith(2, {entry(L"a", 3), entry(L"b", 4, p), entry(L"c", 3)},
                                     {entry(L"d", 4), entry(L"e", 5, {20, 0, 0}), entry(L"f", 4)});
    EXPECT_EQ(pair.findLayerSide(3), 1);
    EXPECT_EQ(pair.findLayerSide(5), 2);
    EXPECT_EQ(pair.findLayerSide(9), 0);
    // Both lookups prefer the right side, but the index is that of the last match and the code
    // that of the first: 4 stands there at 0 and 2, giving index 2 and code d. The two may thus
    // belong to different entries.
    EXPECT_EQ(pair.findLayerIndex(4), 2u); // the right side's last
    EXPECT_EQ(pair.findLayerIndex(3), 2u); // the left side's last
    // A miss looks the same as a hit on the first entry; findLayerSide, which is 0 for a miss,
    // tells them apart.
    EXPECT_EQ(pair.findLayerIndex(9), 0u);
    EXPECT_EQ(pair.findLayerCode(4), L"d");
    EXPECT_EQ(pair.findLayerCode(3), L"a");
    EXPECT_EQ(pair.findLayerCode(9), L"");
    EXPECT_EQ(pair.getRightNumberState(5), 2);
    EXPECT_EQ(pair.getRightNumberState(3), 1);
    EXPECT_EQ(pair.getMaxLayerNumber(), 5);
    EXPECT_EQ(pair.getMinLayerNumber(), 2);
    EXPECT_EQ(pair.findCodeAtPoint(p), L"b");
    // At the left side's end the pair's own key is given; a point that is neither an end nor a
    // layer bottom gives an empty code.
    EXPECT_EQ(pair.findCodeAtPoint(pair.left.end), L"ige");
    EXPECT_EQ(pair.findCodeAtPoint({7, 7, 7}), L"");
    EXPECT_EQ(pair.findNeighbourCodeAtPoint(p), L"a");
    EXPECT_TRUE(pair.isBeforeLastLayer(PairSide::Left));
    EXPECT_FALSE(pair.areLayersNotAfter(PairSide::Right));
    EXPECT_TRUE(pair.isSecondEntryOfKey(PairSide::Left) == false);
}

TEST(ColumnPairTest, LastRuleWinsWhenAPointIsBothAnEndAndABoundary)
{
    ColumnPair pair = pairWith(1, {entry(L"a", 2, {3, 5, 0})}, {entry(L"b", 2, {3, 0, 0})});
    EXPECT_EQ(pair.findCodeAtPoint(pair.left.end), L"b");
    EXPECT_EQ(pair.findNeighbourCodeAtPoint({3, 5, 0}), L"a"); // the only entry names itself
}

TEST(ColumnPairTest, OwnNumberCountsUnlessAPlainPairHasEntriesOnBothSides)
{
    const ColumnPair plain = pairWith(2, {entry(L"a", 3)}, {entry(L"b", 3)});
    // Kind 0 with entries on both sides hides the pair's own 2. Kind 18 or an empty side lets it
    // count again, and then even on the side without entries.
    EXPECT_FALSE(plain.containsNumber(2));
    EXPECT_TRUE(plain.containsNumber(3));
    EXPECT_TRUE(pairWith(2, {entry(L"a", 3)}, {entry(L"b", 3)}, 18).containsNumber(2));
    EXPECT_TRUE(pairWith(2, {entry(L"a", 3)}, {}).containsSideNumber(PairSide::Right, 2));
}

TEST(ColumnPairTest, IndexAccessBeyondTheEntriesThrows)
{
    ColumnPair pair = pairWith(1, {entry(L"ige", 2)}, {});
    // One entry gives an exception, not false, so a caller must know that a second one exists.
    EXPECT_THROW(pair.isSecondEntryOfKey(PairSide::Left), std::out_of_range);
    EXPECT_THROW(pair.right.entry(0), std::out_of_range);
    EXPECT_THROW(pair.left.removeLayer(1), std::out_of_range);
    pair.left.entries.push_back(entry(L"ige", 3));
    EXPECT_TRUE(pair.isSecondEntryOfKey(PairSide::Left));
    pair.left.removeLayer(0);
    EXPECT_EQ(pair.left.entries.front().number, 3);
}

TEST(ColumnPairTest, ListsNumbersLargestFirst)
{
    struct Case
    {
        int number;
        Numbers left, right;
        int kind;
        Numbers leftList, rightList, pairList, repeatsLeft;
    };
    // In the first case the entries 5 and 3 with the own number 4 make {5, 4, 3} for the left
    // side, but two entries let the pair's list hold two numbers, so 3 falls out. The last case
    // has no entries and the pair's list still holds its own 2.
    const Case cases[] = {
        // the pair's own number between the entries' is listed too; the pair's list holds at most
        // as many numbers as there are entries
        {4, {5, 3}, {}, 0, {5, 4, 3}, {0}, {5, 4}, {}},
        // repeats count once
        {1, {3, 3, 2}, {2}, 0, {3, 2}, {2}, {3, 2}, {3}},
        // a plain pair with entries on both sides does not list its own number
        {1, {3}, {2}, 0, {3}, {2}, {3, 2}, {}},
        {1, {3}, {2}, 18, {3}, {2, 1}, {3, 2}, {}},
        // an empty side lists 0
        {2, {}, {}, 0, {0}, {0}, {2}, {}},
    };
    for (const auto& c : cases) {
        std::vector<LayerEntry> l, r;
        for (int n : c.left)
            l.push_back(entry(L"x", n));
        for (int n : c.right)
            r.push_back(entry(L"y", n));
        ColumnPair pair = pairWith(c.number, l, r, c.kind);
        pair.collectNumbersDescending(PairSide::Left);
        pair.collectNumbersDescending(PairSide::Right);
        pair.collectLayerNumbers();
        SCOPED_TRACE(c.number);
        EXPECT_EQ(pair.leftNumbers, c.leftList);
        EXPECT_EQ(pair.rightNumbers, c.rightList);
        EXPECT_EQ(pair.numbers, c.pairList);
        EXPECT_EQ(pair.collectRepeatedNumbers(PairSide::Left), c.repeatsLeft);
        // Unlike the descending lists, this one keeps repeats and the order of the entries, {3, 3,
        // 2} as given.
        EXPECT_EQ(pair.collectEntryNumbers(PairSide::Left), c.left.size());
        EXPECT_EQ(pair.leftEntryNumbers, c.left);
    }
}

TEST(ColumnPairTest, AppendsSideNumbersAndRemovesTheFirstOccurrence)
{
    ColumnPair pair = pairWith(1, {entry(L"a", 2)}, {});
    pair.collectNumbersDescending(PairSide::Left);
    // The second call appends another {2, 1}. Removal then takes out a single 1, and removing an
    // absent number changes nothing.
    pair.collectNumbersDescending(PairSide::Left);
    EXPECT_EQ(pair.leftNumbers, (Numbers{2, 1, 2, 1}));
    pair.removeNumber(PairSide::Left, 1);
    EXPECT_EQ(pair.leftNumbers, (Numbers{2, 2, 1}));
    pair.removeNumber(PairSide::Left, 7);
    EXPECT_EQ(pair.leftNumbers, (Numbers{2, 2, 1}));
    pair.rightNumbers = {4};
    pair.removeNumber(PairSide::Right, 4);
    EXPECT_TRUE(pair.rightNumbers.empty());
}

TEST(ColumnPairTest, ComparesTheSmallestNumbersOfTheSides)
{
    struct Case
    {
        Numbers left, right;
        int result, reverse;
    };
    // The smallest number of each side, its last, decides: 1 if the left one is larger, 2 if the
    // right one is. {5, 3} against {4, 2} compares 3 with 2 and gives 1. On a tie the reverse call
    // gives 3, while the forward one gives 0 for {2} against {2} but 3 for {5, 2} against {2}.
    const Case cases[] = {
        {{}, {2}, 0, 3},     {{3}, {2}, 1, 1},       {{2}, {3}, 2, 2},       {{2}, {2}, 0, 3},
        {{5, 2}, {2}, 3, 3}, {{5, 3}, {4, 2}, 1, 1}, {{5, 1}, {4, 2}, 2, 2},
    };
    for (const auto& c : cases) {
        ColumnPair pair;
        pair.leftNumbers = pair.leftEntryNumbers = c.left;
        pair.rightNumbers = pair.rightEntryNumbers = c.right;
        EXPECT_EQ(pair.compareSideNumbers(), c.result);
        EXPECT_EQ(pair.compareSideNumbersReverse(), c.reverse);
    }
}

TEST(ColumnPairTest, OutlineRunsClockwiseThroughTheLowerBoundary)
{
    ColumnPair pair = pairWith(1, {}, {});
    pair.buildEdgeSegments();
    EXPECT_EQ(pair.edgeSegments.size(), 4u);
    pair.buildEdgeSegments();
    EXPECT_EQ(pair.edgeSegments.size(), 8u);

    pair.edgeSegments.clear();
    // Lower points are listed from right to left, as the outline passes them on its way from
    // right.end to left.end.
    pair.points = {{15, 1, 0}, {8, 0.5f, 0}};
    pair.buildEdgeSegments();
    const std::vector<Segment> expected = {{{3, 10, 0}, {20, 12, 0}}, {{20, 12, 0}, {20, 2, 0}},
                                           {{20, 2, 0}, {15, 1, 0}},  {{15, 1, 0}, {8, 0.5f, 0}},
                                           {{8, 0.5f, 0}, {3, 0, 0}}, {{3, 0, 0}, {3, 10, 0}}};
    EXPECT_EQ(pair.edgeSegments, expected);

    pair.buildContourPoints({50, 50, 0}, {3, 5, 0}); // p off the outline
    EXPECT_EQ(pair.contourSegments, pair.edgeSegments);
}

TEST(ColumnPairTest, CutMovesTheEndsAndKeepsTheRemainingLowerBoundary)
{
    // A chord from the right column down to the lower boundary between its two points: the body
    // above it ends at the chord, and the lower boundary left of the chord stays in `points`.
    ColumnPair pair = pairWith(1, {}, {});
    pair.points = {{15, 1, 0}, {8, 0.5f, 0}};
    pair.buildEdgeSegments();
    const SpacePoint p{20, 6, 0};
    // Midway between (15, 1) and (8, 0.5), so the chord ends inside a segment. The cut drops (15,
    // 1), puts q in its place and leaves (8, 0.5).
    const SpacePoint q{11.5f, 0.75f, 0};
    // The order is fixed: the chord is laid into an outline already built, and buildSidePoints
    // takes the ends and points from the contour that results.
    pair.buildContourPoints(p, q);
    pair.buildSidePoints();
    EXPECT_EQ(pair.right.end, p);
    EXPECT_EQ(pair.left.end, (SpacePoint{3, 0, 0}));
    EXPECT_EQ(pair.points, (std::vector<SpacePoint>{q, {8, 0.5f, 0}}));

    // A chord from the left column to the bottom line cuts off the wedge at the left end: the left
    // end moves up to the chord and the chord's free end stays on the lower boundary.
    ColumnPair wedge = pairWith(1, {}, {});
    wedge.buildEdgeSegments();
    const SpacePoint onLeft{3, 4, 0};
    const SpacePoint onBottom{11.5f, 1, 0};
    wedge.buildContourPoints(onLeft, onBottom);
    wedge.buildSidePoints();
    EXPECT_EQ(wedge.left.end, onLeft);
    EXPECT_EQ(wedge.right.end, (SpacePoint{20, 2, 0}));
    EXPECT_EQ(wedge.points, (std::vector<SpacePoint>{onBottom}));
    // The next cut starts from the outline that is left.
    wedge.edgeSegments.clear();
    wedge.buildEdgeSegments();
    const std::vector<Segment> remaining = {{{3, 10, 0}, {20, 12, 0}},
                                            {{20, 12, 0}, {20, 2, 0}},
                                            {{20, 2, 0}, onBottom},
                                            {onBottom, onLeft},
                                            {onLeft, {3, 10, 0}}};
    EXPECT_EQ(wedge.edgeSegments, remaining);

    // Two cuts in a row, as a layer-by-layer pass makes them: a wedge off the right column, then
    // one off the left column that ends on the first chord's free end.
    ColumnPair pass = pairWith(1, {}, {});
    const SpacePoint middle{11.5f, 1, 0};
    pass.cut({20, 6, 0}, middle);
    EXPECT_EQ(pass.points, (std::vector<SpacePoint>{middle}));
    pass.cut({3, 4, 0}, middle);
    EXPECT_EQ(pass.right.end, (SpacePoint{20, 6, 0}));
    EXPECT_EQ(pass.left.end, (SpacePoint{3, 4, 0}));
    EXPECT_EQ(pass.points, (std::vector<SpacePoint>{middle}));
    // One outline with one lower point: the top, the right side, two lower segments and the left
    // side. cut thus leaves no outline of an earlier cut behind.
    EXPECT_EQ(pass.edgeSegments.size(), 5u);

    // A chord from column to column leaves no lower boundary.
    ColumnPair band = pairWith(1, {}, {});
    band.buildEdgeSegments();
    band.buildContourPoints({20, 7, 0}, {3, 5, 0});
    band.buildSidePoints();
    EXPECT_EQ(band.right.end, (SpacePoint{20, 7, 0}));
    EXPECT_EQ(band.left.end, (SpacePoint{3, 5, 0}));
    EXPECT_TRUE(band.points.empty());
}

TEST(ColumnPairTest, ShiftsEveryPointOfThePair)
{
    ColumnPair pair = pairWith(1, {entry(L"a", 2, {3, 4, 1})}, {});
    pair.points = {{9, 3, 2}};
    pair.buildEdgeSegments();
    pair.contourSegments = pair.edgeSegments;
    // A positive shift lowers y: 10 becomes 0 and 2 becomes -8, while x and z stay. Outline and
    // contour move along, so they still meet the sides' ends.
    pair.shiftVertically(10);
    EXPECT_EQ(pair.left.start, (SpacePoint{3, 0, 0}));
    EXPECT_EQ(pair.right.end, (SpacePoint{20, -8, 0}));
    EXPECT_EQ(pair.left.entries[0].bottom, (SpacePoint{3, -6, 1}));
    EXPECT_EQ(pair.points[0], (SpacePoint{9, -7, 2}));
    EXPECT_EQ(pair.edgeSegments[0][0], pair.left.start);
    EXPECT_EQ(pair.contourSegments.back()[0], pair.left.end);
}

TEST(ColumnPairTest, LayerEndsDivideTheSideFromItsEndUp)
{
    const ColumnSide side{L"1", 1, L"0.0", L"6.00", {3, 9, 0}, {3, 0, 0}, {}};
    // A count of n splits the side into n + 1 equal parts and returns the n inner points: two on a
    // side of 9 units stand at 3 and 6, the lowest first.
    EXPECT_EQ(placeLayerEnds(side, 1), (std::vector<SpacePoint>{{3, 4.5f, 0}}));
    EXPECT_EQ(placeLayerEnds(side, 2), (std::vector<SpacePoint>{{3, 3, 0}, {3, 6, 0}}));
    EXPECT_TRUE(placeLayerEnds(side, 0).empty());
}

TEST(ColumnPairTest, PointHelpers)
{
    EXPECT_EQ(dividePoint({3, 6, 9}, 3), (SpacePoint{1, 2, 3}));
    EXPECT_EQ(dividePoint({3, 6, 9}, 0), (SpacePoint{3, 6, 9}));
    EXPECT_FLOAT_EQ(fractionAlong({0, 0, 0}, {10, 0, 0}, {3, 0, 0}), 0.3f);
    EXPECT_FLOAT_EQ(fractionAlong({4, 4, 0}, {4, 4, 0}, {4, 4, 0}), 0); // zero length
    EXPECT_TRUE(pointsDiffer3({0, 0, 0}, {0, 0, 1}));

    const std::vector<SpacePoint> line{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    const auto hit = findSegmentOf(line, {10, 4, 0});
    ASSERT_TRUE(hit);
    // The index is that of the segment: (10, 4) lies on the second one. A path of one point has no
    // segment, so even that point isn't found.
    EXPECT_EQ(hit->index, 1u);
    EXPECT_EQ(hit->start, (SpacePoint{10, 0, 0}));
    EXPECT_FALSE(findSegmentOf(line, {5, 5, 0}));
    EXPECT_FALSE(findSegmentOf({{1, 1, 0}}, {1, 1, 0}));
}

} // namespace
} // namespace kv
