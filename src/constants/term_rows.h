#pragma once

#include "constants/codes.h"

#include <initializer_list>
#include <string>

namespace kv {

/// One code of a bilingual term table with its Russian and its Ukrainian text.
struct TermRow
{
    int code = 0;
    std::wstring russian;
    std::wstring ukrainian;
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

} // namespace kv
