#pragma once

#include "plugins/sheets/column/column_sheet.h"

namespace kv {

// The cells of a column sheet made of frames and texts.

/// The header band: its outline, the title line and the scale, collar and depth lines at the right.
void writeHeaderCell(ColumnSheet& sheet, const IgkCommonHeaderCell& cell);
/// A column title: its outline and its text, upright for the types 1 to 8.
void writeTitleCell(ColumnSheet& sheet, const IgkCell& cell, IgkColumnCode type);
/// A column of values, one a layer from the top, each written 2 high: thicknesses (type 2) and IGE
/// numbers (type 8) in the middle of their layer, depths (3) and bottom elevations (4) 2 above its
/// bottom line. Each layer's outline is a closed polyline: a layer too thin for its text bends its
/// lower line down to hold it, has the text centred in the bent outline, and the layer below takes
/// the bend as its upper line; a column without thin layers draws plain rectangles.
void writeValueColumn(ColumnSheet& sheet, IgkColumnCode type, const std::vector<IgkLayerText>& layers);
/// The IGE numbers: their bands as a column of values.
void writeIgesCell(ColumnSheet& sheet, const IgkIgesCell& cell);
/// The outer and inner frame and the two stamps from their templates, the main one with the
/// project's code.
void writeStampCell(ColumnSheet& sheet, const IgkStampCell& cell);

} // namespace kv
