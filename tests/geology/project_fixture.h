#pragma once

#include "geology/controller_context.h"
#include "model/project/db_project.h"

#include <string>

namespace kv {

/// A point with one coordinate row.
inline PointEntry makePoint(ExcavationKind kind, const std::wstring& x, const std::wstring& y,
                            const std::wstring& z, ProfileKind profileKind = ProfileKind::Both)
{
    PointEntry entry;
    entry.kind = kind;
    entry.records.push_back(
        makePointRecord(x, y, z, BoreholeCategory::Geological, L"", L"", L"", L"", profileKind));
    return entry;
}

/// The running program as a module controller sees it.
struct TestContext : IControllerContext
{
    IDBProject* project = nullptr;
    Language language = Language::Russian;

    IDBProject* getProject() const override { return project; }
    Language getReportLanguage() const override { return language; }
};

/// A project in memory, released with the fixture.
struct ProjectHolder
{
    Ref<DBProject> project = makeRef<DBProject>();
    IDBProject* get() const { return project.get(); }
};

} // namespace kv
