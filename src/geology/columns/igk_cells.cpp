#include "geology/columns/igk_cells.h"

#include "platform/numbers.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace kv {

namespace {

/// Where a name stands: texts that sort before "1" (blanks, signs, "0"...) first, then the names that
/// begin with a number other than 0, then the rest. Comparing the number only between two such names
/// and the text otherwise would order three names in a circle, and a map so ordered loses columns.
enum class NameGroup {
    BeforeNumbers,
    Number,
    AfterNumbers
};

struct NameOrder
{
    NameGroup group;
    int number = 0;
};

NameOrder orderOf(const std::wstring& name)
{
    if (const std::optional<int> number = readInt(name); number && *number != 0)
        return {NameGroup::Number, *number};
    return {name < L"1" ? NameGroup::BeforeNumbers : NameGroup::AfterNumbers};
}

} // namespace

bool IgkColumnKeyLess::operator()(const IgkColumnKey& a, const IgkColumnKey& b) const
{
    const NameOrder oa = orderOf(a.pointName);
    const NameOrder ob = orderOf(b.pointName);
    return std::tie(oa.group, oa.number, a.pointName, a.row, a.column) <
           std::tie(ob.group, ob.number, b.pointName, b.row, b.column);
}

IgkStampCell framesHolding(const IgkStampCell& cell, float lowest)
{
    IgkStampCell held = cell;
    const float drop = std::max(0.f, cell.innerFrame[1].y + kIgkStampRoom - lowest);
    held.innerFrame[1].y -= drop;
    held.outerFrame[1].y -= drop;
    return held;
}

} // namespace kv
