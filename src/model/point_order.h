#pragma once

#include <string>
#include <string_view>

namespace kv {

// The order of point names and depth texts, which decides how every table of a project is listed.
// Both orders are strict total orders over texts and never throw, so a map keyed by them keeps every
// name a user can type, exactly once.

/// Names without a letter (of any script, whatever the locale: `containsLetter`) that read as an integer come
/// first, by that integer and then by text
/// ("-3", "01", "1", "1_1", "2", "10"); all other names follow by text ("", "1a", "B10", "Скв1").
/// Two names are the same key only when their texts are equal.
bool pointNameLess(std::wstring_view a, std::wstring_view b);

/// The point name order for maps keyed by a name.
struct PointNameLess
{
    using is_transparent = void;
    bool operator()(std::wstring_view a, std::wstring_view b) const { return pointNameLess(a, b); }
};

/// Depths as numbers, a comma read as the point; "2" and "2.0" are the same depth. Texts that are no
/// numbers follow all numbers, by text.
bool depthTextLess(std::wstring_view a, std::wstring_view b);

} // namespace kv
