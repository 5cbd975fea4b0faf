#pragma once

#include "plugins/sheets/section/section_sheet.h"

#include "geology/section/section_results.h"
#include "model/project/project_records.h"

namespace kv {

/// The layer boxes of every column with the depth and elevation of each layer bottom, the column
/// line and its dashed continuation down to the base of the section. A virtual point shows no box
/// outlines and a dashed column line.
void writeColumnBoxes(SectionSheet& sheet, const SectionCalcResult& result);
/// The labels of the columns' layers beside their bottoms.
void writeColumnLabels(SectionSheet& sheet, const SectionCalcResult& result);
/// The sample marks, spread along each borehole and clear of the layer texts.
void writeSampleMarks(SectionSheet& sheet, const std::vector<SectionPointRef>& boreholes,
                      const SectionCalcResult& result);
/// The sign of a sample of `kind` at `point` (none for an unknown kind) and, when the settings ask
/// for it, its number beside it.
void writeSampleMark(SectionSheet& sheet, SampleKind kind, int number, const SpacePoint& point);
/// The ground-water marks, dates and the water line from left to right.
void writeWaterLevels(SectionSheet& sheet, const SectionCalcResult& result);
/// The static-probing graph beside each column whose point has a sounding (`writeSectionGraph`).
void writeStaticGraphs(SectionSheet& sheet, const SectionCalcResult& result);

} // namespace kv
