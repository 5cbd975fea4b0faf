#pragma once

#include "geology/section/layer_dispatch.h"

namespace kv {

// A layer met once in the left column and two or more times in the right one. The side code of the
// two sides' smallest layer numbers chooses the construction:
//
// - codes 0, 1 and 2: the direct split. One cut line runs from A on the top line down to B on the
//   bottom line (code 1 at 0.3 and 0.7 of them, counted from the left column; codes 2 and 0 at 0.7
//   and 0.3), and every boundary of either column runs towards its pinch target on the other column
//   until it meets the line.
// - code 3, where the left layer is the upper end of the right column's sequence: the layer-by-layer
//   pass. It walks the pair's numbers from the lowest layer up and cuts, for each number, the layer
//   at the bottom of the column that carries it off the remaining pair, along a chord from the
//   column to a free end: the middle of the bottom line for the first cut, else a point on the
//   previous chord (at 0.7 of it from its column on the same side, at 0.3 from the other column).
//   Once the sides' smallest numbers no longer compare as 3, or a layer is not the lowest one of its
//   column, one split of the remaining pair along a cut line from the top line to its remaining
//   lower boundary fills the rest.
//
// Every body is named after the layer its column shows beside it: the foot of a column after its
// own borehole, every other body after its entry. Under a ground the bodies take the relief between
// their own ends and are cut off where it dips.

/// The bodies of a pair with one left entry and two or more right ones, in the order they are made:
/// the left column's, then the right column's, after any cut of the layer-by-layer pass. `feet`
/// names the layer at each column's bottom. std::out_of_range when the left side has no entry.
LayerCases buildLayerOneToMany(const ColumnPair& pair, const FootNames& feet, const BodyBuilder& bodies);

/// Registers `buildLayerOneToMany` for `LayerCaseKind::OneToMany`, with the ground, the feet and the
/// label rule taken from the context.
void registerSplitCaseBuilders(LayerCaseDispatcher& dispatcher);

} // namespace kv
