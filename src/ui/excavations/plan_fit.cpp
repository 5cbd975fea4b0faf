#include "ui/excavations/plan_fit.h"

#include "ui/views/symbol_views.h"

#include <algorithm>
#include <limits>

namespace kv {

namespace {

/// The part of the canvas's height or width kept free on each side.
constexpr float kMargin = 0.05f;
/// A box smaller than this both ways (one symbol of no size, no label) is shown this large.
constexpr float kLeastSide = 3;
const PlaneRect kViewWithoutSymbols{-0.3f, -0.3f, 3.6f, 3.6f};
/// The steps that refine the view for symbols kept to their least size on screen.
constexpr int kMostRefinements = 50;

/// A growing box of the drawing; it holds nothing until the first point or box is added.
class Bounds
{
public:
    void add(const PlanePoint& p)
    {
        minX_ = std::min(minX_, p.x), maxX_ = std::max(maxX_, p.x);
        minY_ = std::min(minY_, p.y), maxY_ = std::max(maxY_, p.y);
    }
    void add(const PlaneRect& rect)
    {
        add(rect.getCorner00());
        add(rect.getCorner11());
    }
    bool isEmpty() const { return minX_ > maxX_; }
    PlaneRect rect() const { return {minX_, minY_, maxX_ - minX_, maxY_ - minY_}; }

private:
    float minX_ = std::numeric_limits<float>::max(), maxX_ = std::numeric_limits<float>::lowest();
    float minY_ = std::numeric_limits<float>::max(), maxY_ = std::numeric_limits<float>::lowest();
};

/// The box of every symbol and label as a canvas of `pixelsPerUnit` shows them, and of `drawing`;
/// empty without either.
Bounds inkAt(const std::vector<PlanSymbolExtent>& symbols, float pixelsPerUnit,
             const std::optional<PlaneRect>& drawing)
{
    Bounds drawn;
    if (drawing)
        drawn.add(*drawing);
    for (const PlanSymbolExtent& symbol : symbols) {
        const ShownSymbol shown =
            showSymbol(symbol.at, symbol.size, symbol.builtSize, symbol.labelHeight, pixelsPerUnit);
        const float half = shown.side / 2;
        drawn.add(PlaneRect(symbol.at.x - half, symbol.at.y - half, shown.side, shown.side));
        const float k = symbol.labelHeight > 0 ? shown.labelHeight / symbol.labelHeight : 1;
        const PlaneRect& ink = symbol.label;
        drawn.add(PlaneRect(shown.labelPen.x + ink.getX() * k, shown.labelPen.y + ink.getY() * k,
                            ink.getWidth() * k, ink.getHeight() * k));
    }
    return drawn;
}

/// The view of `shape` (width over height, 0 for the box's own) that holds `drawn` with the margin.
PlaneRect viewHolding(const Bounds& drawn, float shape)
{
    PlaneRect box = drawn.rect();
    if (std::max(box.getWidth(), box.getHeight()) < kLeastSide / 1000) {
        const PlanePoint centre = box.getCenter();
        box = {centre.x - kLeastSide / 2, centre.y - kLeastSide / 2, kLeastSide, kLeastSide};
    }
    if (shape <= 0)
        shape = box.getHeight() > 0 ? box.getWidth() / box.getHeight() : 1;
    const float shownHeight = std::max(box.getHeight(), box.getWidth() / shape) / (1 - 2 * kMargin);
    const float shownWidth = shownHeight * shape;
    const PlanePoint centre = box.getCenter();
    return {centre.x - shownWidth / 2, centre.y - shownHeight / 2, shownWidth, shownHeight};
}

} // namespace

PlaneRect labelInk(std::string_view narrowText, const GlyphMetrics* metrics, float height)
{
    Bounds ink;
    float pen = 0;
    for (const char byte : narrowText) {
        const GlyphMetrics& glyph = metrics[static_cast<unsigned char>(byte)];
        if (glyph.blackBoxX > 0 && glyph.blackBoxY > 0)
            ink.add(PlaneRect(pen + glyph.originX, glyph.originY - glyph.blackBoxY, glyph.blackBoxX,
                              glyph.blackBoxY));
        pen += glyph.cellIncX;
    }
    if (ink.isEmpty())
        return {};
    const PlaneRect box = ink.rect();
    return {box.getX() * height, box.getY() * height, box.getWidth() * height, box.getHeight() * height};
}

PlaneRect fitPlanView(const std::vector<PlanSymbolExtent>& symbols, int width, int height,
                      const std::optional<PlaneRect>& drawing)
{
    const Bounds drawn = inkAt(symbols, 0, drawing);
    if (drawn.isEmpty())
        return kViewWithoutSymbols;
    const bool sized = width > 0 && height > 0;
    const float shape = sized ? float(width) / float(height) : 0;
    PlaneRect view = viewHolding(drawn, shape);
    if (!sized)
        return view;
    // Symbols kept to their least size on screen take the more of the drawing the larger the view:
    // the view grows from the one of the drawing sizes until what it holds at its own scale stays.
    // Each step grows it by the part of the canvas those symbols take, so a few steps settle it;
    // where they would fill the canvas no view holds them, and the steps end.
    for (int step = 0; step < kMostRefinements; ++step) {
        const PlaneRect next = viewHolding(inkAt(symbols, float(height) / view.getHeight(), drawing), shape);
        const bool settled = next.getHeight() <= view.getHeight() * (1 + 1e-5f);
        view = next;
        if (settled)
            break;
    }
    return view;
}

} // namespace kv
