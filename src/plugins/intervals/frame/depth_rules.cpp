/*
 * Judges a typed depth against the other rows of a point and finds the range that a set of depths
 * covers. Texts are turned into numbers before they are compared, so two spellings of one number
 * count as the same depth.
 */
#include "plugins/intervals/frame/depth_rules.h"

#include "platform/numbers.h"

#include <algorithm>

namespace kv {

float depthValue(std::wstring_view text)
{
    return readFloatOr(text, 0.0f);
}

DepthVerdict judgeDepth(const std::vector<TextRow>& rows, int row, std::wstring_view depth,
                        std::optional<float> boreholeDepth)
{
    const float value = depthValue(depth);
    const auto hasDepth = [&rows](int at) { return !rows[at].empty() && !rows[at][0].empty(); };
    // The neighbour checks below see just the nearest depth on either side; this pass also catches
    // an equal depth further away.
    for (int other = 0; other < int(rows.size()); ++other)
        if (other != row && hasDepth(other) && depthValue(rows[other][0]) == value)
            return DepthVerdict::NotDeeper;
    int below = std::max(row + 1, 0);
    while (below < int(rows.size()) && !hasDepth(below))
        ++below;
    // With the depths 5, none and 12, typing 8 into the middle row passes both neighbour checks,
    // while 13 is refused here and 4 is refused against the row above.
    if (below < int(rows.size()) && value >= depthValue(rows[below][0]))
        return DepthVerdict::NotDeeper;
    int above = std::min(row, int(rows.size())) - 1;
    while (above >= 0 && !hasDepth(above))
        --above;
    if (above < 0)
        return DepthVerdict::Accepted;
    if (value <= depthValue(rows[above][0]))
        return DepthVerdict::NotDeeper;
    if (boreholeDepth && value > *boreholeDepth)
        return DepthVerdict::BelowBorehole;
    return DepthVerdict::Accepted;
}

std::optional<std::pair<std::wstring, std::wstring>> depthInterval(const std::vector<std::wstring>& depths)
{
    if (depths.empty())
        return std::nullopt;
    const auto byValue = [](const std::wstring& a, const std::wstring& b) {
        return depthValue(a) < depthValue(b);
    };
    // The numbers serve the comparison alone; the texts come back as they were given. A single
    // depth is returned as both ends.
    const auto [shallowest, deepest] = std::minmax_element(depths.begin(), depths.end(), byValue);
    return std::pair{*shallowest, *deepest};
}

} // namespace kv
