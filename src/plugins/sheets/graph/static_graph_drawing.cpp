/*
 * Sends an already computed static-probing graph to the CAD program; the coordinates are taken
 * from the graph unchanged. A sheet first gets its two curve colours from graphColours, puts them
 * into a GraphPen with its layers and text height, and passes that pen to the write functions.
 * These keep no state between calls, so a sheet can call writeStaticGraph for the whole graph or
 * the single steps in an order of its own.
 */
#include "plugins/sheets/graph/static_graph_drawing.h"

#include "cad/cad_write_controller.h"
#include "constants/settings_keys.h"
#include "model/host/isettings.h"

#include <algorithm>

namespace kv {

namespace {

constexpr SpacePoint kNoColour{0, 0, 0};
constexpr SpacePoint kGrey{0.5f, 0.5f, 0.5f};

SpacePoint colourOf(const QColor& colour)
{
    // Scales the channels from 0..255 to 0..1, so 51 becomes 0.2. The division has to be in float,
    // as whole numbers would give 0 for everything below 255.
    return {float(colour.red()) / 255, float(colour.green()) / 255, float(colour.blue()) / 255};
}

void drawAxis(CADWriteController& cad, const StaticGraphAxis& axis, const GraphPen& pen)
{
    cad.addLine(axis.start, axis.end, pen.linesLayer);
    // An axis with fewer than three mark points has no triangle to draw and goes without an arrow
    // head.
    if (axis.markPoints.size() >= 3)
        cad.addTriangle(axis.markPoints, kNoColour);
    for (const StaticGraphLine& tick : axis.ticks)
        cad.addLine(tick.from, tick.to, pen.linesLayer);
    // Pointers are sorted so that the graph itself, which is const here, keeps its label order.
    std::vector<const StaticGraphLabel*> labels;
    for (const StaticGraphLabel& label : axis.labels)
        labels.push_back(&label);
    // The texts are compared as strings, not as numbers: "10" comes before "2". This changes only
    // the order in which the labels are written, since each keeps its own point; equal texts stay
    // in axis order.
    std::stable_sort(labels.begin(), labels.end(),
                     [](const StaticGraphLabel* a, const StaticGraphLabel* b) { return a->text < b->text; });
    for (const StaticGraphLabel* label : labels)
        cad.addText(label->text, label->point, pen.textHeight, false, pen.textLayer);
    if (!axis.caption.empty())
        cad.addText(axis.caption, axis.anchor, pen.textHeight, false, pen.textLayer);
}

void writeCurve(CADWriteController& cad, const StaticGraphCurve& curve, const SpacePoint& colour,
                const GraphPen& pen)
{
    // Each piece becomes a polyline of its own, which leaves the gaps between pieces open. A piece
    // of a single point has no segment and is skipped.
    for (const std::vector<SpacePoint>& piece : curve)
        if (piece.size() >= 2)
            cad.addLightweightPolyline(piece, colour, 1, false, pen.linesLayer);
}

} // namespace

GraphColours graphColours(const ISettings* settings, const Setting<bool>& coloured,
                          const GraphColourSettings& colours)
{
    // Generic because the keys hold different types: a bool for the switch and a colour for the
    // curves.
    const auto value = [settings](const auto& key) {
        return settings ? settings->get(key) : key.defaultValue;
    };
    if (!value(coloured))
        return {kNoColour, kGrey};
    return {colourOf(value(colours.forehead)), colourOf(value(colours.side))};
}

void drawGraphAxes(CADWriteController& cad, const StaticGraph& graph, const GraphPen& pen)
{
    for (const StaticGraphAxis* axis : {&graph.coneAxis, &graph.sideAxis, &graph.depthAxis})
        drawAxis(cad, *axis, pen);
}

void writeGraphGrid(CADWriteController& cad, const StaticGraph& graph, const GraphPen& pen)
{
    for (const StaticGraphLine& line : graph.grid)
        cad.addStyledLine(line.from, line.to, pen.gridLineType, pen.linesLayer);
}

void writeGraphMarkerLines(CADWriteController& cad, const StaticGraph& graph, const GraphPen& pen)
{
    for (const StaticGraphMarker& marker : graph.markers) {
        cad.addLine(marker.line.from, marker.line.to, pen.linesLayer);
        cad.addText(marker.text, marker.labelPoint, pen.textHeight, false, pen.textLayer);
    }
}

void writeGraphCurves(CADWriteController& cad, const StaticGraph& graph, const GraphPen& pen)
{
    writeCurve(cad, graph.coneCurve, pen.colours.cone, pen);
    writeCurve(cad, graph.sideCurve, pen.colours.side, pen);
}

void writeStaticGraph(CADWriteController& cad, const StaticGraph& graph, const GraphPen& pen)
{
    drawGraphAxes(cad, graph, pen);
    writeGraphGrid(cad, graph, pen);
    writeGraphMarkerLines(cad, graph, pen);
    writeGraphCurves(cad, graph, pen);
}

} // namespace kv
