// sections PROJECT OUTDIR [LANGUAGE = 0]: draws every section of mode 11 of the project file into
// OUTDIR as the section module does, through the program's own CAD host: the section calculation,
// the conventions columns and the section sheet, with hatching on, vertical scale 1:100,
// horizontal scale 1:500 and otherwise the default settings, in the report language given (0
// Russian, 1 Ukrainian). PROJECT "generated" stands for a site of 20 boreholes of 20 layers on one
// section. Prints the time of each section from the project to its saved drawing; fails when a
// section of at most 20 boreholes takes more than 0.5 s.

#include "harness.h"
#include "measurements.h"
#include "project_file.h"

#include "constants/settings_keys.h"
#include "geology/columns/column_calc_controller.h"
#include "geology/section/section_builders.h"
#include "geology/section/section_calculation.h"
#include "platform/drawing/host/cad_host.h"
#include "platform/paths.h"
#include "plugins/sheets/section/section_builder.h"
#include "support/default_settings.h"

#include <QDir>
#include <QFileInfo>

#include <chrono>
#include <cstdio>
#include <random>
#include <stdexcept>

namespace kv::bench {
namespace {

constexpr double kBudgetMs = 500;
constexpr std::size_t kBudgetBoreholes = 20;
const SectionScales kScales{0, 2}; // 1:100 vertically, 1:500 horizontally

class SheetSettings : public test::DefaultSettings
{
public:
    using test::DefaultSettings::get;
    explicit SheetSettings(int language) : language_(language) {}

    bool get(const Setting<bool>& key) const override
    {
        return &key == &kIsPatternSectionActivated ? true : key.defaultValue;
    }
    int get(const Setting<int>& key) const override
    {
        return &key == &kReportLanguage ? language_ : key.defaultValue;
    }

private:
    int language_;
};

/// Twenty boreholes 15 m apart on one section, each logged through 20 layers of eight IGEs that
/// pinch out and repeat, each IGE a unit of the stratigraphic column, with a sample and a consistency in
/// every layer and a water level.
Ref<DBProject> generatedSite()
{
    static const wchar_t* const kIges[] = {L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8"};
    auto project = makeRef<DBProject>();
    project->setFileName(L"generated.KVR");
    project->setCode(L"generated");
    std::mt19937 random(20);
    std::uniform_real_distribution<float> unit(0, 1);
    float z = 150;
    SectionPoints line;
    for (int b = 0; b < 20; ++b) {
        const std::wstring name = std::to_wstring(b + 1);
        PointRecord record;
        record.x = std::to_wstring(1000 + 15 * b);
        record.y = L"2000";
        record.z = std::to_wstring(z);
        project->addPoint(name, PointEntry{ExcavationKind::Borehole, {record}});
        float depth = 0;
        int ige = 0;
        for (int l = 0; l < 20; ++l) {
            depth += 0.3f + 2.5f * unit(random);
            const std::wstring depthText = std::to_wstring(std::round(depth * 100) / 100);
            project->addLithology({name, depthText}, {kIges[ige % 8], L""});
            project->addSample({name, std::to_wstring(depth - 0.2f)}, SampleKind::Monolith);
            project->addConsistency({name, depthText}, l % 5 + 1);
            ige = std::max(ige + (unit(random) < 0.15f ? -1 : 1 + int(unit(random) * 1.5f)), 0);
        }
        project->addWaterLevel({name, L"4.50"}, WaterLevelValue{2026, 6, 15, WaterLevelKind::Steady, 1});
        line.push_back({name, b + 1});
        z += 4 * (unit(random) - 0.5f);
    }
    project->addSectionLine(L"Разрез: 1 - 1'", line);
    // Each IGE a stratigraphic unit with its ground, so that every body is hatched and indexed.
    static const int kGrounds[] = {8, 10, 5, 6, 14, 1, 3, 12};
    for (int i = 0; i < 8; ++i) {
        StratigraphicParam unit;
        unit.order2 = i + 1;
        unit.groundCode = kGrounds[i];
        unit.index.center = L"Q" + std::to_wstring(i + 1);
        project->addStratigraphicIge(kIges[i], unit);
    }
    return project;
}

} // namespace

std::vector<SheetTiming> drawSections(const std::string& projectName, const QString& outputFolder,
                                      int language)
{
    const Ref<DBProject> project = projectName == "generated" ? generatedSite() : readProject(projectName);
    const QString output = QDir(outputFolder).absolutePath();
    const SheetSettings settings(language);
    registerCadHost((installedDataFolder() + QStringLiteral("/hatch/CAD")).toStdWString());

    const ProjectBoreholeLogs logs(*project, Language(settings.get(kReportLanguage)));
    const LayerCaseDispatcher dispatcher = makeSectionDispatcher();
    SectionCalculation calculation(logs, makeSectionSource(*project, KV_Modes::Section, settings, kScales),
                                   dispatcher);
    ColumnCalcController columns(*project, settings, KV_Modes::Section);
    const std::map<std::wstring, int> nameCodes = columns.buildSoilTypeMap();

    std::vector<SheetTiming> timings;
    for (const auto& [name, points] : project->getSectionLines()) {
        const auto start = std::chrono::steady_clock::now();
        calculation.calcSection({name});
        columns.calcColumnList({name});
        SectionDrawingInput input;
        input.project = project.get();
        input.settings = const_cast<SheetSettings*>(&settings);
        input.calc = &calculation;
        input.columns = &columns;
        input.layers = {project->getSectionLinesLayer(), project->getSectionHatchLayer(),
                        project->getSectionTextLayer(), project->getSectionGraphLayer(),
                        project->getSectionFlag()};
        input.nameCodeMap = &nameCodes;
        input.outputFolder = output;
        input.warn = [](const std::wstring& text) {
            std::fprintf(stderr, "warning: %s\n", QString::fromStdWString(text).toUtf8().constData());
        };
        SectionBuilder(std::move(input)).writeSection();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const QString file = output + QLatin1Char('/') + QString::fromStdWString(sectionDrawingTitle(name)) +
                             QStringLiteral(".dxf");
        timings.push_back({name, points.size(), ms, static_cast<long long>(QFileInfo(file).size())});
    }
    unregisterCadHost();
    return timings;
}

namespace {

void run(const Arguments& arguments)
{
    if (arguments.size() < 2)
        throw std::invalid_argument("usage: sections PROJECT OUTDIR [LANGUAGE]");
    double slowestInBudget = 0;
    for (const SheetTiming& timing :
         drawSections(arguments[0], QString::fromStdString(arguments[1]), intArgument(arguments, 2, 0))) {
        std::printf("%s: %zu boreholes, %.1f ms, %lld bytes\n",
                    QString::fromStdWString(timing.name).toUtf8().constData(), timing.boreholes, timing.ms,
                    timing.bytes);
        if (timing.boreholes <= kBudgetBoreholes)
            slowestInBudget = std::max(slowestInBudget, timing.ms);
    }
    if (slowestInBudget > kBudgetMs)
        throw std::runtime_error("a section of at most 20 boreholes takes more than 0.5 s");
}

const Registration registration{
    {"sections",
     "PROJECT OUTDIR [LANGUAGE = 0] (a project file, or \"generated\" for a site of 20 boreholes)", run}};

} // namespace
} // namespace kv::bench
