#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kv {

// A picket is written as hundreds of metres, "+", and metres with two decimals (12+34.56) and read
// as a number of pickets by turning "+" into the decimal point (12.3456).

/// Every "." becomes a blank, then every "+" a ".", then the first blank goes: "12+34.5" gives
/// "12.345", and "12.5", without "+", gives "125".
std::wstring normalizePicketText(std::wstring_view text);
/// From a number with four decimals ("12.3456") to the written form ("12+34.56").
std::wstring formatPicketText(std::wstring_view text);

/// The number of pickets of a written picket; empty when the text holds no number.
std::optional<float> readPicket(std::wstring_view text);
/// The written form of a number of pickets.
std::wstring picketText(double pickets);

} // namespace kv
