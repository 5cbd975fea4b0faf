/*
 * Turns a short string into glyph meshes in a `Sketch`. The view checks its size and colour
 * whenever they are set and keeps the narrow bytes beside the wide text. Drawing sets the colour,
 * moves, turns and scales the sketch, then hands the bytes to `sketchGlyphs`, which lays one glyph
 * after another.
 */
#include "ui/views/text_label.h"

#include "base/mexception.h"
#include "platform/text.h"
#include "ui/views/sketch.h"

namespace kv {

// The unsigned cast keeps bytes above 127, Cyrillic letters among them, from becoming negative
// indexes. Advances of 0.5 and 0.6 at scale 10 give 5 + 6 = 11; an empty text gives 0.
float computeTextWidth(std::string_view narrowText, const GlyphMetrics* metrics, float scale)
{
    float width = 0;
    for (const char byte : narrowText)
        width += metrics[static_cast<unsigned char>(byte)].cellIncX * scale;
    return width;
}

void sketchGlyphs(Sketch& sketch, std::string_view narrowText)
{
    const OutlineFont& font = canvasFont();
    // Unknown scale: the finest outlines.
    const float emPixels = sketch.pixelsPerUnit() > 0 ? sketch.pixelsPerLocalUnit() : 1e9f;
    // The meshes are picked by the em's size in pixels, so what is sketched here fits only the
    // present zoom.
    sketch.markScaleDependent();
    sketch.pushTransform();
    for (const char byte : narrowText) {
        const auto code = static_cast<unsigned char>(byte);
        sketch.mesh(font.glyphMesh(code, emPixels));
        sketch.translate(font.metrics()[code].cellIncX, 0);
    }
    sketch.popTransform();
}

MGLTextView::MGLTextView(std::wstring text, float scale, const PlanePoint& position, int listBase,
                         const GlyphMetrics* metrics, bool vertical, const SpacePoint& colour)
    : text_(std::move(text)), listBase_(listBase), metrics_(metrics), vertical_(vertical)
{
    if (!metrics_)
        throw MException(L"Invalid param MGLTextView");
    setFontSize(scale);
    position_ = position;
    setColor(colour);
    narrow_ = toNarrowString(text_);
}

void MGLTextView::setFontSize(float scale)
{
    if (scale == 0)
        throw MException(L"Invalid param MGLTextView::setFontSize");
    scale_ = scale;
}

void MGLTextView::setColor(const SpacePoint& colour)
{
    // The range test is negated so that NaN, which fails both comparisons, is refused too.
    for (const float component : {colour.x, colour.y, colour.z})
        if (!(component >= 0 && component <= 1))
            throw MException(L"Invalid param MGLTextView::setColor");
    colour_ = colour;
}

void MGLTextView::draw(Sketch& sketch) const
{
    drawAt(sketch, position_, scale_);
}

void MGLTextView::drawAt(Sketch& sketch, const PlanePoint& position, float scale) const
{
    sketch.setColour(colour_);
    sketch.pushTransform();
    sketch.translate(position.x, position.y);
    if (vertical_)
        sketch.rotate(90);
    sketch.scale(scale, scale);
    sketchGlyphs(sketch, narrow_);
    sketch.popTransform();
}

} // namespace kv
