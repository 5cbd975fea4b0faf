#pragma once

#include "constants/codes.h"

#include <set>

namespace kv::test {

/// The codes that `table` holds in `language`.
inline std::set<int> codesOf(const TermTable& table, Language language)
{
    std::set<int> codes;
    for (const auto& [key, text] : table)
        if (key.first == language)
            codes.insert(key.second);
    return codes;
}

/// True when every code of the table has a text in both languages, and the table no other key.
inline bool isFullyBilingual(const TermTable& table)
{
    const auto russian = codesOf(table, Language::Russian);
    return russian == codesOf(table, Language::Ukrainian) && table.size() == 2 * russian.size();
}

} // namespace kv::test
