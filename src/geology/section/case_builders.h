#pragma once

#include "geology/section/layer_dispatch.h"

#include <optional>
#include <string>
#include <vector>

namespace kv {

// The builders of pairs with no entry at all and of a layer that pinches out between the columns.
// They take the ground (empty when the layer does not reach it) and end every body through the
// body builder, which cuts it off where the ground dips below it.

/// The pair's layer as one body from column to column: under the ground when it has one, else under
/// the straight top line.
LayerCases buildEmptyPairBothSides(const ColumnPair& pair, const BodyBuilder& bodies);

/// The pair's layer as one triangle that pinches out at the `pinched` column: the other column's
/// edge and the pinched column's point, all points of a side as the side gives them. Under a ground
/// it takes the relief, so that no gap is left under a ground above the top line.
LayerCases buildEmptyPairPinched(const ColumnPair& pair, PairSide pinched, const BodyBuilder& bodies);

/// The line of the pair along which a wedge pinches out: the top line (under the ground, its point
/// lies on the ground) or the bottom line.
enum class WedgeEdge {
    Top,
    Bottom
};

/// Where a side's wedge lies; none for a side without one.
using WedgeAt = std::optional<WedgeEdge>;

/// Where a wedge at the edge pinches out: the middle of the top line (on the ground at its own x,
/// never below the bottom line) or of the bottom line.
SpacePoint wedgePinchPoint(const ColumnPair& pair, WedgeEdge edge, const std::vector<SpacePoint>& ground);
/// The pinch point at 0.5 along the edge's line.
CornerRecord wedgeRecord(const ColumnPair& pair, WedgeEdge edge, const std::vector<SpacePoint>& ground);

/// The side's first entry as a wedge from its column to the pinch point of the edge: from the side's
/// start down to the entry's boundary (top) or from the boundary down to the side's end (bottom),
/// labelled beside the boundary.
BodyDraft wedgeDraft(const ColumnPair& pair, PairSide side, WedgeEdge edge, const std::wstring& name,
                     const std::vector<SpacePoint>& ground);
/// The layer around the wedges of the two sides: each column from its start to its end less its
/// wedge, the top and bottom lines broken at the pinch points (two wedges at one edge share it). It
/// carries the records of the edges its wedges pinch at, the top first, and is labelled beside the
/// first wedged column's own part: under a top wedge, over a bottom one.
BodyDraft hostDraft(const ColumnPair& pair, WedgeAt left, WedgeAt right, const std::wstring& name,
                    const std::vector<SpacePoint>& ground);

struct WedgeNames
{
    std::wstring wedge;
    std::wstring host;
};

/// The side's first entry as a wedge from its column to the middle of the edge: from the side's start
/// down to the entry's boundary (top) or from the boundary down to the side's end (bottom). The host
/// layer fills the rest of the pair. The wedge comes first.
LayerCases buildWedge(const ColumnPair& pair, PairSide side, WedgeEdge edge, const WedgeNames& names,
                      const BodyBuilder& bodies);

/// One entry on the left, none on the right: the entry's wedge at the top, the key layer below it.
LayerCases buildWedgeLeftOne(const ColumnPair& pair, const BodyBuilder& bodies);

/// Registers the builders above for their cases.
void registerFirstCaseBuilders(LayerCaseDispatcher& dispatcher);

} // namespace kv
