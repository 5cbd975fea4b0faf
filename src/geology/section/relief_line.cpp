/*
 * Supplies the ground line between two columns and cuts it into pieces. The mode chooses one
 * stored table; its record is put into drawing coordinates, through the ruler and horizontal
 * factor when it is kept in metres, then trimmed to the gap between the columns. The remaining
 * functions read a finished line and return new lists, selecting points by drawing x alone.
 */
#include "geology/section/relief_line.h"

#include "platform/numbers.h"

#include <algorithm>

namespace kv {

namespace {

// Tries the pair as named, then with the names swapped; a record found under swapped names is
// returned as stored, its points not mirrored. The pointer leads into the caller's table, and null
// means no table or no record.
template <typename Table>
const typename Table::mapped_type* findTextPairRecord(const Table* table, const ColumnPair& pair)
{
    if (!table)
        return nullptr;
    for (const TextPair& key :
         {TextPair{pair.left.name, pair.right.name}, TextPair{pair.right.name, pair.left.name}})
        if (auto it = table->find(key); it != table->end())
            return &it->second;
    return nullptr;
}

const std::vector<SpacePoint>* findProfileRecord(const ProfileReliefTable* table, const ColumnPair& pair)
{
    if (!table)
        return nullptr;
    const ProfileReliefKey own{pair.left.name, pair.left.pointKind, pair.right.name, pair.right.pointKind};
    const ProfileReliefKey reverse{own.secondName, own.secondKind, own.firstName, own.firstKind};
    for (const ProfileReliefKey& key : {own, reverse}) {
        auto [from, to] = table->equal_range(key);
        // The range may hold keys that the table's order groups together though they differ, so
        // the first one that compares equal is taken.
        auto it = std::find_if(from, to, [&key](const auto& entry) { return entry.first == key; });
        if (it != to)
            return &it->second;
    }
    return nullptr;
}

/// The hand-entered steps as (distance, elevation) in metres: increments add up, an increment that
/// is no number adds nothing, a mark that is no number counts as 0.
std::vector<SpacePoint> stepsToMetres(const ReliefSteps& steps)
{
    std::vector<SpacePoint> metres;
    double distance = 0;
    for (const ReliefStep& step : steps) {
        // Increments "5", "x" and "2.5" give the distances 5, 5 and 7.5: the unreadable step still
        // yields a point.
        distance += readDouble(step.increment).value_or(0);
        metres.push_back({static_cast<float>(distance), readFloatOr(step.relativeMark, 0), 0});
    }
    return metres;
}

/// Points in metres from the left column placed on the drawing.
ReliefLine placeFromLeftColumn(const std::vector<SpacePoint>& metres, const RulerMarks& marks, float leftX,
                               float horizontalFactor)
{
    // With leftX 20 and a factor of 2, a point 5 m along lands at x 30. The extrapolating
    // conversion is needed because the plain one returns 0 for ground above the top mark.
    ReliefLine line;
    for (const SpacePoint& p : metres)
        line.emplace_back(SpacePoint{leftX + horizontalFactor * p.x, extrapolateDrawingY(marks, p.y), 0},
                          CornerFlag::Vertex);
    return line;
}

// Profile records are already in drawing coordinates, so neither ruler nor scale is applied.
ReliefLine placeAsDrawn(const std::vector<SpacePoint>& drawn)
{
    ReliefLine line;
    for (const SpacePoint& p : drawn)
        line.emplace_back(SpacePoint{p.x, p.y, 0}, CornerFlag::Vertex);
    return line;
}

ReliefLine sourceLine(const ReliefSources& sources, const RulerMarks& marks, const ColumnPair& pair)
{
    const float leftX = pair.left.start.x;
    switch (sources.mode) {
    case KV_Modes::Section:
        if (auto steps = findTextPairRecord(sources.handEntered, pair))
            return placeFromLeftColumn(stepsToMetres(*steps), marks, leftX, sources.horizontalFactor);
        return {};
    case KV_Modes::TerrainSection:
        if (auto metres = findTextPairRecord(sources.terrain, pair))
            return placeFromLeftColumn(*metres, marks, leftX, sources.horizontalFactor);
        return {};
    case KV_Modes::LongitudinalProfile:
    case KV_Modes::CrossProfile:
        if (auto drawn = findProfileRecord(sources.profile, pair))
            return placeAsDrawn(*drawn);
        return {};
    default:
        return {};
    }
}

} // namespace

ReliefLine buildReliefLine(const ReliefSources& sources, const RulerMarks& marks, const ColumnPair& pair)
{
    ReliefLine line = sourceLine(sources, marks, pair);
    // Points on or beyond a facing edge would make a contour double back over the column.
    const float from = pair.left.start.x;
    const float to = pair.right.start.x;
    // The negated test also removes a point whose x is not a number.
    std::erase_if(line, [from, to](const ReliefPoint& p) { return !(p.point.x > from && p.point.x < to); });
    return line;
}

std::vector<SpacePoint> groundLine(const ReliefLine& relief, const ColumnPair& pair)
{
    std::vector<SpacePoint> ground{pair.left.start};
    for (const ReliefPoint& p : relief)
        ground.push_back(p.point);
    ground.push_back(pair.right.start);
    return ground;
}

// At a shared vertex the earlier piece answers. On a piece from (0, 0) to (10, 5), x = 4 gives t =
// 0.4 and y = 2.
SpacePoint groundPointAt(const std::vector<SpacePoint>& ground, float x)
{
    if (ground.empty())
        return {};
    for (std::size_t i = 0; i + 1 < ground.size(); ++i) {
        const SpacePoint& a = ground[i];
        const SpacePoint& b = ground[i + 1];
        if (std::min(a.x, b.x) <= x && x <= std::max(a.x, b.x)) {
            // A vertical piece has no width to divide by, so its first point is taken.
            const float t = a.x == b.x ? 0.f : (x - a.x) / (b.x - a.x);
            return {x, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
        }
    }
    // Reached when no piece spans x; the front counts as the left end, so the ground must run left
    // to right.
    return x < ground.front().x ? ground.front() : ground.back();
}

ReliefLine reliefBetween(const ReliefLine& relief, float fromX, float toX)
{
    const float lo = std::min(fromX, toX);
    const float hi = std::max(fromX, toX);
    ReliefLine result;
    std::copy_if(relief.begin(), relief.end(), std::back_inserter(result),
                 [lo, hi](const ReliefPoint& p) { return p.point.x > lo && p.point.x < hi; });
    if (fromX > toX)
        std::reverse(result.begin(), result.end());
    return result;
}

ReliefLine takeReliefBefore(const ReliefLine& line, const ReliefPoint& cut)
{
    ReliefLine result;
    std::copy_if(line.begin(), line.end(), std::back_inserter(result),
                 [&cut](const ReliefPoint& p) { return p.point.x <= cut.point.x; });
    return result;
}

// Walks backwards: x values 2, 5, 8 cut at 5 give 8, 5 here and 2, 5 in takeReliefBefore. A point
// exactly at the cut belongs to both halves.
ReliefLine takeReliefAfter(const ReliefLine& line, const ReliefPoint& cut)
{
    ReliefLine result;
    std::copy_if(line.rbegin(), line.rend(), std::back_inserter(result),
                 [&cut](const ReliefPoint& p) { return p.point.x >= cut.point.x; });
    return result;
}

} // namespace kv
