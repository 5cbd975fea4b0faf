// resave IN OUT: reads a project file and writes it again, printing the load and save times; the
// result should be the same bytes.
// make-big-project OUT [points] [faces]: writes a project of that many points (20 layers, samples
// and water levels each) and terrain faces, for timing resave on a large survey.

#include "generated_project.h"
#include "harness.h"
#include "measurements.h"

#include "geology/db_project_controller.h"
#include "model/project/file/db_from_file_v104_factory.h"
#include "model/project/file/project_file_writer.h"
#include "platform/files.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace kv::bench {

ResaveFigures resaveProject(const QString& in, const QString& out)
{
    ResaveFigures figures;
    auto start = std::chrono::steady_clock::now();
    // Reading from disk happens inside the timed span, so the load time covers both file access
    // and building the project.
    DBFromFilev104Factory factory(in, readFile(in));
    const Ref<DBProject> project = factory.create();
    figures.loadSeconds = secondsSince(start);

    start = std::chrono::steady_clock::now();
    saveProjectFile(out, *project);
    figures.saveSeconds = secondsSince(start);
    // The left-out entries are asked of the factory, which is why it is a named object that
    // outlives create(); collecting them falls outside both timings.
    for (const LeftOutEntry& entry : factory.getLeftOutEntries())
        figures.leftOut.push_back(projectTableName(entry.table) + L": " + entry.point + L" " + entry.depth);
    return figures;
}

void writeBigProject(const QString& path, int points, int faces)
{
    saveProjectFile(path, *generatedProject(points, 20, faces));
}

// Mean time of one lithology lookup by point name; loading the project and setting up the
// controller are not timed, but making each name's text is.
double pointQueryMicroseconds(const QString& path)
{
    const Ref<DBProject> project = DBFromFilev104Factory(path, readFile(path)).create();
    const DBProjectController queries(project.get());
    const int points = int(project->getPoints().size());
    constexpr int kQueries = 20000;
    // Adding up the results keeps the lookups from being optimised away and lets the check below
    // tell whether they found anything.
    float sum = 0;
    const auto start = std::chrono::steady_clock::now();
    // The step of 7919 scatters the queries instead of walking the points in order: with 2000
    // points the first names are 1, 1920 and 1839. Points must be named by number from 1 up, as
    // the names are made here.
    for (int i = 0; i < kQueries; ++i)
        sum += queries.getLithologyValue(std::to_wstring(1 + int(i * 7919L % points)));
    const double seconds = secondsSince(start);
    if (sum <= 0)
        throw std::runtime_error("the points' lithology was not found");
    // Seconds for the whole loop become microseconds a query: 0.05 s over 20000 queries gives 2.5.
    return seconds * 1e6 / kQueries;
}

namespace {

void resave(const Arguments& arguments)
{
    if (arguments.size() != 2)
        throw std::invalid_argument("usage: resave IN OUT");
    const QString in = QString::fromStdString(arguments[0]);
    const QString out = QString::fromStdString(arguments[1]);
    const ResaveFigures figures = resaveProject(in, out);
    std::printf("load %.3f s, save %.3f s, %zu entries left out\n", figures.loadSeconds, figures.saveSeconds,
                figures.leftOut.size());
    // %s takes narrow text, so each wide entry is turned into UTF-8; the temporary bytes last
    // until printf returns.
    for (const std::wstring& entry : figures.leftOut)
        std::printf("  left out: %s\n", QString::fromStdWString(entry).toUtf8().constData());
}

void makeBigProject(const Arguments& arguments)
{
    if (arguments.empty())
        throw std::invalid_argument("usage: make-big-project OUT [points] [faces]");
    // Both counts are read by position, so a face count can only be given after a point count.
    writeBigProject(QString::fromStdString(arguments[0]), intArgument(arguments, 1, 2000),
                    intArgument(arguments, 2, 200000));
}

const Registration resaveRegistration({"resave", "IN OUT", resave});
const Registration bigProjectRegistration({"make-big-project", "OUT [points = 2000] [faces = 200000]",
                                           makeBigProject});

} // namespace
} // namespace kv::bench
