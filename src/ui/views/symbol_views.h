#pragma once

#include "model/entities/gl_point_symbols.h"
#include "model/entities/gl_well.h"
#include "ui/views/draw_chain.h"
#include "ui/views/geometric_views.h"
#include "ui/views/text_label.h"

#include <memory>

namespace kv {

/// The least sizes of a plan symbol on screen, in pixels. At 10 pixels a borehole's ring, a tenth of
/// its diameter, is one pixel wide, the thinnest line that shows unbroken, and the symbol is an easy
/// target for the pointer; a label's em is kept at 13 pixels, the size of the desktop's own 10 point
/// texts, as a smaller name on the black canvas no longer reads. At ordinary zoom the drawing sizes
/// are larger and stay.
inline constexpr float kLeastSymbolPixels = 10;
inline constexpr float kLeastLabelPixels = 13;

/// A plan symbol as a screen of `pixelsPerUnit` pixels a drawing unit shows it (0: not known, as
/// drawn): its figure is enlarged about its place, and its label on its own, wherever their drawing
/// sizes would show smaller than their least sizes. The one place where a symbol's drawing sizes
/// turn into screen sizes, for drawing, picking and fitting alike.
struct ShownSymbol
{
    /// How much the figure is enlarged about its centre, and the side of its square as shown.
    float enlargement = 1;
    float side = 0;
    /// The label's pen, at the shown square's upper right corner, and its height as shown.
    PlanePoint labelPen;
    float labelHeight = 0;
};

/// `size` is the symbol's size now, `builtSize` the one it was made with, which decides the
/// enlargement, so that a symbol enlarged for a moment shows larger also where it is kept to its
/// least size.
ShownSymbol showSymbol(const PlanePoint& centre, float size, float builtSize, float labelHeight,
                       float pixelsPerUnit);

/// The common part of the plan's symbols: the label up and to the right of the symbol, the hit
/// square with rounded reach at its corners, and picked and highlighted shown in the label's
/// colour. Symbol and label are drawn as `showSymbol` tells, and hit as they were drawn last.
class PointSymbolView : public KVView
{
public:
    PointSymbolView(GLPointSymbolDB* record, int listBase, const GlyphMetrics* metrics);

    /// Inside the moved square, borders included, or nearer than half the size to one of its
    /// corners, both as last drawn.
    bool hitTest(const PlanePoint& p) override;
    std::optional<PlaneRect> hitBounds() const override;
    bool isHighlighted() const override { return record_->isHighlighted(); }
    void setHighlighted(bool on) override;
    bool isPicked() const override { return record_->isPicked(); }
    void setPicked(bool on) override;
    /// The true position, without the offsets.
    PlanePoint getAnchor() const override { return {record_->getPosition().x, record_->getPosition().y}; }
    std::wstring getLabel() const override { return record_->getCode(); }

    GLPointSymbolDB* symbol() const { return record_; }
    const MGLTextView& label() const { return label_; }

protected:
    /// Picked red, else highlighted pale red, else the record's own colour.
    SpacePoint symbolColour() const;
    /// Where the symbol is drawn: its position moved by its offsets.
    PlanePoint centre() const;
    /// Sizes the symbol for the sketch's scale, draws `figure` (in drawing sizes about the centre)
    /// enlarged as shown, then the label.
    template <class Figure>
    void drawShown(Sketch& sketch, Figure figure);

    GLPointSymbolDB* record_;
    MGLTextView label_;

private:
    ShownSymbol shown() const;
    /// The square as built, enlarged about its centre as shown, and the reach of its corners.
    PlaneRect shownSquare() const;
    float reach() const;
    /// The scale of the last drawing, which picking follows.
    float drawnPixelsPerUnit_ = 0;
};

/// A ring 0.2 units wide with a dot in its centre, and the label.
class GLBoreholeView : public PointSymbolView
{
public:
    GLBoreholeView(GLBoreholeDB* record, int listBase, const GlyphMetrics* metrics)
        : PointSymbolView(record, listBase, metrics)
    {}
    void draw(Sketch& sketch) override;
};

/// The outline of a triangle pointing down inside the symbol's square, and the label, in the
/// borehole's colours.
class GLStaticPointView : public PointSymbolView
{
public:
    GLStaticPointView(GLStaticPointDB* record, int listBase, const GlyphMetrics* metrics)
        : PointSymbolView(record, listBase, metrics)
    {}
    void draw(Sketch& sketch) override;
};

/// The black and white sign of a pit, which keeps its colours, and the label, which shows the state.
class GLNounView : public PointSymbolView
{
public:
    GLNounView(GLNounDB* record, int listBase, const GlyphMetrics* metrics);
    void draw(Sketch& sketch) override;

private:
    std::array<Ref<GLPolygonView>, 3> sign_;
};

/// A well column drawn through the views of its records; its state is that of all its records. Its
/// lines take the well's own colour (black unless set) while it is neither marked nor picked.
class GLWellView : public KVView
{
public:
    GLWellView(GLWellDB* record, const GlyphMetrics* metrics);
    void draw(Sketch& sketch) override;
    bool hitTest(const PlanePoint& p) override { return record_->squareContains(p); }
    std::optional<PlaneRect> hitBounds() const override { return record_->getSquare(); }
    bool isHighlighted() const override { return record_->isAnyHighlighted(); }
    void setHighlighted(bool on) override { record_->setHighlightedAll(on); }
    bool isPicked() const override { return record_->isAnyPicked(); }
    void setPicked(bool on) override { record_->setPickedAll(on); }
    bool isSelected() const override { return record_->isAnySelected(); }
    void setSelected(bool on) override { record_->setSelectedAll(on); }

private:
    GLWellDB* record_;
    Ref<DrawChain> chain_;
};

} // namespace kv
