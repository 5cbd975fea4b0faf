#pragma once

#include "model/entities/gl_object.h"

#include <numbers>
#include <string_view>

namespace kv {

/// A circular arc. The angles are kept as the drawing hands them over; the view passes them on as the
/// start and sweep of a partial disk, in degrees.
class GLArcDB : public GLObjectDB
{
public:
    static constexpr std::wstring_view kTypeTag = L"GLArcDB";

    GLArcDB(const Id& id, const SpacePoint& centre, float radius, float startAngle, float endAngle,
            const SpacePoint& color, const Id& ownerId, std::wstring typeTag = std::wstring(kTypeTag))
        : GLObjectDB(id, std::move(typeTag), ownerId), color_(color), centre_(centre), radius_(radius),
          startAngle_(startAngle), endAngle_(endAngle)
    {}

    const SpacePoint& getColor() const override { return color_; }
    void setColor(const SpacePoint& color) override { color_ = color; }
    const SpacePoint& getCentre() const { return centre_; }
    float getRadius() const { return radius_; }
    float getStartAngle() const { return startAngle_; }
    float getEndAngle() const { return endAngle_; }

private:
    SpacePoint color_;
    SpacePoint centre_;
    float radius_;
    float startAngle_;
    float endAngle_;
};

/// How a circle is drawn; other codes draw nothing.
enum class CircleFill : int {
    Disk = 0,
    /// A ring half a unit wide.
    Ring = 1,
};

/// A circle, with a list of points that its creator passes and that is kept unchanged.
class GLCircleDB : public GLObjectDB
{
public:
    static constexpr std::wstring_view kTypeTag = L"GLCircleDB";

    GLCircleDB(const Id& id, const SpacePoint& centre, std::vector<SpacePoint> points, float diameter,
               CircleFill fill, const SpacePoint& color, const Id& ownerId,
               std::wstring typeTag = std::wstring(kTypeTag))
        : GLObjectDB(id, std::move(typeTag), ownerId), diameter_(diameter), color_(color), centre_(centre),
          fill_(fill), points_(std::move(points))
    {}

    const SpacePoint& getColor() const override { return color_; }
    void setColor(const SpacePoint& color) override { color_ = color; }
    float getDiameter() const { return diameter_; }
    const SpacePoint& getCentre() const { return centre_; }
    void setCentre(const SpacePoint& centre) { centre_ = centre; }
    CircleFill getFillKind() const { return fill_; }
    const std::vector<SpacePoint>& getPoints() const { return points_; }
    void setPoints(const std::vector<SpacePoint>& points) { points_ = points; }
    /// True while the centre has not been placed: x and y both below the tolerance, signed, so a
    /// centre at (-3, -3) counts too.
    bool isAtOrigin() const;

private:
    float diameter_;
    SpacePoint color_;
    SpacePoint centre_;
    CircleFill fill_;
    std::vector<SpacePoint> points_;
};

/// How an ellipse lies and how much of it is drawn: the direction of its first half-axis, in
/// radians counter-clockwise from x, and the ellipse's own parameters (the angle before it is
/// squeezed) that its curve runs between, counter-clockwise. A whole ellipse runs a full turn.
struct EllipseSweep
{
    float rotation = 0;
    float startParameter = 0;
    float endParameter = 2 * std::numbers::pi_v<float>;
};

/// An ellipse with the half-axis radiusX along its rotation and radiusY across it; its outline is
/// computed once, as a polyline fine enough to look smooth.
class GLEllipseDB : public GLObjectDB
{
public:
    static constexpr std::wstring_view kTypeTag = L"GLEllipseDB";

    /// A whole ellipse with radiusX along x.
    GLEllipseDB(const Id& id, const SpacePoint& centre, float radiusX, float radiusY, const SpacePoint& color,
                const Id& ownerId, std::wstring typeTag = std::wstring(kTypeTag));
    GLEllipseDB(const Id& id, const SpacePoint& centre, float radiusX, float radiusY,
                const EllipseSweep& sweep, const SpacePoint& color, const Id& ownerId);

    const SpacePoint& getColor() const override { return color_; }
    void setColor(const SpacePoint& color) override { color_ = color; }
    const SpacePoint& getCentre() const { return centre_; }
    float getRadiusX() const { return radiusX_; }
    float getRadiusY() const { return radiusY_; }
    const EllipseSweep& getSweep() const { return sweep_; }
    /// Whether the curve runs a full turn, so that its outline closes.
    bool isWhole() const;
    /// The outline from the start to the end parameter; for a whole ellipse the last point
    /// repeats the first. Empty for half-axes that are negative or not finite.
    const std::vector<SpacePoint>& getPoints() const { return points_; }

private:
    SpacePoint color_;
    SpacePoint centre_;
    float radiusX_;
    float radiusY_;
    EllipseSweep sweep_;
    std::vector<SpacePoint> points_;
};

} // namespace kv
