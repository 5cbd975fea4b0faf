#pragma once

#include "base/id.h"

#include <string>
#include <string_view>

namespace kv {

/// What follows the last "." of the whole path ("C:\Data.old\obj" gives "old\obj"); the whole
/// path when it holds no ".". The older files are recognised by it.
std::wstring oldExtensionOf(std::wstring_view path);

/// A new id for a rebuilt drawing object; throws KVException "Can't create UUID".
Id createGuid();

} // namespace kv
