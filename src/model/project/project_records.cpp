/*
 * Orders the keys of the project's tables and works out the ends of a section line from the point
 * table. The section and column comparers cut the number part out of a name, compare that first
 * and let the full text decide when the parts are equal. sectionEndsOf relies on
 * firstElevationText for its elevations.
 */
#include "model/project/project_records.h"

#include "platform/numbers.h"

#include <algorithm>
#include <cwctype>
#include <tuple>

namespace kv {

namespace {

/// The part of a section name that holds its number: after the first ":" up to the next "-".
std::wstring_view sectionNumberPart(std::wstring_view name)
{
    const auto colon = name.find(L':');
    if (colon != std::wstring_view::npos)
        name.remove_prefix(colon + 1);
    // "1:10-10" gives "10"; without a "-", find returns npos and the rest of the name is taken.
    return name.substr(0, name.find(L'-'));
}

/// The part of a column name after the first ":", without leading blanks.
std::wstring_view columnNumberPart(std::wstring_view name)
{
    const auto colon = name.find(L':');
    if (colon != std::wstring_view::npos)
        name.remove_prefix(colon + 1);
    while (!name.empty() && std::iswspace(name.front()))
        name.remove_prefix(1);
    return name;
}

} // namespace

bool TextPairTextLess::operator()(const TextPair& a, const TextPair& b) const
{
    return std::tie(a.first, a.second) < std::tie(b.first, b.second);
}

bool SectionNameLess::operator()(std::wstring_view a, std::wstring_view b) const
{
    // A part that is no integer counts as 0, so such names come before section 1.
    const int na = readInt(sectionNumberPart(a)).value_or(0);
    const int nb = readInt(sectionNumberPart(b)).value_or(0);
    if (na != nb)
        return na < nb;
    return a < b;
}

bool IgkColumnNameLess::operator()(std::wstring_view a, std::wstring_view b) const
{
    const auto pa = columnNumberPart(a);
    const auto pb = columnNumberPart(b);
    if (pa != pb)
        return pointNameLess(pa, pb);
    return a < b;
}

bool ProfileReliefKeyLess::operator()(const ProfileReliefKey& a, const ProfileReliefKey& b) const
{
    // No tie is broken here: keys whose first names read as the same number are equivalent, which
    // the multimap of ground lines allows.
    return readInt(a.firstName).value_or(0) < readInt(b.firstName).value_or(0);
}

std::wstring firstElevationText(const PointTable& points, const std::wstring& name)
{
    const auto found = points.find(name);
    return found == points.end() || found->second.records.empty() ? std::wstring()
                                                                  : found->second.records.front().z;
}

SectionLineParams sectionEndsOf(const SectionPoints& line, const PointTable& points)
{
    // front() and back() need at least one excavation; with exactly one, both ends name it.
    if (line.empty())
        return {};
    const auto elevation = [&points](const std::wstring& name) {
        return readFloatOr(firstElevationText(points, name), 0);
    };
    const std::wstring& first = line.front().excavation;
    const std::wstring& last = line.back().excavation;
    return {first, last, 0, 0, elevation(first), elevation(last)};
}

} // namespace kv
