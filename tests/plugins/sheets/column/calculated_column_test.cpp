#include "column_fixture.h"
#include "plugins/sheets/column/igk_builder.h"

#include "geology/columns/igk_column_calc.h"
#include "model/stores/db_igk_preset.h"

#include <QDir>
#include <QJsonArray>

#include <algorithm>

namespace kv {
namespace {

using sheettest::coordinate;
using sheettest::entitiesOfType;
using sheettest::textReading;

/// A borehole at 150.00 logged through two IGEs (0-2.0 clay, 2.0-5.5 sand), a sample, a water
/// level and a consistency interval, each IGE a unit with its ground, and a second borehole "7/1" of one
/// layer, both in the project's list of columns; the preset shows every column but the graph.
struct CalculatedColumns : sheettest::HostTest
{
    ProjectHolder holder;
    columntest::ColumnSettings settings;
    Ref<DBIgkPreset> presets;
    QString output;

    void SetUp() override
    {
        sheettest::HostTest::SetUp();
        IDBProject& project = *holder.get();
        project.setCode(L"2026-017-ИГИ");
        project.addPoint(L"1", makePoint(ExcavationKind::Borehole, L"0", L"0", L"150.00"));
        project.addLithology({L"1", L"2.0"}, {L"1", L""});
        project.addLithology({L"1", L"5.5"}, {L"2", L""});
        project.addSample({L"1", L"1.2"}, SampleKind::Monolith);
        project.addWaterLevel({L"1", L"3.10"}, WaterLevelValue{2026, 6, 15, WaterLevelKind::Steady, 1});
        project.addConsistency({L"1", L"2.0"}, 4);
        SoundingReadings readings;
        for (const wchar_t* depth : {L"1.0", L"2.0", L"3.0", L"4.0", L"5.0"})
            readings.push_back({{depth, L"", L"", L"4.5", L"60"}});
        project.addSounding({L"1", 1, L"R", L"01.06.2026"}, readings);
        project.addPoint(L"7/1", makePoint(ExcavationKind::Borehole, L"20", L"0", L"149.00"));
        project.addLithology({L"7/1", L"3.0"}, {L"1", L""});
        for (const auto& [ige, ground] : {std::pair{L"1", 8}, std::pair{L"2", 10}}) {
            StratigraphicParam unit;
            unit.groundCode = ground;
            unit.index.center = std::wstring(L"Q") + ige;
            project.addStratigraphicIge(ige, unit);
        }
        project.addIgkColumn(L"Колонка: 1", L"1");
        project.addIgkColumn(L"Колонка: 7/1", L"7/1");
        IgkPreset preset{true, IgkPresetKind::Standard, {}};
        for (int type = 1; type <= 10; ++type)
            preset.columns.push_back({IgkColumnType(type), true, false});
        presets = makeRef<DBIgkPreset>(IgkPresets{{L"Стандартная", preset}});
        output = folder.filePath(QStringLiteral("out"));
    }

    void build(bool common)
    {
        settings.flags = {{&kIsFormColIgk, common}};
        ColumnCommonController state(holder.get());
        state.setAllColumns(true);
        IgkColumnCalcController calculation(*holder.get(), settings, presets.get(), state);
        calculation.calcIgkColumns();
        ColumnDrawingInput input;
        input.project = holder.get();
        input.settings = &settings;
        input.columns = &calculation.getColumns();
        input.allColumns = true;
        input.scaleIndex = state.getScaleIndex();
        input.outputFolder = output;
        input.installation = sheettest::installation();
        IgkBuilder(std::move(input)).write();
    }
};

TEST_F(CalculatedColumns, ACalculatedColumnIsDrawnWithItsDepthsElevationsHatchesAndStamps)
{
    build(false);
    EXPECT_EQ(QDir(output).entryList({QStringLiteral("*.dxf")}, QDir::Files),
              (QStringList{"Колонка 1.dxf", "Колонка 7_1.dxf"}));
    const QJsonObject read = test::readWithEzdxf(output + QStringLiteral("/Колонка 1.dxf"));
    EXPECT_TRUE(read["errors"].toArray().isEmpty());
    textReading(read, QStringLiteral("Скважина №: 1"));
    textReading(read, QStringLiteral("Общая глубина: 5.50 м"));
    textReading(read, QStringLiteral("2026-017-ИГИ"));
    // Bottom depths and elevations 2 above the layer lines, 10 units a metre apart.
    const double first = coordinate(textReading(read, QStringLiteral("148.00")), "insert", 1);
    EXPECT_NEAR(coordinate(textReading(read, QStringLiteral("144.50")), "insert", 1), first - 35, 1e-3);
    EXPECT_NEAR(coordinate(textReading(read, QStringLiteral("5.50")), "insert", 1), first - 35, 1e-3);
    EXPECT_NEAR(coordinate(textReading(read, QStringLiteral("3.50")), "insert", 1), first - 2 - 17.5, 1e-3);
    textReading(read, QStringLiteral("15.06.2026"));
    // The sounding's graph under its title; the point without one has neither.
    textReading(read, QStringLiteral("График статического зондирования"));
    const QJsonObject other = test::readWithEzdxf(output + QStringLiteral("/Колонка 7_1.dxf"));
    EXPECT_TRUE(sheettest::entitiesWhere(other, [](const QJsonObject& e) {
                    return e["text"] == QStringLiteral("График статического зондирования");
                }).empty());
    // Two hatch strips a layer and the consistency hatch; the sheet's corner at the origin.
    EXPECT_GE(entitiesOfType(read, QStringLiteral("HATCH")).size(), 5u);
    EXPECT_EQ(read["extmin"].toArray().at(0).toDouble(), 0);
    EXPECT_EQ(read["extmin"].toArray().at(1).toDouble(), 0);
}

TEST_F(CalculatedColumns, TheCommonDrawingHoldsEverySheetSideBySide)
{
    build(true);
    EXPECT_EQ(QDir(output).entryList({QStringLiteral("*.dxf")}, QDir::Files), QStringList{"Колонки.dxf"});
    const QJsonObject read = test::readWithEzdxf(output + QStringLiteral("/Колонки.dxf"));
    // The corner stamps stand 20 right of their sheet's left edge and 5 above its bottom: the
    // second sheet 10 right of the first, whose outer frame is its header's width plus 25.
    const double width = textReading(read, QStringLiteral("Скважина №: 1"))["width"].toDouble();
    textReading(read, QStringLiteral("Скважина №: 7/1"));
    std::vector<std::pair<double, double>> corners;
    for (const QJsonObject& insert : entitiesOfType(read, QStringLiteral("INSERT")))
        corners.push_back({coordinate(insert, "insert", 0), coordinate(insert, "insert", 1)});
    std::sort(corners.begin(), corners.end());
    EXPECT_EQ(corners, (std::vector<std::pair<double, double>>{{20, 5}, {width + 25 + 10 + 20, 5}}));
}

} // namespace
} // namespace kv
