/*
 * Lays out a graph's legend as plain coordinates first and draws it in a second step.
 * buildGraphLegend measures the texts and places the parts between the two anchors without
 * touching the CAD session; writeGraphLegend then sends the finished structure and measures
 * nothing. Positions in the line build up from left to right, so the probe text has to be measured
 * before the cone box can be placed, and the cone text before the side box. writeGraphOutline uses
 * neither, but it runs round the legend only when given the same anchors.
 */
#include "plugins/sheets/graph/graph_legend.h"

#include "cad/cad_write_column_controller.h"
#include "constants/choices.h"
#include "constants/static_probing.h"
#include "platform/text.h"
#include "ui/views/outline_font.h"
#include "ui/views/text_label.h"

namespace kv {

namespace {

// The estimated widths are those of texts this many units to the em, a little wider than the
// drawn texts, so that the gaps hold.
constexpr float kLineWidthFactor = 4;
constexpr float kTitleWidthFactor = 3.2f;

const std::wstring& inLanguage(Language language, const std::wstring& russian, const std::wstring& ukrainian)
{
    return language == Language::Ukrainian ? ukrainian : russian;
}

float estimatedWidth(const std::wstring& text, const GlyphMetrics* metrics, float factor)
{
    return computeTextWidth(toNarrowString(text), metrics, factor);
}

/// The box from (left, top) to (right, top - 1).
GraphLegendBox colourBox(float left, float right, float top, const SpacePoint& colour)
{
    return {{SpacePoint{left, top, 0}, SpacePoint{right, top, 0}, SpacePoint{right, top - 1, 0},
             SpacePoint{left, top - 1, 0}},
            colour};
}

// `rise` shifts only what is written; the position stored in the legend stays as it was built.
void writeText(CADWriteController& cad, const GraphLegendText& text, float rise = 0)
{
    const SpacePoint at{text.position.x, text.position.y + rise, 0};
    cad.addText(text.text, at, kGraphLegendTextHeight, false, {});
}

void writeBox(CADWriteColumnController& cad, const GraphLegendBox& box)
{
    cad.addLegendBox(true, {box.corners.begin(), box.corners.end()}, box.colour);
}

} // namespace

GraphLegend buildGraphLegend(const std::array<SpacePoint, 2>& anchors, ProbeType probe, Language language,
                             const GraphColours& colours, const GlyphMetrics* metrics)
{
    if (!metrics)
        metrics = canvasFont().metrics().data();
    // With anchors (0, 0) and (200, 0), the title and the frame's upper left corner lie at (7, 7),
    // the text line at y = 3, the boxes between y = 4 and 3, and the frame ends at (193, 1).
    const SpacePoint a{anchors[0].x + 7, anchors[0].y + 7, 0};
    const SpacePoint b = anchors[1];
    const float line = b.y + 3;
    GraphLegend legend;

    legend.probe = {inLanguage(language, kProbeTypePrefixRu, kProbeTypePrefixUa) +
                        kProbeTypeNames.at(static_cast<int>(probe)),
                    {a.x + 1, line, 0}};
    // The probe text starts at a.x + 1, so its estimated end is a.x + v + 1 and the box follows 1
    // further on. For v = 30 the box spans a.x + 32 to a.x + 39 and the cone text starts at a.x +
    // 41.
    const float v = estimatedWidth(legend.probe.text, metrics, kLineWidthFactor);
    legend.coneBox = colourBox(a.x + v + 2, a.x + v + 9, b.y + 4, colours.cone);
    legend.cone = {inLanguage(language, kConeResistanceLegendRu, kConeResistanceLegendUa),
                   {a.x + v + 11, line, 0}};
    const float e = estimatedWidth(legend.cone.text, metrics, kLineWidthFactor);
    legend.sideBox = colourBox(a.x + v + e + 12, a.x + v + e + 19, b.y + 4, colours.side);
    legend.side = {probe == ProbeType::I
                       ? inLanguage(language, kTotalSideResistanceLegendRu, kTotalSideResistanceLegendUa)
                       : inLanguage(language, kSideResistanceLegendRu, kSideResistanceLegendUa),
                   {a.x + v + e + 21, line, 0}};

    legend.title = {inLanguage(language, kLegendTitleRu, kLegendTitleUa), a};
    const float t = estimatedWidth(legend.title.text, metrics, kTitleWidthFactor);
    legend.underline = {a, SpacePoint{a.x + t, a.y, 0}, SpacePoint{a.x + t, a.y - 1, 0},
                        SpacePoint{a.x, a.y - 1, 0}};
    legend.frameFrom = a;
    // The right side follows the anchor and not the texts, so a longer text does not widen the
    // frame.
    legend.frameTo = {b.x - 7, b.y + 1, 0};
    return legend;
}

void writeGraphLegend(CADWriteColumnController& cad, const GraphLegend& legend)
{
    writeText(cad, legend.probe);
    writeBox(cad, legend.coneBox);
    writeText(cad, legend.cone);
    writeBox(cad, legend.sideBox);
    writeText(cad, legend.side);
    const SpacePoint& from = legend.frameFrom;
    const SpacePoint& to = legend.frameTo;
    cad.addPlainLine(from, {to.x, from.y, 0});
    cad.addPlainLine({to.x, from.y, 0}, to);
    cad.addPlainLine({from.x, to.y, 0}, to);
    cad.addPlainLine(from, {from.x, to.y, 0});
    // The title's position is also the frame's upper left corner; the rise of 1 keeps the letters
    // off the top line.
    writeText(cad, legend.title, 1);
}

void writeGraphOutline(CADWriteController& cad, const PlaneRect& frame,
                       const std::array<SpacePoint, 2>& anchors)
{
    const float x = frame.getX(), y = frame.getY();
    const float right = x + frame.getWidth(), top = y + frame.getHeight();
    // The path comes down the right side, so the right anchor has to precede the left one;
    // swapped, the outline would cross itself.
    cad.addPolyline(
        {{x, top, 0}, {right, top, 0}, {right, y, 0}, anchors[1], anchors[0], {x, y, 0}, {x, y, 0}},
        {0, 0, 0}, 0, false, {});
}

} // namespace kv
