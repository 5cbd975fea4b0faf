#include "converters/common/name_order.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <string>

#include <locale.h>
#include <stdlib.h>

namespace kv {

namespace {

bool isBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

/// Bytes compared as unsigned, a shorter name first when it begins the longer one.
bool bytesLess(std::string_view a, std::string_view b)
{
    return a < b; // char_traits<char> compares as unsigned char
}

/// The "C" locale, whatever the process's own numeric locale is: the older program read its
/// numbers with a "." as the decimal point.
locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
}

/// The text as the C library sees it: up to its first NUL.
std::string cString(std::string_view text)
{
    return std::string(text.substr(0, text.find('\0')));
}

} // namespace

std::optional<float> leadingFloat(std::string_view text)
{
    const std::string terminated = cString(text);
    char* end = nullptr;
    errno = 0;
    const float value = strtof_l(terminated.c_str(), &end, cLocale());
    if (end == terminated.c_str() || errno == ERANGE)
        return std::nullopt;
    return value;
}

std::int32_t leadingInteger(std::string_view name)
{
    std::size_t i = 0;
    while (i < name.size() && isBlank(name[i]))
        ++i;
    bool negative = false;
    if (i < name.size() && (name[i] == '+' || name[i] == '-'))
        negative = name[i++] == '-';
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t value = 0;
    for (; i < name.size() && isDigit(name[i]); ++i)
        value = std::min(limit, value * 10 + (name[i] - '0'));
    value = negative ? -value : std::min(value, limit - 1);
    return static_cast<std::int32_t>(value);
}

bool nameOrderLess(std::string_view a, std::string_view b)
{
    const std::int32_t valueA = leadingInteger(a);
    const std::int32_t valueB = leadingInteger(b);
    if (valueA != 0 && valueB != 0)
        return valueA < valueB;
    return bytesLess(a, b);
}

NameSortKey::NameSortKey(std::string_view name) : value(leadingInteger(name))
{
    if (value != 0) {
        group = 1;
        return;
    }
    group = !name.empty() && static_cast<unsigned char>(name[0]) > '9' ? 2 : 0;
    bytes = std::string(name);
}

} // namespace kv
