/*
 * Collects figures as coloured vertices, grouped by pen into batches. A drawing method asks
 * `batchFor` for a batch that fits the mode and current settings, then `add` maps each vertex
 * through the current transform, gives it the current colour and widens the common box. Settings
 * therefore act only on what is drawn after them. Filled shapes become indexed triangles, polygons
 * by way of `fillContours` and `indexTriangles`. `dropRepeatedLines` works afterwards on the
 * batches gathered so far.
 */
#include "ui/views/sketch.h"

#include "ui/views/outline_font.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace kv {

void Sketch::popTransform()
{
    if (stack_.empty())
        return;
    transform_ = stack_.back();
    stack_.pop_back();
}

// Only the last batch is compared, which keeps the drawing order: lines, a triangle and lines
// again give three batches. The reference holds until the next call, since a new batch may move
// the vector's storage.
Sketch::Batch& Sketch::batchFor(SketchMode mode)
{
    SketchPen pen{mode, mode == SketchMode::Points ? pointSize_ : lineWidth_};
    // Settings that do not matter to the mode stay at their defaults, so that changing them does
    // not split a batch.
    if (mode == SketchMode::Lines || mode == SketchMode::LineStrips) {
        pen.stipple = stipple_;
        pen.stippleFactor = stipple_ ? stippleFactor_ : 1;
    }
    if (mode == SketchMode::Triangles) {
        pen.width = 1;
        pen.fill = fill_;
    }
    if (batches_.empty() || !(batches_.back().pen == pen))
        batches_.push_back(Batch{pen, {}, {}, {}, {}});
    return batches_.back();
}

// Corners are shared by the bits of their coordinates, in order of first appearance: A B C A C D
// gives four points and the indices 0 1 2 0 2 3. Corners that differ only as 0 and -0 stay
// separate.
Mesh indexTriangles(const std::vector<PlanePoint>& corners)
{
    Mesh mesh;
    mesh.indices.reserve(corners.size());
    const auto key = [](const PlanePoint& p) {
        std::uint64_t bits = 0;
        static_assert(sizeof(float) == 4);
        std::memcpy(&bits, &p.x, 4);
        std::uint32_t y = 0;
        std::memcpy(&y, &p.y, 4);
        return bits << 32 | y;
    };
    std::unordered_map<std::uint64_t, std::uint32_t> places;
    for (const PlanePoint& corner : corners) {
        const auto [place, added] = places.try_emplace(key(corner), std::uint32_t(mesh.points.size()));
        if (added)
            mesh.points.push_back(corner);
        mesh.indices.push_back(place->second);
    }
    return mesh;
}

std::uint32_t Sketch::add(Batch& batch, float x, float y)
{
    const QPointF p = transform_.map(QPointF(x, y));
    const float px = float(p.x()), py = float(p.y());
    batch.vertices.push_back({px, py, colour_.x, colour_.y, colour_.z});
    // The first vertex sets the box instead of widening it, or values from before a `clear` would
    // stay in it.
    if (vertexCount_++ == 0) {
        minX_ = maxX_ = px;
        minY_ = maxY_ = py;
    } else {
        minX_ = std::min(minX_, px), maxX_ = std::max(maxX_, px);
        minY_ = std::min(minY_, py), maxY_ = std::max(maxY_, py);
    }
    return std::uint32_t(batch.vertices.size() - 1);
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
    // Starts count within this batch: a closed strip of four points after three earlier vertices
    // gets start 3 and count 5.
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

void Sketch::mesh(const Mesh& mesh)
{
    if (mesh.indices.empty())
        return;
    Batch& batch = batchFor(SketchMode::Triangles);
    const auto first = std::uint32_t(batch.vertices.size());
    for (const PlanePoint& p : mesh.points)
        add(batch, p.x, p.y);
    for (const std::uint32_t i : mesh.indices)
        batch.indices.push_back(first + i);
}

void Sketch::disk(float inner, float outer, int slices, double startRadians, double sweepRadians)
{
    if (slices < 1)
        return;
    Batch& batch = batchFor(SketchMode::Triangles);
    // With 32 slices a ring takes 66 vertices and 192 indices, a disk 34 and 96. The last angle
    // has its own vertices even on a full turn.
    const double step = sweepRadians / slices;
    // Around the circle: an inner and an outer vertex at each of slices + 1 angles (one centre
    // for a disk).
    const std::uint32_t centre = inner == 0 ? add(batch, 0, 0) : 0;
    std::uint32_t lastInner = 0, lastOuter = 0;
    for (int s = 0; s <= slices; ++s) {
        const double a = startRadians + step * s;
        const float c = float(std::cos(a)), n = float(std::sin(a));
        const std::uint32_t innerPlace = inner == 0 ? centre : add(batch, inner * c, inner * n);
        const std::uint32_t outerPlace = add(batch, outer * c, outer * n);
        if (s > 0) {
            batch.indices.insert(batch.indices.end(), {lastInner, lastOuter, outerPlace});
            if (inner != 0)
                batch.indices.insert(batch.indices.end(), {lastInner, outerPlace, innerPlace});
        }
        lastInner = innerPlace;
        lastOuter = outerPlace;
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

float Sketch::pixelsPerLocalUnit() const
{
    // The lengths of the mapped x and y unit vectors, which rotation leaves alone: scales of 2 and
    // 3 at 4 pixels a unit give 12.
    const double sx = std::hypot(transform_.m11(), transform_.m12());
    const double sy = std::hypot(transform_.m21(), transform_.m22());
    return float(std::max(sx, sy) * pixelsPerUnit_);
}

void Sketch::clear()
{
    dependsOnScale_ = false;
    screenSized_ = false;
    batches_.clear();
    vertexCount_ = 0;
    transform_.reset();
    stack_.clear();
}

namespace {

/// A line's two vertices as bits, the lesser end first, so that both directions give one key.
using LineKey = std::array<std::uint32_t, 10>;

LineKey lineKey(const Sketch::Vertex& a, const Sketch::Vertex& b)
{
    // Ordered by x, and by y for a vertical line. Each end takes its colour along, so swapped end
    // colours give another key.
    const bool swap = b.x < a.x || (b.x == a.x && b.y < a.y);
    const Sketch::Vertex& first = swap ? b : a;
    const Sketch::Vertex& second = swap ? a : b;
    LineKey key{};
    std::size_t i = 0;
    for (const Sketch::Vertex* v : {&first, &second})
        for (const float value : {v->x, v->y, v->r, v->g, v->b})
            key[i++] = std::bit_cast<std::uint32_t>(value + 0.0f); // -0 and 0 alike
    return key;
}

std::size_t hashLineKey(const LineKey& key)
{
    std::size_t hash = 0;
    for (const std::uint32_t word : key)
        hash = hash * 1000003u ^ word;
    // The slot comes from the low bits, which round coordinates leave mostly zero in their float
    // form; folding higher bits down spreads the keys.
    return hash ^ (hash >> 17);
}

/// The keys of the lines seen so far, in a table of open addressing: a terrain's display list holds
/// some 30,000 lines, and a node for each would cost more than drawing them.
class LineKeySet
{
public:
    // A power of two lets a mask pick the slot. At least half the slots stay free while no more
    // than `lines` keys go in, so every search ends; four lines get 16 slots.
    explicit LineKeySet(std::size_t lines) : slots_(std::bit_ceil(2 * lines + 2), 0) { keys_.reserve(lines); }
    /// Adds `key`; false when it was there already.
    bool insert(const LineKey& key)
    {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t slot = hashLineKey(key) & mask;; slot = (slot + 1) & mask) {
            if (slots_[slot] == 0) {
                keys_.push_back(key);
                slots_[slot] = std::uint32_t(keys_.size());
                return true;
            }
            if (keys_[slots_[slot] - 1] == key)
                return false;
        }
    }

private:
    std::vector<std::uint32_t> slots_; ///< place in `keys_` + 1; 0 is free
    std::vector<LineKey> keys_;
};

} // namespace

void Sketch::dropRepeatedLines()
{
    for (Batch& batch : batches_) {
        if (batch.pen.mode != SketchMode::Lines || batch.pen.stipple)
            continue;
        const std::size_t before = batch.vertices.size();
        LineKeySet seen(before / 2);
        std::vector<Vertex> kept;
        kept.reserve(before);
        // From the last line back, each vertex pair reversed, then the whole turned round again.
        for (std::size_t end = before - before % 2; end >= 2; end -= 2) {
            // Going backwards, the first copy met is the last one drawn: A B A keeps the final A,
            // then B, and ends as B A.
            const Vertex& a = batch.vertices[end - 2];
            const Vertex& b = batch.vertices[end - 1];
            if (seen.insert(lineKey(a, b))) {
                kept.push_back(b);
                kept.push_back(a);
            }
        }
        std::reverse(kept.begin(), kept.end());
        // The box needs no update, as each repeated line leaves a copy with the same ends.
        vertexCount_ -= before - kept.size();
        batch.vertices = std::move(kept);
    }
}

} // namespace kv
