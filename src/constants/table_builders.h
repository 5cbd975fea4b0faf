#pragma once

#include "constants/codes.h"

#include <initializer_list>
#include <map>
#include <string_view>
#include <utility>

namespace kv {

// Reverse maps, identity maps and runs of codes are computed from their source, never typed twice.

/// The map from each value of `source` back to its key; a value that repeats keeps its first key.
template <class Key, class Value>
std::map<Value, Key> invertMap(const std::map<Key, Value>& source)
{
    std::map<Value, Key> reverse;
    for (const auto& [key, value] : source)
        reverse.emplace(value, key);
    return reverse;
}

/// The map i -> i for every i from `first` to `last`, both included.
inline std::map<int, int> identityMap(int first, int last)
{
    std::map<int, int> map;
    for (int i = first; i <= last; ++i)
        map.emplace(i, i);
    return map;
}

/// One item of a bilingual term table: its code with its Russian and its Ukrainian text.
struct BilingualTerm
{
    int code = 0;
    std::wstring_view russian;
    std::wstring_view ukrainian;
};

/// The term table that holds every item in both languages.
inline TermTable bilingualTable(std::initializer_list<BilingualTerm> terms)
{
    TermTable table;
    for (const auto& term : terms) {
        table.emplace(TermKey{Language::Russian, term.code}, term.russian);
        table.emplace(TermKey{Language::Ukrainian, term.code}, term.ukrainian);
    }
    return table;
}

} // namespace kv
