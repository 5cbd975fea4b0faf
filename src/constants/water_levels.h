#pragma once

#include "constants/codes.h"

#include <map>
#include <string>
#include <string_view>

namespace kv {

// The ground-water table's codes and texts: the level kinds, the horizon numbers and the module's
// own messages.

/// The symbol the table shows for each level kind, "(П)" to "(Р)".
extern const std::map<WaterLevelKind, std::wstring> kWaterKindSymbols;
extern const std::map<std::wstring, WaterLevelKind> kWaterKindBySymbol;
/// The full name of each level kind, as the legend shows it beside the symbol.
extern const std::map<WaterLevelKind, std::wstring> kWaterKindNames;
/// The kind of a new row and of a double click: steady, "(У)".
inline constexpr WaterLevelKind kDefaultWaterKind = WaterLevelKind::Steady;

/// The texts of the horizon numbers 0 to 10: "В" for 0, then the digits.
extern const std::map<int, std::wstring> kWaterHorizonTexts;
extern const std::map<std::wstring, int> kWaterHorizonByText;
/// The number of a new row and of a double click.
inline constexpr int kDefaultWaterHorizon = 1;

/// The symbol of a kind; empty for a code outside the table.
std::wstring waterKindText(WaterLevelKind kind);
/// The kind of a symbol; steady for any other text.
WaterLevelKind waterKindCode(std::wstring_view text);
/// The text of a horizon number; empty for a number outside 0 to 10.
std::wstring waterNumberText(int number);
/// The number of a horizon text; 0 for any other text.
int waterNumberCode(std::wstring_view text);

/// The title of the module's own message boxes, "Уровни воды" (its coded ones carry the module name).
extern const std::wstring kWaterLevelsTitle;
/// The legend's group title.
extern const std::wstring kWaterLegendTitle;
/// Enter in the number cell of a last row without a depth; this module's text has no exclamation mark.
extern const std::wstring kWaterEmptyRowAddMessage;

} // namespace kv
