#pragma once

#include "base/geometry.h"
#include "ui/views/sketch.h"

#include <array>
#include <string_view>
#include <vector>

namespace kv {

/// The measures of one glyph in units of one em: its ink box, where the box starts from the pen,
/// and how far the pen moves after it.
struct GlyphMetrics
{
    float blackBoxX = 0;
    float blackBoxY = 0;
    float originX = 0;
    float originY = 0;
    float cellIncX = 0;
    float cellIncY = 0;
};

/// The glyphs of the canvas's texts: one per Windows-1251 code, as filled triangles of the
/// outline (holes left open) in units of one em, pen at the origin on the base line. Made from the
/// drawings' "Times New Roman" without any display, so metrics are at hand for CAD drawings too.
class OutlineFont
{
public:
    explicit OutlineFont(std::wstring_view fontName);

    const std::array<GlyphMetrics, 256>& metrics() const { return metrics_; }
    /// The height of the capitals in units of one em: a drawing's text height is theirs.
    float capHeight() const { return capHeight_; }
    /// Three corners per triangle.
    const std::vector<PlanePoint>& glyphTriangles(unsigned char code) const { return triangles_[code]; }
    /// The triangles over shared corners, of an outline as fine as a glyph `emPixels` pixels an
    /// em needs (the finest when that is not known).
    const Mesh& glyphMesh(unsigned char code, float emPixels = 1e9f) const;

private:
    std::array<GlyphMetrics, 256> metrics_{};
    float capHeight_ = 1;
    std::array<std::vector<PlanePoint>, 256> triangles_;
    static constexpr std::size_t kGlyphLevels = 4;
    std::array<std::array<Mesh, 256>, kGlyphLevels> meshes_;
};

/// The canvas font, made on first use and kept for the program's life; throws MException when the
/// font file is missing or damaged.
const OutlineFont& canvasFont();

/// Tessellates closed contours (the last point may repeat the first) by the non-zero winding rule,
/// so that counter-wound contours are holes; three corners per triangle.
std::vector<PlanePoint> fillContours(const std::vector<std::vector<PlanePoint>>& contours);

} // namespace kv
