#pragma once

#include <map>
#include <string>
#include <vector>

namespace kv {

// The two grain-size scales of 16 fractions each, coarsest fraction first. Scale A belongs to the
// older standard (granulometry standard 1), scale B to the newer one (standard 0). Values are stored
// per field number 1-24; a fraction that both scales share has one field number.

/// The range text of each fraction, in millimetres.
extern const std::map<int, std::wstring> kFractionRangesA;
extern const std::map<int, std::wstring> kFractionRangesB;

/// The grain-size column headings of scales A and B: the fraction ranges in columns 1 to 16, then
/// "60%" and "10%" in columns 17 and 18.
extern const std::map<int, std::wstring> kGrainFractionColumns200;
extern const std::map<int, std::wstring> kGrainFractionColumns800;

/// Field number to fraction index; a field that is not a key belongs to the other scale only.
extern const std::map<int, int> kFractionByFieldA;
extern const std::map<int, int> kFractionByFieldB;
/// Fraction index to field number, the reverses of the maps above.
extern const std::map<int, int> kFieldByFractionA;
extern const std::map<int, int> kFieldByFractionB;
/// An empty text for every field number of both scales.
extern const std::map<int, std::wstring> kFractionFieldDefaults;

/// The smaller end of each fraction's range in mm; the open finest fraction takes 0.001.
extern const std::map<int, float> kFractionBoundsA;
extern const std::map<int, float> kFractionBoundsB;

/// The fraction indices of one scale, 1 to 16.
extern const std::vector<int> kFractionIndices;

} // namespace kv
