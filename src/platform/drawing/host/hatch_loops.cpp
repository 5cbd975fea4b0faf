/*
 * Turns drawing entities into hatch boundary loops and fills in a hatch's pattern lines. Shapes
 * that get a loop of their own go straight into the hatch while the objects are read; straight
 * segments from lines and from polylines that are broken up are gathered first and chained by
 * matching end points once all objects have been seen. Loops are appended to those the hatch
 * already has, while pattern lines are replaced. The two public functions do not call each other,
 * and unsupported input ends in `fail`.
 */
#include "platform/drawing/host/hatch_loops.h"

#include "platform/drawing/host/member_table.h"

#include <cmath>
#include <numbers>
#include <unordered_map>

namespace kv::cadhost {

namespace {

/// Ends meet when they agree to a millionth of a unit.
std::pair<long long, long long> endKey(const Vec3& p)
{
    // Rounding to whole millionths gives keys that compare exactly: x = 1.0000004 and x = 1 both
    // become 1000000. Only x and y count, so ends at different heights still meet.
    return {std::llround(p.x * 1e6), std::llround(p.y * 1e6)};
}

// The standard library has no hash for `std::pair`, so the map of ends needs this one. The factor
// 31 makes the order of the two coordinates matter.
struct KeyHash
{
    std::size_t operator()(const std::pair<long long, long long>& key) const
    {
        return std::hash<long long>()(key.first) * 31 + std::hash<long long>()(key.second);
    }
};

struct Piece
{
    Vec3 start;
    Vec3 end;
};

drawing::HatchLoop circleLoop(const Vec3& center, double radius, int flags)
{
    drawing::HatchLoop loop;
    loop.flags = flags;
    loop.edges.push_back(drawing::HatchEdgeArc{center, radius, 0, 2 * std::numbers::pi, true});
    return loop;
}

/// Strings the pieces into chains by their ends, each piece turned to follow its neighbour; a
/// chain that does not close is closed by the hatch from its last end to its first.
std::vector<drawing::HatchLoop> chainPieces(const std::vector<Piece>& pieces, int flags)
{
    // Maps each end point to the indices of the pieces touching it. Every piece is entered twice,
    // once per end, so an index can still be listed after its piece is used.
    std::unordered_map<std::pair<long long, long long>, std::vector<std::size_t>, KeyHash> atEnd;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        atEnd[endKey(pieces[i].start)].push_back(i);
        atEnd[endKey(pieces[i].end)].push_back(i);
    }
    std::vector<bool> used(pieces.size(), false);
    // Drops used pieces from the back of the list and returns the last free one without removing
    // it, so the caller must mark it used.
    auto takeAt = [&](const Vec3& point) -> std::optional<std::size_t> {
        auto& candidates = atEnd[endKey(point)];
        while (!candidates.empty() && used[candidates.back()])
            candidates.pop_back();
        if (candidates.empty())
            return std::nullopt;
        return candidates.back();
    };
    std::vector<drawing::HatchLoop> loops;
    for (std::size_t first = 0; first < pieces.size(); ++first) {
        if (used[first])
            continue;
        drawing::HatchLoop loop;
        loop.flags = flags;
        used[first] = true;
        loop.edges.push_back(drawing::HatchEdgeLine{pieces[first].start, pieces[first].end});
        const auto closing = endKey(pieces[first].start);
        Vec3 point = pieces[first].end;
        // For pieces (0,0)-(1,0), (0,1)-(1,0) and (0,1)-(0,0), the walk starts at (1,0), takes the
        // second piece reversed to reach (0,1), then the third forward to (0,0), which matches the
        // closing key: one loop of three edges.
        while (endKey(point) != closing) {
            const auto next = takeAt(point);
            if (!next)
                break;
            // Without this mark the next lookup could return the same piece again and the walk
            // might never end.
            used[*next] = true;
            const Piece& piece = pieces[*next];
            const bool forward = endKey(piece.start) == endKey(point);
            const Vec3 from = forward ? piece.start : piece.end;
            const Vec3 to = forward ? piece.end : piece.start;
            loop.edges.push_back(drawing::HatchEdgeLine{from, to});
            point = to;
        }
        loops.push_back(std::move(loop));
    }
    return loops;
}

template <class Vertices, class Position>
void addSegments(std::vector<Piece>& pieces, const Vertices& vertices, bool closed, Position position)
{
    // Writing `i + 1 < size` keeps an empty list from wrapping the unsigned size; n vertices give
    // n - 1 pieces.
    for (std::size_t i = 0; i + 1 < vertices.size(); ++i)
        pieces.push_back({position(vertices[i]), position(vertices[i + 1])});
    // With two vertices the closing segment would only retrace the first one.
    if (closed && vertices.size() > 2)
        pieces.push_back({position(vertices.back()), position(vertices.front())});
}

drawing::HatchLoop polylineLoop(const drawing::LwPolyline& polyline, int flags)
{
    drawing::HatchLoop loop;
    loop.flags = flags | drawing::HatchLoop::PolylinePath;
    loop.polyline = polyline.vertices;
    loop.polylineClosed = true;
    return loop;
}

} // namespace

// Entity pointers must not be null. Chains are added last, so loops need not follow the order of
// `objects`.
void appendLoops(drawing::Hatch& hatch, const std::vector<const drawing::Entity*>& objects, bool outer)
{
    const int flags = outer ? drawing::HatchLoop::External : 0;
    std::vector<Piece> pieces;
    for (const drawing::Entity* entity : objects) {
        if (const auto* line = entity->as<drawing::Line>()) {
            pieces.push_back({line->start, line->end});
        } else if (const auto* circle = entity->as<drawing::Circle>()) {
            hatch.loops.push_back(circleLoop(circle->center, circle->radius, flags));
        } else if (const auto* polyline = entity->as<drawing::LwPolyline>()) {
            if (polyline->closed)
                hatch.loops.push_back(polylineLoop(*polyline, flags));
            else
                addSegments(pieces, polyline->vertices, false, [&](const drawing::FlatVertex& v) {
                    return Vec3{v.x, v.y, polyline->elevation};
                });
        } else if (const auto* polyline2 = entity->as<drawing::Polyline>()) {
            addSegments(pieces, polyline2->vertices, polyline2->closed(),
                        [](const drawing::Vertex& v) { return v.position; });
        } else if (const auto* arc = entity->as<drawing::Arc>()) {
            drawing::HatchLoop loop;
            loop.flags = flags;
            loop.edges.push_back(
                drawing::HatchEdgeArc{arc->center, arc->radius, arc->startAngle, arc->endAngle, true});
            hatch.loops.push_back(std::move(loop));
        } else if (const auto* ellipse = entity->as<drawing::Ellipse>()) {
            drawing::HatchLoop loop;
            loop.flags = flags;
            loop.edges.push_back(drawing::HatchEdgeEllipse{ellipse->center, ellipse->majorAxis,
                                                           ellipse->ratio, ellipse->startParameter,
                                                           ellipse->endParameter, true});
            hatch.loops.push_back(std::move(loop));
        } else {
            fail(status::kInvalidArgument);
        }
    }
    for (auto& loop : chainPieces(pieces, flags))
        hatch.loops.push_back(std::move(loop));
}

void applyPattern(drawing::Hatch& hatch, const PatternLibrary& patterns)
{
    // Clearing first leaves a solid hatch with no pattern lines, and its pattern name is never
    // looked up.
    hatch.patternLines.clear();
    if (hatch.solid)
        return;
    const auto pattern = patterns.find(hatch.pattern);
    if (!pattern || pattern->solid)
        fail(status::kInvalidArgument);
    // Written as a negated comparison so that NaN is refused along with zero and negative scales.
    if (!(hatch.patternScale > 0))
        fail(status::kInvalidArgument);
    hatch.patternLines = drawing::hatchPatternLines(pattern->lines, hatch.patternScale, hatch.patternAngle);
}

} // namespace kv::cadhost
