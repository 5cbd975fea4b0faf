#pragma once

#include "model/entities/gl_object.h"

#include <cmath>
#include <string_view>

namespace kv {

/// The ends share their x within the tolerance and differ in y (exactly).
inline bool isVerticalSegment(const SpacePoint& a, const SpacePoint& b)
{
    return std::fabs(a.x - b.x) < kGeometryTolerance && a.y != b.y;
}

/// A straight segment.
class GLLineDB : public GLObjectDB
{
public:
    static constexpr std::wstring_view kTypeTag = L"GLLineDB";

    GLLineDB(const Id& id, const SpacePoint& start, const SpacePoint& end, float width,
             const SpacePoint& color, LineType lineType, const Id& ownerId,
             std::wstring typeTag = std::wstring(kTypeTag));

    const SpacePoint& getStart() const { return start_; }
    const SpacePoint& getEnd() const { return end_; }
    const SpacePoint& getColor() const override { return color_; }
    void setColor(const SpacePoint& color) override { color_ = color; }
    LineType getLineType() const { return lineType_; }
    /// The line width in pixels.
    float getWidth() const { return width_; }
    /// The ends share their x within the tolerance and differ in y.
    bool isVertical() const { return vertical_; }
    /// The same two end points, exactly, in either direction.
    bool isSameSegment(const GLLineDB& other) const;

private:
    SpacePoint start_;
    SpacePoint end_;
    SpacePoint color_;
    LineType lineType_;
    float width_;
    bool vertical_;
};

} // namespace kv
