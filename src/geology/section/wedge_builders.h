#pragma once

#include "geology/section/case_builders.h"
#include "geology/section/cut_construction.h"

#include <string>

namespace kv {

// The builders of pairs whose other layers end between the columns as wedges: one entry on each
// side, one entry on the right only, and two entries on one side only. Each takes the ground through
// its body builder and the layer that each column's log shows below its lowest entry (its foot).

/// Where the side's first entry makes its wedge: at the top when its number is at most the pair's
/// (an entry numbered like the pair counts as lying above), at the bottom when it is larger. Where
/// that would contradict the column's log, which shows the entry's layer above its boundary and
/// `foot` below it, and the other edge would not, the wedge goes to the other edge.
WedgeEdge wedgeEdgeOf(const ColumnPair& pair, PairSide side, const std::wstring& foot);

/// One entry on each side: the left wedge, the right wedge and the key layer around both.
LayerCases buildLayerOneToOne(const ColumnPair& pair, const FootNames& feet, const BodyBuilder& bodies);

/// One entry on the right, none on the left: the entry's wedge, then the key layer.
LayerCases buildWedgeRightOne(const ColumnPair& pair, const std::wstring& foot, const BodyBuilder& bodies);

/// Two entries on `side`, none on the other. When the upper entry is of the pair's own layer, the
/// lower one is a lens pinching out at the pair's centroid: the lens, then the key layer around it.
/// Otherwise both end at a cut line: the foot (named `foot`), the two entries' strips, and the key
/// layer from the cut line to the other column. std::out_of_range with fewer than two entries.
LayerCases buildWedgesTwo(const ColumnPair& pair, PairSide side, const std::wstring& foot,
                          const BodyBuilder& bodies);

/// Registers the builders above for their cases.
void registerWedgeCaseBuilders(LayerCaseDispatcher& dispatcher);

} // namespace kv
