#pragma once

#include <optional>
#include <string_view>

namespace kv {

// The one number reader of the system. Texts in the project are numbers as the user typed them;
// every place that "reads a text as a number" comes here. Whatever the locale, the reader skips
// leading blanks, takes the longest prefix that is a decimal number (sign, digits, point, digits,
// exponent) and ignores the rest, so "3.5м" reads as 3.5 and "12,5" as 12. It reports failure, never
// throws: no digits at all, or a value outside the target type. "inf", "nan" and hex are no numbers.

std::optional<double> readDouble(std::wstring_view text);
std::optional<float> readFloat(std::wstring_view text);
/// Integers only: sign and decimal digits, the rest ignored ("12.7" reads as 12).
std::optional<int> readInt(std::wstring_view text);

/// `readFloat`, or `fallback` when the text holds no number.
inline float readFloatOr(std::wstring_view text, float fallback)
{
    return readFloat(text).value_or(fallback);
}

} // namespace kv
