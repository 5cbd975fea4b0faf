/*
 * Checks line, polyline and circle records through their public calls only. Two small helpers
 * build the records with fixed colour, width and style, so each test varies only the geometry. A
 * polyline derives two things from its constructor's points: the stored list, which closing
 * extends by the first point, and the corridors used for hit tests. Several tests pin down when
 * these two agree and when they part, namely after closing, copying and replacing the points.
 */
#include "model/entities/gl_arc.h"
#include "model/entities/gl_line.h"
#include "model/entities/gl_polyline.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

const SpacePoint kGreen{0, 1, 0};

GLLineDB line(const SpacePoint& start, const SpacePoint& end)
{
    return GLLineDB(newId(), start, end, 1, kGreen, LineType::Dotted, Id{});
}

GLPolyLineDB polyline(const std::vector<SpacePoint>& points, bool closed = false)
{
    return GLPolyLineDB(newId(), points, kGreen, 2, closed, LineType::Dashed, Id{});
}

struct VerticalCase
{
    SpacePoint start;
    SpacePoint end;
    bool vertical;
};

TEST(LineRecords, VerticalWhenXAgreesWithinToleranceAndYDiffers)
{
    // The x difference of 0.000005 passes and 0.00002 does not, so the tolerance lies between
    // them. Equal points fail because y has to differ, and the reversed pair shows that direction
    // does not matter.
    const VerticalCase cases[] = {
        {{2, 0, 0}, {2.000005f, 7, 0}, true}, {{2, 7, 0}, {2, 0, 0}, true},
        {{2, 0, 0}, {2, 0, 0}, false},        {{2, 0, 0}, {2.1f, 7, 0}, false},
        {{2, 0, 0}, {2.00002f, 7, 0}, false},
    };
    // One table serves both classes, so a line and a polyline of the same two points have to
    // agree.
    for (const VerticalCase& c : cases) {
        EXPECT_EQ(line(c.start, c.end).isVertical(), c.vertical) << c.start.y << " " << c.end.x;
        EXPECT_EQ(polyline({c.start, c.end}).isVertical(), c.vertical) << c.start.y << " " << c.end.x;
    }
    // Only a polyline of exactly two points can be vertical, and closing one point makes two equal ones.
    EXPECT_FALSE(polyline({{0, 0, 0}, {0, 5, 0}, {3, 3, 0}}).isVertical());
    // Closing turns these two points into three stored ones, so the result is false even though x
    // is 0 in all of them.
    EXPECT_FALSE(polyline({{0, 0, 0}, {0, 5, 0}}, true).isVertical());
    EXPECT_FALSE(polyline({{4, 4, 0}}, true).isVertical());
}

TEST(LineRecords, SameSegmentIsExactInEitherDirection)
{
    const GLLineDB a = line({1, 2, 3}, {4, 5, 6});
    EXPECT_TRUE(a.isSameSegment(line({1, 2, 3}, {4, 5, 6})));
    EXPECT_TRUE(a.isSameSegment(line({4, 5, 6}, {1, 2, 3})));
    EXPECT_FALSE(a.isSameSegment(line({1, 2, 3}, {4, 5, 6.0001f})));
    // Both ends given here equal the first end of a. Looking up each end separately among a's ends
    // would accept this pair, so the ends have to be matched as a pair.
    EXPECT_FALSE(a.isSameSegment(line({1, 2, 3}, {1, 2, 3})));
}

TEST(PolyLineRecord, ClosedOneEndsWithItsFirstPoint)
{
    const GLPolyLineDB closed = polyline({{0, 0, 0}, {0, 100, 0}, {60, 80, 0}}, true);
    EXPECT_EQ(closed.getPoints(), (std::vector<SpacePoint>{{0, 0, 0}, {0, 100, 0}, {60, 80, 0}, {0, 0, 0}}));
    EXPECT_TRUE(closed.isClosed());
}

TEST(PolyLineRecord, ClosedOneWithoutPointsStaysEmpty)
{
    // There is no first point to append here, so closing has to cope with an empty list before it
    // reads one.
    const GLPolyLineDB empty = polyline({}, true);
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_TRUE(empty.getCorridors().empty());
    EXPECT_FALSE(empty.corridorsContain({0, 0}));
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is what is tested
    const GLPolyLineDB copy(empty);
    EXPECT_TRUE(copy.isEmpty());
}

TEST(PolyLineRecord, HasOneCorridorPerSegmentOfNonZeroLength)
{
    // Two points get no corridor, so even the middle of the segment is no hit. A third point
    // brings corridors for both segments.
    EXPECT_TRUE(polyline({{0, 0, 0}, {10, 0, 0}}).getCorridors().empty());
    EXPECT_FALSE(polyline({{0, 0, 0}, {10, 0, 0}}).corridorsContain({5, 0}));
    EXPECT_EQ(polyline({{0, 0, 0}, {10, 0, 0}, {10, 5, 0}}).getCorridors().size(), 2u);
    // A repeated vertex, in plan: z does not count.
    EXPECT_EQ(polyline({{0, 0, 0}, {10, 0, 0}, {10, 0, 4}, {10, 5, 0}}).getCorridors().size(), 2u);
}

void expectCorners(const Corridor& corridor, const Corridor& expected)
{
    // A failed ASSERT leaves only this helper, but that is enough to keep the loop from indexing
    // past a shorter corridor.
    ASSERT_EQ(corridor.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(corridor[i].x, expected[i].x, 1e-6) << "corner " << i;
        EXPECT_NEAR(corridor[i].y, expected[i].y, 1e-6) << "corner " << i;
    }
}

TEST(PolyLineRecord, CorridorCornersRunAlongTheSegmentOnBothSides)
{
    // The order is start and end on the right of the direction of travel, then end and start on
    // the left. Length 10 gives a half-width of 0.2, which is 2 %; the vertical segment of length
    // 5 gets its full length, 5, on either side.
    expectCorners(makeSegmentCorridor({0, 0, 0}, {10, 0, 0}),
                  {{0, -0.2f, 0}, {10, -0.2f, 0}, {10, 0.2f, 0}, {0, 0.2f, 0}});
    expectCorners(makeSegmentCorridor({0, 0, 0}, {0, 5, 0}), {{5, 0, 0}, {5, 5, 0}, {-5, 5, 0}, {-5, 0, 0}});
}

struct HitCase
{
    PlanePoint probe;
    bool hit;
};

TEST(PolyLineRecord, CorridorsAreNarrowForLongSegmentsAndWideForShortOnes)
{
    // Long horizontal: half-width 2 % of its length; long vertical: 0.5 %; up to 5 units long: its length.
    const GLPolyLineDB path = polyline({{0, 0, 0}, {100, 0, 0}, {100, 200, 0}, {103, 204, 0}});
    // Corridors stop at the segment ends, so x = -0.5 misses. The last segment runs from (100,
    // 200) to (103, 204) and has length 5: the probe (98, 204) lies 2 along it and 4 aside, within
    // 5, while (105, 209) lies 10.2 along it and misses.
    const HitCase cases[] = {
        {{50, 1.9f}, true},    {{50, -1.9f}, true},   {{50, 2.1f}, false},    {{-0.5f, 0}, false},
        {{100.9f, 100}, true}, {{98.9f, 100}, false}, {{101.1f, 100}, false}, {{101.5f, 202}, true},
        {{98, 204}, true},     {{105, 209}, false},
    };
    for (const HitCase& c : cases)
        EXPECT_EQ(path.corridorsContain(c.probe), c.hit) << c.probe.x << ", " << c.probe.y;
}

TEST(PolyLineRecord, CopyKeepsIdAndPointsAndDropsTheOwner)
{
    const Id owner = newId();
    GLPolyLineDB closed(newId(), {{0, 0, 0}, {0, 100, 0}, {60, 80, 0}}, kGreen, 2, true, LineType::Dashed,
                        owner, L"Contour");
    // Changed after construction, so that the copy has to take the current colour and not the one
    // given to the constructor.
    closed.setColor({0.5f, 0, 0});
    const GLPolyLineDB copy(closed);
    EXPECT_EQ(copy.getId(), closed.getId());
    EXPECT_EQ(copy.getTypeTag(), L"Contour");
    EXPECT_TRUE(copy.getOwnerId().isNull());
    EXPECT_EQ(copy.getPoints(), closed.getPoints());
    EXPECT_EQ(copy.getColor(), (SpacePoint{0.5f, 0, 0}));
    EXPECT_EQ(copy.getWidth(), 2);
    EXPECT_EQ(copy.getLineType(), LineType::Dashed);
    EXPECT_TRUE(copy.isClosed());

    // The copy builds its corridors from the closed point list, so its closing segment is hit too.
    const PlanePoint onClosingSegment{30, 40};
    // The original made its corridors from the three points it was given, before the closing one
    // counted. (30, 40) is the middle of the segment from (60, 80) back to (0, 0), so only the
    // copy, with four points and three corridors, hits it.
    EXPECT_FALSE(closed.corridorsContain(onClosingSegment));
    EXPECT_TRUE(copy.corridorsContain(onClosingSegment));
    EXPECT_EQ(copy.getCorridors().size(), 3u);

    // The source list already ends with its first point; it is taken over as it stands, without a
    // second closing point.
    const GLCustomPolyLineDB custom(closed, CustomLineKind::Dotted);
    EXPECT_EQ(custom.getKind(), CustomLineKind::Dotted);
    EXPECT_EQ(custom.getId(), closed.getId());
    EXPECT_EQ(custom.getPoints(), closed.getPoints());
}

TEST(PolyLineRecord, NewPointsKeepTheCorridors)
{
    GLPolyLineDB path = polyline({{0, 0, 0}, {100, 0, 0}, {100, 200, 0}});
    // Only the point list changes: (50, 0) lies on the old first segment and is still hit. Code
    // that needs corridors for new points cannot get them through this call.
    path.setPoints({{500, 500, 0}, {600, 500, 0}});
    EXPECT_EQ(path.getPoints().size(), 2u);
    EXPECT_TRUE(path.corridorsContain({50, 0}));
    EXPECT_FALSE(path.isVertical());
}

TEST(CircleRecord, AtOriginComparesSignedCoordinates)
{
    // Both x and y must be below 0.00001, and the limit itself is already outside. No absolute
    // value is taken, so (-3, -3) counts as at the origin, and z is ignored.
    const std::pair<SpacePoint, bool> cases[] = {
        {{0, 0, 0}, true},         {{-3, -3, 0}, true}, {{0.000009f, 0, 5}, true},
        {{0.00001f, 0, 0}, false}, {{0, 5, 0}, false},
    };
    for (const auto& [centre, atOrigin] : cases) {
        const GLCircleDB circle(newId(), centre, {}, 2, CircleFill::Disk, kGreen, Id{});
        EXPECT_EQ(circle.isAtOrigin(), atOrigin) << centre.x << ", " << centre.y;
    }
}

} // namespace
} // namespace kv
