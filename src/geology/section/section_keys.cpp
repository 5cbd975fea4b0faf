/*
 * Orders columns, and couples of columns, by the number their names start with, so that they can
 * serve as map keys: "9" comes before "10", which plain text order would reverse.
 */
#include "geology/section/section_keys.h"

#include "platform/numbers.h"

#include <optional>
#include <tuple>

namespace kv {

namespace {

/// The rank of a name: names with a leading integer (0 included) before the others.
std::tuple<bool, int> leadingIntegerRank(const std::wstring& name)
{
    const std::optional<int> value = readInt(name);
    // False sorts before true, so numbered names lead; the others all tie at 0 and are ordered by
    // their text.
    return {!value.has_value(), value.value_or(0)};
}

} // namespace

bool BoreholeRefLess::operator()(const BoreholeRef& a, const BoreholeRef& b) const
{
    const auto rankA = leadingIntegerRank(a.name);
    const auto rankB = leadingIntegerRank(b.name);
    return std::tie(rankA, a.name, a.kind, a.edge) < std::tie(rankB, b.name, b.kind, b.edge);
}

bool ColumnCoupleLess::operator()(const ColumnCouple& a, const ColumnCouple& b) const
{
    const BoreholeRefLess less;
    // Only when neither left column precedes the other do the right ones decide.
    if (less(a.left, b.left))
        return true;
    if (less(b.left, a.left))
        return false;
    return less(a.right, b.right);
}

} // namespace kv
