/*
 * Builds the conventions, the legend table that explains the layers of a section, and holds one
 * cell list per section name. For a section the IGE names of its points are collected and sorted,
 * reduced to one row each, and laid out as title cells, a heading and cells of entries. Titles
 * stand above y = 0 and rows grow downwards from it, and a column's entries take their place from
 * its title, so titles must be built first. The layout steps work from their arguments alone,
 * while the row contents come from the project and the settings. Soil type codes and hatch colours
 * are also offered as free functions.
 */
#include "geology/columns/column_calc_controller.h"

#include "base/mexception.h"
#include "constants/backgrounds.h"
#include "constants/choices.h"
#include "constants/classification_texts.h"
#include "constants/columns.h"
#include "constants/igk_columns.h"
#include "constants/lab_reports.h"
#include "constants/rocks.h"
#include "constants/settings_keys.h"
#include "geology/ige_name_order.h"
#include "geology/soil_naming.h"
#include "model/host/isettings.h"
#include "model/project/idb_project.h"
#include "platform/numbers.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

namespace kv {

namespace {

/// The titles stand from y = 0 to this height, the header above them.
constexpr float kConventionsTitleHeight = 30;
// The header covers y = 30 to 40, right on top of the titles.
constexpr float kConventionsHeaderHeight = 10;

/// The index grid: five columns by three rows of parts, one index text high each.
constexpr int kIndexGridColumns = 5;
// With the text height below, the whole grid is 3 * 2 = 6 high, whatever the height of the layer.
constexpr int kIndexGridRows = 3;
constexpr float kIndexTextHeight = 2;

/// The grid column and row (row 0 at the top) of each index text, in the record's order.
constexpr std::array<std::pair<int, int>, 11> kIndexGridCells = {{
    {0, 1}, // outer left middle
    {1, 0}, // inner left top
    {1, 2}, // inner left bottom
    {0, 0}, // outer left top
    {0, 2}, // outer left bottom
    {2, 1}, // centre
    {3, 1}, // inner right middle
    {4, 0}, // outer right top
    {4, 2}, // outer right bottom
    {3, 0}, // inner right top
    {3, 2}, // inner right bottom
}};

// Both section modules share one set of title sizes; every other module uses the taller column
// titles.
bool isSectionModule(KV_Modes module)
{
    return module == KV_Modes::Section || module == KV_Modes::TerrainSection;
}

/// The title rectangle of a column type at x = 0; none when the module's columns have no such title.
std::optional<PlaneRect> titleRectOf(KV_Modes module, IgkColumnType type)
{
    using enum IgkColumnType;
    // In a section three column types have a title. Any other type gives no rectangle, and
    // buildTitleCell then makes no cell for it.
    if (isSectionModule(module)) {
        switch (type) {
        case GeologicalIndex:
            return PlaneRect(0, 0, 20, kConventionsTitleHeight);
        case SectionHatch:
            return PlaneRect(0, 0, 35, kConventionsTitleHeight);
        case Ground:
            return PlaneRect(0, 0, 120, kConventionsTitleHeight);
        default:
            return std::nullopt;
        }
    }
    constexpr float kTitleHeight = 50;
    switch (type) {
    case GeologicalIndex:
    case BottomElevation:
        return PlaneRect(0, 0, 20, kTitleHeight);
    case Thickness:
    case Depth:
    case IgeNumbers:
        return PlaneRect(0, 0, 10, kTitleHeight);
    case LithologicalSection:
    case Water:
    case Samples:
        return PlaneRect(0, 0, 15, kTitleHeight);
    case Ground:
        return PlaneRect(0, 0, 75, kTitleHeight);
    case StaticProbingGraph:
        // The graph title starts at 17 and is 33 high, so its top edge meets the others at 50.
        return PlaneRect(0, 17, 200, 33);
    default:
        return std::nullopt;
    }
}

// A background code without a colour gives black.
std::array<int, 3> backgroundColourOf(int backgroundCode)
{
    const auto found = kSoilColors.find(backgroundCode);
    if (found == kSoilColors.end())
        return {0, 0, 0};
    return {found->second.red, found->second.green, found->second.blue};
}

/// The name of a ground code; a code without a name is not determined.
std::wstring groundNameOf(Language language, int code)
{
    const auto found = kRockNames.find({language, code});
    if (found != kRockNames.end())
        return found->second;
    return language == Language::Russian ? kNotDeterminedRu : kUnknownGroundUa;
}

// The IGE name serves the error text alone. A soil type outside the table throws, so no caller
// goes on with a made-up ground code.
int groundCodeOfSoilType(const std::wstring& ige, int type)
{
    const auto found = kCodeToCodeMap.find(type);
    if (found == kCodeToCodeMap.end())
        throw MException(kInvalidSoilTypeMessage + ige);
    return found->second;
}

// One filled part out of the index texts is enough.
bool hasIndexText(const ColumnLayerRecord& index)
{
    return std::ranges::any_of(kColumnLayerIndexTexts,
                               [&](std::wstring ColumnLayerRecord::*text) { return !(index.*text).empty(); });
}

/// The band the index grid takes in a layer's band. The parts stand centred on their anchors, the
/// bottom centres of the grid's cells, so the grid is raised by half a cell to centre the three lines
/// of parts on the band's middle.
PlaneRect indexGridBand(const PlaneRect& layer)
{
    // For a layer from y = -15 to 0 the middle is -7.5 and the grid runs from -9.5 to -3.5. The
    // bottoms of its three rows are then -9.5, -7.5 and -5.5, which lie evenly around the middle.
    const float height = kIndexGridRows * kIndexTextHeight;
    const float middle = layer.origin.y + layer.size.y / 2;
    return {layer.origin.x, middle - height / 2 + kIndexTextHeight / 2, layer.size.x, height};
}

} // namespace

// Gives the ground code of each IGE that has a soil type, first adding types to the project where
// the lithology names an IGE without one. The project is therefore changed by this call when types
// are missing.
std::map<std::wstring, int> buildSoilTypeMap(IDBProject& project,
                                             const std::function<void()>& beforeDetermining)
{
    const SoundingSoilTypeTable& stored = project.getSoundingSoilTypes();
    const bool missing = std::ranges::any_of(
        project.getLithology(), [&](const auto& row) { return !stored.contains(row.second.first); });
    // The callback may be empty. It runs once, before the types are determined, and not at all
    // when nothing is missing.
    if (missing) {
        if (beforeDetermining)
            beforeDetermining();
        addMissingSoilTypes(project);
    }
    std::map<std::wstring, int> codes;
    // The table is asked for again so that types added just above are included. A type without a
    // ground code throws here.
    for (const auto& [ige, type] : project.getSoundingSoilTypes())
        codes.emplace(ige, groundCodeOfSoilType(ige, type));
    return codes;
}

// Four ground codes have a colour setting of their own. For any other code there is no value, and
// the caller decides which colour to use instead.
std::optional<std::array<int, 3>> soilHatchColour(const ISettings& settings, const SoilColourSettings& keys,
                                                  int groundCode)
{
    const Setting<QColor>* key = nullptr;
    switch (groundCode) {
    case 33:
        key = &keys.sandyLoam;
        break;
    case 31:
        key = &keys.loam;
        break;
    case 8:
        key = &keys.clay;
        break;
    case 27:
        key = &keys.sand;
        break;
    default:
        return std::nullopt;
    }
    const QColor colour = settings.get(*key);
    return std::array<int, 3>{colour.red(), colour.green(), colour.blue()};
}

// Turns a band into its top left and bottom right corners. The origin of a band is its lower left
// corner, so a band at (0, -15) of size 20 by 15 gives (0, 0) and (20, -15).
ColumnLayerBlock layerBlockOver(const PlaneRect& band)
{
    ColumnLayerBlock block;
    block.first = {band.origin.x, band.origin.y + band.size.y, 0};
    block.second = {band.origin.x + band.size.x, band.origin.y, 0};
    return block;
}

// Every mode other than Section takes the terrain section lines.
ColumnCalcController::ColumnCalcController(IDBProject& project, const ISettings& settings, KV_Modes mode)
    : project_(project), settings_(settings), mode_(mode),
      lines_(mode == KV_Modes::Section ? project.getSectionLines() : project.getTerrainSectionLines())
{}

// Replaces all earlier results. A name without a section line still gets its titles and heading,
// with no entries below them, and a name given twice is built twice and held once.
void ColumnCalcController::calcColumnList(const std::vector<std::wstring>& sectionNames)
{
    releaseCells();
    for (const std::wstring& name : sectionNames)
        columns_.insert_or_assign(name, buildConventions(getSectionIgeNames(name)));
}

// Columns calculated before for other sections are dropped as well; use the list form to hold
// several at once.
void ColumnCalcController::calcColumn(const std::wstring& sectionName)
{
    calcColumnList({sectionName});
}

// One row per name in the order of first appearance. The set filters repeats, which occur whenever
// an IGE is met at more than one point or layer.
std::vector<ConventionsRow> ColumnCalcController::calcColumns(const std::vector<std::wstring>& igeNames) const
{
    std::vector<ConventionsRow> rows;
    std::set<std::wstring> seen;
    for (const std::wstring& ige : igeNames)
        if (seen.insert(ige).second)
            rows.push_back(rowOf(ige));
    return rows;
}

// A map with the one section asked for, or an empty map when that section has not been calculated
// since the last release.
ColumnMap ColumnCalcController::findColumnEntries(const std::wstring& name) const
{
    ColumnMap found;
    if (const auto column = columns_.find(name); column != columns_.end())
        found.insert(*column);
    return found;
}

void ColumnCalcController::releaseCells()
{
    columns_.clear();
}

// The IGE names of all lithology rows at the section's points. Repeats are not removed in this
// loop; calcColumns takes care of them. An unknown section gives no names.
std::vector<std::wstring> ColumnCalcController::getSectionIgeNames(const std::wstring& sectionName) const
{
    std::vector<std::wstring> names;
    const auto line = lines_.find(sectionName);
    if (line == lines_.end())
        return names;
    const LithologyTable& lithology = project_.getLithology();
    for (const SectionPointRef& point : line->second) {
        // The table is searched by the excavation alone, which selects all the rows of that point
        // as one range.
        const auto [first, last] = lithology.equal_range(PointRows{point.excavation});
        for (auto row = first; row != last; ++row)
            names.push_back(row->second.first);
    }
    return sortIgeNames(std::move(names));
}

// ---- Steps ----

Ref<IgkCell> ColumnCalcController::buildTitleCell(KV_Modes module, IgkColumnType type,
                                                  const ColumnCellList& cells, Language language)
{
    std::optional<PlaneRect> rect = titleRectOf(module, type);
    if (!rect)
        return nullptr;
    // The title is moved right by the widths of the titles already in the list: after titles 20
    // and 35 wide the next one starts at x = 55. Cells of other kinds, such as the heading, do not
    // count.
    for (const auto& [code, cell] : cells)
        if (cell->kind == IgkCellKind::Text)
            rect->origin.x += cell->rect.size.x;
    // The lookup throws when the language has no title for this type, so each type with a
    // rectangle needs a title text too.
    return makeRef<IgkCell>(*rect, kIgkColumnTitles.at({language, int(type)}), IgkCellKind::Text);
}

std::vector<IgkLayerText> ColumnCalcController::layoutLayerTexts(const PlaneRect& title,
                                                                 const std::vector<ColumnLayer>& layers,
                                                                 float scale, float width)
{
    std::vector<IgkLayerText> texts;
    // Layers are stacked downwards from 0 without gaps; only their thickness counts, not their own
    // top. With a scale of 10, layers 0 to 1.5 and 1.5 to 4 are 15 and 25 high and get the origins
    // -15 and -40.
    float y = 0;
    for (const ColumnLayer& layer : layers) {
        // A text that cannot be read as a number counts as 0.
        const float top = readFloat(layer.topText).value_or(0);
        const float bottom = readFloat(layer.bottomText).value_or(0);
        const float height = (bottom - top) * scale;
        texts.push_back({layer.ige, PlaneRect(title.origin.x, y - height, width, height)});
        y -= height;
    }
    return texts;
}

// Rows of equal height under the title, one for each name and in the same order, so that band i
// belongs to name i. With a row height of 15 the origins are -15, -30, -45.
std::vector<IgkLayerText> ColumnCalcController::layoutConventionRows(const PlaneRect& title,
                                                                     const std::vector<std::wstring>& iges,
                                                                     float rowHeight)
{
    std::vector<IgkLayerText> rows;
    float y = 0;
    for (const std::wstring& ige : iges) {
        rows.push_back({ige, PlaneRect(title.origin.x, y - rowHeight, title.size.x, rowHeight)});
        y -= rowHeight;
    }
    return rows;
}

// Builds the index of each layer. The steps depend on each other: the anchors come from the
// rectangles, and the texts from the record, so both must be set before they are used.
std::vector<ColumnLayerItem> ColumnCalcController::buildLayerItems(const std::vector<IgkLayerText>& layers,
                                                                   const StratigraphicIgeTable& records)
{
    std::vector<ColumnLayerItem> items;
    items.reserve(layers.size());
    for (const IgkLayerText& layer : layers) {
        ColumnLayerItem item;
        item.block = layerBlockOver(layer.rect);
        // An IGE without a record keeps an empty index; its item is still made, so items and
        // layers stay in step.
        if (const auto record = records.find(layer.text); record != records.end())
            item.record = record->second.index;
        item.rects = layoutHeaderGrid(indexGridBand(layer.rect));
        item.anchors = anchorPointsOf(item.rects);
        item.texts = buildHeaderTextMap(item);
        items.push_back(std::move(item));
    }
    return items;
}

// Cells are numbered from 1 in the order of the index texts, the same numbers buildHeaderTextMap
// gives. Changing the order of either table alone would put texts in the wrong cells.
std::map<int, PlaneRect> ColumnCalcController::layoutHeaderGrid(const PlaneRect& rect)
{
    const float width = rect.size.x / kIndexGridColumns;
    const float height = rect.size.y / kIndexGridRows;
    const float top = rect.origin.y + rect.size.y;
    std::map<int, PlaneRect> cells;
    for (std::size_t i = 0; i < kIndexGridCells.size(); ++i) {
        const auto [column, row] = kIndexGridCells[i];
        // Row 0 is at the top while an origin is a lower edge, hence the row + 1. In a grid 20
        // wide and 6 high with its top at 0, the first text, in column 0 and row 1, gets x = 0, y
        // = -4 and a size of 4 by 2.
        cells.emplace(int(i) + 1,
                      PlaneRect(rect.origin.x + column * width, top - (row + 1) * height, width, height));
    }
    return cells;
}

// Bottom centres under the same numbers: a cell at (0, -4) of size 4 by 2 has its anchor at (2,
// -4).
std::map<int, SpacePoint> ColumnCalcController::anchorPointsOf(const std::map<int, PlaneRect>& rects)
{
    std::map<int, SpacePoint> anchors;
    for (const auto& [number, rect] : rects)
        anchors.emplace(number, SpacePoint{rect.origin.x + rect.size.x / 2, rect.origin.y, 0});
    return anchors;
}

// Empty parts are included, so the map has an entry for each index text of the record.
std::map<int, std::wstring> ColumnCalcController::buildHeaderTextMap(const ColumnLayerItem& item)
{
    std::map<int, std::wstring> texts;
    for (std::size_t i = 0; i < kColumnLayerIndexTexts.size(); ++i)
        texts.emplace(int(i) + 1, item.record.*kColumnLayerIndexTexts[i]);
    return texts;
}

// Ground codes are copied as they stand, including a code that means none.
std::map<std::wstring, int> ColumnCalcController::copyEntryMap(const StratigraphicIgeTable& records)
{
    std::map<std::wstring, int> codes;
    for (const auto& [ige, record] : records)
        codes.emplace(ige, record.groundCode);
    return codes;
}

// The first cell with the code is taken. Titles come before entries in the list, so a column's
// title is found even after its entries have been added under the same code. Without a match the
// rectangle is a default one.
PlaneRect ColumnCalcController::findKindRect(const ColumnCellList& cells, IgkColumnCode type)
{
    const auto found = std::ranges::find(cells, type, &ColumnCellList::value_type::first);
    return found == cells.end() ? PlaneRect() : found->second->rect;
}

// ---- The conventions ----

ColumnCellList ColumnCalcController::buildConventions(const std::vector<std::wstring>& iges) const
{
    const Language language = languageFromSetting(settings_.get(kReportLanguage));
    const std::vector<IgkPresetColumn>& parts =
        conventionsHaveIndex() ? kColumnPartsWithIndex : kColumnPartsWithoutIndex;

    ColumnCellList cells;
    float width = 0;
    // Titles are built one by one because each takes its x from those already in the list. A part
    // that is excluded or has no title takes no width.
    for (const IgkPresetColumn& part : parts)
        if (!part.excluded)
            if (Ref<IgkCell> title = buildTitleCell(mode_, part.type, cells, language)) {
                // The width is read before the title is moved into the list. The sum becomes the
                // width of the heading, for example 20 + 35 + 120 = 175 for the three titles of a
                // section.
                width += title->rect.size.x;
                cells.emplace_back(int(part.type), std::move(title));
            }
    const std::wstring& heading = language == Language::Russian ? kLegendHeadingRu : kLegendHeadingUa;
    cells.emplace_back(0, makeRef<IgkCommonHeaderCell>(
                              PlaneRect(0, kConventionsTitleHeight, width, kConventionsHeaderHeight), heading,
                              IgkCellKind::Header));

    // The row names are taken from the finished rows, not from the incoming names, which may
    // repeat. Bands and rows then have the same length and order, and buildConventionEntries
    // relies on that.
    const std::vector<ConventionsRow> rows = calcColumns(iges);
    std::vector<std::wstring> rowNames;
    rowNames.reserve(rows.size());
    for (const ConventionsRow& row : rows)
        rowNames.push_back(row.ige);
    const auto rowHeight = float(settings_.get(kConventionsCellHeightSection));
    for (const IgkPresetColumn& part : parts) {
        if (part.excluded)
            continue;
        const std::vector<IgkLayerText> bands =
            layoutConventionRows(findKindRect(cells, int(part.type)), rowNames, rowHeight);
        // A column type without entries gives a null cell and keeps just its title.
        if (Ref<IgkCell> cell = buildConventionEntries(part.type, bands, rows))
            cells.emplace_back(int(part.type), std::move(cell));
    }
    return cells;
}

// The index, hatch and ground of each IGE in its row; the other columns have no entries.
Ref<IgkCell> ColumnCalcController::buildConventionEntries(IgkColumnType type,
                                                          const std::vector<IgkLayerText>& bands,
                                                          const std::vector<ConventionsRow>& rows) const
{
    // The cells get an empty rectangle of their own, since each entry carries its place. Entries
    // pair bands[i] with rows[i], so both lists must come from the same names.
    switch (type) {
    case IgkColumnType::GeologicalIndex: {
        auto cell = makeRef<KVIndexCell>(PlaneRect(), L"", IgkCellKind::Entries);
        cell->items = buildLayerItems(bands, project_.getStratigraphicIges());
        return cell;
    }
    case IgkColumnType::SectionHatch: {
        auto cell = makeRef<IgkHatchCell>(PlaneRect(), L"", IgkCellKind::Entries);
        for (std::size_t i = 0; i < rows.size(); ++i)
            cell->entries.push_back(
                {rows[i].ige, rows[i].hatchCode, rows[i].backgroundCode, bands[i].rect, rows[i].colour});
        return cell;
    }
    case IgkColumnType::Ground: {
        auto cell = makeRef<IgkGroundCell>(PlaneRect(), L"", IgkCellKind::Entries);
        for (std::size_t i = 0; i < rows.size(); ++i)
            cell->entries.push_back({layerBlockOver(bands[i].rect), rows[i].soilText});
        return cell;
    }
    default:
        return {};
    }
}

// The hatch and its colour are those the section's layer bodies take, so that the conventions
// explain them; the settings colours of the soil types apply here under a switch of their own.
ConventionsRow ColumnCalcController::rowOf(const std::wstring& ige) const
{
    // The ground code assigned to the IGE in the project goes first; without one the code of its
    // soil type is used.
    ConventionsRow row;
    row.ige = ige;
    const int groundCode = project_.getIgeGroundCode(ige);
    if (groundCode != kNoGroundCode) {
        row.hatchCode = groundCode;
        // The background code, and the colour that follows from it, are set in this branch alone.
        row.backgroundCode = project_.getIgeBackgroundCode(ige);
        row.colour = backgroundColourOf(row.backgroundCode);
    } else {
        row.hatchCode = soilCodeOf(ige);
        // A ground code without a colour setting leaves the row's colour as it was, and so does
        // the switch when it is off.
        if (settings_.get(kIsPatternSectionConventionsColor))
            row.colour = soilHatchColour(settings_, kSectionSoilColours, row.hatchCode).value_or(row.colour);
    }
    // The text follows the hatch code, so name and hatch agree whichever source the code came
    // from.
    row.soilText = groundNameOf(languageFromSetting(settings_.get(kReportLanguage)), row.hatchCode);
    const StratigraphicIgeTable& records = project_.getStratigraphicIges();
    if (const auto record = records.find(ige); record != records.end())
        row.index = record->second.index;
    return row;
}

// Looks at the stored soil types and, unlike buildSoilTypeMap, does not add missing ones. An IGE
// without a type gives the code for no ground, while a type that has no ground code throws.
int ColumnCalcController::soilCodeOf(const std::wstring& ige) const
{
    const SoundingSoilTypeTable& stored = project_.getSoundingSoilTypes();
    const auto found = stored.find(ige);
    return found == stored.end() ? kNoGroundCode : groundCodeOfSoilType(ige, found->second);
}

// Decides whether the index column is shown. The whole project is asked, not the section at hand,
// so sections calculated from the same records get the same columns. The background code and the
// index text must be found in one and the same record.
bool ColumnCalcController::conventionsHaveIndex() const
{
    return std::ranges::any_of(project_.getStratigraphicIges(), [](const auto& entry) {
        return entry.second.backgroundCode != kNoBackgroundCode && hasIndexText(entry.second.index);
    });
}

} // namespace kv
