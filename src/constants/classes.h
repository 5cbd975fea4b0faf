#pragma once

#include "constants/codes.h"

#include <map>
#include <string>
#include <utility>

namespace kv {

// Class tables: one value per class number. They come in threes that share their keys
// (2-4, 5-7, 8-10 and 1, 11, 12); tables 1, 11 and 12 start at class 0, tables 5 to 7 end at 6.
// Table 9, the middle one of the 8-10 group, has the values of `kClassTable3`, so it is that table.

extern const std::map<int, float> kClassTable1;
extern const std::map<int, float> kClassTable2;
extern const std::map<int, float> kClassTable3;
extern const std::map<int, float> kClassTable4;
extern const std::map<int, float> kClassTable5;
extern const std::map<int, float> kClassTable6;
extern const std::map<int, float> kClassTable7;
extern const std::map<int, float> kClassTable8;
extern const std::map<int, float> kClassTable10;
extern const std::map<int, float> kClassTable11;
extern const std::map<int, float> kClassTable12;

// The coefficient grid, one table per row keyed by the columns 1 to 9. The values are kept as they
// are, also where a row does not fall steadily; a zero is a stored entry.

extern const std::map<int, float> kCoefficientRow1;
extern const std::map<int, float> kCoefficientRow2;
extern const std::map<int, float> kCoefficientRow3;
extern const std::map<int, float> kCoefficientRow4;
extern const std::map<int, float> kCoefficientRow5;
extern const std::map<int, float> kCoefficientRow6;
extern const std::map<int, float> kCoefficientRow7;
extern const std::map<int, float> kCoefficientRow8;
extern const std::map<int, float> kCoefficientRow9;
extern const std::map<int, float> kCoefficientRow10;
extern const std::map<int, float> kCoefficientRow11;

/// The even numbers 2 to 20, each to three times itself.
extern const std::map<int, float> kEvenTriples;

/// The soil types by plasticity in capitals, by (language, code): 0 sandy loam, 1 loam, 2 clay,
/// 3 sand. Unlike the mixed-case names there is no code 4.
extern const TermTable kSoilTypeNamesUpper;

/// A capitalised soil type name in its language.
using UpperNameKey = std::pair<Language, std::wstring>;
/// The soil-type number of a capitalised name (1 sandy loam, 4 clay, 10 loam, 16 sand); the number is
/// not the code of `kSoilTypeNamesUpper`. The name must match exactly, letter case included.
extern const std::map<UpperNameKey, int> kSoilTypeNumberByUpperName;

} // namespace kv
