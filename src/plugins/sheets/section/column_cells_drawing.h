#pragma once

#include "plugins/sheets/section/section_sheet.h"

namespace kv {

// The cells of an engineering-geological column on a sheet: their move into place and the drawing
// of the header, soil and hatch cells.

/// A copy of the map with every cell moved by (dx, dy). The copy shares the cells, so they move in
/// the given map as well; draw from the copy.
ColumnMap shiftColumnCells(const ColumnMap& columns, float dx, float dy);

/// The header's frame with its text, and its three texts (collar elevation, total depth, vertical
/// scale) one under another, ending at the frame's right edge. The frame and the total depth go
/// to the current layer.
void drawHeaderCell(SectionSheet& sheet, const IgkCell& cell);
/// Each soil entry of a ground cell, laid out for its text: its outline and its text. Other cells
/// draw nothing.
void drawSoilCell(SectionSheet& sheet, const IgkCell& cell);
/// Each entry of a hatch cell: its frame, its hatch (in its own colour, or in the colour of its
/// background code when it has none) and its framed label. Other cells draw nothing.
void drawHatchCell(SectionSheet& sheet, const IgkCell& cell);

} // namespace kv
