/*
 * Builds ellipse, circle, arc and plane records from literal values and compares what their
 * getters and point queries return with hand-worked geometry. The ellipse tests check the computed
 * outline against the curve's formula and bound its size, while the circle and arc tests check
 * that the given values come back unchanged. The plane tests share one sloping triangle where z
 * equals y, so the expected elevation of an inside probe is simply its y. No state passes between
 * the tests.
 */
#include "model/entities/gl_arc.h"
#include "model/entities/gl_plane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace kv {
namespace {

const SpacePoint kBlack{0, 0, 0};

/// Where the ellipse's curve is at parameter t.
SpacePoint onEllipse(const SpacePoint& centre, float radiusX, float radiusY, float rotation, double t)
{
    // t is the ellipse's parameter, not the polar angle of the point. With half-axes 40 and 20, t
    // = pi/4 gives (28.3, 14.1), which lies at about 27 degrees.
    const double x = radiusX * std::cos(t), y = radiusY * std::sin(t);
    return {float(centre.x + x * std::cos(rotation) - y * std::sin(rotation)),
            float(centre.y + x * std::sin(rotation) + y * std::cos(rotation)), 0};
}

// One ellipse and the length of parameter its outline must cover. The sweep lists the rotation
// first, then the start and end parameters, in radians.
struct EllipseCase
{
    const char* what;
    SpacePoint centre;
    float radiusX;
    float radiusY;
    EllipseSweep sweep;
    // End minus start, with a turn added when the end is not above the start: 0.5 to 4 gives 3.5,
    // 5 to 1 gives 2 pi - 4, and 1 to 1 gives the full 2 pi.
    double expectedSweep;
};

TEST(EllipseRecord, OutlineRunsAlongItsAxisFromStartToEndWithoutGaps)
{
    constexpr double kTurn = 2 * std::numbers::pi;
    const EllipseCase cases[] = {
        {"whole, along x", {50, 50, 0}, 40, 20, {}, kTurn},
        {"whole, turned 45 degrees", {10, -5, 0}, 30, 9, {float(kTurn / 8), 0, float(kTurn)}, kTurn},
        {"whole, half-axes under a unit", {2, 2, 0}, 0.8f, 0.4f, {0.35f, 0, float(kTurn)}, kTurn},
        {"partial", {0, 0, 0}, 20, 12, {2.1f, 0.5f, 4}, 3.5},
        {"partial across the start of the turn", {0, 0, 0}, 45, 9, {0, 5, 1}, kTurn - 4},
        {"parameters that meet run a full turn", {0, 0, 0}, 5, 3, {0, 1, 1}, kTurn},
    };
    for (const EllipseCase& c : cases) {
        SCOPED_TRACE(c.what);
        const GLEllipseDB ellipse(newId(), c.centre, c.radiusX, c.radiusY, c.sweep, kBlack, Id{});
        const std::vector<SpacePoint>& points = ellipse.getPoints();
        // Must stop the test on failure, because front() and back() below are undefined on an
        // empty vector.
        ASSERT_GE(points.size(), 64u);
        // Exact comparison of doubles works here because the whole cases store kTurn itself, not a
        // computed value.
        EXPECT_EQ(ellipse.isWhole(), c.expectedSweep == kTurn);
        // Scales with the larger half-axis, which is radiusX in these cases: 0.004 for 40, but
        // never below 0.0001.
        const float tolerance = 1e-4f * std::max(1.0f, c.radiusX);
        const auto expectAt = [&](const SpacePoint& p, double t) {
            const SpacePoint q = onEllipse(c.centre, c.radiusX, c.radiusY, c.sweep.rotation, t);
            EXPECT_NEAR(p.x, q.x, tolerance);
            EXPECT_NEAR(p.y, q.y, tolerance);
        };
        expectAt(points.front(), c.sweep.startParameter);
        // For a whole ellipse this is the start point again, so the outline has to close on
        // itself.
        expectAt(points.back(), c.sweep.startParameter + c.expectedSweep);
        // Every point on the curve, and no chord longer than a hundredth of the curve's turn.
        const float longestChord = float(kTurn) * c.radiusX / 100;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const SpacePoint& p = points[i];
            const double dx = p.x - c.centre.x, dy = p.y - c.centre.y;
            // Undoes the rotation, so that u runs along radiusX and v along radiusY and the plain
            // ellipse equation applies.
            const double u = dx * std::cos(c.sweep.rotation) + dy * std::sin(c.sweep.rotation);
            const double v = -dx * std::sin(c.sweep.rotation) + dy * std::cos(c.sweep.rotation);
            EXPECT_NEAR(u * u / (c.radiusX * c.radiusX) + v * v / (c.radiusY * c.radiusY), 1, 1e-3) << i;
            if (i > 0) {
                // The limit is taken from a circle of radiusX, so for 40 it is about 2.51 units,
                // also where the ellipse is flatter.
                EXPECT_LE(std::hypot(p.x - points[i - 1].x, p.y - points[i - 1].y), longestChord) << i;
            }
        }
    }
}

TEST(EllipseRecord, AnAxisAlignedEllipseKeepsRadiusXAlongX)
{
    // Without a sweep the ellipse is whole and not turned. Its centre is the origin, so twice the
    // largest absolute coordinate is the full extent.
    const GLEllipseDB ellipse(newId(), {0, 0, 0}, 40, 20, kBlack, Id{});
    float width = 0, height = 0;
    for (const SpacePoint& p : ellipse.getPoints()) {
        width = std::max(width, 2 * std::abs(p.x));
        height = std::max(height, 2 * std::abs(p.y));
    }
    EXPECT_NEAR(width, 80, 0.01f);
    EXPECT_NEAR(height, 40, 0.01f);
    EXPECT_TRUE(ellipse.isWhole());
}

TEST(EllipseRecord, HugeOrBrokenHalfAxesNeitherHangNorFloodMemory)
{
    const GLEllipseDB huge(newId(), {430000, 5600000, 0}, 16777216.0f, 9000000.0f, kBlack, Id{});
    // An empty outline would let the loop below pass without checking a point.
    ASSERT_FALSE(huge.getPoints().empty());
    EXPECT_LT(huge.getPoints().size(), 100000u);
    for (const SpacePoint& p : huge.getPoints()) {
        const double u = (double(p.x) - 430000) / 16777216.0, v = (double(p.y) - 5600000) / 9000000.0;
        EXPECT_NEAR(u * u + v * v, 1, 0.01);
    }
    const float infinite = std::numeric_limits<float>::infinity();
    // An infinite or negative half-axis, or a rotation that is not a number, gives an empty
    // outline.
    EXPECT_TRUE(GLEllipseDB(newId(), {}, infinite, 1, kBlack, Id{}).getPoints().empty());
    EXPECT_TRUE(GLEllipseDB(newId(), {}, -3, 1, kBlack, Id{}).getPoints().empty());
    EXPECT_TRUE(
        GLEllipseDB(newId(), {}, 3, 1, EllipseSweep{std::nanf(""), 0, 1}, kBlack, Id{}).getPoints().empty());
    // An infinite end parameter, unlike a broken half-axis or rotation, still leaves an outline
    // with points.
    EXPECT_FALSE(
        GLEllipseDB(newId(), {}, 3, 1, EllipseSweep{0, 0, infinite}, kBlack, Id{}).getPoints().empty());
    // Extreme flatness, 5000 against 0.001, must not drive the point count up either.
    const GLEllipseDB thin(newId(), {}, 5000, 1e-3f, kBlack, Id{});
    EXPECT_LT(thin.getPoints().size(), 100000u);
    for (const SpacePoint& p : thin.getPoints())
        EXPECT_LE(std::abs(p.x), 5000 + 2) << p.y;
}

TEST(CircleRecord, KeepsItsPointsAsGiven)
{
    // The point lies 5 units from the centre in plan and has a z of its own; it is stored as
    // given, not recomputed from the other arguments.
    GLCircleDB circle(newId(), {1, 2, 0}, {{5, 5, 5}}, 4, CircleFill::Ring, kBlack, Id{});
    EXPECT_EQ(circle.getPoints(), (std::vector<SpacePoint>{{5, 5, 5}}));
    circle.setCentre({7, 8, 0});
    EXPECT_EQ(circle.getCentre(), (SpacePoint{7, 8, 0}));
    EXPECT_EQ(circle.getFillKind(), CircleFill::Ring);
}

TEST(ArcRecord, KeepsItsAnglesAsHandedOver)
{
    // The angles are neither swapped, though the start exceeds the end, nor brought into one turn:
    // -20 does not become 340.
    const GLArcDB arc(newId(), {1, 1, 0}, 3, 350, -20, kBlack, Id{});
    EXPECT_EQ(arc.getStartAngle(), 350);
    EXPECT_EQ(arc.getEndAngle(), -20);
    EXPECT_EQ(arc.getTypeTag(), L"GLArcDB");
}

// A probe and its expected answer. The probe's own z plays no part, as 99 in the first case shows,
// and the expected z counts only when inside is true.
struct PlaneCase
{
    SpacePoint probe;
    bool inside;
    float z;
};

TEST(PlaneRecord, ContainsOnlyPointsStrictlyInsideAndGivesTheirElevation)
{
    // Rises by one unit of z per unit of y.
    const GLPlaneDB plane(newId(), {0, 0, 0}, {10, 0, 0}, {0, 10, 10}, kBlack);
    // In plan the triangle is bounded by both axes and x + y = 10. So (0.1, 9.8) is just inside,
    // while (5, 5), on the slanted edge, is refused.
    const PlaneCase cases[] = {
        {{2, 3, 99}, true, 3}, {{0.1f, 9.8f, 0}, true, 9.8f}, {{0, 0, 0}, false, 0},
        {{5, 0, 0}, false, 0}, {{0, 4, 0}, false, 0},         {{5, 5, 0}, false, 0},
        {{6, 6, 0}, false, 0}, {{11, 1, 0}, false, 0},        {{2, -1, 0}, false, 0},
    };
    for (const PlaneCase& c : cases) {
        // The marker value shows that a refused probe leaves the output untouched.
        SpacePoint out{-1, -1, -1};
        EXPECT_EQ(plane.containsPoint(c.probe, out), c.inside) << c.probe.x << ", " << c.probe.y;
        if (c.inside)
            EXPECT_EQ(out, (SpacePoint{c.probe.x, c.probe.y, c.z}));
        else
            EXPECT_EQ(out, (SpacePoint{-1, -1, -1}));
    }
    // The first list holds the corners' x in the order they were given.
    EXPECT_EQ(plane.collectEdgesA(), (std::list<float>{0, 10, 0}));
    EXPECT_EQ(plane.collectEdgesB(), (std::list<float>{0, 0, 10}));
    EXPECT_NEAR(plane.getNormal().length(), 1, 1e-6);
}

TEST(PlaneRecord, CoversItsEdgesAndCornersButNothingBeyond)
{
    const GLPlaneDB plane(newId(), {0, 0, 0}, {10, 0, 0}, {0, 10, 10}, kBlack);
    // The corner (0, 0) and the edge points (5, 0), (0, 4) and (5, 5), which containsPoint()
    // refuses, are accepted here with their elevation.
    const PlaneCase cases[] = {
        {{2, 3, 0}, true, 3},  {{0, 0, 0}, true, 0},       {{5, 0, 0}, true, 0},
        {{0, 4, 0}, true, 4},  {{5, 5, 0}, true, 5},       {{0, 10, 0}, true, 10},
        {{6, 6, 0}, false, 0}, {{-0.01f, 4, 0}, false, 0}, {{2, -1, 0}, false, 0},
    };
    for (const PlaneCase& c : cases) {
        SpacePoint out{-1, -1, -1};
        EXPECT_EQ(plane.coversPoint(c.probe, out), c.inside) << c.probe.x << ", " << c.probe.y;
        EXPECT_EQ(out, (c.inside ? SpacePoint{c.probe.x, c.probe.y, c.z} : SpacePoint{-1, -1, -1}));
    }
    // A triangle without area covers nothing, not even its own middle corner.
    const GLPlaneDB collinear(newId(), {0, 0, 0}, {5, 5, 1}, {10, 10, 2}, kBlack);
    SpacePoint out;
    EXPECT_FALSE(collinear.coversPoint({5, 5, 0}, out));
}

TEST(PlaneRecord, IsTheSameForBothWindings)
{
    // The same three corners in reverse order; the elevation at y = 3 must stay 3.
    const GLPlaneDB plane(newId(), {0, 10, 10}, {10, 0, 0}, {0, 0, 0}, kBlack);
    SpacePoint out;
    ASSERT_TRUE(plane.containsPoint({2, 3, 0}, out));
    EXPECT_FLOAT_EQ(out.z, 3);
}

TEST(PlaneRecord, OfCollinearCornersContainsNothing)
{
    const GLPlaneDB plane(newId(), {0, 0, 0}, {5, 5, 1}, {10, 10, 2}, kBlack);
    // The cross product of the edges is zero here, and normalising it must give a zero vector, not
    // a division by zero.
    EXPECT_EQ(plane.getNormal(), (SpacePoint{0, 0, 0}));
    SpacePoint out;
    for (const SpacePoint probe : {SpacePoint{5, 5, 0}, SpacePoint{2, 2, 0}, SpacePoint{6, 4, 0}})
        EXPECT_FALSE(plane.containsPoint(probe, out));
}

TEST(PlaneRecord, ElevationHoldsAtSurveyCoordinates)
{
    const float x0 = 430000;
    const float y0 = 5600000;
    // Near 5600000 neighbouring floats are 0.5 apart, so products of whole coordinates would lose
    // the small offsets. The offsets 2, 3 and 16 are themselves exact, and the plane rises 16 over
    // 16, giving 100 + 3 = 103.
    const GLPlaneDB plane(newId(), {x0, y0, 100}, {x0 + 16, y0, 100}, {x0, y0 + 16, 116}, kBlack);
    SpacePoint out;
    ASSERT_TRUE(plane.containsPoint({x0 + 2, y0 + 3, 0}, out));
    EXPECT_NEAR(out.z, 103, 1e-3);
}

} // namespace
} // namespace kv
