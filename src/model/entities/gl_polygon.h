#pragma once

#include "model/entities/gl_object.h"

#include <string_view>

namespace kv {

/// A filled polygon, drawn at its points shifted by (xOffset, yOffset).
class GLPolygonDB : public GLObjectDB
{
public:
    static constexpr std::wstring_view kTypeTag = L"GLPolygonDB";

    GLPolygonDB(const Id& id, std::vector<SpacePoint> points, const SpacePoint& color, float yOffset,
                const Id& ownerId, std::wstring typeTag = std::wstring(kTypeTag));

    const std::vector<SpacePoint>& getPoints() const { return points_; }
    void setPoints(const std::vector<SpacePoint>& points) { points_ = points; }
    const SpacePoint& getColor() const override { return color_; }
    void setColor(const SpacePoint& color) override { color_ = color; }
    float getXOffset() const { return xOffset_; }
    float getYOffset() const { return yOffset_; }
    void setXOffset(float offset) { xOffset_ = offset; }
    void setYOffset(float offset) { yOffset_ = offset; }

private:
    std::vector<SpacePoint> points_;
    SpacePoint color_;
    float xOffset_ = 0;
    float yOffset_ = 0;
};

/// A frame whose top and bottom the static-probing graphs move: x0, y0 come from the first point and
/// x1, y1 from the last at construction; the setters change only these numbers, not the points.
class GLRectangleDB : public GLObjectDB
{
public:
    static constexpr std::wstring_view kTypeTag = L"GLRectangleDB";

    /// Throws MException when `points` is empty.
    GLRectangleDB(const Id& id, std::vector<SpacePoint> points, const SpacePoint& color,
                  std::wstring typeTag = std::wstring(kTypeTag));

    const std::vector<SpacePoint>& getPoints() const { return points_; }
    void setPoints(const std::vector<SpacePoint>& points) { points_ = points; }
    const SpacePoint& getColor() const override { return color_; }
    void setColor(const SpacePoint& color) override { color_ = color; }
    float getX0() const { return x0_; }
    float getY0() const { return y0_; }
    float getX1() const { return x1_; }
    float getY1() const { return y1_; }
    void setY0(float y) { y0_ = y; }
    void setY1(float y) { y1_ = y; }

private:
    std::vector<SpacePoint> points_;
    SpacePoint color_;
    float x0_ = 0;
    float y0_ = 0;
    float x1_ = 0;
    float y1_ = 0;
};

} // namespace kv
