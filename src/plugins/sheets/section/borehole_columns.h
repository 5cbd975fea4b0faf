#pragma once

#include "plugins/sheets/section/section_sheet.h"

#include "geology/section/section_results.h"
#include "model/project/project_records.h"

namespace kv {

/// The layer boxes of every column with their depth texts.
void writeColumnBoxes(SectionSheet& sheet, const SectionCalcResult& result);
/// The column labels above the columns.
void writeColumnLabels(SectionSheet& sheet, const SectionCalcResult& result);
/// The sample marks, spread along each borehole and clear of the layer texts.
void writeSampleMarks(SectionSheet& sheet, const std::vector<SectionPointRef>& boreholes,
                      const SectionCalcResult& result);
/// The ground-water marks, dates and the water line from left to right.
void writeWaterLevels(SectionSheet& sheet, const SectionCalcResult& result);
/// The static-probing graphs beside their columns, as far as the calculation gives them.
void writeStaticGraphs(SectionSheet& sheet, const SectionCalcResult& result);

} // namespace kv
