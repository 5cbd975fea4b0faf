#pragma once

#include "model/entities/gl_arc.h"
#include "model/entities/gl_hatch.h"
#include "model/entities/gl_line.h"
#include "model/entities/gl_plane.h"
#include "model/entities/gl_polygon.h"
#include "model/entities/gl_polyline.h"
#include "model/entities/gl_spline.h"
#include "model/entities/gl_text.h"
#include "ui/views/check_draw_mode.h"
#include "ui/views/kv_view.h"
#include "ui/views/outline_font.h"

#include <array>
#include <cstdint>
#include <optional>

namespace kv {

/// Selected shows red, else highlighted pale red, else the record's own colour.
SpacePoint stateColour(const GLObjectDB& record);
/// The line pattern of a line type; none for a type that keeps the one in force.
std::optional<LinePattern> linePatternOf(LineType type);

/// A view that shows its record's highlighted and selected flags (and, where `Picked`, picked).
template <bool Highlighted, bool Picked, bool Selected>
class RecordFlagsView : public KVView
{
public:
    using KVView::KVView;
    bool isHighlighted() const override { return Highlighted && object()->isHighlighted(); }
    void setHighlighted(bool on) override
    {
        if (Highlighted)
            object()->setHighlighted(on);
    }
    bool isPicked() const override { return Picked && object()->isPicked(); }
    void setPicked(bool on) override
    {
        if (Picked)
            object()->setPicked(on);
    }
    bool isSelected() const override { return Selected && object()->isSelected(); }
    void setSelected(bool on) override
    {
        if (Selected)
            object()->setSelected(on);
    }
};

/// A segment in its own colour; those of the dashed and dotted types in their pattern, picked ones dashed.
class GLLineView : public RecordFlagsView<true, false, true>
{
public:
    explicit GLLineView(GLLineDB* record) : RecordFlagsView(record), record_(record) {}
    void draw(Sketch& sketch) override;
    /// Recolours the record (the well view shows its state so).
    void setColor(const SpacePoint& colour) { record_->setColor(colour); }

private:
    GLLineDB* record_;
};

/// A polyline in a display colour and width copied at construction, with a disk on an end under
/// the pointer. It reports hits only where its controller lets it (see `hitTest`).
class GLPolyLineView : public RecordFlagsView<true, true, true>
{
public:
    GLPolyLineView(GLPolyLineDB* record, ICheckDrawMode* checker);
    void draw(Sketch& sketch) override;
    /// A vertical two-point polyline shows the end within 1.5 of `p` when its controller asks for
    /// end grips, and is hit there only; a longer one is hit along its corridors when its
    /// controller lets it; others are never hit.
    bool hitTest(const PlanePoint& p) override;
    std::optional<PlaneRect> hitBounds() const override;
    bool hitChangesFigure() const override { return true; }
    void setDisplayColour(const SpacePoint& colour) { displayColour_ = colour; }
    GLPolyLineDB* getRecord() const { return record_; }

protected:
    GLPolyLineDB* record_;
    ICheckDrawMode* checker_;
    float displayWidth_;
    SpacePoint displayColour_;
};

/// A copy of a polyline in its kind's pattern, 7 pixels wide while highlighted, never closed.
class GLCustomPolyLineView : public GLPolyLineView
{
public:
    explicit GLCustomPolyLineView(GLCustomPolyLineDB* record)
        : GLPolyLineView(record, nullptr), custom_(record)
    {}
    void draw(Sketch& sketch) override;
    bool hasNoPoints() const { return custom_->isEmpty(); }

private:
    GLCustomPolyLineDB* custom_;
};

/// A filled polygon at its offsets, in its state colour.
class GLPolygonView : public KVView
{
public:
    explicit GLPolygonView(GLPolygonDB* record) : KVView(record), record_(record) {}
    void draw(Sketch& sketch) override;

private:
    GLPolygonDB* record_;
};

/// A contour filled with its 32 x 32 mask, in the colour the hatch had when the view was made.
class GLHatchView : public KVView
{
public:
    explicit GLHatchView(GLHatchDB* record);
    void draw(Sketch& sketch) override;

private:
    GLHatchDB* record_;
    Ref<GLPolygonDB> polygon_;
    Ref<GLPolygonView> polygonView_;
};

/// A NURBS curve: its order is the number of knots less the number of control points; nothing is
/// drawn when that is below 2 or above the number of control points.
class GLSplineView : public RecordFlagsView<true, false, false>
{
public:
    explicit GLSplineView(GLSplineDB* record);
    void draw(Sketch& sketch) override;
    /// The drawn curve in drawing units; empty when the record does not describe one.
    const std::vector<SpacePoint>& curve() const { return curve_; }

private:
    GLSplineDB* record_;
    std::vector<SpacePoint> curve_;
};

/// An arc half a unit wide, counter-clockwise from the x axis from the start to the end angle,
/// both in radians.
class GLArcView : public RecordFlagsView<false, true, true>
{
public:
    explicit GLArcView(GLArcDB* record) : RecordFlagsView(record), record_(record) {}
    void draw(Sketch& sketch) override;

private:
    GLArcDB* record_;
};

/// A disk (selection red, else its own colour) or a ring half a unit wide in its state colour.
class GLCircleView : public KVView
{
public:
    explicit GLCircleView(GLCircleDB* record) : KVView(record), record_(record) {}
    void draw(Sketch& sketch) override;
    bool isAtOrigin() const { return record_->isAtOrigin(); }

private:
    GLCircleDB* record_;
};

/// The pixels of an ellipse, in its own colour.
class GLEllipseView : public KVView
{
public:
    explicit GLEllipseView(GLEllipseDB* record) : KVView(record), record_(record) {}
    void draw(Sketch& sketch) override;

private:
    GLEllipseDB* record_;
};

/// A terrain triangle as its three edges, dotted when black, in the colour it had when the view
/// was made.
class GLPlaneView : public RecordFlagsView<true, false, false>
{
public:
    explicit GLPlaneView(GLPlaneDB* record);
    void draw(Sketch& sketch) override;

private:
    std::array<Ref<GLLineDB>, 3> edges_;
    std::array<Ref<GLLineView>, 3> edgeViews_;
};

/// What a text record's height measures: the capitals, as in a drawing, or the em of the canvas
/// font, as the program's own figures (the wells of a profile) were laid out for.
enum class TextHeight {
    Capitals,
    Em
};

/// A text of the canvas font; hit within its upright box when its controller lets it.
class GLTextView : public RecordFlagsView<true, true, true>
{
public:
    GLTextView(GLTextDB* record, const GlyphMetrics* metrics, ICheckDrawMode* checker,
               TextHeight height = TextHeight::Capitals);
    void draw(Sketch& sketch) override;
    bool hitTest(const PlanePoint& p) override;
    std::optional<PlaneRect> hitBounds() const override;
    const PlaneRect& box() const { return box_; }

private:
    /// The size of an em that gives the record's height its meaning.
    float emHeight() const;

    GLTextDB* record_;
    TextHeight height_;
    ICheckDrawMode* checker_;
    std::string narrow_;
    float rotation_;
    PlaneRect box_;
};

} // namespace kv
