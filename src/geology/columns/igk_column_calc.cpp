/*
 * Turns the project's point tables and the active preset into positioned cells, one list for each
 * log column to draw. `calcIgkColumns` settles the points, the scale and the language, then
 * `buildColumn` lays out one point. Titles come first, because the frame's width is summed from
 * them and the body cells take their place from the title found in the same list. The mouth of a
 * point lies at y = 0 and depth runs towards negative y, as metres times the factor. `soilTypes_`
 * has to be filled before the columns are built, since the hatches and the ground names read it.
 */
#include "geology/columns/igk_column_calc.h"

#include "base/mexception.h"
#include "constants/classification_texts.h"
#include "constants/columns.h"
#include "constants/excavations.h"
#include "constants/igk_header.h"
#include "constants/rocks.h"
#include "constants/scales.h"
#include "constants/settings_keys.h"
#include "geology/row_texts.h"
#include "model/host/isettings.h"
#include "model/project/idb_project.h"
#include "platform/numbers.h"
#include "platform/text.h"

#include <algorithm>
#include <tuple>

namespace kv {

namespace {

/// A point shallower than this has no column.
constexpr float kSmallestTotalDepth = 0.00001f;
/// Every number written into a cell has two decimals.
constexpr int kCellDecimals = 2;

constexpr float kTitleHeight = 50;
constexpr float kHeaderHeight = 20;
/// The section's two hatch strips and the consistency strip between them.
constexpr float kHatchStripWidth = 6;
constexpr float kConsistencyStripWidth = 3;
/// The water and sample columns.
constexpr float kMarkColumnWidth = 15;
constexpr float kIgeColumnWidth = 10;
constexpr float kGroundColumnWidth = 75;
/// The outer frame's margins around the inner one.
constexpr float kOuterLeftMargin = 20;
constexpr float kOuterMargin = 5;

/// An interval of a point's table from the bottom of the row above (the mouth for the first row) to
/// the row's depth.
template <class Value>
struct PointInterval
{
    Value value;
    // Both depths stay in the text form of the table's key; `depthOf` turns them into numbers
    // where a height is needed.
    std::wstring topText;
    std::wstring bottomText;
};

/// The intervals of the point's rows of a table keyed by (point, depth), from the top down.
template <class Table>
std::vector<PointInterval<typename Table::mapped_type>> intervalsOf(const Table& table,
                                                                    const std::wstring& point)
{
    std::vector<PointInterval<typename Table::mapped_type>> intervals;
    // A row stores its lower depth alone, so the upper one is carried over from the row before.
    // Rows at 1.5 and 4.0 give 0.0 to 1.5 and 1.5 to 4.0; a point without rows gives an empty
    // list.
    std::wstring top = L"0.0";
    // `PointRows` searches by the point without a depth, so the range spans all the rows of that
    // point.
    const auto [first, last] = table.equal_range(PointRows{point});
    for (auto row = first; row != last; ++row) {
        intervals.push_back({row->second, top, row->first.second});
        top = row->first.second;
    }
    return intervals;
}

float depthOf(const std::wstring& text)
{
    // Text that does not read as a number counts as depth 0, the mouth.
    return readFloat(text).value_or(0);
}

std::vector<ColumnLayer> layersOf(const IDBProject& project, const std::wstring& point)
{
    std::vector<ColumnLayer> layers;
    for (const auto& interval : intervalsOf(project.getLithology(), point))
        layers.push_back({interval.value.first, interval.topText, interval.bottomText});
    return layers;
}

std::wstring scaleTextOf(int scaleIndex)
{
    // An index outside the table gives empty text and does not stop the build.
    const auto found = kScaleChoices50To1000.find(scaleIndex);
    return found == kScaleChoices50To1000.end() ? std::wstring() : found->second.first;
}

std::wstring rockNameOf(Language language, int code)
{
    const auto found = kRockNames.find({language, code});
    return found == kRockNames.end() ? std::wstring() : found->second;
}

int codeOr(const std::map<std::wstring, int>& codes, const std::wstring& ige, int fallback)
{
    const auto found = codes.find(ige);
    return found == codes.end() ? fallback : found->second;
}

/// The place of the next column on the grid of sheets of a common drawing.
struct GridPosition
{
    int row = 0;
    int column = 0;
};

} // namespace

struct IgkColumnCalcController::ColumnInput
{
    std::wstring point;
    // At a factor of 10, a depth of 12.5 m lies 125 units below the mouth.
    float factor = 0;     // drawing units a metre
    float totalDepth = 0; // metres
    Language language = Language::Russian;
    std::vector<ColumnLayer> layers;
};

Language IgkColumnCalcController::QueryContext::getReportLanguage() const
{
    // The setting is read at each call and not stored here, so queries follow a later change of
    // the report language.
    return languageFromSetting(settings->get(kReportLanguage));
}

std::vector<std::wstring> ColumnCommonController::getColumnNames() const
{
    std::vector<std::wstring> names;
    if (project_)
        for (const auto& [name, excavation] : project_->getIgkColumns())
            names.push_back(name);
    return names;
}

float igkVerticalFactor(int scaleIndex)
{
    const auto found = kIgkVerticalScaleFactors.find(scaleIndex);
    return found == kIgkVerticalScaleFactors.end() ? 10.f : found->second;
}

IgkColumnCalcController::IgkColumnCalcController(IDBProject& project, const ISettings& settings,
                                                 const IDBIgkPreset* presets,
                                                 const ColumnCommonController& state)
    : project_(project), settings_(settings), presets_(presets), state_(state), context_(&project, &settings),
      queries_(&context_)
{}

IgkPreset IgkColumnCalcController::getActivePreset() const
{
    // Without a store the loop is skipped and the empty preset below is returned, so this method
    // can be called where `calcIgkColumns` would throw.
    if (presets_)
        for (const auto& [name, preset] : presets_->getPresets())
            if (preset.active)
                return preset;
    return {false, IgkPresetKind::Standard, {}};
}

std::vector<std::wstring>
IgkColumnCalcController::igkColumnPointNames(const std::vector<std::wstring>& columnNames)
{
    std::vector<std::wstring> names;
    names.reserve(columnNames.size());
    for (const std::wstring& name : columnNames)
        names.push_back(name.starts_with(kIgkColumnPrefix) ? name.substr(kIgkColumnPrefix.size()) : name);
    // The check guards the dereferences in the comparison, which need `readInt` to succeed for
    // each name. Number order puts 2 before 10, where text order would put "10" first.
    if (allTextsAreIntegers(names))
        std::ranges::sort(names, [](const std::wstring& a, const std::wstring& b) {
            // The text breaks ties between equal numbers, so "07" and "7" have a fixed order, "07"
            // first.
            const int na = *readInt(a), nb = *readInt(b);
            return std::tie(na, a) < std::tie(nb, b);
        });
    else
        std::ranges::sort(names);
    return names;
}

void IgkColumnCalcController::calcIgkColumns(const std::function<void()>& beforeDetermining)
{
    // Checked before the old columns are cleared, so a missing preset store leaves the previous
    // result in place.
    requireIgkPresets(presets_);
    const IgkPreset preset = getActivePreset();
    columns_.clear();
    // The types are worked out anew for each build while the stratigraphic index is empty.
    // Otherwise the map of an earlier build stays, and `buildSectionHatches` still consults it.
    if (project_.isStratigraphicIndexEmpty())
        soilTypes_ = buildSoilTypeMap(project_, beforeDetermining);

    std::vector<std::wstring> points;
    if (state_.isAllColumns())
        points = igkColumnPointNames(state_.getColumnNames());
    else if (!state_.getCurrentColumn().empty())
        points.push_back(state_.getCurrentColumn());

    const float factor = igkVerticalFactor(state_.getScaleIndex());
    const Language language = languageFromSetting(settings_.get(kReportLanguage));
    // The grid applies to a drawing of all columns; a single column stays at row 0, column 0
    // whatever the setting says.
    const bool onGrid = state_.isAllColumns() && settings_.get(kIsFormColIgk);
    // Compared as unsigned, so that a count of 0 or less puts every sheet in one row.
    const auto lastColumn = static_cast<unsigned>(settings_.get(kFormColNumberColIgk) - 1);
    GridPosition position;
    for (const std::wstring& point : points) {
        // The cells are complete before the map takes them, so a throw from `buildColumn` adds no
        // partial entry and keeps the columns before it.
        columns_.emplace(IgkColumnKey{point, position.row, position.column},
                         buildColumn(point, preset, factor, language));
        // With all columns and no grid neither branch runs: each column keeps position (0,0) and
        // the keys differ in the point alone.
        if (onGrid && static_cast<unsigned>(position.column) >= lastColumn)
            position = {position.row + 1, 0};
        else if (onGrid || !state_.isAllColumns())
            ++position.column;
    }
}

ColumnCellList IgkColumnCalcController::buildColumn(const std::wstring& point, const IgkPreset& preset,
                                                    float factor, Language language) const
{
    // This depth sets the header text, the marks' height and the frame's bottom, so a point
    // without one is refused before any cell is made.
    const float depth = queries_.getLithologyValue(point);
    if (depth < kSmallestTotalDepth)
        throw MException(kInvalidMaxDepthMessage +
                         excavationKindLabel(queries_.getExcavationKind(point), language) + L" " + point);

    // The preset's order is kept, and the same list drives both the titles and the bodies.
    std::vector<IgkColumnType> built;
    for (const IgkPresetColumn& entry : preset.columns)
        if (!entry.excluded)
            built.push_back(entry.type);

    ColumnCellList cells;
    float width = 0;
    for (const IgkColumnType type : built) {
        // The type remains in `built`, so the body loop still meets it; `buildStaticGraphCell`
        // returns null there when no sounding can be read.
        if (type == IgkColumnType::StaticProbingGraph && !queries_.hasProbeEntry(point))
            continue;
        if (Ref<IgkCell> title = ColumnCalcController::buildTitleCell(KV_Modes::Igk, type, cells, language)) {
            // The width has to be read before the move on the next line empties `title`. A type
            // that yields no title adds neither a cell nor any width.
            width += title->rect.getWidth();
            cells.emplace_back(int(type), std::move(title));
        }
    }

    const IgkHeaderTexts& texts = kIgkHeaderTexts.at(language);
    // The header spans the full width of the titles, so it can be made only after their loop has
    // ended. It occupies y from 50 to 70, directly above them.
    auto header = makeRef<IgkCommonHeaderCell>(PlaneRect(0, kTitleHeight, width, kHeaderHeight),
                                               texts.pointTitle + point, IgkCellKind::Header);
    header->verticalScale = texts.scale + scaleTextOf(state_.getScaleIndex());
    header->collarElevation = texts.collar + queries_.getPointZText(point) + texts.metres;
    header->totalDepth = texts.depth + floatToString(depth, kCellDecimals) + texts.metres;
    cells.emplace_back(kIgkHeaderCellType, std::move(header));

    const ColumnInput column{point, factor, depth, language, layersOf(project_, point)};
    // Runs after the title loop because `appendBodyCells` looks up the title's rectangle in
    // `cells`.
    for (const IgkColumnType type : built)
        appendBodyCells(cells, type, column);

    const float top = kTitleHeight + kHeaderHeight;
    // The stamp's room is added below the deepest point. For 12.5 m at a factor of 10 the inner
    // frame ends at -125 less `kIgkStampRoom`, and the outer frame 5 units lower.
    const float bottom = -(depth * factor) - kIgkStampRoom;
    const std::array innerFrame{SpacePoint{0, top, 0}, SpacePoint{width, bottom, 0}};
    const std::array outerFrame{SpacePoint{-kOuterLeftMargin, top + kOuterMargin, 0},
                                SpacePoint{width + kOuterMargin, bottom - kOuterMargin, 0}};
    cells.emplace_back(kIgkStampCellType, makeRef<IgkStampCell>(outerFrame, innerFrame));
    return cells;
}

// Entries of one type each add a body cell under the first title of that type.
void IgkColumnCalcController::appendBodyCells(ColumnCellList& cells, IgkColumnType type,
                                              const ColumnInput& column) const
{
    // Gives the body its x and its upper edge, which is the title's lower edge. The reference-free
    // copy matters, as `cells` grows below.
    const PlaneRect title = ColumnCalcController::findKindRect(cells, int(type));
    const float f = column.factor;
    // The rectangle's y is its lower edge, so the scaled depth is subtracted first and then used
    // again as the height.
    const PlaneRect wholeDepth(title.getX(), title.getY() - column.totalDepth * f, kMarkColumnWidth,
                               column.totalDepth * f);
    // Drops a null cell, which is how a point without a sounding ends up with no graph, and files
    // the rest under the same type number as the title.
    const auto append = [&](Ref<IgkCell> cell) {
        if (cell)
            cells.emplace_back(int(type), std::move(cell));
    };
    using enum IgkColumnType;
    // A type without a case here, handled by `default`, keeps its title and gets no body.
    switch (type) {
    case GeologicalIndex: {
        auto cell = makeRef<KVIndexCell>(PlaneRect(), L"", IgkCellKind::Entries);
        cell->items = ColumnCalcController::buildLayerItems(
            ColumnCalcController::layoutLayerTexts(title, column.layers, f, title.getWidth()),
            project_.getStratigraphicIges());
        append(std::move(cell));
        break;
    }
    case Thickness:
    case Depth:
    case BottomElevation:
        for (Ref<IgkCell>& cell : buildLayerValueCells(type, column, title))
            append(std::move(cell));
        break;
    case LithologicalSection:
        append(makeRef<IgkSectionCell>(buildSectionHatches(column, title),
                                       buildConsistencyStrips(column, title)));
        break;
    case Water:
        append(makeRef<IgkWatersCell>(wholeDepth, buildWaterEntries(column, title)));
        break;
    case Samples:
        append(makeRef<IgkTestsCell>(wholeDepth, buildSampleEntries(column, title)));
        break;
    case IgeNumbers:
        append(makeRef<IgkIgesCell>(
            ColumnCalcController::layoutLayerTexts(title, column.layers, f, kIgeColumnWidth)));
        break;
    case Ground: {
        auto cell = makeRef<IgkGroundCell>(PlaneRect(), L"", IgkCellKind::Entries);
        cell->entries = buildGroundEntries(column, title);
        append(std::move(cell));
        break;
    }
    case StaticProbingGraph:
        append(buildStaticGraphCell(column, title));
        break;
    default:
        break;
    }
}

// One cell a layer, as high as the layer, with its thickness, its bottom's depth or its bottom's
// elevation.
std::vector<Ref<IgkCell>> IgkColumnCalcController::buildLayerValueCells(IgkColumnType type,
                                                                        const ColumnInput& column,
                                                                        const PlaneRect& title) const
{
    using enum IgkColumnType;
    // Needed for the bottom elevation, which is the collar less the bottom's depth.
    const float collar = queries_.getPointZ(column.point);
    std::vector<Ref<IgkCell>> cells;
    float y = title.getY();
    for (const ColumnLayer& layer : column.layers) {
        const float top = depthOf(layer.topText);
        const float bottom = depthOf(layer.bottomText);
        // For a layer from 1.5 to 4.0 m under a collar at 101.2 the value is 2.50 as thickness,
        // 4.00 as depth and 97.20 as bottom elevation. At a factor of 10 the cell is 25 units high
        // in each case.
        const float value = type == Thickness ? bottom - top : type == Depth ? bottom : collar - bottom;
        const float height = (bottom - top) * column.factor;
        // `y` holds the layer's upper edge until the cell is made, then moves down to become the
        // upper edge of the next layer.
        cells.push_back(makeRef<IgkCell>(PlaneRect(title.getX(), y - height, title.getWidth(), height),
                                         floatToString(value, kCellDecimals), IgkCellKind::Entries));
        y -= height;
    }
    return cells;
}

// An IGE without a ground code of its own takes the code of its soil type, when the soil types are
// known, and the settings' colour of that soil.
std::vector<HatchEntry> IgkColumnCalcController::buildSectionHatches(const ColumnInput& column,
                                                                     const PlaneRect& title) const
{
    const bool soilColours = settings_.get(kIsColorPatternIgk);
    std::vector<HatchEntry> hatches;
    // Counted from the mouth, as in `buildConsistencyStrips`, so the hatches and the strip between
    // them share one zero.
    float y = 0;
    for (const ColumnLayer& layer : column.layers) {
        const float height = (depthOf(layer.bottomText) - depthOf(layer.topText)) * column.factor;
        HatchEntry hatch;
        hatch.hatchCode = project_.getIgeGroundCode(layer.ige);
        hatch.backgroundCode = project_.getIgeBackgroundCode(layer.ige);
        // The fallback replaces the whole look: the IGE's own background is dropped even if it has
        // one. The hatch code must be settled before the colour, which is looked up by it; a soil
        // without a colour in the settings keeps the entry's default.
        if (hatch.hatchCode == kNoGroundCode) {
            if (!soilTypes_.empty())
                hatch.hatchCode = codeOr(soilTypes_, layer.ige, kNoGroundCode);
            hatch.backgroundCode = kNoBackgroundCode;
            if (soilColours)
                hatch.colour =
                    soilHatchColour(settings_, kIgkSoilColours, hatch.hatchCode).value_or(hatch.colour);
        }
        hatch.rect = PlaneRect(title.getX(), y - height, kHatchStripWidth, height);
        // The layer is stored twice, the second time shifted by 6 + 3 = 9 units. That leaves a gap
        // 3 units wide for the consistency strip and makes the section 15 units wide.
        hatches.push_back(hatch);
        hatch.rect.origin.x += kHatchStripWidth + kConsistencyStripWidth;
        hatches.push_back(hatch);
        y -= height;
    }
    return hatches;
}

std::vector<IgkConsistencyStrip> IgkColumnCalcController::buildConsistencyStrips(const ColumnInput& column,
                                                                                 const PlaneRect& title) const
{
    std::vector<IgkConsistencyStrip> strips;
    float y = 0;
    // Consistency has its own rows, so its boundaries need not match those of the layers; the
    // shared factor keeps both at the same scale.
    for (const auto& interval : intervalsOf(project_.getConsistency(), column.point)) {
        const float height = (depthOf(interval.bottomText) - depthOf(interval.topText)) * column.factor;
        strips.push_back({interval.value, PlaneRect(title.getX() + kHatchStripWidth, y - height,
                                                    kConsistencyStripWidth, height)});
        y -= height;
    }
    return strips;
}

std::vector<IgkWaterEntry> IgkColumnCalcController::buildWaterEntries(const ColumnInput& column,
                                                                      const PlaneRect& title) const
{
    std::vector<IgkWaterEntry> entries;
    // Each level is a single depth and not an interval, so no upper depth is carried along. A
    // level at 3.2 m with a factor of 10 is placed at y = -32.
    const auto [first, last] = project_.getWaterLevels().equal_range(PointRows{column.point});
    for (auto row = first; row != last; ++row) {
        const std::wstring& depth = row->first.second;
        entries.push_back(
            {depth, waterDateText(row->second), {title.getX(), -depthOf(depth) * column.factor, 0}});
    }
    return entries;
}

std::vector<IgkSampleEntry> IgkColumnCalcController::buildSampleEntries(const ColumnInput& column,
                                                                        const PlaneRect& title) const
{
    std::vector<IgkSampleEntry> entries;
    const auto [first, last] = project_.getSamples().equal_range(PointRows{column.point});
    for (auto row = first; row != last; ++row) {
        const std::wstring& depth = row->first.second;
        // The laboratory record is found by the sample's own (point, depth) key. It may be absent,
        // and the sample is then still drawn, with number 0.
        const LabSampleData* lab = queries_.findLabData(row->first);
        entries.push_back(
            {lab ? lab->number : 0, row->second, depth, {title.getX(), -depthOf(depth) * column.factor, 0}});
    }
    return entries;
}

// With the stratigraphic index empty the soil types name the layers, else the IGEs' own ground codes.
std::vector<SoilEntry> IgkColumnCalcController::buildGroundEntries(const ColumnInput& column,
                                                                   const PlaneRect& title) const
{
    // Held by value because the two sources differ in form: one branch copies the member map, the
    // other builds a new map from the stratigraphic IGEs.
    const std::map<std::wstring, int> codes =
        project_.isStratigraphicIndexEmpty()
            ? soilTypes_
            : ColumnCalcController::copyEntryMap(project_.getStratigraphicIges());
    std::vector<SoilEntry> entries;
    // The band's text is the IGE, used as the key into `codes`. An IGE without a code is looked up
    // as `kNoGroundCode`, and a code without a name in the report language gives an empty text,
    // but the entry stays.
    for (const IgkLayerText& band :
         ColumnCalcController::layoutLayerTexts(title, column.layers, column.factor, kGroundColumnWidth))
        entries.push_back({layerBlockOver(band.rect),
                           rockNameOf(column.language, codeOr(codes, band.text, kNoGroundCode))});
    return entries;
}

// The graph's frame reaches from the column's bottom up to the title, so its top 17 units, which hold
// the value axes, stand beside the titles and the mouth lies at y = 0 with the layers.
Ref<IgkCell> IgkColumnCalcController::buildStaticGraphCell(const ColumnInput& column,
                                                           const PlaneRect& title) const
{
    // An empty result becomes a null cell, which `appendBodyCells` leaves out.
    const std::optional<PointSounding> sounding = readPointSounding(project_, column.point);
    if (!sounding)
        return nullptr;
    const float depth = column.totalDepth * column.factor;
    StaticGraphInput input;
    // With the title's lower edge at 17 and a scaled depth of 125, the frame starts at 17 - 125 -
    // 17 = -125 and is 142 high, so it ends at 17 again.
    input.frame = PlaneRect(title.getX(), title.getY() - depth - kStaticGraphAxesHeight, title.getWidth(),
                            depth + kStaticGraphAxesHeight);
    input.verticalFactor = column.factor;
    input.type = sounding->type;
    input.readings = sounding->readings;
    // A bottom depth is enough for each layer, since the layers follow one another from the mouth
    // down. These depths stay in metres; `verticalFactor` goes along for the scaling.
    for (const ColumnLayer& layer : column.layers)
        input.layers.push_back({layer.ige, depthOf(layer.bottomText)});
    return makeRef<IgkStaticGraphCell>(input.frame, staticGraphLegendAnchors(input.frame), input.type,
                                       buildStaticGraph(input));
}

} // namespace kv
