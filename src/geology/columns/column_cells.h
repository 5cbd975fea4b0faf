#pragma once

#include "base/geometry.h"
#include "base/mobject.h"
#include "model/layer_records.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kv {

/// What a column cell holds: its header, one text, or entries (index, soil or hatch entries).
enum class IgkCellKind : int {
    Header = 0,
    Text = 1,
    Entries = 2
};

/// One cell of an engineering-geological column: its rectangle on the sheet and its text. Cells are
/// shared by the column map and its moved copies, so moving a cell moves it in both.
class IgkCell : public MObject
{
public:
    IgkCell(PlaneRect rect, std::wstring text, IgkCellKind kind)
        : rect(rect), text(std::move(text)), kind(kind)
    {}

    /// Moves what the cell draws by (dx, dy).
    virtual void moveBy(float dx, float dy);

    PlaneRect rect;
    std::wstring text;
    IgkCellKind kind;
};

/// The head of a column: its title, the collar elevation, the total depth and the vertical scale (in a
/// log column each a whole line of the header, caption and unit included).
class IgkCommonHeaderCell : public IgkCell
{
public:
    using IgkCell::IgkCell;

    std::wstring collarElevation;
    std::wstring totalDepth;
    std::wstring verticalScale;
};

/// The outline of one layer in a column: a rectangle from `first` (upper left) to `second` (lower
/// right) whose upper and lower line can each bend down through a pair of points at 5 % and 95 %
/// of its width, and the box and point of its text.
struct ColumnLayerBlock
{
    SpacePoint first;
    SpacePoint second;
    std::optional<SpacePoint> upperLeft; // the upper bend, the lower pair of the block above
    std::optional<SpacePoint> upperRight;
    std::optional<SpacePoint> lowerLeft; // the lower bend
    std::optional<SpacePoint> lowerRight;
    SpacePoint textTopLeft;
    SpacePoint textBottomRight;
    SpacePoint textPoint;
};

/// One layer of an index column: its block, its index (the model's record) and, for each index part
/// (1 to 11), the rectangle, anchor point and text of the part.
struct ColumnLayerItem
{
    ColumnLayerBlock block;
    ColumnLayerRecord record;
    std::map<int, PlaneRect> rects;
    std::map<int, SpacePoint> anchors;
    std::map<int, std::wstring> texts;
};

/// The geological-index column: one item a layer or row, in order from the top.
class KVIndexCell : public IgkCell
{
public:
    using IgkCell::IgkCell;
    void moveBy(float dx, float dy) override;

    std::vector<ColumnLayerItem> items;
};

/// One hatched row: the label, the ground and background codes, the rectangle and a colour of
/// 0..255 a channel; (0, 0, 0) takes the colour of the background code.
struct HatchEntry
{
    std::wstring label;
    int hatchCode = 0;
    int backgroundCode = 0;
    PlaneRect rect;
    std::array<int, 3> colour{0, 0, 0};
};

/// The hatch column: one hatched row a layer or IGE, in order from the top.
class IgkHatchCell : public IgkCell
{
public:
    using IgkCell::IgkCell;
    void moveBy(float dx, float dy) override;

    std::vector<HatchEntry> entries;
};

/// One soil description: its block and text. The sheet lays the text out once it is measured.
struct SoilEntry
{
    ColumnLayerBlock block;
    std::wstring text;
};

/// The soil-description column: one entry a layer or IGE, in order from the top.
class IgkGroundCell : public IgkCell
{
public:
    using IgkCell::IgkCell;
    void moveBy(float dx, float dy) override;

    std::vector<SoilEntry> entries;
};

/// The column types of a column's cells (1 to 11).
using IgkColumnCode = int;

/// The cells of one column, in drawing order.
using ColumnCellList = std::vector<std::pair<IgkColumnCode, Ref<IgkCell>>>;
/// The calculated columns by name.
using ColumnMap = std::map<std::wstring, ColumnCellList>;

} // namespace kv
