/*
 * Checks how a stored water level becomes the four text cells of a table row and how such a row is
 * read back into a level. Date texts are tried alone first, then whole levels go through
 * waterRowOf and its result through waterLevelOf. The last tests feed in hand-made date texts and
 * check the cells that new rows and double clicks start with.
 */
#include "plugins/intervals/aquabook/water_rows.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

// Takes the kind as a plain int so that a case can pass a code that has no cell text, such as 7.
WaterLevelValue level(int year, int month, int day, int kind, int horizon)
{
    return {year, month, day, static_cast<WaterLevelKind>(kind), horizon};
}

TEST(WaterRows, StoredDatesAsTableTexts)
{
    struct Case
    {
        int year, month, day;
        const wchar_t* text;
    };
    // Years 0 to 99 get 2000 added, so 99 becomes 2099, while 100 stays as it is and is padded to
    // 0100.
    const Case cases[] = {
        {2017, 5, 3, L"03.05.2017"},
        {17, 5, 3, L"03.05.2017"}, // two-digit years of older projects
        {5, 1, 2, L"02.01.2005"},
        {0, 6, 1, L"01.06.2000"},
        {99, 12, 31, L"31.12.2099"},
        {1999, 12, 31, L"31.12.1999"}, // a full year is never shifted
        {1950, 7, 15, L"15.07.1950"},
        {100, 1, 1, L"01.01.0100"},
        {2017, 0, 3, L""},
        {2017, 5, 0, L""},
        {0, 0, 0, L""},
        {2017, 2, 30, L""},
        {2017, 13, 1, L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(measureDateText(c.year, c.month, c.day), c.text)
            << c.year << '-' << c.month << '-' << c.day;
}

TEST(WaterRows, StoredLevelsSurviveARowUnchanged)
{
    struct Case
    {
        WaterLevelValue stored;
        TextRow row;
        WaterLevelValue saved;
    };
    const Case cases[] = {
        {level(2017, 5, 3, 2, 0), {L"1.5", L"(Н)", L"03.05.2017", L"В"}, level(2017, 5, 3, 2, 0)},
        {level(1999, 8, 20, 0, 10), {L"1.5", L"(П)", L"20.08.1999", L"10"}, level(1999, 8, 20, 0, 10)},
        {level(2024, 2, 29, 3, 4), {L"1.5", L"(Р)", L"29.02.2024", L"4"}, level(2024, 2, 29, 3, 4)},
        // A two-digit year is written back in full.
        {level(17, 5, 3, 1, 1), {L"1.5", L"(У)", L"03.05.2017", L"1"}, level(2017, 5, 3, 1, 1)},
        // A date that does not exist is stored as no date; kind and number stay.
        {level(2017, 0, 3, 2, 5), {L"1.5", L"(Н)", L"", L"5"}, level(0, 0, 0, 2, 5)},
        // Unknown codes show empty and are stored as the steady kind and the number 0.
        {level(2017, 5, 3, 7, 12), {L"1.5", L"", L"03.05.2017", L""}, level(2017, 5, 3, 1, 0)},
    };
    for (const Case& c : cases) {
        // The depth travels beside the level, which has no field for it, so it appears in the row
        // but not in the saved value.
        const TextRow row = waterRowOf(L"1.5", c.stored);
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(waterLevelOf(row), c.saved) << c.stored.year;
    }
}

TEST(WaterRows, DateTextsOutsideTheTableFormStoreNoDate)
{
    // Missing zeros, a short year, another field order, an impossible day and a trailing space
    // must each drop the whole date, while kind 2 and number 3 are still read.
    for (const wchar_t* text :
         {L"", L"3.5.2017", L"03.05.17", L"2017-05-03", L"31.02.2017", L"03.05.2017 "}) {
        const WaterLevelValue value = waterLevelOf({L"2.0", L"(Н)", text, L"3"});
        EXPECT_EQ(value, level(0, 0, 0, 2, 3)) << text;
    }
}

TEST(WaterRows, NewRowsAndDoubleClickDefaults)
{
    const QDate today(2024, 3, 9);
    const TextRow fresh = newWaterRow(today);
    EXPECT_EQ(fresh, (TextRow{L"", L"(У)", L"09.03.2024", L"1"}));

    const wchar_t* defaults[] = {L"", L"(У)", L"09.03.2024", L"1", L""};
    // Runs one step past the last column, so the fifth default pins the empty text for a column
    // outside the table.
    for (int column = 0; column <= kWaterColumnCount; ++column)
        EXPECT_EQ(defaultWaterCellText(column, today), defaults[column]) << column;
}

} // namespace
} // namespace kv
