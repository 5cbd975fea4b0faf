#pragma once

#include "plugins/sheets/section/section_sheet.h"

#include "geology/section/section_results.h"
#include "model/project/project_records.h"

#include <optional>

namespace kv {

/// The vertical ruler of the section: the bar of alternating metres, the ticks and their labels.
void writeRuler(SectionSheet& sheet, const SectionCalcResult& result);

/// The height of the sheet that holds a ruler from `rulerTop` down to `rulerBottom`: the smallest A
/// sheet at least 40 higher than the ruler, one size up when the ruler's top would come within 30 of
/// the sheet's; the ruler's height plus 100 when no A sheet holds it.
float computeSheetHeight(float rulerTop, float rulerBottom);
/// The lowest height of what is drawn before the frames besides the ruler and the columns: the
/// legend, whose lower edge is `legendBottom`, and the sounding graphs.
float lowestDrawn(const SectionCalcResult& result, float legendBottom);
/// The highest height of what is drawn above the section: the sounding graphs, whose value axes
/// stand up to 17 above their mouths; `lowest` when they are lower or there are none.
float highestDrawn(const SectionCalcResult& result, float lowest);
/// The ruler bottom the frames are sized from: the ruler's own, or lower, so that the inner frame's
/// lower edge stays 10 below `lowest`. A short section's legend and a sounding graph drawn deeper
/// than the log reach below the ruler.
float frameRulerBottom(float rulerBottom, float lowest);
/// The frame at the sheet's edge, `legendMargin` right of the legend box; its lower edge lies 50.5
/// below the ruler's bottom.
SheetBox computeOuterFrame(const SheetBox& legendBox, float rulerTop, float rulerBottom, float legendMargin);
/// The frame inside it: 15 in on the left, 5 on the other sides.
SheetBox computeInnerFrame(const SheetBox& legendBox, float rulerTop, float rulerBottom, float legendMargin);
/// The height of the stamp's upper edge, which stands in the inner frame's lower right corner.
float stampTopOf(const SheetBox& outerFrame);
/// The width kept right of the legend: wider when the project has a stratigraphic IGE column.
float sheetLegendMargin(const SectionSheet& sheet);

/// The outline of a frame as an open polyline that returns to its first corner.
void writeFrameOutline(SectionSheet& sheet, const SheetBox& frame);
/// The outer and inner frames and the stamp in the inner frame's lower right corner, its
/// designation the project's code; answers the outer frame, whose lower left corner is the sheet's.
/// `rulerTop` and `rulerBottom` are drawing heights.
SheetBox writeSheetFrames(SectionSheet& sheet, const SheetBox& legendBox, float rulerTop, float rulerBottom);

/// The title "Разрез по линии: " and the scales line, centred across the sheet halfway between its
/// top and the highest mouth, or higher where a sounding graph or the conventions column (its box
/// `conventions`) would reach into them; nothing for a section without ruler marks.
void writeTitleAndScales(SectionSheet& sheet, const std::vector<SectionPointRef>& boreholes,
                         const std::wstring& sectionName, const SectionCalcResult& result,
                         const SheetBox& outerFrame, const std::optional<SheetBox>& conventions);

} // namespace kv
