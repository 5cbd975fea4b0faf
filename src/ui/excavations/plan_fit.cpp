#include "ui/excavations/plan_fit.h"

#include <algorithm>
#include <limits>

namespace kv {

namespace {

/// The part of the canvas's height or width kept free on each side.
constexpr float kMargin = 0.05f;
/// A box smaller than this both ways (one symbol of no size, no label) is shown this large.
constexpr float kLeastSide = 3;
const PlaneRect kViewWithoutSymbols{-0.3f, -0.3f, 3.6f, 3.6f};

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

PlaneRect fitPlanView(const std::vector<PlanSymbolExtent>& symbols, int width, int height)
{
    Bounds drawn;
    for (const PlanSymbolExtent& symbol : symbols) {
        const float half = symbol.size / 2;
        drawn.add(PlaneRect(symbol.at.x - half, symbol.at.y - half, symbol.size, symbol.size));
        const PlanePoint pen{symbol.at.x + half, symbol.at.y + half};
        drawn.add(PlaneRect(pen.x + symbol.label.getX(), pen.y + symbol.label.getY(), symbol.label.getWidth(),
                            symbol.label.getHeight()));
    }
    if (drawn.isEmpty())
        return kViewWithoutSymbols;
    PlaneRect box = drawn.rect();
    if (std::max(box.getWidth(), box.getHeight()) < kLeastSide / 1000) {
        const PlanePoint centre = box.getCenter();
        box = {centre.x - kLeastSide / 2, centre.y - kLeastSide / 2, kLeastSide, kLeastSide};
    }
    // Width over height of what is shown: the canvas's, or the box's own without a canvas.
    const bool sized = width > 0 && height > 0;
    const float shape = sized                 ? float(width) / float(height)
                        : box.getHeight() > 0 ? box.getWidth() / box.getHeight()
                                              : 1;
    const float shownHeight = std::max(box.getHeight(), box.getWidth() / shape) / (1 - 2 * kMargin);
    const float shownWidth = shownHeight * shape;
    const PlanePoint centre = box.getCenter();
    return {centre.x - shownWidth / 2, centre.y - shownHeight / 2, shownWidth, shownHeight};
}

} // namespace kv
