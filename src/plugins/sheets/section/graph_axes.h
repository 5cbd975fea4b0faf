#pragma once

#include "plugins/sheets/section/section_sheet.h"

#include "plugins/sheets/graph/static_graph_drawing.h"

namespace kv {

/// How a section sheet writes its graphs: lines and texts on the mode's layers, texts 1.5 high, a
/// dashed grid, and the curves in the colours of the mode's settings (a profile's or a section's).
GraphPen sectionGraphPen(const SectionSheet& sheet);

/// The graph of one placement: axes, grid, layer markers and curves.
void writeSectionGraph(SectionSheet& sheet, const StaticGraph& graph);

} // namespace kv
