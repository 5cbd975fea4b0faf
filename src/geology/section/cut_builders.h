#pragma once

#include "geology/section/layer_dispatch.h"

#include <string>
#include <vector>

namespace kv {

// The builders of pairs whose columns hold several entries: each column is a stack of boundaries
// cut off at one slanted cut line between the columns (`buildCutStack`). They take the ground from
// the body builder (empty when the layer does not reach it) and end every body there.

/// Several entries on the left and one or more on the right, in a pair of two columns without a
/// common layer. The side code compares the topmost entries of the two columns; where they carry the
/// same number, the pair is cut into groups of indexes stacked from its bottom up, each with its
/// own cut line (see `cutGroupsOf`). Each foot of the lowest group is named by its borehole's log.
/// Left bodies first, then right ones, group after group.
LayerCases buildLayerManyToManyLast(const ColumnPair& pair, const FootNames& feet, const BodyBuilder& bodies);

/// Several entries on the left and one or more on the right: the side code compares the highest
/// layers (the smallest numbers) of the two columns; where they are equal, the cut line lies as for
/// a left column that reaches higher. Each foot is named by its own borehole's log, each strip by its
/// entry. Left bodies first, then right ones; each body carries the records of its cut points and of
/// the cut line's two ends.
LayerCases buildLayerManyToAny(const ColumnPair& pair, const FootNames& feet, const BodyBuilder& bodies);

/// Three or more entries on `side` and none on the other: the entries end as wedges at the cut line,
/// which lies nearer the empty column when every entry lies above the pair's layer. The foot, below
/// the lowest entry, is named `footName`; the host body between the cut line and the empty column
/// carries the key. Foot, wedges from the lowest up, host.
LayerCases buildWedgesMany(const ColumnPair& pair, PairSide side, const std::wstring& footName,
                           const BodyBuilder& bodies);

/// A group of a pair without a common layer whose topmost entries carry the same number: the left
/// indexes `first` to `last` and the right entries beside them. `relation` is the group's side code:
/// 2 where the left entry at `first` lies above the right one, else 1.
struct CutGroup
{
    std::size_t first = 0;
    std::size_t last = 0;
    int relation = 0;
    friend bool operator==(const CutGroup&, const CutGroup&) = default;
};

/// The groups of `buildLayerManyToManyLast`, the lowest first: runs of left indexes with the same
/// relation; indexes without a right entry beside them, and right entries beyond the left ones, join
/// the highest group. A pair whose topmost entries differ is one group with the side code.
std::vector<CutGroup> cutGroupsOf(const ColumnPair& pair);

/// Registers the builders above for their cases, with the ground and the feet from the context.
void registerCutCaseBuilders(LayerCaseDispatcher& dispatcher);

} // namespace kv
