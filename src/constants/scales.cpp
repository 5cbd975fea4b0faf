#include "constants/scales.h"

namespace kv {
namespace {

std::map<std::wstring, int> indicesByText(const ScaleChoices<float>& choices)
{
    std::map<std::wstring, int> indices;
    for (const auto& [index, choice] : choices)
        indices.emplace(choice.first, index);
    return indices;
}

/// The scale number of a stored scale text: what follows its last colon.
std::wstring scaleNumberText(const std::wstring& scaleText)
{
    const auto colon = scaleText.rfind(L':');
    return colon == std::wstring::npos ? scaleText : scaleText.substr(colon + 1);
}

float factorOf(const std::wstring& number, const std::map<std::wstring, int>& indices,
               const std::map<int, float>& factors)
{
    const auto index = indices.find(number);
    if (index == indices.end())
        return 0.0f;
    const auto factor = factors.find(index->second);
    return factor == factors.end() ? 0.0f : factor->second;
}

} // namespace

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

const std::map<float, std::wstring> kScaleTexts100To20000{
    {0.1f, L"100"},  {0.2f, L"200"},  {0.5f, L"500"},    {1.0f, L"1000"},
    {2.0f, L"2000"}, {5.0f, L"5000"}, {10.0f, L"10000"}, {20.0f, L"20000"},
};

const std::map<float, std::wstring> kScaleTexts10To2000{
    {1.0f, L"10"},   {5.0f, L"50"},     {10.0f, L"100"},   {20.0f, L"200"},
    {50.0f, L"500"}, {100.0f, L"1000"}, {200.0f, L"2000"},
};

const std::map<std::wstring, int> kScaleByText100To20000 = indicesByText(kScaleChoices100To20000);
const std::map<std::wstring, int> kScaleByText10To2000 = indicesByText(kScaleChoices10To2000);
const std::map<std::wstring, int> kScaleByText100To200 = indicesByText(kScaleChoices100To200);

const std::map<int, float> kScaleFactorsA{
    {0, 1000.0f}, {1, 500.0f}, {2, 200.0f}, {3, 100.0f}, {4, 50.0f}, {5, 20.0f}, {6, 10.0f}, {7, 5.0f},
};

const std::map<int, float> kScaleFactorsB{
    {0, 100.0f}, {1, 20.0f}, {2, 10.0f}, {3, 5.0f}, {4, 2.0f}, {5, 1.0f}, {6, 0.5f},
};

const std::map<int, float> kScaleFactors100To200{
    {0, 10.0f},
    {1, 5.0f},
};

float scaleFactorOfText(const std::wstring& scaleText, KV_Modes module, ScaleAxis axis)
{
    const std::wstring number = scaleNumberText(scaleText);
    if (module != KV_Modes::LongitudinalProfile)
        return factorOf(number, kScaleByText100To200, kScaleFactors100To200);
    if (axis == ScaleAxis::Horizontal)
        return factorOf(number, kScaleByText100To20000, kScaleFactorsA);
    return factorOf(number, kScaleByText10To2000, kScaleFactorsB);
}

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
