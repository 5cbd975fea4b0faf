// list-projects DIR [names|codes]: lists the projects below DIR as the project list module does,
// reading only the headers of the files; in code mode (the default) an older file counts as having
// no code, since converting it is the main program's work.
// make-projects DIR [N]: writes N projects below DIR, each in its own folder and with a few points,
// for list-projects to read.

#include "harness.h"
#include "measurements.h"

#include "model/project/catalog/project_list.h"
#include "model/project/db_project.h"
#include "model/project/file/project_file_writer.h"

#include <QDir>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace kv::bench {
namespace {

/// A project like a small survey: a handful of boreholes with a layer each, so that the tables
/// behind the header are there to be skipped.
Ref<DBProject> surveyProject(int number)
{
    const std::wstring name = L"Участок_" + std::to_wstring(number);
    auto project = makeRef<DBProject>();
    project->setFileName(name + L".KVR");
    project->setCode(L"Ш-" + std::to_wstring(number));
    project->setName(name);
    project->setFolder(name);
    project->setTypeObject(1 + number % 2);
    for (int point = 1; point <= 20; ++point) {
        const std::wstring pointName = L"С-" + std::to_wstring(point);
        project->addPoint(pointName, {ExcavationKind::Borehole, {}});
        project->addLithology({pointName, L"2.5"}, {L"1", L"суглинок"});
    }
    return project;
}

ProjectListMode modeArgument(const Arguments& arguments)
{
    if (arguments.size() < 2 || arguments[1] == "codes")
        return ProjectListMode::Codes;
    if (arguments[1] == "names")
        return ProjectListMode::FileNames;
    throw std::invalid_argument("the mode is names or codes");
}

void listProjectsIn(const Arguments& arguments)
{
    if (arguments.empty())
        throw std::invalid_argument("list-projects needs the folder to list");
    const ProjectListMode mode = modeArgument(arguments);
    const QStringList files = findProjectFiles(QString::fromStdString(arguments[0]));
    std::size_t steps = 0;
    const auto entries = listProjects(files, mode, {}, [&steps] { ++steps; });
    std::size_t named = 0;
    for (const auto& entry : entries)
        named += entry.name.isEmpty() ? 0 : 1;
    if (steps != entries.size())
        throw std::runtime_error("the list did not step once for each file");
    std::printf("%zu projects listed, %zu with a name\n", entries.size(), named);
}

void makeProjectsIn(const Arguments& arguments)
{
    if (arguments.empty())
        throw std::invalid_argument("make-projects needs the folder to fill");
    const int count = intArgument(arguments, 1, 1000);
    writeSurveyProjects(QString::fromStdString(arguments[0]), count);
    std::printf("%d projects written\n", count);
}

const Registration listRegistration({"list-projects", "DIR [names|codes = codes]", listProjectsIn});
const Registration makeRegistration({"make-projects", "DIR [N = 1000]", makeProjectsIn});

} // namespace

void writeSurveyProjects(const QString& folder, int count)
{
    for (int number = 1; number <= count; ++number) {
        const auto project = surveyProject(number);
        const QString file = QDir(folder).filePath(
            QString::fromStdWString(project->getFolder() + L"/" + project->getFileName()));
        saveProjectFile(file, *project);
    }
}

std::size_t listProjectsByCode(const QString& folder)
{
    return listProjects(findProjectFiles(folder), ProjectListMode::Codes, {}, [] {}).size();
}

} // namespace kv::bench
