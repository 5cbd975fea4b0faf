#pragma once

#include "plugins/sheets/column/column_sheet.h"

namespace kv {

/// The static-probing graph of a column: its outline around the legend's place, the axes, grid,
/// marker lines, curves and the legend between the anchors.
void writeStaticGraphCell(ColumnSheet& sheet, const IgkStaticGraphCell& cell);

} // namespace kv
