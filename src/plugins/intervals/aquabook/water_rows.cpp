/*
 * Converts stored water levels to rows of four texts and back, and supplies the texts of new rows
 * and default cells. Dates are written and read with the same format constant, so a written date
 * can be read again. The functions keep no state, and the current day is passed in by the caller.
 */
#include "plugins/intervals/aquabook/water_rows.h"

#include "constants/intervals.h"
#include "constants/water_levels.h"

#include <QString>

namespace kv {

namespace {

QString dateText(const QDate& date)
{
    return date.toString(kDateCellFormat);
}

} // namespace

std::wstring measureDateText(int year, int month, int day)
{
    // Years 0 to 99 get 2000 added, so 17 gives 2017 while 1998 stays. A stored 0, 0, 0 becomes
    // year 2000 with month 0, which is no valid date and so yields the empty text.
    const int fullYear = year >= 0 && year < 100 ? year + 2000 : year;
    return dateText(QDate(fullYear, month, day)).toStdWString();
}

QDate measureDateOf(std::wstring_view text)
{
    return QDate::fromString(QString::fromWCharArray(text.data(), int(text.size())), kDateCellFormat);
}

TextRow waterRowOf(const std::wstring& depthText, const WaterLevelValue& value)
{
    return {depthText, waterKindText(value.levelKind), measureDateText(value.year, value.month, value.day),
            waterNumberText(value.horizon)};
}

WaterLevelValue waterLevelOf(const TextRow& row)
{
    WaterLevelValue value;
    const QDate date = measureDateOf(row.at(kWaterDateColumn));
    if (date.isValid()) {
        value.year = date.year();
        value.month = date.month();
        value.day = date.day();
    }
    value.levelKind = waterKindCode(row.at(kWaterKindColumn));
    value.horizon = waterNumberCode(row.at(kWaterNumberColumn));
    return value;
}

TextRow newWaterRow(const QDate& today)
{
    return {std::wstring(), waterKindText(kDefaultWaterKind), dateText(today).toStdWString(),
            waterNumberText(kDefaultWaterHorizon)};
}

std::wstring defaultWaterCellText(int column, const QDate& today)
{
    const TextRow defaults = newWaterRow(today);
    // The range test comes before `at`, so a column outside the row gives an empty text instead of
    // an exception.
    return column > kWaterDepthColumn && column < kWaterColumnCount ? defaults.at(column) : std::wstring();
}

} // namespace kv
