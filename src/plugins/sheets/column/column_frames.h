#pragma once

#include "plugins/sheets/column/column_sheet.h"

namespace kv {

// The cells of a column sheet made of frames and texts.

/// The header band: its outline, the title line and the scale, collar and depth lines at the right.
void writeHeaderCell(ColumnSheet& sheet, const IgkCommonHeaderCell& cell);
/// A column title: its outline and its text, upright for the types 1 to 8.
void writeTitleCell(ColumnSheet& sheet, const IgkCell& cell, IgkColumnCode type);
/// A thickness, depth or bottom elevation (types 2, 3, 4): the layer's outline and its value. The
/// depth or elevation of a layer too thin for it stands just below its bottom line when the layer
/// `below` (null for none) has room for it beside its own value.
void writeValueCell(ColumnSheet& sheet, const IgkCell& cell, IgkColumnCode type,
                    const IgkCell* below = nullptr);
/// The IGE numbers: each band's outline and its IGE.
void writeIgesCell(ColumnSheet& sheet, const IgkIgesCell& cell);
/// The outer and inner frame and the two stamps from their templates, the main one with the
/// project's code.
void writeStampCell(ColumnSheet& sheet, const IgkStampCell& cell);

} // namespace kv
