/*
 * Draws point symbols and wells, and keeps symbols and their labels from shrinking below a least
 * size on screen. `drawShown` frames the drawing of a symbol: it notes the sketch's scale,
 * enlarges the figure about its centre and adds the label. The hit methods work from that noted
 * scale, so they match the last drawing. Picked and highlighted states live in the record, and
 * their setters recolour the label too. A well instead makes a view for each record it can show
 * and draws them as a chain.
 */
#include "ui/views/symbol_views.h"

#include "constants/choices.h"
#include "ui/views/sketch.h"
#include "ui/views/view_factory.h"

#include <cmath>

namespace kv {

namespace {

constexpr int kSlices = 32;
// The width of a symbol's line, in drawing units.
constexpr float kSymbolLine = 0.2f;

MGLTextView makeLabel(const GLPointSymbolDB& record, int listBase, const GlyphMetrics* metrics)
{
    // The pen starts at the symbol's upper right corner: size 4 at (10, 10) with offsets 1 and 0
    // gives (13, 12).
    const float half = record.getSize() / 2;
    const PlanePoint at{record.getPosition().x + half + record.getXOffset(),
                        record.getPosition().y + half + record.getYOffset()};
    return MGLTextView(record.getCode(), record.getLabelHeight(), at, listBase, metrics, false,
                       record.getColor());
}

/// How much a figure of `size` drawing units is enlarged to take `leastPixels` on the screen; 1
/// when it takes that already, when the scale is not known, and for a figure of no size.
float enlargementFor(float size, float leastPixels, float pixelsPerUnit)
{
    const float pixels = std::fabs(size) * pixelsPerUnit;
    // A figure of 2 units at 3 pixels a unit takes 6 pixels; a least size of 9 then gives 1.5.
    return pixels > 0 && pixels < leastPixels ? leastPixels / pixels : 1;
}

/// A band `width` wide inside the triangle's edges: each corner moved towards the incentre.
std::vector<PlanePoint> triangleBand(const std::array<PlanePoint, 3>& outer, float width)
{
    // Side i lies opposite corner i, the pairing by which the side lengths weight the corners into
    // the incentre.
    const auto side = [&](int i) {
        const PlanePoint& a = outer[(i + 1) % 3];
        const PlanePoint& b = outer[(i + 2) % 3];
        return std::hypot(double(a.x) - b.x, double(a.y) - b.y);
    };
    const double a = side(0), b = side(1), c = side(2), perimeter = a + b + c;
    const double cx = (a * outer[0].x + b * outer[1].x + c * outer[2].x) / perimeter;
    const double cy = (a * outer[0].y + b * outer[1].y + c * outer[2].y) / perimeter;
    const double s = perimeter / 2;
    // Sides 3, 4 and 5 give s = 6 and an inradius of 1. The clamp keeps rounding on a flat
    // triangle from putting a negative number under the root.
    const double inradius = std::sqrt(std::max(0.0, (s - a) * (s - b) * (s - c) / s));
    // A width of 0.2 in an inradius of 1 gives 0.8. Once the width reaches the inradius, the inner
    // corners meet at the incentre and the band fills the whole triangle.
    const double shrink = inradius > width ? (inradius - width) / inradius : 0;
    std::array<PlanePoint, 3> inner;
    for (int i = 0; i < 3; ++i)
        inner[i] = {float(cx + (outer[i].x - cx) * shrink), float(cy + (outer[i].y - cy) * shrink)};
    std::vector<PlanePoint> band;
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        band.insert(band.end(), {outer[i], outer[j], inner[j], outer[i], inner[j], inner[i]});
    }
    return band;
}

/// Whether the symbol or its label shows at its least size or within a doubling of it: a canvas
/// draws texts again only once the zoom has halved or doubled, and by then such a symbol could
/// show smaller than its least size, so it follows every zoom step instead.
bool nearLeastSizes(float builtSize, float labelHeight, float pixelsPerUnit)
{
    return pixelsPerUnit > 0 && (std::fabs(builtSize) * pixelsPerUnit < 2 * kLeastSymbolPixels ||
                                 std::fabs(labelHeight) * pixelsPerUnit < 2 * kLeastLabelPixels);
}

} // namespace

// The factor comes from `builtSize` but is applied to `size`, and the label height gets a factor
// of its own. Centre (10, 10), size 4 and a factor of 1.5 give a side of 6 and the label pen (13,
// 13).
ShownSymbol showSymbol(const PlanePoint& centre, float size, float builtSize, float labelHeight,
                       float pixelsPerUnit)
{
    ShownSymbol shown;
    shown.enlargement = enlargementFor(builtSize, kLeastSymbolPixels, pixelsPerUnit);
    shown.side = size * shown.enlargement;
    shown.labelPen = {centre.x + shown.side / 2, centre.y + shown.side / 2};
    shown.labelHeight = labelHeight * enlargementFor(labelHeight, kLeastLabelPixels, pixelsPerUnit);
    return shown;
}

PointSymbolView::PointSymbolView(GLPointSymbolDB* record, int listBase, const GlyphMetrics* metrics)
    : KVView(record), record_(record), label_(makeLabel(*record, listBase, metrics))
{
    label_.setColor(symbolColour());
}

PlanePoint PointSymbolView::centre() const
{
    return {record_->getPosition().x + record_->getXOffset(),
            record_->getPosition().y + record_->getYOffset()};
}

ShownSymbol PointSymbolView::shown() const
{
    return showSymbol(centre(), record_->getSize(), record_->getHitSquare().getWidth(),
                      record_->getLabelHeight(), drawnPixelsPerUnit_);
}

template <class Figure>
void PointSymbolView::drawShown(Sketch& sketch, Figure figure)
{
    // This has to come first: `shown` reads it, both below and in later hit tests.
    drawnPixelsPerUnit_ = sketch.pixelsPerUnit();
    if (nearLeastSizes(record_->getHitSquare().getWidth(), record_->getLabelHeight(), drawnPixelsPerUnit_))
        sketch.markScreenSized();
    const ShownSymbol symbol = shown();
    const PlanePoint at = centre();
    sketch.pushTransform();
    // The last call acts on a point first: the centre is moved to the origin, the figure scaled
    // there and moved back. With centre (10, 10) and a factor of 2, (11, 10) lands on (12, 10) and
    // the centre stays.
    sketch.translate(at.x, at.y);
    sketch.scale(symbol.enlargement, symbol.enlargement);
    sketch.translate(-at.x, -at.y);
    figure();
    sketch.popTransform();
    // Drawn outside the enlarged transform, since pen and height already carry their own
    // enlargement.
    label_.drawAt(sketch, symbol.labelPen, symbol.labelHeight);
}

PlaneRect PointSymbolView::shownSquare() const
{
    const PlaneRect built = record_->getHitSquare();
    const float enlargement = shown().enlargement;
    const float width = built.getWidth() * enlargement, height = built.getHeight() * enlargement;
    const PlanePoint middle = built.getCenter();
    return {middle.x - width / 2, middle.y - height / 2, width, height};
}

float PointSymbolView::reach() const
{
    return std::fabs(record_->getSize() / 2) * shown().enlargement;
}

bool PointSymbolView::hitTest(const PlanePoint& p)
{
    const PlaneRect square = shownSquare();
    if (square.contains(p))
        return true;
    const float radius = reach();
    for (const PlanePoint& corner :
         {square.getCorner00(), square.getCorner01(), square.getCorner11(), square.getCorner10()})
        if (p.isWithinRadius(corner, radius))
            return true;
    return false;
}

std::optional<PlaneRect> PointSymbolView::hitBounds() const
{
    const PlaneRect square = shownSquare();
    // The corner circles of `hitTest` reach one radius past the square: a side of 4 with radius 2
    // needs a box of 8, or the index would miss hits.
    const float radius = reach();
    return PlaneRect(square.getX() - radius, square.getY() - radius, square.getWidth() + 2 * radius,
                     square.getHeight() + 2 * radius);
}

SpacePoint PointSymbolView::symbolColour() const
{
    // Picked wins over highlighted when both are set.
    if (record_->isPicked())
        return kRedPoint;
    if (record_->isHighlighted())
        return kPaleRedPoint;
    return record_->getColor();
}

void PointSymbolView::setHighlighted(bool on)
{
    record_->setHighlighted(on);
    // The label holds a colour of its own, so it is set again once the record has the new state.
    label_.setColor(symbolColour());
}

void PointSymbolView::setPicked(bool on)
{
    record_->setPicked(on);
    label_.setColor(symbolColour());
}

void GLBoreholeView::draw(Sketch& sketch)
{
    drawShown(sketch, [&] {
        const float half = record_->getSize() / 2;
        const PlanePoint at = centre();
        sketch.setColour(symbolColour());
        sketch.pushTransform();
        sketch.translate(at.x, at.y);
        // For size 4 the ring runs from radius 1.8 to 2 and the dot has radius 0.5.
        sketch.disk(half - kSymbolLine, half, kSlices);
        sketch.disk(0, record_->getSize() * 0.125f, kSlices);
        sketch.popTransform();
    });
}

void GLStaticPointView::draw(Sketch& sketch)
{
    drawShown(sketch, [&] {
        const float half = record_->getSize() / 2;
        const PlanePoint at = centre();
        sketch.setColour(symbolColour());
        // The triangle stands on its tip: two corners at the top, one below.
        sketch.triangles(triangleBand(
            {PlanePoint{at.x - half, at.y + half}, {at.x, at.y - half}, {at.x + half, at.y + half}},
            kSymbolLine));
    });
}

// The order of the parts is their drawing order, so the inner square and the triangle come over
// the outer square.
GLNounView::GLNounView(GLNounDB* record, int listBase, const GlyphMetrics* metrics)
    : PointSymbolView(record, listBase, metrics), sign_{
                                                      makeRef<GLPolygonView>(record->getOuterSquare().get()),
                                                      makeRef<GLPolygonView>(record->getInnerSquare().get()),
                                                      makeRef<GLPolygonView>(record->getTriangle().get())}
{}

void GLNounView::draw(Sketch& sketch)
{
    drawShown(sketch, [&] {
        for (const auto& part : sign_)
            part->draw(sketch);
    });
}

// Views follow the order of the records, which is thus the drawing order; a record of another kind
// gets no view and is not drawn.
GLWellView::GLWellView(GLWellDB* record, const GlyphMetrics* metrics) : KVView(record), record_(record)
{
    std::vector<Ref<KVView>> views;
    for (const Ref<GLObjectDB>& part : record->getRecords()) {
        GLObjectDB* r = part.get();
        if (auto* line = dynamic_cast<GLLineDB*>(r))
            views.push_back(makeRef<GLLineView>(line));
        else if (auto* polyline = dynamic_cast<GLPolyLineDB*>(r))
            views.push_back(makeRef<GLPolyLineView>(polyline, nullptr));
        else if (auto* text = dynamic_cast<GLTextDB*>(r))
            views.push_back(makeRef<GLTextView>(text, metrics, nullptr, TextHeight::Em));
        else if (auto* polygon = dynamic_cast<GLPolygonDB*>(r))
            views.push_back(makeRef<GLPolygonView>(polygon));
        else if (auto* hatch = dynamic_cast<GLHatchDB*>(r))
            views.push_back(makeRef<GLHatchView>(hatch));
    }
    chain_ = makeRef<DrawChain>(std::move(views));
}

void GLWellView::draw(Sketch& sketch)
{
    if (!chain_)
        return;
    // Highlighted or picked outranks selected. Only lines and polylines take this colour; texts,
    // polygons and hatches are not recoloured here.
    const SpacePoint lines = isHighlighted() || isPicked() ? kPaleRedPoint
                             : isSelected()                ? kRedPoint
                                                           : record_->getColor();
    while (chain_->hasNext()) {
        KVView* view = chain_->next();
        if (auto* polyline = dynamic_cast<GLPolyLineView*>(view))
            polyline->setDisplayColour(lines);
        else if (auto* line = dynamic_cast<GLLineView*>(view))
            line->setColor(lines);
        view->draw(sketch);
    }
    // The loop leaves the chain at its end, and the next drawing has to start from the first view
    // again.
    chain_->reset();
}

} // namespace kv
