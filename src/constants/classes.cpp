/*
 * Defines the class tables, the rows of the coefficient grid and the capitalised soil-type name
 * tables as constants with static storage. Small helpers expand plain value lists into maps, so
 * the keys come from a value's position and are not written out. The name constants feed both the
 * table from code to name and the one from name to number, which keeps their spelling equal.
 * Constants of one source file are initialised from top to bottom, so the names must stay above
 * the tables that copy them.
 */
#include "constants/classes.h"

#include <initializer_list>

namespace kv {
namespace {

/// The values of consecutive classes from `firstClass` on.
std::map<int, float> classTable(int firstClass, std::initializer_list<float> values)
{
    std::map<int, float> table;
    // The key is the start class plus the position in the list: classTable(0, {1.5f, 3.0f, 5.0f})
    // gives 0 to 1.5, 1 to 3.0 and 2 to 5.0. Inserting or dropping a value therefore renumbers
    // every class after it.
    int number = firstClass;
    for (float value : values)
        table.emplace(number++, value);
    return table;
}

constexpr int kGridColumns = 9;

// A row written with fewer than nine values still compiles, and its remaining columns become zero,
// so count the values when a row is edited.
constexpr float kCoefficientGrid[][kGridColumns] = {
    {0.5f, 0.37f, 0.22f, 0.09f, 0.01f, 0.0f, 0.0f, 0.0f, 0.0f},
    {0.39f, 0.27f, 0.16f, 0.04f, -0.02f, -0.05f, 0.0f, 0.0f, 0.0f},
    {0.33f, 0.2f, 0.12f, 0.01f, -0.04f, -0.07f, -0.09f, 0.0f, 0.0f},
    {0.29f, 0.16f, 0.09f, 0.0f, -0.06f, -0.08f, -0.11f, -0.13f, 0.0f},
    {0.23f, 0.1f, 0.05f, -0.03f, -0.08f, -0.1f, -0.12f, -0.15f, -0.18f},
    {0.2f, 0.06f, 0.03f, -0.05f, -0.09f, -0.11f, -0.13f, -0.16f, -0.18f},
    {0.26f, 0.12f, 0.07f, -0.02f, -0.07f, -0.09f, -0.11f, -0.14f, -0.17f},
    {0.16f, 0.02f, 0.01f, -0.07f, -0.11f, -0.13f, -0.14f, -0.17f, -0.19f},
    {0.0f, -0.05f, -0.03f, -0.09f, -0.13f, -0.14f, -0.16f, -0.18f, -0.2f},
    {0.0f, 0.0f, -0.06f, -0.11f, -0.14f, -0.16f, -0.17f, -0.19f, -0.2f},
    {0.0f, 0.0f, 0.0f, -0.13f, -0.15f, -0.17f, -0.18f, -0.2f, -0.21f},
};

/// Row `row` (1 to 11) of the grid, keyed by its columns 1 to 9.
std::map<int, float> gridRow(int row)
{
    // Keys start at 1 and array indices at 0, hence both subtractions: row 2, column 5 reads
    // kCoefficientGrid[1][4], which is -0.02. The row isn't checked, so it must lie in 1 to 11.
    std::map<int, float> table;
    for (int column = 1; column <= kGridColumns; ++column)
        table.emplace(column, kCoefficientGrid[row - 1][column - 1]);
    return table;
}

std::map<int, float> evenTriples()
{
    // Gives 2 to 6, 4 to 12 and so on up to 20 to 60. Odd numbers have no entry.
    std::map<int, float> table;
    for (int number = 2; number <= 20; number += 2)
        table.emplace(number, 3.0f * number);
    return table;
}

// Loam and clay are spelled alike in both languages, while sand and sandy loam differ.
const std::wstring kSandUpperRu = L"ПЕСОК";
const std::wstring kSandyLoamUpperRu = L"СУПЕСЬ";
const std::wstring kLoamUpperRu = L"СУГЛИНОК";
const std::wstring kClayUpperRu = L"ГЛИНА";
const std::wstring kSandUpperUa = L"ПІСОК";
const std::wstring kSandyLoamUpperUa = L"СУПІСОК";
const std::wstring kLoamUpperUa = L"СУГЛИНОК";
const std::wstring kClayUpperUa = L"ГЛИНА";

} // namespace

const std::map<int, float> kClassTable1 = classTable(0, {1.5f, 3.0f, 5.0f, 8.0f, 12.0f, 18.0f, 26.0f});
const std::map<int, float> kClassTable2 =
    classTable(1, {0.025f, 0.03f, 0.035f, 0.04f, 0.045f, 0.05f, 0.055f});
const std::map<int, float> kClassTable3 = classTable(1, {3.5f, 7.0f, 14.0f, 21.0f, 28.0f, 35.0f, 42.0f});
const std::map<int, float> kClassTable4 = classTable(1, {14.0f, 17.0f, 18.0f, 20.0f, 22.0f, 24.0f, 25.0f});
const std::map<int, float> kClassTable5 = classTable(1, {0.024f, 0.036f, 0.047f, 0.058f, 0.07f, 0.082f});
const std::map<int, float> kClassTable6 = classTable(1, {7.0f, 14.0f, 21.0f, 28.0f, 35.0f, 42.0f});
const std::map<int, float> kClassTable7 = classTable(1, {17.0f, 19.0f, 22.0f, 24.0f, 25.0f, 28.0f});
const std::map<int, float> kClassTable8 =
    classTable(1, {0.014f, 0.017f, 0.023f, 0.029f, 0.035f, 0.041f, 0.047f});
const std::map<int, float> kClassTable10 = classTable(1, {16.0f, 19.0f, 21.0f, 23.0f, 25.0f, 26.0f, 27.0f});
const std::map<int, float> kClassTable11 = classTable(0, {28.0f, 30.0f, 32.0f, 34.0f, 36.0f, 38.0f, 40.0f});
const std::map<int, float> kClassTable12 = classTable(0, {26.0f, 28.0f, 30.0f, 32.0f, 34.0f, 36.0f, 38.0f});

const std::map<int, float> kCoefficientRow1 = gridRow(1);
const std::map<int, float> kCoefficientRow2 = gridRow(2);
const std::map<int, float> kCoefficientRow3 = gridRow(3);
const std::map<int, float> kCoefficientRow4 = gridRow(4);
const std::map<int, float> kCoefficientRow5 = gridRow(5);
const std::map<int, float> kCoefficientRow6 = gridRow(6);
const std::map<int, float> kCoefficientRow7 = gridRow(7);
const std::map<int, float> kCoefficientRow8 = gridRow(8);
const std::map<int, float> kCoefficientRow9 = gridRow(9);
const std::map<int, float> kCoefficientRow10 = gridRow(10);
const std::map<int, float> kCoefficientRow11 = gridRow(11);

const std::map<int, float> kEvenTriples = evenTriples();

// The codes match SoilType 0 to 3, so `at` with SoilType::Undetermined throws std::out_of_range.
const TermTable kSoilTypeNamesUpper = {
    {{Language::Russian, 0}, kSandyLoamUpperRu},   {{Language::Russian, 1}, kLoamUpperRu},
    {{Language::Russian, 2}, kClayUpperRu},        {{Language::Russian, 3}, kSandUpperRu},
    {{Language::Ukrainian, 0}, kSandyLoamUpperUa}, {{Language::Ukrainian, 1}, kLoamUpperUa},
    {{Language::Ukrainian, 2}, kClayUpperUa},      {{Language::Ukrainian, 3}, kSandUpperUa},
};

// The language in the key keeps the equal Russian and Ukrainian spellings apart as separate
// entries. The number is a key of kSoilTypeNumberToCode: the name of loam gives 10, which that map
// turns into 26.
const std::map<UpperNameKey, int> kSoilTypeNumberByUpperName = {
    {{Language::Russian, kClayUpperRu}, 4},    {{Language::Russian, kSandUpperRu}, 16},
    {{Language::Russian, kLoamUpperRu}, 10},   {{Language::Russian, kSandyLoamUpperRu}, 1},
    {{Language::Ukrainian, kClayUpperUa}, 4},  {{Language::Ukrainian, kSandUpperUa}, 16},
    {{Language::Ukrainian, kLoamUpperUa}, 10}, {{Language::Ukrainian, kSandyLoamUpperUa}, 1},
};

} // namespace kv
