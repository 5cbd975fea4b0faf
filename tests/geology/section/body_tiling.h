#pragma once

#include "geology/section/layer_case.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

// Checks a set of layer bodies between the two facing column edges of a pair: each body is a simple
// polygon with finite coordinates and an area, and together they cover the space from the top (the
// ground, or the straight line between the column tops) down to the bottom line without gap or
// overlap. For property tests of the case builders:
//
//     EXPECT_TRUE(kv::tiling::tilesPair(pair, bodies, ground));

namespace kv::tiling {

namespace tiling_detail {

inline double crossOf(const SpacePoint& o, const SpacePoint& a, const SpacePoint& b)
{
    return (double(a.x) - o.x) * (double(b.y) - o.y) - (double(a.y) - o.y) * (double(b.x) - o.x);
}

/// Proper or touching crossing of two segments in the plane.
inline bool segmentsMeet(const SpacePoint& a, const SpacePoint& b, const SpacePoint& c, const SpacePoint& d)
{
    const double d1 = crossOf(c, d, a), d2 = crossOf(c, d, b), d3 = crossOf(a, b, c), d4 = crossOf(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    auto onSegment = [](const SpacePoint& p, const SpacePoint& q, const SpacePoint& r, double cross) {
        return cross == 0 && std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) &&
               std::min(p.y, q.y) <= r.y && r.y <= std::max(p.y, q.y);
    };
    return onSegment(c, d, a, d1) || onSegment(c, d, b, d2) || onSegment(a, b, c, d3) ||
           onSegment(a, b, d, d4);
}

inline double area(const std::vector<SpacePoint>& polygon)
{
    double sum = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const SpacePoint& a = polygon[i];
        const SpacePoint& b = polygon[(i + 1) % polygon.size()];
        sum += double(a.x) * b.y - double(b.x) * a.y;
    }
    return std::fabs(sum) / 2;
}

inline bool contains(const std::vector<SpacePoint>& polygon, double x, double y)
{
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const SpacePoint& a = polygon[i];
        const SpacePoint& b = polygon[j];
        if ((a.y > y) != (b.y > y) && x < a.x + (double(b.x) - a.x) * (y - a.y) / (double(b.y) - a.y))
            inside = !inside;
    }
    return inside;
}

inline double distanceToSegment(const SpacePoint& a, const SpacePoint& b, double x, double y)
{
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 == 0 ? 0 : ((x - a.x) * dx + (y - a.y) * dy) / length2;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(a.x + t * dx - x, a.y + t * dy - y);
}

/// y of a polyline (x ascending) at x, level beyond its ends.
inline double heightOn(const std::vector<SpacePoint>& line, double x)
{
    if (x <= line.front().x)
        return line.front().y;
    for (std::size_t i = 0; i + 1 < line.size(); ++i)
        if (x <= line[i + 1].x) {
            const SpacePoint& a = line[i];
            const SpacePoint& b = line[i + 1];
            return a.x == b.x ? b.y : a.y + (double(b.y) - a.y) * (x - a.x) / (double(b.x) - a.x);
        }
    return line.back().y;
}

/// Simple: no two edges meet except neighbours at their shared corner.
inline bool isSimple(const std::vector<SpacePoint>& p)
{
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            const bool neighbours = j == i + 1 || (i == 0 && j == n - 1);
            if (neighbours)
                continue;
            if (segmentsMeet(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n]))
                return false;
        }
    return true;
}

} // namespace tiling_detail

/// What the ground given to `tilesPair` is to the pair.
enum class GroundRole {
    Top, // the pair reaches the surface: the ground is its top
    Cut  // the pair lies below the surface: its top is the straight line, cut off where the ground dips
};

/// `ground`: the ground line from the left column's top to the right one's (x ascending), or empty
/// for a pair whose top is the straight line between the column tops. The facing edges are taken as
/// vertical at `left.start.x` and `right.start.x`.
inline ::testing::AssertionResult tilesPair(const ColumnPair& pair, const LayerCases& bodies,
                                            const std::vector<SpacePoint>& ground = {},
                                            GroundRole role = GroundRole::Top)
{
    using namespace tiling_detail;
    const std::vector<SpacePoint> topLine{pair.left.start, pair.right.start};
    const std::vector<SpacePoint> top = ground.empty() ? topLine : ground;
    const std::vector<SpacePoint> bottom{pair.left.end, pair.right.end};
    const auto topAt = [&](double x) {
        return role == GroundRole::Cut ? std::min(heightOn(topLine, x), heightOn(top, x)) : heightOn(top, x);
    };
    const double x0 = pair.left.start.x, x1 = pair.right.start.x;

    double bodiesArea = 0;
    for (std::size_t b = 0; b < bodies.size(); ++b) {
        const auto& contour = bodies[b].contour;
        std::ostringstream where;
        where << "body " << b;
        if (contour.size() < 3)
            return ::testing::AssertionFailure() << where.str() << " has " << contour.size() << " points";
        for (const SpacePoint& p : contour) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
                return ::testing::AssertionFailure() << where.str() << " has a point that is not finite";
            if (p.x < x0 - 1e-3 || p.x > x1 + 1e-3)
                return ::testing::AssertionFailure()
                       << where.str() << " reaches beyond the facing edges at (" << p.x << ", " << p.y << ")";
        }
        if (!isSimple(contour)) {
            std::ostringstream points;
            points.precision(9);
            for (const SpacePoint& p : contour)
                points << " (" << p.x << ", " << p.y << ")";
            return ::testing::AssertionFailure()
                   << where.str() << " is not a simple polygon:" << points.str();
        }
        const double a = area(contour);
        if (a <= 0)
            return ::testing::AssertionFailure() << where.str() << " has no area";
        bodiesArea += a;
    }

    // The space between the edges, from the top down to the bottom line, by slices.
    constexpr int kSlices = 4000;
    double spaceArea = 0;
    for (int i = 0; i < kSlices; ++i) {
        const double x = x0 + (x1 - x0) * (i + 0.5) / kSlices;
        spaceArea += std::max(0.0, topAt(x) - heightOn(bottom, x)) * (x1 - x0) / kSlices;
    }
    const double scale = std::max(1.0, spaceArea);
    if (std::fabs(bodiesArea - spaceArea) > 2e-3 * scale)
        return ::testing::AssertionFailure() << "the bodies cover " << bodiesArea << " of " << spaceArea;

    // Every point of the space lies in exactly one body, every other point in none.
    double yLow = 1e30, yHigh = -1e30;
    for (const auto* line : {&top, &topLine, &bottom})
        for (const SpacePoint& p : *line) {
            yLow = std::min<double>(yLow, p.y);
            yHigh = std::max<double>(yHigh, p.y);
        }
    const double margin = 1e-4 * std::max({1.0, x1 - x0, yHigh - yLow});
    constexpr int kSamples = 61;
    for (int i = 0; i < kSamples; ++i)
        for (int j = 0; j < kSamples; ++j) {
            const double x = x0 + (x1 - x0) * (i + 0.37) / kSamples;
            const double y = yLow + (yHigh - yLow) * (j + 0.41) / kSamples;
            bool nearEdge = std::fabs(topAt(x) - y) < margin || std::fabs(heightOn(bottom, x) - y) < margin;
            int count = 0;
            for (const LayerCase& body : bodies) {
                const auto& c = body.contour;
                for (std::size_t k = 0; k < c.size() && !nearEdge; ++k)
                    nearEdge = distanceToSegment(c[k], c[(k + 1) % c.size()], x, y) < margin;
                count += contains(c, x, y) ? 1 : 0;
            }
            if (nearEdge)
                continue;
            const bool inSpace = y < topAt(x) && y > heightOn(bottom, x);
            if (count != (inSpace ? 1 : 0))
                return ::testing::AssertionFailure()
                       << "(" << x << ", " << y << ") lies in " << count << " bodies"
                       << (inSpace ? " inside" : " outside") << " the space between the columns";
        }
    return ::testing::AssertionSuccess();
}

/// The bodies of one couple as the sheet shows them together, whatever pairs they come from: no two
/// overlap, and every upright line through them meets them in one stretch, with no gap between two
/// bodies. Checked on upright lines across the couple, each cut exactly with every outline; a fault
/// counts where it is thicker than a plotted line and holds as wide, not along a steep edge's rounding.
inline ::testing::AssertionResult tilesCouple(const LayerCases& bodies)
{
    using namespace tiling_detail;
    constexpr int kLines = 400;
    constexpr double kSlack = 0.05; // drawing units, as the sheets are audited
    double left = 1e30, right = -1e30;
    for (const LayerCase& body : bodies)
        for (const SpacePoint& p : body.contour) {
            left = std::min<double>(left, p.x);
            right = std::max<double>(right, p.x);
        }
    // The first overlap or gap thicker than twice the slack along the upright line at x.
    auto faultAt = [&bodies](double x) -> std::string {
        std::vector<std::tuple<double, double, std::size_t>> stretches; // low, high, body
        for (std::size_t b = 0; b < bodies.size(); ++b) {
            const auto& c = bodies[b].contour;
            std::vector<double> crossings;
            for (std::size_t k = 0; k < c.size(); ++k) {
                const SpacePoint& a = c[k];
                const SpacePoint& e = c[(k + 1) % c.size()];
                if ((a.x > x) != (e.x > x))
                    crossings.push_back(a.y + (double(e.y) - a.y) * (x - a.x) / (double(e.x) - a.x));
            }
            std::sort(crossings.begin(), crossings.end());
            for (std::size_t k = 0; k + 1 < crossings.size(); k += 2)
                stretches.emplace_back(crossings[k], crossings[k + 1], b);
        }
        std::sort(stretches.begin(), stretches.end());
        std::ostringstream fault;
        double reach = stretches.empty() ? 0 : std::get<1>(stretches.front());
        std::size_t highest = stretches.empty() ? 0 : std::get<2>(stretches.front());
        for (std::size_t k = 1; k < stretches.size() && fault.tellp() == 0; ++k) {
            const auto& [low, high, body] = stretches[k];
            if (low < reach - 2 * kSlack)
                fault << "bodies " << highest << " and " << body << " overlap at x " << x << " from y " << low
                      << " to " << std::min(reach, high);
            else if (low > reach + 2 * kSlack)
                fault << "a gap at x " << x << " from y " << reach << " to " << low << " under body " << body;
            if (high > reach) {
                reach = high;
                highest = body;
            }
        }
        return fault.str();
    };
    for (int i = 0; i < kLines && left < right; ++i) {
        const double x = left + (right - left) * (i + 0.37) / kLines;
        const std::string fault = faultAt(x);
        if (!fault.empty() && !faultAt(x - kSlack).empty() && !faultAt(x + kSlack).empty())
            return ::testing::AssertionFailure() << fault;
    }
    return ::testing::AssertionSuccess();
}

/// The same closed outline as `expected`, whichever point it starts at, each point within
/// `tolerance` in x and y.
inline void expectSameOutline(const std::vector<SpacePoint>& actual, const std::vector<SpacePoint>& expected,
                              double tolerance = 1e-4)
{
    ASSERT_EQ(actual.size(), expected.size());
    std::size_t start = 0;
    for (std::size_t i = 0; i < actual.size(); ++i)
        if (std::hypot(actual[i].x - expected[0].x, actual[i].y - expected[0].y) < 1e-3)
            start = i;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const SpacePoint& a = actual[(start + i) % actual.size()];
        EXPECT_NEAR(a.x, expected[i].x, tolerance) << "x";
        EXPECT_NEAR(a.y, expected[i].y, tolerance) << "y";
    }
}

/// A body as a hand-worked table gives it; its anchor is checked where its x is not 0.
struct ExpectedBody
{
    std::wstring text;
    std::vector<SpacePoint> contour;
    SpacePoint anchor{};
};

/// The bodies in the expected order, each with its text, outline (within `tolerance`) and anchor.
inline void expectBodies(const LayerCases& bodies, const std::vector<ExpectedBody>& expected,
                         double tolerance)
{
    ASSERT_EQ(bodies.size(), expected.size());
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bodies[i].text, expected[i].text);
        expectSameOutline(bodies[i].contour, expected[i].contour, tolerance);
        if (expected[i].anchor.x != 0) {
            EXPECT_NEAR(bodies[i].anchor.x, expected[i].anchor.x, 1e-4);
            EXPECT_NEAR(bodies[i].anchor.y, expected[i].anchor.y, 1e-4);
        }
    }
}

/// A random ground for the pair of round `round` of a property test: every third pair rises up to 6
/// units above the straight top line at 1 to 4 points between the columns, every third may also dip
/// up to 75 units under it (through the whole layer at times), and every third has no ground.
template <class Random>
std::vector<SpacePoint> randomGround(const ColumnPair& pair, int round, Random& random)
{
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    std::vector<SpacePoint> ground;
    if (round % 3 == 2)
        return ground;
    const float dip = round % 3 == 1 ? 75.f : 0.f;
    const SpacePoint& l = pair.left.start;
    const SpacePoint& r = pair.right.start;
    ground.push_back(l);
    const int bumps = 1 + int(unit(random) * 4);
    for (int k = 1; k <= bumps; ++k) {
        const float x = l.x + (r.x - l.x) * k / (bumps + 1);
        const float straight = l.y + (r.y - l.y) * (x - l.x) / (r.x - l.x);
        ground.push_back({x, straight + 6 * unit(random) - dip * unit(random)});
    }
    ground.push_back(r);
    return ground;
}

} // namespace kv::tiling
