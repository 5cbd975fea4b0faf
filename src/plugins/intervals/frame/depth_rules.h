#pragma once

#include "geology/row_texts.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kv {

// The rules of a point's depths, over plain rows: column 0 of every row is its depth text.

enum class DepthVerdict {
    Accepted,
    NotDeeper,    ///< equal to another row's depth, or not below the nearest depth above
    BelowBorehole ///< below the borehole's bottom
};

/// A depth text as a number; a text that does not read counts as 0.
float depthValue(std::wstring_view text);

/// Judges `depth` typed into row `row` of `rows`. It may not equal, as a number, the depth of any
/// other row (the project keeps one entry a depth). It must lie above the nearest depth below it and
/// below the nearest depth above it, rows without a depth passed over: the layers keep their order,
/// which the next load would otherwise change by sorting. A row with no depth above is the first and
/// has no further rule. `boreholeDepth`, when given, is the deepest a depth below the first may lie.
DepthVerdict judgeDepth(const std::vector<TextRow>& rows, int row, std::wstring_view depth,
                        std::optional<float> boreholeDepth);

/// The shallowest and the deepest of the depth texts, compared as numbers; none for no texts.
std::optional<std::pair<std::wstring, std::wstring>> depthInterval(const std::vector<std::wstring>& depths);

} // namespace kv
