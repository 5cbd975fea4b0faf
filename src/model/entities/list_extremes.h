#pragma once

#include <list>

namespace kv {

/// The largest value of the list, the first one of equals; 0 for an empty list.
float getListMaximum(const std::list<float>& values);
/// The smallest value of the list, the first one of equals; 0 for an empty list.
float getListMinimum(const std::list<float>& values);

} // namespace kv
