// The geology of the independent profile drawings, from their load through the CAD host to the
// written copy: each borehole at its picket and mouth, the bodies on the drawing's ground line.

#include "plugins/sheets/section/section_builder.h"

#include "plugins/sheets/sheet/sheet_fixture.h"
#include "support/profile_drawings.h"
#include "support/profile_records.h"

#include "geology/section/profile_calculation.h"
#include "model/entities/gl_polyline.h"
#include "model/profiles/inform_record_reader.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>

namespace kv {
namespace {

using sheettest::entitiesOfType;

/// The drawing's ground line at x, linear between its vertices, whichever way it was drawn.
double groundAt(const QJsonArray& ground, double x)
{
    std::vector<std::pair<double, double>> points;
    for (const QJsonValue& vertex : ground)
        points.emplace_back(vertex.toArray().at(0).toDouble(), vertex.toArray().at(1).toDouble());
    std::sort(points.begin(), points.end());
    for (std::size_t i = 1; i < points.size(); ++i) {
        const auto [x0, y0] = points[i - 1];
        const auto [x1, y1] = points[i];
        if (x <= x1 + 1e-6)
            return y0 + (x - x0) / (x1 - x0) * (y1 - y0);
    }
    return points.back().second;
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
    /// down its 7 m log; the contact lines between the columns' strips stay under the ground, the
    /// top one on it, and the bodies are hatched.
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
                // A body meets a column's 3 units wide strip at the mouth's height, whatever the
                // ground does across the strip.
                const bool onAStrip = std::any_of(mouths.begin(), mouths.end(), [x](const auto& mouth) {
                    return x >= mouth.first - 1e-3 && x <= mouth.first + 3 + 1e-3;
                });
                if (line["layer"] != QStringLiteral("Геология_линии") || onAStrip ||
                    x < mouths.front().first || x > mouths.back().first)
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

/// The place of picket P and elevation Z on window `index` of the longitudinal drawing: 50 units a
/// picket from its first, 5 units a metre above its datum.
SpacePoint windowPoint(const QJsonObject& window, double picket, double z)
{
    const QJsonArray insert = window["insert"].toArray();
    return {float(insert.at(0).toDouble() + 50 * (picket - window["first_picket"].toDouble())),
            float(insert.at(1).toDouble() + 5 * (z - window["datum"].toDouble())), 0};
}

struct WindowCase
{
    int window;
    std::vector<std::tuple<const wchar_t*, const wchar_t*, const wchar_t*, double, double>> boreholes;
};

// The first window lies wholly at negative coordinates; the second straddles x = 0, above a datum of
// its own, with its ground line drawn from right to left. The boreholes stand on the ground.
TEST_F(ProfileGeology, AWindowShowsItsBoreholesAtTheirPicketsOnTheGround)
{
    const WindowCase cases[] = {
        {0,
         {{L"2", L"00", L"148.60", 2, 148.6},
          {L"3", L"50", L"151.90", 3.5, 151.9},
          {L"5", L"00", L"154.80", 5, 154.8}}},
        {1,
         {{L"8", L"00", L"160.20", 8, 160.2},
          {L"10", L"00", L"164.00", 10, 164},
          {L"12", L"50", L"160.10", 12.5, 160.1}}},
    };
    const GLObjectList blocks = loadBlocks(test::longitudinalProfileDrawing(drawings));
    ASSERT_EQ(blocks.size(), 2u);
    project.setProfileEntities(blocks);
    project.setProfileGeologyFile(test::longitudinalProfileDrawing(drawings).toStdWString());
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.window);
        const QJsonObject window = described["longitudinal"].toArray().at(c.window).toObject();
        std::vector<Borehole> boreholes;
        for (const auto& [picket, plus, z, at, elevation] : c.boreholes)
            boreholes.push_back({picket, picket, plus, L"", L"", z, windowPoint(window, at, elevation)});
        addBoreholes(boreholes, ProfileKind::Longitudinal);
        const QJsonArray ground = window["ground"].toArray();
        const auto [block, groundLine] = findGround(blocks, ground);
        ASSERT_TRUE(groundLine);

        const int first = window["first_picket"].toInt();
        const int last = window["last_picket"].toInt();
        test::ProfileRecordValues values;
        values.startPicket = std::to_wstring(first) + L"+00.00";
        values.startPicketX = QString::number(windowPoint(window, first, 0).x).toStdWString();
        values.endPicket = std::to_wstring(last) + L"+00.00";
        values.endPicketX = QString::number(windowPoint(window, last, 0).x).toStdWString();
        values.startElevation = QString::number(window["datum"].toDouble()).toStdWString();
        values.startElevationY = QString::number(window["insert"].toArray().at(1).toDouble()).toStdWString();
        values.verticalScale = L"1:200";
        values.horizontalScale = L"1:2000";
        values.reliefBlock = block->getId();
        Ref<InformRecord> record = test::makeProfileWindow(values);
        std::vector<std::wstring> names;
        profileEntries.clear();
        for (const Borehole& borehole : boreholes) {
            names.push_back(borehole.name);
            profileEntries.push_back({0, borehole.name, ExcavationKind::Borehole});
        }
        test::addProfileBreak(*record, groundLine->getId(), names);
        project.setProfileInforms({record});
        reader.setCurrentSource([record] { return record.get(); });

        ProfileCalculation calc = calculation(KV_Modes::LongitudinalProfile);
        calc.calcLongitudinalProfile(profileEntries);
        ASSERT_EQ(calc.results().all().size(), 1u);
        const QJsonObject copy =
            write(KV_Modes::LongitudinalProfile, calc.results(), test::longitudinalProfileDrawing(drawings),
                  c.window == 0 ? "profile_window_geology.dxf" : "profile_second_window_geology.dxf");
        expectOnTheGround(copy, boreholes, ground, 5);
    }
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
    const GLObjectList blocks = loadBlocks(test::crossProfileDrawing(drawings));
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
