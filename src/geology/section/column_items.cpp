#include "geology/section/column_items.h"

#include "base/mexception.h"
#include "platform/numbers.h"

#include <cmath>

namespace kv {

namespace {

constexpr float kDepthTolerance = 1e-5f;

ColumnEntry placed(const BoreholeRef& column, float x, const BoreholeLogs& logs, const RulerMarks& marks)
{
    return {column, x, getDrawingYAt(marks, logs.mouthElevation(column.name))};
}

BoreholeRef edgeColumnOf(const BoreholeRef& borehole)
{
    return {borehole.name, int(ExcavationKind::Virtual), true};
}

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
        columns.push_back(placed(edgeColumnOf(boreholes.back()), x + h * float(spacing.endDistance), logs, marks));
    return columns;
}

ColumnPositions toPositions(const std::vector<ColumnEntry>& columns)
{
    ColumnPositions positions;
    for (const ColumnEntry& entry : columns)
        positions.emplace(entry.column, PlanePoint{entry.x, entry.y});
    return positions;
}

ColumnCells buildColumnCells(const std::vector<ColumnEntry>& columns, const BoreholeLogs& logs,
                             float verticalFactor)
{
    ColumnCells cells;
    for (const ColumnEntry& entry : columns) {
        const std::vector<LogLayer> layers = logs.layers(entry.column.name);
        if (layers.empty())
            throw MException(L"Нет литологии для: " + logs.kindLabel(entry.column.name) + entry.column.name +
                             L". Формирование не возможно!");
        std::vector<LayerCell>& column = cells[entry.column];
        float top = 0;
        for (const LogLayer& layer : layers) {
            const float yTop = entry.y - top * verticalFactor;
            const float yBottom = entry.y - layer.depth * verticalFactor;
            column.push_back({layer.ige,
                              layer.depthText,
                              {SpacePoint{entry.x + kCellLeft, yTop, 0}, SpacePoint{entry.x + kCellRight, yTop, 0}},
                              {SpacePoint{entry.x + kCellLeft, yBottom, 0},
                               SpacePoint{entry.x + kCellRight, yBottom, 0}}});
            top = layer.depth;
        }
    }
    return cells;
}

SkeletonMarks buildSkeletonMarks(const std::vector<ColumnEntry>& columns, const BoreholeLogs& logs,
                                 float verticalFactor)
{
    SkeletonMarks marks;
    for (const ColumnEntry& entry : columns) {
        for (const LogLayer& layer : logs.layers(entry.column.name))
            marks[entry.column].push_back(
                {layer.ige, SpacePoint{entry.x + kCellLeft, entry.y - layer.depth * verticalFactor, 0}});
    }
    return marks;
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
    auto it = cells.find(column);
    if (it == cells.end() || it->second.empty())
        return std::nullopt;
    return it->second.back().bottomEdge[0];
}

} // namespace kv
