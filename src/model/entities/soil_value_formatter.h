#pragma once

#include <cstdint>
#include <string>

namespace kv {

/// How moisture-like laboratory values are given: as fractions of one or in percent.
enum class MoistureUnit {
    Fraction,
    Percent,
};

/// The project's option as a unit: any non-zero value means percent.
constexpr MoistureUnit moistureUnitFromOption(std::int32_t option)
{
    return option != 0 ? MoistureUnit::Percent : MoistureUnit::Fraction;
}

/// Derived soil characteristics from laboratory values, as the column and section tables print them.
/// Each operation evaluates one formula in single precision, in the order written, and returns it
/// with a fixed number of decimals. A zero divisor gives the text of an infinite or undefined value.
class SoilValueFormatter
{
public:
    explicit SoilValueFormatter(MoistureUnit unit) : percent_(unit == MoistureUnit::Percent) {}

    /// (c − p3) / (p3 + 1) with c = p1·p2, c scaled by 0.01 for percent; 2 decimals.
    std::wstring formatProductExcessRatio(float p1, float p2, float p3) const;
    /// Liquidity index (w − wP) / (wL − wP) = (p1 − p3) / (p2 − p3); 2 decimals.
    std::wstring formatLiquidityIndex(float p1, float p2, float p3) const;
    /// Plasticity index wL − wP: p1 − p2 with 2 decimals for percent, (p1 − p2)·100 with none otherwise.
    std::wstring formatPlasticityIndex(float p1, float p2) const;
    /// Dry density ρ / (1 + w) = p2 / (p1 + 1), with p1 taken from percent when so given; 2 decimals.
    std::wstring formatDryDensity(float p1, float p2) const;
    /// (p2·1.1 + p3)·p1 / p4; 2 decimals.
    std::wstring formatScaledSumRatio(float p1, float p2, float p3, float p4) const;
    /// 1 / p1 − 1 / p2; 2 decimals.
    std::wstring formatReciprocalDifference(float p1, float p2) const;
    /// Void ratio (ρs − ρd) / ρd = (p1 − p2) / p2; 3 decimals.
    std::wstring formatVoidRatio(float p1, float p2) const;
    /// (p2 − p3)·p1 / ((p2 − 0.1·p3)·p1 + 0.9); 2 decimals.
    std::wstring formatWeightedRatio(float p1, float p2, float p3) const;
    /// Porosity (ρs − ρd) / ρs · 100 % = (p1 − p2) / p1 · 100; no decimals.
    std::wstring formatPorosity(float p1, float p2) const;
    /// (p1 − 1) / (p2 + 1); 2 decimals.
    std::wstring formatSubmergedRatio(float p1, float p2) const;
    /// Density (1 + w)·ρd = (p2 + 1)·p1; 2 decimals.
    std::wstring formatDensity(float p1, float p2) const;
    /// Degree of saturation w·ρs / e = c / p3 with c = p1·p2, c scaled by 0.01 for percent; 2 decimals.
    std::wstring formatSaturation(float p1, float p2, float p3) const;

private:
    /// p1·p2, brought from percent to a fraction when so given.
    float moistureProduct(float p1, float p2) const;

    bool percent_;
};

} // namespace kv
