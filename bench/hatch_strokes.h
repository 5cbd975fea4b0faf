#pragma once

#include "model/entities/gl_object.h"
#include "platform/drawing/drawing.h"

namespace kv::bench {

/// The strokes of the model space's pattern hatches, as a CAD program draws them: every line family
/// of the pattern across the hatch's boundary loops (odd parity), dashed as the family says, each
/// stroke a line record in the hatch's colour. The CAD reader takes no hatches, so a picture of a
/// drawing adds these. A solid fill is drawn as strokes too close together to be told apart.
GLObjectList hatchStrokes(const drawing::Drawing& drawing);

} // namespace kv::bench
