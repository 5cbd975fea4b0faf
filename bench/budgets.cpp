// budgets (the default when kelvora-bench is given no subcommand): runs every budget the program
// has been given, on inputs generated in a temporary folder, and prints one table of the budget, the
// measured figure, the peak memory where the budget names memory, and "ok" or "MISS". Exits 1 when a
// budget is missed or cannot be measured. The windows need a display; scripts/bench provides one.
//
// A figure that is repeated to smooth out a shared machine is the best of its runs for throughput
// over large data, the slowest for what a user waits for (openings, frames, hover and pick), and the
// median for the section calculation. "Ten times the data at most twelve times as long" is the rule
// for every budget that asks for linear time.

#include "desktop.h"
#include "harness.h"
#include "measurements.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kv::bench {
namespace {

// Multiplied by the growth of the data to give a ratio's limit: 10 * 1.2 = 12 for ten times the
// data, 2 * 1.2 = 2.4 for twice the boreholes.
constexpr double kLinearSlack = 1.2; // ten times the data, at most twelve times the time
// 1 MiB is 1,048,576 bytes, or 1.048576 MB. The memory limits are in decimal megabytes, so a limit
// of 300 MB is reached at about 286.1 MiB.
constexpr double kMegabytesPerMebibyte = 1.048576;
/// The command line of another DXF reader to compare ours with, the file's path appended.
constexpr const char* kDxfReferenceVariable = "KV_BENCH_DXF_REFERENCE";

// Chooses how a number is printed and converts nothing. The limit and the figure of a line must
// already be in the same unit, which is why millisecond timings are divided by 1000 before they go
// into a Seconds line.
enum class Unit {
    Seconds,
    Milliseconds,
    Ratio
};

// One row of the table. A failure outranks a skip, and a skip outranks the figures: the text
// functions and missed() all test in that order, so a new state has to be added to each of them.
struct BudgetLine
{
    std::string what;    ///< what is measured, and on what
    std::string command; ///< the subcommand that measures it alone
    Unit unit = Unit::Seconds;
    // A failed row also carries 0 here, which leaves its limit column blank.
    double limit = 0; ///< none when 0: the budget names memory alone
    double figure = 0;
    bool atLeast = false; ///< the figure must reach the limit, not stay under it
    // Both are in decimal megabytes. Each may be empty: without a limit the peak is not judged,
    // and without a peak the column stays blank.
    std::optional<double> peakMegabytes, memoryLimitMegabytes;
    std::string skipped; ///< why the figure was not measured
    std::string failure; ///< why the measurement failed

    // A figure equal to its limit passes in both directions: with a limit of 0.5, 0.5 is ok and
    // 0.501 is missed; with atLeast and a limit of 4, 4.0 is ok and 3.99 is missed.
    bool timeMissed() const { return limit > 0 && (atLeast ? figure < limit : figure > limit); }
    // An empty optional compares less than one that holds a value, so a line with a memory limit
    // but no measured peak does not count as missed.
    bool memoryMissed() const { return memoryLimitMegabytes && peakMegabytes > memoryLimitMegabytes; }
    // The skipped test is needed for the reference-reader row: unmeasured, its figure stays 0,
    // which is below its limit of 4 and would otherwise count as a miss.
    bool missed() const { return !failure.empty() || (skipped.empty() && (timeMissed() || memoryMissed())); }
};

std::string formatted(Unit unit, double value)
{
    char text[64];
    switch (unit) {
    case Unit::Seconds:
        // From one minute up the fraction of a second is dropped: 600 prints as "10 min", 450 as
        // "7 min 30 s". Below that, three decimals are kept, so 0.5 prints as "0.500 s".
        if (value >= 60 && int(value) % 60 == 0)
            std::snprintf(text, sizeof text, "%d min", int(value) / 60);
        else if (value >= 60)
            std::snprintf(text, sizeof text, "%d min %d s", int(value) / 60, int(value) % 60);
        else
            std::snprintf(text, sizeof text, "%.3f s", value);
        break;
    case Unit::Milliseconds:
        std::snprintf(text, sizeof text, "%.1f ms", value);
        break;
    case Unit::Ratio:
        std::snprintf(text, sizeof text, "%.2fx", value);
        break;
    }
    return text;
}

// Joins the time limit and the memory limit: 1 s with 300 MB gives "<= 1.000 s, 300 MB", memory
// alone gives "<= 300 MB", and a row with neither, such as a failed one, gives an empty text.
std::string budgetText(const BudgetLine& line)
{
    std::string text =
        line.limit > 0 ? (line.atLeast ? ">= " : "<= ") + formatted(line.unit, line.limit) : "";
    if (line.memoryLimitMegabytes)
        text += (text.empty() ? "<= " : ", ") + std::to_string(int(*line.memoryLimitMegabytes)) + " MB";
    return text;
}

// The reason takes the place of the number when there is none to show, so the default figure of 0
// is not printed as if it had been measured.
std::string figureText(const BudgetLine& line)
{
    if (!line.failure.empty())
        return "failed: " + line.failure;
    if (!line.skipped.empty())
        return "skipped: " + line.skipped;
    return formatted(line.unit, line.figure);
}

std::string peakText(const BudgetLine& line)
{
    // A peak taken before the group failed or was skipped would have no figure to belong to, so
    // the column is left blank.
    if (!line.peakMegabytes || !line.skipped.empty() || !line.failure.empty())
        return "";
    char text[32];
    // Rounded for display alone. A peak of 300.4 against a limit of 300 prints as "300 MB" and
    // still gives MISS, because memoryMissed() compares the unrounded value.
    std::snprintf(text, sizeof text, "%.0f MB", *line.peakMegabytes);
    return text;
}

std::string resultText(const BudgetLine& line)
{
    if (!line.failure.empty())
        return "MISS";
    // A skipped line gets a dash, neither ok nor MISS, and runBudgets does not count it among the
    // missed.
    return !line.skipped.empty() ? "-" : line.missed() ? "MISS" : "ok";
}

void printTable(const std::vector<BudgetLine>& lines)
{
    // The widths here and in the row format below must stay the same. They are minimum widths: a
    // longer text, such as a failure message, is printed whole and pushes the columns after it to
    // the right.
    std::printf("\n%-70s %-18s %-12s %-7s %-6s %s\n", "budget", "limit", "figure", "peak", "result",
                "measured by");
    for (const BudgetLine& line : lines)
        std::printf("%-70s %-18s %-12s %-7s %-6s %s\n", line.what.c_str(), budgetText(line).c_str(),
                    figureText(line).c_str(), peakText(line).c_str(), resultText(line).c_str(),
                    line.command.c_str());
    // Flushed here because runBudgets may throw straight afterwards, and the table should be out
    // before the error is reported.
    std::fflush(stdout);
}

double peakMegabytes(const PeakMemory& peak)
{
    return peak.mebibytes() * kMegabytesPerMebibyte;
}

/// The best of `runs` calls of `measure`.
double bestOf(int runs, const std::function<double()>& measure)
{
    // The first call stands outside the loop, so `measure` runs at least once and there is a real
    // value to compare with. An exception from any run is passed on and fails the whole group.
    double best = measure();
    for (int run = 1; run < runs; ++run)
        best = std::min(best, measure());
    return best;
}

/// The budget table as it fills: a group of lines is measured together, and when the group fails
/// each of its lines says why.
class Table
{
public:
    // Appends a row and returns it for the caller to fill in. The reference holds until the next
    // add(), which may move the vector's storage, so a row must be completed before another is
    // added. Callers that write `add(...).figure = expression` have the expression evaluated
    // first, so a measurement that throws there leaves no half-filled row.
    BudgetLine& add(std::string what, std::string command, Unit unit, double limit)
    {
        BudgetLine& line = lines_.emplace_back();
        line.what = std::move(what);
        line.command = std::move(command);
        line.unit = unit;
        line.limit = limit;
        return line;
    }

    /// Runs `group`, which adds its lines; when it throws, the lines it promised in `expected` fail.
    void measure(const std::vector<std::pair<std::string, std::string>>& expected,
                 const std::function<void()>& group)
    {
        // Remembered so that the rows this group adds can be told from those of earlier groups.
        const std::size_t before = lines_.size();
        // Names the group by its first promised line, so `expected` must not be empty.
        std::printf("measuring: %s\n", expected.front().first.c_str());
        std::fflush(stdout);
        try {
            group();
        } catch (const std::exception& error) {
            // Rows added before the exception are dropped, even those already measured, because
            // the loop below adds each promised line again. Without this a group that failed
            // halfway would show some budgets twice.
            lines_.resize(before);
            for (const auto& [what, command] : expected) {
                // The unit and the limit are placeholders: figureText prints the reason instead of
                // a number, and a limit of 0 leaves the limit column blank. The failure text alone
                // makes the row a miss.
                BudgetLine& line = add(what, command, Unit::Seconds, 0);
                line.failure = error.what();
            }
        }
    }

    const std::vector<BudgetLine>& lines() const { return lines_; }

private:
    std::vector<BudgetLine> lines_;
};

// The folder and what is left in it are deleted when this object is destroyed, so it has to
// outlive all groups that write there. It also clears up after a group that threw before its own
// removal.
struct Work
{
    QTemporaryDir folder;
    // Builds a path without creating anything. Names must be Latin-1.
    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
};

// ---- Drawings and files ----

/// The wall time of another reader on the same file, in seconds; none when no reader is named.
std::optional<double> referenceReaderSeconds(const QString& file)
{
    // An unset variable and an empty one both mean that there is nothing to compare with, and the
    // caller marks its line as skipped.
    const QString command = qEnvironmentVariable(kDxfReferenceVariable);
    if (command.isEmpty())
        return std::nullopt;
    // Splits as a simple shell would, so a program path with spaces can be put in double quotes.
    // "ogrinfo -so -al" becomes the program ogrinfo with the arguments -so, -al and then the file.
    QStringList arguments = QProcess::splitCommand(command);
    const QString program = arguments.takeFirst();
    arguments << file;
    return bestOf(3, [&] {
        QProcess reader;
        // The reader's error output goes straight to ours, so its own message is visible when it
        // fails.
        reader.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer clock;
        // Started before the process, so the time includes launching the program, which our own
        // figure does not have.
        clock.start();
        reader.start(program, arguments);
        // A reader that does not finish within two minutes or returns a non-zero code fails the
        // group; its time would otherwise stand as a reference for work it had not done.
        if (!reader.waitForFinished(120000) || reader.exitCode() != 0)
            throw std::runtime_error("the reference reader failed");
        return double(clock.nsecsElapsed()) / 1e9;
    });
}

void drawingReading(Table& table, const Work& work)
{
    const char* what = "DXF of 100,000 faces read as terrain";
    // These names are used when the group throws. They must cover each row the group would add, or
    // a failure would make a budget vanish from the table.
    table.measure({{what, "read-drawing"}, {"  ... at least 4x as fast as the reference reader", "-"}}, [&] {
        const QString file = work.path("faces.dxf");
        writeFacesDxf(file, 100000, 0);
        // Created after the input is written, so that generating 100,000 faces falls outside its
        // lifetime.
        const PeakMemory peak;
        const double ours = bestOf(3, [&] { return readDrawingSeconds(file); });
        BudgetLine& read = table.add(what, "make-dxf OUT 100000; read-drawing OUT", Unit::Seconds, 0);
        read.figure = ours;
        read.peakMegabytes = peakMegabytes(peak);
        read.memoryLimitMegabytes = 300;
        // `read` is complete at this point and must not be used after this add(), which may move
        // the rows.
        BudgetLine& ratio = table.add("  ... at least 4x as fast as `ogrinfo -so -al`",
                                      std::string("set ") + kDxfReferenceVariable, Unit::Ratio, 4);
        ratio.atLeast = true;
        // How many times longer the other reader takes: 2.0 s against our 0.4 s gives 5.00x, which
        // reaches the limit of 4.
        if (const auto reference = referenceReaderSeconds(file))
            ratio.figure = *reference / ours;
        else
            ratio.skipped = std::string("no reference reader (") + kDxfReferenceVariable + ")";
        QFile::remove(file);
    });
}

void hostWriting(Table& table)
{
    table.measure({{"100,000 entities written through the CAD host", "host-write 100000"}}, [&] {
        // The small drawing's steps take a few milliseconds, so a ratio of single runs follows the
        // machine's noise: each step is the fastest of five.
        const auto best = [](int entities) {
            // The minimum is taken for each step on its own, so the three times may come from
            // different runs. The save time stays that of the first run; no budget uses it.
            HostWriteFigures fastest = writeThroughHost(entities);
            for (int run = 1; run < 5; ++run) {
                const HostWriteFigures again = writeThroughHost(entities);
                fastest.write = std::min(fastest.write, again.write);
                fastest.selectAndMove = std::min(fastest.selectAndMove, again.selectAndMove);
                fastest.remove = std::min(fastest.remove, again.remove);
            }
            return fastest;
        };
        const HostWriteFigures small = best(10000);
        const HostWriteFigures large = best(100000);
        table.add("100,000 entities written through the CAD host", "host-write 100000", Unit::Seconds, 1)
            .figure = large.write;
        // The pointer to member picks the step, so one rule serves all three: 0.05 s for 10,000
        // entities and 0.55 s for 100,000 give 11.00x, within the limit of 12; 0.65 s would give
        // 13.00x, a miss.
        const auto linear = [&](const char* what, double HostWriteFigures::*step) {
            table.add(what, "host-write 10000; host-write 100000", Unit::Ratio, 10 * kLinearSlack).figure =
                large.*step / small.*step;
        };
        linear("  writing 10x the entities (10,000 -> 100,000)", &HostWriteFigures::write);
        linear("  selecting and moving 10x the entities", &HostWriteFigures::selectAndMove);
        linear("  deleting 10x the entities", &HostWriteFigures::remove);
    });
}

void oldProjectConversion(Table& table, const Work& work)
{
    const char* what = "old project of 2,000 points, 40,000 layers, 100,000 faces converted";
    table.measure({{what, "convert-old-project"}}, [&] {
        const QString file = work.path("old.KVR");
        // The starting 1e9 seconds is replaced by the first run. The time kept is the best of the
        // runs, but the memory is the highest, since a peak reached once has to fit the budget.
        double best = 1e9, peakMost = 0;
        for (int run = 0; run < 2; ++run) {
            // The conversion is given no separate output path, so the input is removed and written
            // anew for each run; a second run on the same file would not start from an old
            // project.
            QFile::remove(file);
            QFile::remove(work.path("old.old"));
            writeOldProject(file, 2000, 40000, 100000);
            // Taken anew in each run, after the old project is written, so that neither the
            // generator nor the earlier run falls within its lifetime.
            const PeakMemory peak;
            const auto start = std::chrono::steady_clock::now();
            convertOldProjectFile(file);
            best = std::min(best, secondsSince(start));
            peakMost = std::max(peakMost, peakMegabytes(peak));
        }
        BudgetLine& line = table.add(what, "make-old-project OUT; convert-old-project OUT", Unit::Seconds, 3);
        line.figure = best;
        line.peakMegabytes = peakMost;
        line.memoryLimitMegabytes = 500;
    });
}

// ---- Projects ----

void projectFiles(Table& table, const Work& work)
{
    const char* load = "project of 2,000 points x 20 layers, 200,000 faces: load";
    table.measure(
        {{load, "resave"},
         {"  ... save", "resave"},
         {"  ten times the data: load", "resave"},
         {"  ten times the data: save", "resave"},
         {"  query of one point, ten times the points", "-"}},
        [&] {
            const QString small = work.path("big.KVR");
            const QString large = work.path("big10.KVR");
            const QString copy = work.path("copy.KVR");
            writeBigProject(small, 2000, 200000);
            // Covers the three runs on the small project and is read before the tenfold project is
            // written, so the 300 MB limit is judged on the small one.
            const PeakMemory peak;
            // Load and save each keep their own minimum, which may come from different runs.
            ResaveFigures one = resaveProject(small, copy);
            for (int run = 0; run < 2; ++run) {
                const ResaveFigures again = resaveProject(small, copy);
                one.loadSeconds = std::min(one.loadSeconds, again.loadSeconds);
                one.saveSeconds = std::min(one.saveSeconds, again.saveSeconds);
            }
            const double smallPeak = peakMegabytes(peak);
            // Taken outside the load and save timings and after the peak has been read, so it
            // affects neither.
            const double smallQuery = pointQueryMicroseconds(small);

            writeBigProject(large, 20000, 2000000);
            // Two runs here against three for the small project, each of them handling ten times
            // the data.
            ResaveFigures ten = resaveProject(large, copy);
            const ResaveFigures again = resaveProject(large, copy);
            ten.loadSeconds = std::min(ten.loadSeconds, again.loadSeconds);
            ten.saveSeconds = std::min(ten.saveSeconds, again.saveSeconds);
            const double largeQuery = pointQueryMicroseconds(large);
            QFile::remove(large);
            QFile::remove(copy);

            // The absolute limits apply to the small project alone; the tenfold one is judged by
            // its ratio to it.
            BudgetLine& loading = table.add(load, "make-big-project OUT; resave OUT COPY", Unit::Seconds, 1);
            loading.figure = one.loadSeconds;
            loading.peakMegabytes = smallPeak;
            loading.memoryLimitMegabytes = 300;
            table.add("  ... save", "resave OUT COPY", Unit::Seconds, 0.5).figure = one.saveSeconds;
            const char* tenfold = "make-big-project OUT 20000 2000000; resave OUT COPY";
            // 0.6 s for the small project and 6.6 s for the large one make 11.00x, which passes;
            // anything above 12 is a miss.
            table.add("  ten times the data: load, times the time", tenfold, Unit::Ratio, 10 * kLinearSlack)
                .figure = ten.loadSeconds / one.loadSeconds;
            table.add("  ten times the data: save, times the time", tenfold, Unit::Ratio, 10 * kLinearSlack)
                .figure = ten.saveSeconds / one.saveSeconds;
            // A query that scanned the other points' rows would take ten times as long.
            table.add("  query of one point's rows, ten times the points", "-", Unit::Ratio, 3).figure =
                largeQuery / smallQuery;
        });
}

void projectList(Table& table, const Work& work)
{
    const char* what = "1,000 projects listed by code";
    table.measure({{what, "list-projects"}}, [&] {
        const QString folder = work.path("projects");
        writeSurveyProjects(folder, 1000);
        table.add(what, "make-projects DIR 1000; list-projects DIR", Unit::Seconds, 1).figure =
            bestOf(3, [&] {
                const auto start = std::chrono::steady_clock::now();
                // Checked inside the timed call, so a listing that dropped projects fails the
                // budget instead of counting as a fast one.
                if (listProjectsByCode(folder) != 1000)
                    throw std::runtime_error("not every project was listed");
                return secondsSince(start);
            });
        QDir(folder).removeRecursively();
    });
}

// ---- Calculations and drawings ----

void sectionsAndColumns(Table& table, const Work& work)
{
    table.measure({{"section of 20 boreholes x 20 layers calculated", "section-calc"},
                   {"  twice the boreholes, times the time", "section-calc"}},
                  [&] {
                      // Boreholes, layers and repetitions. The second call doubles the boreholes
                      // alone, so the ratio shows how the time grows with them: 8 ms and 18 ms
                      // make 2.25x, within 2.4.
                      const SectionTiming one = timeSectionCalculation(20, 20, 40);
                      const SectionTiming two = timeSectionCalculation(40, 20, 40);
                      table
                          .add("section of 20 boreholes x 20 layers calculated (median of 40)",
                               "section-calc 20 20", Unit::Milliseconds, 20)
                          .figure = one.medianMs;
                      table
                          .add("  twice the boreholes, times the time", "section-calc 20 20", Unit::Ratio,
                               2 * kLinearSlack)
                          .figure = two.medianMs / one.medianMs;
                  });
    table.measure({{"section of 20 boreholes from project to DXF", "sections generated OUT"}}, [&] {
        const QString output = work.path("sections");
        // Each run counts its slowest sheet, and the better of the two runs is kept: sheets of 300
        // and 420 ms, then 310 and 400 ms, give 400 ms.
        const double ms = bestOf(2, [&] {
            double slowest = 0;
            for (const SheetTiming& timing : drawSections("generated", output, 0))
                slowest = std::max(slowest, timing.ms);
            return slowest;
        });
        table.add("section of 20 boreholes from project to DXF", "sections generated OUT", Unit::Seconds, 0.5)
            .figure = ms / 1000;
    });
    table.measure({{"relief of 10,000 samples on 100,000 faces, with the index", "relief-sample"}}, [&] {
        table
            .add("relief of 10,000 samples on 100,000 faces, with the index", "relief-sample 100000 10000",
                 Unit::Seconds, 0.2)
            .figure = bestOf(3, [] {
            const ReliefFigures figures = sampleTerrainRelief(100000, 10000);
            // Building the index is part of the cost, so both times are added before the better
            // run is chosen, then turned from milliseconds into the seconds of the limit.
            return (figures.indexMs + figures.sampleMs) / 1000;
        });
    });
    table.measure(
        {{"log columns of 200 boreholes x 20 layers: separate drawings", "columns generated OUT"},
         {"  ... one common drawing", "columns generated OUT"}},
        [&] {
            // One call yields both figures, so the two rows are measured once and fail together.
            const ColumnFigures figures = drawColumns("generated", work.path("columns"), 0);
            table
                .add("log columns of 200 boreholes x 20 layers: separate drawings", "columns generated OUT",
                     Unit::Seconds, 5)
                .figure = figures.separateMs / 1000;
            table.add("  ... one common drawing", "columns generated OUT", Unit::Seconds, 5).figure =
                figures.commonMs / 1000;
        });
    table.measure(
        {{"profile drawing of 50,000 entities loaded", "profiles"},
         {"  geology of 100 boreholes written into it", "profiles"}},
        [&] {
            // Loading and writing the geology are timed within the same call; the second works on
            // the drawing the first has loaded.
            const ProfileFigures figures = loadProfileAndWriteGeology(50000, 100);
            table.add("profile drawing of 50,000 entities loaded", "profiles 50000 100", Unit::Seconds, 2)
                .figure = figures.loadSeconds;
            table.add("  geology of 100 boreholes written into it", "profiles 50000 100", Unit::Seconds, 2)
                .figure = figures.geologySeconds;
        });
    table.measure({{"coordinates sheet of 2,000 points written", "coordinate-sheet"}}, [&] {
        table.add("coordinates sheet of 2,000 points written", "coordinate-sheet 2000", Unit::Seconds, 1)
            .figure = bestOf(3, [] { return writeCoordinateSheetSeconds(2000); });
    });
}

// ---- Windows ----

/// Start-up measured from a fresh process, as the user starts the program: from its start to the
/// project list on the screen, in an empty home.
double freshStartMilliseconds()
{
    QProcess bench;
    bench.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    // Starts this same executable with its startup subcommand. A run inside this process would
    // find libraries and caches already loaded.
    bench.start(QCoreApplication::applicationFilePath(), {QStringLiteral("startup"), QStringLiteral("1")});
    QByteArray output;
    // Output may arrive in pieces that split the phrase, so the pieces are collected and the whole
    // is searched each time. The phrase must match what the startup subcommand prints.
    while (!output.contains("to the project list")) {
        // Also false when the process ends without printing more, so a crash at start is reported
        // without waiting out the full 30 seconds.
        if (!bench.waitForReadyRead(30000))
            throw std::runtime_error("the started program did not show the project list");
        output += bench.readAllStandardOutput();
    }
    // Read before waiting for the exit, so that closing down is not counted as start-up.
    const double elapsed = double(clock.nsecsElapsed()) / 1e6;
    // Lets the child end by itself; a QProcess destroyed while its program still runs kills it.
    bench.waitForFinished(30000);
    return elapsed;
}

void windows(Table& table, const Desktop& desktop)
{
    table.measure({{"start-up to the project list, a fresh process", "startup"}}, [&] {
        double slowest = 0;
        // The worst of three, as this is what a user waits for.
        for (int run = 0; run < 3; ++run)
            slowest = std::max(slowest, freshStartMilliseconds());
        table.add("start-up to the project list, a fresh process", "startup", Unit::Seconds, 1).figure =
            slowest / 1000;
    });
    const char* open = "data entry modules, 2,000 points x 20 layers: open (slowest)";
    table.measure(
        {{open, "modules 2000 20"},
         {"  edit of a cell", "modules 2000 20"},
         {"  undo", "modules 2000 20"},
         {"  change of point", "modules 2000 20"}},
        [&] {
            const std::vector<ModuleFigures> modules = measureModules(desktop, 2000, 20);
            // Picks the slowest module for one step and puts its name in the row. The choice is
            // made per step, so the four rows may name different modules. It needs at least one
            // module in the list.
            const auto slowest = [&](const char* what, double limit, double ModuleFigures::*step) {
                const auto worst =
                    std::max_element(modules.begin(), modules.end(),
                                     [step](const auto& a, const auto& b) { return a.*step < b.*step; });
                table
                    .add(std::string(what) + " (" + worst->name + ")", "modules 2000 20", Unit::Milliseconds,
                         limit)
                    .figure = (*worst).*step;
            };
            // Opening a module may take 300 ms; the steps repeated while typing get 50 ms each.
            slowest("data entry modules, 2,000 points x 20 layers: open", 300, &ModuleFigures::open);
            slowest("  edit of a cell", 50, &ModuleFigures::edit);
            slowest("  undo", 50, &ModuleFigures::undo);
            slowest("  change of point", 50, &ModuleFigures::changePoint);
        });
    table.measure({{"column of 200 units opened", "open-column"}}, [&] {
        table.add("column of 200 units opened (slowest of 3)", "open-column 200", Unit::Milliseconds, 500)
            .figure = openColumn(desktop, 200, 3).max();
    });
    table.measure({{"ground chooser opened", "ground-chooser"}}, [&] {
        table.add("ground chooser opened (slowest of 10)", "ground-chooser 10", Unit::Milliseconds, 200)
            .figure = openGroundChooser(10).max();
    });
    const char* first = "canvas, 100,000 faces and 2,000 excavations: first frame";
    table.measure(
        {{first, "canvas-frame"},
         {"  steady frame", "canvas-frame"},
         {"  frame after a hover", "canvas-frame"},
         {"  frame 100 units high", "canvas-frame"},
         {"  hover", "canvas-frame"},
         {"  pick", "canvas-frame"}},
        [&] {
            // One measurement supplies all six rows. The first frame is a single value kept apart
            // from the series, because drawing it includes work that the steady frames do not
            // repeat.
            const CanvasFigures canvas = measureCanvasFrame(100000, 2000);
            const char* command = "canvas-frame 100000 2000";
            table.add(first, command, Unit::Milliseconds, 100).figure = canvas.first;
            table.add("  steady frame (slowest of 20)", command, Unit::Milliseconds, 100).figure =
                canvas.frames.max();
            table.add("  frame after a hover (slowest of 50)", command, Unit::Milliseconds, 100).figure =
                canvas.afterHover.max();
            table.add("  frame 100 units high (slowest of 20)", command, Unit::Milliseconds, 100).figure =
                canvas.fitted.max();
            // Hover and pick get a tenth of a frame's limit, 10 ms against 100.
            table.add("  hover (slowest of 50)", command, Unit::Milliseconds, 10).figure =
                canvas.hovers.max();
            table.add("  pick (slowest of 50)", command, Unit::Milliseconds, 10).figure = canvas.picks.max();
        });
    table.measure({{"excavation plan of 2,000 points: hover", "plan-pick"}, {"  pick", "plan-pick"}}, [&] {
        // Hover and pick come from the same plan, so both rows fail together.
        const PlanFigures plan = measurePlanPick(2000);
        table
            .add("excavation plan of 2,000 points: hover (slowest of 50)", "plan-pick 2000",
                 Unit::Milliseconds, 10)
            .figure = plan.hovers.max();
        table.add("  pick (slowest of 50)", "plan-pick 2000", Unit::Milliseconds, 10).figure =
            plan.picks.max();
    });
}

/// The clean build is not run here: it was measured on a quiet machine with a fresh build folder,
/// CCACHE_DISABLE=1 and ninja -j8 (RelWithDebInfo, tests and benchmark included, 1,162 steps).
void cleanBuild(Table& table)
{
    // Added without measure(), as nothing runs that could throw. The figure is a constant, 450 s,
    // shown as "7 min 30 s" against "<= 10 min"; it has to be edited by hand after a new
    // measurement.
    table
        .add("clean build on 8 cores (measured 2026-12-29, not run here)", "see docs/benchmarks.md",
             Unit::Seconds, 600)
        .figure = 7 * 60 + 30;
}

void runBudgets(const Arguments&)
{
    // Declared first and so destroyed last, after the table and the windows are gone.
    const Work work;
    // Checked before anything is measured: without the folder all the groups that write files
    // would fail one by one.
    if (!work.folder.isValid())
        throw std::runtime_error("no temporary folder");
    Table table;
    // Those that name memory go first, while the process holds little.
    drawingReading(table, work);
    oldProjectConversion(table, work);
    projectFiles(table, work);
    projectList(table, work);
    hostWriting(table);
    sectionsAndColumns(table, work);
    {
        // Kept to its own block so that the desktop is set up after the groups that need no window
        // and is gone before the table is printed.
        const Desktop desktop;
        windows(table, desktop);
    }
    cleanBuild(table);
    printTable(table.lines());
    // Counts failed lines as well as exceeded limits; skipped lines are left out.
    const auto missed = std::count_if(table.lines().begin(), table.lines().end(),
                                      [](const auto& line) { return line.missed(); });
    // Thrown after printing, so a run with misses still shows the full table.
    if (missed > 0)
        throw std::runtime_error(std::to_string(missed) + " budgets missed");
}

const Registration registration{{"budgets", "(the default) every budget in one table", runBudgets}};

} // namespace
} // namespace kv::bench
