#include "model/geometry_functions.h"

#include <QMatrix4x4>
#include <QVector4D>

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

constexpr float kTolerance = kGeometryTolerance;

/// A vector in double precision. The differences and products of two floats are exact in it, which
/// keeps survey coordinates such as (430000, 5600000) from cancelling to noise.
struct Vector
{
    double x = 0;
    double y = 0;
    double z = 0;
};

Vector difference(const SpacePoint& a, const SpacePoint& b)
{
    return {double(a.x) - b.x, double(a.y) - b.y, double(a.z) - b.z};
}

Vector cross(const Vector& a, const Vector& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double dot(const Vector& a, const Vector& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

float dot(const SpacePoint& a, const SpacePoint& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

/// `origin` + `factor` * `direction`.
SpacePoint offset(const SpacePoint& origin, double factor, const SpacePoint& direction)
{
    return {float(origin.x + factor * direction.x), float(origin.y + factor * direction.y),
            float(origin.z + factor * direction.z)};
}

/// The side of `p` against the line from `a` to `b` in the x-y plane: twice the signed area.
float sideOf(const SpacePoint& p, const SpacePoint& a, const SpacePoint& b)
{
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

/// `sideOf` without rounding, so that a point exactly on the line gives exactly 0.
double exactSideOf(const SpacePoint& p, const SpacePoint& a, const SpacePoint& b)
{
    const Vector ab = difference(b, a);
    const Vector ap = difference(p, a);
    return ab.x * ap.y - ab.y * ap.x;
}

/// True when the line through a and b meets the segment p-q in the x-y plane: p and q are not both
/// strictly on one side of it.
bool lineMeetsSegment(const SpacePoint& a, const SpacePoint& b, const SpacePoint& p, const SpacePoint& q)
{
    const double sp = exactSideOf(p, a, b);
    const double sq = exactSideOf(q, a, b);
    return !((sp > 0 && sq > 0) || (sp < 0 && sq < 0));
}

/// The four edge values of `point` against the quadrangle of the polygon's first four points: a third
/// of twice the signed area of the triangle (point, Pi, Pj).
std::array<float, 4> edgeValues(const PointList& polygon, const SpacePoint& point)
{
    std::array<float, 4> values{};
    for (std::size_t i = 0; i < 4; ++i) {
        const SpacePoint a = subtractPoints(polygon.at(i), point);
        const SpacePoint b = subtractPoints(polygon.at((i + 1) % 4), point);
        values[i] = (a.x * b.y - a.y * b.x) / 3;
    }
    return values;
}

/// The quadrangle of a rectangle, starting at its top left corner.
PointList quadrangleOf(const PlaneRect& r)
{
    const float x = r.getX(), y = r.getY(), w = r.getWidth(), h = r.getHeight();
    return {{x, y + h, 0}, {x + w, y + h, 0}, {x + w, y, 0}, {x, y, 0}};
}

} // namespace

std::vector<Triangle> triangulatePolygon(const PointList& polygon)
{
    std::vector<Triangle> triangles;
    for (std::size_t i = 2; i < polygon.size(); ++i)
        triangles.push_back({polygon[0], polygon[i - 1], polygon[i]});
    return triangles;
}

SpacePoint computeAreaWeightedCentroid(const std::vector<Triangle>& triangles)
{
    if (triangles.empty())
        return {};
    // Areas come from the differences to each triangle's first point and centroids are summed
    // relative to one reference point; absolute coordinates would cancel.
    const SpacePoint& reference = triangles.front()[0];
    double areaSum = 0;
    Vector weighted;
    for (const Triangle& t : triangles) {
        const Vector u = difference(t[1], t[0]);
        const Vector v = difference(t[2], t[0]);
        const Vector normal = cross(u, v);
        const double area = 0.5 * std::sqrt(dot(normal, normal));
        const Vector first = difference(t[0], reference);
        weighted.x += area * (first.x + (u.x + v.x) / 3);
        weighted.y += area * (first.y + (u.y + v.y) / 3);
        weighted.z += area * (first.z + (u.z + v.z) / 3);
        areaSum += area;
    }
    if (areaSum == 0)
        return {};
    return {float(reference.x + weighted.x / areaSum), float(reference.y + weighted.y / areaSum),
            float(reference.z + weighted.z / areaSum)};
}

SpacePoint computePolygonCentroid(const PointList& polygon)
{
    return computeAreaWeightedCentroid(triangulatePolygon(polygon));
}

SpacePoint computeRectangleCentroid(const SpacePoint& a, const SpacePoint& b)
{
    return computePolygonCentroid({a, {b.x, a.y, 0}, b, {a.x, b.y, 0}});
}

GeometryLine makeRay(const SpacePoint& from, const SpacePoint& to)
{
    SpacePoint direction = subtractPoints(to, from);
    const float length = direction.length();
    if (length > kTolerance)
        direction = {direction.x / length, direction.y / length, direction.z / length};
    return {from, direction};
}

std::optional<ClosestPoints> findClosestPointsOfLines(const GeometryLine& first, const GeometryLine& second)
{
    const SpacePoint& d1 = first.direction;
    const SpacePoint& d2 = second.direction;
    const float g = dot(d1, d2);
    if (std::fabs(g) == 1.0f)
        return std::nullopt;
    const Vector c = difference(second.origin, first.origin);
    const Vector v1{d1.x, d1.y, d1.z};
    const Vector v2{d2.x, d2.y, d2.z};
    const double b = dot(c, v1);
    const double t = dot(c, v2);
    const double denominator = 1.0 - double(g) * g;
    const double u = (b - t * g) / denominator;
    const double v = (g * b - t) / denominator;
    // The gap from the first point to the second is c + v * d2 - u * d1, free of the origins.
    const Vector gap{c.x + v * v2.x - u * v1.x, c.y + v * v2.y - u * v1.y, c.z + v * v2.z - u * v1.z};
    return ClosestPoints{offset(first.origin, u, d1), offset(second.origin, v, d2), float(dot(gap, gap))};
}

SpacePoint intersectLines(const SpacePoint& a1, const SpacePoint& b1, const SpacePoint& a2,
                          const SpacePoint& b2)
{
    const auto closest = findClosestPointsOfLines(makeRay(a1, b1), makeRay(a2, b2));
    if (closest && closest->squaredDistance < kTolerance)
        return closest->onFirst;
    return {};
}

SpacePoint intersectSegments(const SpacePoint& p1, const SpacePoint& p2, const SpacePoint& q1,
                             const SpacePoint& q2)
{
    const float side1 = sideOf(p1, q1, q2);
    const float side2 = sideOf(p2, q1, q2);
    if (side1 * side2 >= kTolerance || sideOf(q1, p1, p2) * sideOf(q2, p1, p2) >= kTolerance)
        return {};
    const float d = std::fabs(side1 - side2);
    const float v = d < kTolerance ? 0.0f : std::fabs(side1) / d;
    return offset(p1, v, subtractPoints(p2, p1));
}

SpacePoint intersectPolylineSegment(const PointList& polyline, const SpacePoint& p1, const SpacePoint& p2)
{
    SpacePoint result;
    for (std::size_t i = 1; i < polyline.size(); ++i) {
        result = intersectSegments(p1, p2, polyline[i - 1], polyline[i]);
        if (exceedsTolerance(result))
            break;
    }
    return result;
}

SpacePoint intersectLinePolygon(const PointList& polygon, const SpacePoint& a, const SpacePoint& b)
{
    // A crossing with the extension of an earlier segment may lie far from the polyline, so it only
    // serves when the line crosses no segment itself.
    std::optional<SpacePoint> onExtension;
    SpacePoint last;
    for (std::size_t i = 1; i < polygon.size(); ++i) {
        last = intersectLines(a, b, polygon[i - 1], polygon[i]);
        if (!exceedsTolerance(last))
            continue;
        if (lineMeetsSegment(a, b, polygon[i - 1], polygon[i]))
            return last;
        if (!onExtension)
            onExtension = last;
    }
    return onExtension.value_or(last);
}

bool exceedsTolerance(const SpacePoint& point)
{
    return point.x > kTolerance || point.y > kTolerance;
}

float computeProjectionParameter(const SpacePoint& p, const SpacePoint& a, const SpacePoint& b)
{
    const SpacePoint ab = subtractPoints(b, a);
    return dot(subtractPoints(p, a), ab) / dot(ab, ab);
}

bool isPointInPolygon(const PointList& polygon, const SpacePoint& point)
{
    // Outside only when the point is clearly on the outer side of one edge and the inner side of
    // another; a value within the tolerance of 0 puts the point on that edge, a corner included,
    // whatever the sign of a zero.
    const auto values = edgeValues(polygon, point);
    const bool clearlyPositive = std::ranges::any_of(values, [](float e) { return e >= kTolerance; });
    const bool clearlyNegative = std::ranges::any_of(values, [](float e) { return e <= -kTolerance; });
    return !(clearlyPositive && clearlyNegative);
}

bool isPointInConvexPolygon(const PointList& polygon, const SpacePoint& point)
{
    const auto values = edgeValues(polygon, point);
    const auto all = [&](auto condition) {
        return condition(values[0]) && condition(values[1]) && condition(values[2]) && condition(values[3]);
    };
    return all([](float e) { return e > 0; }) || all([](float e) { return e < 0; });
}

bool rectangleHasCornerInside(const PlaneRect& outer, const PlaneRect& inner)
{
    const PointList quadrangle = quadrangleOf(outer);
    const float x = inner.getX(), y = inner.getY(), w = inner.getWidth(), h = inner.getHeight();
    const PointList corners = {{x, y, 0}, {x, y + h, 0}, {x + w, y + h, 0}, {x + w, y, 0}};
    for (const SpacePoint& corner : corners) {
        if (isPointInPolygon(quadrangle, corner))
            return true;
    }
    return false;
}

bool doPolygonsTouch(const PlaneRect& a, const PlaneRect& b)
{
    return rectangleHasCornerInside(a, b) || rectangleHasCornerInside(b, a);
}

bool isPointOnSegment(const SpacePoint& a, const SpacePoint& b, const SpacePoint& p)
{
    const SpacePoint toPoint = subtractPoints(p, a);
    const SpacePoint toEnd = subtractPoints(b, p);
    return std::fabs(dot(toPoint, toEnd) - toPoint.length() * toEnd.length()) < 0.01f;
}

bool isSegmentEndOnLine(const SpacePoint& a, const SpacePoint& b, const SpacePoint& c, const SpacePoint& d)
{
    const SpacePoint u = subtractPoints(b, a);
    const SpacePoint v = subtractPoints(d, c);
    const float det = u.x * v.y - u.y * v.x;
    if (det <= kTolerance)
        return false;
    // s of s * u + t * v + r * (0, 0, 1) = c - a, by Cramer's rule; s = 1 puts b on the line c-d.
    const SpacePoint w = subtractPoints(c, a);
    const float s = (w.x * v.y - w.y * v.x) / det;
    return s >= kTolerance && std::fabs(s - 1) < kTolerance;
}

PlanePoint mapPoint(const QMatrix4x4& matrix, const PlanePoint& point)
{
    const QVector4D mapped = matrix * QVector4D(point.x, point.y, 0, 1);
    return {mapped.x(), mapped.y()};
}

} // namespace kv
