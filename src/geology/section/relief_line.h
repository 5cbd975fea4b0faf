#pragma once

#include "constants/codes.h"
#include "geology/section/column_pair.h"
#include "geology/section/ruler.h"
#include "model/project/project_records.h"

#include <vector>

namespace kv {

/// A point of the ground between two columns, a contour vertex of flag 4 with z = 0.
using ReliefPoint = CornerEntry;
using ReliefLine = std::vector<ReliefPoint>;

/// Where the ground between two columns comes from, by the section's mode: the hand-entered steps
/// (section), the terrain model (section on the terrain model) or the profile drawing's ground
/// line (longitudinal and cross profiles). The tables belong to the caller; a missing one counts as
/// empty.
struct ReliefSources
{
    KV_Modes mode = KV_Modes::Section;
    float horizontalFactor = 0; // drawing units per metre along the section
    const SectionReliefTable* handEntered = nullptr;
    const TerrainReliefTable* terrain = nullptr;
    const ProfileReliefTable* profile = nullptr;
};

/// The ground between the pair's two columns, left to right, with only the points strictly between
/// the facing edges (`left.start.x`, `right.start.x`). The record stored for the pair in its own
/// order is preferred to one stored the other way round; both are measured from the left column.
/// Elevations beyond the ruler are continued along its end spans. Empty without a record.
ReliefLine buildReliefLine(const ReliefSources& sources, const RulerMarks& marks, const ColumnPair& pair);

/// The ground from the left column's top through the relief points to the right column's top.
std::vector<SpacePoint> groundLine(const ReliefLine& relief, const ColumnPair& pair);
/// The point of the ground at x, on the first piece that spans x; an end of the ground beyond it.
SpacePoint groundPointAt(const std::vector<SpacePoint>& ground, float x);
/// The relief points strictly between two x, in the order from `fromX` to `toX` (either way round):
/// the ground a body takes between its own ends.
ReliefLine reliefBetween(const ReliefLine& relief, float fromX, float toX);

/// The points at or left of the cut, in stored order.
ReliefLine takeReliefBefore(const ReliefLine& line, const ReliefPoint& cut);
/// The points at or right of the cut, from the last one back (right to left).
ReliefLine takeReliefAfter(const ReliefLine& line, const ReliefPoint& cut);

} // namespace kv
