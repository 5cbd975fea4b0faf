/*
 * Draws the records of a drawing through a Sketch and answers hit tests for polylines and texts.
 * Most state is read from the record at each draw, but a polyline's display colour and width, a
 * spline's curve, and a text's string, rotation and box are taken at construction. The sketch's
 * settings carry over from one view to the next, so each view here puts back the line width, fill
 * and transform it changed, while the stipple is left alone for line types that keep the pattern
 * in force.
 */
#include "ui/views/geometric_views.h"

#include "constants/choices.h"
#include "platform/text.h"
#include "ui/views/outline_font.h"
#include "ui/views/sketch.h"
#include "ui/views/text_label.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kv {

namespace {

// Disks and rings in 32 slices.
constexpr int kSlices = 32;
// The reach of a polyline's end grip and the radius of its disk, in drawing units.
constexpr float kGripReach = 1.5f;
constexpr float kGripRadius = 3;

/// Sets the pattern of a line of a patterned type; other lines keep the pattern in force.
void applyLinePattern(Sketch& sketch, LineType type)
{
    if (const auto pattern = linePatternOf(type))
        sketch.setStipple(pattern->bits, pattern->factor);
}

// Needs at least one point. With a margin of 1.5 the points (0, 0) and (10, 4) give a box at
// (-1.5, -1.5), 13 wide and 7 high.
PlaneRect boundsOf(const std::vector<SpacePoint>& points, float margin)
{
    float minX = points.front().x, maxX = minX, minY = points.front().y, maxY = minY;
    for (const SpacePoint& p : points) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    return {minX - margin, minY - margin, maxX - minX + 2 * margin, maxY - minY + 2 * margin};
}

// Works on far edges and turns them back into sizes: x 0 with width 4 and x 3 with width 5 join to
// x 0 with width 8.
PlaneRect unite(const PlaneRect& a, const PlaneRect& b)
{
    const float minX = std::min(a.getX(), b.getX()), minY = std::min(a.getY(), b.getY());
    const float maxX = std::max(a.getX() + a.getWidth(), b.getX() + b.getWidth());
    const float maxY = std::max(a.getY() + a.getHeight(), b.getY() + b.getHeight());
    return {minX, minY, maxX - minX, maxY - minY};
}

bool isNear(const PlanePoint& p, const SpacePoint& vertex)
{
    return p.isWithinRadius({vertex.x, vertex.y}, kGripReach);
}

} // namespace

std::optional<LinePattern> linePatternOf(LineType type)
{
    // Whatever the colour: a drawing's dashed lines are mostly in its foreground colour, which the
    // reader takes as white.
    if (type == LineType::Dashed)
        return LinePattern{kDashedStipple};
    if (type == LineType::Dotted)
        return LinePattern{kDottedStipple};
    if (type == LineType::DashDot)
        return kDashDotPattern;
    if (type == LineType::DashDotDot)
        return kDashDotDotPattern;
    // No pattern is not the same as a solid one: applyLinePattern then leaves the stipple as it
    // was.
    return std::nullopt;
}

SpacePoint stateColour(const GLObjectDB& record)
{
    if (record.isSelected())
        return kRedPoint;
    if (record.isHighlighted())
        return kPaleRedPoint;
    return record.getColor();
}

void GLLineView::draw(Sketch& sketch)
{
    const SpacePoint& colour = record_->getColor();
    sketch.setColour(colour); // a line shows no state in its colour
    sketch.setLineWidth(record_->getWidth());
    applyLinePattern(sketch, record_->getLineType());
    // Set after the type's own pattern so that it replaces it. The record's flag is read directly,
    // because this view's own isPicked answers false: its Picked parameter is off.
    if (record_->isPicked())
        sketch.setStipple(kDashedStipple);
    sketch.line(record_->getStart(), record_->getEnd());
    // An unpicked line that keeps the pattern in force must not clear it, or the lines after it
    // would lose it too.
    if (record_->getLineType() != LineType::KeepsPattern || record_->isPicked())
        sketch.setStipple(0);
    sketch.setLineWidth(1);
}

GLPolyLineView::GLPolyLineView(GLPolyLineDB* record, ICheckDrawMode* checker)
    : RecordFlagsView(record), record_(record), checker_(checker), displayWidth_(record->getWidth()),
      displayColour_(record->getColor())
{}

void GLPolyLineView::draw(Sketch& sketch)
{
    sketch.setColour(displayColour_);
    sketch.setLineWidth(displayWidth_);
    applyLinePattern(sketch, record_->getLineType());
    sketch.strip(record_->getPoints(), false); // a closed record already ends at its start
    if (record_->getLineType() != LineType::KeepsPattern)
        sketch.setStipple(0);
    const auto& points = record_->getPoints();
    if (!points.empty() && (record_->isMarkA() || record_->isMarkB())) {
        // With both marks set, only the first end gets the disk.
        const SpacePoint& end = record_->isMarkA() ? points.front() : points.back();
        sketch.setColour(kPaleRedPoint);
        sketch.pushTransform();
        sketch.translate(end.x, end.y);
        sketch.disk(0, kGripRadius, kSlices);
        sketch.popTransform();
    }
    sketch.setLineWidth(1);
}

// The test also updates the record: the end marks set here are what draw later shows as a disk. A
// polyline of three or four points that is not vertical matches neither branch, so its marks stay
// untouched.
bool GLPolyLineView::hitTest(const PlanePoint& p)
{
    bool hit = false;
    const auto& points = record_->getPoints();
    if (checker_ && record_->isVertical()) {
        if (checker_->checkDrawMode(DrawCheck::VerticalEnds, Id{})) {
            record_->setMarkA(isNear(p, points.front()));
            record_->setMarkB(isNear(p, points.back()));
        }
    } else if (checker_ && points.size() > 4) {
        hit = checker_->checkDrawMode(DrawCheck::LongPolyline, record_->getId());
        record_->setMarkA(false);
        record_->setMarkB(false);
    }
    if (record_->isMarkA() || record_->isMarkB())
        return true;
    // Here hit holds only the controller's consent, so the corridors are searched just for a long
    // polyline that it let through.
    return hit && record_->corridorsContain(p);
}

std::optional<PlaneRect> GLPolyLineView::hitBounds() const
{
    const auto& points = record_->getPoints();
    if (!checker_ || points.empty())
        return std::nullopt;
    // The margin takes in the reach of the end grips, and the corridors are joined in so that the
    // box covers both kinds of hit.
    PlaneRect bounds = boundsOf(points, kGripReach);
    for (const Corridor& corridor : record_->getCorridors())
        bounds = unite(bounds, boundsOf(corridor, 0));
    return bounds;
}

void GLCustomPolyLineView::draw(Sketch& sketch)
{
    sketch.setColour(stateColour(*custom_));
    sketch.setLineWidth(custom_->isHighlighted() ? 7 : custom_->getWidth());
    if (custom_->getKind() == CustomLineKind::Dashed)
        sketch.setStipple(kDashedStipple);
    else if (custom_->getKind() == CustomLineKind::Dotted)
        sketch.setStipple(kDottedStipple);
    sketch.strip(custom_->getPoints(), false);
    // Only a patterned kind clears the stipple; a solid one neither sets nor clears it.
    if (custom_->getKind() != CustomLineKind::Solid)
        sketch.setStipple(0);
    sketch.setLineWidth(1);
}

void GLPolygonView::draw(Sketch& sketch)
{
    sketch.setColour(stateColour(*record_));
    sketch.polygon(record_->getPoints(), {record_->getXOffset(), record_->getYOffset()});
}

// The fill is drawn by an inner polygon made over the hatch's contour. That polygon has flags of
// its own, so selecting or highlighting the hatch does not recolour the fill. polygon_ must stay
// declared before polygonView_, whose initialiser takes its pointer.
GLHatchView::GLHatchView(GLHatchDB* record)
    : KVView(record), record_(record),
      polygon_(makeRef<GLPolygonDB>(newId(), record->contourRef(), record->getColor(), 0.0f, Id{})),
      polygonView_(makeRef<GLPolygonView>(polygon_.get()))
{}

void GLHatchView::draw(Sketch& sketch)
{
    sketch.setFill(&record_->getMask());
    polygonView_->draw(sketch);
    // Without this reset the mask would stay set for the polygons drawn after the hatch.
    sketch.setFill(nullptr);
}

namespace {

/// The point of the B-spline of `order` at parameter t in span `span` (knots[span] <= t < knots[span + 1]).
SpacePoint deBoor(const std::vector<float>& xs, const std::vector<float>& ys, const std::vector<float>& knots,
                  int order, int span, double t)
{
    const int degree = order - 1;
    // Starts with the control points that shape this span, from span - degree to span. Each round
    // blends neighbours, and the last place ends up holding the point.
    std::vector<double> px(order), py(order);
    for (int j = 0; j < order; ++j) {
        px[j] = xs[span - degree + j];
        py[j] = ys[span - degree + j];
    }
    // For order 2, xs 0 and 10, knots 0 0 1 1, span 1 and t 0.25, the single round has i = 1 and a
    // = 0.25, which gives x = 2.5. j runs downwards so that px[j - 1] still holds the previous
    // round's value.
    for (int r = 1; r <= degree; ++r)
        for (int j = degree; j >= r; --j) {
            const int i = span - degree + j;
            const double denominator = double(knots[i + order - r]) - knots[i];
            const double a = denominator == 0 ? 0 : (t - knots[i]) / denominator;
            px[j] = (1 - a) * px[j - 1] + a * px[j];
            py[j] = (1 - a) * py[j - 1] + a * py[j];
        }
    return {float(px[degree]), float(py[degree]), 0};
}

/// The curve of a NURBS record as a polyline; empty when the record does not make a curve.
std::vector<SpacePoint> evaluateSpline(const GLSplineDB& record)
{
    const auto& xs = record.getXs();
    const auto& ys = record.getYs();
    const auto& knots = record.getKnots();
    const std::size_t count = std::min(xs.size(), ys.size());
    // Keeps the unsigned subtraction below from wrapping; it also ensures that knots[count], the
    // last knot read as a span's end, exists.
    if (knots.size() <= count)
        return {};
    const std::size_t order = knots.size() - count;
    // An order above the count would leave a span without enough control points and spoil the
    // divisor of the step count. Four control points with eight knots pass with order 4: one span,
    // 64 steps and, with the end point, 65 points.
    if (order < 2 || order > count || !std::is_sorted(knots.begin(), knots.end()))
        return {};
    // Smooth for a curve of few spans, bounded for one of thousands.
    const int steps = int(std::clamp<std::size_t>(256 / (count - order + 1), 8, 64));
    std::vector<SpacePoint> curve;
    for (std::size_t span = order - 1; span < count; ++span) {
        const double from = knots[span], to = knots[span + 1];
        // Repeated knots make spans of no length, which add nothing to the curve.
        if (!(to > from))
            continue;
        // Stops short of the span's end, because the next span's first sample falls there and
        // would double it.
        for (int s = 0; s < steps; ++s)
            curve.push_back(deBoor(xs, ys, knots, int(order), int(span), from + (to - from) * s / steps));
    }
    // The curve ends at the last control point's influence: evaluate the end in its last span.
    for (std::size_t span = count - 1; span >= order - 1; --span)
        if (knots[span + 1] > knots[span]) {
            // Trailing spans may be empty, so the walk goes back to the last one with a length.
            // The order is at least 2, so the unsigned counter can drop below order - 1 without
            // wrapping. If all these spans are empty, the curve stays empty.
            curve.push_back(deBoor(xs, ys, knots, int(order), int(span), knots[span + 1]));
            break;
        }
    return curve;
}

} // namespace

// The curve is computed once, so later changes to the record's points or knots do not show; the
// colour is still read at each draw.
GLSplineView::GLSplineView(GLSplineDB* record)
    : RecordFlagsView(record), record_(record), curve_(evaluateSpline(*record))
{}

void GLSplineView::draw(Sketch& sketch)
{
    sketch.setColour(stateColour(*record_));
    sketch.strip(curve_, false);
}

void GLArcView::draw(Sketch& sketch)
{
    const double start = record_->getStartAngle();
    double sweep = double(record_->getEndAngle()) - start;
    constexpr double kTurn = 2 * std::numbers::pi;
    // Adds just enough whole turns to make the sweep non-negative: from 3π/2 to π/2 the difference
    // is -π, one turn is added and the sweep is π. Equal angles give a sweep of 0, not a full
    // circle.
    if (sweep < 0)
        sweep += kTurn * std::ceil(-sweep / kTurn); // counter-clockwise from start to end
    sketch.setColour(stateColour(*record_));
    sketch.pushTransform();
    sketch.translate(record_->getCentre().x, record_->getCentre().y);
    const float radius = record_->getRadius();
    // The line's width lies inside the radius: a radius of 10 is drawn from 9.5 to 10.
    sketch.disk(radius - 0.5f, radius, kSlices, start, sweep);
    sketch.popTransform();
}

void GLCircleView::draw(Sketch& sketch)
{
    const float radius = record_->getDiameter() / 2;
    switch (record_->getFillKind()) {
    case CircleFill::Ring:
        sketch.setColour(stateColour(*record_));
        break;
    case CircleFill::Disk:
        sketch.setColour(record_->isSelected() ? kRedPoint : record_->getColor());
        break;
    default:
        // Other fill kinds draw nothing; leaving before the push keeps the transforms paired.
        return;
    }
    sketch.pushTransform();
    sketch.translate(record_->getCentre().x, record_->getCentre().y);
    sketch.disk(record_->getFillKind() == CircleFill::Ring ? radius - 0.5f : 0, radius, kSlices);
    sketch.popTransform();
}

void GLEllipseView::draw(Sketch& sketch)
{
    sketch.setColour(record_->getColor());
    sketch.strip(record_->getPoints(), false); // a whole ellipse's outline ends where it began
}

GLPlaneView::GLPlaneView(GLPlaneDB* record) : RecordFlagsView(record)
{
    const std::array<SpacePoint, 3> corners{record->getP1(), record->getP2(), record->getP3()};
    // Only a black face, as the reader makes them, has dotted edges; a coloured one's are plain.
    const LineType type =
        record->getColor() == SpacePoint{0, 0, 0} ? LineType::Dotted : LineType::KeepsPattern;
    // The remainder closes the triangle, with edges 0-1, 1-2 and 2-0. Each edge view keeps a plain
    // pointer to its line, so edges_ must hold the lines for as long as the views exist.
    for (std::size_t i = 0; i < 3; ++i) {
        edges_[i] = makeRef<GLLineDB>(newId(), corners[i], corners[(i + 1) % 3], 2.0f, record->getColor(),
                                      type, Id{});
        edgeViews_[i] = makeRef<GLLineView>(edges_[i].get());
    }
}

void GLPlaneView::draw(Sketch& sketch)
{
    for (const auto& edge : edgeViews_)
        edge->draw(sketch);
    // The edges of a coloured face leave the stipple as they found it, so it is cleared here for
    // both kinds of face.
    sketch.setStipple(0);
}

GLTextView::GLTextView(GLTextDB* record, const GlyphMetrics* metrics, ICheckDrawMode* checker,
                       TextHeight height)
    : RecordFlagsView(record), record_(record), height_(height), checker_(checker),
      narrow_(toNarrowString(record->getText())), rotation_(record->getRotation())
{
    const SpacePoint& at = record->getPosition();
    // emHeight reads record_ and height_, so both must be set before this call. Without metrics
    // the width is 0, and the box shrinks to a vertical line at the text's position.
    const float width = metrics ? computeTextWidth(narrow_, metrics, emHeight()) : 0;
    box_ = {at.x, at.y, width, record->getHeight()};
}

float GLTextView::emHeight() const
{
    // Dividing by the cap height makes the capitals as tall as the record says: with capitals of
    // 0.7 em, a height of 7 needs an em of 10.
    return height_ == TextHeight::Capitals ? record_->getHeight() / canvasFont().capHeight()
                                           : record_->getHeight();
}

void GLTextView::draw(Sketch& sketch)
{
    // A text that is both selected and highlighted shows pale red, where stateColour alone would
    // give red.
    const bool both = record_->isSelected() && record_->isHighlighted();
    sketch.setColour(both ? kPaleRedPoint : stateColour(*record_));
    const SpacePoint& at = record_->getPosition();
    sketch.pushTransform();
    sketch.translate(at.x, at.y);
    sketch.rotate(rotation_);
    sketch.scale(emHeight(), emHeight());
    sketchGlyphs(sketch, narrow_);
    sketch.popTransform();
}

bool GLTextView::hitTest(const PlanePoint& p)
{
    // The controller is asked before the box is tested, so it gets the question for points outside
    // the text too.
    return checker_ && checker_->checkDrawMode(DrawCheck::Text, Id{}) && box_.contains(p);
}

std::optional<PlaneRect> GLTextView::hitBounds() const
{
    // Without a controller hitTest is always false, so there is no area to report.
    if (!checker_)
        return std::nullopt;
    return box_;
}

} // namespace kv
