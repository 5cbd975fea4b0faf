#include "model/entities/gl_plane.h"

#include "model/entities/list_extremes.h"

#include <cmath>

namespace kv {

namespace {

SpacePoint cross(const SpacePoint& a, const SpacePoint& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float dot(const SpacePoint& a, const SpacePoint& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

/// Twice the signed plan area of the triangle (p, a, b), from differences so that survey
/// coordinates keep their digits.
float signedArea(const SpacePoint& p, const SpacePoint& a, const SpacePoint& b)
{
    return (a.x - p.x) * (b.y - p.y) - (a.y - p.y) * (b.x - p.x);
}

} // namespace

GLPlaneDB::GLPlaneDB(const Id& id, const SpacePoint& p1, const SpacePoint& p2, const SpacePoint& p3,
                     const SpacePoint& color, std::wstring typeTag)
    : GLObjectDB(id, std::move(typeTag), Id{}), p1_(p1), p2_(p2), p3_(p3), color_(color)
{
    normal_ = cross(subtractPoints(p2, p1), subtractPoints(p3, p1));
    const float length = std::sqrt(dot(normal_, normal_));
    if (length > kGeometryTolerance)
        normal_ = {normal_.x / length, normal_.y / length, normal_.z / length};
    offset_ = dot(normal_, p1);

    const std::list<float> xs = collectEdgesA();
    const std::list<float> ys = collectEdgesB();
    minX_ = getListMinimum(xs);
    maxX_ = getListMaximum(xs);
    minY_ = getListMinimum(ys);
    maxY_ = getListMaximum(ys);
}

std::list<float> GLPlaneDB::collectEdgesA() const
{
    return {p1_.x, p2_.x, p3_.x};
}

std::list<float> GLPlaneDB::collectEdgesB() const
{
    return {p1_.y, p2_.y, p3_.y};
}

bool GLPlaneDB::isInsideInPlan(const SpacePoint& p, Boundary boundary) const
{
    const float a = signedArea(p, p1_, p2_);
    const float b = signedArea(p, p2_, p3_);
    const float c = signedArea(p, p3_, p1_);
    if (boundary == Boundary::Inside)
        return (a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0);
    return (a > 0 && b > 0 && c > 0) || (a < 0 && b < 0 && c < 0);
}

bool GLPlaneDB::containsPoint(const SpacePoint& p, SpacePoint& out) const
{
    return meetsVertical(p, Boundary::Outside, out);
}

bool GLPlaneDB::coversPoint(const SpacePoint& p, SpacePoint& out) const
{
    return meetsVertical(p, Boundary::Inside, out);
}

bool GLPlaneDB::meetsVertical(const SpacePoint& p, Boundary boundary, SpacePoint& out) const
{
    if (p.x < minX_ || p.x > maxX_ || p.y < minY_ || p.y > maxY_)
        return false;
    if (!isInsideInPlan(p, boundary))
        return false;
    // The vertical through p meets the plane unless the plane is vertical itself.
    if (normal_.z == 0)
        return false;
    // n·(x, y, z) = d solved for z, taken relative to the first corner: the same value as
    // (d - a·x - b·y) / c, without cancelling large survey coordinates against each other.
    const float z = p1_.z + (normal_.x * (p1_.x - p.x) + normal_.y * (p1_.y - p.y)) / normal_.z;
    out = {p.x, p.y, z};
    return true;
}

} // namespace kv
