#pragma once

#include <map>
#include <string>

namespace kv {

/// What the user picks in the CAD drawing for each row of a profile's property grid, keyed by the
/// row's role; key 1 is the tooltip of the clear button. Roles without a pick (10, 13, 14, 16, 17)
/// have no entry.
extern const std::map<int, std::wstring> kProfilePickPrompts;

} // namespace kv
