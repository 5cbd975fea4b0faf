#pragma once

#include <optional>
#include <span>

namespace kv {

/// The mean of the particular values of one soil characteristic without its outliers. A value is an
/// outlier when it lies further from the mean of all values than the criterion for their number
/// (`outlierCriterion`) times their standard deviation, taken with n in the denominator as the
/// criterion table expects. All values are judged against the same mean; none when there are none.
std::optional<float> meanWithoutOutliers(std::span<const float> values);

} // namespace kv
