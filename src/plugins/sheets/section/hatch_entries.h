#pragma once

#include "plugins/sheets/section/section_sheet.h"

namespace kv {

class IgkCell;
struct HatchEntry;

// The hatched rows and text cells shared by the legend, the conventions column and the layer
// bodies.

/// The entry's rectangle hatched in its own colour, with its framed label.
void writeColouredHatchEntry(SectionSheet& sheet, const HatchEntry& entry);
/// The same in the colour of the entry's background code.
void writeBackgroundHatchEntry(SectionSheet& sheet, const HatchEntry& entry);
/// The cell's text in its rectangle; `orientation` is the column code, which decides whether the
/// text stands upright.
void writeTextCell(SectionSheet& sheet, const IgkCell& cell, int orientation);
/// The letter drawn beside a layer of the hatch `code`; empty for codes without one.
std::wstring getHatchLetter(int code);

} // namespace kv
