/*
 * Turns an ellipse's half-axes, rotation and parameter range into a polyline, once, during
 * construction. Both constructors hand their arguments to one tracing function, which takes the
 * length of the curve from the same helper that later decides whether the ellipse is whole, so
 * outline and closedness agree.
 */
#include "model/entities/gl_arc.h"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
/// 256 chords a turn keep an ellipse 1000 pixels across within a twentieth of a pixel of its curve.
constexpr int kSegmentsPerTurn = 256;
constexpr int kFewestSegments = 8;

/// How far the curve runs from its start, counter-clockwise: a full turn when the parameters meet.
double sweepOf(const EllipseSweep& sweep)
{
    double span = double(sweep.endParameter) - sweep.startParameter;
    if (!std::isfinite(span))
        return kTurn;
    // The remainder keeps the sign of the difference, so a curve from 3π/2 to π/2 gives -π and
    // becomes π once a turn is added. The default end, 2π as a float, lies slightly above the
    // double and leaves about 1.7e-7, which the threshold also lifts to a full turn; the minimum
    // then trims the excess.
    span = std::fmod(span, kTurn);
    if (span <= 1e-6)
        span += kTurn;
    return std::min(span, kTurn);
}

std::vector<SpacePoint> traceEllipse(const SpacePoint& centre, float radiusX, float radiusY,
                                     const EllipseSweep& sweep)
{
    std::vector<SpacePoint> points;
    // A non-finite end parameter is let through, because the span then falls back to a full turn.
    if (!std::isfinite(radiusX) || !std::isfinite(radiusY) || radiusX < 0 || radiusY < 0 ||
        !std::isfinite(sweep.rotation) || !std::isfinite(sweep.startParameter))
        return points;
    const double span = sweepOf(sweep);
    // A half turn takes about 128 chords; a span of 0.1 would take 5 and is raised to 8.
    const int segments = std::max(kFewestSegments, int(std::ceil(kSegmentsPerTurn * span / kTurn)));
    const double cosine = std::cos(sweep.rotation), sine = std::sin(sweep.rotation);
    points.reserve(std::size_t(segments) + 1);
    for (int i = 0; i <= segments; ++i) {
        const double t = sweep.startParameter + span * i / segments;
        const double x = radiusX * std::cos(t), y = radiusY * std::sin(t);
        points.push_back(
            {float(centre.x + x * cosine - y * sine), float(centre.y + x * sine + y * cosine), 0});
    }
    return points;
}

} // namespace

// The default sweep is already in place when the outline is traced, since sweep_ is declared
// before points_; swapping those members would read it uninitialised.
GLEllipseDB::GLEllipseDB(const Id& id, const SpacePoint& centre, float radiusX, float radiusY,
                         const SpacePoint& color, const Id& ownerId, std::wstring typeTag)
    : GLObjectDB(id, std::move(typeTag), ownerId), color_(color), centre_(centre), radiusX_(radiusX),
      radiusY_(radiusY), points_(traceEllipse(centre, radiusX, radiusY, sweep_))
{}

GLEllipseDB::GLEllipseDB(const Id& id, const SpacePoint& centre, float radiusX, float radiusY,
                         const EllipseSweep& sweep, const SpacePoint& color, const Id& ownerId)
    : GLObjectDB(id, std::wstring(kTypeTag), ownerId), color_(color), centre_(centre), radiusX_(radiusX),
      radiusY_(radiusY), sweep_(sweep), points_(traceEllipse(centre, radiusX, radiusY, sweep))
{}

bool GLEllipseDB::isWhole() const
{
    return sweepOf(sweep_) >= kTurn - 1e-6;
}

} // namespace kv
