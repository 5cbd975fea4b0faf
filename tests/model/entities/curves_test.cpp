#include "model/entities/gl_arc.h"
#include "model/entities/gl_plane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kv {
namespace {

const SpacePoint kBlack{0, 0, 0};

TEST(EllipseRecord, TracesTheMidpointPixelsInFourQuadrants)
{
    const GLEllipseDB ellipse(newId(), {10, 20, 5}, 2, 1, kBlack, Id{});
    const std::vector<SpacePoint> expected{
        {10, 21, 0}, {10, 21, 0}, {10, 19, 0}, {10, 19, 0}, // the top and bottom, twice each
        {11, 21, 0}, {9, 21, 0},  {11, 19, 0}, {9, 19, 0},  //
        {12, 20, 0}, {8, 20, 0},  {12, 20, 0}, {8, 20, 0},  // the ends of the x axis, twice each
    };
    EXPECT_EQ(ellipse.getPoints(), expected);
}

TEST(EllipseRecord, FlatEllipseIsFourCopiesOfItsCentre)
{
    const GLEllipseDB flat(newId(), {3, 4, 0}, 5, 0, kBlack, Id{});
    EXPECT_EQ(flat.getPoints(), std::vector<SpacePoint>(4, SpacePoint{3, 4, 0}));
}

TEST(EllipseRecord, PointsStayOnTheCurve)
{
    const GLEllipseDB ellipse(newId(), {0, 0, 0}, 30, 12, kBlack, Id{});
    ASSERT_FALSE(ellipse.getPoints().empty());
    for (const SpacePoint& p : ellipse.getPoints()) {
        const float r = (p.x / 30) * (p.x / 30) + (p.y / 12) * (p.y / 12);
        EXPECT_NEAR(r, 1, 0.2f) << p.x << ", " << p.y;
    }
}

TEST(EllipseRecord, HugeOrBrokenHalfAxesNeitherHangNorFloodMemory)
{
    // At 2^24 a float step of 1 no longer advances; the outline is traced in coarser steps instead.
    const GLEllipseDB huge(newId(), {430000, 5600000, 0}, 16777216.0f, 9000000.0f, kBlack, Id{});
    ASSERT_FALSE(huge.getPoints().empty());
    EXPECT_LT(huge.getPoints().size(), 100000u);
    for (const SpacePoint& p : huge.getPoints()) {
        const double u = (double(p.x) - 430000) / 16777216.0, v = (double(p.y) - 5600000) / 9000000.0;
        EXPECT_NEAR(u * u + v * v, 1, 0.01);
    }
    EXPECT_TRUE(GLEllipseDB(newId(), {}, std::numeric_limits<float>::infinity(), 1, kBlack, Id{})
                    .getPoints()
                    .empty());
    EXPECT_TRUE(GLEllipseDB(newId(), {}, -3, 1, kBlack, Id{}).getPoints().empty());
    // Thinner than a step, the trace ends at the half-axis instead of running on for 10^13 steps.
    const GLEllipseDB thin(newId(), {}, 5000, 1e-3f, kBlack, Id{});
    EXPECT_LT(thin.getPoints().size(), 100000u);
    for (const SpacePoint& p : thin.getPoints())
        EXPECT_LE(std::abs(p.x), 5000 + 2) << p.y;
}

TEST(CircleRecord, KeepsItsPointsAsGiven)
{
    GLCircleDB circle(newId(), {1, 2, 0}, {{5, 5, 5}}, 4, CircleFill::Ring, kBlack, Id{});
    EXPECT_EQ(circle.getPoints(), (std::vector<SpacePoint>{{5, 5, 5}}));
    circle.setCentre({7, 8, 0});
    EXPECT_EQ(circle.getCentre(), (SpacePoint{7, 8, 0}));
    EXPECT_EQ(circle.getFillKind(), CircleFill::Ring);
}

TEST(ArcRecord, KeepsItsAnglesAsHandedOver)
{
    const GLArcDB arc(newId(), {1, 1, 0}, 3, 350, -20, kBlack, Id{});
    EXPECT_EQ(arc.getStartAngle(), 350);
    EXPECT_EQ(arc.getEndAngle(), -20);
    EXPECT_EQ(arc.getTypeTag(), L"GLArcDB");
}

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
    const PlaneCase cases[] = {
        {{2, 3, 99}, true, 3}, {{0.1f, 9.8f, 0}, true, 9.8f}, {{0, 0, 0}, false, 0},
        {{5, 0, 0}, false, 0}, {{0, 4, 0}, false, 0},         {{5, 5, 0}, false, 0},
        {{6, 6, 0}, false, 0}, {{11, 1, 0}, false, 0},        {{2, -1, 0}, false, 0},
    };
    for (const PlaneCase& c : cases) {
        SpacePoint out{-1, -1, -1};
        EXPECT_EQ(plane.containsPoint(c.probe, out), c.inside) << c.probe.x << ", " << c.probe.y;
        if (c.inside)
            EXPECT_EQ(out, (SpacePoint{c.probe.x, c.probe.y, c.z}));
        else
            EXPECT_EQ(out, (SpacePoint{-1, -1, -1}));
    }
    EXPECT_EQ(plane.collectEdgesA(), (std::list<float>{0, 10, 0}));
    EXPECT_EQ(plane.collectEdgesB(), (std::list<float>{0, 0, 10}));
    EXPECT_NEAR(plane.getNormal().length(), 1, 1e-6);
}

TEST(PlaneRecord, CoversItsEdgesAndCornersButNothingBeyond)
{
    const GLPlaneDB plane(newId(), {0, 0, 0}, {10, 0, 0}, {0, 10, 10}, kBlack);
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
    const GLPlaneDB collinear(newId(), {0, 0, 0}, {5, 5, 1}, {10, 10, 2}, kBlack);
    SpacePoint out;
    EXPECT_FALSE(collinear.coversPoint({5, 5, 0}, out));
}

TEST(PlaneRecord, IsTheSameForBothWindings)
{
    const GLPlaneDB plane(newId(), {0, 10, 10}, {10, 0, 0}, {0, 0, 0}, kBlack);
    SpacePoint out;
    ASSERT_TRUE(plane.containsPoint({2, 3, 0}, out));
    EXPECT_FLOAT_EQ(out.z, 3);
}

TEST(PlaneRecord, OfCollinearCornersContainsNothing)
{
    const GLPlaneDB plane(newId(), {0, 0, 0}, {5, 5, 1}, {10, 10, 2}, kBlack);
    EXPECT_EQ(plane.getNormal(), (SpacePoint{0, 0, 0}));
    SpacePoint out;
    for (const SpacePoint probe : {SpacePoint{5, 5, 0}, SpacePoint{2, 2, 0}, SpacePoint{6, 4, 0}})
        EXPECT_FALSE(plane.containsPoint(probe, out));
}

TEST(PlaneRecord, ElevationHoldsAtSurveyCoordinates)
{
    const float x0 = 430000;
    const float y0 = 5600000;
    const GLPlaneDB plane(newId(), {x0, y0, 100}, {x0 + 16, y0, 100}, {x0, y0 + 16, 116}, kBlack);
    SpacePoint out;
    ASSERT_TRUE(plane.containsPoint({x0 + 2, y0 + 3, 0}, out));
    EXPECT_NEAR(out.z, 103, 1e-3);
}

} // namespace
} // namespace kv
