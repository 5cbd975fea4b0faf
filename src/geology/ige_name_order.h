#pragma once

#include <string>
#include <vector>

namespace kv {

/// The IGE names once each, in the order the lists and columns show them: by their leading integer
/// when every name begins with one, names with the same integer in text order ("2" before "2а");
/// otherwise all in text order.
std::vector<std::wstring> sortIgeNames(std::vector<std::wstring> names);

} // namespace kv
