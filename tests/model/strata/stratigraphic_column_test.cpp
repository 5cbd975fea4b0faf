/*
 * Checks how numberLayers() numbers the units of a column from top to bottom, starting at 1 and
 * moving on when the index differs from that of the unit before. Units are added first and
 * numbered by one call afterwards.
 */
#include "model/strata/stratigraphic_column.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

StratigraphicColumnRecord unitWithCenter(const std::wstring& center)
{
    StratigraphicColumnRecord record;
    record.index.center = center;
    return record;
}

TEST(StratigraphicColumn, NumbersRunsOfEqualIndicesOnce)
{
    struct Case
    {
        std::vector<std::wstring> centers;
        std::vector<int> numbers;
    };
    // Only neighbours are compared: in A, A, B, A the last unit gets 3, although its index already
    // appeared under 1.
    const Case cases[] = {
        {{L"A", L"A", L"B", L"A"}, {1, 1, 2, 3}},
        {{L"A"}, {1}},
        {{L"A", L"", L""}, {1, 2, 2}}, // empty indices are an index like any other
        {{}, {}},
    };
    for (const Case& c : cases) {
        DBStratigraphicColumn column(L"a.str");
        for (const std::wstring& center : c.centers)
            column.addRecord(unitWithCenter(center));
        column.numberLayers();
        std::vector<int> numbers;
        for (const StratigraphicColumnRecord& record : column.getRecords())
            numbers.push_back(record.layerNumber);
        EXPECT_EQ(numbers, c.numbers);
    }
}

TEST(StratigraphicColumn, PictureTakesNoPartInTheIndex)
{
    DBStratigraphicColumn column;
    StratigraphicColumnRecord first = unitWithCenter(L"Q");
    StratigraphicColumnRecord second = first;
    // The records now differ in the picture alone, and must still share number 1.
    second.index.picture = {1, 2, 3};
    column.addRecord(first);
    column.addRecord(second);
    column.numberLayers();
    EXPECT_EQ(column.getRecords()[1].layerNumber, 1);
}

} // namespace
} // namespace kv
