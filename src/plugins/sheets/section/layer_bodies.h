#pragma once

#include "plugins/sheets/section/section_sheet.h"

#include "geology/section/section_results.h"

#include <string>
#include <utility>
#include <vector>

namespace kv {

/// The bodies of every column pair: contact lines, hatches and framed IGE labels.
void writeLayerBodies(SectionSheet& sheet, const SectionCalcResult& result);

/// The first member of every pair, in order; what they point to is shared, not copied.
template <class First, class Second>
std::vector<First*> firstOfPairs(const std::vector<std::pair<First*, Second>>& pairs)
{
    std::vector<First*> firsts;
    firsts.reserve(pairs.size());
    for (const auto& pair : pairs)
        firsts.push_back(pair.first);
    return firsts;
}

/// The caption of two neighbouring columns, such as "Скв.1-Шурф2": each point's kind label in the
/// report language (empty where the language has none) before its name.
std::wstring makePairCaption(const ColumnCouple& couple, Language language);

} // namespace kv
