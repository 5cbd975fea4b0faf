#pragma once

#include "base/geometry.h"

#include <array>
#include <optional>
#include <vector>

class QMatrix4x4;

namespace kv {

// Plane and space geometry of sections, columns and the canvas. Most functions work in the x-y plane
// of the drawing. An intersection function answers the zero point when there is no intersection;
// callers test the result with `exceedsTolerance`, which drawing coordinates (all positive) allow.

using PointList = std::vector<SpacePoint>;
using Triangle = std::array<SpacePoint, 3>;

// Centroids

/// The fan from the first point: (P0, P1, P2), (P0, P2, P3)...; none for fewer than three points.
std::vector<Triangle> triangulatePolygon(const PointList& polygon);

/// The mean of the triangles' centroids weighted by their unsigned areas; the zero point when the
/// areas sum to 0. Exact at survey coordinates such as (430000, 5600000).
SpacePoint computeAreaWeightedCentroid(const std::vector<Triangle>& triangles);

/// The centroid of a convex polygon; for a concave one the fan triangles overlap and the point moves,
/// which is where the layer builders place a layer's index text.
SpacePoint computePolygonCentroid(const PointList& polygon);

/// The centre of the axis-aligned rectangle with the opposite corners `a` and `b`; the other two
/// corners get z 0, so the result is meant for points in the plane.
SpacePoint computeRectangleCentroid(const SpacePoint& a, const SpacePoint& b);

// Lines and segments

/// A line: an origin and a direction of unit length (a zero direction stays as it is).
struct GeometryLine
{
    SpacePoint origin;
    SpacePoint direction{0, 0, 1};
};

/// The line from `from` through `to`.
GeometryLine makeRay(const SpacePoint& from, const SpacePoint& to);

struct ClosestPoints
{
    SpacePoint onFirst;
    SpacePoint onSecond;
    float squaredDistance = 0; // between the two points, free of the rounding of large coordinates
};

/// The nearest points of two lines; none when their directions are exactly parallel.
std::optional<ClosestPoints> findClosestPointsOfLines(const GeometryLine& first, const GeometryLine& second);

/// Where the infinite lines through a1, b1 and a2, b2 meet (the point on the first line), also
/// outside the four points; the zero point when they are parallel or pass each other.
SpacePoint intersectLines(const SpacePoint& a1, const SpacePoint& b1, const SpacePoint& a2,
                          const SpacePoint& b2);

/// The crossing of the segments p1-p2 and q1-q2 in the x-y plane, z interpolated along p1-p2;
/// touching ends count. The zero point when they do not cross.
SpacePoint intersectSegments(const SpacePoint& p1, const SpacePoint& p2, const SpacePoint& q1,
                             const SpacePoint& q2);

/// The first crossing of the segment p1-p2 with the polyline's segments that `exceedsTolerance`;
/// otherwise the result for the last segment (the zero point for fewer than two points).
SpacePoint intersectPolylineSegment(const PointList& polyline, const SpacePoint& p1, const SpacePoint& p2);

/// The first crossing of the infinite line through a and b with a segment of the polyline that lies
/// on that segment (the closing segment back to the first point is not tried). When the line crosses
/// no segment, the crossing with the first segment's extension, as far as that lies.
SpacePoint intersectLinePolygon(const PointList& polygon, const SpacePoint& a, const SpacePoint& b);

/// True when x or y is above the tolerance, compared as signed values: an intersection was found.
bool exceedsTolerance(const SpacePoint& point);

/// The parameter of the projection of `p` on the line a-b: 0 at a, 1 at b; not a number when a == b.
float computeProjectionParameter(const SpacePoint& p, const SpacePoint& a, const SpacePoint& b);

// Inside and on tests. The quadrangle tests use the polygon's first four points and throw
// std::out_of_range for fewer.

/// Inside or on an edge of the quadrangle (its corners included), for either orientation.
bool isPointInPolygon(const PointList& polygon, const SpacePoint& point);

/// Strictly inside the quadrangle; a point on an edge is outside.
bool isPointInConvexPolygon(const PointList& polygon, const SpacePoint& point);

/// True when a corner of `inner` lies in `outer` or on its edge. `inner` enclosing `outer` without a
/// corner inside it gives false.
bool rectangleHasCornerInside(const PlaneRect& outer, const PlaneRect& inner);

/// True when the two rectangles touch or overlap by their corners, tried both ways.
bool doPolygonsTouch(const PlaneRect& a, const PlaneRect& b);

/// True when `p` lies on the segment a-b, ends included (an absolute tolerance in squared units).
bool isPointOnSegment(const SpacePoint& a, const SpacePoint& b, const SpacePoint& p);

/// True when the line through c and d passes through b, the end of the segment a-b, and crosses it
/// with the positive orientation (parallel lines and the other orientation give false).
bool isSegmentEndOnLine(const SpacePoint& a, const SpacePoint& b, const SpacePoint& c, const SpacePoint& d);

// Transformation

/// The matrix times (x, y, 0, 1), its first two components (no division by the fourth).
PlanePoint mapPoint(const QMatrix4x4& matrix, const PlanePoint& point);

} // namespace kv
