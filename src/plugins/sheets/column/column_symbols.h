#pragma once

#include "plugins/sheets/column/column_sheet.h"

#include <vector>

namespace kv {

// The cells of a column sheet drawn from symbols: hatches, water marks and sample marks.

/// The consistency strips (a middle line for code 3, else their hatch), then the two hatch strips
/// of every layer in their colour or that of their background code.
void writeSectionCell(ColumnSheet& sheet, const IgkSectionCell& cell);
/// The column's outline and a level mark with depth and date for every observation.
void writeWatersCell(ColumnSheet& sheet, const IgkWatersCell& cell);
/// The column's outline and every sample's symbol with its depth and, on request, its number.
void writeTestsCell(ColumnSheet& sheet, const IgkTestsCell& cell);

/// The heights of labels that want to stand at `levels`, each at least `spacing` from the next and
/// all between `lowest` and `highest` while there is room, else the lowest below `lowest`; in the
/// order of `levels`.
std::vector<float> spreadLabels(const std::vector<float>& levels, float lowest, float highest, float spacing);

} // namespace kv
