/*
 * Checks the plane and space geometry helpers: centroids, intersections, projection, inside and
 * on-line tests, and mapping by a matrix. Many cases fix what a function returns when there is no
 * answer: intersections and centroids give a default point, the projection gives NaN, and the
 * inside tests throw when there are too few points. Several groups are repeated at large survey
 * coordinates, where rounding in single precision matters most.
 */
#include "model/geometry_functions.h"

#include <QMatrix4x4>

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace kv {
namespace {

// Survey coordinates: in single precision a metre here is only a few units of the last place.
constexpr float kEast = 430000;
// Neighbouring floats are 0.5 apart at this size, hence the tolerance of 0.5 in the survey cases.
// A product of both coordinates, about 2.4e12, would be held only to steps of 262144, so formulas
// that multiply raw float coordinates lose whole metres.
constexpr float kNorth = 5600000;

void expectPoint(const SpacePoint& actual, const SpacePoint& expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// In the dart case the fan from (0, 0) gives areas 8 and 2 with centroids at x = 4/3 and 1/3.
// Unsigned weighting makes (32/3 + 2/3) / 10 = 17/15; signed weighting would make (32/3 - 2/3) / 6
// = 5/3.
TEST(Centroids, ConvexDegenerateAndConcavePolygons)
{
    expectPoint(computePolygonCentroid({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}), {1, 1, 0});
    // Points on one line enclose no area, so there is nothing to divide by and the default point
    // comes back.
    EXPECT_EQ(computePolygonCentroid({{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 3, 0}}), SpacePoint{});
    EXPECT_EQ(computePolygonCentroid({{1, 1, 0}, {2, 2, 0}}), SpacePoint{});
    // A dart whose second fan triangle lies outside it: the fan areas are weighted unsigned, which
    // places the point at x = 17/15 and not at the true centroid 5/3.
    expectPoint(computePolygonCentroid({{0, 0, 0}, {4, 2, 0}, {0, 4, 0}, {1, 2, 0}}), {17.0f / 15, 2, 0});
    expectPoint(computeRectangleCentroid({0, 0, 0}, {4, 2, 0}), {2, 1, 0});
    EXPECT_EQ(triangulatePolygon({{0, 0, 0}, {1, 0, 0}}).size(), 0u);
    // A fan over n points has n - 2 triangles: three for five points, none for two.
    EXPECT_EQ(triangulatePolygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 2, 0}}).size(), 3u);
}

TEST(Centroids, HoldAtSurveyCoordinates)
{
    const PointList rectangle = {
        {kEast, kNorth, 0}, {kEast + 20, kNorth, 0}, {kEast + 20, kNorth + 10, 0}, {kEast, kNorth + 10, 0}};
    expectPoint(computePolygonCentroid(rectangle), {kEast + 10, kNorth + 5, 0}, 0.5f);
    expectPoint(computeRectangleCentroid({kEast, kNorth, 0}, {kEast + 8, kNorth + 4, 0}),
                {kEast + 4, kNorth + 2, 0}, 0.5f);
    const PointList triangle = {{kEast, kNorth, 0}, {kEast + 30, kNorth, 0}, {kEast, kNorth + 30, 0}};
    // The mean of the corners: (0 + 30 + 0) / 3 = 10 beyond the base in x, and the same in y.
    expectPoint(computePolygonCentroid(triangle), {kEast + 10, kNorth + 10, 0}, 0.5f);
}

TEST(Intersections, SegmentsCrossTouchOrMiss)
{
    // The crossing is found in plan and z comes from the first segment: halfway from 0 to 4 is 2,
    // although the second segment lies at z = 0 there.
    expectPoint(intersectSegments({0, 0, 0}, {2, 2, 4}, {0, 2, 0}, {2, 0, 0}), {1, 1, 2});
    EXPECT_EQ(intersectSegments({0, 1, 0}, {2, 1, 0}, {0, 3, 0}, {2, 3, 0}), SpacePoint{});
    // The lines would meet at (4, 1), but the first segment ends at x = 3. In the next case the
    // segments share an end, which counts as a crossing.
    EXPECT_EQ(intersectSegments({1, 1, 0}, {3, 1, 0}, {4, 1, 0}, {4, 5, 0}), SpacePoint{});
    expectPoint(intersectSegments({1, 1, 0}, {3, 1, 0}, {3, 1, 0}, {3, 5, 0}), {3, 1, 0});
    expectPoint(intersectSegments({kEast, kNorth, 0}, {kEast + 10, kNorth + 10, 0}, {kEast, kNorth + 10, 0},
                                  {kEast + 10, kNorth, 0}),
                {kEast + 5, kNorth + 5, 0}, 0.5f);
}

TEST(Intersections, LinesMeetBeyondTheirPoints)
{
    expectPoint(intersectLines({1, 0, 0}, {3, 0, 0}, {2, -1, 0}, {2, 1, 0}), {2, 0, 0});
    // (7, 1) lies outside both pairs of points, where intersectSegments would find nothing.
    expectPoint(intersectLines({1, 1, 0}, {2, 1, 0}, {7, 3, 0}, {7, 4, 0}), {7, 1, 0});
    // Parallel lines give the default point. So do the skew lines below, which cross in plan at
    // (5, 1) but at heights 0 and 1; unlike intersectSegments, this function takes z into account.
    EXPECT_EQ(intersectLines({0, 1, 0}, {1, 1, 0}, {0, 2, 0}, {1, 2, 0}), SpacePoint{});
    // Skew lines pass each other.
    EXPECT_EQ(intersectLines({0, 1, 0}, {1, 1, 0}, {5, 0, 1}, {5, 1, 1}), SpacePoint{});
    expectPoint(intersectLines({kEast, kNorth, 0}, {kEast + 10, kNorth + 10, 0}, {kEast, kNorth + 10, 0},
                               {kEast + 10, kNorth, 0}),
                {kEast + 5, kNorth + 5, 0}, 0.5f);
}

TEST(Intersections, PolylineSegmentStopsAtTheFirstCrossing)
{
    const PointList polyline = {{0, 5, 0}, {10, 5, 0}, {10, 15, 0}, {0, 15, 0}};
    // The line x = 5 crosses the polyline at y = 5 and again at y = 15; the crossing on the
    // earlier segment is returned.
    expectPoint(intersectPolylineSegment(polyline, {5, 0, 0}, {5, 20, 0}), {5, 5, 0});
    expectPoint(intersectPolylineSegment(polyline, {5, 10, 0}, {15, 10, 0}), {10, 10, 0});
    EXPECT_EQ(intersectPolylineSegment(polyline, {20, 0, 0}, {20, 20, 0}), SpacePoint{});
    EXPECT_EQ(intersectPolylineSegment({{0, 5, 0}}, {5, 0, 0}, {5, 20, 0}), SpacePoint{});
}

TEST(Intersections, LinePolygonTakesTheCrossingOnItsOwnSegment)
{
    // The first segment's extension meets x = 15 at y = 25, far above the polyline; the relief
    // starts where the line really crosses it, on the second segment.
    const PointList relief = {{0, 10, 0}, {10, 20, 0}, {20, 20, 0}, {30, 5, 0}};
    // The two points only give the line its direction; they lie well below the relief.
    expectPoint(intersectLinePolygon(relief, {15, 0, 0}, {15, 1, 0}), {15, 20, 0});
    expectPoint(intersectLinePolygon(relief, {10, 0, 0}, {10, 1, 0}), {10, 20, 0});
    // The third segment falls 15 over 10, so 6 past x = 20 it is at 20 - 9 = 11.
    expectPoint(intersectLinePolygon(relief, {26, 0, 0}, {26, 1, 0}), {26, 11, 0});
    // Where no segment is crossed, the first extension that gives a point still serves.
    expectPoint(intersectLinePolygon(relief, {40, 0, 0}, {40, 1, 0}), {40, 50, 0});
    EXPECT_EQ(intersectLinePolygon({{0, 20, 0}, {10, 20, 0}}, {0, 5, 0}, {1, 5, 0}), SpacePoint{});
    EXPECT_EQ(intersectLinePolygon({{0, 20, 0}}, {0, 5, 0}, {0, 6, 0}), SpacePoint{});

    const PointList surveyed = {
        {kEast, kNorth + 10, 0}, {kEast + 10, kNorth + 20, 0}, {kEast + 20, kNorth + 20, 0}};
    expectPoint(intersectLinePolygon(surveyed, {kEast + 15, kNorth, 0}, {kEast + 15, kNorth + 1, 0}),
                {kEast + 15, kNorth + 20, 0}, 0.5f);
}

TEST(Intersections, ToleranceComparesSignedValues)
{
    // One of x and y above 1e-5 is enough, and the limit itself does not exceed. Negative values
    // never do, however large, and z is ignored.
    EXPECT_FALSE(exceedsTolerance({-5, -5, 0}));
    EXPECT_FALSE(exceedsTolerance({1e-5f, 1e-5f, 7}));
    EXPECT_TRUE(exceedsTolerance({-100, 2e-5f, 0}));
    EXPECT_TRUE(exceedsTolerance({3, -3, 0}));
}

TEST(Projection, ParameterAlongTheSegment)
{
    // The dot product over the squared length: 50 / 100 = 0.5. The result is not clamped, so a
    // point beyond the end gives 2, and z counts like x and y.
    EXPECT_FLOAT_EQ(computeProjectionParameter({5, 5, 0}, {0, 0, 0}, {10, 0, 0}), 0.5f);
    EXPECT_FLOAT_EQ(computeProjectionParameter({0, 0, 20}, {0, 0, 0}, {0, 0, 10}), 2.0f);
    // A segment of zero length makes this 0 / 0. Comparisons such as < or > with NaN are false, so
    // callers have to handle this case themselves.
    EXPECT_TRUE(std::isnan(computeProjectionParameter({1, 1, 0}, {2, 2, 0}, {2, 2, 0})));
}

TEST(InsideTests, QuadrangleForBothOrientations)
{
    const PointList counterClockwise = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    const PointList clockwise = {{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}};
    for (const auto& square : {counterClockwise, clockwise}) {
        EXPECT_TRUE(isPointInPolygon(square, {1, 1, 0}));
        // Edges and corners count as inside here, with a little tolerance for rounding;
        // isPointInConvexPolygon below refuses the same edge point.
        EXPECT_TRUE(isPointInPolygon(square, {2, 1, 0}));
        for (const SpacePoint& corner : square)
            EXPECT_TRUE(isPointInPolygon(square, corner));
        EXPECT_TRUE(isPointInPolygon(square, {1, 2.000001f, 0}));
        EXPECT_FALSE(isPointInPolygon(square, {3, 1, 0}));
        EXPECT_FALSE(isPointInPolygon(square, {-1, -1, 0}));
        EXPECT_TRUE(isPointInConvexPolygon(square, {1, 1, 0}));
        EXPECT_FALSE(isPointInConvexPolygon(square, {2, 1, 0}));
        EXPECT_FALSE(isPointInConvexPolygon(square, {3, 1, 0}));
    }
    // Four points are required, so a triangle throws instead of being tested.
    EXPECT_THROW(isPointInPolygon({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, {1, 1, 0}), std::out_of_range);
    EXPECT_THROW(isPointInConvexPolygon({}, {1, 1, 0}), std::out_of_range);
}

TEST(InsideTests, RectanglesTouchByTheirCorners)
{
    const PlaneRect big(0, 0, 10, 10);
    const PlaneRect small(2, 2, 1, 1);
    // The corners tested are those of the second rectangle, so the order of arguments matters;
    // doPolygonsTouch gives the same answer either way round.
    EXPECT_TRUE(rectangleHasCornerInside(big, small));
    EXPECT_FALSE(rectangleHasCornerInside(small, big));
    EXPECT_TRUE(doPolygonsTouch(small, big));
    EXPECT_TRUE(doPolygonsTouch(big, small));
    EXPECT_TRUE(doPolygonsTouch(PlaneRect(0, 0, 1, 1), PlaneRect(1, 0, 1, 1)));
    // A single shared corner is enough to touch.
    EXPECT_TRUE(doPolygonsTouch(PlaneRect(0, 0, 1, 1), PlaneRect(1, 1, 1, 1)));
    EXPECT_TRUE(doPolygonsTouch(PlaneRect(1, 1, 1, 1), PlaneRect(0, 0, 1, 1)));
    EXPECT_FALSE(doPolygonsTouch(PlaneRect(0, 0, 1, 1), PlaneRect(3, 0, 1, 1)));
    EXPECT_TRUE(
        doPolygonsTouch(PlaneRect(kEast, kNorth, 50, 20), PlaneRect(kEast + 40, kNorth + 10, 50, 20)));
}

TEST(OnTests, PointOnSegmentAndSegmentEndOnLine)
{
    EXPECT_TRUE(isPointOnSegment({0, 0, 0}, {10, 0, 0}, {5, 0, 0}));
    EXPECT_TRUE(isPointOnSegment({0, 0, 0}, {10, 0, 0}, {0, 0, 0}));
    EXPECT_TRUE(isPointOnSegment({0, 0, 0}, {10, 0, 0}, {10, 0, 0}));
    EXPECT_FALSE(isPointOnSegment({0, 0, 0}, {10, 0, 0}, {5, 1, 0}));
    // On the same line but beyond the end; both ends themselves belong to the segment.
    EXPECT_FALSE(isPointOnSegment({0, 0, 0}, {10, 0, 0}, {11, 0, 0}));

    EXPECT_TRUE(isSegmentEndOnLine({0, 0, 0}, {1, 0, 0}, {1, -1, 0}, {1, 1, 0}));
    // The same line with its two points swapped gives false, so callers have to mind their order.
    EXPECT_FALSE(isSegmentEndOnLine({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, -1, 0}));
    EXPECT_FALSE(isSegmentEndOnLine({0, 0, 0}, {1, 0, 0}, {2, -1, 0}, {2, 1, 0}));
    EXPECT_FALSE(isSegmentEndOnLine({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}));
}

TEST(Transformation, MapsWithoutDividingByTheFourthComponent)
{
    QMatrix4x4 matrix;
    // Qt applies the call made last first: the point is scaled to (2, 2) and then moved to (12,
    // 22).
    matrix.translate(10, 20);
    matrix.scale(2);
    EXPECT_EQ(mapPoint(matrix, {1, 1}), (PlanePoint{12, 22}));
    // The fourth component is 1 + 1 = 2 for this point, and dividing by it would give (6, 11).
    // QMatrix4x4's own map() does divide, so it cannot stand in for mapPoint here.
    matrix(3, 0) = 1; // a fourth component of x + 1 is not divided out
    EXPECT_EQ(mapPoint(matrix, {1, 1}), (PlanePoint{12, 22}));
}

} // namespace
} // namespace kv
