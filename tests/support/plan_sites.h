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
