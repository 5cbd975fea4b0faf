#include "ui/views/outline_font.h"

#include "platform/fonts/drawing_fonts.h"
#include "platform/fonts/true_type_font.h"
#include "platform/text.h"

#include <GL/glu.h>

#include <array>
#include <cmath>
#include <deque>

namespace kv {

namespace {

// Curves are flattened finely and then thinned to this deviation, in ems: under a fifth of a
// pixel on a label 40 pixels high, with few triangles where the outline is straight.
constexpr int kGlyphCurveSteps = 8;
constexpr double kGlyphTolerance = 0.005;
// The coarser outlines of texts shown small, each deviating this much more than the one before.
constexpr double kCoarserStep = 4;

struct Tessellation
{
    std::deque<std::array<GLdouble, 3>> vertices; // GLU keeps pointers to them until the end
    std::vector<PlanePoint> triangles;
};

void GLAPIENTRY onVertex(void* vertex, void* data)
{
    const auto* v = static_cast<const GLdouble*>(vertex);
    static_cast<Tessellation*>(data)->triangles.push_back({float(v[0]), float(v[1])});
}

void GLAPIENTRY onCombine(GLdouble coords[3], void* [4], GLfloat[4], void** out, void* data)
{
    auto& tessellation = *static_cast<Tessellation*>(data);
    tessellation.vertices.push_back({coords[0], coords[1], 0});
    *out = tessellation.vertices.back().data();
}

// With an edge-flag callback GLU hands out separate triangles only, never fans or strips.
void GLAPIENTRY onEdgeFlag(GLboolean, void*) {}
void GLAPIENTRY onBegin(GLenum, void*) {}

double distanceToChord(const OutlinePoint& p, const OutlinePoint& a, const OutlinePoint& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
    if (length == 0)
        return std::hypot(p.x - a.x, p.y - a.y);
    return std::fabs(dx * (p.y - a.y) - dy * (p.x - a.x)) / length;
}

/// Marks the points of `contour[first..last]` that keep it within `tolerance` (font units) of its chords.
void keepFarPoints(const OutlineContour& contour, std::size_t first, std::size_t last, double tolerance,
                   std::vector<bool>& kept)
{
    std::vector<std::pair<std::size_t, std::size_t>> pending{{first, last}};
    while (!pending.empty()) {
        const auto [from, to] = pending.back();
        pending.pop_back();
        double farthest = 0;
        std::size_t at = from;
        for (std::size_t i = from + 1; i < to; ++i)
            if (const double d = distanceToChord(contour[i], contour[from], contour[to]); d > farthest)
                farthest = d, at = i;
        if (farthest > tolerance) {
            kept[at] = true;
            pending.push_back({from, at});
            pending.push_back({at, to});
        }
    }
}

/// The contour in ems with the points that a straight run makes redundant left out.
std::vector<PlanePoint> thinned(const OutlineContour& contour, double em, double tolerance)
{
    std::vector<PlanePoint> result;
    if (contour.size() < 4) {
        for (const OutlinePoint& p : contour)
            result.push_back({float(p.x / em), float(p.y / em)});
        return result;
    }
    // Split the closed contour at its first point and the point farthest from it.
    const std::size_t last = contour.size() - 1; // repeats the first
    std::size_t far = 1;
    for (std::size_t i = 1; i < last; ++i)
        if (std::hypot(contour[i].x - contour[0].x, contour[i].y - contour[0].y) >
            std::hypot(contour[far].x - contour[0].x, contour[far].y - contour[0].y))
            far = i;
    std::vector<bool> kept(contour.size(), false);
    kept[0] = kept[far] = kept[last] = true;
    keepFarPoints(contour, 0, far, tolerance * em, kept);
    keepFarPoints(contour, far, last, tolerance * em, kept);
    for (std::size_t i = 0; i < contour.size(); ++i)
        if (kept[i])
            result.push_back({float(contour[i].x / em), float(contour[i].y / em)});
    return result;
}

} // namespace

std::vector<PlanePoint> fillContours(const std::vector<std::vector<PlanePoint>>& contours)
{
    Tessellation tessellation;
    GLUtesselator* tess = gluNewTess();
    if (!tess)
        return {};
    using Callback = void(GLAPIENTRY*)();
    gluTessCallback(tess, GLU_TESS_BEGIN_DATA, reinterpret_cast<Callback>(onBegin));
    gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<Callback>(onVertex));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<Callback>(onCombine));
    gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<Callback>(onEdgeFlag));
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
    gluTessNormal(tess, 0, 0, 1);
    gluTessBeginPolygon(tess, &tessellation);
    for (const auto& contour : contours) {
        std::size_t count = contour.size();
        if (count > 1 && contour.front() == contour.back())
            --count; // the closing point is implied
        if (count < 3)
            continue;
        gluTessBeginContour(tess);
        for (std::size_t i = 0; i < count; ++i) {
            tessellation.vertices.push_back({contour[i].x, contour[i].y, 0});
            gluTessVertex(tess, tessellation.vertices.back().data(), tessellation.vertices.back().data());
        }
        gluTessEndContour(tess);
    }
    gluTessEndPolygon(tess);
    gluDeleteTess(tess);
    if (tessellation.triangles.size() % 3 != 0)
        tessellation.triangles.resize(tessellation.triangles.size() / 3 * 3);
    return std::move(tessellation.triangles);
}

OutlineFont::OutlineFont(std::wstring_view fontName)
{
    const TrueTypeFont& font = drawingFont(fontName);
    const double em = font.unitsPerEm() > 0 ? font.unitsPerEm() : 1;
    if (font.capHeight() > 0)
        capHeight_ = float(font.capHeight() / em);
    for (int code = 0x20; code < 256; ++code) {
        const char byte = char(code);
        const std::wstring character = fromNarrowString(std::string_view(&byte, 1));
        const std::uint16_t glyph = font.glyphIndex(char32_t(character.front()));
        const TextBox box = font.glyphBox(glyph);
        GlyphMetrics& metrics = metrics_[code];
        metrics.cellIncX = float(font.advanceWidth(glyph) / em);
        if (!box.empty) {
            metrics.blackBoxX = float(box.width() / em);
            metrics.blackBoxY = float(box.height() / em);
            metrics.originX = float(box.minX / em);
            metrics.originY = float(box.maxY / em);
        }
        const std::vector<OutlineContour> outline = font.outline(glyph, kGlyphCurveSteps);
        double tolerance = kGlyphTolerance;
        for (std::size_t level = 0; level < kGlyphLevels; ++level, tolerance *= kCoarserStep) {
            std::vector<std::vector<PlanePoint>> contours;
            contours.reserve(outline.size());
            for (const OutlineContour& contour : outline)
                contours.push_back(thinned(contour, em, tolerance));
            const std::vector<PlanePoint> triangles = fillContours(contours);
            if (level == 0)
                triangles_[code] = triangles;
            meshes_[level][code] = indexTriangles(triangles);
        }
    }
}

const Mesh& OutlineFont::glyphMesh(unsigned char code, float emPixels) const
{
    // The finest level deviates a fifth of a pixel at 40 pixels an em; choose the coarsest level
    // that stays within that fifth of a pixel at the size shown.
    double deviation = kGlyphTolerance * std::fabs(emPixels);
    std::size_t level = 0;
    while (level + 1 < kGlyphLevels && deviation * kCoarserStep <= 0.2) {
        deviation *= kCoarserStep;
        ++level;
    }
    return meshes_[level][code];
}

const OutlineFont& canvasFont()
{
    static const OutlineFont font(L"Times New Roman");
    return font;
}

} // namespace kv
