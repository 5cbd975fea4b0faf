#pragma once

#include "geology/section/borehole_logs.h"
#include "geology/section/column_items.h"
#include "geology/section/column_pair.h"
#include "geology/section/section_keys.h"

#include <map>
#include <vector>

namespace kv {

/// The pairs of every couple of neighbouring columns: for a couple with common layers, the bottom
/// pair below the deepest of them (when either borehole goes on below it), then one pair a common
/// layer from the deepest up; for a couple without one, a single pair of kind 18.
using PairMap = std::map<ColumnCouple, std::vector<ColumnPair>, ColumnCoupleLess>;

/// The top depth text of a pair that starts at the ground.
inline constexpr wchar_t kSurfaceDepthText[] = L"0.0";
/// The key of the pair of two columns without a common layer.
inline constexpr wchar_t kNoLayerKey[] = L"-1";

/// The couples of neighbouring columns along a section: a virtual edge column before the first
/// borehole when the line starts before it, each borehole with the next one, and the last borehole
/// with a virtual edge column after it when the line runs on.
std::vector<ColumnCouple> buildCouples(const std::vector<BoreholeRef>& boreholes, bool startEdge,
                                       bool endEdge);

/// What the pairing reads: the logs and the cells and mouths of the placed columns.
struct PairingSource
{
    const BoreholeLogs& logs;
    const ColumnCells& cells;
    const ColumnPositions& mouths;
};

/// The pairs of one couple, the bottom pair first. A couple whose columns are not both placed has
/// none.
std::vector<ColumnPair> buildCouplePairs(const ColumnCouple& couple, const PairingSource& source);
/// The pairs of every couple; a couple met twice keeps its first pairs.
PairMap buildColumnPairs(const std::vector<ColumnCouple>& couples, const PairingSource& source);

} // namespace kv
