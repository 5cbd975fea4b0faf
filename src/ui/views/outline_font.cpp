#include "ui/views/outline_font.h"

#include "platform/fonts/drawing_fonts.h"
#include "platform/fonts/true_type_font.h"
#include "platform/text.h"

#include <GL/glu.h>

#include <array>
#include <deque>

namespace kv {

namespace {

// Curves of a glyph in this many pieces: smooth at the sizes of plan labels, few triangles.
constexpr int kGlyphCurveSteps = 4;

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

void GLAPIENTRY onCombine(GLdouble coords[3], void*[4], GLfloat[4], void** out, void* data)
{
    auto& tessellation = *static_cast<Tessellation*>(data);
    tessellation.vertices.push_back({coords[0], coords[1], 0});
    *out = tessellation.vertices.back().data();
}

// With an edge-flag callback GLU hands out separate triangles only, never fans or strips.
void GLAPIENTRY onEdgeFlag(GLboolean, void*) {}
void GLAPIENTRY onBegin(GLenum, void*) {}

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
        std::vector<std::vector<PlanePoint>> contours;
        for (const OutlineContour& contour : font.outline(glyph, kGlyphCurveSteps)) {
            std::vector<PlanePoint>& scaled = contours.emplace_back();
            scaled.reserve(contour.size());
            for (const OutlinePoint& p : contour)
                scaled.push_back({float(p.x / em), float(p.y / em)});
        }
        triangles_[code] = fillContours(contours);
    }
}

const OutlineFont& canvasFont()
{
    static const OutlineFont font(L"Times New Roman");
    return font;
}

} // namespace kv
