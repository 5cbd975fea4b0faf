#pragma once

#include "base/geometry.h"
#include "ui/views/outline_font.h"

#include <string>

namespace kv {

class Sketch;

/// The width of an 8-bit text of the canvas font: the pen advances of its bytes times `scale`.
float computeTextWidth(std::string_view narrowText, const GlyphMetrics* metrics, float scale);

/// A short text of the canvas: the glyph outlines of its Windows-1251 bytes, scaled by the font
/// size, from its position; a vertical one is turned counter-clockwise by 90 degrees about it.
class MGLTextView
{
public:
    /// Throws MException "Invalid param MGLTextView" without metrics, and as the setters do.
    MGLTextView(std::wstring text, float scale, const PlanePoint& position, int listBase,
                const GlyphMetrics* metrics, bool vertical, const SpacePoint& colour);
    virtual ~MGLTextView() = default;

    virtual void draw(Sketch& sketch) const;
    /// Draws the text at `position` and `scale` in place of its own.
    void drawAt(Sketch& sketch, const PlanePoint& position, float scale) const;

    /// A scale of exactly 0 throws MException "Invalid param MGLTextView::setFontSize".
    void setFontSize(float scale);
    /// A component outside 0..1 throws MException "Invalid param MGLTextView::setColor".
    void setColor(const SpacePoint& colour);

    const std::wstring& text() const { return text_; }
    const std::string& narrowText() const { return narrow_; }
    float scale() const { return scale_; }
    const PlanePoint& position() const { return position_; }
    const SpacePoint& colour() const { return colour_; }
    bool isVertical() const { return vertical_; }
    int listBase() const { return listBase_; }

private:
    std::wstring text_;
    std::string narrow_;
    float scale_ = 1;
    PlanePoint position_;
    SpacePoint colour_;
    int listBase_;
    const GlyphMetrics* metrics_;
    bool vertical_;
};

/// Puts the glyphs of `narrowText` into the sketch at its current transform, pen from the origin.
void sketchGlyphs(Sketch& sketch, std::string_view narrowText);

} // namespace kv
