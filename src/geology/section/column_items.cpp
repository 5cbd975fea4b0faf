/*
 * Turns borehole logs and depth-keyed tables into drawing geometry for the columns of a section or
 * profile. placeColumns comes first: it gives each column its x and mouth y, and the builders take
 * that list, turning a depth into a y as the mouth's y less the depth times the column's factor
 * from the ColumnLayout. Data is looked up by borehole name, while results are keyed by the whole
 * column, so an edge column can share its borehole's data under an entry of its own. The look-ups
 * at the end read the cells made by buildColumnCells.
 */
#include "geology/section/column_items.h"

#include "base/mexception.h"
#include "constants/section_texts.h"
#include "geology/row_texts.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

// Depths are compared as floats, in findCell after parsing one from text, so exact equality could
// miss a match.
constexpr float kDepthTolerance = 1e-5f;

// The elevation is looked up by name, so an edge column stands at the same height as its borehole.
ColumnEntry placed(const BoreholeRef& column, float x, const BoreholeLogs& logs, const RulerMarks& marks)
{
    return {column, x, getDrawingYAt(marks, logs.mouthElevation(column.name))};
}

// Keeps the borehole's name, which is what the log and table look-ups go by; the edge flag is what
// the builders test to leave such a column out.
BoreholeRef edgeColumnOf(const BoreholeRef& borehole)
{
    return {borehole.name, int(ExcavationKind::Virtual), true};
}

/// The top and bottom lines of a strip of the column between two depths.
std::pair<std::array<SpacePoint, 2>, std::array<SpacePoint, 2>>
stripEdges(const ColumnEntry& column, float from, float to, const ColumnLayout& layout)
{
    // The y falls as depth grows: with a mouth at y 500 and factor 10, the strip from 2 to 5 runs
    // from y 480 down to 450.
    const float factor = layout.factorOf(column.column);
    const float yTop = column.y - from * factor;
    const float yBottom = column.y - to * factor;
    const float left = column.x + layout.cellLeft;
    const float right = column.x + layout.cellRight;
    return {{SpacePoint{left, yTop, 0}, SpacePoint{right, yTop, 0}},
            {SpacePoint{left, yBottom, 0}, SpacePoint{right, yBottom, 0}}};
}

// A depth text that gives no number counts as 0 and puts the mark at the mouth.
SpacePoint markPoint(const ColumnEntry& column, float dx, const std::wstring& depthText,
                     const ColumnLayout& layout)
{
    return {column.x + dx, column.y - readFloatOr(depthText, 0) * layout.factorOf(column.column), 0};
}

/// One item a row of the column's borehole, in the table's order, under the column's key.
template <class Items, class Table, class MakeItem>
Items collectItems(const std::vector<ColumnEntry>& columns, const Table& table, bool edgeColumnsToo,
                   MakeItem makeItem)
{
    Items items;
    for (const ColumnEntry& column : columns) {
        if (column.column.edge && !edgeColumnsToo)
            continue;
        const auto [first, last] = table.equal_range(PointRows{column.column.name});
        // The key is created only when a row is pushed, which keeps columns without rows out of
        // the map.
        for (auto row = first; row != last; ++row)
            items[column.column].push_back(makeItem(column, *row));
    }
    return items;
}

// Takes the first cell that matches. The pointer leads into `cells` and holds only while that map
// is left unchanged.
const LayerCell* findCell(const ColumnCells& cells, const BoreholeRef& column, float depth)
{
    auto it = cells.find(column);
    if (it == cells.end())
        return nullptr;
    for (const LayerCell& cell : it->second)
        if (std::fabs(readFloatOr(cell.depthToText, 0) - depth) < kDepthTolerance)
            return &cell;
    return nullptr;
}

} // namespace

float ColumnLayout::factorOf(const BoreholeRef& column) const
{
    auto it = columnFactors.find(column);
    return it == columnFactors.end() ? verticalFactor : it->second;
}

// `verticalFactor` stays 0 here, so a column missing from `factors` would have all its depths
// drawn at the mouth's y; the map has to cover each column that is drawn.
ColumnLayout profileColumnLayout(ColumnFactors factors)
{
    ColumnLayout layout;
    layout.cellLeft = 0;
    layout.cellRight = 3;
    layout.waterMarkX = 0;
    layout.sampleMarkX = 0;
    layout.columnFactors = std::move(factors);
    return layout;
}

// With factor 2, start 10, one gap of 30 and end 5, the columns stand at x 0 (edge), 20, 80 and 90
// (edge). With start 0 there is no leading edge column and the first borehole itself stands at 0.
std::vector<ColumnEntry> placeColumns(const std::vector<BoreholeRef>& boreholes, const ColumnSpacing& spacing,
                                      const BoreholeLogs& logs, const RulerMarks& marks)
{
    std::vector<ColumnEntry> columns;
    if (boreholes.empty())
        return columns;
    const float h = spacing.horizontalFactor;
    if (spacing.startDistance != 0)
        columns.push_back(placed(edgeColumnOf(boreholes.front()), 0, logs, marks));
    float x = h * float(spacing.startDistance);
    for (std::size_t i = 0; i < boreholes.size(); ++i) {
        if (i > 0)
            x += h * logs.pointDistance(boreholes[i - 1].name, boreholes[i].name);
        columns.push_back(placed(boreholes[i], x, logs, marks));
    }
    if (spacing.endDistance != 0)
        columns.push_back(
            placed(edgeColumnOf(boreholes.back()), x + h * float(spacing.endDistance), logs, marks));
    return columns;
}

// When a column occurs twice, emplace keeps the position of its first entry.
ColumnPositions toPositions(const std::vector<ColumnEntry>& columns)
{
    ColumnPositions positions;
    for (const ColumnEntry& entry : columns)
        positions.emplace(entry.column, PlanePoint{entry.x, entry.y});
    return positions;
}

namespace {

MException noLithology(const BoreholeLogs& logs, const std::wstring& column)
{
    return MException(kNoLithologyMessage + logs.kindLabel(column) + column + kBuildImpossibleSuffix);
}

} // namespace

// One column without layers stops the whole build, and the check runs before the column's key is
// created, so each column in a returned map has at least one cell.
ColumnCells buildColumnCells(const std::vector<ColumnEntry>& columns, const BoreholeLogs& logs,
                             const ColumnLayout& layout)
{
    ColumnCells cells;
    for (const ColumnEntry& entry : columns) {
        const std::vector<LogLayer> layers = logs.layers(entry.column.name);
        if (layers.empty())
            throw noLithology(logs, entry.column.name);
        std::vector<LayerCell>& column = cells[entry.column];
        float top = 0;
        for (const LogLayer& layer : layers) {
            // A layer stores only the depth of its bottom; its top is the bottom of the layer
            // before it, so the layers must come from the top down.
            const auto [topEdge, bottomEdge] = stripEdges(entry, top, layer.depth, layout);
            column.push_back({layer.ige, layer.depthText, topEdge, bottomEdge});
            top = layer.depth;
        }
    }
    return cells;
}

// Unlike buildColumnCells, this accepts a column without layers and simply leaves it out of the
// map.
SkeletonMarks buildSkeletonMarks(const std::vector<ColumnEntry>& columns, const BoreholeLogs& logs,
                                 const ColumnLayout& layout)
{
    SkeletonMarks marks;
    for (const ColumnEntry& entry : columns) {
        const float factor = layout.factorOf(entry.column);
        for (const LogLayer& layer : logs.layers(entry.column.name))
            marks[entry.column].push_back(
                {layer.ige, SpacePoint{entry.x + layout.cellLeft, entry.y - layer.depth * factor, 0}});
    }
    return marks;
}

ConsistencyCells buildConsistencyCells(const std::vector<ColumnEntry>& columns, const ConsistencyTable& table,
                                       const ColumnLayout& layout)
{
    ConsistencyCells cells;
    for (const ColumnEntry& column : columns) {
        if (column.column.edge)
            continue;
        // Each row ends an interval that starts at the row before it.
        float top = 0;
        // Rows ending at 1.5 and 4 give strips 0 to 1.5 and 1.5 to 4. Since each strip needs the
        // row before it, this walks the rows itself instead of using collectItems.
        const auto [first, last] = table.equal_range(PointRows{column.column.name});
        for (auto row = first; row != last; ++row) {
            const float bottom = readFloatOr(row->first.second, 0);
            const auto [topEdge, bottomEdge] = stripEdges(column, top, bottom, layout);
            cells[column.column].push_back({row->second, topEdge, bottomEdge});
            top = bottom;
        }
    }
    return cells;
}

WaterMarks buildWaterMarks(const std::vector<ColumnEntry>& columns, const WaterLevelTable& table,
                           const ColumnLayout& layout)
{
    return collectItems<WaterMarks>(columns, table, true, [&](const ColumnEntry& column, const auto& row) {
        return WaterMark{row.first.second, waterDateText(row.second),
                         markPoint(column, layout.waterMarkX, row.first.second, layout)};
    });
}

SampleMarks buildSampleMarks(const std::vector<ColumnEntry>& columns, const SampleTable& table,
                             const LabSampleTable* lab, const ColumnLayout& layout)
{
    return collectItems<SampleMarks>(columns, table, false, [&](const ColumnEntry& column, const auto& row) {
        const LabSampleData* data = nullptr;
        if (lab) {
            // The laboratory table is searched with the sample row's own key. The mark keeps a
            // pointer to the record, not a copy, so `lab` must outlive the marks.
            auto found = lab->find(row.first);
            data = found == lab->end() ? nullptr : &found->second;
        }
        return SampleMark{data, row.second, row.first.second,
                          markPoint(column, layout.sampleMarkX, row.first.second, layout)};
    });
}

namespace {

constexpr float kLastGraphWidth = 300;
constexpr float kGraphExtraHeight = 100;
constexpr float kGraphTitleHeight = 17;
/// The graph stands this far right of the column's strip, clear of the depth and elevation texts of
/// the layers, the water levels' elevations and the samples' numbers written beside the column.
constexpr float kGraphGap = 20;
/// A water level's elevation is written centred 32 right of its mark, a text up to about 8 wide;
/// where the marks stand at the column, as on a profile, the graph starts right of it.
constexpr float kWaterTextsReach = 40;

float graphWidth(float space, int widthSetting)
{
    switch (widthSetting) {
    case 0:
        return space / 3;
    case 1:
        return space * 0.5f;
    default:
        return space;
    }
}

/// The graph is drawn 100 units deeper where its end would otherwise crowd the log's bottom.
bool graphGrows(float logDepth, float soundingDepth)
{
    // With a log of 10, a sounding to 9 grows the graph (difference 1), one to 8 does not
    // (difference 2), and any sounding clearly deeper than 10 does.
    const float difference = std::fabs(soundingDepth - logDepth);
    return soundingDepth > logDepth || difference < kDepthTolerance ||
           (difference > 0.1f && difference <= 1.5f);
}

std::vector<StaticGraphLayer> graphLayers(const BoreholeLogs& logs, const std::wstring& borehole)
{
    std::vector<StaticGraphLayer> layers;
    for (const LogLayer& layer : logs.layers(borehole))
        layers.push_back({layer.ige, layer.depth});
    return layers;
}

} // namespace

StaticGraphs placeStaticGraphs(const std::vector<ColumnEntry>& columns, const BoreholeLogs& logs,
                               const SoundingLookup& soundings, int widthSetting, const ColumnLayout& layout)
{
    StaticGraphs graphs;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const ColumnEntry& column = columns[i];
        const std::optional<SoundingInfo> sounding = soundings(column.column.name);
        if (!sounding)
            continue;
        // The space runs from column x to column x, though the frame starts further right. Both
        // neighbours have the same offset, so a full-width frame ends where the next column's
        // graph would begin. An edge column counts as the next column too.
        const float space = i + 1 < columns.size() ? columns[i + 1].x - column.x : kLastGraphWidth;
        const float logDepth = logs.depth(column.column.name);
        const float factor = layout.factorOf(column.column);
        // The deeper of the two sets the height: a log of 10 and a sounding of 12 at factor 10
        // give 120, and 220 once the graph grows.
        float height = factor * std::max(logDepth, sounding->depth);
        if (graphGrows(logDepth, sounding->depth))
            height += kGraphExtraHeight;
        // In a section the strip decides, 100.5 + 20 = 120.5 against 80 + 40 = 120; in a profile
        // the water texts do, 0 + 40 against 0 + 20.
        const float x =
            column.x + std::max(layout.cellLeft + kGraphGap, layout.waterMarkX + kWaterTextsReach);
        // The rectangle starts at its low y. The title height is added to the height alone, so it
        // rises above the mouth and the depths below keep their place.
        const PlaneRect frame(x, column.y - height, graphWidth(space, widthSetting),
                              height + kGraphTitleHeight);
        graphs.emplace(column.column,
                       StaticGraphPlacement{
                           sounding->kind, frame,
                           buildStaticGraph({frame, factor, probeTypeOfKind(sounding->kind),
                                             sounding->readings, graphLayers(logs, column.column.name)})});
    }
    return graphs;
}

std::optional<SpacePoint> findLayerPoint(const ColumnCells& cells, const BoreholeRef& column, float depth)
{
    const LayerCell* cell = findCell(cells, column, depth);
    return cell ? std::optional(cell->bottomEdge[0]) : std::nullopt;
}

std::optional<SpacePoint> findCellPoint(const ColumnCells& cells, const BoreholeRef& column, float depth)
{
    const LayerCell* cell = findCell(cells, column, depth);
    return cell ? std::optional(cell->topEdge[0]) : std::nullopt;
}

std::optional<SpacePoint> findColumnBottomPoint(const ColumnCells& cells, const BoreholeRef& column)
{
    // An empty cell list is ruled out as well, since back() needs an element.
    auto it = cells.find(column);
    if (it == cells.end() || it->second.empty())
        return std::nullopt;
    return it->second.back().bottomEdge[0];
}

} // namespace kv
