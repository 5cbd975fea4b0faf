// resave IN OUT: reads a project file and writes it again, printing the load and save times; the
// result should be the same bytes.
// make-big-project OUT [points] [faces]: writes a project of that many points (20 layers, samples
// and water levels each) and terrain faces, for timing resave on a large survey.

#include "generated_project.h"
#include "harness.h"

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

void makeBigProject(const Arguments& arguments)
{
    if (arguments.empty())
        throw std::invalid_argument("usage: make-big-project OUT [points] [faces]");
    const int points = intArgument(arguments, 1, 2000);
    const int faces = intArgument(arguments, 2, 200000);
    saveProjectFile(QString::fromStdString(arguments[0]), *generatedProject(points, 20, faces));
}

const Registration resaveRegistration({"resave", "IN OUT", resave});
const Registration bigProjectRegistration({"make-big-project", "OUT [points = 2000] [faces = 200000]",
                                           makeBigProject});

} // namespace
} // namespace kv::bench
