#include "ui/views/kv_view.h"

#include "model/geometry_functions.h"

namespace kv {

std::vector<SpacePoint> makePanPath(const SpacePoint& target, const PlaneRect& visible)
{
    const float x = visible.getX(), y = visible.getY(), w = visible.getWidth(), h = visible.getHeight();
    const PointList corners{{x, y + h, 0}, {x, y, 0}, {x + w, y, 0}, {x + w, y + h, 0}};
    if (isPointInConvexPolygon(corners, target))
        return {};
    const SpacePoint centre = computePolygonCentroid(corners);
    const SpacePoint towards = subtractPoints(target, centre);
    constexpr int kSteps = 20; // 5 % of the way each
    std::vector<SpacePoint> path;
    path.reserve(kSteps);
    for (int i = 0; i < kSteps; ++i) {
        const float f = 0.05f * float(i + 1);
        path.push_back({x + f * towards.x, y + f * towards.y, f * towards.z});
    }
    return path;
}

} // namespace kv
