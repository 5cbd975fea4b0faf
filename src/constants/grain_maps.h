#pragma once

#include <map>

namespace kv {

/// The fraction numbers 1 to 16, each to itself: copying values through it keeps those of the sixteen
/// fractions and drops any other key.
extern const std::map<int, int> kFractionIdentity;

} // namespace kv
