#pragma once

#include "base/geometry.h"

#include <concepts>
#include <cstddef>
#include <vector>

namespace kv {

// The order in which the corners of a layer body are joined into its contour: the shortest closed
// route through them by their distances in space.

/// Up to this many points the route is the exact shortest one (dynamic programming over the
/// subsets of points, a few milliseconds at this size).
inline constexpr std::size_t kExactRouteLimit = 16;

/// The positions of `points` in the order of a shortest closed route through them.
///
/// Every position comes exactly once, coincident points included, and the route starts with
/// position 0. Of a route and its reverse, the one that goes first to the lower position is given,
/// so the same input always gives the same order. Lengths are summed in double precision: in single
/// precision a crossed route through a long thin layer can come out as short as the right one.
///
/// Up to `kExactRouteLimit` points the route is exact. Longer lists start from the nearest-neighbour
/// route and are improved by segment reversals and segment moves (2-opt and Or-opt, first improvement
/// in a fixed scan order) until no move shortens the route or a fixed budget of tried moves is spent;
/// such a route is good but not proven shortest. Lists longer than `kNearestNeighbourLimit` keep their
/// given order as the start. Nothing here fails or waits on the data.
std::vector<std::size_t> shortestClosedRoute(const std::vector<SpacePoint>& points);

/// Longer lists than this do not build a nearest-neighbour start, whose cost grows with the square.
inline constexpr std::size_t kNearestNeighbourLimit = 5000;

/// An entry that carries a point, such as a contour corner with its flag.
template <class Entry>
concept PointEntryLike = requires(const Entry& entry)
{
    {
        entry.point
        } -> std::convertible_to<SpacePoint>;
};

/// The same entries, each once and with all its other fields, in the order of `shortestClosedRoute`.
template <PointEntryLike Entry>
std::vector<Entry> solvePointRoute(const std::vector<Entry>& entries)
{
    std::vector<SpacePoint> points;
    points.reserve(entries.size());
    for (const Entry& entry : entries)
        points.push_back(entry.point);
    std::vector<Entry> route;
    route.reserve(entries.size());
    for (std::size_t position : shortestClosedRoute(points))
        route.push_back(entries[position]);
    return route;
}

} // namespace kv
