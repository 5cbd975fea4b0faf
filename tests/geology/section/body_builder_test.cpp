#include "geology/section/body_builder.h"

#include "base/mexception.h"

#include "body_tiling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kv {
namespace {

using Points = std::vector<SpacePoint>;

ColumnPair levelPair()
{
    ColumnSide left{L"1", 1, L"0.0", L"9.00", {3, 10, 0}, {3, 0, 0}, {}};
    ColumnSide right{L"2", 1, L"0.0", L"9.00", {13, 10, 0}, {13, 0, 0}, {}};
    return {L"key", 2, 0, left, right};
}

/// The pair's whole span: left start, right start, right end, left end.
Contour rectangle()
{
    return {{{3, 10, 0}, CornerFlag::LeftStart},
            {{13, 10, 0}, CornerFlag::RightStart},
            {{13, 0, 0}, CornerFlag::RightEnd},
            {{3, 0, 0}, CornerFlag::LeftEnd}};
}

BodyDraft draftOf(Contour contour, PairSide column = PairSide::Left, SpacePoint columnPoint = {3, 4, 0})
{
    BodyDraft draft;
    draft.text = L"a";
    draft.contour = std::move(contour);
    draft.column = column;
    draft.columnPoint = columnPoint;
    return draft;
}

TEST(BodyBuilderTest, ContactLinesRunAlongTheOutlineAndMarkColumnEdges)
{
    const std::vector<ContactLine> lines = buildContactLines(rectangle());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_FALSE(lines[0].onColumn); // top
    EXPECT_TRUE(lines[1].onColumn);  // right start to right end
    EXPECT_FALSE(lines[2].onColumn); // bottom
    EXPECT_TRUE(lines[3].onColumn);  // the closing edge, left start to left end
    EXPECT_EQ(lines[3].from, (SpacePoint{3, 10, 0}));
    EXPECT_EQ(lines[3].to, (SpacePoint{3, 0, 0}));

    const auto withTop = buildContactLines(rectangle(), CornerFlag::LeftStart, CornerFlag::RightStart);
    EXPECT_TRUE(withTop[0].onColumn);
    EXPECT_FALSE(withTop[2].onColumn);

    EXPECT_TRUE(buildContactLines({}).empty());
    const auto single = buildContactLines({{{1, 2, 5}, CornerFlag::Vertex}});
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0].from, (SpacePoint{1, 2, 0})); // drawn at z = 0
    EXPECT_EQ(single[0].to, single[0].from);
}

TEST(BodyBuilderTest, ContourHelpersOrderCornersAndPlaceLayerEnds)
{
    // A shuffled rectangle comes back as its outline, each flag with its point.
    const Contour shuffled{{{3, 10}, CornerFlag::LeftStart},
                           {{13, 0}, CornerFlag::RightEnd},
                           {{13, 10}, CornerFlag::RightStart},
                           {{3, 0}, CornerFlag::LeftEnd}};
    const Contour route = orderContourPoints(shuffled);
    ASSERT_EQ(route.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const SpacePoint& a = route[i].point;
        const SpacePoint& b = route[(i + 1) % 4].point;
        EXPECT_TRUE(a.x == b.x || a.y == b.y) << "a diagonal from " << i; // no crossed route
    }
    EXPECT_EQ(route[0].flag, int(CornerFlag::LeftStart));

    ColumnPair pair = levelPair();
    pair.right.entries = {{L"a", 3, L"1.00", {13, 4, 0}, {13, 4, 0}},
                          {L"b", 4, L"2.00", {13, 2, 0}, {13, 2, 0}}};
    const auto ends = placeLayerEnds(pair, PairSide::Left);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_NEAR(ends[0].y, 10.f / 3, 1e-5);
    EXPECT_NEAR(ends[1].y, 20.f / 3, 1e-5);
    EXPECT_EQ(ends[0].x, 3.f);
    EXPECT_TRUE(placeLayerEnds(pair, PairSide::Right).empty());

    // The pair's own list walk, into a new list; the pair keeps its working list.
    pair.numbers = {99};
    ColumnPair walked(pair);
    walked.collectLayerNumbers();
    EXPECT_EQ(collectPairNumbers(pair), walked.numbers);
    EXPECT_EQ(walked.numbers.front(), 4);
    EXPECT_EQ(pair.numbers, std::vector<int>{99});
}

TEST(BodyBuilderTest, ExactlyOneLineStaysVisibleForEachPairOfEndPoints)
{
    auto bodyWith = [](std::vector<ContactLine> lines) {
        LayerCase body;
        body.lines = std::move(lines);
        return body;
    };
    const SpacePoint a{0, 0, 0}, b{4, 3, 0}, c{3, 4, 0}, d{0, 5, 0};
    LayerCases cases{
        bodyWith({{a, b}, {b, c}, {a, d, true}}),
        bodyWith({{b, a}, {a, c}}),         // a-b again, reversed; a-c is as long as a-b but no twin
        bodyWith({{a, b}, {c, b}, {a, d}}), // a-b a third time, b-c reversed; a-d was on a column
    };
    const std::vector<LineRef> selected = selectRepeatedLines(cases);
    EXPECT_EQ(selected, (std::vector<LineRef>{{1, 0}, {2, 0}, {2, 1}}));

    hideRepeatedLines(cases, selected);
    int visibleAB = 0;
    for (const LayerCase& body : cases)
        for (const ContactLine& line : body.lines)
            visibleAB += !line.onColumn && line.isSameSegment({a, b}) ? 1 : 0;
    EXPECT_EQ(visibleAB, 1);
    EXPECT_FALSE(cases[1].lines[1].onColumn);
    EXPECT_FALSE(cases[2].lines[2].onColumn); // the first visible a-d
}

TEST(BodyBuilderTest, LabelStandsBesideTheColumnOrAtTheCentroid)
{
    const ColumnPair pair = levelPair();
    LayerCases out;
    BodyBuilder(true).add(pair, draftOf(rectangle(), PairSide::Left, {3, 4, 7}), out);
    BodyBuilder(true).add(pair, draftOf(rectangle(), PairSide::Right, {13, 6, 0}), out);
    BodyBuilder(false).add(pair, draftOf(rectangle()), out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].anchor, (SpacePoint{8, 4, 0}));
    EXPECT_EQ(out[1].anchor, (SpacePoint{8, 6, 0}));
    EXPECT_EQ(out[2].anchor, (SpacePoint{8, 5, 0}));
    EXPECT_EQ(out[2].text, L"a");
    EXPECT_EQ(out[2].contour.size(), 4u);
    EXPECT_EQ(out[2].lines.size(), 4u);
    EXPECT_EQ(out[2].pair.key, L"key");
}

TEST(BodyBuilderTest, BodiesWithoutAreaAreDroppedAndRepeatedPointsMerged)
{
    const ColumnPair pair = levelPair();
    const BodyBuilder builder(false);
    LayerCases out;
    struct Row
    {
        const char* name;
        Contour contour;
        bool kept;
        std::size_t points;
    };
    const Row rows[] = {
        {"a line", {{{3, 4}, 4}, {{8, 4}, 4}, {{13, 4}, 4}}, false, 0},
        {"a point thrice", {{{3, 4}, 4}, {{3, 4}, 4}, {{3, 4}, 4}}, false, 0},
        {"a sliver", {{{3, 4}, 4}, {{13, 4}, 4}, {{13, 4.00000001f}, 4}}, false, 0},
        {"a triangle with a repeated corner",
         {{{3, 4}, 4}, {{13, 4}, 4}, {{13, 4}, 4}, {{3, 8}, 4}, {{3, 4}, 4}},
         true,
         3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        out.clear();
        EXPECT_EQ(builder.add(pair, draftOf(row.contour), out), row.kept);
        ASSERT_EQ(out.size(), row.kept ? 1u : 0u);
        if (row.kept) {
            EXPECT_EQ(out[0].contour.size(), row.points);
            EXPECT_EQ(out[0].lines.size(), row.points);
        }
    }
}

TEST(BodyBuilderTest, PointsThatAreNoPointsAreAFaultOfTheConstruction)
{
    const ColumnPair pair = levelPair();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    LayerCases out;
    Contour withNan = rectangle();
    withNan[1].point.y = nan;
    EXPECT_THROW(BodyBuilder(false).add(pair, draftOf(withNan), out), MException);
    Contour withOrigin = rectangle();
    withOrigin.insert(withOrigin.begin() + 2, CornerEntry{SpacePoint{}, CornerFlag::Vertex});
    EXPECT_THROW(BodyBuilder(false).add(pair, draftOf(withOrigin), out), MException);
    EXPECT_TRUE(out.empty());

    // A pair whose own corner lies at the origin (a column at x 0, the bottom at y 0) keeps it.
    ColumnPair atOrigin = levelPair();
    atOrigin.left.start = {0, 10, 0};
    atOrigin.left.end = {0, 0, 0};
    const Contour body{{{0, 10}, 0}, {{13, 10}, 1}, {{13, 0}, 2}, {{0, 0}, 3}};
    EXPECT_TRUE(BodyBuilder(false).add(atOrigin, draftOf(body), out));
}

TEST(BodyBuilderTest, BodiesAreCutOffAtTheGround)
{
    const ColumnPair pair = levelPair();
    // The ground dips into the body from the top line and comes up again.
    const Points ground{{3, 10}, {6, 10}, {8, 6}, {10, 10}, {13, 10}};
    LayerCases out;
    ASSERT_TRUE(BodyBuilder(false, ground).add(pair, draftOf(rectangle()), out));
    const Points expected{{10, 10}, {13, 10}, {13, 0}, {3, 0}, {3, 10}, {6, 10}, {8, 6}};
    ASSERT_EQ(out[0].contour.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(out[0].contour[i].x, expected[i].x, 1e-4) << i;
        EXPECT_NEAR(out[0].contour[i].y, expected[i].y, 1e-4) << i;
    }

    // A body that lies wholly above the ground is none; one below it is kept as it is.
    const Contour high{{{3, 12}, 4}, {{13, 12}, 4}, {{13, 11}, 4}, {{3, 11}, 4}};
    EXPECT_FALSE(BodyBuilder(false, ground).add(pair, draftOf(high), out));
    const Contour low{{{3, 5}, 4}, {{13, 5}, 4}, {{13, 1}, 4}, {{3, 1}, 4}};
    out.clear();
    ASSERT_TRUE(BodyBuilder(false, ground).add(pair, draftOf(low), out));
    EXPECT_EQ(out[0].contour.size(), 4u);

    // A boundary from the column to the cut line that passes over a dip of the ground ends there.
    const Points dip{{3, 10}, {8, 3}, {13, 10}};
    const Contour foot{{{3, 4}, 4}, {{13, 4}, 4}, {{13, 0}, 2}, {{3, 0}, 3}};
    out.clear();
    ASSERT_TRUE(BodyBuilder(false, dip).add(pair, draftOf(foot), out));
    const double area = std::fabs(doubleSignedArea(out[0].contour)) / 2;
    // 40 under the boundary, less the two triangles of the dip below y = 4 (base 10/7, height 1).
    EXPECT_NEAR(area, 40 - 2 * 0.5 * (5.0 / 7) * 1, 1e-3);

    // A dip down to below the body cuts it in two bodies of the same soil.
    const Points deep{{3, 10}, {8, -2}, {13, 10}};
    const Contour band{{{3, 8}, 4}, {{13, 8}, 4}, {{13, 2}, 4}, {{3, 2}, 4}};
    out.clear();
    ASSERT_TRUE(BodyBuilder(true, deep).add(pair, draftOf(band), out));
    ASSERT_EQ(out.size(), 2u);
    for (const LayerCase& piece : out) {
        EXPECT_EQ(piece.text, L"a");
        EXPECT_NEAR(std::fabs(doubleSignedArea(piece.contour)) / 2, 12.5,
                    1e-3); // 5 wide, 6 high, one corner cut
    }
    EXPECT_NE(out[0].anchor, out[1].anchor);

    // A body that reaches up above the ground to be cut there keeps its column edges off the
    // contacts: the ground meets the columns at their tops.
    const Contour sky{{{3, 10}, 0}, {{3, 20}, 4}, {{13, 20}, 4}, {{13, 10}, 1}, {{13, 0}, 2}, {{3, 0}, 3}};
    out.clear();
    ASSERT_TRUE(BodyBuilder(false, ground).add(pair, draftOf(sky), out));
    std::size_t onColumn = 0;
    for (const ContactLine& line : out[0].lines)
        onColumn += line.onColumn ? 1 : 0;
    EXPECT_EQ(onColumn, 2u);
}

TEST(BodyBuilderTest, OutlineThatTouchesTheGroundFromAboveKeepsTheGroundOnBothSides)
{
    // The outline comes down onto a level ground at (8, 10) and rises again: the whole span under
    // the ground is inside it. Starting at the touch puts both of its crossings there in walk order
    // before the others.
    const Contour touching{{{8, 10}, 4}, {{13, 14}, 4}, {{13, 0}, 2}, {{3, 0}, 3}, {{3, 14}, 4}};
    LayerCases out;
    ASSERT_TRUE(BodyBuilder(false, {{3, 10}, {13, 10}}).add(levelPair(), draftOf(touching), out));
    ASSERT_EQ(out.size(), 1u);
    tiling::expectSameOutline(out[0].contour, {{8, 10}, {13, 10}, {13, 0}, {3, 0}, {3, 10}});
}

} // namespace
} // namespace kv
