/*
 * Works out the successive window corners by which a canvas can glide to a target outside the
 * visible area.
 */
#include "ui/views/kv_view.h"

#include "constants/columns.h"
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
    std::vector<SpacePoint> path;
    path.reserve(kCentroidStepFactors.size());
    // Corner and centre shift alike: with the view at (0, 0), 100 by 50, and the target at (150,
    // 25), f = 0.05 gives the corner (5, 0).
    for (const auto& [step, f] : kCentroidStepFactors) // 5 % of the way each
        path.push_back({x + f * towards.x, y + f * towards.y, f * towards.z});
    return path;
}

} // namespace kv
