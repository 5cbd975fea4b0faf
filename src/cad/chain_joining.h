#pragma once

#include "base/geometry.h"

#include <cstddef>
#include <vector>

namespace kv {

/// A piece of a line that may be strung into a chain: its two ends. Vertical pieces never join.
struct ChainPiece
{
    SpacePoint first;
    SpacePoint last;
    bool vertical = false;
};

/// One piece in a chain, turned when its last point meets the chain before its first.
struct ChainLink
{
    std::size_t piece = 0;
    bool reversed = false;
};

/// The chains of two or more pieces whose ends are exactly equal, each in connected order from one
/// end to the other. A chain grows from its earliest piece in both directions, always taking the
/// earliest free piece that touches its end; a piece without a neighbour stays single and ends
/// nothing. Linear in the number of pieces.
std::vector<std::vector<ChainLink>> findChains(const std::vector<ChainPiece>& pieces);

} // namespace kv
