#pragma once

#include "plugins/sheets/section/section_sheet.h"

#include "geology/section/profile_entries.h"
#include "geology/section/section_results.h"

#include <string>
#include <vector>

namespace kv {

/// The upright caption of every excavation of the profile window but its virtual points: the kind's
/// short label and the point's name, left of the column, just above the base of the section. A
/// point without layer cells gets its caption at x −2.
void writeProfileCaptions(SectionSheet& sheet, const std::vector<ProfileBoreholeEntry>& entries,
                          const SectionCalcResult& result);
/// The same for every excavation of a cross profile, virtual points included.
void writeCrossProfileCaptions(SectionSheet& sheet, const std::vector<CrossProfileBoreholeEntry>& entries,
                               const SectionCalcResult& result);

} // namespace kv
