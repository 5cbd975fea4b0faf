#pragma once

#include "base/geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace kv {

// The records of one layer between two neighbouring columns of a section and of the layer bodies
// cut from it. Drawing units: x to the right along the section line, y upwards, z carried as given.

/// The role of a point in a body's contour, edges and pinch-out records.
enum class CornerFlag : int {
    LeftStart = 0,
    RightStart = 1,
    RightEnd = 2,
    LeftEnd = 3,
    Vertex = 4,   // any other contour vertex: relief, boundary, lower-boundary point
    OnColumn = 5, // in edges and pinch-out records
    PinchOut = 6,
    Centre = 7, // a point placed at the centroid of the pair, in a pinch-out record
    None = 8,   // an argument meaning that no flag is meant
};

/// The two columns of a pair; the numbers are the codes the layer analysis passes around.
enum class PairSide : int {
    Left = 1,
    Right = 2
};

inline constexpr PairSide otherSide(PairSide side)
{
    return side == PairSide::Left ? PairSide::Right : PairSide::Left;
}

/// Exact equality of all three coordinates.
inline bool pointsEqual3(const SpacePoint& a, const SpacePoint& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
inline bool pointsDiffer3(const SpacePoint& a, const SpacePoint& b)
{
    return !pointsEqual3(a, b);
}

/// Each component divided by `s`; `p` itself when `s` is 0.
SpacePoint dividePoint(const SpacePoint& p, float s);

/// A layer boundary met inside the pair's layer in one column.
struct LayerEntry
{
    std::wstring code;      // the IGE of the layer that ends at the boundary (above it)
    int number = 0;         // its place in the stratigraphic order; larger lies lower
    std::wstring depthText; // the lithology row's depth as entered
    SpacePoint top;         // on the column at the boundary's depth
    SpacePoint bottom;      // on the column edge facing the other column: the contour point

    LayerEntry() = default;
    LayerEntry(std::wstring code_, int number_, std::wstring depthText_, SpacePoint top_, SpacePoint bottom_)
        : code(std::move(code_)), number(number_), depthText(std::move(depthText_)), top(top_),
          bottom(bottom_)
    {}
    friend bool operator==(const LayerEntry&, const LayerEntry&) = default;
};

/// What one column of a pair knows of the pair's layer.
struct ColumnSide
{
    std::wstring name;         // the borehole
    int pointKind = 0;         // 4: a virtual column without drawn width
    std::wstring topDepthText; // "0.0": the layer starts at the ground; empty when unset
    std::wstring bottomDepthText;
    SpacePoint start; // the layer's top on the facing edge
    SpacePoint end;   // the layer's bottom on the facing edge
    std::vector<LayerEntry> entries;

    /// The layer pinches out at this column.
    bool hasNoThickness() const { return pointsEqual3(start, end); }
    /// The entry at `index`; std::out_of_range when there is none.
    const LayerEntry& entry(std::size_t index) const;
    void removeLayer(std::size_t index);

    friend bool operator==(const ColumnSide&, const ColumnSide&) = default;
};

/// A point of a body with its role.
struct CornerEntry
{
    SpacePoint point;
    int flag = 0;

    CornerEntry() = default;
    CornerEntry(SpacePoint point_, int flag_) : point(point_), flag(flag_) {}
    CornerEntry(SpacePoint point_, CornerFlag flag_) : point(point_), flag(static_cast<int>(flag_)) {}
    static CornerEntry fromPointAndFlag(const SpacePoint& point, CornerFlag flag) { return {point, flag}; }
    friend bool operator==(const CornerEntry&, const CornerEntry&) = default;
};

/// The upper and the lower point of a body on one side, or the two ends of a segment.
struct CornerPair
{
    CornerEntry first;
    CornerEntry second;
    friend bool operator==(const CornerPair&, const CornerPair&) = default;
};

/// A corner and where it lies along its segment: 0 at the segment's first point, 0.5 halfway.
struct NumberedCorner
{
    CornerEntry corner;
    float fraction = 0;
    friend bool operator==(const NumberedCorner&, const NumberedCorner&) = default;
};

/// The fraction of `p` along a-b; 0 for a segment of zero length.
float fractionAlong(const SpacePoint& a, const SpacePoint& b, const SpacePoint& p);

/// A pinch-out record: the corner and the segment it lies on.
struct CornerRecord
{
    NumberedCorner corner;
    CornerPair segment;
    friend bool operator==(const CornerRecord&, const CornerRecord&) = default;
};

/// Four corners of a body, all (0, 0, 0) with flag 0 until set.
struct CornerSet
{
    CornerEntry entries[4];
    friend bool operator==(const CornerSet&, const CornerSet&) = default;
};

/// A closed contour, from its last entry back to its first.
using Contour = std::vector<CornerEntry>;
using Segment = std::vector<SpacePoint>; // always two points

/// Pair kinds of the layer analysis.
inline constexpr int kPairPlain = 0;
/// The bottom pair below a higher left mouth whose right log has ended.
inline constexpr int kPairBottomRightEnds = 5;
inline constexpr int kPairNoCommonLayer = 18;
/// A pair that gets no bodies.
inline constexpr int kPairNothing = 20;

/// One layer between two neighbouring columns. The working lists are scratch state of the case
/// builders: a copy starts them empty and `assign` leaves the target's as they are.
class ColumnPair
{
public:
    int kind = 0;     // 0 plain, 5 a bottom variant, 18 no common layer, 20 nothing to build
    std::wstring key; // the layer's IGE
    int number = 0;   // the layer number of `key`
    ColumnSide left;
    ColumnSide right;

    // Working lists.
    std::vector<SpacePoint> points; // further vertices of the lower boundary, right end to left end
    std::vector<Segment> edgeSegments;
    std::vector<Segment> contourSegments;
    std::vector<int> numbers;
    std::vector<int> leftNumbers;  // distinct, descending
    std::vector<int> rightNumbers; // distinct, descending
    std::vector<int> leftEntryNumbers;
    std::vector<int> rightEntryNumbers;

    ColumnPair() = default;
    ColumnPair(std::wstring key_, int number_, int kind_, ColumnSide left_, ColumnSide right_)
        : kind(kind_), key(std::move(key_)), number(number_), left(std::move(left_)), right(std::move(right_))
    {}
    ColumnPair(const ColumnPair& other)
        : ColumnPair(other.key, other.number, other.kind, other.left, other.right)
    {}
    ColumnPair& operator=(const ColumnPair& other);
    ColumnPair(ColumnPair&&) = default;
    ColumnPair& operator=(ColumnPair&&) = default;

    /// Takes kind, key, number and both sides; keeps this pair's working lists.
    void assign(const ColumnPair& other) { *this = other; }

    ColumnSide& side(PairSide s) { return s == PairSide::Left ? left : right; }
    const ColumnSide& side(PairSide s) const { return s == PairSide::Left ? left : right; }
    std::vector<int>& sideNumbers(PairSide s) { return s == PairSide::Left ? leftNumbers : rightNumbers; }
    std::vector<int>& sideEntryNumbers(PairSide s)
    {
        return s == PairSide::Left ? leftEntryNumbers : rightEntryNumbers;
    }

    // Queries on the entries; n is a layer number.
    bool hasNoLayers() const { return left.entries.empty() && right.entries.empty(); }
    /// 1 when a left entry has number n, else 2 when a right one has it, else 0.
    int findLayerSide(int n) const;
    /// 2 when a right entry has number n, else 1.
    int getRightNumberState(int n) const;
    /// The index of the last right entry with number n, else of the last left one; 0 when none.
    std::size_t findLayerIndex(int n) const;
    /// The code of the first right entry with number n, else of the first left one; empty when none.
    std::wstring findLayerCode(int n) const;
    /// An entry of either side has number n, or n is the pair's own number (unless both sides have
    /// entries and the kind is 0).
    bool containsNumber(int n) const;
    bool containsSideNumber(PairSide s, int n) const;
    int getMaxLayerNumber() const;
    int getMinLayerNumber() const;
    /// The pair's number lies above (is smaller than) the side's last entry's; the side has entries.
    bool isBeforeLastLayer(PairSide s) const;
    bool isAfterNumber(int n) const { return n < number; }
    /// No entry of the side lies below the pair's layer.
    bool areLayersNotAfter(PairSide s) const;
    /// The side's second entry is of the pair's key; std::out_of_range with fewer than two entries.
    bool isSecondEntryOfKey(PairSide s) const;
    /// The layer starts at the ground in both columns.
    bool hasTextsOnBothSides() const;
    /// The code of the layer meeting p: the key at either side's end, overridden by the first left
    /// entry whose bottom is p, overridden by the first such right entry; empty when none.
    std::wstring findCodeAtPoint(const SpacePoint& p) const;
    /// The code of the entry next to the one whose bottom is p (the one before, or the second for
    /// the first); the right side overrides; empty when none.
    std::wstring findNeighbourCodeAtPoint(const SpacePoint& p) const;

    // Number lists.
    std::vector<int> collectRepeatedNumbers(PairSide s) const;
    /// Appends the side's distinct numbers, largest first, to `sideNumbers(s)`; 0 for an empty side.
    void collectNumbersDescending(PairSide s);
    /// Fills `sideEntryNumbers(s)` in entry order; returns the entry count.
    std::size_t collectEntryNumbers(PairSide s);
    /// Fills `numbers` with the pair's numbers, largest first.
    void collectLayerNumbers();
    void removeNumber(PairSide s, int n);
    /// 0 to 3 from `leftNumbers` and `rightNumbers`: 1 when the left's smallest is greater, 2 when it
    /// is smaller, 3 when equal; 0 for an empty list or for one equal number on each side.
    int compareSideNumbers() const;
    /// The same on the entry-number lists, with 3 in place of 0.
    int compareSideNumbersReverse() const;

    // Outline lists and geometry.
    /// Appends the clockwise outline: top, right column, lower boundary through `points`, left column.
    void buildEdgeSegments();
    /// `contourSegments` = `edgeSegments` with the chord between p and q in place of the stretch of
    /// outline between them that does not hold the top line; a copy when p or q is off the outline.
    void buildContourPoints(const SpacePoint& p, const SpacePoint& q);
    /// Moves the sides' ends to the cut of `contourSegments`; `points` keeps the outline's vertices
    /// strictly between the new right end and the new left end, the remaining lower boundary.
    void buildSidePoints();
    /// One cut of a layer-by-layer pass: the outline rebuilt from the current sides and `points`,
    /// the chord p to q cut in, and the ends moved to it.
    void cut(const SpacePoint& p, const SpacePoint& q);
    bool isCornerPoint(const SpacePoint& p) const;
    /// Subtracts dy from every y of the pair, working lists included.
    void shiftVertically(float dy);
};

/// `count` points on the side from its end up towards its start, dividing it into count + 1 equal
/// parts: where the boundaries of the other column pinch out.
std::vector<SpacePoint> placeLayerEnds(const ColumnSide& side, std::size_t count);

/// The start of the first segment of `polyline` on which p lies and its index; none when p lies on
/// no segment.
struct SegmentHit
{
    SpacePoint start;
    std::size_t index = 0;
};
std::optional<SegmentHit> findSegmentOf(const std::vector<SpacePoint>& polyline, const SpacePoint& p);

} // namespace kv
