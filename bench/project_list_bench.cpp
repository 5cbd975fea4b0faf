// list-projects DIR [names|codes]: lists the projects below DIR as the project list module does,
// reading only the headers of the files; in code mode (the default) an older file counts as having
// no code, since converting it is the main program's work.

#include "harness.h"

#include "model/project/catalog/project_list.h"

#include <cstdio>
#include <stdexcept>
#include <string>

namespace kv::bench {
namespace {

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

const Registration registration({"list-projects", "DIR [names|codes = codes]", listProjectsIn});

} // namespace
} // namespace kv::bench
