// columns PROJECT OUTDIR [LANGUAGE = 0 [SCALE = 1]]: draws the column of every point that has lithology into
// OUTDIR as the log-column module does, through the program's own CAD host: the column calculation
// with the standard preset and the column sheets at the column scale of index SCALE (1 is 1:100),
// with default settings otherwise, in the report language given (0 Russian, 1 Ukrainian). It draws them once
// as separate drawings and once as one common drawing. PROJECT "generated" stands for a site of 200 boreholes
// of 20 layers, which must take at most 5 s each way.

#include "generated_project.h"
#include "harness.h"
#include "measurements.h"
#include "project_file.h"

#include "constants/settings_keys.h"
#include "geology/columns/igk_column_calc.h"
#include "model/stores/igk_preset_file.h"
#include "platform/drawing/host/cad_host.h"
#include "platform/paths.h"
#include "plugins/sheets/column/igk_builder.h"
#include "support/default_settings.h"

#include <QDir>

#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace kv::bench {
namespace {

constexpr double kBudgetMs = 5000;
const std::wstring kStandardPreset = L"Стандартная";

class ColumnSettings : public test::DefaultSettings
{
public:
    using test::DefaultSettings::get;
    explicit ColumnSettings(int language) : language_(language) {}

    bool get(const Setting<bool>& key) const override
    {
        return &key == &kIsFormColIgk ? common : key.defaultValue;
    }
    int get(const Setting<int>& key) const override
    {
        return &key == &kReportLanguage ? language_ : key.defaultValue;
    }

    bool common = false;

private:
    int language_;
};

/// Every point with lithology becomes an IGK column of the project, in place of its own list.
void listEveryLoggedPoint(IDBProject& project)
{
    IgkColumnTable columns;
    for (const auto& [key, layer] : project.getLithology())
        columns.emplace(std::wstring(kIgkColumnPrefix) + key.first, key.first);
    project.setIgkColumns(columns);
}

} // namespace

ColumnFigures drawColumns(const std::string& projectName, const QString& outputFolder, int language,
                          int scale)
{
    const Ref<DBProject> project =
        projectName == "generated" ? generatedProject(200, 20, 0) : readProject(projectName);
    const QString output = QDir(outputFolder).absolutePath();
    ColumnSettings settings(language);
    listEveryLoggedPoint(*project);

    const Ref<DBIgkPreset> presets = loadIgkPresets(installedIgkPresetFilePath());
    presets->clearActivePresets();
    presets->setPresetActive(kStandardPreset, true);
    ColumnCommonController state(project.get());
    state.setAllColumns(true);
    state.setScaleIndex(scale);
    IgkColumnCalcController calculation(*project, settings, presets.get(), state);
    registerCadHost((installedDataFolder() + QStringLiteral("/hatch/CAD")).toStdWString());

    ColumnFigures figures;
    for (const bool common : {false, true}) {
        settings.common = common;
        const auto start = std::chrono::steady_clock::now();
        calculation.calcIgkColumns();
        ColumnDrawingInput input;
        input.project = project.get();
        input.settings = &settings;
        input.columns = &calculation.getColumns();
        input.allColumns = true;
        input.scaleIndex = state.getScaleIndex();
        input.outputFolder = output;
        IgkBuilder(std::move(input)).write();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        (common ? figures.commonMs : figures.separateMs) = ms;
        figures.columns = calculation.getColumns().size();
    }
    unregisterCadHost();
    return figures;
}

namespace {

void run(const Arguments& arguments)
{
    if (arguments.size() < 2)
        throw std::invalid_argument("usage: columns PROJECT OUTDIR [LANGUAGE [SCALE]]");
    const ColumnFigures figures = drawColumns(arguments[0], QString::fromStdString(arguments[1]),
                                              intArgument(arguments, 2, 0), intArgument(arguments, 3, 1));
    std::printf("separate drawings: %zu columns, %.1f ms\n", figures.columns, figures.separateMs);
    std::printf("one common drawing: %zu columns, %.1f ms\n", figures.columns, figures.commonMs);
    if (arguments[0] == "generated" && std::max(figures.separateMs, figures.commonMs) > kBudgetMs)
        throw std::runtime_error("200 columns take more than 5 s");
}

const Registration registration{
    {"columns",
     "PROJECT OUTDIR [LANGUAGE = 0 [SCALE = 1]] (a project file, or \"generated\" for 200 boreholes)", run}};

} // namespace
} // namespace kv::bench
