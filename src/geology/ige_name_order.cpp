#include "geology/ige_name_order.h"

#include "platform/numbers.h"

#include <algorithm>
#include <optional>

namespace kv {

namespace {

/// The integer a name begins with: decimal digits, after an optional sign, at the very start.
std::optional<int> leadingInteger(const std::wstring& name)
{
    std::size_t digitsAt = !name.empty() && (name[0] == L'-' || name[0] == L'+') ? 1 : 0;
    if (digitsAt >= name.size() || name[digitsAt] < L'0' || name[digitsAt] > L'9')
        return std::nullopt;
    return readInt(name);
}

} // namespace

std::vector<std::wstring> sortIgeNames(std::vector<std::wstring> names)
{
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());

    std::vector<std::pair<int, std::size_t>> numbered; // (leading integer, place in text order)
    numbered.reserve(names.size());
    for (std::size_t k = 0; k < names.size(); ++k) {
        const std::optional<int> number = leadingInteger(names[k]);
        if (!number)
            return names; // some name has no number: the text order stands
        numbered.emplace_back(*number, k);
    }
    std::sort(numbered.begin(), numbered.end());
    std::vector<std::wstring> sorted;
    sorted.reserve(names.size());
    for (const auto& [number, place] : numbered)
        sorted.push_back(std::move(names[place]));
    return sorted;
}

} // namespace kv
