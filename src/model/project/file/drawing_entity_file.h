#pragma once

#include "model/entities/gl_object.h"
#include "model/entities/gl_plane.h"
#include "platform/binary.h"

#include <cstdint>
#include <optional>
#include <ostream>

namespace kv {

// The drawing entities of the terrain model and the profiles in the project file. Each record is
// its kind code, its id and owner id, then the fields of its kind; a block holds its records
// nested. Kinds without a code are not stored.

enum class DrawingEntityCode : std::uint8_t {
    Line = 0,
    Block = 1,
    Text = 2,
    PolyLine = 4,
    Circle = 6,
    Spline = 7,
    Ellipse = 9,
    Arc = 11,
    Polygon = 12,
};

/// Blocks inside blocks deeper than this are taken for a damaged file.
inline constexpr int kMaxBlockNesting = 256;

/// The code a kind is stored under; none for the kinds the file does not hold (hatches, planes,
/// rectangles, point symbols...).
std::optional<DrawingEntityCode> drawingEntityCode(const GLObjectDB& entity);

/// The count of the stored entities of the list, then each of them in list order.
void writeDrawingEntities(std::ostream& out, const GLObjectList& entities);
/// The record of `writeDrawingEntities`. Throws MException on an unknown kind, a count the file
/// cannot hold or blocks nested deeper than `kMaxBlockNesting`.
GLObjectList readDrawingEntities(ByteReader& reader);

/// A triangle of the terrain surface: its id and its three corners, without kind code or owner.
void writeTerrainPlane(std::ostream& out, const GLPlaneDB& plane);
Ref<GLPlaneDB> readTerrainPlane(ByteReader& reader);
/// The smallest record of `writeTerrainPlane`, for checking a count of planes.
inline constexpr std::size_t kTerrainPlaneMinimumSize = 4 + 3 * 12;

} // namespace kv
