/*
 * Turns the hatches of a drawing's model space into coloured two-point polylines. hatchStrokes
 * flattens the loops of a hatch into rings of points, then lays each family of parallel pattern
 * lines over them. crossings finds where a line meets the rings, successive pairs of those
 * positions bound the inside runs, and dashRun cuts the runs into dashes. The geometry stays in
 * double precision in the plane and is narrowed to float, with z 0, when a stroke is made.
 */
#include "hatch_strokes.h"

#include "base/id.h"
#include "model/entities/gl_polyline.h"

#include <algorithm>
#include <cmath>

namespace kv::bench {
namespace {

using drawing::Vec3;

struct Point2
{
    double x = 0;
    double y = 0;
};

using Ring = std::vector<Point2>;

constexpr double kTurn = 6.283185307179586;
constexpr int kArcSteps = 24;
// A picture needs no more; a pattern scaled far too fine for its area would otherwise run away.
constexpr std::size_t kMostStrokes = 200000;
/// A solid fill as strokes closer together than a picture's pixels: a tenth of a sheet millimetre.
const std::vector<drawing::HatchPatternLine> kSolidFill{{0, {}, {0, 0.1, 0}, {}}};

// Adds kArcSteps + 1 points, both ends included, with angles in radians. Equal start and end
// angles give a whole turn.
void appendArc(Ring& ring, const Vec3& center, double radius, double start, double end, bool counterClockwise)
{
    if (!counterClockwise) {
        // Clockwise edges keep their angles as counter-clockwise ones measured the other way.
        start = kTurn - start;
        end = kTurn - end;
    }
    double sweep = end - start;
    // The sweep must carry the sign of its direction: counter-clockwise from 270 to 90 degrees
    // gives -180, which a full turn makes 180.
    if (counterClockwise ? sweep <= 0 : sweep >= 0)
        sweep += counterClockwise ? kTurn : -kTurn;
    for (int i = 0; i <= kArcSteps; ++i) {
        const double angle = start + sweep * i / kArcSteps;
        ring.push_back({center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)});
    }
}

/// A bulged vertex pair as the arc it stands for; `bulge` is the tangent of a quarter of its angle.
void appendBulge(Ring& ring, const drawing::FlatVertex& from, const drawing::FlatVertex& to)
{
    // Only points between the two vertices are added, since ringOf adds the vertices. The bulge
    // must not be zero, as the radius divides by a sine of the angle. Bulge 1 from (0, 0) to (2,
    // 0) is a half turn of radius 1 through (1, -1).
    const double angle = 4 * std::atan(from.bulge);
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double chord = std::hypot(dx, dy);
    if (chord == 0)
        return;
    const double radius = chord / (2 * std::sin(std::abs(angle) / 2));
    // The centre lies on the chord's normal, on the side the arc turns to.
    const double apothem = radius * std::cos(std::abs(angle) / 2) * (angle > 0 ? 1 : -1);
    const Point2 middle{(from.x + to.x) / 2, (from.y + to.y) / 2};
    const Vec3 center{middle.x - dy / chord * apothem, middle.y + dx / chord * apothem, 0};
    const double start = std::atan2(from.y - center.y, from.x - center.x);
    for (int i = 1; i < kArcSteps; ++i)
        ring.push_back({center.x + radius * std::cos(start + angle * i / kArcSteps),
                        center.y + radius * std::sin(start + angle * i / kArcSteps)});
}

// Edges are joined in stored order, and the ring is left open because crossings links its last
// point to the first. Points repeated where edges meet do no harm: an edge of no length has both
// ends on one side and is skipped.
Ring ringOf(const drawing::HatchLoop& loop)
{
    Ring ring;
    if (loop.isPolyline()) {
        for (std::size_t i = 0; i < loop.polyline.size(); ++i) {
            const auto& vertex = loop.polyline[i];
            ring.push_back({vertex.x, vertex.y});
            if (vertex.bulge != 0)
                appendBulge(ring, vertex, loop.polyline[(i + 1) % loop.polyline.size()]);
        }
        return ring;
    }
    for (const drawing::HatchEdge& edge : loop.edges) {
        if (const auto* line = std::get_if<drawing::HatchEdgeLine>(&edge)) {
            ring.push_back({line->start.x, line->start.y});
            ring.push_back({line->end.x, line->end.y});
        } else if (const auto* arc = std::get_if<drawing::HatchEdgeArc>(&edge)) {
            appendArc(ring, arc->center, arc->radius, arc->startAngle, arc->endAngle, arc->counterClockwise);
        } else if (const auto* spline = std::get_if<drawing::HatchEdgeSpline>(&edge)) {
            for (const Vec3& point : spline->controlPoints)
                ring.push_back({point.x, point.y});
        } else if (const auto* ellipse = std::get_if<drawing::HatchEdgeEllipse>(&edge)) {
            // The arc is taken on a unit circle, stretched by both half axes, then turned. With
            // major axis (0, 2) and ratio 0.5, the circle's (1, 0) lands on (0, 2) and its (0, 1)
            // on (-1, 0).
            const double major = std::hypot(ellipse->majorAxis.x, ellipse->majorAxis.y);
            const double turn = std::atan2(ellipse->majorAxis.y, ellipse->majorAxis.x);
            Ring circle;
            appendArc(circle, {}, 1, ellipse->startAngle, ellipse->endAngle, ellipse->counterClockwise);
            for (const Point2& p : circle) {
                const double x = p.x * major, y = p.y * major * ellipse->ratio;
                ring.push_back({ellipse->center.x + x * std::cos(turn) - y * std::sin(turn),
                                ellipse->center.y + x * std::sin(turn) + y * std::cos(turn)});
            }
        }
    }
    return ring;
}

/// Where the line q + t d crosses the rings, sorted along it: odd parity gives the inside runs.
std::vector<double> crossings(const std::vector<Ring>& rings, Point2 q, Point2 d, Point2 n)
{
    // d and n must be perpendicular unit vectors, so that ha and hb are distances from the line
    // and t is a length along it. An outer ring met at 0 and 10 and a hole met at 3 and 6 leave 0
    // to 3 and 6 to 10 inside.
    std::vector<double> ts;
    for (const Ring& ring : rings)
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const Point2 a = ring[i], b = ring[(i + 1) % ring.size()];
            const double ha = (a.x - q.x) * n.x + (a.y - q.y) * n.y;
            const double hb = (b.x - q.x) * n.x + (b.y - q.y) * n.y;
            // A point exactly on the line counts as not above it, so a vertex passed through
            // counts once and one merely touched twice or not at all, which keeps the parity. The
            // divisor below is then never zero.
            if ((ha > 0) == (hb > 0))
                continue;
            const double s = ha / (ha - hb);
            const Point2 x{a.x + (b.x - a.x) * s, a.y + (b.y - a.y) * s};
            ts.push_back((x.x - q.x) * d.x + (x.y - q.y) * d.y);
        }
    std::sort(ts.begin(), ts.end());
    return ts;
}

/// The pieces of [from, to] that the dashes draw, the pattern starting at t = 0.
template <class Emit>
void dashRun(const std::vector<double>& dashes, double from, double to, Emit emit)
{
    double length = 0;
    for (double dash : dashes)
        length += std::abs(dash);
    // A pattern of no length would never advance the loop below, so its run is drawn whole.
    if (dashes.empty() || length <= 0) {
        emit(from, to);
        return;
    }
    // Starting at the last pattern repeat at or before from keeps separate runs of one line in
    // step. Dashes 2, -1 over 4 to 10 start at 3 and give 4 to 5, 6 to 8 and 9 to 10.
    double at = std::floor(from / length) * length;
    while (at < to)
        for (double dash : dashes) {
            const double end = at + std::abs(dash);
            if (dash > 0 && end > from && at < to)
                emit(std::max(at, from), std::min(end, to));
            else if (dash == 0 && at >= from && at <= to)
                emit(at, at + length * 0.01); // a dot, drawn as a very short stroke
            at = end;
        }
}

SpacePoint colourOf(const drawing::Drawing& drawing, const drawing::EntityCommon& common)
{
    std::optional<std::uint32_t> rgb = common.color.rgb;
    int index = common.color.index;
    // An explicit RGB value wins; an index that defers to layer or block takes the layer's colour
    // instead.
    if (!rgb && (index == drawing::kColorByLayer || index == drawing::kColorByBlock))
        if (const drawing::Layer* layer = drawing.findLayer(common.layer)) {
            rgb = layer->rgb;
            index = layer->color;
        }
    if (rgb)
        return {float((*rgb >> 16) & 0xFF) / 255.0f, float((*rgb >> 8) & 0xFF) / 255.0f,
                float(*rgb & 0xFF) / 255.0f};
    const auto palette = drawing::paletteRgb(std::abs(index));
    return {palette[0] / 255.0f, palette[1] / 255.0f, palette[2] / 255.0f};
}

} // namespace

GLObjectList hatchStrokes(const drawing::Drawing& drawing)
{
    GLObjectList strokes;
    for (const drawing::EntityRef& entity : drawing.modelSpace().entities.entities()) {
        const auto* hatch = entity->as<drawing::Hatch>();
        if (!hatch || (!hatch->solid && hatch->patternLines.empty()))
            continue;
        std::vector<Ring> rings;
        for (const drawing::HatchLoop& loop : hatch->loops)
            if (Ring ring = ringOf(loop); ring.size() >= 3)
                rings.push_back(std::move(ring));
        const SpacePoint colour = colourOf(drawing, entity->common);
        for (const drawing::HatchPatternLine& family : hatch->solid ? kSolidFill : hatch->patternLines) {
            const Point2 d{std::cos(family.angle), std::sin(family.angle)}, n{-d.y, d.x};
            // Only the part of the offset across the line separates neighbours; the rest slides
            // the dashes along. Near zero the lines coincide, and h below could not be divided by
            // it.
            const double spacing = family.offset.x * n.x + family.offset.y * n.y;
            if (std::abs(spacing) < 1e-9)
                continue;
            double low = 1e300, high = -1e300;
            for (const Ring& ring : rings)
                for (const Point2& p : ring) {
                    const double h = ((p.x - family.base.x) * n.x + (p.y - family.base.y) * n.y) / spacing;
                    low = std::min(low, h), high = std::max(high, h);
                }
            // The cap counts the strokes of all hatches together and is tested before each line,
            // so one line's dashes may pass it.
            for (double k = std::ceil(low); k <= high && strokes.size() < kMostStrokes; ++k) {
                // The k-th line of the family, its dashes starting where k offsets put them.
                const Point2 q{family.base.x + k * family.offset.x, family.base.y + k * family.offset.y};
                const std::vector<double> ts = crossings(rings, q, d, n);
                for (std::size_t i = 0; i + 1 < ts.size(); i += 2)
                    dashRun(family.dashes, ts[i], ts[i + 1], [&](double from, double to) {
                        const SpacePoint a{float(q.x + from * d.x), float(q.y + from * d.y), 0};
                        const SpacePoint b{float(q.x + to * d.x), float(q.y + to * d.y), 0};
                        strokes.push_back(makeRef<GLPolyLineDB>(newId(), std::vector<SpacePoint>{a, b},
                                                                colour, 1.0f, false, LineType::KeepsPattern,
                                                                Id{}));
                    });
            }
        }
    }
    return strokes;
}

} // namespace kv::bench
