#pragma once

#include "constants/codes.h"
#include "model/entities/gl_object.h"
#include "model/point_order.h"

#include <map>
#include <string_view>

namespace kv {

/// One layer of a point's column: the depth of its bottom below the ground as text, and its frame.
struct WellLayerCell
{
    std::wstring depthText;
    SpacePoint tl;
    SpacePoint tr;
    SpacePoint bl;
    SpacePoint br;
};

/// The pattern of a cell of the fill column; other codes fill with an empty pattern. Every cell, of
/// whatever code, also gets a line along its bottom.
enum class WellFill : int {
    None = 0,
    /// Two horizontal lines every 32 pixels.
    TwoLines = 1,
    /// One horizontal line every 32 pixels.
    OneLine = 2,
    /// A line down the middle of the cell.
    CentreLine = 3,
    /// Diagonals every 16 pixels, rising to the left.
    Diagonals = 4,
    /// Interrupted diagonals.
    BrokenDiagonals = 5,
    /// The same pattern as `BrokenDiagonals`.
    BrokenDiagonalsToo = 6,
    Solid = 7,
};

/// One cell of the fill column and its frame.
struct WellFillCell
{
    WellFill kind = WellFill::None;
    SpacePoint tl;
    SpacePoint tr;
    SpacePoint bl;
    SpacePoint br;
};

/// The layer cells of each point, top cell first; points in the project's order.
using WellLayerColumn = std::map<std::wstring, std::vector<WellLayerCell>, PointNameLess>;
/// The fill cells of each point.
using WellFillColumn = std::map<std::wstring, std::vector<WellFillCell>, PointNameLess>;

/// What a well takes from the project and the settings.
struct WellSite
{
    /// The ground elevation of each point of the layer column; a point not listed stands at 0.
    std::map<std::wstring, float, PointNameLess> groundElevations;
    /// The kind the project keeps for the well's own point; a borehole when it has no such point.
    ExcavationKind kind = ExcavationKind::Borehole;
    Language language = Language::Russian;
};

/// A borehole drawn as a small column on a profile: per layer a frame with its depth on the left,
/// its elevation on the right and a tick at its bottom, a thick left edge, patterns in the cells of
/// the fill column and the label under the column. All of it is made at construction as black
/// records, which the well owns, and answers its flags for all of them at once.
class GLWellDB : public GLObjectDB
{
public:
    static constexpr std::wstring_view kTypeTag = L"GLWellDB";

    /// A point with no layer cells gets neither an edge nor a label.
    GLWellDB(const Id& id, std::wstring name, const WellLayerColumn& layers, const WellFillColumn& fills,
             const WellSite& site, bool highlightAll, std::wstring typeTag = std::wstring(kTypeTag));

    const GLObjectList& getRecords() const { return records_; }
    const std::wstring& getName() const { return name_; }
    const SpacePoint& getColor() const override { return color_; }
    void setColor(const SpacePoint& color) override { color_ = color; }
    /// The outline of the last point's column; borders included.
    const PlaneRect& getSquare() const { return square_; }
    bool squareContains(const PlanePoint& point) const { return square_.contains(point); }

    // The flags of the records; the well's own flags are left alone.
    bool isAnyPicked() const;
    bool isAnySelected() const;
    bool isAnyHighlighted() const;
    void setPickedAll(bool picked);
    void setSelectedAll(bool selected);
    void setHighlightedAll(bool highlighted);

private:
    void addLayerCells(const std::vector<WellLayerCell>& cells, float groundElevation);
    void addFillCell(const WellFillCell& cell);
    void addLabel(const std::vector<WellLayerCell>& cells, const WellSite& site);

    SpacePoint color_;
    std::wstring name_;
    PlaneRect square_;
    GLObjectList records_;
};

} // namespace kv
