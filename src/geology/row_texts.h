#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kv {

struct WaterLevelValue;

// Small rules over the texts of table rows, shared by the coordinates list and the interval tables.

/// One table row: a text per column.
using TextRow = std::vector<std::wstring>;

/// A typed number in the one form the tables store: commas become points, a leading point gets a "0"
/// in front and a number without a point gets ".0" ("5" gives "5.0", ",5" gives "0.5"). The empty text
/// stays empty.
std::wstring normalizeDecimalText(std::wstring_view text);

/// True when any cell of the row is empty: such a row is not complete and is not stored.
bool hasEmptyText(const TextRow& row);

/// True when both rows have the same number of cells and the same texts in order.
bool textVectorsEqual(const TextRow& a, const TextRow& b);

/// True when the text is, in full, a decimal integer that fits an int: an optional sign and digits,
/// nothing before or after them.
bool isIntegerText(std::wstring_view text);

/// True when every text is an integer text (`isIntegerText`); true for an empty list.
bool allTextsAreIntegers(const std::vector<std::wstring>& texts);

/// The date of a ground-water observation as the report's readers write it ("03.05.2019"), whatever
/// the machine's locale, which on a bare system would name the month in English. A year below 2000
/// is one of older projects, which kept 19 for 2019.
std::wstring waterDateText(const WaterLevelValue& value);

} // namespace kv
