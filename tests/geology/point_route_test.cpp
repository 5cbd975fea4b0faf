/*
 * Checks a solver that orders points into a short closed route, given as positions in the input or
 * as the caller's own entries put in that order. Small lists are compared with a brute-force
 * search, larger ones with a circle whose best order is known, and the largest only for being
 * complete. Throughout, a route must hold each position once and start with the first. The tests
 * also pin the direction of travel, because a closed route is equally long both ways and the
 * result would otherwise be ambiguous.
 */
#include "geology/point_route.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>
#include <random>
#include <vector>

namespace kv {
namespace {

/// A contour corner as the section code keeps it: a point and the role it plays.
struct Corner
{
    SpacePoint point;
    int flag = 4;
};

// With flags equal to input positions, the flags of a solved route can be checked as a permutation
// even when the points coincide and their coordinates can't tell them apart.
std::vector<Corner> cornersOf(const std::vector<SpacePoint>& points)
{
    std::vector<Corner> corners;
    for (std::size_t k = 0; k < points.size(); ++k)
        corners.push_back({points[k], static_cast<int>(k)}); // the flag tells each entry apart
    return corners;
}

// Sums the legs including the one back to the start, which the modulo supplies. Coordinates are
// widened to double before subtracting, since float rounding would swamp the 1e-9 tolerance used
// on the result.
double routeLength(const std::vector<SpacePoint>& points, const std::vector<std::size_t>& route)
{
    double length = 0;
    for (std::size_t k = 0; k < route.size(); ++k) {
        const SpacePoint& a = points[route[k]];
        const SpacePoint& b = points[route[(k + 1) % route.size()]];
        length += std::hypot(double(a.x) - b.x, double(a.y) - b.y, double(a.z) - b.z);
    }
    return length;
}

// Keeps the first position fixed and tries the (n - 1)! orders of the rest: 8! = 40320 for nine
// points, which is why the lists stay that small. The order must start sorted for next_permutation
// to reach them all, and there must be at least one point for begin() + 1 to be valid.
double bruteForceShortest(const std::vector<SpacePoint>& points)
{
    std::vector<std::size_t> order(points.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    double shortest = std::numeric_limits<double>::infinity();
    do
        shortest = std::min(shortest, routeLength(points, order));
    while (std::next_permutation(order.begin() + 1, order.end()));
    return shortest;
}

/// Every position once, the first position first.
void expectPermutationFromFirst(const std::vector<std::size_t>& route, std::size_t count)
{
    // The size is checked first so that sorted[k] stays in range. A failed ASSERT leaves this
    // helper only; the calling test goes on.
    ASSERT_EQ(route.size(), count);
    std::vector<std::size_t> sorted = route;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t k = 0; k < count; ++k)
        ASSERT_EQ(sorted[k], k);
    if (count > 0) {
        EXPECT_EQ(route.front(), 0u);
    }
}

// A fixed seed repeats the same cloud within a build. Braces evaluate left to right, so x, y and z
// are drawn in a fixed order.
std::vector<SpacePoint> randomPoints(std::size_t count, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> coordinate(-50.f, 50.f);
    std::vector<SpacePoint> points;
    for (std::size_t k = 0; k < count; ++k)
        points.push_back({coordinate(random), coordinate(random), coordinate(random)});
    return points;
}

TEST(PointRouteTest, SquareInScrambledOrderGoesRoundTheSidesWithItsFlags)
{
    // The input order crosses the square: two diagonals and two sides, about 4.83 against 4 for
    // the four sides. The flags number the corners round the square, so a right answer steps
    // through them in turn.
    const std::vector<Corner> corners = {{{0, 0, 0}, 0}, {{1, 1, 0}, 2}, {{0, 1, 0}, 3}, {{1, 0, 0}, 1}};
    const std::vector<Corner> route = solvePointRoute(corners);
    ASSERT_EQ(route.size(), 4u);
    std::vector<int> flags;
    for (const Corner& corner : route)
        flags.push_back(corner.flag);
    // From the first corner, towards its lower-placed neighbour (the one given third), never across.
    EXPECT_EQ(flags, (std::vector<int>{0, 3, 2, 1}));
    EXPECT_EQ(route[1].point, (SpacePoint{0, 1, 0}));
    EXPECT_EQ(route[3].point, (SpacePoint{1, 0, 0}));
}

TEST(PointRouteTest, LongThinLayerIsNotCrossed)
{
    // In single precision both diagonals are as long as the long sides, so the crossed route,
    // which the input order suggests, ties with the right one.
    const std::vector<SpacePoint> points = {{0, 0, 0}, {1000, 0.01f, 0}, {1000, 0, 0}, {0, 0.01f, 0}};
    // 0.0001 added to 1000000 is lost in a float, whose steps there are 0.0625, so the root is
    // exactly 1000. In double the diagonal is about 1000.00000005, enough to tell the two routes
    // apart.
    const float diagonal = std::sqrt(1000.f * 1000.f + 0.01f * 0.01f);
    ASSERT_EQ(diagonal, 1000.f);

    const std::vector<std::size_t> route = shortestClosedRoute(points);
    EXPECT_EQ(route, (std::vector<std::size_t>{0, 2, 1, 3}));
}

TEST(PointRouteTest, ExactUpToTheLimitAgainstEveryOrder)
{
    // Small clouds, a cloud with coincident points and one at the exact limit's edge of brute force.
    for (std::size_t count = 4; count <= 9; ++count) {
        for (unsigned seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(testing::Message() << count << " points, seed " << seed);
            std::vector<SpacePoint> points = randomPoints(count, seed);
            if (seed == 3)
                points[count - 1] = points[1]; // the same corner given twice
            const std::vector<std::size_t> route = shortestClosedRoute(points);
            expectPermutationFromFirst(route, count);
            // Lengths are compared, not orders, because several orders can be equally short, above
            // all with coincident points.
            EXPECT_NEAR(routeLength(points, route), bruteForceShortest(points), 1e-9);
            // Fixes the direction: of the two neighbours of the first point, the one with the
            // lower position comes second.
            EXPECT_LT(route[1], route.back());
        }
    }
}

TEST(PointRouteTest, DegenerateListsKeepEveryEntry)
{
    const SpacePoint p{2, 3, 0};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<std::vector<SpacePoint>> lists = {
        {},
        {p},
        {p, {5, 5, 5}},
        {{9, 0, 0}, p, {0, 9, 0}},
        {p, p, p, p, p},                            // all coincident
        {p, p, {4, 3, 0}, {4, 3, 0}, p, {3, 9, 1}}, // coincident pairs among others
        {p, {nan, 0, 0}, {4, 3, 0}, {3, 9, 1}},     // a point without a position
        std::vector<SpacePoint>(kExactRouteLimit + 1, p),
    };
    for (const std::vector<SpacePoint>& points : lists) {
        SCOPED_TRACE(testing::Message() << points.size() << " points");
        const std::vector<Corner> corners = cornersOf(points);
        const std::vector<Corner> route = solvePointRoute(corners);
        std::vector<std::size_t> flags;
        for (const Corner& corner : route)
            flags.push_back(static_cast<std::size_t>(corner.flag));
        // Only completeness is asked of these lists. With a NaN coordinate each length to that
        // point is NaN and compares false, so no shortest route can be defined, yet the entry must
        // not be lost or repeated.
        expectPermutationFromFirst(flags, points.size());
        if (points.size() < 4) {
            EXPECT_EQ(flags, shortestClosedRoute(points)) << "fewer than four stay as given";
            for (std::size_t k = 0; k < flags.size(); ++k)
                EXPECT_EQ(flags[k], k);
        }
    }
}

TEST(PointRouteTest, RoundACircleAtAndBeyondTheExactLimitPromptly)
{
    // Points on a circle in scrambled order: the only route without crossings is the circle itself.
    for (std::size_t count : {kExactRouteLimit, kExactRouteLimit + 1, std::size_t{200}}) {
        SCOPED_TRACE(testing::Message() << count << " points");
        std::vector<std::size_t> placeOnCircle(count);
        std::iota(placeOnCircle.begin(), placeOnCircle.end(), std::size_t{0});
        // The shuffle starts at the second element, so place 0 stays first in the input and the
        // route has to begin there.
        std::shuffle(placeOnCircle.begin() + 1, placeOnCircle.end(), std::mt19937(7));
        std::vector<SpacePoint> circle;
        for (std::size_t place : placeOnCircle) {
            const double angle = 2 * std::numbers::pi * double(place) / double(count);
            circle.push_back({float(100 * std::cos(angle)), float(100 * std::sin(angle)), 0});
        }

        const auto started = std::chrono::steady_clock::now();
        const std::vector<std::size_t> route = shortestClosedRoute(circle);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(500));

        expectPermutationFromFirst(route, count);
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t from = placeOnCircle[route[k]], to = placeOnCircle[route[(k + 1) % count]];
            // Adding count before subtracting keeps the unsigned value from wrapping. With 200
            // points, going from 199 to 0 gives 1 and from 0 to 199 gives 199, so both directions
            // round the circle pass and a skipped place does not.
            const std::size_t step = (to + count - from) % count;
            ASSERT_TRUE(step == 1 || step == count - 1) << "at " << k;
        }
    }
}

TEST(PointRouteTest, LongCloudGivesTheSameOrderEveryTime)
{
    const std::vector<SpacePoint> cloud = randomPoints(200, 11);
    const std::vector<std::size_t> route = shortestClosedRoute(cloud);
    expectPermutationFromFirst(route, cloud.size());
    EXPECT_EQ(route, shortestClosedRoute(cloud));
}

TEST(PointRouteTest, ListBeyondTheNearestNeighbourStartStillEnds)
{
    // One point more than the limit, to reach the branch beyond it. No length is checked, only
    // that the call returns a complete route.
    const std::vector<SpacePoint> points = randomPoints(kNearestNeighbourLimit + 1, 5);
    expectPermutationFromFirst(shortestClosedRoute(points), points.size());
}

} // namespace
} // namespace kv
