// The geology of the independent profile drawings, from their load through the CAD host to the
// written copy: each borehole at its picket and mouth, the bodies on the drawing's ground line.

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

/// The ground line as drawn, x ascending: linear between its vertices.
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

/// A borehole of the site: where it lies along the road, its mouth, and where the drawing must show it.
struct Borehole
{
    const wchar_t* name;
    const wchar_t* picket;
    const wchar_t* plus;
    const wchar_t* left;
    const wchar_t* right;
    const wchar_t* z;
    SpacePoint mouth;
};

struct ProfileGeology : sheettest::HostTest
{
    ProjectHolder holder;
    IDBProject& project = *holder.get();
    HatchedSettings settings;
    LayerCaseDispatcher dispatcher = makeSectionDispatcher();
    InformRecordReader reader{project};
    QString drawings;
    QJsonObject described;

    void SetUp() override
    {
        sheettest::HostTest::SetUp();
        drawings = folder.filePath(QStringLiteral("Трасса"));
        described = test::makeProfileDrawings(drawings);
    }

    /// The drawing's profiles as the profile tabs load them.
    GLObjectList load(const QString& drawing)
    {
        CADLoadModelController loader(nullptr, sheettest::installation());
        loader.connect();
        loader.openDocument(drawing.toStdWString());
        GLObjectList blocks = loader.readModelSpace(nullptr, nullptr);
        loader.closeDocument(false, L"");
        return blocks;
    }

    /// The loaded block holding the ground line through the described vertices, and that line.
    static std::pair<const GLBlockDB*, const GLPolyLineDB*> findGround(const GLObjectList& blocks,
                                                                       const QJsonArray& ground)
    {
        for (const auto& object : blocks)
            if (const auto* block = dynamic_cast<const GLBlockDB*>(object.get()))
                for (const auto& part : block->getEntities()) {
                    const auto* line = dynamic_cast<const GLPolyLineDB*>(part.get());
                    if (line && line->getPoints().size() == std::size_t(ground.size()) &&
                        std::abs(line->getPoints().front().x - ground.at(0).toArray().at(0).toDouble()) <
                            1e-4)
                        return {block, line};
                }
        return {nullptr, nullptr};
    }

    /// The boreholes, each logged through three IGEs of their own ground, so that the bodies are hatched.
    void addBoreholes(const std::vector<Borehole>& boreholes, ProfileKind kind)
    {
        PointTable points;
        for (const Borehole& borehole : boreholes) {
            PointEntry entry = makePoint(ExcavationKind::Borehole, L"0", L"0", borehole.z, kind);
            PointRecord& record = entry.records.front();
            record.picketNumber = borehole.picket;
            record.picketPlus = borehole.plus;
            record.leftOffset = borehole.left;
            record.rightOffset = borehole.right;
            points[borehole.name] = entry;
        }
        project.setPoints(points);
        for (const Borehole& borehole : boreholes)
            for (const auto& [depth, ige] : {std::pair{L"1.50", L"1"}, {L"4.00", L"2"}, {L"7.00", L"3"}})
                project.addLithology({borehole.name, depth}, {ige, L""});
        const int grounds[] = {8, 10, 5};
        for (int i = 0; i < 3; ++i) {
            StratigraphicParam unit;
            unit.order2 = i + 1;
            unit.groundCode = grounds[i];
            project.addStratigraphicIge(std::to_wstring(i + 1), unit);
        }
    }

    /// The calculation of the mode over the logs as the project holds them now.
    ProfileCalculation calculation(KV_Modes mode)
    {
        logs = std::make_unique<ProjectBoreholeLogs>(project, Language::Russian);
        return ProfileCalculation(mode, *logs, project, reader,
                                  makeSectionSource(project, mode, settings, {}), dispatcher);
    }

    /// Writes the results and reads the copy back; the copy is also kept beside the screenshots.
    QJsonObject write(KV_Modes mode, const SectionResults& results, const QString& drawing, const char* keep)
    {
        SectionDrawingInput input;
        input.mode = mode;
        input.project = &project;
        input.settings = &settings;
        input.installation = sheettest::installation();
        input.layers = {L"Геология_линии", L"Геология_штриховка", L"Геология_текст", L"Геология_график",
                        false};
        input.profileResults = &results;
        input.profileEntries = profileEntries;
        input.crossEntries = crossEntries;
        SectionBuilder builder(std::move(input));
        if (mode == KV_Modes::LongitudinalProfile)
            builder.writeLongitudinalProfile();
        else
            builder.writeCrossProfiles();
        const QString written = profileGeologyPath(drawing);
        QDir().mkpath(QStringLiteral(KV_SCREENSHOT_DIR));
        const QString kept = QStringLiteral(KV_SCREENSHOT_DIR "/") + QLatin1String(keep);
        QFile::remove(kept);
        QFile::copy(written, kept);
        return test::readWithEzdxf(written);
    }

    /// Each borehole's column line (0.5 wide) starts at its mouth on the drawing's ground and runs
    /// down its 7 m log; the contact lines between the boreholes stay under the ground, the top one
    /// on it, and the bodies are hatched.
    static void expectOnTheGround(const QJsonObject& copy, const std::vector<Borehole>& boreholes,
                                  const QJsonArray& ground, float unitsAMetre)
    {
        std::vector<std::pair<double, double>> mouths;
        for (const QJsonObject& polyline : entitiesOfType(copy, QStringLiteral("POLYLINE")))
            if (polyline["widths"].toArray().at(0).toArray().at(0).toDouble() == 0.5) {
                const QJsonArray points = polyline["points"].toArray();
                mouths.emplace_back(points.first().toArray().at(0).toDouble(),
                                    points.first().toArray().at(1).toDouble());
                EXPECT_NEAR(points.last().toArray().at(1).toDouble(), mouths.back().second - 7 * unitsAMetre,
                            1e-3);
            }
        std::sort(mouths.begin(), mouths.end());
        ASSERT_EQ(mouths.size(), boreholes.size());
        for (std::size_t i = 0; i < mouths.size(); ++i) {
            SCOPED_TRACE(QString::fromWCharArray(boreholes[i].name).toStdString());
            EXPECT_NEAR(mouths[i].first, boreholes[i].mouth.x, 1e-3);
            EXPECT_NEAR(mouths[i].second, boreholes[i].mouth.y, 1e-3);
            EXPECT_NEAR(groundAt(ground, mouths[i].first), mouths[i].second, 1e-3);
        }

        EXPECT_FALSE(sheettest::entitiesWhere(copy, [](const QJsonObject& entity) {
                         return entity["type"] == QStringLiteral("HATCH") &&
                                entity["layer"] == QStringLiteral("Геология_штриховка");
                     }).empty());
        double highest = -1e9;
        for (const QJsonObject& line : entitiesOfType(copy, QStringLiteral("LINE")))
            for (const char* end : {"start", "end"}) {
                const double x = sheettest::coordinate(line, end, 0);
                const double y = sheettest::coordinate(line, end, 1);
                if (line["layer"] != QStringLiteral("Геология_линии") || x < mouths.front().first + 3 ||
                    x > mouths.back().first)
                    continue;
                EXPECT_LE(y, groundAt(ground, x) + 1e-3) << x;
                highest = std::max(highest, y - groundAt(ground, x));
            }
        EXPECT_NEAR(highest, 0, 1e-3) << "the top layer's bodies reach the ground";
    }

    std::unique_ptr<ProjectBoreholeLogs> logs;
    std::vector<ProfileBoreholeEntry> profileEntries;
    std::vector<CrossProfileBoreholeEntry> crossEntries;
};

// Window 1 lies wholly at negative coordinates: picket P and elevation Z at (-480 + 50 P,
// -160 + 5 (Z - 140)). The boreholes stand on the ground at ПК2+00, ПК3+50 and ПК5+00.
TEST_F(ProfileGeology, AWindowShowsItsBoreholesAtTheirPicketsOnTheGround)
{
    const auto at = [](double picket, double z) {
        return SpacePoint{float(-480 + 50 * picket), float(-160 + 5 * (z - 140)), 0};
    };
    const std::vector<Borehole> boreholes{{L"1", L"2", L"00", L"", L"", L"148.60", at(2, 148.6)},
                                          {L"2", L"3", L"50", L"", L"", L"151.90", at(3.5, 151.9)},
                                          {L"3", L"5", L"00", L"", L"", L"154.80", at(5, 154.8)}};
    addBoreholes(boreholes, ProfileKind::Longitudinal);
    const GLObjectList blocks = load(test::longitudinalProfileDrawing(drawings));
    ASSERT_EQ(blocks.size(), 2u);
    const QJsonArray ground = described["longitudinal"].toArray().at(0).toObject()["ground"].toArray();
    const auto [block, groundLine] = findGround(blocks, ground);
    ASSERT_TRUE(groundLine);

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
    reader.setCurrentSource([record] { return record.get(); });

    for (const Borehole& borehole : boreholes)
        profileEntries.push_back({0, borehole.name, ExcavationKind::Borehole});
    ProfileCalculation calc = calculation(KV_Modes::LongitudinalProfile);
    calc.calcLongitudinalProfile(profileEntries);
    ASSERT_EQ(calc.results().all().size(), 1u);
    const QJsonObject copy = write(KV_Modes::LongitudinalProfile, calc.results(),
                                   test::longitudinalProfileDrawing(drawings), "profile_window_geology.dxf");
    expectOnTheGround(copy, boreholes, ground, 5);
}

// ПК 1+50 has its axis at x 0 and its datum 142 m at y 0, 5 units a metre both ways; the ground
// falls 0.04 a metre to the left of the axis, where it stands at 147.10 m.
TEST_F(ProfileGeology, ACrossProfileShowsItsBoreholesAtTheirOffsetsOnTheGround)
{
    const auto at = [](double offset, double z) {
        return SpacePoint{float(5 * offset), float(5 * (z - 142)), 0};
    };
    const std::vector<Borehole> boreholes{{L"A", L"1", L"50", L"20", L"", L"146.30", at(-20, 146.3)},
                                          {L"B", L"1", L"50", L"", L"", L"147.10", at(0, 147.1)},
                                          {L"C", L"1", L"50", L"", L"15", L"147.70", at(15, 147.7)}};
    addBoreholes(boreholes, ProfileKind::Cross);
    const GLObjectList blocks = load(test::crossProfileDrawing(drawings));
    ASSERT_EQ(blocks.size(), 4u);
    const QJsonArray ground = described["cross"].toArray().at(0).toObject()["ground"].toArray();
    const auto [block, groundLine] = findGround(blocks, ground);
    ASSERT_TRUE(groundLine);

    test::ProfileRecordValues values = test::crossProfileValues();
    values.startPicket = L"1+50.00";
    values.startPicketX = L"0.0";
    values.startElevation = L"142.0";
    values.startElevationY = L"0.0";
    values.verticalScale = L"1:200";
    values.horizontalScale = L"1:200";
    values.reliefBlock = block->getId();
    values.boreholes = {L"A", L"B", L"C"};
    Ref<InformRecord> record = test::makeCrossProfileRecord(values);
    project.setCrossProfileInforms({record});
    project.setCrossProfileEntities(blocks);
    project.setCrossProfileGeologyFile(test::crossProfileDrawing(drawings).toStdWString());

    // Named as the cross records name their boreholes' profile.
    const std::wstring picket = reader.getRecordText(*record);
    for (const Borehole& borehole : boreholes)
        crossEntries.push_back({picket, borehole.name, ExcavationKind::Borehole});
    ProfileCalculation calc = calculation(KV_Modes::CrossProfile);
    calc.calcCrossProfile(crossEntries);
    ASSERT_EQ(calc.results().all().size(), 1u);
    const QJsonObject copy = write(KV_Modes::CrossProfile, calc.results(),
                                   test::crossProfileDrawing(drawings), "cross_profile_geology.dxf");
    expectOnTheGround(copy, boreholes, ground, 5);
    for (const char* caption : {"Скв.A", "Скв.B", "Скв.C"})
        sheettest::textReading(copy, QString::fromUtf8(caption));
}

} // namespace
} // namespace kv
