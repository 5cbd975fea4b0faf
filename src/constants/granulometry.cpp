#include "constants/granulometry.h"

#include "constants/table_builders.h"

namespace kv {

// Composites follow their parts: static initialisation runs in the order of this file.

const std::map<int, std::wstring> kFractionRangesA{
    {1, L"> 200"},       {2, L"200 - 100"},    {3, L"100 - 60"},      {4, L"60 - 40"},
    {5, L"40 - 20"},     {6, L"20 - 10"},      {7, L"10 - 5"},        {8, L"5 - 2"},
    {9, L"2 - 1"},       {10, L"1.0 - 0.5"},   {11, L"0.5 - 0.25"},   {12, L"0.25 - 0.1"},
    {13, L"0.1 - 0.05"}, {14, L"0.05 - 0.01"}, {15, L"0.01 - 0.005"}, {16, L"< 0.005"},
};
const std::map<int, std::wstring> kFractionRangesB{
    {1, L"> 800"},       {2, L"800 - 400"},    {3, L"400 - 200"},     {4, L"200 - 100"},
    {5, L"100 - 60"},    {6, L"60 - 10"},      {7, L"10 - 4"},        {8, L"4 - 2"},
    {9, L"2 - 1"},       {10, L"1.0 - 0.5"},   {11, L"0.5 - 0.25"},   {12, L"0.25 - 0.1"},
    {13, L"0.1 - 0.05"}, {14, L"0.05 - 0.01"}, {15, L"0.01 - 0.002"}, {16, L"< 0.002"},
};

namespace {

std::map<int, std::wstring> withPercentColumns(std::map<int, std::wstring> columns)
{
    columns.emplace(17, L"60%");
    columns.emplace(18, L"10%");
    return columns;
}

} // namespace

const std::map<int, std::wstring> kGrainFractionColumns200 = withPercentColumns(kFractionRangesA);
const std::map<int, std::wstring> kGrainFractionColumns800 = withPercentColumns(kFractionRangesB);

const std::map<int, int> kFractionByFieldA{
    {4, 1},  {5, 2},   {6, 3},   {7, 4},   {9, 5},   {10, 6},  {11, 7},  {13, 8},
    {15, 9}, {16, 10}, {17, 11}, {18, 12}, {19, 13}, {20, 14}, {21, 15}, {23, 16},
};
const std::map<int, int> kFractionByFieldB{
    {1, 1},  {2, 2},   {3, 3},   {5, 4},   {6, 5},   {8, 6},   {12, 7},  {14, 8},
    {15, 9}, {16, 10}, {17, 11}, {18, 12}, {19, 13}, {20, 14}, {22, 15}, {24, 16},
};
const std::map<int, int> kFieldByFractionA = invertMap(kFractionByFieldA);
const std::map<int, int> kFieldByFractionB = invertMap(kFractionByFieldB);

namespace {

std::map<int, std::wstring> emptyTextPerField()
{
    std::map<int, std::wstring> texts;
    for (const auto* fields : {&kFractionByFieldA, &kFractionByFieldB})
        for (const auto& entry : *fields)
            texts.emplace(entry.first, std::wstring{});
    return texts;
}

} // namespace

const std::map<int, std::wstring> kFractionFieldDefaults = emptyTextPerField();

const std::map<int, float> kFractionBoundsA{
    {1, 200.0f}, {2, 100.0f}, {3, 60.0f},  {4, 40.0f}, {5, 20.0f},  {6, 10.0f},  {7, 5.0f},    {8, 2.0f},
    {9, 1.0f},   {10, 0.5f},  {11, 0.25f}, {12, 0.1f}, {13, 0.05f}, {14, 0.01f}, {15, 0.005f}, {16, 0.001f},
};
const std::map<int, float> kFractionBoundsB{
    {1, 800.0f}, {2, 400.0f}, {3, 200.0f}, {4, 100.0f}, {5, 60.0f},  {6, 10.0f},  {7, 4.0f},    {8, 2.0f},
    {9, 1.0f},   {10, 0.5f},  {11, 0.25f}, {12, 0.1f},  {13, 0.05f}, {14, 0.01f}, {15, 0.002f}, {16, 0.001f},
};

const std::vector<int> kFractionIndices = codeRuns({{1, 16}});

} // namespace kv
