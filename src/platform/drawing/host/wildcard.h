#pragma once

#include <string>

namespace kv::cadhost {

/// Whether `text` matches the selection-filter pattern `pattern`, ignoring case: "*" stands for
/// any run of characters, "?" for one, and "," separates alternatives.
bool matchesWildcard(const std::wstring& pattern, const std::wstring& text);

} // namespace kv::cadhost
