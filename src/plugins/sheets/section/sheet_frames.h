#pragma once

#include "plugins/sheets/section/section_sheet.h"

#include "geology/section/section_results.h"
#include "model/project/project_records.h"

namespace kv {

/// The vertical ruler of the section.
void writeRuler(SectionSheet& sheet, const SectionCalcResult& result);
/// The outer and inner frames and the stamp around the section and the legend; answers the outer
/// frame. `rulerTop` and `rulerBottom` are drawing heights.
SheetBox writeSheetFrames(SectionSheet& sheet, const SheetBox& legendBox, float rulerTop, float rulerBottom);
/// The title of the section and its scales above the sheet's drawing.
void writeTitleAndScales(SectionSheet& sheet, const std::vector<SectionPointRef>& boreholes,
                         const std::wstring& sectionName, const SectionCalcResult& result,
                         const SheetBox& outerFrame);

} // namespace kv
