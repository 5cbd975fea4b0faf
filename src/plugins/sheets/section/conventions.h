#pragma once

#include "plugins/sheets/section/section_sheet.h"

#include <optional>

namespace kv {

/// The conventions column of the section's IGEs at the right of the sheet's outer frame: written at
/// the top right and then moved, alone, into the middle of the band under the frame's top right, or
/// as far above it as keeps a long column off the stamp. Nothing is written when the column calculation has
/// no column for the section. Answers the box the column takes where it was moved.
std::optional<SheetBox> writeConventions(SectionSheet& sheet, const std::wstring& sectionName,
                                         const SheetBox& outerFrame);

/// The geological-index cell of a column: each layer's block, laid out for its index texts, and the
/// texts in the index font.
void writeIndexCell(SectionSheet& sheet, const KVIndexCell& cell);

} // namespace kv
