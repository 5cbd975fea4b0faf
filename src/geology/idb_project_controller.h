#pragma once

#include <string>

namespace kv {

/// The point queries that drawing records such as the well column and the column builder use.
/// None of them fails: a point that is missing or a number that does not read gives 0.
struct IDBProjectController
{
    virtual ~IDBProjectController() = default;

    /// The mouth elevation of the point: the Z text of its first coordinate row read as a number.
    virtual float getPointZ(const std::wstring& pointName) const = 0;
    /// The depth of the borehole: the greatest depth of the point's lithology rows.
    virtual float getLithologyValue(const std::wstring& pointName) const = 0;
};

} // namespace kv
