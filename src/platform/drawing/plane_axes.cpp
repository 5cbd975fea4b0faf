#include "platform/drawing/plane_axes.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace kv::drawing {

namespace {

Vec3 cross(const Vec3& a, const Vec3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vec3 scaled(const Vec3& v, double factor)
{
    return {v.x * factor, v.y * factor, v.z * factor};
}

Vec3 sum(const Vec3& a, const Vec3& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

double dot(const Vec3& a, const Vec3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3 unit(const Vec3& v)
{
    const double length = std::sqrt(dot(v, v));
    return scaled(v, 1 / length);
}

/// Below this share of its length on x and on y, a normal takes the world's y for its plane's x.
constexpr double kArbitraryAxisBound = 1.0 / 64;

} // namespace

PlaneAxes PlaneAxes::of(const Vec3& extrusion)
{
    const double length = std::sqrt(dot(extrusion, extrusion));
    if (!std::isfinite(length) || length == 0)
        return {};
    PlaneAxes axes;
    axes.normal = scaled(extrusion, 1 / length);
    const bool nearZ =
        std::abs(axes.normal.x) < kArbitraryAxisBound && std::abs(axes.normal.y) < kArbitraryAxisBound;
    axes.xAxis = unit(cross(nearZ ? Vec3{0, 1, 0} : Vec3{0, 0, 1}, axes.normal));
    axes.yAxis = unit(cross(axes.normal, axes.xAxis));
    return axes;
}

Vec3 PlaneAxes::toWorld(const Vec3& local) const
{
    return sum(sum(scaled(xAxis, local.x), scaled(yAxis, local.y)), scaled(normal, local.z));
}

Vec3 PlaneAxes::toPlane(const Vec3& world) const
{
    return {dot(world, xAxis), dot(world, yAxis), dot(world, normal)};
}

Vec3 PlaneAxes::direction(double angle) const
{
    return toWorld({std::cos(angle), std::sin(angle), 0});
}

bool PlaneAxes::isLevel() const
{
    constexpr double kLevel = 1e-9;
    return std::abs(normal.x) < kLevel && std::abs(normal.y) < kLevel;
}

Ellipse ellipseOfConjugates(const Vec3& center, const Vec3& u, const Vec3& v, double start, double end,
                            double facing)
{
    const double side = facing < 0 ? -1 : 1;
    // The parameter shift that makes the two half-diameters perpendicular: those are the axes.
    const double shift =
        0.5 * std::atan2(2 * (u.x * v.x + u.y * v.y), u.x * u.x + u.y * u.y - v.x * v.x - v.y * v.y);
    const double cosine = std::cos(shift), sine = std::sin(shift);
    Vec3 major{u.x * cosine + v.x * sine, u.y * cosine + v.y * sine, 0};
    Vec3 minor{v.x * cosine - u.x * sine, v.y * cosine - u.y * sine, 0};
    double offset = shift; // a parameter of the result is the given one less this
    if (std::hypot(minor.x, minor.y) > std::hypot(major.x, major.y)) {
        std::swap(major, minor);
        minor = {-minor.x, -minor.y, 0};
        offset += std::numbers::pi / 2;
    }
    const double majorLength = std::hypot(major.x, major.y);
    Ellipse ellipse{center, major, majorLength == 0 ? 0 : std::hypot(minor.x, minor.y) / majorLength,
                    start - offset, end - offset};
    // A minor axis on the other side of the major than the plane's turning runs the parameter
    // backwards: the ends swap.
    if ((major.x * minor.y - major.y * minor.x) * side < 0) {
        ellipse.startParameter = offset - end;
        ellipse.endParameter = offset - start;
    }
    return ellipse;
}

} // namespace kv::drawing
