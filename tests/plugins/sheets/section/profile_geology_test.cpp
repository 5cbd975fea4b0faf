// The geology of a window of the independent longitudinal drawing, from its load through the CAD
// host to the written copy: each borehole at its picket and mouth, the bodies on the ground line.

#include "plugins/sheets/section/section_builder.h"

#include "plugins/sheets/sheet/sheet_fixture.h"
#include "support/profile_drawings.h"
#include "support/profile_records.h"

#include "cad/cad_read_controller.h"
#include "geology/section/profile_calculation.h"
#include "model/entities/gl_polyline.h"
#include "model/profiles/inform_record_reader.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>

namespace kv {
namespace {

using sheettest::entitiesOfType;

/// Window 1 of the drawing: picket P and elevation Z lie at (-480 + 50 P, -160 + 5 (Z - 140)).
SpacePoint windowPoint(double picket, double elevation)
{
    return {float(-480 + 50 * picket), float(-160 + 5 * (elevation - 140)), 0};
}

/// The ground line as drawn: x ascending, linear between its vertices.
double groundAt(const QJsonArray& ground, double x)
{
    for (int i = 1; i < ground.size(); ++i) {
        const QJsonArray a = ground.at(i - 1).toArray();
        const QJsonArray b = ground.at(i).toArray();
        if (x <= b.at(0).toDouble() + 1e-6) {
            const double t = (x - a.at(0).toDouble()) / (b.at(0).toDouble() - a.at(0).toDouble());
            return a.at(1).toDouble() + t * (b.at(1).toDouble() - a.at(1).toDouble());
        }
    }
    return ground.last().toArray().at(1).toDouble();
}

/// The section settings with the bodies hatched.
struct HatchedSettings : sheettest::SheetSettings
{
    using sheettest::SheetSettings::get;
    bool get(const Setting<bool>& key) const override
    {
        return &key == &kIsPatternSectionActivated ? true : key.defaultValue;
    }
};

struct WindowGeology : sheettest::HostTest
{
    ProjectHolder holder;
    HatchedSettings settings;
    LayerCaseDispatcher dispatcher = makeSectionDispatcher();
    QString drawings;
    QJsonObject described;

    void SetUp() override
    {
        sheettest::HostTest::SetUp();
        drawings = folder.filePath(QStringLiteral("Трасса"));
        described = test::makeProfileDrawings(drawings);
    }

    /// The drawing's windows as the profile tabs load them.
    GLObjectList load()
    {
        CADLoadModelController reader(nullptr, sheettest::installation());
        reader.connect();
        reader.openDocument(test::longitudinalProfileDrawing(drawings).toStdWString());
        GLObjectList blocks = reader.readModelSpace(nullptr, nullptr);
        reader.closeDocument(false, L"");
        return blocks;
    }

    void addBorehole(const std::wstring& name, const std::wstring& picket, const std::wstring& plus,
                     const std::wstring& z)
    {
        IDBProject& project = *holder.get();
        PointTable points = project.getPoints();
        PointEntry entry = makePoint(ExcavationKind::Borehole, L"0", L"0", z, ProfileKind::Longitudinal);
        entry.records.front().picketNumber = picket;
        entry.records.front().picketPlus = plus;
        points[name] = entry;
        project.setPoints(points);
        project.addLithology({name, L"1.50"}, {L"1", L""});
        project.addLithology({name, L"4.00"}, {L"2", L""});
        project.addLithology({name, L"7.00"}, {L"3", L""});
    }
};

TEST_F(WindowGeology, BoreholesStandAtTheirPicketsAndTheBodiesOnTheGround)
{
    const GLObjectList blocks = load();
    ASSERT_EQ(blocks.size(), 2u);
    const QJsonObject window = described["longitudinal"].toArray().at(0).toObject();
    const QJsonArray ground = window["ground"].toArray();
    // The window's ground line is the polyline of its block through the described vertices.
    const GLBlockDB* block = nullptr;
    const GLPolyLineDB* groundLine = nullptr;
    for (const auto& object : blocks)
        if (const auto* read = dynamic_cast<const GLBlockDB*>(object.get()))
            for (const auto& part : read->getEntities())
                if (const auto* line = dynamic_cast<const GLPolyLineDB*>(part.get());
                    line && line->getPoints().size() == std::size_t(ground.size()) &&
                    std::abs(line->getPoints().front().x - ground.at(0).toArray().at(0).toDouble()) < 1e-4) {
                    block = read;
                    groundLine = line;
                }
    ASSERT_TRUE(groundLine);

    IDBProject& project = *holder.get();
    // On the ground at ПК2+00, ПК3+50 and ПК5+00 as the drawing has it there.
    addBorehole(L"1", L"2", L"00", L"148.60");
    addBorehole(L"2", L"3", L"50", L"151.90");
    addBorehole(L"3", L"5", L"00", L"154.80");
    // Each IGE a unit with its ground, so that its bodies are hatched.
    const int grounds[] = {8, 10, 5};
    for (int i = 0; i < 3; ++i) {
        StratigraphicParam unit;
        unit.order2 = i + 1;
        unit.groundCode = grounds[i];
        project.addStratigraphicIge(std::to_wstring(i + 1), unit);
    }
    test::ProfileRecordValues values;
    values.startPicket = L"0+00.00";
    values.startPicketX = L"-480.0";
    values.endPicket = L"7+00.00";
    values.endPicketX = L"-130.0";
    values.startElevation = L"140.0";
    values.startElevationY = L"-160.0";
    values.verticalScale = L"1:200";
    values.horizontalScale = L"1:2000";
    values.reliefBlock = block->getId();
    Ref<InformRecord> record = test::makeProfileWindow(values);
    test::addProfileBreak(*record, groundLine->getId(), {L"1", L"2", L"3"});
    project.setProfileInforms({record});
    project.setProfileEntities(blocks);
    project.setProfileGeologyFile(test::longitudinalProfileDrawing(drawings).toStdWString());

    InformRecordReader reader(project);
    reader.setCurrentSource([record] { return record.get(); });
    const ProjectBoreholeLogs logs(project, Language::Russian);
    const std::vector<ProfileBoreholeEntry> entries{{0, L"1", ExcavationKind::Borehole},
                                                    {0, L"2", ExcavationKind::Borehole},
                                                    {0, L"3", ExcavationKind::Borehole}};
    ProfileCalculation calc(KV_Modes::LongitudinalProfile, logs, project, reader,
                            makeSectionSource(project, KV_Modes::LongitudinalProfile, settings, {}),
                            dispatcher);
    calc.calcLongitudinalProfile(entries);
    ASSERT_EQ(calc.results().all().size(), 1u);

    SectionDrawingInput input;
    input.mode = KV_Modes::LongitudinalProfile;
    input.project = &project;
    input.settings = &settings;
    input.installation = sheettest::installation();
    input.layers = {L"Геология_линии", L"Геология_штриховка", L"Геология_текст", L"Геология_график", false};
    input.profileResults = &calc.results();
    input.profileEntries = entries;
    SectionBuilder(std::move(input)).writeLongitudinalProfile();
    const QString written = drawings + QStringLiteral("/longitudinal_profile_геология.dxf");
    const QJsonObject copy = test::readWithEzdxf(written);
    QDir().mkpath(QStringLiteral(KV_SCREENSHOT_DIR));
    QFile::remove(QStringLiteral(KV_SCREENSHOT_DIR "/profile_window_geology.dxf"));
    QFile::copy(written, QStringLiteral(KV_SCREENSHOT_DIR "/profile_window_geology.dxf"));

    // The column lines, 0.5 wide, from each mouth down by the log's 7 m.
    std::vector<std::pair<double, double>> mouths;
    for (const QJsonObject& polyline : entitiesOfType(copy, QStringLiteral("POLYLINE")))
        if (polyline["widths"].toArray().at(0).toArray().at(0).toDouble() == 0.5) {
            const QJsonArray points = polyline["points"].toArray();
            mouths.emplace_back(points.first().toArray().at(0).toDouble(),
                                points.first().toArray().at(1).toDouble());
            EXPECT_NEAR(points.last().toArray().at(1).toDouble(), mouths.back().second - 7 * 5, 1e-3);
        }
    std::sort(mouths.begin(), mouths.end());
    const SpacePoint expected[] = {windowPoint(2, 148.6), windowPoint(3.5, 151.9), windowPoint(5, 154.8)};
    ASSERT_EQ(mouths.size(), std::size(expected));
    for (std::size_t i = 0; i < mouths.size(); ++i) {
        EXPECT_NEAR(mouths[i].first, expected[i].x, 1e-3) << i;
        EXPECT_NEAR(mouths[i].second, expected[i].y, 1e-3) << i;
        EXPECT_NEAR(groundAt(ground, mouths[i].first), mouths[i].second, 1e-3) << "on the drawing's ground";
    }

    // The bodies are hatched, and their contact lines stay below the drawing's ground between the
    // boreholes, the top one on it.
    EXPECT_FALSE(sheettest::entitiesWhere(copy, [](const QJsonObject& entity) {
                     return entity["type"] == QStringLiteral("HATCH") &&
                            entity["layer"] == QStringLiteral("Геология_штриховка");
                 }).empty());
    double highest = -1e9;
    for (const QJsonObject& line : entitiesOfType(copy, QStringLiteral("LINE")))
        for (const char* end : {"start", "end"}) {
            const double x = sheettest::coordinate(line, end, 0);
            const double y = sheettest::coordinate(line, end, 1);
            if (line["layer"] != QStringLiteral("Геология_линии") || x < expected[0].x + 3 ||
                x > expected[2].x)
                continue;
            EXPECT_LE(y, groundAt(ground, x) + 1e-3) << x;
            highest = std::max(highest, y - groundAt(ground, x));
        }
    EXPECT_NEAR(highest, 0, 1e-3) << "the top layer's bodies reach the ground";
}

} // namespace
} // namespace kv
