#pragma once

#include "constants/shared_texts.h"

#include "constants/codes.h"

#include <map>
#include <string>

namespace kv {

// Bilingual names of soil groups, soil and rock kinds, and the qualifying terms of soil and rock
// descriptions, keyed (language, code). A code that is not listed has no text in either language.

/// The name of a soil that could not be determined.

/// Soil groups, codes 1-9.
extern const TermTable kSoilGroupNames;
/// Sand, sandy loam, loam and clay, codes 1-4.
extern const TermTable kSoilTypeNames1To4;
/// Rock kinds in the plural, codes 1-38 and 42-52.
extern const TermTable kRockKindNames;

/// Ice content (0-3), salinity (4-6) and frozen state (7-9) of a soil.
extern const TermTable kFrozenSalineSoilTerms;
/// Strength (0-6), density (7-10), weathering (11-14), softening (15-16), solubility (17-20), water
/// permeability (21-25) and salinity (26-27) of a rock.
extern const TermTable kRockPropertyTerms;

/// 0-2 the clay soils by rising plasticity index, 3 sand, 4 undetermined.
extern const TermTable kSoilTypeNames;
/// The reverse of kSoilTypeNames; a text of both languages finds its Russian key.
extern const std::map<std::wstring, TermKey> kSoilTypeByName;
/// Consistency of clay soils: 0-6 feminine forms (sandy loam, clay), 7-12 masculine ones (loam).
extern const TermTable kConsistencyTerms;

/// Grain-size classification: 0 undetermined, 1-8 the soils of the older standard, 11-26 the
/// fractions of the newer standard (fraction index + 10, the same text in both languages).
extern const TermTable kGrainSizeSoilNames;

} // namespace kv
