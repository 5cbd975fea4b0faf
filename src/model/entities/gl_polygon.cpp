/*
 * Takes over the point lists of polygons and rectangles, and fixes a rectangle's frame numbers
 * while it is being built.
 */
#include "model/entities/gl_polygon.h"

#include "base/mexception.h"

namespace kv {

GLPolygonDB::GLPolygonDB(const Id& id, std::vector<SpacePoint> points, const SpacePoint& color, float yOffset,
                         const Id& ownerId, std::wstring typeTag)
    : GLObjectDB(id, std::move(typeTag), ownerId), points_(std::move(points)), color_(color),
      yOffset_(yOffset)
{}

GLRectangleDB::GLRectangleDB(const Id& id, std::vector<SpacePoint> points, const SpacePoint& color,
                             std::wstring typeTag)
    : GLObjectDB(id, std::move(typeTag), Id{}), points_(std::move(points)), color_(color)
{
    // Reads the member, since the parameter has been moved from; front() and back() below are
    // undefined for an empty vector.
    if (points_.empty())
        throw MException(L"A rectangle needs at least one point");
    x0_ = points_.front().x;
    y0_ = points_.front().y;
    x1_ = points_.back().x;
    y1_ = points_.back().y;
}

} // namespace kv
