#pragma once

#include "plugins/sheets/section/section_sheet.h"

namespace kv {

/// The conventions column of the section's IGEs left of the sheet's outer frame.
void writeConventions(SectionSheet& sheet, const std::wstring& sectionName, const SheetBox& outerFrame);

} // namespace kv
