/*
 * Fills a project in memory with regular, repeatable data for the benchmarks: each value follows
 * from a point, layer or face number, so equal arguments give the same survey, apart from what
 * newId returns for the faces.
 */
#include "generated_project.h"

#include "model/entities/gl_plane.h"

#include <string>

namespace kv::bench {
namespace {

// Layer 9 gives 9.90, layer 10 gives 10.00 and layer 12 gives 12.20, so depths strictly grow with
// the layer number. bottomDepth in the window benchmarks computes the same figure and must change
// with this one.
std::wstring depthText(int layer)
{
    return std::to_wstring(layer) + L"." + std::to_wstring(layer % 10) + L"0";
}

} // namespace

Ref<DBProject> generatedProject(int points, int layers, int faces)
{
    auto project = makeRef<DBProject>();
    project->setFileName(L"big.KVR");
    project->setCode(L"big");
    project->setName(L"Крупный участок");
    for (int i = 1; i <= points; ++i) {
        const std::wstring name = std::to_wstring(i);
        PointRecord record;
        record.x = std::to_wstring(257000 + i) + L".25";
        record.y = std::to_wstring(667000 + i % 500) + L".50";
        record.z = L"36.31";
        project->addPoint(name, PointEntry{ExcavationKind::Borehole, {record}});
        for (int layer = 1; layer <= layers; ++layer) {
            const TextPair key{name, depthText(layer)};
            project->addLithology(key, {std::to_wstring(layer % 9 + 1), L""});
            project->addSample({name, depthText(layer) + L"5"}, SampleKind::Monolith);
            project->addConsistency(key, layer % 5 + 1);
        }
        project->addWaterLevel({name, L"4.50"}, WaterLevelValue{2020, 6, 15, WaterLevelKind::Steady, 1});
    }
    TerrainPlaneList planes;
    planes.reserve(static_cast<std::size_t>(faces));
    // Faces fill rows of 1000 unit cells: face 2500 starts at x 500, y 2.
    for (int i = 0; i < faces; ++i) {
        const float x = static_cast<float>(i % 1000);
        const int row = i / 1000;
        const float y = static_cast<float>(row);
        planes.push_back(makeRef<GLPlaneDB>(newId(), SpacePoint{x, y, 30}, SpacePoint{x + 1, y, 31},
                                            SpacePoint{x, y + 1, 32}, SpacePoint{}));
    }
    project->setTerrainModelPlanes(planes);
    return project;
}

} // namespace kv::bench
