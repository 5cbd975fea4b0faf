/*
 * Sorts point names and depth texts by trying to read each text as a number: two numbers compare
 * by value, a number goes before a text that is none, and two non-numbers compare as plain text.
 * Names with equal numbers are then told apart by their text, while depths are not.
 */
#include "model/point_order.h"

#include "platform/numbers.h"
#include "platform/text.h"

#include <algorithm>
#include <optional>

namespace kv {

namespace {

/// The integer a letter-free name reads as; none for a name with a letter or without a number.
std::optional<int> pointNumber(std::wstring_view name)
{
    if (containsLetter(name))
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
    // Equal integers end up here too: "01" and "1" both read as 1, so the text decides and they
    // stay separate keys.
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
