#pragma once

// The complete type of the profiles' informational records, for the code that copies or releases
// the project's lists of them.

#include "base/mobject.h"

namespace kv {

/// Stand-in until the profile records are in place.
class InformRecord : public MObject
{};

} // namespace kv
