#pragma once

#include <string>

namespace kv {

/// One excavation of a section in the section's order: its name and its excavation kind (4 for the
/// virtual edge columns that the calculation adds at the ends of a section line).
struct BoreholeRef
{
    std::wstring name;
    int kind = 0;
    /// A virtual edge column beside the borehole of the same name; it stays a column of its own
    /// when the borehole is itself a virtual point of kind 4.
    bool edge = false;

    friend bool operator==(const BoreholeRef&, const BoreholeRef&) = default;
};

/// The order of columns in every map of a section. Names with a leading integer come first, by that
/// integer, then by the whole name, then by the kind, an edge column after its borehole. So "12" and
/// "12a", "1-1" and "1-2", and a borehole and its virtual edge column are distinct keys.
struct BoreholeRefLess
{
    bool operator()(const BoreholeRef& a, const BoreholeRef& b) const;
};

/// Two neighbouring columns whose layers are joined.
struct ColumnCouple
{
    BoreholeRef left;
    BoreholeRef right;

    friend bool operator==(const ColumnCouple&, const ColumnCouple&) = default;
};

/// The left columns in `BoreholeRefLess` order, then the right ones.
struct ColumnCoupleLess
{
    bool operator()(const ColumnCouple& a, const ColumnCouple& b) const;
};

} // namespace kv
