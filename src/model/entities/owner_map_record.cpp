/*
 * Translates stored field numbers into fraction positions through one of two lookup tables, chosen
 * by the granulometry standard; before assignMap the results are empty.
 */
#include "model/entities/owner_map_record.h"

#include "constants/granulometry.h"

namespace kv {

namespace {

std::map<int, std::wstring> rekey(const std::map<int, std::wstring>& values,
                                  const std::map<int, int>& fractionByField)
{
    std::map<int, std::wstring> result;
    for (const auto& [field, text] : values) {
        const auto fraction = fractionByField.find(field);
        // Fields go in ascending order and emplace keeps an existing key, so of two fields with
        // the same fraction the lower number wins.
        if (fraction != fractionByField.end())
            result.emplace(fraction->second, text);
    }
    return result;
}

} // namespace

std::map<int, std::wstring> OwnerMapRecord::collectEntries() const
{
    return rekey(values_, kFractionByFieldA);
}

std::map<int, std::wstring> OwnerMapRecord::collectEntriesAlt() const
{
    return rekey(values_, kFractionByFieldB);
}

std::map<int, std::wstring> OwnerMapRecord::collectForStandard() const
{
    return standard_ == 1 ? collectEntries() : collectEntriesAlt();
}

} // namespace kv
