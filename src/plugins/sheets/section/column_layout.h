#pragma once

#include "plugins/sheets/section/section_sheet.h"

#include <vector>

namespace kv {

// The layout of the layer blocks of a column's index and soil cells from their texts as the CAD
// program sets them: each block takes its upper line from the block above, makes room for its text
// and has the text centred in it. The given cells are not changed.

/// The widths the block outlines of the index and soil cells span.
inline constexpr float kIndexCellWidth = 20;
inline constexpr float kSoilCellWidth = 120;
/// Soil texts are measured this wide and written wider (`kSoilTextWriteWidth`), so that the CAD
/// program breaks no line the measure did not break.
inline constexpr float kSoilTextMeasureWidth = 75;
inline constexpr float kSoilTextWriteWidth = 115;
/// The height of the index and soil texts.
inline constexpr float kColumnTextHeight = 2;

/// The least x and greatest y over both corners of every box; the zero point for no boxes.
SpacePoint getTopLeftCorner(const std::vector<SheetBox>& boxes);
/// The greatest x and least y over both corners of every box; the zero point for no boxes.
SpacePoint getBottomRightCorner(const std::vector<SheetBox>& boxes);

/// Where the item's text `number` stands: its anchor, the zero point without one.
SpacePoint indexTextAnchor(const ColumnLayerItem& item, int number);
/// How wide the item's text `number` is set: the width of its rectangle, 0 without one.
float indexTextWidth(const ColumnLayerItem& item, int number);

/// The box around all non-empty texts of the item as the CAD program sets them at their anchors,
/// each as wide as its rectangle, at `height`; with `translate`, in the characters of the index
/// font. A text without anchor stands at the zero point, one without rectangle is 0 wide.
SheetBox measureIndexTexts(SectionSheet& sheet, const ColumnLayerItem& item, float height, bool translate);

/// The entry with its text centred on the centroid of its outline, `kSoilCellWidth` wide.
SoilEntry copyBlockCentred(const SoilEntry& entry);
/// The item with its texts, their rectangles and anchors moved together so that their box is
/// centred on the centroid of its outline, `kIndexCellWidth` wide.
ColumnLayerItem copyItemCentred(const ColumnLayerItem& item);

/// The index items laid out from top to bottom; an item whose texts fit in its block keeps their
/// place below the upper line, any other makes room for them and has them centred.
std::vector<ColumnLayerItem> layoutIndexBlocks(SectionSheet& sheet,
                                               const std::vector<ColumnLayerItem>& items);
/// The soil entries laid out from top to bottom, each making room for its text and having it
/// centred.
std::vector<SoilEntry> layoutSoilEntries(SectionSheet& sheet, const std::vector<SoilEntry>& entries);

} // namespace kv
