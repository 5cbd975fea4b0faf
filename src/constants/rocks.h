#pragma once

#include "constants/codes.h"

namespace kv {

// Ground and feature codes: 1-38 sedimentary, 101-106 man-made, 201-208 intrusive, 301-312 effusive,
// 401-408 metamorphic grounds, 501-522 features of grounds; 999 means none.

/// The names of the ground and feature codes with their running number within the group, as the
/// ground chooser labels its boxes ("13. Известняк"). No entry for 999.
extern const TermTable kRockNamesNumbered;

/// The plain names of the ground and feature codes, and "not determined" for 999.
extern const TermTable kRockNames;

} // namespace kv
