#pragma once

#include "plugins/sheets/section/section_sheet.h"

#include "geology/section/section_results.h"
#include "model/project/project_records.h"

namespace kv {

/// The table under the section: excavation names, collar elevations and distances.
void writeSectionTable(SectionSheet& sheet, const std::wstring& sectionName, const SectionCalcResult& result);

} // namespace kv
