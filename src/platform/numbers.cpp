/*
 * Reads a number from the start of a text and ignores what follows it. The text is first cut down
 * to a plain ASCII prefix, which std::from_chars then converts, so the locale has no influence. No
 * digits, or a value the type cannot hold, gives no result.
 */
#include "platform/numbers.h"

#include <charconv>
#include <string>
#include <system_error>

namespace kv {

namespace {

bool isBlank(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\v' || c == L'\f' || c == L'\r';
}

// Only ASCII digits count, so the casts to char below lose nothing.
bool isDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

/// The numeric prefix of `text` after its blanks, as ASCII; empty when it has no digit.
std::string numericPrefix(std::wstring_view text, bool allowFraction)
{
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    std::string prefix;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) {
        // A plus sign is skipped but not copied, because std::from_chars does not accept one in
        // front.
        if (text[i] == L'-')
            prefix += '-';
        ++i;
    }
    // Counts digits on both sides of the point, so ".5" and "5." are numbers but "." is not.
    std::size_t digits = 0;
    auto takeDigits = [&] {
        for (; i < text.size() && isDigit(text[i]); ++i, ++digits)
            prefix += static_cast<char>(text[i]);
    };
    takeDigits();
    if (allowFraction && i < text.size() && text[i] == L'.') {
        prefix += '.';
        ++i;
        takeDigits();
    }
    if (digits == 0)
        return {};
    if (allowFraction && i < text.size() && (text[i] == L'e' || text[i] == L'E')) {
        // The exponent is gathered apart and added only if it has a digit: "2e-3x" gives "2e-3",
        // while "3e+" gives "3".
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == L'+' || text[j] == L'-'))
            exponent += static_cast<char>(text[j++]);
        if (j < text.size() && isDigit(text[j])) {
            for (; j < text.size() && isDigit(text[j]); ++j)
                exponent += static_cast<char>(text[j]);
            prefix += exponent;
        }
    }
    return prefix;
}

template <class T>
std::optional<T> parse(std::wstring_view text, bool allowFraction)
{
    const std::string prefix = numericPrefix(text, allowFraction);
    if (prefix.empty())
        return std::nullopt;
    T value{};
    const auto [end, error] = std::from_chars(prefix.data(), prefix.data() + prefix.size(), value);
    // For an int, "3000000000" is out of range and gives nothing.
    if (error != std::errc{} || end != prefix.data() + prefix.size())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> readDouble(std::wstring_view text)
{
    return parse<double>(text, true);
}

std::optional<float> readFloat(std::wstring_view text)
{
    return parse<float>(text, true);
}

std::optional<int> readInt(std::wstring_view text)
{
    // Without fractions the prefix ends at a point or an exponent: "12.7" gives 12 and "1e3" gives
    // 1.
    return parse<int>(text, false);
}

} // namespace kv
