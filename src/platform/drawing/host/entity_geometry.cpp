/*
 * Places drawing entities by a plane affine map, measures their boxes and makes copies free of the
 * drawing they came from. A `Placement` holds a two by two matrix with a shift, and z has a scale
 * and shift of its own, so x and y never mix with z. `placeEntity` and `boxAt` each switch over
 * the entity's shape and hand most kinds to a helper; an unmodelled kind gives a negative answer
 * instead of a failure. Block references make the work recursive: `boxAt` goes through their
 * blocks with one shared `BlockBoxes`, while placing and copying go through their attributes.
 */
#include "platform/drawing/host/entity_geometry.h"

#include "platform/drawing/host/member_table.h"
#include "platform/drawing/plane_axes.h"
#include "platform/fonts/drawing_fonts.h"
#include "platform/fonts/text_layout.h"

#include <QString>

#include <cmath>
#include <map>
#include <numbers>
#include <set>

namespace kv::cadhost {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

/// What one box computation has learnt about blocks: the box of each block in its own
/// coordinates, reckoned once however often it is referred to, and the blocks being reckoned.
struct BlockBoxes
{
    // Keyed by address, so an entry holds only while the drawing's blocks stay as they are;
    // `entityBox` starts a new map on each call. A std::map leaves its elements in place when
    // others are added, which lets `blockBox` return references into it while the recursion goes
    // on.
    std::map<const drawing::Block*, drawing::Extents> known;
    // These are the blocks on the present path of the recursion, not every block seen. `blockBox`
    // takes a block out when it is done, so two references side by side may name the same block,
    // but a block may not lead back to itself.
    std::set<const drawing::Block*> open;
};

/// The widths and the bulge of a polyline's vertex, which both kinds of polyline keep alike.
template <class Vertex>
void placeWidthsAndBulge(Vertex& vertex, const Placement& p)
{
    // A width carries no direction here, so it grows by the mean factor of the placement: scales
    // of 2 and 8 give 4.
    vertex.startWidth *= p.length();
    vertex.endWidth *= p.length();
    // The sign of a bulge says to which side the segment curves, and a mirror exchanges the sides.
    // Its size is a ratio, so no scale applies to it.
    if (p.mirrors())
        vertex.bulge = -vertex.bulge;
}

void placeFlat(drawing::FlatVertex& vertex, double elevation, const Placement& p)
{
    // A flat vertex has no z of its own. The moved z is dropped here, and the callers carry the
    // elevation of the whole figure through the same scale and shift.
    const Vec3 moved = p.apply({vertex.x, vertex.y, elevation});
    vertex.x = moved.x;
    vertex.y = moved.y;
    placeWidthsAndBulge(vertex, p);
}

void placeLwPolyline(drawing::LwPolyline& polyline, const Placement& p)
{
    for (auto& vertex : polyline.vertices)
        placeFlat(vertex, polyline.elevation, p);
    polyline.constantWidth *= p.length();
    // The same sum as for z in `Placement::apply`: with sz = 2 and tz = 3 an elevation of 5
    // becomes 13.
    polyline.elevation = p.sz * polyline.elevation + p.tz;
}

void placePolyline(drawing::Polyline& polyline, const Placement& p)
{
    for (auto& vertex : polyline.vertices) {
        vertex.position = p.apply(vertex.position);
        placeWidthsAndBulge(vertex, p);
    }
    polyline.defaultStartWidth *= p.length();
    polyline.defaultEndWidth *= p.length();
    polyline.elevation = p.sz * polyline.elevation + p.tz;
}

/// An arc from `start` to `end` counter-clockwise turns clockwise in a mirror, so its ends swap.
void placeArcAngles(double& start, double& end, const Placement& p)
{
    // Both angles are turned before either is written, as the swap needs the two results.
    // Mirroring x (a = -1) turns 0 and 90 degrees into 180 and 90; swapped, the arc runs from 90
    // to 180, still counter-clockwise.
    const double newStart = p.angle(start);
    const double newEnd = p.angle(end);
    if (p.mirrors()) {
        start = newEnd;
        end = newStart;
    } else {
        start = newStart;
        end = newEnd;
    }
}

void placeEdge(drawing::HatchEdge& edge, const Placement& p)
{
    std::visit(
        [&p](auto& e) {
            using Edge = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<Edge, drawing::HatchEdgeLine>) {
                e.start = p.apply(e.start);
                e.end = p.apply(e.end);
            } else if constexpr (std::is_same_v<Edge, drawing::HatchEdgeArc>) {
                e.center = p.apply(e.center);
                e.radius *= p.length();
                // Hatch edge angles run with the edge's own direction flag. The end follows the
                // start by the edge's own span, so that a full turn stays one and does not shrink
                // to the point that the turned end direction alone would give.
                const double span = e.endAngle - e.startAngle;
                e.startAngle = p.angle(e.startAngle);
                // Reckoned from the start angle already turned. An edge from 0 to 90 degrees,
                // mirrored in x, starts at 180 and ends at 180 - 90 = 90, with its direction flag
                // reversed below.
                e.endAngle = e.startAngle + (p.mirrors() ? -span : span);
                if (p.mirrors())
                    e.counterClockwise = !e.counterClockwise;
            } else if constexpr (std::is_same_v<Edge, drawing::HatchEdgeEllipse>) {
                e.center = p.apply(e.center);
                e.majorAxis = p.turn(e.majorAxis);
                if (p.mirrors())
                    e.counterClockwise = !e.counterClockwise;
            } else {
                // An affine map of the control points maps the whole spline, so nothing else of
                // the edge has to change.
                for (Vec3& point : e.controlPoints)
                    point = p.apply(point);
            }
        },
        edge);
}

void placeHatch(drawing::Hatch& hatch, const Placement& p)
{
    for (auto& loop : hatch.loops) {
        for (auto& vertex : loop.polyline)
            placeFlat(vertex, hatch.elevation, p);
        for (auto& edge : loop.edges)
            placeEdge(edge, p);
        loop.sources.clear();
    }
    for (auto& line : hatch.patternLines) {
        line.angle = p.angle(line.angle);
        // The base is a point and takes the shift; the offset is a step between lines and must
        // not, or the spacing of the pattern would change with every move.
        line.base = p.apply(line.base);
        line.offset = p.turn(line.offset);
        for (double& dash : line.dashes)
            dash *= p.length();
    }
    // Scale and angle are stored beside the pattern lines, so they are placed too; otherwise the
    // hatch would state one pattern and hold the lines of another.
    hatch.patternScale *= p.length();
    hatch.patternAngle = p.angle(hatch.patternAngle);
    for (Vec3& seed : hatch.seedPoints)
        seed = p.apply(seed);
    hatch.elevation = p.sz * hatch.elevation + p.tz;
}

// Adds both ends of the arc and those points between them where it reaches furthest along x or y.
// The arc is taken counter-clockwise from `start` to `end`, in radians, at the height of its
// centre.
void addArcBox(drawing::Extents& box, const Vec3& center, double radius, double start, double end)
{
    auto at = [&](double angle) {
        return Vec3{center.x + radius * std::cos(angle), center.y + radius * std::sin(angle), center.z};
    };
    // The sweep ends up above zero and at most one turn. From 350 to 10 degrees the remainder is
    // -340, which becomes 20; equal ends, or 0 and a full turn, leave 0 and so count as the whole
    // circle.
    double sweep = std::fmod(end - start, kTurn);
    if (sweep <= 0)
        sweep += kTurn;
    box.add(at(start));
    box.add(at(start + sweep));
    // The quadrant points that the arc passes.
    for (int quadrant = 0; quadrant < 8; ++quadrant) {
        const double angle = quadrant * kTurn / 4;
        // The way from the start to the quadrant point, brought into one turn so that it can be
        // compared with the sweep. For the arc from 350 to 10 degrees, quadrant 0 lies 10 degrees
        // on, within the sweep of 20, and is added; 90 degrees lies 100 on and is not.
        double from = std::fmod(angle - start, kTurn);
        if (from < 0)
            from += kTurn;
        if (from <= sweep)
            box.add(at(start + from));
    }
}

void addTurnedBox(drawing::Extents& box, const Vec3& origin, double rotation, const TextBox& local)
{
    // `local` is measured from the text's own point, so it is turned first and shifted to `origin`
    // afterwards. The turned box is again parallel to the axes, and two opposite corners are
    // enough to describe it.
    const TextBox turned = turnedBox(local, rotation);
    box.add({origin.x + turned.minX, origin.y + turned.minY, origin.z});
    box.add({origin.x + turned.maxX, origin.y + turned.maxY, origin.z});
}

/// The bold flag of a style's font, among the flags after its family in the program's own
/// extended data.
constexpr std::int64_t kBoldFontFlag = 0x2000000;

bool styleIsBold(const drawing::Drawing& drawing, const std::wstring& style)
{
    // The lookup is not const, hence the cast; the drawing is only read here. `styleTypeface` does
    // the same.
    const drawing::TextStyle* found = const_cast<drawing::Drawing&>(drawing).findTextStyle(style);
    if (!found)
        return false;
    // Extended data comes in groups, each opened by a 1001 tag with the application's name. The
    // flag is set anew at each name, so a 1071 number in another application's group is passed
    // over. The first 1071 in the right group decides, and one that does not parse reads as 0, not
    // bold.
    bool ownData = false;
    for (const drawing::Tag& tag : found->extra) {
        if (tag.code == 1001)
            ownData = tag.value == "ACAD";
        else if (ownData && tag.code == 1071)
            return (QString::fromStdString(tag.value).toLongLong() & kBoldFontFlag) != 0;
    }
    return false;
}

/// The face the CAD program shows the style's texts in, so that bold texts measure as wide as
/// they are shown.
const TrueTypeFont& styleFont(const drawing::Drawing& drawing, const std::wstring& style)
{
    return drawingFont(styleTypeface(drawing, style), styleIsBold(drawing, style));
}

/// The box of a one-line text by the ink of its font; its alignment moves the box. An empty text
/// is a box of no size at its point.
void addTextBox(drawing::Extents& box, const drawing::Text& text, const drawing::Drawing& drawing)
{
    const TrueTypeFont& font = styleFont(drawing, text.style);
    TextBox ink = textInkBox(font, text.text, text.height);
    if (ink.empty) {
        box.add(text.position);
        return;
    }
    // Alignment goes by the advance, which includes the space around the letters, while the box
    // goes by the ink. The width factor stretches both along x and leaves the heights alone.
    const double advance = textAdvance(font, text.text, text.height) * text.widthFactor;
    ink.minX *= text.widthFactor;
    ink.maxX *= text.widthFactor;
    const bool aligned = text.horizontalAlignment != 0 || text.verticalAlignment != 0;
    // The ink is laid out from the left end of the baseline, so alignment moves it back. With an
    // advance of 40 and a height of 10, horizontal 2 and vertical 3 move it 40 left and 10 down,
    // which puts the alignment point at the top right.
    const double shift = text.horizontalAlignment == 1 || text.horizontalAlignment == 4 ? advance / 2
                         : text.horizontalAlignment == 2                                ? advance
                                                                                        : 0;
    const double lift = text.verticalAlignment == 2 || text.horizontalAlignment == 4 ? text.height / 2
                        : text.verticalAlignment == 3                                ? text.height
                                                                                     : 0;
    ink.minX -= shift;
    ink.maxX -= shift;
    ink.minY -= lift;
    ink.maxY -= lift;
    // An aligned text hangs on its alignment point and a plain one on its position. The shift is
    // already in `ink`, so it turns with the text.
    addTurnedBox(box, aligned ? text.alignPoint : text.position, text.rotation, ink);
}

/// The box of a multi-line text wrapped to its width around its attachment point.
void addMTextBox(drawing::Extents& box, const drawing::MText& text, const drawing::Drawing& drawing)
{
    const TextBox local = multiLineTextBox(styleFont(drawing, text.style), drawing::plainMText(text.text),
                                           text.height, text.width, TextAttachment(text.attachment));
    // With no ink to measure, the text still counts as its point, so the entity's box is not
    // empty.
    if (local.empty) {
        box.add(text.position);
        return;
    }
    addTurnedBox(box, text.position, text.rotation, local);
}

std::optional<drawing::Extents> boxAt(const drawing::Entity& entity, const drawing::Drawing& drawing,
                                      BlockBoxes& blocks);

/// The box of a block in its own coordinates. A block that contains itself has none.
const drawing::Extents& blockBox(const drawing::Block& block, const drawing::Drawing& drawing,
                                 BlockBoxes& blocks)
{
    if (const auto found = blocks.known.find(&block); found != blocks.known.end())
        return found->second;
    // The block is entered before its parts are visited, so a reference that leads back here finds
    // it present and stops the recursion, which would otherwise have no end.
    if (!blocks.open.insert(&block).second)
        fail(status::kException, L"The block contains itself");
    drawing::Extents box;
    for (const auto& part : block.entities.entities()) {
        const auto inner = boxAt(*part, drawing, blocks);
        // Parts of an unmodelled kind and parts with an empty box add nothing; the corners of an
        // empty box are not a place in the drawing.
        if (inner && !inner->empty) {
            box.add(inner->min);
            box.add(inner->max);
        }
    }
    blocks.open.erase(&block);
    return blocks.known[&block] = box;
}

void addInsertBox(drawing::Extents& box, const drawing::Insert& insert, const drawing::Drawing& drawing,
                  BlockBoxes& blocks)
{
    // A reference to an undefined block leaves the box empty, which `boxAt` still reports as a
    // known kind, unlike an entity it cannot measure.
    const drawing::Block* block = drawing.findBlock(insert.block);
    if (!block)
        return;
    const drawing::Extents& inner = blockBox(*block, drawing, blocks);
    if (inner.empty)
        return;
    const Placement placement = Placement::ofInsert(insert, block->base);
    // Four corners do, as x and y do not depend on z: they cover all pairs of x and y, and both
    // the lowest and the highest z. This bounds the placed box, not the parts, so a unit circle's
    // box of side 2 turned by 45 degrees measures about 2.83.
    for (const Vec3& corner : {inner.min, Vec3{inner.max.x, inner.min.y, inner.min.z}, inner.max,
                               Vec3{inner.min.x, inner.max.y, inner.max.z}})
        box.add(placement.apply(corner));
}

void addEllipseBox(drawing::Extents& box, const drawing::Ellipse& ellipse)
{
    const double major = std::hypot(ellipse.majorAxis.x, ellipse.majorAxis.y);
    const double turn = std::atan2(ellipse.majorAxis.y, ellipse.majorAxis.x);
    constexpr int kSteps = 64;
    // The arc is sampled at 65 points, both ends included. On a full ellipse a sample lies within
    // 1/128 of a turn of each extreme, so the box falls short by at most about 0.12 percent of the
    // half-width.
    for (int step = 0; step <= kSteps; ++step) {
        const double t =
            ellipse.startParameter + (ellipse.endParameter - ellipse.startParameter) * step / kSteps;
        const double x = major * std::cos(t), y = major * ellipse.ratio * std::sin(t);
        box.add({ellipse.center.x + x * std::cos(turn) - y * std::sin(turn),
                 ellipse.center.y + x * std::sin(turn) + y * std::cos(turn), ellipse.center.z});
    }
}

/// A hatch's loops; an arc or elliptic edge counts as its whole circle, which holds the edge.
void addHatchBox(drawing::Extents& box, const drawing::Hatch& hatch)
{
    for (const auto& loop : hatch.loops) {
        for (const auto& vertex : loop.polyline)
            box.add({vertex.x, vertex.y, hatch.elevation});
        for (const auto& edge : loop.edges) {
            if (const auto* line = std::get_if<drawing::HatchEdgeLine>(&edge)) {
                box.add(line->start);
                box.add(line->end);
            } else if (const auto* arc = std::get_if<drawing::HatchEdgeArc>(&edge)) {
                addArcBox(box, arc->center, arc->radius, 0, kTurn);
            } else if (const auto* ellipse = std::get_if<drawing::HatchEdgeEllipse>(&edge)) {
                const double r = std::hypot(ellipse->majorAxis.x, ellipse->majorAxis.y);
                addArcBox(box, ellipse->center, r, 0, kTurn);
            } else if (const auto* spline = std::get_if<drawing::HatchEdgeSpline>(&edge)) {
                for (const Vec3& point : spline->controlPoints)
                    box.add(point);
            }
        }
    }
}

std::optional<drawing::Extents> boxAt(const drawing::Entity& entity, const drawing::Drawing& drawing,
                                      BlockBoxes& blocks)
{
    drawing::Extents box;
    // Tells an unmodelled kind, which gives no box, from a modelled one whose box stayed empty,
    // such as a polyline without vertices.
    const bool known = std::visit(
        [&](const auto& shape) {
            using Shape = std::decay_t<decltype(shape)>;
            if constexpr (std::is_same_v<Shape, drawing::Line>) {
                box.add(shape.start);
                box.add(shape.end);
            } else if constexpr (std::is_same_v<Shape, drawing::Point>) {
                box.add(shape.position);
            } else if constexpr (std::is_same_v<Shape, drawing::Circle>) {
                addArcBox(box, shape.center, shape.radius, 0, kTurn);
            } else if constexpr (std::is_same_v<Shape, drawing::Arc>) {
                addArcBox(box, shape.center, shape.radius, shape.startAngle, shape.endAngle);
            } else if constexpr (std::is_same_v<Shape, drawing::Ellipse>) {
                addEllipseBox(box, shape);
            } else if constexpr (std::is_same_v<Shape, drawing::LwPolyline>) {
                for (const auto& vertex : shape.vertices)
                    box.add({vertex.x, vertex.y, shape.elevation});
            } else if constexpr (std::is_same_v<Shape, drawing::Polyline>) {
                for (const auto& vertex : shape.vertices)
                    box.add(vertex.position);
            } else if constexpr (std::is_same_v<Shape, drawing::Spline>) {
                // The curve runs within the hull of its control points for positive weights, so
                // this box can be larger than the curve.
                for (const Vec3& point : shape.controlPoints)
                    box.add(point);
                for (const Vec3& point : shape.fitPoints)
                    box.add(point);
            } else if constexpr (std::is_same_v<Shape, drawing::Text>) {
                addTextBox(box, shape, drawing);
            } else if constexpr (std::is_same_v<Shape, drawing::MText>) {
                addMTextBox(box, shape, drawing);
            } else if constexpr (std::is_same_v<Shape, drawing::Hatch>) {
                addHatchBox(box, shape);
            } else if constexpr (std::is_same_v<Shape, drawing::Insert>) {
                addInsertBox(box, shape, drawing, blocks);
            } else if constexpr (std::is_same_v<Shape, drawing::Face> ||
                                 std::is_same_v<Shape, drawing::Solid>) {
                for (const Vec3& corner : shape.corners)
                    box.add(corner);
            } else {
                return false;
            }
            return true;
        },
        entity.shape);
    if (!known)
        return std::nullopt;
    return box;
}

} // namespace

Placement Placement::moving(const Vec3& from, const Vec3& to)
{
    Placement p;
    p.tx = to.x - from.x;
    p.ty = to.y - from.y;
    p.tz = to.z - from.z;
    return p;
}

Placement Placement::ofInsert(const drawing::Insert& insert, const Vec3& blockBase)
{
    const double cosine = std::cos(insert.rotation), sine = std::sin(insert.rotation);
    Placement p;
    // The columns (a, c) and (b, d) are the images of the block's x and y axes. Turned by 90
    // degrees with scales 2 and 1, they are (0, 2) and (-1, 0). With base (1, 0) and position (10,
    // 5) the shift becomes (10, 3), and the base lands on (10, 5).
    p.a = cosine * insert.scale.x;
    p.b = -sine * insert.scale.y;
    p.c = sine * insert.scale.x;
    p.d = cosine * insert.scale.y;
    p.sz = insert.scale.z;
    // The block's base point lands on the reference's position.
    p.tx = insert.position.x - (p.a * blockBase.x + p.b * blockBase.y);
    p.ty = insert.position.y - (p.c * blockBase.x + p.d * blockBase.y);
    p.tz = insert.position.z - p.sz * blockBase.z;
    return p;
}

Vec3 Placement::apply(const Vec3& p) const
{
    return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty, sz * p.z + tz};
}

Vec3 Placement::turn(const Vec3& v) const
{
    return {a * v.x + b * v.y, c * v.x + d * v.y, sz * v.z};
}

double Placement::angle(double angle) const
{
    // The result lies between -pi and pi, so 350 degrees comes back as -10 and a full turn as 0;
    // callers that need a span must keep it themselves. Unequal scales change directions too: with
    // x doubled, 45 degrees becomes about 26.6.
    const Vec3 direction = turn({std::cos(angle), std::sin(angle), 0});
    return std::atan2(direction.y, direction.x);
}

bool Placement::keepsShapes() const
{
    // The images of the axes must be perpendicular and equally long. The tolerance grows with the
    // squares of the scales, so large and small placements are judged alike. Scales of 2 and 3
    // differ by 5 in the squares and fail; -2 and 2 pass, as a mirror keeps circles.
    const double tolerance = 1e-9 * (a * a + b * b + c * c + d * d);
    return std::abs(a * b + c * d) <= tolerance && std::abs(a * a + c * c - b * b - d * d) <= tolerance;
}

drawing::Ellipse ellipseOfArc(const Vec3& center, double radius, double start, double end)
{
    // The major axis lies along x, so that the ellipse's parameters equal the arc's angles.
    return {center, {radius, 0, 0}, 1, start, end};
}

drawing::Ellipse placedEllipse(const drawing::Ellipse& ellipse, double facing, const Placement& p)
{
    const double side = facing < 0 ? -1 : 1;
    const Vec3& axis = ellipse.majorAxis;
    // Two conjugate half-diameters of the placed ellipse.
    const Vec3 u = p.turn({axis.x, axis.y, 0});
    // The second half-diameter is the minor axis, on the side that the normal gives. Each point of
    // the ellipse is centre + u cos t + v sin t, and this form survives an affine map. A unit
    // circle with y doubled gives u = (1, 0) and v = (0, 2): the longer axis is now the second
    // one, so the ratio and parameters cannot simply be kept.
    const Vec3 v = p.turn({-side * ellipse.ratio * axis.y, side * ellipse.ratio * axis.x, 0});
    drawing::Ellipse placed = drawing::ellipseOfConjugates(
        p.apply(ellipse.center), u, v, ellipse.startParameter, ellipse.endParameter, facing);
    // The half-diameters were passed flat, so the height of the axis is put back separately.
    placed.majorAxis.z = p.sz * axis.z;
    return placed;
}

Placement Placement::after(const Placement& first) const
{
    // The product of the two maps, `first` being applied first. Shifting by 10 after doubling
    // gives 2x + 10, while doubling after the shift gives 2x + 20.
    Placement p;
    p.a = a * first.a + b * first.c;
    p.b = a * first.b + b * first.d;
    p.c = c * first.a + d * first.c;
    p.d = c * first.b + d * first.d;
    p.tx = a * first.tx + b * first.ty + tx;
    p.ty = c * first.tx + d * first.ty + ty;
    p.sz = sz * first.sz;
    p.tz = sz * first.tz + tz;
    return p;
}

bool Placement::keepsInsert(const drawing::Insert& insert) const
{
    // The shift does not matter for the axes, so any base point would do. With x doubled, a
    // reference turned by 45 degrees gives a product of -1.5 and fails; turned by 90 degrees its
    // axes stay perpendicular and it passes.
    const Placement placed = after(Placement::ofInsert(insert, {}));
    const double tolerance =
        1e-9 * (placed.a * placed.a + placed.b * placed.b + placed.c * placed.c + placed.d * placed.d);
    return std::abs(placed.a * placed.b + placed.c * placed.d) <= tolerance;
}

double Placement::length() const
{
    // The root of the area factor: the exact scale when both axes are scaled alike, and the
    // geometric mean otherwise. A mirror makes the determinant negative, hence the absolute value.
    return std::sqrt(std::abs(a * d - b * c));
}

namespace {

/// The reference's own axes, placed, give its new rotation and scales; `Placement::keepsInsert`
/// holds, so that they stay perpendicular.
void placeInsert(drawing::Insert& insert, const Placement& p)
{
    // Combined before any field of the reference changes, since its old rotation and scales go
    // into it.
    const Placement placed = p.after(Placement::ofInsert(insert, {}));
    const double rotation = std::atan2(placed.c, placed.a);
    insert.position = p.apply(insert.position);
    insert.rotation = rotation;
    insert.scale.x = std::hypot(placed.a, placed.c);
    // The scale of x comes out positive, so a mirror ends up in the sign of the y scale. An
    // unturned reference of scale 1 mirrored in x gets rotation 180 degrees, x scale 1 and y scale
    // -1, which is the same map.
    insert.scale.y = placed.d * std::cos(rotation) - placed.b * std::sin(rotation);
    insert.scale.z = placed.sz;
    // Attributes stand in the drawing's coordinates and not in the block's, so they take `p`
    // itself and not the combined placement.
    for (auto& attribute : insert.attributes)
        placeEntity(*attribute, p);
}

} // namespace

bool placeEntity(drawing::Entity& entity, const Placement& p)
{
    // A circle or arc scaled more along one axis than the other is an ellipse.
    const double facing = entity.common.extrusion.z;
    // This changes the kind of the entity, and the visit below then places the new ellipse. It has
    // to come first, since a visit cannot replace the shape it is working on.
    if (!p.keepsShapes() && facing > 0) {
        if (const auto* circle = entity.as<drawing::Circle>())
            entity.shape = ellipseOfArc(circle->center, circle->radius, 0, kTurn);
        else if (const auto* arc = entity.as<drawing::Arc>())
            entity.shape = ellipseOfArc(arc->center, arc->radius, arc->startAngle, arc->endAngle);
    }
    return std::visit(
        [&p, facing](auto& shape) {
            using Shape = std::decay_t<decltype(shape)>;
            if constexpr (std::is_same_v<Shape, drawing::Line>) {
                shape.start = p.apply(shape.start);
                shape.end = p.apply(shape.end);
            } else if constexpr (std::is_same_v<Shape, drawing::Point>) {
                shape.position = p.apply(shape.position);
            } else if constexpr (std::is_same_v<Shape, drawing::Circle>) {
                shape.center = p.apply(shape.center);
                shape.radius *= p.length();
            } else if constexpr (std::is_same_v<Shape, drawing::Arc>) {
                shape.center = p.apply(shape.center);
                shape.radius *= p.length();
                placeArcAngles(shape.startAngle, shape.endAngle, p);
            } else if constexpr (std::is_same_v<Shape, drawing::Ellipse>) {
                shape = placedEllipse(shape, facing, p);
            } else if constexpr (std::is_same_v<Shape, drawing::LwPolyline>) {
                placeLwPolyline(shape, p);
            } else if constexpr (std::is_same_v<Shape, drawing::Polyline>) {
                placePolyline(shape, p);
            } else if constexpr (std::is_same_v<Shape, drawing::Spline>) {
                for (Vec3& point : shape.controlPoints)
                    point = p.apply(point);
                for (Vec3& point : shape.fitPoints)
                    point = p.apply(point);
            } else if constexpr (std::is_same_v<Shape, drawing::Text>) {
                shape.position = p.apply(shape.position);
                shape.alignPoint = p.apply(shape.alignPoint);
                shape.height *= p.length();
                shape.rotation = p.angle(shape.rotation);
            } else if constexpr (std::is_same_v<Shape, drawing::MText>) {
                shape.position = p.apply(shape.position);
                shape.height *= p.length();
                shape.width *= p.length();
                shape.rotation = p.angle(shape.rotation);
            } else if constexpr (std::is_same_v<Shape, drawing::Hatch>) {
                placeHatch(shape, p);
            } else if constexpr (std::is_same_v<Shape, drawing::Insert>) {
                placeInsert(shape, p);
            } else if constexpr (std::is_same_v<Shape, drawing::Face> ||
                                 std::is_same_v<Shape, drawing::Solid>) {
                for (Vec3& corner : shape.corners)
                    corner = p.apply(corner);
            } else {
                return false;
            }
            return true;
        },
        entity.shape);
}

std::optional<drawing::Extents> entityBox(const drawing::Entity& entity, const drawing::Drawing& drawing)
{
    // Made anew for each call, as the drawing may change between calls and the boxes are found by
    // the address of the block.
    BlockBoxes blocks;
    return boxAt(entity, drawing, blocks);
}

std::wstring styleTypeface(const drawing::Drawing& drawing, const std::wstring& style)
{
    auto& styles = const_cast<drawing::Drawing&>(drawing);
    if (const drawing::TextStyle* found = styles.findTextStyle(style)) {
        // The family is the first string after the application name "ACAD" in the extended data.
        for (std::size_t i = 0; i + 1 < found->extra.size(); ++i)
            if (found->extra[i].code == 1001 && found->extra[i].value == "ACAD" &&
                found->extra[i + 1].code == 1000)
                return QString::fromStdString(found->extra[i + 1].value).toStdWString();
        return found->font;
    }
    return L"Times New Roman";
}

drawing::EntityRef copyEntity(const drawing::Entity& entity)
{
    drawing::EntityCommon common = entity.common;
    common.handle = 0;
    common.owner = 0;
    common.extra.clear();
    drawing::Shape shape = entity.shape;
    if (auto* insert = std::get_if<drawing::Insert>(&shape)) {
        // Copying the shape copies references to the attributes, so each is replaced by a copy of
        // its own; otherwise placing the copy would move the original's attributes as well.
        for (auto& attribute : insert->attributes)
            attribute = copyEntity(*attribute);
        insert->seqendHandle = 0;
    } else if (auto* polyline = std::get_if<drawing::Polyline>(&shape)) {
        for (auto& vertex : polyline->vertices) {
            vertex.handle = 0;
            vertex.extra.clear();
        }
        polyline->seqendHandle = 0;
    } else if (auto* hatch = std::get_if<drawing::Hatch>(&shape)) {
        for (auto& loop : hatch->loops)
            loop.sources.clear();
        // Without its sources the hatch has no boundary entities to follow, so it may no longer
        // claim to follow them.
        hatch->associative = false;
    }
    return drawing::makeEntity(std::move(shape), std::move(common));
}

} // namespace kv::cadhost
