/*
 * Calculates the drawing data of named sections. A name leads to its boreholes and distances in
 * the source's tables; these give the vertical ruler, then the columns placed on it, their cells
 * and items, and last the layer bodies between paired columns. Results are kept by section name,
 * and the later queries and ruler edits work on them. The free functions get all they need as
 * arguments and do not touch the class's state.
 */
#include "geology/section/section_calculation.h"

#include "base/mexception.h"
#include "constants/section_texts.h"
#include "constants/settings_keys.h"
#include "geology/db_project_controller.h"
#include "model/host/isettings.h"
#include "model/project/idb_project.h"
#include "platform/numbers.h"

namespace kv {

// The returned function keeps a reference to the project, which must outlive it and any
// SectionSource holding it. Kind 0 is asked before kind 1, and the first kind with a sounding
// decides the result.
SoundingLookup projectSoundings(IDBProject& project)
{
    return [&project, controller = DBProjectController(&project)](
               const std::wstring& point) -> std::optional<SoundingInfo> {
        for (int kind : {0, 1})
            if (controller.hasSounding({point, kind, L"", L"01.01.2019"})) {
                std::optional<PointSounding> sounding = readPointSounding(project, point);
                // When no point record can be read, the sounding is still reported, without
                // readings.
                return SoundingInfo{kind, controller.getLastProbeValue(point, kind),
                                    sounding ? std::move(sounding->readings) : std::vector<StaticReading>{}};
            }
        return std::nullopt;
    };
}

// Fills the source with pointers into the project's tables, so the project must outlive it.
// Settings are read here once; a later change needs a new source.
SectionSource makeSectionSource(IDBProject& project, KV_Modes mode, const ISettings& settings,
                                SectionScales scales)
{
    // Only the plain section mode uses the section tables; every other mode, the profiles
    // included, gets the terrain section's lines and parameters.
    const bool terrain = mode != KV_Modes::Section;
    SectionSource source;
    source.lines = terrain ? &project.getTerrainSectionLines() : &project.getSectionLines();
    source.params = terrain ? &project.getTerrainSectionLineParams() : &project.getSectionLineParams();
    // All three relief tables are set, and the mode later decides which one is read. The
    // horizontal factor is filled in by makeLayerCaseContext.
    source.relief.mode = mode;
    source.relief.handEntered = &project.getSectionReliefs();
    source.relief.terrain = &project.getTerrainReliefs();
    source.relief.profile = &project.getProfileReliefs();
    source.consistency = &project.getConsistency();
    source.water = &project.getWaterLevels();
    source.samples = &project.getSamples();
    source.lab = &project.getLabSamples();
    source.scales = scales;
    source.soundings = projectSoundings(project);
    source.staticGraphSection = settings.get(kIsStaticGraphSection);
    source.graphWidthSetting = settings.get(kStaticGraphSectionValues);
    source.skeletonSection = settings.get(kIsSceletonSection);
    source.lensesSection = settings.get(kIsLensesSection);
    source.nameNearHole = settings.get(kIsNameIgeNearHoleSection);
    return source;
}

SectionCalculation::SectionCalculation(const BoreholeLogs& logs, SectionSource source,
                                       const LayerCaseDispatcher& dispatcher)
    : logs_(logs), source_(std::move(source)), dispatcher_(dispatcher)
{}

// A section without boreholes throws with its name in the message; those before it are already
// inserted, those after it are not calculated.
void SectionCalculation::calcSection(const std::vector<std::wstring>& names)
{
    results_.setCurrentName({});
    results_.reset();
    for (const std::wstring& name : names) {
        const std::vector<BoreholeRef> boreholes = boreholesOf(name);
        if (boreholes.empty())
            throw MException(kEmptyBoreholeListMessage + name);
        results_.insert(name, calculate(boreholes, paramsOf(name)));
    }
}

// The name becomes the current one, by which buildRuler and calcSectionColumns later find the
// section again.
void SectionCalculation::calcSectionByName(const std::wstring& name)
{
    results_.setCurrentName(name);
    results_.reset();
    results_.insert(name, calculate(boreholesOf(name), paramsOf(name)));
}

// An unknown name or a missing table gives an empty list. The kind comes from the logs, not from
// the section line.
std::vector<BoreholeRef> SectionCalculation::boreholesOf(const std::wstring& name) const
{
    std::vector<BoreholeRef> boreholes;
    if (!source_.lines)
        return boreholes;
    auto it = source_.lines->find(name);
    if (it == source_.lines->end())
        return boreholes;
    for (const SectionPointRef& point : it->second)
        boreholes.push_back({point.excavation, int(logs_.excavationKind(point.excavation))});
    return boreholes;
}

SectionLineParams SectionCalculation::paramsOf(const std::wstring& name) const
{
    if (!source_.params)
        return {};
    auto it = source_.params->find(name);
    return it == source_.params->end() ? SectionLineParams{} : it->second;
}

std::vector<BoreholeExtent> SectionCalculation::extentsOf(const std::vector<BoreholeRef>& boreholes) const
{
    std::vector<BoreholeExtent> extents;
    extents.reserve(boreholes.size());
    for (const BoreholeRef& b : boreholes)
        extents.push_back({logs_.zText(b.name), logs_.depth(b.name)});
    return extents;
}

// The order of steps matters: columns are placed on the ruler's marks, and pairs read the cells
// and positions already stored in the result. Distances are limited to 0 before the cast because
// -5 as a 32-bit unsigned number would become 4294967291.
SectionCalcResult SectionCalculation::calculate(const std::vector<BoreholeRef>& boreholes,
                                                const SectionLineParams& params) const
{
    const float vf = source_.scales.verticalFactor();
    const SectionExtent extent = computeSectionExtent(extentsOf(boreholes));
    SectionCalcResult result;
    result.ruler = buildRulerMarks(extent.top, extent.bottom, vf);

    // A negative distance stored in an old file counts as none.
    const ColumnSpacing spacing{source_.scales.horizontalFactor(),
                                unsigned(std::max(params.startDistance, 0)),
                                unsigned(std::max(params.endDistance, 0))};
    const std::vector<ColumnEntry> columns = placeColumns(boreholes, spacing, logs_, result.ruler.marks);
    result.columns = buildColumnCells(columns, logs_, vf);
    result.positions = toPositions(columns);
    buildColumnItems(result, columns, source_, logs_, vf);
    // A skeleton section gets its own marks instead of bodies between columns, so it ends here and
    // layerCases stays empty.
    if (source_.skeletonSection) {
        result.skeletonMarks = buildSkeletonMarks(columns, logs_, vf);
        return result;
    }
    // The couples depend only on whether each end distance is non-zero; its size has already gone
    // into placing the columns.
    const PairMap pairs =
        buildColumnPairs(buildCouples(boreholes, spacing.startDistance != 0, spacing.endDistance != 0),
                         {logs_, result.columns, result.positions});
    result.layerCases = buildCoupleCases(dispatcher_, layerCaseContext(result.ruler.marks), pairs);
    return result;
}

// A list whose table is missing stays as it was in the result; static graphs need both their
// setting and a sounding lookup. calculate passes just the vertical factor, which converts to a
// ColumnLayout.
void buildColumnItems(SectionCalcResult& result, const std::vector<ColumnEntry>& columns,
                      const SectionSource& source, const BoreholeLogs& logs, const ColumnLayout& layout)
{
    if (source.consistency)
        result.consistencyCells = buildConsistencyCells(columns, *source.consistency, layout);
    if (source.water)
        result.waterMarks = buildWaterMarks(columns, *source.water, layout);
    if (source.samples)
        result.sampleMarks = buildSampleMarks(columns, *source.samples, source.lab, layout);
    if (source.staticGraphSection && source.soundings)
        result.staticGraphs =
            placeStaticGraphs(columns, logs, source.soundings, source.graphWidthSetting, layout);
}

// The context points at the marks and its lookup refers to the logs, so both must live as long as
// the context is used.
LayerCaseContext makeLayerCaseContext(const SectionSource& source, const BoreholeLogs& logs,
                                      const RulerMarks& marks)
{
    LayerCaseContext context;
    context.marks = &marks;
    context.relief = source.relief;
    context.relief.horizontalFactor = source.scales.horizontalFactor();
    context.lensesSection = source.lensesSection;
    context.nameNearHole = source.nameNearHole;
    context.lithologyAt = [&logs](const std::wstring& borehole, const std::wstring& depthText) {
        // A depth text that is no number gives an empty name without asking the logs.
        const std::optional<float> depth = readFloat(depthText);
        return depth ? logs.igeAtDepth(borehole, *depth) : std::wstring{};
    };
    return context;
}

CoupleCases buildCoupleCases(const LayerCaseDispatcher& dispatcher, const LayerCaseContext& context,
                             const PairMap& pairs)
{
    CoupleCases cases;
    for (const auto& [couple, couplePairs] : pairs) {
        // Derived once from all pairs of the couple and shared by them.
        const LayerCaseContext forCouple = coupleContext(context, couplePairs);
        LayerCases bodies;
        for (const ColumnPair& pair : couplePairs) {
            LayerCases built = dispatcher.buildLayerCases(forCouple, pair);
            bodies.insert(bodies.end(), std::make_move_iterator(built.begin()),
                          std::make_move_iterator(built.end()));
        }
        // Repeats are sought only when the bodies of all the couple's pairs are together, so a
        // line found in two pairs can be noticed; different couples are not compared.
        hideRepeatedLines(bodies, selectRepeatedLines(bodies));
        cases.emplace(couple, std::move(bodies));
    }
    return cases;
}

LayerCaseContext SectionCalculation::layerCaseContext(const RulerMarks& marks) const
{
    return makeLayerCaseContext(source_, logs_, marks);
}

// An unknown section also gives 0, so that value alone does not prove a column stands there.
float SectionCalculation::findColumnValue(const std::wstring& section, const BoreholeRef& column) const
{
    const SectionCalcResult* result = results_.find(section);
    return result ? findColumnX(result->positions, column) : 0.f;
}

BoreholeRef SectionCalculation::getColumnBorehole(const std::wstring& section) const
{
    const SectionCalcResult* result = results_.find(section);
    return result ? rightmostColumn(result->positions) : BoreholeRef{};
}

float SectionCalculation::getColumnDistance(const BoreholeRef& from, const BoreholeRef& to,
                                            const std::wstring& section) const
{
    return columnDistance(from, to, paramsOf(section), logs_.pointDistance(from.name, to.name));
}

void SectionCalculation::setRuler(const RulerMarks& marks, float top, float bottom, bool raised)
{
    results_.setRuler({marks, top, bottom, raised});
}

// Calculates nothing: it returns a copy of the static graphs stored for the current section, or
// none when that section has no result.
StaticGraphs SectionCalculation::calcSectionColumns()
{
    const SectionCalcResult* result = results_.find(results_.currentName());
    return result ? result->staticGraphs : StaticGraphs{};
}

// The kv:: qualifier reaches the free function; without it the call would find this member and
// recurse.
float SectionCalculation::getDrawingYAt(const RulerMarks& marks, float elevation) const
{
    return kv::getDrawingYAt(marks, elevation);
}

float SectionCalculation::getElevationAt(const RulerMarks& marks, float y) const
{
    return kv::getElevationAt(marks, y);
}

// Takes the same vertical factor that calculate builds the ruler with, so the spacing of the marks
// continues.
void SectionCalculation::addRulerMarkAbove()
{
    results_.addRulerMarkAbove(source_.scales.verticalFactor());
}

void SectionCalculation::addRulerMarkBelow()
{
    results_.addRulerMarkBelow(source_.scales.verticalFactor());
}

// Takes bottom before top, the reverse of buildRulerMarks. The extents are gathered afresh from
// the current section's boreholes.
void SectionCalculation::buildRuler(float bottom, float top)
{
    results_.buildRuler(bottom, top, extentsOf(boreholesOf(results_.currentName())),
                        source_.scales.verticalFactor());
}

float SectionCalculation::getScaleFactor(const int& code) const
{
    return kv::getScaleFactor(code);
}

} // namespace kv
