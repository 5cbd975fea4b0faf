#pragma once

#include <map>

namespace kv {

// Numberings and groupings of codes.

/// Each of 0 to 6 to itself.
extern const std::map<int, int> kIdentity0To6;
/// Each of 0 to 37 to itself.
extern const std::map<int, int> kIdentity0To37;
/// Each of 40 to 63 to itself plus 26 (40 to 66 ... 63 to 89).
extern const std::map<int, int> kCodeShift26;
/// A soil-type number (1 sandy loam, 4 clay, 10 loam, 16 sand) to its code: 26 for the clay soils,
/// 7 for sand.
extern const std::map<int, int> kSoilTypeNumberToCode;

// A run 1..n split into a first group (1), a middle group (2) and its last number alone (3).

/// 1-4 to 1, 5-15 to 2, 16 to 3.
extern const std::map<int, int> kGroupOf16;
/// 1-3 to 1, 4-12 to 2, 13 to 3.
extern const std::map<int, int> kGroupOf13;
/// 1-2 to 1, 3-10 to 2, 11 to 3.
extern const std::map<int, int> kGroupOf11;
/// 1 to 1, 2-7 to 2, 8 to 3.
extern const std::map<int, int> kGroupOf8;

} // namespace kv
