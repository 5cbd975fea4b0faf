#pragma once

#include "platform/drawing/drawing.h"
#include "platform/drawing/host/hatch_patterns.h"

#include <vector>

namespace kv::cadhost {

/// Adds the boundary of `objects` to the hatch. The lines may come in any order and direction:
/// they are strung into closed loops by their ends. Circles, closed polylines and every chain of
/// lines become a loop of their own, so one call may add several loops or none. The geometry is
/// copied, so the hatch keeps its boundary when the objects are deleted.
void appendLoops(drawing::Hatch& hatch, const std::vector<const drawing::Entity*>& objects, bool outer);

/// Sets the hatch's pattern lines from its pattern, scale and angle, so that the drawing needs no
/// pattern file. Throws `CallFailure` when the pattern is unknown.
void applyPattern(drawing::Hatch& hatch, const PatternLibrary& patterns);

} // namespace kv::cadhost
