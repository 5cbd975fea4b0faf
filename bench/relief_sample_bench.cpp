// relief-sample [FACES = 100000] [SAMPLES = 10000]: a triangulated terrain of about FACES faces,
// indexed, then read at SAMPLES points along a line across it, as a section's relief is read. Checks
// that every sample finds the terrain at the height of the surface the faces were cut from.

#include "harness.h"
#include "measurements.h"

#include "geology/terrain/terrain_relief.h"
#include "model/entities/gl_plane.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace kv::bench {
namespace {

constexpr float kOriginX = 1000;
constexpr float kOriginY = 2000;
constexpr float kSpacing = 2; // metres between grid nodes

/// Rolling ground around 0, so that half of it lies below 0.
float surfaceHeight(float x, float y)
{
    return 3 * std::sin((x - kOriginX) / 40) + 2 * std::cos((y - kOriginY) / 25);
}

SpacePoint node(int i, int j)
{
    const float x = kOriginX + float(i) * kSpacing;
    const float y = kOriginY + float(j) * kSpacing;
    return {x, y, surfaceHeight(x, y)};
}

/// Two faces to each square of a `side` by `side` grid.
TerrainPlaneList gridTerrain(int side)
{
    TerrainPlaneList planes;
    planes.reserve(std::size_t(2) * side * side);
    for (int i = 0; i < side; ++i) {
        for (int j = 0; j < side; ++j) {
            planes.push_back(
                makeRef<GLPlaneDB>(newId(), node(i, j), node(i + 1, j), node(i + 1, j + 1), SpacePoint{}));
            planes.push_back(
                makeRef<GLPlaneDB>(newId(), node(i, j), node(i + 1, j + 1), node(i, j + 1), SpacePoint{}));
        }
    }
    return planes;
}

} // namespace

ReliefFigures sampleTerrainRelief(int faces, int samples)
{
    if (faces < 2 || samples < 1)
        throw std::invalid_argument("the terrain needs 2 faces and the line 1 sample");
    const int side = std::max(1, int(std::lround(std::sqrt(faces / 2.0))));
    const TerrainPlaneList planes = gridTerrain(side);

    auto start = std::chrono::steady_clock::now();
    const TerrainIndex terrain(planes);
    const double indexSeconds = secondsSince(start);

    // Corner to corner but off the diagonals, so that samples fall inside faces and on their edges.
    const float extent = float(side) * kSpacing;
    const SpacePoint from{kOriginX + 0.5f, kOriginY + 0.3f * extent, 0};
    const SpacePoint to{kOriginX + extent - 0.5f, kOriginY + 0.7f * extent, 0};
    const float length = std::hypot(to.x - from.x, to.y - from.y);
    const float intervalMm = length * 1000 / float(samples + 1);

    start = std::chrono::steady_clock::now();
    const std::vector<SpacePoint> relief = sampleRelief(terrain, from, to, intervalMm);
    const double sampleSeconds = secondsSince(start);

    // The float sum of steps may end the line one sample early.
    if (int(relief.size()) < samples - 1)
        throw std::runtime_error(std::to_string(relief.size()) + " of " + std::to_string(samples) +
                                 " samples found the terrain");
    const float dx = (to.x - from.x) / length;
    const float dy = (to.y - from.y) / length;
    double worst = 0;
    for (const SpacePoint& p : relief)
        worst = std::max(worst, double(std::fabs(p.y - surfaceHeight(from.x + p.x * dx, from.y + p.x * dy))));
    if (worst > 0.01)
        throw std::runtime_error("a sample is " + std::to_string(worst) + " m off the surface");

    return {terrain.faceCount(), relief.size(), indexSeconds * 1000, sampleSeconds * 1000, worst};
}

namespace {

void run(const Arguments& arguments)
{
    const ReliefFigures figures =
        sampleTerrainRelief(intArgument(arguments, 0, 100000), intArgument(arguments, 1, 10000));
    std::printf("%zu faces indexed in %.1f ms; %zu samples read in %.1f ms (%.2f us a sample); "
                "together %.1f ms; furthest off the surface %.4f m\n",
                figures.faces, figures.indexMs, figures.samples, figures.sampleMs,
                figures.sampleMs * 1000 / double(figures.samples), figures.indexMs + figures.sampleMs,
                figures.worstMetres);
}

const Registration registration({"relief-sample", "[FACES = 100000] [SAMPLES = 10000]", run});

} // namespace
} // namespace kv::bench
