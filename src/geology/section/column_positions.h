#pragma once

#include "base/geometry.h"
#include "geology/section/section_keys.h"
#include "model/project/project_records.h"

#include <map>
#include <vector>

namespace kv {

/// For each column of a section: its x and the drawing y of the borehole's mouth.
using ColumnPositions = std::map<BoreholeRef, PlanePoint, BoreholeRefLess>;

struct ColumnEntry
{
    BoreholeRef column;
    float x = 0;
    float y = 0;
    friend bool operator==(const ColumnEntry&, const ColumnEntry&) = default;
};

/// The columns from left to right; columns at the same x keep the map's order.
std::vector<ColumnEntry> copyNameList(const ColumnPositions& positions);
/// The rightmost column; an empty reference without columns.
BoreholeRef rightmostColumn(const ColumnPositions& positions);
/// The x of a column; 0 when the section has no such column.
float findColumnX(const ColumnPositions& positions, const BoreholeRef& column);

/// The distance between two neighbouring columns as the drawing spaces them: the line's start or
/// end distance beside a virtual edge column, otherwise `pointDistance`, the distance of the two
/// points themselves.
float columnDistance(const BoreholeRef& from, const BoreholeRef& to, const SectionLineParams& line,
                     float pointDistance);

} // namespace kv
