#pragma once

#include <cmath>

namespace kv {

/// The tolerance of every approximate geometric comparison; coordinates are single precision
/// because the project file stores them so.
inline constexpr float kGeometryTolerance = 1e-5f;

/// A point of a drawing or of the terrain; as a colour, x, y and z hold red, green and blue in 0..1.
struct SpacePoint
{
    float x = 0;
    float y = 0;
    float z = 0;

    /// Exact equality; false when a component is NaN.
    bool equals(const SpacePoint& o) const { return x == o.x && y == o.y && z == o.z; }
    friend bool operator==(const SpacePoint& a, const SpacePoint& b) { return a.equals(b); }

    float length() const
    {
        const double dx = x, dy = y, dz = z;
        return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
    }
};

inline SpacePoint subtractPoints(const SpacePoint& a, const SpacePoint& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

/// A point of the screen or of a plane drawing.
struct PlanePoint
{
    float x = 0;
    float y = 0;

    void set(float newX, float newY)
    {
        x = newX;
        y = newY;
    }
    bool isNear(const PlanePoint& o) const
    {
        return std::fabs(x - o.x) < kGeometryTolerance && std::fabs(y - o.y) < kGeometryTolerance;
    }
    bool isZero() const { return isNear({}); }
    /// True when the distance to `o` is strictly below `radius`.
    bool isWithinRadius(const PlanePoint& o, float radius) const
    {
        return std::hypot(double(x) - o.x, double(y) - o.y) < radius;
    }
    PlanePoint& add(const PlanePoint& o)
    {
        x += o.x;
        y += o.y;
        return *this;
    }
    PlanePoint minus(const PlanePoint& o) const { return {x - o.x, y - o.y}; }
    friend bool operator==(const PlanePoint&, const PlanePoint&) = default;
};

inline PlanePoint subtractPlanePoints(const PlanePoint& a, const PlanePoint& b)
{
    return a.minus(b);
}

/// An axis-aligned rectangle: its origin corner and its size. A negative or zero size is kept as given.
struct PlaneRect
{
    PlanePoint origin;
    PlanePoint size;

    PlaneRect() = default;
    PlaneRect(PlanePoint origin_, PlanePoint size_) : origin(origin_), size(size_) {}
    PlaneRect(float x, float y, float width, float height) : origin{x, y}, size{width, height} {}

    float getX() const { return origin.x; }
    float getY() const { return origin.y; }
    float getWidth() const { return size.x; }
    float getHeight() const { return size.y; }

    PlanePoint getCorner00() const { return origin; }
    PlanePoint getCorner01() const { return {origin.x, origin.y + size.y}; }
    PlanePoint getCorner10() const { return {origin.x + size.x, origin.y}; }
    PlanePoint getCorner11() const { return {origin.x + size.x, origin.y + size.y}; }
    PlanePoint getCenter() const { return {origin.x + size.x * 0.5f, origin.y + size.y * 0.5f}; }

    bool isEmpty() const
    {
        return std::fabs(size.x) < kGeometryTolerance || std::fabs(size.y) < kGeometryTolerance;
    }
    /// Both bounds inclusive, without tolerance; a negative size contains nothing.
    bool contains(const PlanePoint& p) const
    {
        return origin.x <= p.x && p.x <= origin.x + size.x && origin.y <= p.y && p.y <= origin.y + size.y;
    }
    friend bool operator==(const PlaneRect&, const PlaneRect&) = default;
};

/// The middle of the rectangle in the plane, z 0.
inline SpacePoint centreOf(const PlaneRect& rect)
{
    const PlanePoint centre = rect.getCenter();
    return {centre.x, centre.y, 0};
}

} // namespace kv
