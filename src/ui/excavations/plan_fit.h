#pragma once

#include "base/geometry.h"
#include "ui/views/outline_font.h"

#include <optional>
#include <string_view>
#include <vector>

namespace kv {

/// A symbol of the plan as the fit sees it: where it is drawn, its size, and the ink of its label
/// at `labelHeight` relative to the label's pen, which stands at the symbol's upper right corner.
/// The size it was built with and the label's height keep both to their least sizes on screen
/// (`showSymbol`); where they are 0, the drawing sizes hold at any scale.
struct PlanSymbolExtent
{
    PlanePoint at;
    float size = 0;
    PlaneRect label;
    float labelHeight = 0;
    float builtSize = 0;
};

/// The ink of `narrowText` in the canvas font at `height`, relative to its pen on the base line; a
/// text without ink gives an empty box at the pen.
PlaneRect labelInk(std::string_view narrowText, const GlyphMetrics* metrics, float height);

/// The view in which a canvas of `width` x `height` pixels shows every symbol whole with its label,
/// as large as they fit, centred, with a small margin, symbols and labels at the sizes they show
/// at the view's scale. The canvas takes its scale from the view's height and its width from its
/// own shape, so the height is chosen for whichever side is tighter. Without a canvas size the
/// view is the symbols' box (at their drawing sizes) and its margin. `drawing`, the box of what the
/// canvas draws under the symbols at its own sizes (a terrain model), is held as well; without it
/// and without symbols the view is the square of 3.6 units about the origin.
PlaneRect fitPlanView(const std::vector<PlanSymbolExtent>& symbols, int width, int height,
                      const std::optional<PlaneRect>& drawing = std::nullopt);

} // namespace kv
