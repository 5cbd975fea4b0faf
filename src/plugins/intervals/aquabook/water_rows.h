#pragma once

#include "geology/row_texts.h"
#include "model/project/project_records.h"

#include <QDate>

#include <string>
#include <string_view>

namespace kv {

// The rows of the ground-water table as plain values: how a stored water level becomes a row of
// texts and back.

/// The columns of a water row.
enum WaterColumn : int {
    kWaterDepthColumn = 0,
    kWaterKindColumn = 1,
    kWaterDateColumn = 2,
    kWaterNumberColumn = 3,
    kWaterColumnCount = 4
};

/// The stored date as the table writes it, "dd.MM.yyyy". Older projects keep two-digit years, so a
/// year below 100 is taken in this century (17 is 2017); every other year stays as stored. A date
/// that does not exist (a month or day of 0) gives the empty text.
std::wstring measureDateText(int year, int month, int day);
/// The date a cell's text stands for; invalid unless the text is a date in the table's form.
QDate measureDateOf(std::wstring_view text);

/// The row of a stored water level: depth, kind symbol, date, number.
TextRow waterRowOf(const std::wstring& depthText, const WaterLevelValue& value);
/// The stored value of a row. A date cell that does not read gives the date 0, 0, 0; an unknown
/// symbol the steady kind and an unknown number 0.
WaterLevelValue waterLevelOf(const TextRow& row);

/// A new row: no depth, the steady kind, `today`, the number 1.
TextRow newWaterRow(const QDate& today);

/// What a double click on a cell that is not editable writes: the default kind, `today` or the
/// default number; nothing (empty) for the depth.
std::wstring defaultWaterCellText(int column, const QDate& today);

} // namespace kv
