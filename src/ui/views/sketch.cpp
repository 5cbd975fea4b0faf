#include "ui/views/sketch.h"

#include "ui/views/outline_font.h"

#include <algorithm>
#include <cmath>

namespace kv {

void Sketch::popTransform()
{
    if (stack_.empty())
        return;
    transform_ = stack_.back();
    stack_.pop_back();
}

Sketch::Batch& Sketch::batchFor(SketchMode mode)
{
    SketchPen pen{mode, mode == SketchMode::Points ? pointSize_ : lineWidth_, 0, nullptr};
    if (mode == SketchMode::Lines || mode == SketchMode::LineStrips)
        pen.stipple = stipple_;
    if (mode == SketchMode::Triangles) {
        pen.width = 1;
        pen.fill = fill_;
    }
    if (batches_.empty() || !(batches_.back().pen == pen))
        batches_.push_back(Batch{pen, {}, {}, {}});
    return batches_.back();
}

void Sketch::add(Batch& batch, float x, float y)
{
    const QPointF p = transform_.map(QPointF(x, y));
    const float px = float(p.x()), py = float(p.y());
    batch.vertices.push_back({px, py, colour_.x, colour_.y, colour_.z});
    if (vertexCount_++ == 0) {
        minX_ = maxX_ = px;
        minY_ = maxY_ = py;
    } else {
        minX_ = std::min(minX_, px), maxX_ = std::max(maxX_, px);
        minY_ = std::min(minY_, py), maxY_ = std::max(maxY_, py);
    }
}

void Sketch::line(const SpacePoint& a, const SpacePoint& b)
{
    Batch& batch = batchFor(SketchMode::Lines);
    add(batch, a.x, a.y);
    add(batch, b.x, b.y);
}

void Sketch::strip(const std::vector<SpacePoint>& points, bool closed)
{
    if (points.empty())
        return;
    Batch& batch = batchFor(SketchMode::LineStrips);
    batch.starts.push_back(int(batch.vertices.size()));
    for (const SpacePoint& p : points)
        add(batch, p.x, p.y);
    if (closed && points.size() > 1)
        add(batch, points.front().x, points.front().y);
    batch.counts.push_back(int(batch.vertices.size()) - batch.starts.back());
}

void Sketch::polygon(const std::vector<SpacePoint>& points, const PlanePoint& offset)
{
    if (points.size() < 3)
        return;
    std::vector<PlanePoint> contour;
    contour.reserve(points.size());
    for (const SpacePoint& p : points)
        contour.push_back({p.x + offset.x, p.y + offset.y});
    triangles(fillContours({contour}));
}

void Sketch::triangles(const std::vector<PlanePoint>& corners)
{
    if (corners.empty())
        return;
    Batch& batch = batchFor(SketchMode::Triangles);
    batch.vertices.reserve(batch.vertices.size() + corners.size());
    for (const PlanePoint& p : corners)
        add(batch, p.x, p.y);
}

void Sketch::disk(float inner, float outer, int slices, double startRadians, double sweepRadians)
{
    if (slices < 1)
        return;
    Batch& batch = batchFor(SketchMode::Triangles);
    const double step = sweepRadians / slices;
    for (int s = 0; s < slices; ++s) {
        const double a0 = startRadians + step * s, a1 = a0 + step;
        const float c0 = float(std::cos(a0)), s0 = float(std::sin(a0));
        const float c1 = float(std::cos(a1)), s1 = float(std::sin(a1));
        add(batch, inner * c0, inner * s0);
        add(batch, outer * c0, outer * s0);
        add(batch, outer * c1, outer * s1);
        if (inner == 0)
            continue; // a slice of a disk is one triangle
        add(batch, inner * c0, inner * s0);
        add(batch, outer * c1, outer * s1);
        add(batch, inner * c1, inner * s1);
    }
}

void Sketch::point(const SpacePoint& p)
{
    add(batchFor(SketchMode::Points), p.x, p.y);
}

std::optional<PlaneRect> Sketch::bounds() const
{
    if (vertexCount_ == 0)
        return std::nullopt;
    return PlaneRect(minX_, minY_, maxX_ - minX_, maxY_ - minY_);
}

void Sketch::clear()
{
    batches_.clear();
    vertexCount_ = 0;
    transform_.reset();
    stack_.clear();
}

} // namespace kv
