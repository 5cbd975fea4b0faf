// Where a block reference puts the curves of its block: the placed curve passes through the placed
// points of the original, also when the reference scales one axis more than the other.

#include "platform/drawing/host/entity_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace kv::cadhost {
namespace {

using drawing::Vec3;
constexpr double kPi = std::numbers::pi;

/// The point of the ellipse at parameter `t`; its minor axis turns from the major as the plane's
/// normal (0, 0, `facing`) turns.
Vec3 pointAt(const drawing::Ellipse& e, double facing, double t)
{
    const double side = facing < 0 ? -1 : 1;
    const Vec3& m = e.majorAxis;
    return {e.center.x + m.x * std::cos(t) - side * e.ratio * m.y * std::sin(t),
            e.center.y + m.y * std::cos(t) + side * e.ratio * m.x * std::sin(t), 0};
}

Placement insertOf(double xScale, double yScale, double degrees)
{
    drawing::Insert insert;
    insert.position = {40, 30, 0};
    insert.scale = {xScale, yScale, 1};
    insert.rotation = degrees * kPi / 180;
    return Placement::ofInsert(insert, {5, 0, 0});
}

struct PlacedCurve
{
    const char* name;
    drawing::Ellipse curve;
    double facing;
    Placement placement;
};

TEST(PlacedEllipse, PassesThroughThePlacedPointsOfTheOriginal)
{
    const drawing::Ellipse arc = ellipseOfArc({5, 5, 0}, 4, 0.3, 2.4);
    const drawing::Ellipse turned{{1, 2, 0}, {6, 3, 0}, 0.4, 5.5, 1.2}; // crosses the parameter's zero
    const PlacedCurve cases[] = {
        {"arc, x scaled", arc, 1, insertOf(3, 1, 0)},
        {"arc, y scaled and turned", arc, 1, insertOf(1, 3, 30)},
        {"arc, mirrored and squeezed", arc, 1, insertOf(-3, 1.5, 20)},
        {"arc, mirrored alike", arc, 1, insertOf(-3, 3, 20)},
        {"ellipse, y scaled", turned, 1, insertOf(2, 5, 10)},
        {"ellipse of a flipped plane, x mirrored", turned, -1, insertOf(-1, 4, 0)},
    };
    for (const PlacedCurve& c : cases) {
        SCOPED_TRACE(c.name);
        const drawing::Ellipse placed = placedEllipse(c.curve, c.facing, c.placement);
        EXPECT_GT(placed.ratio, 0);
        EXPECT_LE(placed.ratio, 1);
        double end = c.curve.endParameter;
        if (end < c.curve.startParameter)
            end += 2 * kPi;
        double placedEnd = placed.endParameter;
        while (placedEnd < placed.startParameter)
            placedEnd += 2 * kPi;
        while (placedEnd > placed.startParameter + 2 * kPi)
            placedEnd -= 2 * kPi;
        // Start, middle and end of the original, placed, against the placed curve's own; a mirror
        // turns the curve the other way round, so that it starts where the original ended.
        for (const double share : {0.0, 0.5, 1.0}) {
            const double along = c.placement.mirrors() ? 1 - share : share;
            const Vec3 expected = c.placement.apply(
                pointAt(c.curve, c.facing, c.curve.startParameter + along * (end - c.curve.startParameter)));
            const Vec3 got = pointAt(placed, c.facing,
                                     placed.startParameter + share * (placedEnd - placed.startParameter));
            EXPECT_NEAR(got.x, expected.x, 1e-9) << share;
            EXPECT_NEAR(got.y, expected.y, 1e-9) << share;
        }
    }
}

TEST(PlacedEllipse, ACircleScaledAlongOneAxisHasThatAxisAndTheScalesRatio)
{
    const drawing::Ellipse circle = ellipseOfArc({0, 0, 0}, 4, 0, 2 * kPi);
    const drawing::Ellipse wide = placedEllipse(circle, 1, insertOf(3, 1, 0));
    EXPECT_NEAR(std::abs(wide.majorAxis.x), 12, 1e-9);
    EXPECT_NEAR(wide.majorAxis.y, 0, 1e-9);
    EXPECT_NEAR(wide.ratio, 1.0 / 3, 1e-9);
    const drawing::Ellipse tall = placedEllipse(circle, 1, insertOf(1, 3, 0));
    EXPECT_NEAR(tall.majorAxis.x, 0, 1e-9);
    EXPECT_NEAR(std::abs(tall.majorAxis.y), 12, 1e-9);
    EXPECT_NEAR(tall.ratio, 1.0 / 3, 1e-9);
    EXPECT_FALSE(insertOf(3, 1, 0).keepsShapes());
    EXPECT_TRUE(insertOf(-3, 3, 20).keepsShapes());
}

TEST(PlacedEllipse, ACircleOfANonUniformReferenceBecomesAnEllipseAndOfAUniformOneStaysACircle)
{
    for (const auto& [xScale, stays] : {std::pair{3.0, false}, std::pair{-2.0, true}}) {
        drawing::Entity entity;
        entity.shape = drawing::Circle{{5, 5, 0}, 4};
        ASSERT_TRUE(placeEntity(entity, insertOf(xScale, 2, 15)));
        EXPECT_EQ(entity.as<drawing::Circle>() != nullptr, stays) << xScale;
        EXPECT_EQ(entity.as<drawing::Ellipse>() != nullptr, !stays) << xScale;
    }
}

} // namespace
} // namespace kv::cadhost
