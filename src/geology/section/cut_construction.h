#pragma once

#include "geology/section/body_builder.h"
#include "geology/section/column_pair.h"

#include <string>
#include <vector>

namespace kv {

// The layers of a column that do not reach the other column end at a slanted cut line between the
// two. Each boundary runs from its column towards its pinch target on the other column and stops at
// the cut line; each strip between two boundaries, the column and the cut line is one body. The same
// construction serves both columns (the side is a parameter) and every builder that cuts a pair.

/// The cut line from A, on the top line (on the ground where the pair reaches it), down to B on the
/// bottom line. The fractions are measured from the left column.
struct CutLine
{
    SpacePoint top;
    SpacePoint bottom;
    float topFraction = 0;
    float bottomFraction = 0;
};

/// The fractions of a side code: 1 puts A at 0.3 of the top line and B at 0.7 of the bottom line;
/// 2, and the codes 0 and 3 that find no side, put them at 0.7 and 0.3.
struct CutFractions
{
    float top = 0;
    float bottom = 0;
};
CutFractions cutFractionsOf(int sideCode);

/// A = L.start + top × (R.start − L.start), B = L.end + bottom × (R.end − L.end); a ground line above
/// A lifts it onto the ground at its x.
CutLine placeCutLine(const ColumnPair& pair, CutFractions fractions,
                     const std::vector<SpacePoint>& ground = {});

/// Where the boundary from `from` towards `target` meets the piece of the cut line from `pieceTop`
/// to `pieceBottom`; the nearer end of the piece when it passes the piece by, or runs parallel to it.
SpacePoint cutPointOn(const SpacePoint& pieceTop, const SpacePoint& pieceBottom, const SpacePoint& from,
                      const SpacePoint& target);

/// One column's half of a cut pair.
struct CutStack
{
    /// The cut point of each entry's boundary, lowest first. The first is sought on the whole cut
    /// line, every further one on the piece between A and the previous one, so that no two
    /// boundaries cross.
    std::vector<SpacePoint> cutPoints;
    /// The foot (below the lowest boundary, named `footName`), one strip per entry (named by its
    /// code) and the closing strip up to the side's start and A; a side without entries is one body
    /// from its end to its start. Contours run clockwise from the body's upper left corner. With a
    /// ground line the closing strip reaches up above the ground, so it must end in a `BodyBuilder`
    /// with the same ground, which cuts it off there: it then takes the relief between the column
    /// and A. The records are left to the builder.
    std::vector<BodyDraft> bodies;
};

CutStack buildCutStack(const ColumnPair& pair, PairSide side, const CutLine& cut,
                       const std::wstring& footName, const std::vector<SpacePoint>& ground = {});

/// Pinch-out records of a cut: a point of the cut line, A on the top line, B on the bottom line.
CornerRecord cutLineRecord(const CutLine& cut, const SpacePoint& point);
CornerRecord topLineRecord(const CutLine& cut, const ColumnPair& pair);
CornerRecord bottomLineRecord(const CutLine& cut, const ColumnPair& pair);

/// The side code from the layers at the top of each column (the last entry's number, the pair's own
/// for a side without entries): 1 when the left one lies lower, 2 when it lies higher, 0 when equal.
int topLayerSideCode(const ColumnPair& pair);

/// The names of the two feet of a split: each borehole's own layer at the side's bottom.
struct FootNames
{
    std::wstring left;
    std::wstring right;
};

/// A pair divided along one cut line, both columns built as stacks: the construction for a pair
/// whose own builder would contradict a log, and for a pair without a common layer. Left bodies
/// first, then right ones.
LayerCases buildSplitLine(const ColumnPair& pair, const FootNames& feet, const BodyBuilder& bodies);

} // namespace kv
