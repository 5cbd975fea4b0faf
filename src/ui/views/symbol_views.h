#pragma once

#include "model/entities/gl_point_symbols.h"
#include "model/entities/gl_well.h"
#include "ui/views/draw_chain.h"
#include "ui/views/geometric_views.h"
#include "ui/views/text_label.h"

#include <memory>

namespace kv {

/// The common part of the plan's symbols: the label made at construction up and to the right of
/// the symbol, the hit square with rounded reach at its corners, and picked and highlighted shown
/// in the label's colour.
class PointSymbolView : public KVView
{
public:
    PointSymbolView(GLPointSymbolDB* record, int listBase, const GlyphMetrics* metrics);

    /// Inside the moved square, borders included, or nearer than half the size to one of its corners.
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

    GLPointSymbolDB* record_;
    MGLTextView label_;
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
