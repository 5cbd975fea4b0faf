#include "model/entities/gl_arc.h"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

/// Beyond this half-axis the outline is traced in coarser steps: unit steps would give millions of
/// points, and from 2^24 on a float step of 1 no longer advances, so the trace would never end.
constexpr float kLargestUnitStepRadius = 4096;

/// The midpoint ellipse algorithm in single precision, plotting each step in the four quadrants.
std::vector<SpacePoint> traceEllipse(const SpacePoint& centre, float radiusX, float radiusY)
{
    std::vector<SpacePoint> points;
    if (!std::isfinite(radiusX) || !std::isfinite(radiusY) || radiusX < 0 || radiusY < 0)
        return points;
    const float step = std::max(1.0f, std::max(radiusX, radiusY) / kLargestUnitStepRadius);
    const float rx = radiusX / step;
    const float ry = radiusY / step;
    const auto plot = [&](float x, float y) {
        x *= step;
        y *= step;
        points.push_back({centre.x + x, centre.y + y, 0});
        points.push_back({centre.x - x, centre.y + y, 0});
        points.push_back({centre.x + x, centre.y - y, 0});
        points.push_back({centre.x - x, centre.y - y, 0});
    };

    const float rx2 = rx * rx;
    const float ry2 = ry * ry;
    float x = 0;
    float y = ry;
    float px = 0;
    float py = 2 * rx2 * y;
    plot(x, y);

    float p = std::round(ry2 - rx2 * ry + 0.25f * rx2);
    // The curve never passes its half-axis: an ellipse thinner than a step would otherwise run on
    // in x for as many steps as its axes' ratio squared.
    while (px < py && x < rx) {
        x += 1;
        px += 2 * ry2;
        if (p < kGeometryTolerance) {
            p += ry2 + px;
        } else {
            y -= 1;
            py -= 2 * rx2;
            p += ry2 + px - py;
        }
        plot(x, y);
    }

    p = std::round(ry2 * (x + 0.5f) * (x + 0.5f) + rx2 * (y - 1) * (y - 1) - rx2 * ry2);
    while (y > kGeometryTolerance) {
        y -= 1;
        py -= 2 * rx2;
        if (p > kGeometryTolerance) {
            p += rx2 - py;
        } else {
            x += 1;
            px += 2 * ry2;
            p += rx2 - py + px;
        }
        plot(x, y);
    }
    return points;
}

} // namespace

GLEllipseDB::GLEllipseDB(const Id& id, const SpacePoint& centre, float radiusX, float radiusY,
                         const SpacePoint& color, const Id& ownerId, std::wstring typeTag)
    : GLObjectDB(id, std::move(typeTag), ownerId), color_(color), centre_(centre), radiusX_(radiusX),
      radiusY_(radiusY), points_(traceEllipse(centre, radiusX, radiusY))
{}

} // namespace kv
