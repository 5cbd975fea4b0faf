#pragma once

#include "example_source.h"

#include <QString>

#include <string>

namespace kv::example {

/// The layer of the terrain drawing whose faces are the terrain model.
extern const std::wstring kReliefLayer;

/// The terrain drawing: the grid as two faces a cell on the relief layer "РЕЛЬЕФ", which the
/// terrain tab turns into its model, with the road's axis and its pickets on layers of their own.
/// `road` is the source file of the profile drawing, whose axis this drawing shows.
void writeTerrainDrawing(const TerrainGrid& grid, const SourceFile& road, const QString& target);

/// The longitudinal profile of the road as a road designer's drawing: one block a window, each with
/// its ground line taken from the terrain along the axis, the design grade, the grid, the vertical
/// scale and the band of ground elevations, distances and pickets, and the window's name above it;
/// the sheet's frame and title lie loose outside the blocks.
void writeProfileDrawing(const TerrainGrid& grid, const SourceFile& road, const QString& target);

} // namespace kv::example
