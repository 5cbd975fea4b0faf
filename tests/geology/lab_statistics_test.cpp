#include "geology/lab_statistics.h"

#include <gtest/gtest.h>

#include <vector>

namespace kv {
namespace {

TEST(LabStatisticsTest, MeanLeavesOutValuesBeyondTheCriterionTimesTheDeviation)
{
    const struct
    {
        const char* name;
        std::vector<float> values;
        std::optional<float> mean;
    } cases[] = {
        {"no values", {}, std::nullopt},
        {"one value", {5}, 5.0f},
        {"two values are never outliers", {10, 20}, 15.0f},
        {"equal values", {2, 2, 2}, 2.0f},
        // Three values: the criterion 1.41 times the deviation (n in the denominator) is 19.94 for a
        // distance of 20 from the mean, 18.50 for a distance of 18.33.
        {"three values, one beyond", {10, 10, 40}, 10.0f},
        {"three values, all within", {10, 15, 40}, 65.0f / 3},
        // Five values: criterion 1.92, deviation 0.24, the 0.9 lies 0.48 from the mean 0.42.
        {"five values, one beyond", {0.3f, 0.3f, 0.3f, 0.3f, 0.9f}, 0.3f},
        {"both sides beyond", {1, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 9}, 5.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<float> mean = meanWithoutOutliers(c.values);
        ASSERT_EQ(mean.has_value(), c.mean.has_value());
        if (mean) {
            EXPECT_NEAR(*mean, *c.mean, 1e-5f);
        }
    }
}

} // namespace
} // namespace kv
