/*
 * Checks how laboratory values are re-keyed for two fraction scales and how soil characteristics
 * are calculated and written as text. The record tests assign one map and read it back through
 * both scales. The formatter tests run the same formulas with moisture as a fraction and as
 * percent, since the unit changes some results and leaves others alone.
 */
#include "model/entities/owner_map_record.h"
#include "model/entities/soil_value_formatter.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace kv {
namespace {

TEST(OwnerMapRecord, RekeysFieldsToTheFractionsOfEachScale)
{
    // Field 4 belongs to the first scale, where its key becomes 1, and field 8 to the second,
    // where it becomes 6. Each value shows up in one scale only.
    const std::map<int, std::wstring> values{{4, L"12.5"}, {8, L"3"}};
    OwnerMapRecord older(1);
    older.assignMap(values);
    EXPECT_EQ(older.collectEntries(), (std::map<int, std::wstring>{{1, L"12.5"}}));
    EXPECT_EQ(older.collectEntriesAlt(), (std::map<int, std::wstring>{{6, L"3"}}));
    EXPECT_EQ(older.collectForStandard(), older.collectEntries());

    // The constructor argument picks the scale that collectForStandard() returns: 1 the first, 0
    // the second.
    OwnerMapRecord newer(0);
    newer.assignMap(values);
    EXPECT_EQ(newer.collectForStandard(), newer.collectEntriesAlt());

    // Assigning replaces the earlier values, so an empty map clears both scales.
    newer.assignMap({});
    EXPECT_TRUE(newer.collectEntries().empty());
    EXPECT_TRUE(newer.collectEntriesAlt().empty());
}

struct FormatCase
{
    const char* name;
    // Takes the formatter as an argument, so that one case can run under both units.
    std::function<std::wstring(const SoilValueFormatter&)> format;
    const wchar_t* fraction;
    const wchar_t* percent;
};

TEST(SoilValueFormatter, WritesEachCharacteristicWithItsDecimals)
{
    using F = SoilValueFormatter;
    // Dry density shows the unit at work: 1.98 / (1 + 0.2) = 1.65 as a fraction, but 1.98 / (1 +
    // 0.002) = 1.98 in percent. Density reads 0.25 as a fraction under both units.
    const FormatCase cases[] = {
        {"liquidity index", [](const F& f) { return f.formatLiquidityIndex(0.3f, 0.4f, 0.2f); }, L"0.50",
         L"0.50"},
        {"plasticity index", [](const F& f) { return f.formatPlasticityIndex(0.4f, 0.2f); }, L"20", L"0.20"},
        {"void ratio", [](const F& f) { return f.formatVoidRatio(2.7f, 1.5f); }, L"0.800", L"0.800"},
        {"porosity", [](const F& f) { return f.formatPorosity(2.7f, 1.5f); }, L"44", L"44"},
        {"dry density", [](const F& f) { return f.formatDryDensity(0.2f, 1.98f); }, L"1.65", L"1.98"},
        {"dry density, percent", [](const F& f) { return f.formatDryDensity(20, 1.98f); }, L"0.09", L"1.65"},
        // Percent scales the moisture product, not the result.
        {"product excess", [](const F& f) { return f.formatProductExcessRatio(20, 2.7f, 0.5f); }, L"35.67",
         L"0.03"},
        {"saturation", [](const F& f) { return f.formatSaturation(25, 2.68f, 0.67f); }, L"100.00", L"1.00"},
        {"scaled sum", [](const F& f) { return f.formatScaledSumRatio(2, 3, 0.7f, 4); }, L"2.00", L"2.00"},
        {"reciprocal difference", [](const F& f) { return f.formatReciprocalDifference(0.5f, 2); }, L"1.50",
         L"1.50"},
        {"weighted ratio", [](const F& f) { return f.formatWeightedRatio(1, 2, 1); }, L"0.36", L"0.36"},
        {"submerged ratio", [](const F& f) { return f.formatSubmergedRatio(2.7f, 0.8f); }, L"0.94", L"0.94"},
        {"density", [](const F& f) { return f.formatDensity(1.6f, 0.25f); }, L"2.00", L"2.00"},
    };
    const SoilValueFormatter fraction(moistureUnitFromOption(0));
    // A non-zero option, even a negative one such as -7, selects percent here.
    const SoilValueFormatter percent(moistureUnitFromOption(-7));
    for (const FormatCase& c : cases) {
        EXPECT_EQ(c.format(fraction), c.fraction) << c.name;
        EXPECT_EQ(c.format(percent), c.percent) << c.name;
    }
}

TEST(SoilValueFormatter, ZeroDivisorGivesTheTextOfAnInfiniteValue)
{
    const SoilValueFormatter formatter(MoistureUnit::Fraction);
    const float infinity = std::numeric_limits<float>::infinity();
    // The limits are equal, so 0.1 is divided by zero. Taking the expected text from
    // floatToString() keeps the spelling of infinity out of this test.
    EXPECT_EQ(formatter.formatLiquidityIndex(0.3f, 0.2f, 0.2f), floatToString(infinity, 2));
    EXPECT_EQ(formatter.formatSaturation(0.3f, 2.7f, 0), floatToString(infinity, 2));
}

} // namespace
} // namespace kv
