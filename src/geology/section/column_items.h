#pragma once

#include "geology/probing/static_graph.h"
#include "geology/section/borehole_logs.h"
#include "geology/section/column_positions.h"
#include "geology/section/ruler.h"
#include "model/project/project_records.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace kv {

/// One logged layer as its column draws it: a strip 3 units wide from its top to its bottom line,
/// each line left end first.
struct LayerCell
{
    std::wstring igeName;
    std::wstring depthToText; // the depth of the layer's bottom as entered
    std::array<SpacePoint, 2> topEdge;
    std::array<SpacePoint, 2> bottomEdge;
    friend bool operator==(const LayerCell&, const LayerCell&) = default;
};

/// The cells of every column of a section, the layers from the top down.
using ColumnCells = std::map<BoreholeRef, std::vector<LayerCell>, BoreholeRefLess>;

/// In the section modes the column strip stands this far right of its column's x, and the column
/// items stand at these distances from it.
inline constexpr float kCellLeft = 100.5f;
inline constexpr float kCellRight = 103.5f;
inline constexpr float kWaterMarkX = 80.f;
inline constexpr float kSampleMarkX = 108.f;

/// The drawing units a metre of depth of single columns.
using ColumnFactors = std::map<BoreholeRef, float, BoreholeRefLess>;

/// Where a drawing puts a column's strip and the items beside it, measured from the column's x, and
/// how many drawing units a metre of depth takes. A section's layout has one factor for every
/// column; a profile stands the strip at x .. x + 3 with its items at x, and takes each column's
/// factor from the record that covers it.
struct ColumnLayout
{
    /// A section's layout with `verticalFactor` in every column.
    ColumnLayout(float verticalFactor = 0) : verticalFactor(verticalFactor) {}

    float cellLeft = kCellLeft;
    float cellRight = kCellRight;
    float waterMarkX = kWaterMarkX;
    float sampleMarkX = kSampleMarkX;
    float verticalFactor = 0;    // where `columnFactors` has no entry
    ColumnFactors columnFactors; // the columns with a factor of their own

    float factorOf(const BoreholeRef& column) const;
};

/// The layout of a profile drawing, the columns' factors given.
ColumnLayout profileColumnLayout(ColumnFactors factors);

/// How a section line spaces its columns.
struct ColumnSpacing
{
    float horizontalFactor = 0; // drawing units a metre
    unsigned startDistance = 0; // metres before the first borehole; a virtual edge column when set
    unsigned endDistance = 0;   // metres after the last borehole; a virtual edge column when set
};

/// The columns of a section line from left to right: a virtual edge column at x 0 when the line
/// starts before its first borehole, each borehole at the scaled distance from its left neighbour,
/// a virtual edge column after the last borehole when the line runs on. Each column's mouth y comes
/// from the ruler. Edge columns are entries of their own beside their boreholes (`edge` set, kind 4).
std::vector<ColumnEntry> placeColumns(const std::vector<BoreholeRef>& boreholes, const ColumnSpacing& spacing,
                                      const BoreholeLogs& logs, const RulerMarks& marks);
ColumnPositions toPositions(const std::vector<ColumnEntry>& columns);

/// The lithology cells of every placed column, in the layout's strip, its column's factor of drawing
/// units a metre below its mouth. A column without logged layers throws MException "Нет литологии для: " +
/// the point's kind label + its name + ". Формирование не возможно!".
ColumnCells buildColumnCells(const std::vector<ColumnEntry>& columns, const BoreholeLogs& logs,
                             const ColumnLayout& layout);

/// A boundary label of the skeleton view: the IGE above the boundary at the column's left side.
struct SkeletonMark
{
    std::wstring igeName;
    SpacePoint point;
    friend bool operator==(const SkeletonMark&, const SkeletonMark&) = default;
};
using SkeletonMarks = std::map<BoreholeRef, std::vector<SkeletonMark>, BoreholeRefLess>;

/// One label at the bottom of each logged layer of every column, edge columns included.
SkeletonMarks buildSkeletonMarks(const std::vector<ColumnEntry>& columns, const BoreholeLogs& logs,
                                 const ColumnLayout& layout);

// The items beside the columns, one list a column; a column without rows has no entry. Each item
// takes its column's x once.

/// One consistency interval of a borehole, as a strip beside its column.
struct ConsistencyCell
{
    ConsistencyCode code = 0;
    std::array<SpacePoint, 2> topEdge;
    std::array<SpacePoint, 2> bottomEdge;
    friend bool operator==(const ConsistencyCell&, const ConsistencyCell&) = default;
};
using ConsistencyCells = std::map<BoreholeRef, std::vector<ConsistencyCell>, BoreholeRefLess>;

/// A ground-water observation at its depth, left of the column.
struct WaterMark
{
    std::wstring depthText;
    std::wstring dateText; // "dd.MM.yyyy"; a year below 2000 is taken after it
    SpacePoint point;
    friend bool operator==(const WaterMark&, const WaterMark&) = default;
};
using WaterMarks = std::map<BoreholeRef, std::vector<WaterMark>, BoreholeRefLess>;

/// A sample at its depth, right of the column.
struct SampleMark
{
    const LabSampleData* labData = nullptr; // the project's record, null when the sample has none
    SampleKind sampleKind = SampleKind::Disturbed;
    std::wstring depthText;
    SpacePoint point;
    friend bool operator==(const SampleMark&, const SampleMark&) = default;
};
using SampleMarks = std::map<BoreholeRef, std::vector<SampleMark>, BoreholeRefLess>;

/// The consistency strips of the boreholes' columns (edge columns have none).
ConsistencyCells buildConsistencyCells(const std::vector<ColumnEntry>& columns, const ConsistencyTable& table,
                                       const ColumnLayout& layout);
/// The water marks of every column, an edge column showing its borehole's observations.
WaterMarks buildWaterMarks(const std::vector<ColumnEntry>& columns, const WaterLevelTable& table,
                           const ColumnLayout& layout);
/// The sample marks of the boreholes' columns (edge columns have none), with their laboratory
/// records when `lab` holds them.
SampleMarks buildSampleMarks(const std::vector<ColumnEntry>& columns, const SampleTable& table,
                             const LabSampleTable* lab, const ColumnLayout& layout);

/// A point's static-probing sounding as its graph needs it.
struct SoundingInfo
{
    int kind = 0;    // the sounding kind found, 0 tried before 1; it gives the probe type
    float depth = 0; // the depth of its last reading
    std::vector<StaticReading> readings;
};
/// The sounding of a point; none when it has no sounding of kind 0 or 1.
using SoundingLookup = std::function<std::optional<SoundingInfo>(const std::wstring& point)>;

/// A static-probing graph beside its column: its frame in drawing units, the mouth 17 below the
/// frame's top, and the graph of the sounding laid into it.
struct StaticGraphPlacement
{
    int soundingKind = 0;
    PlaneRect frame;
    StaticGraph graph;
    friend bool operator==(const StaticGraphPlacement&, const StaticGraphPlacement&) = default;
};
using StaticGraphs = std::map<BoreholeRef, StaticGraphPlacement, BoreholeRefLess>;

/// The frames of the graphs of every column whose point has a sounding, each 20 units right of
/// the left side of its column's strip, clear of the texts beside the column. A graph takes the space to
/// the next column (300 units after the last one): a third of it for `widthSetting` 0, half for 1,
/// all of it otherwise. It reaches as deep as the log or the sounding, 100 units further where the
/// two depths are close or the sounding goes deeper. The graph shows the readings and a marker at
/// each layer bottom of the log that the sounding reaches, with the column's factor as its depth
/// scale where the automatic one would leave the sounding's end below the frame.
StaticGraphs placeStaticGraphs(const std::vector<ColumnEntry>& columns, const BoreholeLogs& logs,
                               const SoundingLookup& soundings, int widthSetting, const ColumnLayout& layout);

// Look-ups of the layer analysis on a column's cells; a missing column or depth gives none.
/// The left end of the bottom line of the first cell whose depth lies within 1e-5 of `depth`.
std::optional<SpacePoint> findLayerPoint(const ColumnCells& cells, const BoreholeRef& column, float depth);
/// The left end of the top line of that cell.
std::optional<SpacePoint> findCellPoint(const ColumnCells& cells, const BoreholeRef& column, float depth);
/// The left end of the bottom line of the column's last cell.
std::optional<SpacePoint> findColumnBottomPoint(const ColumnCells& cells, const BoreholeRef& column);

} // namespace kv
