#include "plugins/sheets/section/graph_axes.h"

#include "cad/cad_write_column_controller.h"
#include "constants/settings_keys.h"

namespace kv {

constexpr float kGraphTextHeight = 1.5f;

GraphPen sectionGraphPen(const SectionSheet& sheet)
{
    return {sheet.layers().linesLayer(), sheet.layers().textLayer(), kGraphTextHeight,
            static_cast<int>(GraphGridStyle::Dashed),
            graphColours(sheet.input.settings, kIsStaticGraphColorCheckSection, kSectionGraphColours)};
}

void writeSectionGraph(SectionSheet& sheet, const StaticGraph& graph)
{
    writeStaticGraph(sheet.cad, graph, sectionGraphPen(sheet));
}

} // namespace kv
