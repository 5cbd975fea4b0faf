#pragma once

#include "plugins/sheets/column/column_sheet.h"

namespace kv {

// The cells of a column sheet whose texts only the CAD program can measure: each layer's text is
// measured first, and a layer too thin for it bends its outline to hold it.

/// The geological index of every layer in its outline, written level or, by setting, turned a
/// quarter turn about the first part's anchor.
void writeIndexCell(ColumnSheet& sheet, const KVIndexCell& cell);
/// The soil description of every layer in its outline.
void writeSoilCell(ColumnSheet& sheet, const IgkGroundCell& cell);

} // namespace kv
