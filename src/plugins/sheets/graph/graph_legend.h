#pragma once

#include "plugins/sheets/graph/static_graph_drawing.h"

#include "constants/codes.h"

#include <array>
#include <string>

namespace kv {

class CADWriteColumnController;
struct GlyphMetrics;

/// A single-line text of the legend: its text and the left end of its base line.
struct GraphLegendText
{
    std::wstring text;
    SpacePoint position;
};

/// The colour box of a curve: its corners upper left, upper right, lower right, lower left.
struct GraphLegendBox
{
    std::array<SpacePoint, 4> corners;
    SpacePoint colour;
};

/// The legend of a column's graph, between the two anchors below the graph: the probe type, a
/// colour box and a text for each curve in one line, and a title above a frame around that line.
struct GraphLegend
{
    GraphLegendText probe;
    GraphLegendBox coneBox;
    GraphLegendText cone;
    GraphLegendBox sideBox;
    GraphLegendText side;
    GraphLegendText title; // written one unit above its position
    /// The line under the title; it keeps the title's measure and is not drawn.
    std::array<SpacePoint, 4> underline;
    SpacePoint frameFrom; // the frame's upper left corner
    SpacePoint frameTo;   // its lower right corner
};

inline constexpr float kGraphLegendTextHeight = 2;

/// The legend between the anchors P1 and P2 (left and right) in the report language. Widths are
/// estimated from `metrics` (the canvas font's when null), so that no text runs into the box after
/// it. Throws std::out_of_range for a probe type without a name.
GraphLegend buildGraphLegend(const std::array<SpacePoint, 2>& anchors, ProbeType probe, Language language,
                             const GraphColours& colours, const GlyphMetrics* metrics);

/// The probe line, each box and its text, the frame and the title, in this order.
void writeGraphLegend(CADWriteColumnController& cad, const GraphLegend& legend);

/// The outline of a column's graph: along the top and the right side of `frame`, in to the anchors
/// below it and back up the left side, so that the legend stands inside it.
void writeGraphOutline(CADWriteController& cad, const PlaneRect& frame,
                       const std::array<SpacePoint, 2>& anchors);

} // namespace kv
