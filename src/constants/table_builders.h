#pragma once

#include "constants/codes.h"

#include <initializer_list>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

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

/// One code of a bilingual term table with its Russian and its Ukrainian text.
struct TermRow
{
    int code = 0;
    std::wstring_view russian;
    std::wstring_view ukrainian;
};

/// The term table of `rows`, two entries a row; a code that repeats keeps its first row.
inline TermTable termTable(std::initializer_list<TermRow> rows)
{
    TermTable table;
    for (const auto& row : rows) {
        table.emplace(TermKey{Language::Russian, row.code}, row.russian);
        table.emplace(TermKey{Language::Ukrainian, row.code}, row.ukrainian);
    }
    return table;
}

/// The codes from `first` to `last`, both included.
struct CodeRun
{
    int first = 0;
    int last = 0;
};

/// The codes of `runs` one after the other, each run ascending.
inline std::vector<int> codeRuns(std::initializer_list<CodeRun> runs)
{
    std::vector<int> codes;
    for (const auto& run : runs)
        for (int code = run.first; code <= run.last; ++code)
            codes.push_back(code);
    return codes;
}

} // namespace kv
