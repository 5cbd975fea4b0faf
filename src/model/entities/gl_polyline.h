#pragma once

#include "model/entities/gl_object.h"

#include <string_view>

namespace kv {

/// The four corners of the hit area around one segment of a polyline.
using Corridor = std::vector<SpacePoint>;

/// The hit area of the segment p-q: a rectangle along it, half as wide as the segment is long up to
/// a length of 5, then 2 % of the length on either side, or 0.5 % for a vertical segment. The
/// corners, in order: p + w·n, q + w·n, q − w·n, p − w·n, with n the segment's unit normal.
Corridor makeSegmentCorridor(const SpacePoint& p, const SpacePoint& q);

/// True when `point` lies strictly inside one of the corridors.
bool corridorsContain(const std::vector<Corridor>& corridors, const PlanePoint& point);

/// An open or closed polyline. A closed one ends with a copy of its first point. Each segment of the
/// given points has a narrow hit corridor, so that a click near the line finds it.
class GLPolyLineDB : public GLObjectDB
{
public:
    static constexpr std::wstring_view kTypeTag = L"GLPolyLineDB";

    GLPolyLineDB(const Id& id, const std::vector<SpacePoint>& points, const SpacePoint& color, float width,
                 bool closed, LineType lineType, const Id& ownerId,
                 std::wstring typeTag = std::wstring(kTypeTag));
    /// The same id, tag, colour, width, line type, closed flag and points, with no owner. The
    /// corridors are made anew from the source's points, the closing segment of a closed one included.
    GLPolyLineDB(const GLPolyLineDB& source);
    GLPolyLineDB& operator=(const GLPolyLineDB&) = delete;

    const std::vector<SpacePoint>& getPoints() const { return points_; }
    /// Replaces the points; corridors and flags stay as they are.
    void setPoints(const std::vector<SpacePoint>& points) { points_ = points; }
    const SpacePoint& getColor() const override { return color_; }
    void setColor(const SpacePoint& color) override { color_ = color; }
    float getWidth() const { return width_; }
    LineType getLineType() const { return lineType_; }
    bool isClosed() const { return closed_; }
    /// The first vertex is under the pointer.
    bool isMarkA() const { return markA_; }
    void setMarkA(bool mark) { markA_ = mark; }
    /// The last vertex is under the pointer.
    bool isMarkB() const { return markB_; }
    void setMarkB(bool mark) { markB_ = mark; }
    /// A vertical two-point polyline.
    bool isVertical() const { return vertical_; }
    bool isEmpty() const { return points_.empty(); }
    const std::vector<Corridor>& getCorridors() const { return corridors_; }
    /// True when `point` lies strictly inside one of the hit corridors.
    bool corridorsContain(const PlanePoint& point) const;

private:
    void deriveCorridorsAndVertical(const std::vector<SpacePoint>& given);

    std::vector<SpacePoint> points_;
    std::vector<Corridor> corridors_;
    SpacePoint color_;
    float width_;
    LineType lineType_;
    bool closed_;
    bool markA_ = false;
    bool markB_ = false;
    bool vertical_ = false;
};

/// Line kind of a custom polyline; other codes draw solid.
enum class CustomLineKind : int {
    Solid = 0,
    Dashed = 1,
    Dotted = 2,
};

/// A copy of a polyline drawn in a kind of its own.
class GLCustomPolyLineDB : public GLPolyLineDB
{
public:
    GLCustomPolyLineDB(const GLPolyLineDB& source, CustomLineKind kind) : GLPolyLineDB(source), kind_(kind) {}

    CustomLineKind getKind() const { return kind_; }

private:
    CustomLineKind kind_;
};

} // namespace kv
