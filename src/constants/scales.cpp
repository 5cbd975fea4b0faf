/*
 * Defines the scale and step tables behind the combo boxes, keyed by the choice's index. A choice
 * table gives the shown text and its number, and a factor table is read with the same index, so
 * inserting or reordering a choice means changing its factor table as well. The indices run from 0
 * without gaps.
 */
#include "constants/scales.h"

namespace kv {

const ScaleChoices<float> kScaleChoices10To500{
    {0, {L"10", 10.0f}},   {1, {L"50", 50.0f}},   {2, {L"100", 100.0f}},
    {3, {L"200", 200.0f}}, {4, {L"500", 500.0f}},
};

const ScaleChoices<float> kScaleChoices100To20000{
    {0, {L"100", 100.0f}},   {1, {L"200", 200.0f}},   {2, {L"500", 500.0f}},     {3, {L"1000", 1000.0f}},
    {4, {L"2000", 2000.0f}}, {5, {L"5000", 5000.0f}}, {6, {L"10000", 10000.0f}}, {7, {L"20000", 20000.0f}},
};

const ScaleChoices<float> kScaleChoices10To2000{
    {0, {L"10", 10.0f}},   {1, {L"50", 50.0f}},     {2, {L"100", 100.0f}},   {3, {L"200", 200.0f}},
    {4, {L"500", 500.0f}}, {5, {L"1000", 1000.0f}}, {6, {L"2000", 2000.0f}},
};

const ScaleChoices<float> kScaleChoices100To200{
    {0, {L"100", 100.0f}},
    {1, {L"200", 200.0f}},
};

// Equals 100000 divided by the scale at the same index of kScaleChoices100To20000: index 2 is
// scale 500, giving 200.
const std::map<int, float> kScaleFactorsA{
    {0, 1000.0f}, {1, 500.0f}, {2, 200.0f}, {3, 100.0f}, {4, 50.0f}, {5, 20.0f}, {6, 10.0f}, {7, 5.0f},
};

// Equals 1000 divided by the scale at the same index of kScaleChoices10To2000: index 1 is scale
// 50, giving 20.
const std::map<int, float> kScaleFactorsB{
    {0, 100.0f}, {1, 20.0f}, {2, 10.0f}, {3, 5.0f}, {4, 2.0f}, {5, 1.0f}, {6, 0.5f},
};

// Follows the same rule as kScaleFactorsB for kScaleChoices100To200: 1000 / 200 = 5 at index 1.
const std::map<int, float> kScaleFactors100To200{
    {0, 10.0f},
    {1, 5.0f},
};

const ScaleChoices<int> kScaleChoices50To1000{
    {0, {L"50", 50}}, {1, {L"100", 100}}, {2, {L"200", 200}}, {3, {L"500", 500}}, {4, {L"1000", 1000}},
};

const ScaleChoices<int> kScaleChoices100To5000{
    {0, {L"100", 100}},   {1, {L"200", 200}},   {2, {L"500", 500}},
    {3, {L"1000", 1000}}, {4, {L"2000", 2000}}, {5, {L"5000", 5000}},
};

const ScaleChoices<float> kScaleChoices1To5000{
    {0, {L"1", 1.0f}},     {1, {L"10", 10.0f}},     {2, {L"50", 50.0f}},     {3, {L"100", 100.0f}},
    {4, {L"500", 500.0f}}, {5, {L"1000", 1000.0f}}, {6, {L"2000", 2000.0f}}, {7, {L"5000", 5000.0f}},
};

const std::map<int, float> kScaleFactors100To5000{
    {0, 10.0f}, {1, 5.0f}, {2, 2.0f}, {3, 1.0f}, {4, 0.5f}, {5, 0.2f},
};

const std::map<int, float> kStepValues1To50{
    {0, 1.0f}, {1, 2.0f}, {2, 5.0f}, {3, 10.0f}, {4, 20.0f}, {5, 50.0f},
};

} // namespace kv
