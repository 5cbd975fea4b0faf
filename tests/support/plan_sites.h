#pragma once

#include "model/project/db_project.h"

#include <QString>

#include <string>
#include <vector>

namespace kv::test {

/// A site of boreholes named 1, 2, ... at the plan positions given, shown in a placement (0 plan,
/// 1 schematic row).
struct PlanSite
{
    const char* what;
    std::vector<PlanePoint> boreholes;
    int placement = 0;
};

/// The shapes of site a plan must show whole: a road's row along one y, a column along one x, a
/// single point, a site several hundred units wide, a tiny one, and a wide one in the schematic row.
inline std::vector<PlanSite> planSiteShapes()
{
    std::vector<PlanePoint> wide;
    for (int i = 0; i < 12; ++i)
        wide.push_back({5000 + 60.0f * float(i), 2000 + 50.0f * float(i % 4)});
    return {
        {"a row along one y", {{100, 200}, {130, 200}, {160, 200}, {190, 200}, {220, 200}}},
        {"a column along one x", {{100, 100}, {100, 175}, {100, 250}, {100, 325}, {100, 400}}},
        {"a single point", {{50, 60}}},
        {"several hundred units wide", wide},
        {"tiny", {{10, 10}, {10.2f, 10.3f}, {10.4f, 10.1f}}},
        {"the schematic row", wide, 1},
    };
}

/// Sites as large as the real ones, at survey coordinates: a motorway's boreholes along some 3,100
/// units, a plain's in a field of 500 x 900 and a river's along a bend of 800 x 600. Fitted on a
/// canvas, a symbol of its drawing size takes less than a pixel there.
inline std::vector<PlanSite> largePlanSites()
{
    std::vector<PlanePoint> motorway, plain, river;
    for (int i = 0; i < 24; ++i) {
        const float t = float(i) / 23 + 0.006f * float(i % 3);
        motorway.push_back({427744 + 2771 * t + 30.0f * float(i % 2), 432155 - 1437 * t});
    }
    for (int i = 0; i < 42; ++i)
        plain.push_back({264373 + 101.0f * float(i % 6) + 13.0f * float(i % 4),
                         665403 + 153.0f * float(i / 6) + 17.0f * float(i % 5)});
    for (int i = 0; i < 27; ++i) {
        const float t = float(i) / 26;
        river.push_back({300415 + 777 * t, 354055 + 607 * 4 * t * (1 - t)});
    }
    return {{"a motorway", motorway}, {"a plain", plain}, {"a river", river}};
}

/// The project of `site`, stored as `fileName`.
inline Ref<DBProject> makePlanSite(const PlanSite& site, const std::wstring& fileName)
{
    auto project = makeRef<DBProject>();
    project->setFileName(fileName);
    project->setFolder(L"План");
    int number = 0;
    for (const PlanePoint& at : site.boreholes) {
        PointRecord record;
        record.x = QString::number(double(at.x)).toStdWString();
        record.y = QString::number(double(at.y)).toStdWString();
        record.z = L"100";
        project->addPoint(std::to_wstring(++number), PointEntry{ExcavationKind::Borehole, {record}});
    }
    return project;
}

} // namespace kv::test
