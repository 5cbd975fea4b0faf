// Every entity of a sheet lies inside the sheet's inner frame: the section sheets of sites like the
// surveyed ones at every pair of the section module's scales, their title sheet, and the log columns
// of their boreholes at every column scale, each read back and measured by the independent reader;
// nothing of a section crosses its title; and every text of a log column inside its cell.

#include "plugins/sheets/section/section_builder.h"
#include "sheet_fixture.h"

#include "constants/scales.h"
#include "geology/columns/column_calc_controller.h"
#include "geology/columns/igk_column_calc.h"
#include "model/project/file/db_from_file_v104_factory.h"
#include "model/stores/igk_preset_file.h"
#include "platform/drawing/ezdxf_extents.h"
#include "platform/drawing/ezdxf_hatch_loops.h"
#include "platform/text.h"
#include "plugins/sheets/column/igk_builder.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>

#include <cmath>

namespace kv {
namespace {

/// A borehole of a fixture site: its distance along the section, its mouth, the bottoms of its
/// layers (IGE "1" down), and the depth of its steady water level (none when 0).
struct Hole
{
    float distance;
    float mouth;
    std::vector<float> bottoms;
    float water = 0;
    bool sounded = false;
};

/// A site of one section line, every IGE a unit of the stratigraphic column with its ground.
struct FixtureSite
{
    const char* name;
    std::vector<Hole> holes;
};

// The shapes the surveyed sites take: a short line of shallow holes by a building, a slope of
// ordinary holes with a sounding, a long road line of deep holes over a valley, and a river bank of
// shallow holes through many thin layers, sampled in each, whose log columns at 1:1000 have their
// cells bend far below the body and more sample depths than the body has room for.
const FixtureSite kSites[] = {
    {"short",
     {{0, 120.4f, {0.6f, 2}, 1.4f},
      {8, 120.6f, {0.8f, 2}},
      {20, 120.3f, {0.5f, 1.3f, 2}, 1.5f},
      {37, 120.9f, {0.7f, 2}},
      {46, 121.1f, {1.1f, 2}}}},
    {"slope",
     {{0, 150, {2.4f, 5.8f, 7.1f, 10.4f, 15}, 4.2f, true},
      {40, 153.5f, {2.6f, 5.7f, 6.9f, 9.7f, 12}, 6.1f},
      {100, 158.2f, {2.9f, 6.4f, 9.1f, 12}},
      {135, 156.9f, {2.2f, 4.8f, 6, 8.8f, 12}, 7.3f}}},
    {"road",
     {{0, 212, {3, 9, 17, 26, 30}, 12},
      {120, 198.5f, {4, 11, 19, 28}},
      {210, 187.2f, {6, 14, 22, 30}, 3.5f},
      {290, 186.4f, {5, 12, 25, 30}, 2.8f},
      {400, 195.8f, {2, 8, 16, 24, 30}},
      {520, 209.3f, {3, 10, 18, 27, 30}, 15}}},
    {"river",
     {{0, 14.49f, {0.3f, 0.9f, 1.8f, 2.7f, 3.6f, 4.4f, 5.2f, 11.2f, 13}, 2.8f},
      {30, 14.1f, {0.2f, 1.1f, 1.7f, 2.4f, 3.3f, 4.1f, 6, 9.5f, 12}}}},
};

/// The IGEs of the site, each a unit of the stratigraphic column; a hole of more layers than units
/// meets them again further down.
constexpr int kUnits = 6;

const std::wstring kLine = L"Разрез: 1 - 1'";
const std::wstring kPreset = L"Стандартная";

std::wstring decimal(float value)
{
    return floatToString(value, 2);
}

/// The site as a project: the holes along x, a sample and a consistency in every layer.
Ref<DBProject> projectOf(const FixtureSite& site)
{
    auto project = makeRef<DBProject>();
    project->setFileName(L"site.KVR");
    project->setCode(L"2026-31");
    project->setFolder(L"Объект");
    SectionPoints line;
    int number = 0;
    for (const Hole& hole : site.holes) {
        const std::wstring name = std::to_wstring(++number);
        project->addPoint(name, makePoint(ExcavationKind::Borehole, decimal(1000 + hole.distance).c_str(),
                                          L"500", decimal(hole.mouth).c_str()));
        float top = 0;
        int ige = 0;
        for (const float bottom : hole.bottoms) {
            ige = ige % kUnits + 1;
            project->addLithology({name, decimal(bottom)}, {std::to_wstring(ige), L""});
            project->addSample({name, decimal((top + bottom) / 2)},
                               ige % 2 ? SampleKind::Monolith : SampleKind::Disturbed);
            project->addConsistency({name, decimal(bottom)}, ConsistencyCode(ige % 7 + 1));
            top = bottom;
        }
        if (hole.water > 0)
            project->addWaterLevel({name, decimal(hole.water)},
                                   WaterLevelValue{2026, 5, 14, WaterLevelKind::Steady, 1});
        if (hole.sounded) {
            SoundingReadings readings;
            for (float depth = 0.2f; depth < hole.bottoms.back(); depth += 0.2f)
                readings.push_back({{decimal(depth), L"", L"", decimal(2 + 6 * std::sin(depth)), L"40"}});
            project->addSounding({name, 1, L"СП-2", L"14.05.2026"}, readings);
        }
        line.push_back({name, number});
    }
    project->addSectionLine(kLine, line);
    static const int kGrounds[kUnits] = {8, 10, 5, 6, 14, 1};
    for (int i = 0; i < kUnits; ++i) {
        StratigraphicParam unit;
        unit.order2 = i + 1;
        unit.groundCode = kGrounds[i];
        unit.index.center = L"Q" + std::to_wstring(i + 1);
        project->addStratigraphicIge(std::to_wstring(i + 1), unit);
    }
    return project;
}

/// The settings of a write with the bodies hatched; every other key answers its default.
struct HatchedSettings : sheettest::SheetSettings
{
    using sheettest::SheetSettings::get;
    bool get(const Setting<bool>& key) const override
    {
        return &key == &kIsPatternSectionActivated ? true : key.defaultValue;
    }
};

struct SheetExtents : sheettest::HostTest
{
    HatchedSettings settings;

    /// The section of the site at the scales with codes `vertical` and `horizontal`, into its own
    /// folder; answers the drawing's path.
    QString writeSection(IDBProject& project, const QString& site, int vertical, int horizontal,
                         const std::wstring& line = kLine)
    {
        const ProjectBoreholeLogs logs(project, Language::Russian);
        const LayerCaseDispatcher dispatcher = makeSectionDispatcher();
        SectionCalculation calc(
            logs, makeSectionSource(project, KV_Modes::Section, settings, {vertical, horizontal}),
            dispatcher);
        calc.calcSection({line});
        ColumnCalcController columns(project, settings, KV_Modes::Section);
        columns.calcColumnList({line});
        const std::map<std::wstring, int> nameCodes = columns.buildSoilTypeMap();
        SectionDrawingInput input;
        input.project = &project;
        input.settings = &settings;
        input.calc = &calc;
        input.columns = &columns;
        input.nameCodeMap = &nameCodes;
        input.layers = {L"Геология_линии", L"Геология_штриховка", L"Геология_текст", L"Геология_график",
                        false};
        input.installation = sheettest::installation();
        const QString output =
            folder.filePath(QStringLiteral("%1/%2-%3").arg(site).arg(vertical).arg(horizontal));
        input.outputFolder = output;
        input.warn = [](const std::wstring& text) {
            ADD_FAILURE() << QString::fromStdWString(text).toStdString();
        };
        SectionBuilder(std::move(input)).writeSection();
        return output + QLatin1Char('/') + QString::fromStdWString(sectionDrawingTitle(line)) +
               QStringLiteral(".dxf");
    }

    /// The log column of every borehole of the site at the column scale `scale`, one drawing each,
    /// with the stamps of `templates` (the installed ones by default); answers their paths.
    QStringList writeColumns(IDBProject& project, const QString& site, int scale,
                             const QString& templates = {})
    {
        IgkColumnTable table;
        for (const auto& [name, point] : project.getPoints())
            table.emplace(std::wstring(kIgkColumnPrefix) + name, name);
        project.setIgkColumns(table);
        const Ref<DBIgkPreset> presets =
            loadIgkPresets(sheettest::installation() + QStringLiteral("/igkPreset/igkPreset.dat"));
        presets->clearActivePresets();
        presets->setPresetActive(kPreset, true);
        ColumnCommonController state(&project);
        state.setAllColumns(true);
        state.setScaleIndex(scale);
        IgkColumnCalcController calculation(project, settings, presets.get(), state);
        calculation.calcIgkColumns();
        ColumnDrawingInput input;
        input.project = &project;
        input.settings = &settings;
        input.columns = &calculation.getColumns();
        input.allColumns = true;
        input.scaleIndex = scale;
        input.templateFolder = templates;
        const QString output = folder.filePath(
            QStringLiteral("%1/columns-%2%3").arg(site).arg(scale).arg(templates.isEmpty() ? "" : "-bare"));
        input.outputFolder = output;
        IgkBuilder(std::move(input)).write();
        QStringList paths;
        for (const QFileInfo& file : QDir(output).entryInfoList({QStringLiteral("*.dxf")}))
            paths << file.absoluteFilePath();
        EXPECT_EQ(paths.size(), int(project.getPoints().size()));
        return paths;
    }
};

/// A folder of stamp templates that draw nothing, so that what a sheet draws over its stamp's
/// place can be told from the stamp.
QString blankStampTemplates(const QDir& folder)
{
    const QString templates = folder.filePath(QStringLiteral("blank-stamps"));
    QDir().mkpath(templates);
    for (const QString& name :
         {QStringLiteral("Stamp_Main_Rus.dxf"), QStringLiteral("Stamp_Corner_Rus.dxf")}) {
        QFile file(templates + QLatin1Char('/') + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n");
    }
    return templates;
}

/// Fails the test for every entity that the measure found outside its sheet's inner frame.
void expectInside(const QStringList& paths, const QJsonObject& measured)
{
    ASSERT_EQ(measured.size(), paths.size());
    for (const QString& path : paths) {
        const QJsonObject sheet = measured[path].toObject();
        EXPECT_FALSE(sheet.contains("error"))
            << path.toStdString() << ": " << sheet["error"].toString().toStdString();
        const QByteArray frame = QJsonDocument(sheet["inner"].toArray()).toJson(QJsonDocument::Compact);
        for (const QJsonValue entity : sheet["outside"].toArray())
            ADD_FAILURE() << path.toStdString() << ", inner frame " << frame.toStdString() << ": "
                          << QJsonDocument(entity.toObject()).toJson(QJsonDocument::Compact).toStdString();
    }
}

/// Fails the test for every text of a log column that reaches out of its cell. The marks of a column
/// lower than two marks' texts may hang above or below it, never beyond its sides.
void expectTextsInTheirCells(const QStringList& paths)
{
    const QJsonObject measured = test::textsOutsideTheirCells(paths, 20);
    ASSERT_EQ(measured.size(), paths.size());
    for (const QString& path : paths)
        for (const QJsonValue text : measured[path].toArray())
            ADD_FAILURE() << path.toStdString() << ": "
                          << QJsonDocument(text.toObject()).toJson(QJsonDocument::Compact).toStdString();
}

/// Fails the test for every entity of a section that crosses its title or its scales line.
void expectClearOfTheTitle(const QStringList& paths)
{
    const QJsonObject measured = test::entitiesOverTheTitle(paths);
    ASSERT_EQ(measured.size(), paths.size());
    for (const QString& path : paths) {
        const QJsonObject sheet = measured[path].toObject();
        EXPECT_FALSE(sheet.contains("error"))
            << path.toStdString() << ": " << sheet["error"].toString().toStdString();
        for (const QJsonValue entity : sheet["over"].toArray())
            ADD_FAILURE() << path.toStdString() << ": "
                          << QJsonDocument(entity.toObject()).toJson(QJsonDocument::Compact).toStdString();
    }
}

/// The short site's section at 1:100 and 1:500, its title sheet and a log column, kept beside the
/// screenshots to be looked at.
void keepForLooking(const QStringList& sections, const QStringList& others)
{
    QDir().mkpath(QStringLiteral(KV_SCREENSHOT_DIR));
    const QStringList kept{sections.filter(QStringLiteral("/short/0-2/")).value(0),
                           others.filter(QStringLiteral("/short/columns-0/")).value(0),
                           others.filter(QStringLiteral("/short/0-0/")).value(0)};
    const QStringList names{QStringLiteral("short_section.dxf"), QStringLiteral("short_column.dxf"),
                            QStringLiteral("short_title.dxf")};
    for (int i = 0; i < kept.size(); ++i) {
        const QString target = QStringLiteral(KV_SCREENSHOT_DIR "/") + names[i];
        QFile::remove(target);
        QFile::copy(kept[i], target);
    }
}

TEST_F(SheetExtents, EverySheetOfEverySiteStaysInsideItsInnerFrameAtEveryScale)
{
    const QString blank = blankStampTemplates(folder.path());
    QStringList sections, others, columns, bareColumns;
    for (const FixtureSite& site : kSites) {
        const Ref<DBProject> project = projectOf(site);
        const QString name = QString::fromLatin1(site.name);
        for (const auto& [vertical, verticalText] : kScaleChoices100To5000)
            for (const auto& [horizontal, horizontalText] : kScaleChoices100To5000)
                sections << writeSection(*project, name, vertical, horizontal);
        for (const auto& [scale, text] : kScaleChoices50To1000) {
            columns << writeColumns(*project, name, scale);
            bareColumns << writeColumns(*project, name, scale, blank);
        }
        others << folder.filePath(name + QStringLiteral("/0-0/Разрезы_заглавный_лист.dxf"));
    }
    others << columns;
    keepForLooking(sections, others);
    // A section keeps some room from the frame; a column's cells and the title sheet's template meet
    // it, and the column's corner stamp stands in the binding margin left of it.
    expectInside(sections, test::entitiesOutsideInnerFrame(sections, 2));
    expectClearOfTheTitle(sections);
    expectInside(others, test::entitiesOutsideInnerFrame(others, 0, {QStringLiteral("Stamp_Corner_Rus")}));
    // Without its stamps a column leaves the main stamp's place, 185 by 15, empty.
    expectInside(bareColumns, test::entitiesOutsideInnerFrame(bareColumns, 0, {}, {185, 15, false}));
    // And every text of a log column stays in its cell: the titles, values and marks in theirs.
    expectTextsInTheirCells(columns);
}

/// The example site as its project file holds it, with its bulk samples.
Ref<DBProject> readExampleProject()
{
    QFile file(QStringLiteral(KV_BIN_DIR "/examples/") +
               QDir(QStringLiteral(KV_BIN_DIR "/examples")).entryList({QStringLiteral("*.KVR")}).value(0));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return makeRef<DBFromFilev104Factory>(file.fileName(), file.readAll().toStdString())->create();
}

// Each loop of every hatch of a section sheet and of a log column, as the independent reader takes
// it, encloses the outline or the circle it was built from: the soil bodies round their labels'
// frames, the column cells, and the filled marks of the bulk samples, which it draws filled.
TEST_F(SheetExtents, EveryHatchLoopOfEverySheetEnclosesWhatItWasBuiltFrom)
{
    QStringList sheets;
    for (const FixtureSite& site : kSites) {
        const Ref<DBProject> project = projectOf(site);
        const QString name = QString::fromLatin1(site.name);
        sheets << writeSection(*project, name, 1, 2) << writeColumns(*project, name, 1);
    }
    const Ref<DBProject> example = readExampleProject();
    QStringList marked;
    for (const auto& [line, points] : example->getSectionLines())
        marked << writeSection(*example, QStringLiteral("example"), 1, 2, line);
    marked << writeColumns(*example, QStringLiteral("example"), 1);
    sheets << marked;

    EXPECT_GT(test::expectEveryHatchLoopWhole(sheets), 0);
    EXPECT_GE(test::expectSolidMarksFilled(marked), 3) << "the example's bulk samples";
}

// The example site's three sections at every pair of scales: its soundings stand by its highest
// mouths, where their value axes reach above the halfway line that the title is centred on.
TEST_F(SheetExtents, TheExampleSitesSectionsStayInsideTheirFramesAndClearOfTheirTitles)
{
    const Ref<DBProject> project = readExampleProject();
    QStringList sections;
    for (const auto& [line, points] : project->getSectionLines())
        for (const auto& [vertical, verticalText] : kScaleChoices100To5000)
            for (const auto& [horizontal, horizontalText] : kScaleChoices100To5000)
                sections << writeSection(*project, QStringLiteral("example"), vertical, horizontal, line);
    ASSERT_EQ(sections.size(), 3 * 36);
    expectInside(sections, test::entitiesOutsideInnerFrame(sections, 2));
    expectClearOfTheTitle(sections);
}

} // namespace
} // namespace kv
