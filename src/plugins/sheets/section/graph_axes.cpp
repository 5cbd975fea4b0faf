/*
 * Chooses the pen for a section sheet's static graphs from the sheet's layers, mode and settings,
 * and hands the drawing itself to the shared graph writer.
 */
#include "plugins/sheets/section/graph_axes.h"

#include "cad/cad_write_column_controller.h"
#include "constants/settings_keys.h"

namespace kv {

namespace {

constexpr float kGraphTextHeight = 1.5f;

/// The graphs of the profile modes take the profiles' colour settings, those of sections the
/// section's.
GraphColours modeGraphColours(const SectionSheet& sheet)
{
    // Longitudinal and cross profiles both count as profiles; any other mode falls back to the
    // section's setting and colours.
    const bool profile =
        sheet.input.mode == KV_Modes::LongitudinalProfile || sheet.input.mode == KV_Modes::CrossProfile;
    return profile
               ? graphColours(sheet.input.settings, kIsStaticGraphChoosedProfileColor, kProfileGraphColours)
               : graphColours(sheet.input.settings, kIsStaticGraphColorCheckSection, kSectionGraphColours);
}

} // namespace

GraphPen sectionGraphPen(const SectionSheet& sheet)
{
    // The colours are looked up on each call, so a pen follows the settings as they stand when it
    // is made.
    return {sheet.layers().linesLayer(), sheet.layers().textLayer(), kGraphTextHeight,
            static_cast<int>(GraphGridStyle::Dashed), modeGraphColours(sheet)};
}

void writeSectionGraph(SectionSheet& sheet, const StaticGraph& graph)
{
    writeStaticGraph(sheet.cad, graph, sectionGraphPen(sheet));
}

} // namespace kv
