#pragma once

#include "geology/section/column_items.h"
#include "geology/section/layer_case.h"
#include "geology/section/ruler.h"

#include <map>
#include <string>
#include <vector>

namespace kv {

/// The Z text and the logged depth of one borehole, for the vertical extent of a section.
struct BoreholeExtent
{
    std::wstring zText; // a text that is no number counts as 0
    float depth = 0;
};

struct SectionExtent
{
    float top = 0;    // the highest mouth
    float bottom = 0; // the lowest bottom
};

/// The highest Z and the lowest Z − depth of the boreholes; both 0 without boreholes.
SectionExtent computeSectionExtent(const std::vector<BoreholeExtent>& boreholes);

/// The layer bodies between each two neighbouring columns.
using CoupleCases = std::map<ColumnCouple, LayerCases, ColumnCoupleLess>;

/// What the calculation keeps of one section.
struct SectionCalcResult
{
    Ruler ruler;
    ColumnCells columns;       // virtual edge columns included
    ColumnPositions positions; // each column's x and mouth y
    ConsistencyCells consistencyCells;
    WaterMarks waterMarks;
    SampleMarks sampleMarks;
    StaticGraphs staticGraphs;   // only with "isStaticGraphSection"
    SkeletonMarks skeletonMarks; // only for a skeleton section
    CoupleCases layerCases;
};

/// Every y of the result decreased by dy: ruler, columns, items and bodies.
void lowerResult(SectionCalcResult& result, float dy);

/// The results of the last calculation by section name and the current section, on which the
/// section editor's ruler operations work.
class SectionResults
{
public:
    void reset() { results_.clear(); }
    /// Stores the result unless the name already has one, which then stays.
    bool insert(const std::wstring& name, SectionCalcResult result);
    const SectionCalcResult* find(const std::wstring& name) const;
    const std::map<std::wstring, SectionCalcResult>& all() const { return results_; }

    void setCurrentName(std::wstring name) { currentName_ = std::move(name); }
    const std::wstring& currentName() const { return currentName_; }

    // The section editor's ruler operations. All but `setRuler` throw MException "Наименование
    // разреза не задано!" without a current section; none changes anything when the current
    // section has no result.
    void setRuler(const Ruler& ruler);
    void addRulerMarkAbove(float verticalFactor);
    void addRulerMarkBelow(float verticalFactor);
    /// Rebuilds the ruler from `top` and `bottom`, or from the boreholes' extent when both are
    /// zero or negative, and lowers it so that its bottom lies at y = 0. An empty borehole group
    /// throws "Список скважин для разоеза пуст: " and the section's name.
    void buildRuler(float bottom, float top, const std::vector<BoreholeExtent>& group, float verticalFactor);
    void setRulerPosition(float y);

    /// Lowers every result by its own ruler bottom, so that each bottom lies at y = 0.
    void lowerToRulerBottom();

private:
    SectionCalcResult* current();
    SectionCalcResult* currentNamed();

    std::map<std::wstring, SectionCalcResult> results_;
    std::wstring currentName_;
};

} // namespace kv
