#pragma once

#include "base/mobject.h"

namespace kv {

/// An object of the automation layer: a drawing, an entity, a collection of the CAD host, which
/// callers reach by member name. Automation values hold references to such objects.
class AutomationObject : public MObject
{};

} // namespace kv
