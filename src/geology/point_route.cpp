#include "geology/point_route.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>

namespace kv {

namespace {

/// The distance in double precision. A point without a finite position does not lengthen the route,
/// so it neither decides nor spoils the order of the others.
double distanceBetween(const SpacePoint& a, const SpacePoint& b)
{
    const double dx = double(a.x) - b.x;
    const double dy = double(a.y) - b.y;
    const double dz = double(a.z) - b.z;
    const double distance = std::sqrt(dx * dx + dy * dy + dz * dz);
    return std::isfinite(distance) ? distance : 0.0;
}

/// Of a route and its reverse, the one whose second position is the lower.
void chooseDirection(std::vector<std::size_t>& route)
{
    if (route.size() > 2 && route[1] > route.back())
        std::reverse(route.begin() + 1, route.end());
}

/// Exact shortest closed route by dynamic programming over the subsets of the points after the first:
/// best[set][last] is the shortest path that leaves point 0, visits `set` and ends at `last`.
std::vector<std::size_t> exactRoute(const std::vector<SpacePoint>& points)
{
    const std::size_t n = points.size();
    std::vector<double> distance(n * n);
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = 0; b < n; ++b)
            distance[a * n + b] = distanceBetween(points[a], points[b]);

    const std::size_t others = n - 1; // point k of the subsets is position k + 1
    const std::size_t subsets = std::size_t{1} << others;
    constexpr double kNone = std::numeric_limits<double>::infinity();
    std::vector<double> best(subsets * others, kNone);
    std::vector<std::uint8_t> previous(subsets * others, 0);
    for (std::size_t k = 0; k < others; ++k)
        best[(std::size_t{1} << k) * others + k] = distance[k + 1];

    for (std::size_t set = 1; set < subsets; ++set) {
        for (std::size_t last = 0; last < others; ++last) {
            if (!(set & (std::size_t{1} << last)))
                continue;
            const std::size_t without = set & ~(std::size_t{1} << last);
            if (without == 0)
                continue;
            double shortest = kNone;
            std::uint8_t from = 0;
            for (std::size_t k = 0; k < others; ++k) {
                if (!(without & (std::size_t{1} << k)))
                    continue;
                const double length = best[without * others + k] + distance[(k + 1) * n + last + 1];
                if (length < shortest) {
                    shortest = length;
                    from = static_cast<std::uint8_t>(k);
                }
            }
            best[set * others + last] = shortest;
            previous[set * others + last] = from;
        }
    }

    const std::size_t all = subsets - 1;
    double shortest = kNone;
    std::size_t last = 0;
    for (std::size_t k = 0; k < others; ++k) {
        const double length = best[all * others + k] + distance[(k + 1) * n];
        if (length < shortest) {
            shortest = length;
            last = k;
        }
    }

    std::vector<std::size_t> route(n);
    std::size_t set = all;
    for (std::size_t slot = n - 1; slot >= 1; --slot) {
        route[slot] = last + 1;
        const std::size_t from = previous[set * others + last];
        set &= ~(std::size_t{1} << last);
        last = from;
    }
    route[0] = 0;
    return route;
}

/// A good closed route for lists too long for the exact one, within a fixed amount of work.
class RouteImprover
{
public:
    explicit RouteImprover(const std::vector<SpacePoint>& points) : points_(points) {}

    std::vector<std::size_t> solve()
    {
        route_ = points_.size() <= kNearestNeighbourLimit ? nearestNeighbourRoute() : givenOrder();
        while (budget_ > 0) {
            const bool reversed = reverseSegments();
            const bool moved = moveSegments();
            if (!reversed && !moved)
                break;
        }
        return route_;
    }

private:
    // Tried and made moves, counted by the points they touch, before the route is taken as it
    // stands: a few tenths of a second at most, however long the list.
    static constexpr long kMoveBudget = 10'000'000;
    static constexpr std::size_t kLongestMovedSegment = 3;

    double length(std::size_t a, std::size_t b) const { return distanceBetween(points_[a], points_[b]); }

    /// A move must shorten the route by more than rounding can, or it could be undone and redone.
    static bool shortens(double added, double removed) { return added < removed * (1 - 1e-12); }

    std::vector<std::size_t> givenOrder() const
    {
        std::vector<std::size_t> order(points_.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        return order;
    }

    std::vector<std::size_t> nearestNeighbourRoute() const
    {
        const std::size_t n = points_.size();
        std::vector<bool> visited(n, false);
        std::vector<std::size_t> order{0};
        visited[0] = true;
        while (order.size() < n) {
            const std::size_t from = order.back();
            std::size_t nearest = n;
            double shortest = std::numeric_limits<double>::infinity();
            for (std::size_t k = 0; k < n; ++k) {
                if (visited[k])
                    continue;
                const double d = length(from, k);
                if (nearest == n || d < shortest) {
                    nearest = k;
                    shortest = d;
                }
            }
            visited[nearest] = true;
            order.push_back(nearest);
        }
        return order;
    }

    /// 2-opt: replaces edges (i, i+1) and (j, j+1) by (i, j) and (i+1, j+1) where that is shorter.
    bool reverseSegments()
    {
        const std::size_t n = route_.size();
        bool improved = false;
        for (std::size_t i = 0; i + 2 < n && budget_ > 0; ++i) {
            for (std::size_t j = i + 2; j < n && budget_ > 0; ++j, --budget_) {
                if (i == 0 && j == n - 1)
                    continue; // the two edges meet at the first point
                const std::size_t a = route_[i], b = route_[i + 1], c = route_[j], d = route_[(j + 1) % n];
                if (shortens(length(a, c) + length(b, d), length(a, b) + length(c, d))) {
                    std::reverse(route_.begin() + i + 1, route_.begin() + j + 1);
                    budget_ -= static_cast<long>(j - i); // the work of the move counts too
                    improved = true;
                }
            }
        }
        return improved;
    }

    /// Or-opt: moves a run of up to three points, either way round, between two other neighbours.
    /// The first point never moves, so the route keeps starting with it.
    bool moveSegments()
    {
        bool improved = false;
        for (std::size_t count = 1; count <= kLongestMovedSegment; ++count)
            for (std::size_t start = 1; start + count <= route_.size() && budget_ > 0; ++start)
                improved = moveSegment(start, count) || improved;
        return improved;
    }

    bool moveSegment(std::size_t start, std::size_t count)
    {
        const std::size_t n = route_.size();
        if (n < count + 3)
            return false;
        const std::size_t before = route_[start - 1], first = route_[start];
        const std::size_t last = route_[start + count - 1], after = route_[(start + count) % n];
        const double saved = length(before, first) + length(last, after) - length(before, after);
        for (std::size_t k = 0; k < n && budget_ > 0; ++k, --budget_) {
            if (k + 1 >= start && k < start + count)
                continue; // edges inside or next to the run
            const std::size_t p = route_[k], q = route_[(k + 1) % n];
            const double removed = length(p, q) + saved;
            const double forward = length(p, first) + length(last, q);
            const double backward = length(p, last) + length(first, q);
            if (shortens(forward, removed) || shortens(backward, removed)) {
                relocate(start, count, k, shortens(forward, removed) && forward <= backward);
                return true;
            }
        }
        return false;
    }

    /// Moves the run to follow position `k` (counted before the move).
    void relocate(std::size_t start, std::size_t count, std::size_t k, bool forward)
    {
        std::vector<std::size_t> run(route_.begin() + start, route_.begin() + start + count);
        if (!forward)
            std::reverse(run.begin(), run.end());
        route_.erase(route_.begin() + start, route_.begin() + start + count);
        const std::size_t target = k < start ? k + 1 : k + 1 - count;
        route_.insert(route_.begin() + target, run.begin(), run.end());
        budget_ -= static_cast<long>(route_.size());
    }

    const std::vector<SpacePoint>& points_;
    std::vector<std::size_t> route_;
    long budget_ = kMoveBudget;
};

} // namespace

std::vector<std::size_t> shortestClosedRoute(const std::vector<SpacePoint>& points)
{
    std::vector<std::size_t> route;
    if (points.size() < 4) {
        route.resize(points.size());
        std::iota(route.begin(), route.end(), std::size_t{0});
        return route; // every closed route through three points or fewer is as long as any other
    }
    route = points.size() <= kExactRouteLimit ? exactRoute(points) : RouteImprover(points).solve();
    chooseDirection(route);
    return route;
}

} // namespace kv
