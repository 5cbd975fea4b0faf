#pragma once

#include "base/geometry.h"
#include "model/entities/gl_hatch.h"

#include <QTransform>

#include <cstdint>
#include <optional>
#include <vector>

namespace kv {

/// How the vertices of a batch are joined.
enum class SketchMode : std::uint8_t {
    Lines,      ///< pairs of vertices
    LineStrips, ///< runs of vertices, each its own strip (the line pattern runs on along a strip)
    Triangles,  ///< triples of vertices
    Points,     ///< single pixels
};

/// The state a batch is drawn with; vertices of equal pens go into one batch.
struct SketchPen
{
    SketchMode mode = SketchMode::Lines;
    float width = 1;                 ///< line width or point size in pixels
    std::uint16_t stipple = 0;       ///< line pattern; 0 draws solid
    std::uint8_t stippleFactor = 1;  ///< the pixels each bit of the pattern takes
    const HatchMask* fill = nullptr; ///< polygon pattern of triangles; null fills solid
    friend bool operator==(const SketchPen&, const SketchPen&) = default;
};

/// Triangles over shared corners: three indices into `points` a triangle.
struct Mesh
{
    std::vector<PlanePoint> points;
    std::vector<std::uint32_t> indices;
};

/// The mesh of separate triangles (three corners each), equal corners shared.
Mesh indexTriangles(const std::vector<PlanePoint>& corners);

/// Line patterns, the first pixel in the lowest bit.
inline constexpr std::uint16_t kDashedStipple = 0xFF00;
inline constexpr std::uint16_t kDottedStipple = 0x0101;

/// A line pattern drawn `factor` pixels a bit.
struct LinePattern
{
    std::uint16_t bits = 0;
    std::uint8_t factor = 1;
};

/// At two pixels a bit: a dash of 18 pixels, then a dot of 2 amid gaps of 6.
inline constexpr LinePattern kDashDotPattern{0x11FF, 2};
/// At three pixels a bit: a dash of 24 pixels, then two dots of 3 amid gaps of 6.
inline constexpr LinePattern kDashDotDotPattern{0x24FF, 3};

/// What the views draw into: figures in drawing units, turned into coloured vertices and gathered
/// into as few batches as the pens allow, so that a canvas draws a whole scene with a few calls.
/// Order is kept: a batch is only extended while nothing else was drawn after it.
class Sketch
{
public:
    struct Vertex
    {
        float x, y;
        float r, g, b;
    };
    struct Batch
    {
        SketchPen pen;
        std::vector<Vertex> vertices;
        /// For triangles: three places in `vertices` a triangle.
        std::vector<std::uint32_t> indices;
        /// For line strips: where each strip starts in `vertices` and how many vertices it has.
        std::vector<int> starts;
        std::vector<int> counts;
    };

    void setColour(const SpacePoint& colour) { colour_ = colour; }
    const SpacePoint& colour() const { return colour_; }
    void setLineWidth(float width) { lineWidth_ = width; }
    float lineWidth() const { return lineWidth_; }
    void setStipple(std::uint16_t pattern, std::uint8_t factor = 1)
    {
        stipple_ = pattern;
        stippleFactor_ = factor;
    }
    std::uint16_t stipple() const { return stipple_; }
    void setFill(const HatchMask* mask) { fill_ = mask; }
    void setPointSize(float size) { pointSize_ = size; }
    /// The pixels a drawing unit takes on the screen the sketch is made for; 0 when not known.
    void setPixelsPerUnit(float pixels) { pixelsPerUnit_ = pixels; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    /// The pixels a unit of the current transform takes (its larger scale times the pixels a unit).
    float pixelsPerLocalUnit() const;
    /// Whether anything drawn since the last clear depends on the pixels a unit (texts do).
    bool dependsOnScale() const { return dependsOnScale_; }
    void markScaleDependent() { dependsOnScale_ = true; }
    /// Whether anything drawn since the last clear takes its size from the pixels a unit (symbols
    /// kept to a least size on screen): unlike a text's detail, that size is wrong at any other scale.
    bool isScreenSized() const { return screenSized_; }
    void markScreenSized() { screenSized_ = true; }

    /// The placement of what follows, like a model-view matrix: translate, rotate, scale compose on
    /// the right.
    void pushTransform() { stack_.push_back(transform_); }
    void popTransform();
    void translate(float x, float y) { transform_.translate(x, y); }
    void rotate(float degrees) { transform_.rotate(degrees); }
    void scale(float sx, float sy) { transform_.scale(sx, sy); }

    void line(const SpacePoint& a, const SpacePoint& b);
    /// One strip through the points; a closed one returns to its first point.
    void strip(const std::vector<SpacePoint>& points, bool closed);
    /// A filled polygon (concave ones included), moved by `offset`.
    void polygon(const std::vector<SpacePoint>& points, const PlanePoint& offset = {});
    /// Filled triangles, three points each.
    void triangles(const std::vector<PlanePoint>& corners) { mesh(indexTriangles(corners)); }
    void mesh(const Mesh& mesh);
    /// A ring between two radii about the current origin in `slices` pieces, from `startRadians`
    /// counter-clockwise through `sweepRadians`; an inner radius of 0 gives a disk.
    void disk(float inner, float outer, int slices, double startRadians = 0,
              double sweepRadians = 6.283185307179586);
    void point(const SpacePoint& p);

    const std::vector<Batch>& batches() const { return batches_; }
    std::size_t vertexCount() const { return vertexCount_; }
    /// The box of all vertices drawn since the last clear; none when nothing was drawn.
    std::optional<PlaneRect> bounds() const;
    /// Leaves out every plain line drawn again later in its batch with the same ends (either way
    /// round) and colours, keeping the last copy, whose pixels are the ones that show: neighbouring
    /// faces of a terrain share their edges. Patterned lines are kept, since their pattern runs from
    /// the start.
    void dropRepeatedLines();
    void clear();

private:
    Batch& batchFor(SketchMode mode);
    /// Appends a vertex; returns its place in the batch.
    std::uint32_t add(Batch& batch, float x, float y);

    SpacePoint colour_;
    float lineWidth_ = 1;
    float pointSize_ = 1;
    std::uint16_t stipple_ = 0;
    std::uint8_t stippleFactor_ = 1;
    const HatchMask* fill_ = nullptr;
    QTransform transform_;
    std::vector<QTransform> stack_;
    std::vector<Batch> batches_;
    std::size_t vertexCount_ = 0;
    float minX_ = 0, minY_ = 0, maxX_ = 0, maxY_ = 0;
    float pixelsPerUnit_ = 0;
    bool dependsOnScale_ = false;
    bool screenSized_ = false;
};

} // namespace kv
