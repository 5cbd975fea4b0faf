#pragma once

#include "base/geometry.h"
#include "base/mobject.h"
#include "model/entities/gl_object.h"

#include <optional>
#include <string>
#include <vector>

namespace kv {

class Sketch;

/// Shows one drawing-entity record on a canvas. The canvas draws its views in order, asks them
/// whether a drawing point hits them and tells them to show themselves highlighted, picked or
/// selected. A view owns only what it made itself; the record is not owned.
class KVView : public MObject
{
public:
    KVView() = default;
    explicit KVView(GLObjectDB* object) : object_(object) {}

    GLObjectDB* object() const { return object_; }

    /// Puts the figure into the sketch, in drawing units.
    virtual void draw(Sketch& sketch) = 0;
    /// `p` (drawing units) lies on the figure.
    virtual bool hitTest(const PlanePoint& p)
    {
        (void)p;
        return false;
    }
    /// A rectangle outside which `hitTest` is false everywhere, for the canvas's index; none for a
    /// view that is never hit.
    virtual std::optional<PlaneRect> hitBounds() const { return std::nullopt; }
    /// The hit test may change what the figure shows (an end grip), so the canvas draws the view
    /// again after every test that found it.
    virtual bool hitChangesFigure() const { return false; }

    virtual bool isHighlighted() const { return false; }
    virtual void setHighlighted(bool highlighted) { (void)highlighted; }
    virtual bool isPicked() const { return false; }
    virtual void setPicked(bool picked) { (void)picked; }
    virtual bool isSelected() const { return false; }
    virtual void setSelected(bool selected) { (void)selected; }
    /// Where a point symbol stands; (0, 0) for other figures.
    virtual PlanePoint getAnchor() const { return {}; }
    /// A point symbol's code; empty for other figures.
    virtual std::wstring getLabel() const { return {}; }

private:
    GLObjectDB* object_ = nullptr;
};

/// Twenty lower-left corners of the visible area that bring its centre onto `target` in equal steps
/// of 5 %; empty when the target already lies strictly inside `visible`.
std::vector<SpacePoint> makePanPath(const SpacePoint& target, const PlaneRect& visible);

} // namespace kv
