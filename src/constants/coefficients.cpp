/*
 * Builds the tables of statistical coefficients by number of values. Most are written as runs of n
 * that share one value and are expanded to one map entry per n, so a reader can look up n directly
 * without searching for a range. Tables that differ from another in a few places are made as a
 * corrected copy of it. Those copies read their base during static initialisation, so the base
 * must be defined earlier in this same file.
 */
#include "constants/coefficients.h"

#include <initializer_list>
#include <utility>

namespace kv {
namespace {

/// One value for every n from `first` to `last`.
struct Run
{
    // Both ends are included; a run for a single n repeats it, as in {3, 3, 2.98f}.
    int first;
    int last;
    float value;
};

std::map<int, float> fromRuns(std::initializer_list<Run> runs)
{
    // {24, 26, 2.02f} becomes three entries, 24, 25 and 26, all 2.02. `emplace` keeps an existing
    // entry, so where runs overlap the earlier one wins, and a gap between runs leaves those n
    // without an entry. The runs of a table must therefore join without gaps from 3 to 60.
    std::map<int, float> table;
    for (const Run& run : runs)
        for (int n = run.first; n <= run.last; ++n)
            table.emplace(n, run.value);
    return table;
}

/// A table that differs from `base` in a few values only.
std::map<int, float> withValues(std::map<int, float> base,
                                std::initializer_list<std::pair<const int, float>> values)
{
    // `at` only replaces values: an n that the base lacks throws std::out_of_range instead of
    // adding a key. As `base` is taken by value, the table passed in stays unchanged.
    for (const auto& [n, value] : values)
        base.at(n) = value;
    return base;
}

} // namespace

// When a value is edited, compare it with the runs on both sides, since the values must not rise
// with n.
const std::map<int, float> kCountCoefficients1 = fromRuns({
    {3, 3, 2.98f},   {4, 4, 2.64f},   {5, 5, 2.47f},   {6, 6, 2.36f},   {7, 7, 2.29f},   {8, 8, 2.24f},
    {9, 9, 2.20f},   {10, 10, 2.17f}, {11, 11, 2.15f}, {12, 12, 2.13f}, {13, 13, 2.11f}, {14, 14, 2.10f},
    {15, 15, 2.08f}, {16, 16, 2.07f}, {17, 18, 2.06f}, {19, 19, 2.05f}, {20, 21, 2.04f}, {22, 23, 2.03f},
    {24, 26, 2.02f}, {27, 28, 2.01f}, {29, 35, 2.00f}, {36, 45, 1.99f}, {46, 55, 1.98f}, {56, 60, 1.97f},
});

const std::map<int, float> kCountCoefficients2 = fromRuns({
    {3, 3, 2.94f},   {4, 4, 2.61f},   {5, 5, 2.44f},   {6, 6, 2.34f},   {7, 7, 2.27f},
    {8, 8, 2.22f},   {9, 9, 2.18f},   {10, 10, 2.15f}, {11, 11, 2.13f}, {12, 12, 2.11f},
    {13, 13, 2.09f}, {14, 14, 2.08f}, {15, 15, 2.07f}, {16, 16, 2.06f}, {17, 17, 2.05f},
    {18, 18, 2.04f}, {19, 20, 2.03f}, {21, 22, 2.02f}, {23, 24, 2.01f}, {25, 27, 2.00f},
    {28, 32, 1.99f}, {33, 37, 1.98f}, {38, 45, 1.97f}, {46, 55, 1.96f}, {56, 60, 1.95f},
});

const std::map<int, float> kCountCoefficients3 = fromRuns({
    {3, 3, 3.05f},   {4, 4, 2.70f},   {5, 5, 2.51f},   {6, 6, 2.40f},   {7, 7, 2.33f},
    {8, 8, 2.27f},   {9, 9, 2.23f},   {10, 10, 2.20f}, {11, 11, 2.17f}, {12, 12, 2.15f},
    {13, 13, 2.14f}, {14, 14, 2.12f}, {15, 15, 2.11f}, {16, 16, 2.10f}, {17, 17, 2.09f},
    {18, 18, 2.08f}, {19, 20, 2.07f}, {21, 22, 2.06f}, {23, 24, 2.05f}, {25, 27, 2.04f},
    {28, 32, 2.03f}, {33, 37, 2.02f}, {38, 45, 2.01f}, {46, 55, 2.00f}, {56, 60, 1.99f},
});

const std::map<int, float> kCountCoefficients4 = fromRuns({
    {3, 3, 3.02f},   {4, 4, 2.67f},   {5, 5, 2.49f},   {6, 6, 2.38f},   {7, 7, 2.31f},
    {8, 8, 2.26f},   {9, 9, 2.22f},   {10, 10, 2.19f}, {11, 11, 2.16f}, {12, 12, 2.14f},
    {13, 13, 2.12f}, {14, 14, 2.11f}, {15, 15, 2.10f}, {16, 16, 2.09f}, {17, 17, 2.08f},
    {18, 18, 2.07f}, {19, 20, 2.06f}, {21, 22, 2.05f}, {23, 24, 2.04f}, {25, 27, 2.03f},
    {28, 32, 2.02f}, {33, 37, 2.01f}, {38, 45, 2.00f}, {46, 55, 1.99f}, {56, 60, 1.98f},
});

const std::map<int, float> kCountCoefficients5 = fromRuns({
    {3, 3, 3.11f},   {4, 4, 2.74f},   {5, 5, 2.54f},   {6, 6, 2.43f},   {7, 7, 2.35f},
    {8, 8, 2.29f},   {9, 9, 2.25f},   {10, 10, 2.22f}, {11, 11, 2.19f}, {12, 12, 2.17f},
    {13, 13, 2.15f}, {14, 14, 2.14f}, {15, 15, 2.12f}, {16, 16, 2.11f}, {17, 18, 2.10f},
    {19, 19, 2.09f}, {20, 21, 2.08f}, {22, 23, 2.07f}, {24, 26, 2.06f}, {27, 28, 2.05f},
    {29, 32, 2.04f}, {33, 37, 2.03f}, {38, 45, 2.02f}, {46, 55, 2.01f}, {56, 60, 2.00f},
});

const std::map<int, float> kCountCoefficients6 = fromRuns({
    {3, 3, 3.09f},   {4, 4, 2.72f},   {5, 5, 2.53f},   {6, 6, 2.41f},   {7, 7, 2.34f},   {8, 8, 2.28f},
    {9, 9, 2.24f},   {10, 10, 2.21f}, {11, 11, 2.18f}, {12, 12, 2.16f}, {13, 13, 2.15f}, {14, 14, 2.13f},
    {15, 15, 2.12f}, {16, 16, 2.11f}, {17, 17, 2.10f}, {18, 18, 2.09f}, {19, 20, 2.08f}, {21, 22, 2.07f},
    {23, 24, 2.06f}, {25, 26, 2.05f}, {27, 28, 2.04f}, {29, 32, 2.03f}, {33, 37, 2.02f}, {38, 45, 2.01f},
    {46, 55, 2.00f}, {56, 60, 1.99f},
});

const std::map<int, float> kCountCoefficients7 = fromRuns({
    {3, 3, 3.16f},   {4, 4, 2.76f},   {5, 5, 2.56f},   {6, 6, 2.44f},   {7, 7, 2.36f},   {8, 8, 2.30f},
    {9, 9, 2.26f},   {10, 10, 2.23f}, {11, 11, 2.20f}, {12, 12, 2.18f}, {13, 13, 2.16f}, {14, 14, 2.14f},
    {15, 15, 2.13f}, {16, 16, 2.12f}, {17, 17, 2.11f}, {18, 18, 2.10f}, {19, 19, 2.09f}, {20, 21, 2.08f},
    {22, 23, 2.07f}, {24, 26, 2.06f}, {27, 28, 2.05f}, {29, 32, 2.04f}, {33, 37, 2.03f}, {38, 45, 2.02f},
    {46, 55, 2.01f}, {56, 60, 2.00f},
});

// Takes every other n from kCountCoefficients7, so a change there shows here too. The replaced
// values must still fit between their neighbours: at n = 10 the 2.22 lies between 2.26 at 9 and
// 2.20 at 11.
const std::map<int, float> kCountCoefficients8 =
    withValues(kCountCoefficients7, {{3, 3.14f}, {4, 2.75f}, {5, 2.55f}, {10, 2.22f}});

// This is also the base of kCountCoefficients10 and kCountCoefficients11, so an edit reaches both
// except at the one n each replaces. From n = 25 on the values equal those of kCountCoefficients7.
const std::map<int, float> kCountCoefficients9 = fromRuns({
    {3, 3, 3.17f},   {4, 4, 2.78f},   {5, 5, 2.57f},   {6, 6, 2.45f},   {7, 7, 2.36f},   {8, 8, 2.31f},
    {9, 9, 2.26f},   {10, 10, 2.23f}, {11, 11, 2.20f}, {12, 12, 2.18f}, {13, 13, 2.16f}, {14, 14, 2.15f},
    {15, 15, 2.13f}, {16, 16, 2.12f}, {17, 17, 2.11f}, {18, 18, 2.10f}, {19, 20, 2.09f}, {21, 22, 2.08f},
    {23, 24, 2.07f}, {25, 26, 2.06f}, {27, 28, 2.05f}, {29, 32, 2.04f}, {33, 37, 2.03f}, {38, 45, 2.02f},
    {46, 55, 2.01f}, {56, 60, 2.00f},
});

const std::map<int, float> kCountCoefficients10 = withValues(kCountCoefficients9, {{4, 2.77f}});

// Only n = 3 differs, 3.19 instead of 3.17; n = 4 keeps the 2.78 of the base, not the 2.77 of
// kCountCoefficients10.
const std::map<int, float> kCountCoefficients11 = withValues(kCountCoefficients9, {{3, 3.19f}});

} // namespace kv
