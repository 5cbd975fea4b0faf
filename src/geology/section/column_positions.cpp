/*
 * Orders and spaces a section's columns: the map is sorted by column, not by x, so the
 * left-to-right list is sorted afresh on each call, and the rightmost lookup takes its last entry.
 */
#include "geology/section/column_positions.h"

#include <algorithm>

namespace kv {

std::vector<ColumnEntry> copyNameList(const ColumnPositions& positions)
{
    std::vector<ColumnEntry> list;
    list.reserve(positions.size());
    for (const auto& [column, point] : positions)
        list.push_back({column, point.x, point.y});
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    return list;
}

BoreholeRef rightmostColumn(const ColumnPositions& positions)
{
    const auto list = copyNameList(positions);
    // Of several columns sharing the greatest x, the last in the map's order wins.
    return list.empty() ? BoreholeRef{} : list.back().column;
}

float findColumnX(const ColumnPositions& positions, const BoreholeRef& column)
{
    auto it = positions.find(column);
    // A column placed at x 0 gives the same result as a missing one.
    return it == positions.end() ? 0.f : it->second.x;
}

float columnDistance(const BoreholeRef& from, const BoreholeRef& to, const SectionLineParams& line,
                     float pointDistance)
{
    if (from.edge && !to.edge)
        return float(line.startDistance);
    if (!from.edge && to.edge)
        return float(line.endDistance);
    // Reached when both columns are edges or neither is.
    return pointDistance;
}

} // namespace kv
