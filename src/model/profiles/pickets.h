#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kv {

// A picket is written as hundreds of metres, "+", and metres with two decimals (12+34.56). It is
// read as a number of pickets of 100 m: the number before "+" plus the metres divided by 100, so
// "12+5" is 12.05 and not 12.5. The editors accept a decimal comma, so a comma reads as a point.

/// A number typed into a profile's row: the longest numeric prefix after leading blanks, with a
/// decimal comma read as a point ("120,5" is 120.5); empty when the text holds no number.
std::optional<double> readProfileNumber(std::wstring_view text);

/// The number of pickets of a written picket ("12+05.5" and "12+5.5" are 12.055); a text without
/// "+" is already a number of pickets. Empty when no number stands before the "+".
std::optional<double> readPicket(std::wstring_view text);
/// The number of pickets as text, without trailing zeros ("12+34.56" gives "12.3456", "12+05.5"
/// and "12+5.5" give "12.055", "0+00" gives "0"); a text that is no picket comes back unchanged.
std::wstring normalizePicketText(std::wstring_view text);

/// From a number with four decimals ("12.3456") to the written form ("12+34.56").
std::wstring formatPicketText(std::wstring_view text);
/// The written form of a number of pickets.
std::wstring picketText(double pickets);

} // namespace kv
