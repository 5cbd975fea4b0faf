#pragma once

#include "base/mexception.h"

namespace kv {

/// The converters' failure: its message reaches the user as it stands, with a code that is 0
/// unless the thrower sets one.
class KVException : public MException
{
public:
    using MException::MException;
};

/// Throws KVException with the damaged-project text.
[[noreturn]] void throwDamaged();

} // namespace kv
