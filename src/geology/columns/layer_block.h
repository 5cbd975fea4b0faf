#pragma once

#include "geology/columns/column_cells.h"

#include <vector>

namespace kv {

// The shapes of the layer blocks of a column. A block is a rectangle whose upper and lower line can
// each bend down through a pair of points at 5 % and 95 % of its width: when a layer is too thin for
// its text, its lower line dips far enough to hold the text, and the block below takes that dip as
// its upper line, so the blocks still tile the column. Plain geometry, in the plane of the sheet.

/// Where a bend leaves the line, as a share of the block's width from its left edge.
inline constexpr float kBendStart = 0.05f;
inline constexpr float kBendEnd = 0.95f;
/// The room kept between a text and the lines above and below it.
inline constexpr float kTextMargin = 0.7f;

/// True when the block's text box has a size, that is when the block has a text.
bool hasText(const ColumnLayerBlock& block);

/// The height of the block's upper line where its text stands: the bend when it has one.
float upperLineY(const ColumnLayerBlock& block);
/// The height of the block's lower line where its text stands: the bend when it has one.
float lowerLineY(const ColumnLayerBlock& block);

/// A copy of `block` whose upper line follows the lower bend of `neighbour`, the block above it.
/// A neighbour that does not end where the block begins (the first block is its own neighbour) gives
/// nothing. A text that then reaches the upper line is lowered below it by `kTextMargin`.
ColumnLayerBlock adoptNeighbourPoints(const ColumnLayerBlock& neighbour, const ColumnLayerBlock& block);

/// The block's outline in the plane (z 0), clockwise from its upper-left corner, across `width`
/// from its left edge; with `closed` the first point is repeated at the end.
std::vector<SpacePoint> buildOutline(const ColumnLayerBlock& block, float width, bool closed);

/// True when the four corners of the text box lie inside the block or on its outline; a block
/// without text fits unless the dip from above reaches its bottom.
bool containsOwnPoints(const ColumnLayerBlock& block);

/// The same with `kTextMargin` kept between the text and the lines above and below it.
bool holdsText(const ColumnLayerBlock& block);

/// A copy of `block` whose lower line dips, where needed, to the height of its text plus twice
/// `kTextMargin` below its upper line, but never above its own bottom. A block without text gets a
/// dip only when its upper line already dips below its bottom, so that its outline stays simple.
ColumnLayerBlock insetEnds(const ColumnLayerBlock& block);
/// The same for a block below `neighbour`, whose lower line is the block's upper line.
ColumnLayerBlock insetEndsAlt(const ColumnLayerBlock& neighbour, const ColumnLayerBlock& block);

/// The centroid of the area of a simple polygon, concave ones too (the fan of triangles from one
/// corner counts the area outside a concave outline); the mean of the points when it has no area.
SpacePoint outlineCentroid(const std::vector<SpacePoint>& outline);

/// The offset that centres the block's text on the centroid of its outline across `width`, then
/// keeps it `kTextMargin` inside the upper and lower line where the centroid would push it over one.
SpacePoint textCentringOffset(const ColumnLayerBlock& block, float width);

} // namespace kv
