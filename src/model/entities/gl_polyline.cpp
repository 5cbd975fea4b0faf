/*
 * Builds polylines together with the hit corridors that are later searched for a click. Both
 * constructors fill points_ first and then derive corridors and the vertical flag, one from the
 * points as given, the other from the source's stored points. The hit test flattens everything to
 * z = 0.
 */
#include "model/entities/gl_polyline.h"

#include "model/entities/gl_line.h"
#include "model/geometry_functions.h"

#include <algorithm>

namespace kv {

namespace {

std::vector<SpacePoint> closedCopy(const std::vector<SpacePoint>& points, bool closed)
{
    std::vector<SpacePoint> result = points;
    // A closed polyline without points stays empty: there is no first point to close on.
    if (closed && !result.empty())
        result.push_back(result.front());
    return result;
}

} // namespace

// The points must differ, because the length is a divisor. A level segment from (0, 0) to (100, 0)
// has half width 2 and gives (0, -2), (100, -2), (100, 2), (0, 2).
Corridor makeSegmentCorridor(const SpacePoint& p, const SpacePoint& q)
{
    const SpacePoint along = subtractPoints(q, p);
    const float length = along.length();
    const float halfWidth = length <= 5 ? length : length * (isVerticalSegment(p, q) ? 0.005f : 0.02f);
    const float nx = along.y / length * halfWidth;
    const float ny = -along.x / length * halfWidth;
    return {{p.x + nx, p.y + ny, p.z},
            {q.x + nx, q.y + ny, q.z},
            {q.x - nx, q.y - ny, q.z},
            {p.x - nx, p.y - ny, p.z}};
}

bool corridorsContain(const std::vector<Corridor>& corridors, const PlanePoint& point)
{
    const SpacePoint probe{point.x, point.y, 0};
    return std::any_of(corridors.begin(), corridors.end(),
                       [&](const Corridor& corridor) { return isPointInConvexPolygon(corridor, probe); });
}

GLPolyLineDB::GLPolyLineDB(const Id& id, const std::vector<SpacePoint>& points, const SpacePoint& color,
                           float width, bool closed, LineType lineType, const Id& ownerId,
                           std::wstring typeTag)
    : GLObjectDB(id, std::move(typeTag), ownerId), points_(closedCopy(points, closed)), color_(color),
      width_(width), lineType_(lineType), closed_(closed)
{
    deriveCorridorsAndVertical(points);
}

GLPolyLineDB::GLPolyLineDB(const GLPolyLineDB& source)
    : GLObjectDB(source.getId(), source.getTypeTag(), Id{}), points_(source.points_),
      color_(source.getColor()), width_(source.width_), lineType_(source.lineType_), closed_(source.closed_)
{
    // The stored points already end with the closing copy, so closedCopy must not run again. A
    // closed triangle has two corridors when new and three when copied.
    deriveCorridorsAndVertical(source.points_);
}

void GLPolyLineDB::deriveCorridorsAndVertical(const std::vector<SpacePoint>& given)
{
    // The closing segment of a new closed polyline has no corridor: only the given points count.
    if (given.size() > 2) {
        SpacePoint previous{given.front().x, given.front().y, 0};
        for (std::size_t i = 1; i < given.size(); ++i) {
            const SpacePoint next{given[i].x, given[i].y, 0};
            // A repeated point would give length 0 and a division by zero in makeSegmentCorridor.
            if (!(next == previous))
                corridors_.push_back(makeSegmentCorridor(previous, next));
            previous = next;
        }
    }
    // Counts the stored points: two given points of a closed polyline are stored as three, so the
    // flag stays false.
    if (points_.size() == 2)
        vertical_ = isVerticalSegment(points_[0], points_[1]);
}

bool GLPolyLineDB::corridorsContain(const PlanePoint& point) const
{
    // Needs the kv:: prefix, as the member's name hides the free function.
    return kv::corridorsContain(corridors_, point);
}

} // namespace kv
