/*
 * Holds the column presets, preview settings, scale factors and texts for IGK and section columns;
 * only the step factors are computed, the rest is listed.
 */
#include "constants/columns.h"

namespace kv {
namespace {

std::map<std::uint32_t, float> centroidStepFactors()
{
    constexpr std::uint32_t kSteps = 20;
    std::map<std::uint32_t, float> factors;
    // The + 1 makes the factors run from 0.05 at step 0 through 0.5 at step 9 to 1 at step 19, so
    // none is zero. The casts come before the division, because dividing the integers would give 0
    // for all steps but the last.
    for (std::uint32_t step = 0; step < kSteps; ++step)
        factors.emplace(step, static_cast<float>(step + 1) / static_cast<float>(kSteps));
    return factors;
}

} // namespace

const std::map<std::uint32_t, float> kCentroidStepFactors = centroidStepFactors();

const std::vector<IgkPresetColumn> kColumnPartsWithIndex = {
    {IgkColumnType::GeologicalIndex, true, false},
    {IgkColumnType::SectionHatch, true, false},
    {IgkColumnType::Ground, true, false},
};

const std::vector<IgkPresetColumn> kColumnPartsWithoutIndex = {
    {IgkColumnType::SectionHatch, true, false},
    {IgkColumnType::Ground, true, false},
};

// SectionHatch has no entry here or in kIgkColumnPreviewFlags, although the column parts above use
// it. Both maps hold the same ten types, so a new type needs an entry in each.
const std::map<IgkColumnType, float> kIgkColumnPreviewWidths = {
    {IgkColumnType::GeologicalIndex, 10.0f},
    {IgkColumnType::Thickness, 10.0f},
    {IgkColumnType::Depth, 10.0f},
    {IgkColumnType::BottomElevation, 10.0f},
    {IgkColumnType::LithologicalSection, 20.0f},
    {IgkColumnType::Water, 10.0f},
    {IgkColumnType::Samples, 10.0f},
    {IgkColumnType::IgeNumbers, 10.0f},
    {IgkColumnType::Ground, 50.0f},
    {IgkColumnType::StaticProbingGraph, 50.0f},
};

const std::map<IgkColumnType, bool> kIgkColumnPreviewFlags = {
    {IgkColumnType::GeologicalIndex, true},
    {IgkColumnType::Thickness, true},
    {IgkColumnType::Depth, true},
    {IgkColumnType::BottomElevation, true},
    {IgkColumnType::LithologicalSection, true},
    {IgkColumnType::Water, true},
    {IgkColumnType::Samples, true},
    {IgkColumnType::IgeNumbers, true},
    {IgkColumnType::Ground, false},
    {IgkColumnType::StaticProbingGraph, false},
};

const std::map<int, float> kIgkVerticalScaleFactors = {
    {0, 20.0f}, {1, 10.0f}, {2, 5.0f}, {3, 2.0f}, {4, 1.0f},
};

const QString kSoilTypePerIgeWaitMessage =
    QStringLiteral("Определение типа грунта для каждого ИГЭ\nПодождите пожалуйста...");
// The blank at the end separates the name that follows.
const std::wstring kInvalidSoilTypeMessage = L"Недопустимый тип грунта у ИГЭ ";

} // namespace kv
