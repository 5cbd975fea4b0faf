/*
 * Draws a column's static-probing graph: the colours are resolved first, the legend and pen are
 * built from them, and outline, graph and legend then go to the CAD controller.
 */
#include "plugins/sheets/column/graph_cell.h"

#include "cad/cad_write_column_controller.h"
#include "constants/settings_keys.h"
#include "model/host/isettings.h"
#include "plugins/sheets/graph/graph_legend.h"

namespace kv {

void writeStaticGraphCell(ColumnSheet& sheet, const IgkStaticGraphCell& cell)
{
    const GraphColours colours = graphColours(sheet.input.settings, kIsColorGraphIgk, kIgkGraphColours);
    const GraphLegend legend =
        buildGraphLegend(cell.anchors, cell.probe, sheet.language, colours, sheet.input.glyphMetrics);
    const GraphPen pen{{}, {}, kGraphLegendTextHeight, sheet.settings().get(kGridGraphIgk), colours};
    // These writers get the CAD controller, not the sheet, so the graph does not lower `lowest`.
    writeGraphOutline(sheet.cad, cell.rect, cell.anchors);
    writeStaticGraph(sheet.cad, cell.graph, pen);
    writeGraphLegend(sheet.cad, legend);
}

} // namespace kv
