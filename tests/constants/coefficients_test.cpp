/*
 * Checks eleven tables of coefficients keyed by whole numbers from 3 to 60. One test applies the
 * same shape checks to all of them, the next samples places where a value holds or steps down, and
 * the last compares near twins through differences() to show that they part only at the listed
 * keys.
 */
#include "constants/coefficients.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace kv {
namespace {

// The order matters: index i holds table i + 1, which is the number the trace prints.
const std::map<int, float>* const kTables[] = {
    &kCountCoefficients1, &kCountCoefficients2,  &kCountCoefficients3,  &kCountCoefficients4,
    &kCountCoefficients5, &kCountCoefficients6,  &kCountCoefficients7,  &kCountCoefficients8,
    &kCountCoefficients9, &kCountCoefficients10, &kCountCoefficients11,
};

TEST(Coefficients, EveryTableHoldsThreeToSixtyAndNeverRises)
{
    for (std::size_t i = 0; i < std::size(kTables); ++i) {
        SCOPED_TRACE(testing::Message() << "table " << i + 1);
        const std::map<int, float>* table = kTables[i];
        // 3 to 60 is 58 whole numbers, so this size together with the two ends leaves no gap.
        ASSERT_EQ(table->size(), 58u);
        EXPECT_EQ(table->begin()->first, 3);
        EXPECT_EQ(table->rbegin()->first, 60);
        float previous = table->begin()->second;
        for (const auto& [n, value] : *table) {
            // Equal neighbours are allowed, since a value may hold over a run of keys: table 1 has
            // 2.00 at 29 and 35 and drops to 1.99 at 36.
            EXPECT_LE(value, previous) << n;
            previous = value;
        }
        EXPECT_GT(table->begin()->second, 2.9f);
        EXPECT_GT(table->rbegin()->second, 1.9f);
        EXPECT_LT(table->rbegin()->second, 2.05f);
    }
}

TEST(Coefficients, RunBoundaries)
{
    EXPECT_FLOAT_EQ(kCountCoefficients1.at(29), 2.00f);
    EXPECT_FLOAT_EQ(kCountCoefficients1.at(35), 2.00f);
    EXPECT_FLOAT_EQ(kCountCoefficients1.at(36), 1.99f);
    EXPECT_FLOAT_EQ(kCountCoefficients2.at(60), 1.95f);
    EXPECT_FLOAT_EQ(kCountCoefficients5.at(3), 3.11f);
    EXPECT_FLOAT_EQ(kCountCoefficients6.at(26), 2.05f);
    EXPECT_FLOAT_EQ(kCountCoefficients6.at(27), 2.04f);
}

/// The keys at which two tables differ.
std::vector<int> differences(const std::map<int, float>& a, const std::map<int, float>& b)
{
    std::vector<int> keys;
    // Only the keys of a are walked, and b.at() throws if b lacks one. This finds every difference
    // because the tables share the keys 3 to 60. The comparison is exact, and the keys come out in
    // rising order.
    for (const auto& [n, value] : a)
        if (b.at(n) != value)
            keys.push_back(n);
    return keys;
}

TEST(Coefficients, VariantsDifferOnlyWhereTheyShould)
{
    EXPECT_EQ(differences(kCountCoefficients8, kCountCoefficients7), (std::vector<int>{3, 4, 5, 10}));
    EXPECT_FLOAT_EQ(kCountCoefficients8.at(10), 2.22f);
    EXPECT_EQ(differences(kCountCoefficients10, kCountCoefficients9), (std::vector<int>{4}));
    EXPECT_FLOAT_EQ(kCountCoefficients10.at(4), 2.77f);
    // Tables 10 and 11 are both measured against 9 and differ from it at one key each: 4 for table
    // 10, and 3 for table 11, with 3.19 instead of 3.17.
    EXPECT_EQ(differences(kCountCoefficients11, kCountCoefficients9), (std::vector<int>{3}));
    EXPECT_FLOAT_EQ(kCountCoefficients11.at(3), 3.19f);
    EXPECT_FLOAT_EQ(kCountCoefficients9.at(3), 3.17f);
}

} // namespace
} // namespace kv
