#pragma once

#include "constants/codes.h"
#include "geology/columns/column_calc_controller.h"
#include "geology/columns/column_cells.h"
#include "geology/probing/static_graph.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace kv {

// The cells of an engineering-geological column (IGK column) of one excavation, in drawing units
// with y upwards: the titles stand from y = 0 to 50, the header band above them from 50 to 70, and
// the body runs from y = 0 down to -D * f (D the total depth in metres, f the drawing units a
// metre). The header is an `IgkCommonHeaderCell` (its three lines drawn in the order vertical
// scale, collar elevation, total depth), titles and the values of thickness, depth and bottom
// elevation are plain `IgkCell`s, the index column a `KVIndexCell` and the soil descriptions an
// `IgkGroundCell`. Cells are built whole by the calculation and never changed by the drawing.

/// The middle strip of the lithological section over one consistency interval.
struct IgkConsistencyStrip
{
    int code = 0; // ConsistencyCode
    PlaneRect rect;
    friend bool operator==(const IgkConsistencyStrip&, const IgkConsistencyStrip&) = default;
};

/// The lithological section (type 5): two hatch strips 6 wide a layer (`HatchEntry` without a
/// label; left strip first) and the consistency strip 3 wide between them.
class IgkSectionCell : public IgkCell
{
public:
    IgkSectionCell(std::vector<HatchEntry> hatches, std::vector<IgkConsistencyStrip> consistency)
        : IgkCell({}, {}, IgkCellKind::Entries), hatches(std::move(hatches)),
          consistency(std::move(consistency))
    {}

    std::vector<HatchEntry> hatches;
    std::vector<IgkConsistencyStrip> consistency;
};

/// A ground-water observation: its depth as entered, its date, and the level at the column's left
/// edge (x, -depth * f).
struct IgkWaterEntry
{
    std::wstring depthText;
    std::wstring dateText;
    SpacePoint point;
    friend bool operator==(const IgkWaterEntry&, const IgkWaterEntry&) = default;
};

/// The ground water (type 6): the column's rectangle, 15 wide over the whole depth, and its marks.
class IgkWatersCell : public IgkCell
{
public:
    IgkWatersCell(PlaneRect rect, std::vector<IgkWaterEntry> entries)
        : IgkCell(rect, {}, IgkCellKind::Entries), entries(std::move(entries))
    {}

    std::vector<IgkWaterEntry> entries;
};

/// A sample: its laboratory number (0 without laboratory data), kind, depth as entered and level.
struct IgkSampleEntry
{
    int labNumber = 0;
    SampleKind kind = SampleKind::Disturbed;
    std::wstring depthText;
    SpacePoint point;
    friend bool operator==(const IgkSampleEntry&, const IgkSampleEntry&) = default;
};

/// The samples (type 7): the column's rectangle, 15 wide over the whole depth, and its marks.
class IgkTestsCell : public IgkCell
{
public:
    IgkTestsCell(PlaneRect rect, std::vector<IgkSampleEntry> entries)
        : IgkCell(rect, {}, IgkCellKind::Entries), entries(std::move(entries))
    {}

    std::vector<IgkSampleEntry> entries;
};

/// The IGE numbers (type 8): one band 10 wide a layer with the layer's IGE.
class IgkIgesCell : public IgkCell
{
public:
    explicit IgkIgesCell(std::vector<IgkLayerText> entries)
        : IgkCell({}, {}, IgkCellKind::Entries), entries(std::move(entries))
    {}

    std::vector<IgkLayerText> entries;
};

/// The static-probing graph (type 10): its frame from the column's bottom up to the title's lower
/// edge (the mouth 17 below the frame's top), the graph of the point's sounding laid into it, the
/// probe type, and the two points 12 below the frame at 5 % and 95 % of its width between which
/// the legend stands.
class IgkStaticGraphCell : public IgkCell
{
public:
    IgkStaticGraphCell(PlaneRect rect, std::array<SpacePoint, 2> anchors, ProbeType probe, StaticGraph graph)
        : IgkCell(rect, {}, IgkCellKind::Entries), anchors(anchors), probe(probe), graph(std::move(graph))
    {}

    std::array<SpacePoint, 2> anchors;
    ProbeType probe;
    StaticGraph graph;
};

/// The room the inner frame leaves for the stamps below the lowest thing the column draws.
inline constexpr float kIgkStampRoom = 30;

/// The frames of the sheet: each as its upper-left and lower-right corner. The inner frame holds
/// the column with `kIgkStampRoom` below it for the stamps; the outer frame leaves 20 units on the
/// left and 5 elsewhere.
class IgkStampCell : public IgkCell
{
public:
    IgkStampCell(std::array<SpacePoint, 2> outerFrame, std::array<SpacePoint, 2> innerFrame)
        : IgkCell({}, {}, IgkCellKind::Entries), innerFrame(innerFrame), outerFrame(outerFrame)
    {}

    std::array<SpacePoint, 2> innerFrame;
    std::array<SpacePoint, 2> outerFrame;
};

/// The frames of `cell` with both bottoms lowered, where needed, so that the stamp room lies below
/// `lowest`: cells bent to hold their texts and labels moved apart can reach below the body.
IgkStampCell framesHolding(const IgkStampCell& cell, float lowest);

/// The cell types of a column's list besides the column types 1 to 10.
inline constexpr IgkColumnCode kIgkHeaderCellType = 0;
inline constexpr IgkColumnCode kIgkStampCellType = 12;

/// A column of the drawing: its point and its place on the grid of sheets of a common drawing.
struct IgkColumnKey
{
    std::wstring pointName;
    int row = 0;
    int column = 0;
};

/// Names that both begin with a number other than 0 (blanks skipped, a sign, digits: "12", "3а")
/// order by that number, then by their text, so that "1" and "1а" are two columns; the other names
/// by their text, those before "1" ahead of the numbers and the rest after them. Then by row and
/// column.
struct IgkColumnKeyLess
{
    bool operator()(const IgkColumnKey& a, const IgkColumnKey& b) const;
};

/// The calculated columns in drawing order; each list holds the titles, the header, the body cells
/// in preset order and the stamp.
using IgkColumnMap = std::map<IgkColumnKey, ColumnCellList, IgkColumnKeyLess>;

} // namespace kv
