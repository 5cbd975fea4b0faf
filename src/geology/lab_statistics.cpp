#include "geology/lab_statistics.h"

#include "constants/statistics.h"

#include <cmath>

namespace kv {

std::optional<float> meanWithoutOutliers(std::span<const float> values)
{
    if (values.empty())
        return std::nullopt;
    const double n = double(values.size());
    double sum = 0;
    for (const float value : values)
        sum += value;
    const double mean = sum / n;
    double squares = 0;
    for (const float value : values)
        squares += (value - mean) * (value - mean);
    const double limit = outlierCriterion(int(values.size())) * std::sqrt(squares / n);

    // Some value always lies within one standard deviation of the mean, so some value is kept.
    double keptSum = 0;
    int kept = 0;
    for (const float value : values) {
        if (std::fabs(value - mean) > limit)
            continue;
        keptSum += value;
        ++kept;
    }
    return float(kept > 0 ? keptSum / kept : mean);
}

} // namespace kv
