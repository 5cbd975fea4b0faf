#pragma once

#include "platform/drawing/drawing.h"

namespace kv::drawing {

/// The plane that a two-dimensional entity (circle, arc, polyline, text, solid, block reference)
/// lies in, found from its extrusion by the format's arbitrary axis rule: a point (x, y, z) of the
/// entity is x·xAxis + y·yAxis + z·normal in the drawing.
struct PlaneAxes
{
    Vec3 xAxis{1, 0, 0};
    Vec3 yAxis{0, 1, 0};
    Vec3 normal{0, 0, 1};

    /// The axes of the plane of `extrusion`; a zero or non-finite extrusion is taken as z up.
    static PlaneAxes of(const Vec3& extrusion);

    Vec3 toWorld(const Vec3& local) const;
    Vec3 toPlane(const Vec3& world) const;
    /// The direction `angle` (radians, counter-clockwise from the plane's x) in the drawing.
    Vec3 direction(double angle) const;
    /// Whether the plane lies flat, facing up or down, so that the plan shows it unsqueezed.
    bool isLevel() const;
};

/// The elliptic arc c + u·cos t + v·sin t for t from `start` to `end`, with its own axes found:
/// the plan of a circle or ellipse of a tilted plane, or the image of one under an affine map.
/// Its minor axis turns from its major one as a plane of normal (0, 0, `facing`) turns.
Ellipse ellipseOfConjugates(const Vec3& center, const Vec3& u, const Vec3& v, double start, double end,
                            double facing = 1);

} // namespace kv::drawing
