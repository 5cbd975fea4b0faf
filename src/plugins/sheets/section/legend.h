#pragma once

#include "plugins/sheets/section/section_sheet.h"

#include "geology/section/section_results.h"
#include "model/project/project_records.h"

namespace kv {

/// The legend right of the drawn section (the template, water, samples, consistency); answers its
/// box, against which the sheet frames are placed.
SheetBox writeLegend(SectionSheet& sheet, const std::vector<SectionPointRef>& boreholes,
                     const SectionCalcResult& result);

} // namespace kv
