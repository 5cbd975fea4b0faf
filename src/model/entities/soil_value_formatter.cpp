/*
 * Evaluates soil formulas and hands each result to floatToString with its number of decimals. The
 * percent flag, fixed at construction, matters in the plasticity index, the dry density and the
 * two formulas built on moistureProduct. No operand is checked before a division.
 */
#include "model/entities/soil_value_formatter.h"

#include "platform/text.h"

namespace kv {

namespace {

constexpr float kPercent = 0.01f;

} // namespace

float SoilValueFormatter::moistureProduct(float p1, float p2) const
{
    const float c = p1 * p2;
    return percent_ ? c * kPercent : c;
}

std::wstring SoilValueFormatter::formatProductExcessRatio(float p1, float p2, float p3) const
{
    return floatToString((moistureProduct(p1, p2) - p3) / (p3 + 1), 2);
}

std::wstring SoilValueFormatter::formatLiquidityIndex(float p1, float p2, float p3) const
{
    // The unit cancels out: 25, 35, 15 and 0.25, 0.35, 0.15 both give 0.5.
    return floatToString((p1 - p3) / (p2 - p3), 2);
}

std::wstring SoilValueFormatter::formatPlasticityIndex(float p1, float p2) const
{
    if (percent_)
        return floatToString(p1 - p2, 2);
    // Fractions are scaled up to percent here: 0.35 and 0.15 give 20, as 35 and 15 do above.
    return floatToString((p1 - p2) * 100, 0);
}

std::wstring SoilValueFormatter::formatDryDensity(float p1, float p2) const
{
    // With p2 = 2, a p1 of 25 percent gives 2 / 1.25 = 1.6, the same as 0.25 below.
    if (percent_)
        return floatToString(p2 / (p1 * kPercent + 1), 2);
    return floatToString(p2 / (p1 + 1), 2);
}

std::wstring SoilValueFormatter::formatScaledSumRatio(float p1, float p2, float p3, float p4) const
{
    return floatToString((p2 * 1.1f + p3) * p1 / p4, 2);
}

std::wstring SoilValueFormatter::formatReciprocalDifference(float p1, float p2) const
{
    return floatToString(1 / p1 - 1 / p2, 2);
}

std::wstring SoilValueFormatter::formatVoidRatio(float p1, float p2) const
{
    return floatToString((p1 - p2) / p2, 3);
}

std::wstring SoilValueFormatter::formatWeightedRatio(float p1, float p2, float p3) const
{
    return floatToString((p2 - p3) * p1 / ((p2 - 0.1f * p3) * p1 + 0.9f), 2);
}

std::wstring SoilValueFormatter::formatPorosity(float p1, float p2) const
{
    // Shares its numerator with formatVoidRatio but divides by p1: 2.7 and 1.8 give 33 here and
    // 0.5 there.
    return floatToString((p1 - p2) / p1 * 100, 0);
}

std::wstring SoilValueFormatter::formatSubmergedRatio(float p1, float p2) const
{
    return floatToString((p1 - 1) / (p2 + 1), 2);
}

std::wstring SoilValueFormatter::formatDensity(float p1, float p2) const
{
    return floatToString((p2 + 1) * p1, 2);
}

std::wstring SoilValueFormatter::formatSaturation(float p1, float p2, float p3) const
{
    // In percent, 20, 2.7 and 0.6 give 0.54 / 0.6 = 0.9.
    return floatToString(moistureProduct(p1, p2) / p3, 2);
}

} // namespace kv
