/*
 * Finds the layer cells of a section's excavations and shifts sample marks that touch each other
 * or a layer text. Both shifting steps walk the list of boreholes, change only x in a copy of the
 * marks and return that copy, so either can take the other's result as input. The check against
 * texts needs the CAD program to measure them, while the check of marks against each other is pure
 * geometry.
 */
#include "plugins/sheets/section/sample_marks.h"

#include "cad/cad_write_controller.h"
#include "model/geometry_functions.h"

namespace kv {

namespace {

constexpr float kMarkSide = 1.5f;
constexpr float kTextHeight = 2.5f;
constexpr float kTextRight = 6; // right of the cell's left edge
constexpr float kTextRaise = 1; // above the cell's bottom

PlaneRect markSquare(const SampleMark& mark)
{
    return PlaneRect(mark.point.x, mark.point.y - kMarkSide, kMarkSide, kMarkSide);
}

/// The places of the first mark of each depth text, in the order of the texts.
std::vector<std::size_t> firstMarksInTextOrder(const std::vector<SampleMark>& marks)
{
    // `emplace` leaves an existing key alone, so the texts "1.0", "2.0", "1.0" give the places 0
    // and 1. The map sorts by characters, not by depth value: "10.0" comes before "9.0".
    std::map<std::wstring, std::size_t> first;
    for (std::size_t i = 0; i < marks.size(); ++i)
        first.emplace(marks[i].depthText, i);
    std::vector<std::size_t> order;
    order.reserve(first.size());
    for (const auto& [text, index] : first)
        order.push_back(index);
    return order;
}

} // namespace

std::vector<BoreholeEntry> collectBoreholeEntries(const std::vector<SectionPointRef>& boreholes,
                                                  const ColumnCells& cells)
{
    std::vector<BoreholeEntry> entries;
    for (const SectionPointRef& borehole : boreholes) {
        const auto found = findExcavationEntry(cells, borehole.excavation);
        if (found != cells.end())
            entries.push_back({found->first, found->second});
    }
    return entries;
}

SampleMarks SampleMarkSpreader::spreadAlongBorehole(const std::vector<SectionPointRef>& boreholes,
                                                    const SampleMarks& marks)
{
    SampleMarks result = marks;
    for (const SectionPointRef& borehole : boreholes) {
        const auto found = findExcavationEntry(result, borehole.excavation);
        if (found == result.end())
            continue;
        std::vector<SampleMark>& column = found->second;
        // The places stay valid below because the moves change only x and never add or remove
        // marks.
        const std::vector<std::size_t> order = firstMarksInTextOrder(column);
        // Judged on the squares before this excavation's moves.
        std::vector<PlaneRect> squares;
        squares.reserve(order.size());
        for (std::size_t index : order)
            squares.push_back(markSquare(column[index]));
        // Flips on touching pairs only; a pair with a gap does not reset it. Of four marks that
        // touch in a row, the second and fourth move.
        bool alternate = true;
        // Written as `i + 1 < size` because `size - 1` would wrap around for an empty column.
        for (std::size_t i = 0; i + 1 < order.size(); ++i) {
            if (!doPolygonsTouch(squares[i], squares[i + 1]))
                continue;
            if (alternate)
                column[order[i + 1]].point.x += kShift;
            alternate = !alternate;
        }
    }
    return result;
}

SampleMarks SampleMarkSpreader::clearOfEntryTexts(const std::vector<SectionPointRef>& boreholes,
                                                  const ColumnCells& cells, const SampleMarks& marks) const
{
    SampleMarks result = marks;
    for (const SectionPointRef& borehole : boreholes) {
        const auto found = findExcavationEntry(result, borehole.excavation);
        if (found == result.end())
            continue; // nothing to move, so nothing to measure
        const std::vector<PlaneRect> texts = collectEntryTextRects(borehole.excavation, cells);
        std::vector<SampleMark>& column = found->second;
        for (std::size_t index : firstMarksInTextOrder(column)) {
            // Taken once, before the moves, so a mark that touches two texts ends up 20 to the
            // right whatever the order of the texts.
            const PlaneRect square = markSquare(column[index]);
            for (const PlaneRect& box : texts)
                if (doPolygonsTouch(square, box))
                    column[index].point.x += kShift;
        }
    }
    return result;
}

std::vector<PlaneRect> SampleMarkSpreader::collectEntryTextRects(const std::wstring& borehole,
                                                                 const ColumnCells& cells) const
{
    std::vector<PlaneRect> rects;
    const auto found = findExcavationEntry(cells, borehole);
    if (found == cells.end())
        return rects;
    for (const LayerCell& cell : found->second) {
        // A cell whose left edge is at 100 and whose bottom is at 40 has its text at 106, 41.
        const SpacePoint point{cell.topEdge[0].x + kTextRight, cell.bottomEdge[0].y + kTextRaise, 0};
        const TextExtent box = cad_.addMeasuredText(cell.depthToText, point, kTextHeight);
        // Only the width is taken from the measured box; the height is the nominal 2.5.
        rects.emplace_back(point.x, point.y, box.lowerRight.x - box.upperLeft.x, kTextHeight);
    }
    return rects;
}

} // namespace kv
