// resave IN OUT: reads a project file and writes it again, printing the load and save times; the
// result should be the same bytes.
// make-big-project OUT [points] [faces]: writes a project of that many points (20 layers, samples
// and water levels each) and terrain faces, for timing resave on a large survey.

#include "harness.h"

#include "model/entities/gl_plane.h"
#include "model/project/file/db_from_file_v104_factory.h"
#include "model/project/file/project_file_writer.h"
#include "platform/files.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace kv::bench {
namespace {

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void resave(const Arguments& arguments)
{
    if (arguments.size() != 2)
        throw std::invalid_argument("usage: resave IN OUT");
    const QString in = QString::fromStdString(arguments[0]);
    const QString out = QString::fromStdString(arguments[1]);

    auto start = std::chrono::steady_clock::now();
    DBFromFilev104Factory factory(in, readFile(in));
    const Ref<DBProject> project = factory.create();
    const double load = secondsSince(start);

    start = std::chrono::steady_clock::now();
    saveProjectFile(out, *project);
    const double save = secondsSince(start);

    std::printf("load %.3f s, save %.3f s, %zu entries left out\n", load, save,
                factory.getLeftOutEntries().size());
    for (const LeftOutEntry& entry : factory.getLeftOutEntries()) {
        const QString line =
            QString::fromStdWString(projectTableName(entry.table) + L": " + entry.point + L" " + entry.depth);
        std::printf("  left out: %s\n", line.toUtf8().constData());
    }
}

std::wstring depthText(int layer)
{
    return std::to_wstring(layer) + L"." + std::to_wstring(layer % 10) + L"0";
}

Ref<DBProject> bigProject(int pointCount, int faceCount)
{
    auto project = makeRef<DBProject>();
    project->setFileName(L"big.KVR");
    project->setCode(L"big");
    project->setName(L"Крупный участок");
    for (int i = 1; i <= pointCount; ++i) {
        const std::wstring name = std::to_wstring(i);
        PointRecord record;
        record.x = std::to_wstring(257000 + i) + L".25";
        record.y = std::to_wstring(667000 + i % 500) + L".50";
        record.z = L"36.31";
        project->addPoint(name, PointEntry{ExcavationKind::Borehole, {record}});
        for (int layer = 1; layer <= 20; ++layer) {
            const TextPair key{name, depthText(layer)};
            project->addLithology(key, {std::to_wstring(layer % 9 + 1), L""});
            project->addSample({name, depthText(layer) + L"5"}, SampleKind::Monolith);
        }
        project->addWaterLevel({name, L"4.50"}, WaterLevelValue{2020, 6, 15, WaterLevelKind::Steady, 1});
    }
    TerrainPlaneList planes;
    planes.reserve(static_cast<std::size_t>(faceCount));
    for (int i = 0; i < faceCount; ++i) {
        const float x = static_cast<float>(i % 1000);
        const float y = static_cast<float>(i / 1000);
        planes.push_back(makeRef<GLPlaneDB>(newId(), SpacePoint{x, y, 30}, SpacePoint{x + 1, y, 31},
                                            SpacePoint{x, y + 1, 32}, SpacePoint{}));
    }
    project->setTerrainModelPlanes(planes);
    return project;
}

void makeBigProject(const Arguments& arguments)
{
    if (arguments.empty())
        throw std::invalid_argument("usage: make-big-project OUT [points] [faces]");
    const int points = intArgument(arguments, 1, 2000);
    const int faces = intArgument(arguments, 2, 200000);
    saveProjectFile(QString::fromStdString(arguments[0]), *bigProject(points, faces));
}

const Registration resaveRegistration({"resave", "IN OUT", resave});
const Registration bigProjectRegistration({"make-big-project", "OUT [points = 2000] [faces = 200000]",
                                           makeBigProject});

} // namespace
} // namespace kv::bench
