#pragma once

#include "plugins/sheets/section/section_sheet.h"

#include "geology/section/section_results.h"
#include "model/project/project_records.h"

#include <array>

namespace kv {

/// The legend right of the drawn section (the template, water, samples, consistency); answers its
/// box, against which the sheet frames are placed.
SheetBox writeLegend(SectionSheet& sheet, const std::vector<SectionPointRef>& boreholes,
                     const SectionCalcResult& result);
/// The point the legend is written from: right of the last borehole's graph or column.
PlanePoint legendAnchor(const std::vector<SectionPointRef>& boreholes, const SectionCalcResult& result);
/// The height of the legend's lower edge, the insertion point of its consistency template.
float legendBottom(const std::vector<SectionPointRef>& boreholes, const SectionCalcResult& result);

/// The example water mark with its depth, date and elevation and its two captions, at (x, y):
/// the level of the section's last column with water, else "8.2" of the first borehole. Answers the
/// box of the water caption.
SheetBox writeWaterLegend(SectionSheet& sheet, const std::vector<SectionPointRef>& boreholes,
                          const SectionCalcResult& result, float x, float y);
/// The example marks of a disturbed and an undisturbed sample with their captions, below (x, y).
void writeSampleLegend(SectionSheet& sheet, float x, float y);
/// The consistency template of the report language below (x, y), its seven cells hatched.
void writeConsistencyLegend(SectionSheet& sheet, float x, float y);

/// The number of the legend's consistency cells, one for each consistency hatch.
inline constexpr int kLegendCellCount = 7;
/// The corners of the legend's consistency cell `cell` (1 to 7, from the top), clockwise from the
/// upper left, for a legend inserted at `origin`.
std::array<SpacePoint, 4> legendCellRect(const SpacePoint& origin, int cell);

} // namespace kv
