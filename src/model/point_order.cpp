#include "model/point_order.h"

#include "platform/numbers.h"

#include <QChar>

#include <algorithm>
#include <optional>

namespace kv {

namespace {

/// Unicode's letter categories; unlike the C library's test it does not depend on the locale.
bool isLetter(wchar_t c)
{
    const auto code = static_cast<char32_t>(c);
    if (code < 0x80)
        return (code >= U'a' && code <= U'z') || (code >= U'A' && code <= U'Z');
    return code <= 0x10FFFF && QChar::isLetter(static_cast<uint>(code));
}

/// The integer a letter-free name reads as; none for a name with a letter or without a number.
std::optional<int> pointNumber(std::wstring_view name)
{
    if (pointNameHasLetter(name))
        return std::nullopt;
    return readInt(name);
}

std::optional<float> depthValue(std::wstring_view text)
{
    if (text.find(L',') == std::wstring_view::npos)
        return readFloat(text);
    std::wstring withPoints(text);
    std::ranges::replace(withPoints, L',', L'.');
    return readFloat(withPoints);
}

} // namespace

bool pointNameHasLetter(std::wstring_view name)
{
    for (const wchar_t c : name) {
        if (isLetter(c))
            return true;
    }
    return false;
}

bool pointNameLess(std::wstring_view a, std::wstring_view b)
{
    if (a == b)
        return false;
    const auto na = pointNumber(a);
    const auto nb = pointNumber(b);
    if (na.has_value() != nb.has_value())
        return na.has_value();
    if (na && *na != *nb)
        return *na < *nb;
    return a < b;
}

bool depthTextLess(std::wstring_view a, std::wstring_view b)
{
    const auto da = depthValue(a);
    const auto db = depthValue(b);
    if (da.has_value() != db.has_value())
        return da.has_value();
    if (da)
        return *da < *db;
    return a < b;
}

} // namespace kv
