#pragma once

#include "base/geometry.h"
#include "geology/section/column_items.h"
#include "model/project/project_records.h"

#include <climits>
#include <map>
#include <string>
#include <vector>

namespace kv {

class CADWriteController;

/// The entry of a section map that belongs to the excavation `name` itself, not to a virtual edge
/// column of the same name; `end()` when the excavation has none.
template <class ColumnMap>
auto findExcavationEntry(ColumnMap& map, const std::wstring& name)
{
    // Entries of one name lie together, ordered by kind and then with the edge column last.
    for (auto it = map.lower_bound(BoreholeRef{name, INT_MIN, false});
         it != map.end() && it->first.name == name; ++it)
        if (!it->first.edge)
            return it;
    return map.end();
}

/// The layer cells of one excavation of a section.
struct BoreholeEntry
{
    BoreholeRef column;
    std::vector<LayerCell> cells;
};

/// Copies of the layer cells of the listed excavations, in the order of the list; an excavation
/// without cells is skipped.
std::vector<BoreholeEntry> collectBoreholeEntries(const std::vector<SectionPointRef>& boreholes,
                                                  const ColumnCells& cells);

/// Moves sample marks to the right, so that marks taken close together and the depth texts beside a
/// column's cells stay readable. A mark is looked at as the square of 1.5 below its point; marks of
/// one excavation are taken in the order of their depth texts, and of two marks with the same depth
/// text only the first counts and moves. The spreader works on copies of the marks.
class SampleMarkSpreader
{
public:
    /// A touching mark moves this far right, once for every text it touches.
    static constexpr float kShift = 10;

    /// The texts are measured by the CAD program of `cad`.
    explicit SampleMarkSpreader(CADWriteController& cad) : cad_(cad) {}

    /// Of two neighbouring marks of an excavation that touch, every second one moves by `kShift`:
    /// the first, third, fifth... touching pair moves its second mark, the others stay. Touching is
    /// judged on the positions before the excavation's moves.
    static SampleMarks spreadAlongBorehole(const std::vector<SectionPointRef>& boreholes,
                                           const SampleMarks& marks);
    /// Every mark moves by `kShift` for each of its excavation's layer texts it touches.
    SampleMarks clearOfEntryTexts(const std::vector<SectionPointRef>& boreholes, const ColumnCells& cells,
                                  const SampleMarks& marks) const;

    /// The box of each of the excavation's layer texts as the CAD program writes it: the depth text
    /// of a cell 6 right of its left edge and 1 above its bottom, 2.5 high.
    std::vector<PlaneRect> collectEntryTextRects(const std::wstring& borehole,
                                                 const ColumnCells& cells) const;

private:
    CADWriteController& cad_;
};

} // namespace kv
