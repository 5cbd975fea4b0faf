/*
 * Gives the tables' map keys their order and builds a point row from its parts.
 */
#include "model/records.h"

#include "model/point_order.h"

namespace kv {

bool operator<(const TextPair& a, const TextPair& b)
{
    if (a.first != b.first)
        return pointNameLess(a.first, b.first);
    // Reached only for equal names. Depths compare as numbers, so ("1", "5") sorts before ("1",
    // "10"), which plain text order would reverse.
    return depthTextLess(a.second, b.second);
}

bool operator<(const TripleTextEntry& a, const TripleTextEntry& b)
{
    return pointNameLess(a.pointName, b.pointName);
}

PointRecord makePointRecord(const std::wstring& x, const std::wstring& y, const std::wstring& z,
                            BoreholeCategory boreholeCategory, const std::wstring& picketNumber,
                            const std::wstring& picketPlus, const std::wstring& rightOffset,
                            const std::wstring& leftOffset, ProfileKind profileKind)
{
    // Filled by position, so the order must match the fields of PointRecord; two swapped texts
    // would still compile.
    return {x, y, z, boreholeCategory, picketNumber, picketPlus, rightOffset, leftOffset, profileKind};
}

} // namespace kv
