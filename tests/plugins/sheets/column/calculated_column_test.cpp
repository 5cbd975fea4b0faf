#include "column_fixture.h"
#include "plugins/sheets/column/igk_builder.h"

#include "geology/columns/igk_column_calc.h"
#include "model/stores/db_igk_preset.h"

#include <QDir>
#include <QJsonArray>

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
        for (int type = 1; type <= 9; ++type)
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
    const double first = coordinate(textReading(read, QStringLiteral("Скважина №: 1")), "insert", 0);
    const double second = coordinate(textReading(read, QStringLiteral("Скважина №: 7/1")), "insert", 0);
    // Sheets of one width stand that width plus 10 apart, their lower edges on one line.
    const auto codes = sheettest::entitiesWhere(
        read, [](const QJsonObject& e) { return e["text"] == QStringLiteral("2026-017-ИГИ"); });
    ASSERT_EQ(codes.size(), 2u);
    EXPECT_NEAR(coordinate(codes[0], "insert", 1), coordinate(codes[1], "insert", 1), 1e-3);
    EXPECT_NEAR(second - first,
                std::abs(coordinate(codes[1], "insert", 0) - coordinate(codes[0], "insert", 0)), 1e-3);
    EXPECT_GT(second - first, 10);
}

} // namespace
} // namespace kv
