#pragma once

// The measurements behind the subcommands, each returning its figures, so that the budget table
// runs the same code as the subcommand that prints them one by one.

#include <QString>

#include <string>
#include <vector>

namespace kv::bench {

class Desktop;

/// The slowest, mean and fastest of a series of timings, in milliseconds.
struct Series
{
    std::vector<double> ms;
    void add(double value) { ms.push_back(value); }
    double mean() const;
    double max() const;
    double min() const;
    double median() const;
};

// Projects (project_list_bench.cpp, resave_bench.cpp)
void writeSurveyProjects(const QString& folder, int count);
/// Lists the projects below `folder` by code, as the project list does; the number of entries.
std::size_t listProjectsByCode(const QString& folder);
/// `points` boreholes of 20 layers with samples and water levels, and `faces` terrain faces.
void writeBigProject(const QString& path, int points, int faces);
struct ResaveFigures
{
    double loadSeconds = 0, saveSeconds = 0;
    std::vector<std::wstring> leftOut; ///< the entries the reader left out, as "table: point depth"
};
ResaveFigures resaveProject(const QString& in, const QString& out);
/// The mean time of reading the lithology of one point of the project in `path` by `PointRows`, in
/// microseconds, over a spread of its points.
double pointQueryMicroseconds(const QString& path);

// Data entry (gui_bench.cpp); these need a display and run in the desktop's application.
/// The time from the workbench's start to the project list shown, in milliseconds.
double startWorkbench(const Desktop& desktop);
struct ModuleFigures
{
    std::string name;
    double open = 0, edit = 0, undo = 0, changePoint = 0;
};
std::vector<ModuleFigures> measureModules(const Desktop& desktop, int points, int layers);
/// The openings of a column of `units` units in the column editor, in milliseconds.
Series openColumn(const Desktop& desktop, int units, int repeats);
/// The openings of the ground chooser, in milliseconds; needs an application.
Series openGroundChooser(int repeats);
/// The writing of the coordinates sheet of a linear object of `points` points, in seconds.
double writeCoordinateSheetSeconds(int points);

// Drawings (drawing_bench.cpp, cad_drawing_bench.cpp, cad_host_bench.cpp)
void writeFacesDxf(const QString& path, int faces, int lines);
/// Reads the drawing as the terrain model loads it, every layer as relief; the seconds.
double readDrawingSeconds(const QString& path);
struct HostWriteFigures
{
    double write = 0, selectAndMove = 0, save = 0, remove = 0; // seconds
};
HostWriteFigures writeThroughHost(int entities);

// Canvas (canvas_frame_bench.cpp, plan_pick_bench.cpp); need an application and OpenGL.
struct CanvasFigures
{
    /// `lists` runs of views drawn for the first frame, compiled afterwards in idle time, which
    /// ended `idle` ms after the first frame; `next` is the first frame of the scene set again.
    std::size_t views = 0, lists = 0;
    int found = 0;
    double building = 0, first = 0, idle = 0, next = 0;
    Series frames, fitted, afterHover, hovers, picks;
};
CanvasFigures measureCanvasFrame(int faces, int excavations, const QString& picture = {});
struct PlanFigures
{
    std::size_t symbols = 0, pathLength = 0;
    int found = 0;
    double rebuild = 0, frame = 0;
    Series hovers, picks;
};
PlanFigures measurePlanPick(int excavations);

// Sections and columns (section_calc_bench.cpp, section_sheets_bench.cpp, relief_sample_bench.cpp,
// column_sheets_bench.cpp, profiles_bench.cpp)
struct SectionTiming
{
    double medianMs = 0, fastestMs = 0;
    std::size_t bodies = 0;
};
SectionTiming timeSectionCalculation(int boreholes, int layers, int runs);
struct SheetTiming
{
    std::wstring name;
    std::size_t boreholes = 0;
    double ms = 0;
    long long bytes = 0;
};
/// Draws every section of the project (a file, or "generated") into `output`.
std::vector<SheetTiming> drawSections(const std::string& project, const QString& output, int language);
struct ReliefFigures
{
    std::size_t faces = 0, samples = 0;
    double indexMs = 0, sampleMs = 0, worstMetres = 0;
};
ReliefFigures sampleTerrainRelief(int faces, int samples);
struct ColumnFigures
{
    std::size_t columns = 0;
    double separateMs = 0, commonMs = 0;
};
ColumnFigures drawColumns(const std::string& project, const QString& output, int language, int scale = 1);
struct ProfileFigures
{
    double loadSeconds = 0, geologySeconds = 0;
};
ProfileFigures loadProfileAndWriteGeology(int entities, int boreholes);

// Older projects (old_project_bench.cpp)
void writeOldProject(const QString& path, int points, int layers, int faces);
/// Converts the older project at `path` in place as migrator19 does; throws when it fails.
void convertOldProjectFile(const QString& path);

} // namespace kv::bench
