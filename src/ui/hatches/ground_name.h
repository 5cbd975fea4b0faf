#pragma once

#include "constants/codes.h"

#include <string>

namespace kv {

/// The section of the ground classification that a code belongs to, as the prefix of a ground
/// description: "4.1. " to "4.5. " for the ground types, " ; 5.1. " for the features, and empty for
/// anything else, 999 among them.
std::wstring groundGroupPrefix(int code);

/// The ground description shown in the column tables: the ground's prefix and name, then the
/// feature's prefix and name unless the feature is 999 ("4.1. Глина ; 5.1. Засоленность"). Empty
/// when the ground type is none or a code has no name in the language.
std::wstring composeGroundName(Language language, int groundCode, int featureCode);

} // namespace kv
