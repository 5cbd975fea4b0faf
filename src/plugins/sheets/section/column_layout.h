#pragma once

#include "plugins/sheets/section/section_sheet.h"

#include <functional>
#include <optional>
#include <vector>

namespace kv {

// The layout of the layer blocks of a column's index and soil cells from their texts as the CAD
// program sets them: each block takes its upper line from the block above, makes room for its text
// and has the text centred in it. The conventions column of a section sheet and the log column of
// a borehole lay out their blocks alike; the given cells are not changed.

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

/// The anchor of the item's first non-empty text: the point an upright index turns about. None when
/// every text is empty.
std::optional<SpacePoint> firstIndexAnchor(const ColumnLayerItem& item);

/// The box around all non-empty texts of the item as the CAD program sets them at their anchors,
/// each as wide as its rectangle, at `height`; with `translate`, in the characters of the index
/// font. A text without anchor stands at the zero point, one without rectangle is 0 wide.
SheetBox measureIndexTexts(CADWriteController& cad, const ColumnLayerItem& item, float height,
                           bool translate);
/// Writes the item's non-empty texts in the characters and style of the index font at their
/// anchors, each as wide as its rectangle, on `layer`.
void writeIndexTexts(CADWriteController& cad, const ColumnLayerItem& item, const std::wstring& layer);

/// The entry with its text centred on the centroid of its outline, `width` wide.
SoilEntry copyBlockCentred(const SoilEntry& entry, float width = kSoilCellWidth);
/// The item with its texts, their rectangles and anchors moved together so that their box is
/// centred on the centroid of its outline, `kIndexCellWidth` wide.
ColumnLayerItem copyItemCentred(const ColumnLayerItem& item);

/// The box of an item's texts as they will stand, when that is not where they are set level at
/// their anchors (an index turned about its first part).
using IndexPlacement = std::function<SheetBox(const ColumnLayerItem& item)>;

/// The index items laid out from top to bottom; an item whose texts fit in its block keeps their
/// place below the upper line, any other makes room for them and has them centred. The parts of one
/// line of the index grid are first moved apart where they are set wider than their cells; with
/// `placed`, the box of an item's texts is then the one it answers.
std::vector<ColumnLayerItem> layoutIndexBlocks(CADWriteController& cad,
                                               const std::vector<ColumnLayerItem>& items,
                                               const IndexPlacement& placed = {});

/// How a column lays out its soil descriptions.
struct SoilLayout
{
    /// The width the outlines span.
    float outlineWidth = kSoilCellWidth;
    /// The width the texts are measured in: no wider than they are written, so that the CAD program
    /// breaks no line the measure did not break.
    float measureWidth = kSoilTextMeasureWidth;
    /// With it every text is centred in its block; without it a text that fits keeps the place it
    /// was measured at, hanging below the block's upper line.
    bool centreEvery = true;
    /// The text style the descriptions are written in; empty for the drawing's default.
    std::wstring textStyle;
};

/// The soil entries laid out from top to bottom, each text measured below its block's upper line; a block too
/// thin for its text makes room for it and has it centred.
std::vector<SoilEntry> layoutSoilEntries(CADWriteController& cad, const std::vector<SoilEntry>& entries,
                                         const SoilLayout& layout = {});

} // namespace kv
