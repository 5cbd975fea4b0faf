#include "ui/views/sketch.h"

#include "ui/views/outline_font.h"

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
    batch.vertices.push_back({float(p.x()), float(p.y()), colour_.x, colour_.y, colour_.z});
    ++vertexCount_;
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

void Sketch::disk(float inner, float outer, int slices, int loops, double startRadians, double sweepRadians)
{
    if (slices < 1 || loops < 1)
        return;
    Batch& batch = batchFor(SketchMode::Triangles);
    const double step = sweepRadians / slices;
    const double ring = (double(outer) - inner) / loops;
    for (int l = 0; l < loops; ++l) {
        const double r0 = inner + ring * l;
        const double r1 = inner + ring * (l + 1);
        for (int s = 0; s < slices; ++s) {
            const double a0 = startRadians + step * s;
            const double a1 = a0 + step;
            const float x00 = float(r0 * std::cos(a0)), y00 = float(r0 * std::sin(a0));
            const float x01 = float(r0 * std::cos(a1)), y01 = float(r0 * std::sin(a1));
            const float x10 = float(r1 * std::cos(a0)), y10 = float(r1 * std::sin(a0));
            const float x11 = float(r1 * std::cos(a1)), y11 = float(r1 * std::sin(a1));
            add(batch, x00, y00), add(batch, x10, y10), add(batch, x11, y11);
            add(batch, x00, y00), add(batch, x11, y11), add(batch, x01, y01);
        }
    }
}

void Sketch::point(const SpacePoint& p)
{
    add(batchFor(SketchMode::Points), p.x, p.y);
}

void Sketch::clear()
{
    batches_.clear();
    vertexCount_ = 0;
    transform_.reset();
    stack_.clear();
}

} // namespace kv
