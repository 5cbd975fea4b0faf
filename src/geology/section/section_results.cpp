/*
 * Keeps the calculated sections by name and moves or re-rules them after the calculation. The
 * ruler operations act on the result under the current name, while lowering to the ruler bottom
 * goes through all results. Lowering has to reach each stored copy of a point, because ruler,
 * columns, items and bodies hold their own coordinates.
 */
#include "geology/section/section_results.h"

#include "base/mexception.h"
#include "constants/section_texts.h"
#include "platform/numbers.h"

#include <algorithm>

namespace kv {

namespace {

// In buildRuler, a top and a bottom that are both below this count as not given.
constexpr float kPositiveTolerance = 1e-5f;

} // namespace

SectionExtent computeSectionExtent(const std::vector<BoreholeExtent>& boreholes)
{
    if (boreholes.empty())
        return {};
    // Starting from the first borehole instead of from 0 keeps the extent right when all mouths
    // lie below zero. Mouths at 120 and 118 with depths 10 and 15 give top 120 and bottom 103.
    SectionExtent extent{readFloatOr(boreholes.front().zText, 0), 0};
    extent.bottom = extent.top - boreholes.front().depth;
    for (const BoreholeExtent& b : boreholes) {
        // An unreadable Z takes part as 0, so among mouths near 120 it pulls the bottom down to 0
        // minus that borehole's depth.
        const float z = readFloatOr(b.zText, 0);
        extent.top = std::max(extent.top, z);
        extent.bottom = std::min(extent.bottom, z - b.depth);
    }
    return extent;
}

namespace {

void lower(SpacePoint& p, float dy)
{
    p.y -= dy;
}

template <class Marks>
void lowerMarks(Marks& marks, float dy)
{
    for (auto& [column, list] : marks)
        for (auto& mark : list)
            lower(mark.point, dy);
}

/// Cells of a column, each with a top and a bottom line.
template <class Strips>
void lowerStrips(Strips& strips, float dy)
{
    for (auto& [column, list] : strips)
        for (auto& cell : list)
            for (SpacePoint* p :
                 {&cell.topEdge[0], &cell.topEdge[1], &cell.bottomEdge[0], &cell.bottomEdge[1]})
                lower(*p, dy);
}

// The same corner can be stored in the contour, the records, the corner set and the edges, so all
// of them move by the same dy; a new point member of the body has to be added here too.
void lowerBody(LayerCase& body, float dy)
{
    body.pair.shiftVertically(dy);
    for (ContactLine& line : body.lines) {
        lower(line.from, dy);
        lower(line.to, dy);
    }
    for (SpacePoint& p : body.contour)
        lower(p, dy);
    for (CornerRecord& record : body.corners) {
        lower(record.corner.corner.point, dy);
        lower(record.segment.first.point, dy);
        lower(record.segment.second.point, dy);
    }
    for (CornerEntry& entry : body.cornerSet.entries)
        lower(entry.point, dy);
    for (CornerPair* edge : {&body.leftEdge, &body.rightEdge}) {
        lower(edge->first.point, dy);
        lower(edge->second.point, dy);
    }
    lower(body.anchor, dy);
}

} // namespace

// dy has to stay a copy: lowerToRulerBottom passes the result's own ruler bottom, which is changed
// here before the columns and items are moved.
void lowerResult(SectionCalcResult& result, float dy)
{
    result.ruler.marks = lowerRulerMarks(result.ruler.marks, dy);
    result.ruler.top -= dy;
    result.ruler.bottom -= dy;
    lowerStrips(result.columns, dy);
    lowerStrips(result.consistencyCells, dy);
    for (auto& [column, position] : result.positions)
        position.y -= dy;
    for (auto& [column, graph] : result.staticGraphs) {
        graph.frame.origin.y -= dy;
        moveStaticGraph(graph.graph, 0, -dy);
    }
    lowerMarks(result.waterMarks, dy);
    lowerMarks(result.sampleMarks, dy);
    lowerMarks(result.skeletonMarks, dy);
    for (auto& [couple, bodies] : result.layerCases)
        for (LayerCase& body : bodies)
            lowerBody(body, dy);
}

bool SectionResults::insert(const std::wstring& name, SectionCalcResult result)
{
    return results_.emplace(name, std::move(result)).second;
}

const SectionCalcResult* SectionResults::find(const std::wstring& name) const
{
    auto it = results_.find(name);
    return it == results_.end() ? nullptr : &it->second;
}

SectionCalcResult* SectionResults::current()
{
    auto it = results_.find(currentName_);
    return it == results_.end() ? nullptr : &it->second;
}

// A missing name throws, while a name without a result gives null, which the callers take as
// nothing to do.
SectionCalcResult* SectionResults::currentNamed()
{
    if (currentName_.empty())
        throw MException(kSectionNameMissingMessage);
    return current();
}

void SectionResults::setRuler(const Ruler& ruler)
{
    if (SectionCalcResult* result = current())
        result->ruler = ruler;
}

void SectionResults::addRulerMarkAbove(float verticalFactor)
{
    // The qualifier is needed because the member of the same name hides the free function.
    if (SectionCalcResult* result = currentNamed())
        kv::addRulerMarkAbove(result->ruler, verticalFactor);
}

void SectionResults::addRulerMarkBelow(float verticalFactor)
{
    if (SectionCalcResult* result = currentNamed())
        kv::addRulerMarkBelow(result->ruler, verticalFactor);
}

void SectionResults::buildRuler(float bottom, float top, const std::vector<BoreholeExtent>& group,
                                float verticalFactor)
{
    // The name is checked before the group, and the result last, so an empty group throws even
    // when the section has no result.
    SectionCalcResult* result = currentNamed();
    if (group.empty())
        throw MException(kEmptyBoreholeListMessage + currentName_);
    // The extent holds the top first, the reverse of this method's parameter order.
    const SectionExtent given{top, bottom};
    // Top 0 with bottom 0, or -3 with -8, falls back to the boreholes; top 5 with bottom 0 is used
    // as given.
    const SectionExtent extent =
        top < kPositiveTolerance && bottom < kPositiveTolerance ? computeSectionExtent(group) : given;
    const Ruler ruler = lowerToBottom(buildRulerMarks(extent.top, extent.bottom, verticalFactor));
    if (result)
        result->ruler = ruler;
}

void SectionResults::setRulerPosition(float y)
{
    // Only the bottom changes; marks and top stay, and a later lowerToRulerBottom shifts the whole
    // section by this y.
    if (SectionCalcResult* result = currentNamed())
        result->ruler.bottom = y;
}

void SectionResults::lowerToRulerBottom()
{
    // A ruler bottom of 103 brings a column mouth at 120 to 17. The bottom is 0 afterwards, so a
    // repeated call moves nothing.
    for (auto& [name, result] : results_)
        lowerResult(result, result.ruler.bottom);
}

} // namespace kv
