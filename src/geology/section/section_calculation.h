#pragma once

#include "geology/section/borehole_logs.h"
#include "geology/section/column_pairs.h"
#include "geology/section/layer_dispatch.h"
#include "geology/section/section_results.h"

#include <string>
#include <vector>

namespace kv {

struct IDBProject;
class ISettings;

/// The section lines of the calculated mode and what they are drawn with.
struct SectionSource
{
    const SectionLineTable* lines = nullptr;        // the mode's section lines; none counts as empty
    const SectionLineParamsTable* params = nullptr; // their start and end distances
    ReliefSources relief;                           // the ground between the columns
    // The tables of the items beside the columns; a missing one counts as empty.
    const ConsistencyTable* consistency = nullptr;
    const WaterLevelTable* water = nullptr;
    const SampleTable* samples = nullptr;
    const LabSampleTable* lab = nullptr;
    SectionScales scales;
    SoundingLookup soundings;        // none: no graphs
    bool staticGraphSection = false; // "isStaticGraphSection"
    int graphWidthSetting = 0;       // "staticGraphSectionValues"
    bool skeletonSection = false;    // "isSceletonSection": columns and boundary labels, no bodies
    bool lensesSection = false;      // "isLensesSection": columns, no bodies
    bool nameNearHole = false;       // "isNameIgeNearHoleSection"
};

/// The section lines of a section mode (the section, or the section on the terrain model) with
/// the project's relief and item tables and the section settings. The project must outlive it.
SectionSource makeSectionSource(IDBProject& project, KV_Modes mode, const ISettings& settings,
                                SectionScales scales);

/// The soundings of the project's static-probing table, kind 0 before kind 1.
SoundingLookup projectSoundings(IDBProject& project);

/// The items beside the placed columns that `source` has tables for: consistency strips, water and
/// sample marks, and the static-probing graphs when they are asked for.
void buildColumnItems(SectionCalcResult& result, const std::vector<ColumnEntry>& columns,
                      const SectionSource& source, const BoreholeLogs& logs, const ColumnLayout& layout);

/// What the case builders of sections from `source` with these ruler marks read; the logs and the
/// marks must outlive it.
LayerCaseContext makeLayerCaseContext(const SectionSource& source, const BoreholeLogs& logs,
                                      const RulerMarks& marks);
/// The layer bodies of every couple, its pairs built on the couple's common ground.
CoupleCases buildCoupleCases(const LayerCaseDispatcher& dispatcher, const LayerCaseContext& context,
                             const PairMap& pairs);

/// The operations the section editor calls on a calculation, in the order it relies on.
class ISectionAnalysisReliefController
{
public:
    virtual void setCalcState(int value) = 0;
    virtual void setRuler(const RulerMarks& marks, float top, float bottom, bool raised) = 0;
    /// The static-probing graphs beside the columns of the current section.
    virtual StaticGraphs calcSectionColumns() = 0;
    virtual float getDrawingYAt(const RulerMarks& marks, float elevation) const = 0;
    virtual float getElevationAt(const RulerMarks& marks, float y) const = 0;
    virtual void addRulerMarkAbove() = 0;
    virtual void addRulerMarkBelow() = 0;
    virtual void buildRuler(float bottom, float top) = 0;
    virtual float getHorizontalScaleFactor() const = 0;
    virtual float getVerticalScaleFactor() const = 0;
    virtual float getScaleFactor(const int& code) const = 0;
    virtual void setVerticalScale(const int& code) = 0;
    virtual void setHorizontalScale(const int& code) = 0;
    virtual void setRulerPosition(float y) = 0;
    virtual const int& getVerticalScale() const = 0;
    virtual const int& getHorizontalScale() const = 0;
    virtual const SectionResults& getRulerMap() const = 0;
    virtual ~ISectionAnalysisReliefController() = default;
};

/// Turns named sections into their ruler, columns and layer bodies. Every calculation replaces the
/// results of the one before.
class SectionCalculation : public ISectionAnalysisReliefController
{
public:
    /// The logs, the source's tables and the dispatcher must outlive the calculation.
    SectionCalculation(const BoreholeLogs& logs, SectionSource source, const LayerCaseDispatcher& dispatcher);

    /// Calculates the sections in order. A section without boreholes throws MException "Список
    /// скважин для разоеза пуст: " + its name; the sections before it keep their results.
    void calcSection(const std::vector<std::wstring>& names);
    /// Makes the section current and calculates it alone; one without boreholes gets empty items
    /// and the ruler of elevations 1.0 and 0.0.
    void calcSectionByName(const std::wstring& name);
    /// Every result lowered so that its ruler bottom lies at y = 0, for the section editor.
    void lowerToRulerBottom() { results_.lowerToRulerBottom(); }
    SectionResults& results() { return results_; }
    /// What the case builders of a section with these ruler marks read; the marks must outlive it.
    LayerCaseContext layerCaseContext(const RulerMarks& marks) const;
    const std::wstring& getSectionName() const { return results_.currentName(); }

    /// The x of a column of a calculated section; 0 when either is missing.
    float findColumnValue(const std::wstring& section, const BoreholeRef& column) const;
    /// The rightmost column of a calculated section; an empty reference when there is none.
    BoreholeRef getColumnBorehole(const std::wstring& section) const;
    /// The distance between two columns as the drawing spaces them: the line's start or end distance
    /// beside a virtual edge column, otherwise the distance of the two points.
    float getColumnDistance(const BoreholeRef& from, const BoreholeRef& to,
                            const std::wstring& section) const;

    // The section editor's operations.
    void setCalcState(int value) override { calcState_ = value; }
    void setRuler(const RulerMarks& marks, float top, float bottom, bool raised) override;
    StaticGraphs calcSectionColumns() override;
    float getDrawingYAt(const RulerMarks& marks, float elevation) const override;
    float getElevationAt(const RulerMarks& marks, float y) const override;
    void addRulerMarkAbove() override;
    void addRulerMarkBelow() override;
    void buildRuler(float bottom, float top) override;
    float getHorizontalScaleFactor() const override { return source_.scales.horizontalFactor(); }
    float getVerticalScaleFactor() const override { return source_.scales.verticalFactor(); }
    float getScaleFactor(const int& code) const override;
    void setVerticalScale(const int& code) override { source_.scales.vertical = code; }
    void setHorizontalScale(const int& code) override { source_.scales.horizontal = code; }
    void setRulerPosition(float y) override { results_.setRulerPosition(y); }
    const int& getVerticalScale() const override { return source_.scales.vertical; }
    const int& getHorizontalScale() const override { return source_.scales.horizontal; }
    const SectionResults& getRulerMap() const override { return results_; }

private:
    std::vector<BoreholeRef> boreholesOf(const std::wstring& name) const;
    SectionLineParams paramsOf(const std::wstring& name) const;
    std::vector<BoreholeExtent> extentsOf(const std::vector<BoreholeRef>& boreholes) const;
    SectionCalcResult calculate(const std::vector<BoreholeRef>& boreholes,
                                const SectionLineParams& params) const;

    const BoreholeLogs& logs_;
    SectionSource source_;
    const LayerCaseDispatcher& dispatcher_;
    SectionResults results_;
    int calcState_ = 0;
};

} // namespace kv
