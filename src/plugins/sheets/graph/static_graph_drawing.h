#pragma once

#include "geology/probing/static_graph.h"

#include <string>

namespace kv {

class CADWriteController;
class ISettings;
struct GraphColourSettings;
template <class T>
struct Setting;

/// The colours of the two curves of a graph, each also that of its legend box.
struct GraphColours
{
    SpacePoint cone;
    SpacePoint side;
};

/// The colours of a sheet's mode: those of its settings when its colour switch is on, else no colour
/// of its own for the cone curve and grey for the side curve, so that the two stay apart in print.
/// Without settings, the keys' defaults.
GraphColours graphColours(const ISettings* settings, const Setting<bool>& coloured,
                          const GraphColourSettings& colours);

/// How a sheet writes a graph. An empty layer name puts the entity on no layer of its own.
struct GraphPen
{
    std::wstring linesLayer;
    std::wstring textLayer;
    float textHeight = 2;
    int gridLineType = 0; // as `CADWriteController::addStyledLine` takes it: 0 dashed, 4 continuous
    GraphColours colours;
};

/// Each axis: its line, its arrow head (on the current layer), its ticks, its labels in the order of
/// their texts and its caption; the depth axis last.
void drawGraphAxes(CADWriteController& cad, const StaticGraph& graph, const GraphPen& pen);
/// The grid lines at the marks, in the pen's grid line type.
void writeGraphGrid(CADWriteController& cad, const StaticGraph& graph, const GraphPen& pen);
/// A line at each layer bottom with its IGE.
void writeGraphMarkerLines(CADWriteController& cad, const StaticGraph& graph, const GraphPen& pen);
/// Every piece of the cone curve, then of the side curve, as a light polyline 1 wide in its colour.
void writeGraphCurves(CADWriteController& cad, const StaticGraph& graph, const GraphPen& pen);
/// Axes, grid, marker lines and curves, in this order.
void writeStaticGraph(CADWriteController& cad, const StaticGraph& graph, const GraphPen& pen);

} // namespace kv
