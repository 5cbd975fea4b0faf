#pragma once

#include "ui/hatches/hatch_canvas.h"

#include <functional>
#include <map>

namespace kv {

/// Draws one ground pattern or feature mark. The dispatcher has set the standard pen; the brush is
/// whatever was drawn before left on the painter.
using HatchPattern = std::function<void(HatchCanvas&)>;
using HatchPatterns = std::map<int, HatchPattern>;

/// The sedimentary grounds, 1 to 38.
void addSedimentaryPatterns(HatchPatterns& patterns);
/// The technogenic, intrusive, effusive and metamorphic grounds, 101 to 408.
void addRockPatterns(HatchPatterns& patterns);
/// The marks of the ground features, 501 to 522; `grounds` holds the ground patterns that some
/// marks repeat.
void addFeatureMarks(HatchPatterns& marks, const HatchPatterns& grounds);

/// The places at a third and two thirds of the width in the top and bottom band, and at half the
/// width in the middle band, as a brick bond lies: the top of the band is passed with each.
void forEachBondPlace(const HatchCanvas& canvas, const std::function<void(int x, int top)>& draw);

} // namespace kv
