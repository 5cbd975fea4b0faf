// The example site as the build made it, read back with the program's own readers: the project with
// every table filled, sections that calculate into bodies that tile, the column file and the two
// drawings, whose ground agrees with the boreholes' mouths.

#include "constants/settings_keys.h"
#include "geology/section/section_survey.h"
#include "model/project/file/db_from_file_v104_factory.h"
#include "model/strata/column_file.h"
#include "platform/drawing/dxf.h"
#include "support/default_settings.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kv {
namespace {

// Reads the built example files back and checks them against one another. The helpers find a file
// in the example folder by its suffix and load it, and the tests start from a freshly read
// project, column file or drawing, so no test depends on another or on their order. The project is
// the reference: the sections are calculated from it, the column file's rows are matched to its
// units, and the ground drawn in the profile is compared with its borehole elevations. Both the
// pictures and the drawings are measured by what they contain, inked pixels and entities.
const QString kFolder = QStringLiteral(KV_EXAMPLE_FOLDER);

// A failed open is recorded without stopping the test, since ADD_FAILURE is non-fatal; the caller
// then goes on with an empty string.
std::string readBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "cannot read " << path.toStdString();
    return file.readAll().toStdString();
}

/// The one file of the example folder with that suffix.
QString exampleFile(const QString& suffix)
{
    // The filter is a wildcard on the end of the name, so the files may be renamed freely as long
    // as one file matches each suffix.
    const QStringList found = QDir(kFolder).entryList({QStringLiteral("*") + suffix}, QDir::Files);
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and so does not
    // compile in a function that returns one. With several matches the first is used, with none
    // the path is empty.
    EXPECT_EQ(found.size(), 1) << suffix.toStdString();
    return found.isEmpty() ? QString() : kFolder + QLatin1Char('/') + found.front();
}

Ref<DBProject> readExampleProject()
{
    const QString path = exampleFile(QStringLiteral(".KVR"));
    return makeRef<DBFromFilev104Factory>(path, readBytes(path))->create();
}

// Takes tables whose key is a pair with the point's name first. The set folds the many rows of a
// borehole into one name, so its size counts boreholes and not rows: 40 layers in 10 boreholes
// give 10.
std::set<std::wstring> pointNames(const auto& table)
{
    std::set<std::wstring> names;
    for (const auto& [key, value] : table)
        names.insert(key.first);
    return names;
}

TEST(ExampleSite, ProjectHoldsEveryTable)
{
    const Ref<DBProject> project = readExampleProject();
    EXPECT_EQ(project->getPoints().size(), 10u);
    EXPECT_EQ(pointNames(project->getLithology()).size(), 10u) << "every borehole is logged";
    EXPECT_GE(project->getLithology().size(), 40u);
    EXPECT_EQ(pointNames(project->getSamples()).size(), 10u);
    EXPECT_EQ(pointNames(project->getConsistency()).size(), 10u);
    EXPECT_GE(pointNames(project->getWaterLevels()).size(), 4u);
    EXPECT_LT(pointNames(project->getWaterLevels()).size(), 10u) << "the upper holes stay dry";
    EXPECT_FALSE(project->getLabSamples().empty());
    EXPECT_EQ(project->getSoundings().size(), 2u);
    EXPECT_EQ(project->getSectionLines().size(), 3u);
    EXPECT_EQ(project->getIgkColumns().size(), 2u);
    EXPECT_EQ(project->getTypeObject(), int(DesignObjectType::Linear))
        << "a road's project has the profile tabs";
    // A grid of 13 x 9 nodes has 12 x 8 = 96 cells, and two triangles to a cell make 192 faces.
    EXPECT_EQ(project->getTerrainModelPlanes().size(), 2u * 12 * 8) << "the terrain drawing's faces";
    EXPECT_EQ(project->getTerrainSectionLines(), project->getSectionLines());

    // Every IGE of the logs has its unit, and every sample with laboratory data is a sample.
    for (const auto& [key, value] : project->getLithology())
        EXPECT_TRUE(project->getStratigraphicIges().contains(value.first))
            << "IGE " << survey::utf8(value.first);
    for (const auto& [key, data] : project->getLabSamples())
        EXPECT_TRUE(project->getSamples().contains(key)) << survey::utf8(key.first + L" " + key.second);
    // Every point of a section line and of a log column is a point of the project.
    for (const auto& [name, points] : project->getSectionLines())
        for (const SectionPointRef& point : points)
            EXPECT_TRUE(project->getPoints().contains(point.excavation)) << survey::utf8(name);
    for (const auto& [column, point] : project->getIgkColumns())
        EXPECT_TRUE(project->getPoints().contains(point)) << survey::utf8(column);
}

// Each section has the ends that a section added on the plan gets, on both section tabs: the first
// and the last borehole with their mouths, no metres beyond them.
TEST(ExampleSite, EverySectionHasTheEndsOfASectionAddedOnThePlan)
{
    const Ref<DBProject> project = readExampleProject();
    // The ends follow the order of the line, not of the borehole numbers: the third section runs
    // from 10 to 9. The zeros are the metres beyond the ends, the last two values the mouths.
    const SectionLineParamsTable expected{
        {L"Разрез: 1 - 1'", {L"1", L"6", 0, 0, 147.10f, 147.54f}},
        {L"Разрез: 2 - 2'", {L"7", L"8", 0, 0, 145.07f, 149.39f}},
        {L"Разрез: 3 - 3'", {L"10", L"9", 0, 0, 145.00f, 149.56f}},
    };
    EXPECT_EQ(project->getSectionLineParams(), expected);
    EXPECT_EQ(project->getTerrainSectionLineParams(), expected);
}

/// Both section modes: between the boreholes' mouths, and on the terrain model.
class ExampleSections : public ::testing::TestWithParam<KV_Modes>
{};

TEST_P(ExampleSections, CalculateIntoTilingBodies)
{
    const Ref<DBProject> project = readExampleProject();
    const ProjectBoreholeLogs logs(*project, Language::Russian);
    // One survey gathers the findings of all the sections. It is declared before the dispatcher
    // made from it and the calculation that uses that dispatcher, so it is destroyed after them.
    survey::Survey survey;
    const LayerCaseDispatcher dispatcher = survey::surveyDispatcher(survey);
    const SectionSource source = makeSectionSource(*project, GetParam(), test::DefaultSettings{}, {1, 3});
    SectionCalculation calculation(logs, source, dispatcher);
    for (const auto& [name, points] : *source.lines) {
        survey::SectionUnderSurvey section;
        section.name = name;
        for (const SectionPointRef& point : points) {
            section.boreholes.push_back({point.excavation, int(logs.excavationKind(point.excavation))});
            // The IGEs are collected from the logs of this line's own boreholes, so the survey
            // gets what the section should show independently of the calculated result.
            for (const LogLayer& layer : logs.layers(point.excavation))
                section.iges.insert(layer.ige);
        }
        // The calculation must come first: the survey and the lookup below both work on the
        // section's calculated result.
        calculation.calcSection({name});
        survey::surveySection(survey, calculation, logs, section);
        const SectionCalcResult* result = calculation.getRulerMap().find(name);
        // Fatal, because the result is dereferenced just below.
        ASSERT_NE(result, nullptr) << survey::utf8(name);
        std::size_t bodies = 0;
        for (const auto& [couple, cases] : result->layerCases)
            bodies += cases.size();
        // Five IGEs between each pair of boreholes, the gravel pinching out upslope.
        EXPECT_GE(bodies, 4 * (points.size() - 1)) << survey::utf8(name);
    }
    EXPECT_EQ(survey.sections, 3u);
    for (const std::string& fault : survey.faults)
        ADD_FAILURE() << fault;
    // Findings are reported after the loop, one failure for each, so that a run shows them all and
    // not just the first.
    for (const std::string& failure : survey.labelFailures)
        ADD_FAILURE() << failure;
}

INSTANTIATE_TEST_SUITE_P(ExampleSite, ExampleSections,
                         ::testing::Values(KV_Modes::Section, KV_Modes::TerrainSection),
                         [](const auto& mode) {
                             // The name becomes the test's suffix and must be unique within the
                             // suite. Another mode added to the values would also get the second
                             // name, which GoogleTest rejects as a duplicate.
                             return mode.param == KV_Modes::Section ? "BetweenMouths" : "OnTerrainModel";
                         });

TEST(ExampleSite, ColumnFileGivesTheUnitsOfTheAssignment)
{
    const Ref<DBProject> project = readExampleProject();
    const QString path = exampleFile(QStringLiteral(".str"));
    const Ref<DBStratigraphicColumn> column = readStratigraphicColumn(path, readBytes(path));
    // Fatal, because the loop below picks rows by the units' order and relies on both sides having
    // the same count.
    ASSERT_EQ(column->getRecords().size(), project->getStratigraphicIges().size());
    for (const auto& [ige, unit] : project->getStratigraphicIges()) {
        // order2 counts rows from 1 and the records from 0, so a unit with order2 = 3 is compared
        // with record 2.
        const StratigraphicColumnRecord& record = column->getRecords().at(std::size_t(unit.order2 - 1));
        EXPECT_EQ(record.groundCode, unit.groundCode) << survey::utf8(ige);
        EXPECT_EQ(record.backgroundCode, unit.backgroundCode) << survey::utf8(ige);
        EXPECT_TRUE(record.index.equals(unit.index)) << survey::utf8(ige);
    }
}

/// How many pixels of the stored SVG picture, rendered white-backed at `size`, are not white.
int inkedPixels(const std::vector<std::uint8_t>& svg, QSize size)
{
    QSvgRenderer renderer(QByteArray(reinterpret_cast<const char*>(svg.data()), int(svg.size())));
    // A picture that cannot be parsed counts as blank, so the callers' lower bounds fail on it
    // without a separate check.
    if (!renderer.isValid())
        return 0;
    QImage image(size, QImage::Format_RGB32);
    // A new QImage has undefined contents; without the fill, leftover memory would count as ink.
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    return inked;
}

// The column modules show a unit by its stored pictures, so the example's units carry them: in the
// column file and in the project's assignment the same SVG documents, each showing something.
TEST(ExampleSite, EveryUnitCarriesItsIndexAndHatchPictures)
{
    // QGuiApplication keeps references to argc and argv, so both must outlive it; they are
    // declared first for that. The application is needed for the fonts of the texts in the
    // pictures.
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);
    const Ref<DBProject> project = readExampleProject();
    const QString path = exampleFile(QStringLiteral(".str"));
    const Ref<DBStratigraphicColumn> column = readStratigraphicColumn(path, readBytes(path));
    std::set<std::vector<std::uint8_t>> indexPictures;
    for (const auto& [ige, unit] : project->getStratigraphicIges()) {
        SCOPED_TRACE(survey::utf8(ige));
        const StratigraphicColumnRecord& record = column->getRecords().at(std::size_t(unit.order2 - 1));
        EXPECT_EQ(unit.index.pictureIsSvg, 1);
        EXPECT_EQ(unit.hatchIsSvg, 1);
        EXPECT_EQ(record.index.pictureIsSvg, 1);
        EXPECT_EQ(record.hatchIsSvg, 1);
        EXPECT_EQ(record.index.picture, unit.index.picture);
        EXPECT_EQ(record.hatchPicture, unit.hatchPicture);
        // The bounds are low on purpose of the check: 20 of 5600 pixels here and 100 of 6800 for
        // the hatch tell a drawn picture from a blank one, not a right one from a wrong one.
        EXPECT_GT(inkedPixels(unit.index.picture, QSize(140, 40)), 20) << "the index texts show";
        EXPECT_GT(inkedPixels(unit.hatchPicture, QSize(170, 40)), 100) << "the hatch shows";
        indexPictures.insert(unit.index.picture);
    }
    EXPECT_EQ(indexPictures.size(), 4u) << "IGEs 2 and 3 share their index";
}

TEST(ExampleSite, TerrainDrawingHoldsTwoFacesACellOnItsReliefLayer)
{
    const drawing::Drawing terrain = drawing::readDxf(exampleFile(QStringLiteral("_рельеф.dxf")));
    std::size_t faces = 0;
    for (const drawing::EntityRef& entity : terrain.modelSpace().entities.entities())
        if (entity->kind() == drawing::EntityKind::Face) {
            ++faces;
            EXPECT_EQ(entity->common.layer, L"РЕЛЬЕФ");
        }
    EXPECT_EQ(faces, 2u * 12 * 8) << "two faces a cell of the 13 x 9 grid";
}

/// The road's source as the test reads it: the windows, their datum and the scales.
QJsonObject roadSource()
{
    // The folder comes from the environment at run time, unlike the example folder, which is
    // compiled in. If the file does not open, the result is an empty object, whose numbers read as
    // 0 and arrays as empty.
    QFile file(qEnvironmentVariable("KV_TEST_SOURCE_DIR") + QStringLiteral("/examples/kamenka/road.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object();
}

/// The elevation of the window's ground line at a picket, from the drawing alone.
std::optional<double> groundAt(const drawing::Block& block, double x, double datum, double unitsPerMetre)
{
    for (const drawing::EntityRef& entity : block.entities.entities()) {
        const auto* line = entity->as<drawing::LwPolyline>();
        if (!line || entity->common.layer != L"ЗЕМЛЯ")
            continue;
        for (std::size_t i = 1; i < line->vertices.size(); ++i) {
            const auto& a = line->vertices[i - 1];
            const auto& b = line->vertices[i];
            // Segments may run either way, hence min and max. Vertical ones are passed over, as
            // they would divide by zero. At a shared vertex the earlier segment answers.
            if (x >= std::min(a.x, b.x) && x <= std::max(a.x, b.x) && a.x != b.x)
                return datum + (a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)) / unitsPerMetre;
        }
    }
    return std::nullopt;
}

TEST(ExampleSite, ProfileGroundMeetsTheMouthsOfTheRoadBoreholes)
{
    const QJsonObject road = roadSource();
    const drawing::Drawing profile = drawing::readDxf(exampleFile(QStringLiteral("_профиль.dxf")));
    const Ref<DBProject> project = readExampleProject();
    const double unitsPerPicket = road.value(QStringLiteral("unitsPerPicket")).toDouble();
    const double unitsPerMetre = road.value(QStringLiteral("unitsPerMetre")).toDouble();
    std::size_t inserts = 0;
    for (const drawing::EntityRef& entity : profile.modelSpace().entities.entities())
        inserts += entity->kind() == drawing::EntityKind::Insert;
    // Each window of the source is expected to be placed in the drawing by one block insert.
    EXPECT_EQ(inserts, std::size_t(road.value(QStringLiteral("windows")).toArray().size()));

    std::size_t checked = 0;
    for (const auto& [name, point] : project->getPoints()) {
        const PointRecord& record = point.records.front();
        // Boreholes without a picket are not by the road and have no place on the profile.
        if (record.picketNumber.empty())
            continue;
        // A picket is 100 m, so picket 3 plus 45 becomes 3.45. In a window that starts at picket 2
        // with 50 units a picket, that is x = 1.45 * 50 = 72.5.
        const double picket = std::stod(record.picketNumber) + std::stod(record.picketPlus) / 100;
        for (const QJsonValue value : road.value(QStringLiteral("windows")).toArray()) {
            const QJsonObject window = value.toObject();
            const double first = window.value(QStringLiteral("first")).toDouble();
            if (picket < first || picket > window.value(QStringLiteral("last")).toDouble())
                continue;
            const drawing::Block* block =
                profile.findBlock(window.value(QStringLiteral("block")).toString().toStdWString());
            ASSERT_NE(block, nullptr);
            const std::optional<double> ground =
                groundAt(*block, (picket - first) * unitsPerPicket,
                         window.value(QStringLiteral("datum")).toDouble(), unitsPerMetre);
            ASSERT_TRUE(ground) << survey::utf8(name);
            // Boreholes stand a few metres off the axis on a slope of 1:20.
            EXPECT_NEAR(*ground, std::stod(record.z), 0.5) << "borehole " << survey::utf8(name);
            ++checked;
            // Window ends are inclusive, so a borehole on a common end fits two windows; stopping
            // at the first keeps it counted once.
            break;
        }
    }
    // A borehole that falls in no window is passed over silently above, and this count is what
    // reveals it.
    EXPECT_EQ(checked, 6u) << "the six boreholes by the road";
}

} // namespace
} // namespace kv
