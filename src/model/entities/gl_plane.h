#pragma once

#include "model/entities/gl_object.h"

#include <list>
#include <string_view>

namespace kv {

/// A triangle of the terrain surface and its plane n·x = d. The normal is of unit length unless the
/// corners are collinear, when it stays (near) zero and the triangle contains no point.
class GLPlaneDB : public GLObjectDB
{
public:
    static constexpr std::wstring_view kTypeTag = L"GLPlaneDB";

    GLPlaneDB(const Id& id, const SpacePoint& p1, const SpacePoint& p2, const SpacePoint& p3,
              const SpacePoint& color, std::wstring typeTag = std::wstring(kTypeTag));

    const SpacePoint& getColor() const override { return color_; }
    void setColor(const SpacePoint& color) override { color_ = color; }
    const SpacePoint& getP1() const { return p1_; }
    const SpacePoint& getP2() const { return p2_; }
    const SpacePoint& getP3() const { return p3_; }
    const SpacePoint& getNormal() const { return normal_; }
    float getOffset() const { return offset_; }

    /// The x of the three corners, in corner order.
    std::list<float> collectEdgesA() const;
    /// The y of the three corners, in corner order.
    std::list<float> collectEdgesB() const;

    /// True when (p.x, p.y) lies strictly inside the triangle in plan (a point on an edge or corner
    /// is outside); `out` then receives (p.x, p.y, the plane's elevation there).
    bool containsPoint(const SpacePoint& p, SpacePoint& out) const;
    /// As `containsPoint`, but a point on an edge or a corner is covered too, so that faces meeting
    /// there leave no seam in the surface they make up.
    bool coversPoint(const SpacePoint& p, SpacePoint& out) const;

private:
    enum class Boundary {
        Outside,
        Inside
    };
    bool isInsideInPlan(const SpacePoint& p, Boundary boundary) const;
    bool meetsVertical(const SpacePoint& p, Boundary boundary, SpacePoint& out) const;

    SpacePoint normal_{0, 0, 1};
    float offset_ = 0;
    SpacePoint p1_;
    SpacePoint p2_;
    SpacePoint p3_;
    SpacePoint color_;
    float minX_ = 0;
    float minY_ = 0;
    float maxX_ = 0;
    float maxY_ = 0;
};

} // namespace kv
