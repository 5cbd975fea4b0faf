#pragma once

#include "plugins/sheets/section/section_sheet.h"

#include "geology/section/section_results.h"

namespace kv {

/// The consistency zones beside the borehole columns.
void writeConsistencyZones(SectionSheet& sheet, const SectionCalcResult& result);

} // namespace kv
