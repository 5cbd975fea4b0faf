/*
 * Translates consistency states between code and text, with fallbacks instead of exceptions for
 * unknown input.
 */
#include "constants/consistency_states.h"

namespace kv {

const std::map<int, std::wstring> kConsistencyStateTexts = {
    {0, L"Без консистенции"}, {1, L"Твердая (Маловлажная)"},     {2, L"Полутвердая"},
    {3, L"Тугопластичная"},   {4, L"Пластичная (Влажная)"},      {5, L"Мягкопластичная"},
    {6, L"Текучепластичная"}, {7, L"Текучая (Насыщеная водой)"},
};

// Derived from the table above, which must stay defined first. The texts must differ, as `emplace`
// would drop a repeated one.
const std::map<std::wstring, int> kConsistencyStateCodes = [] {
    std::map<std::wstring, int> codes;
    for (const auto& [code, text] : kConsistencyStateTexts)
        codes.emplace(text, code);
    return codes;
}();

std::wstring consistencyStateText(int code)
{
    const auto found = kConsistencyStateTexts.find(code);
    return found == kConsistencyStateTexts.end() ? std::wstring() : found->second;
}

int consistencyStateCode(const std::wstring& text)
{
    const auto found = kConsistencyStateCodes.find(text);
    // An unknown text gives 0, the same result as the text of state 0, so callers can't tell them
    // apart.
    return found == kConsistencyStateCodes.end() ? 0 : found->second;
}

} // namespace kv
