#pragma once

#include "converters/migrator/converted_project.h"
#include "converters/migrator/old_drawing_model.h"

#include <map>
#include <string>
#include <vector>

namespace kv {

// The entities of an older drawing model rebuilt as the current drawing entities, each with a new
// id. Kinds are rebuilt in the order of `OldEntities`; hatches and triangles are not rebuilt. A
// block's members, at any depth, belong to the outermost block, and the blocks nested in it to
// none, as the older program rebuilt them.

/// The named groups of a profile drawing, in the bytewise order of their names.
using OldProfileGroups = std::map<std::string, OldEntities>;

/// The current line type of an old one.
LineType mapLineType(std::int32_t oldLineType);

/// The points (xs[i], ys[i], 0); damage when `ys` is shorter than `xs`.
std::vector<SpacePoint> makePoints(const std::vector<float>& xs, const std::vector<float>& ys);

/// The entities of a terrain model, blocks tagged "GLBlockDB".
GLObjectList rebuildEntities(const OldEntities& entities);

TerrainPlaneList rebuildPlanes(const std::vector<OldPlane>& planes);

/// One block a group, tagged with the group's name, as are the blocks nested in it.
GLObjectList rebuildNamedGroups(const OldProfileGroups& groups);

/// Hands a terrain model read from its file to the converted project: its level lists, entities
/// and planes, each only when it holds anything.
void applyTerrainModel(const OldTerrainModel& terrain, DBProjectProxy& project);

} // namespace kv
