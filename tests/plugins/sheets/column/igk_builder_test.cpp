/*
 * Checks how calculated column cells become DXF drawings, from the pure placing helpers to the
 * files on disk. The placing and naming helpers run on plain numbers and strings. The other tests
 * fill a map of hand-made cells, run IgkBuilder through the fixture's write(), and read the saved
 * drawing back with ezdxf to compare text, line and hatch positions. Cells are given in sheet
 * coordinates with y 0 at the top of the layers and depth going negative, while the builder moves
 * each sheet so that its outer frame starts at the origin. Expected values are therefore written
 * as a sheet coordinate plus that shift.
 */
#include "column_fixture.h"
#include "plugins/sheets/column/column_symbols.h"
#include "plugins/sheets/column/igk_builder.h"
#include "plugins/sheets/conventions/conventions_drawing.h"
#include "support/read_only_folder.h"

#include "platform/drawing/ezdxf_extents.h"

#include "base/mexception.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>

#include <stdexcept>

namespace kv {
namespace {

using columntest::ColumnSettings;
using sheettest::coordinate;
using sheettest::entitiesOfType;
using sheettest::entitiesWhere;
using sheettest::failureOf;
using sheettest::textReading;

// A slot is read as row, grid column, width and height, and a place is the lower left corner of
// the sheet, so the height of a sheet counts in its own y. In the second case the row 1 sheet has
// its top at -10 and its bottom at -310, and the row 2 sheet, 50 high, lands at -310 - 10 - 50 =
// -370.
TEST(ColumnSheetPlaces, RowsSideBySideAndLaterRowsBelowWhatTheyWouldOverlap)
{
    // In the third case the 400 high sheet spans -410 to -10 and x 0 to 300. The row 2 sheet at x
    // 60 lies under it, so it goes to -410 - 10 - 10 = -430, although the sheet of its own grid
    // column ends at -30.
    const struct
    {
        const char* name;
        std::vector<ColumnSheetSlot> sheets;
        // Expected corners in the order of the slots, not sorted by position.
        std::vector<PlanePoint> places;
    } cases[] = {
        {"a row from x 0, 10 apart",
         {{0, 0, 120, 300}, {0, 1, 95, 200}, {0, 2, 50, 10}},
         {{0, 0}, {130, 0}, {235, 0}}},
        {"a grid column 10 apart downwards",
         {{0, 0, 100, 300}, {1, 0, 100, 300}, {2, 0, 100, 50}},
         {{0, 0}, {0, -310}, {0, -370}}},
        // The second sheet of row 2 stands in grid column 1, under the short sheet of row 1, but
        // reaches under the wide tall sheet of row 1's grid column 0.
        {"lower where a wider sheet reaches over",
         {{0, 0, 100, 100},
          {0, 1, 100, 100},
          {1, 0, 300, 400},
          {1, 1, 50, 20},
          {2, 0, 50, 10},
          {2, 1, 50, 10}},
         {{0, 0}, {110, 0}, {0, -410}, {310, -30}, {0, -430}, {60, -430}}},
        {"a row longer than the one above",
         {{0, 0, 100, 100}, {1, 0, 100, 50}, {1, 1, 100, 70}},
         {{0, 0}, {0, -60}, {110, -80}}},
    };
    for (const auto& c : cases) {
        const std::vector<PlanePoint> places = placeColumnSheets(c.sheets);
        // The sizes are asserted first because the loop indexes both lists; a shorter result would
        // otherwise be read past its end.
        ASSERT_EQ(places.size(), c.places.size()) << c.name;
        for (std::size_t i = 0; i < places.size(); ++i) {
            EXPECT_FLOAT_EQ(places[i].x, c.places[i].x) << c.name << " sheet " << i;
            EXPECT_FLOAT_EQ(places[i].y, c.places[i].y) << c.name << " sheet " << i;
        }
    }
}

/// `count` places 2.5 apart down from `top`.
std::vector<float> spacedDown(float top, int count)
{
    std::vector<float> places;
    for (int i = 0; i < count; ++i)
        places.push_back(top - 2.5f * float(i));
    return places;
}

// The arguments after the levels are the lowest place, the highest place and the least distance
// between labels. For a column 50 deep with labels 2.5 high, centres may run from -1.25 to -48.75,
// half a label inside each edge. In the second case -1 is pushed to -1.25, -3 to -3.75 and -3.5 to
// -6.25, while -40 has room and stays.
TEST(SampleLabels, CloseSamplesMoveApartAndStayBelowTheTitles)
{
    const struct
    {
        const char* name;
        // The levels need not be sorted; the places come back in the same order as the levels,
        // which the case with -3.5 before -1 checks.
        std::vector<float> levels;
        // Near the bottom the push goes upwards: the lower label stops at -48.75 and the one above
        // it gives way to -46.25. With 21 labels the 20 gaps take 50, so the last one ends at
        // -1.25 - 50 = -51.25.
        std::vector<float> places;
    } cases[] = {
        {"apart: on their levels", {-5, -20, -40}, {-5, -20, -40}},
        {"near the top and each other", {-1, -3, -3.5f, -40}, {-1.25f, -3.75f, -6.25f, -40}},
        {"near the bottom", {-49, -49.5f}, {-46.25f, -48.75f}},
        {"in any order", {-3.5f, -1}, {-3.75f, -1.25f}},
        // 21 labels need 50 where the column has 47.5: the last falls below it, none above it.
        {"more than the column holds", std::vector<float>(21, -10), spacedDown(-1.25f, 21)},
    };
    for (const auto& c : cases) {
        const std::vector<float> places = spreadLabels(c.levels, -48.75f, -1.25f, 2.5f);
        ASSERT_EQ(places.size(), c.places.size()) << c.name;
        for (std::size_t i = 0; i < places.size(); ++i)
            EXPECT_FLOAT_EQ(places[i], c.places[i]) << c.name << " label " << i;
    }
}

// Both kinds of slash are replaced and dots are kept, so a point name yields one file name in the
// output folder and no subfolder.
TEST(ColumnDrawingNames, PathSeparatorsOfThePointNameBecomeUnderscores)
{
    EXPECT_EQ(columnDrawingTitle(L"12"), L"Колонка 12");
    EXPECT_EQ(columnDrawingTitle(L"12/1"), L"Колонка 12_1");
    EXPECT_EQ(columnDrawingTitle(L"..\\..\\x"), L"Колонка .._.._x");
}

// Holds everything a write refers to. The input carries plain pointers to the project, settings,
// columns and progress kept here, so a test changes these members and calls write() again to see
// the effect.
struct ColumnWrite : sheettest::HostTest
{
    ProjectHolder holder;
    ColumnSettings settings;
    // Keyed by point name, row and grid column on the common drawing: {"2", 0, 1} stands to the
    // right of {"1", 0, 0} and {"3", 1, 0} below it. The name is part of the key, so columns with
    // their own drawings can all use place 0, 0.
    IgkColumnMap columns;
    sheettest::RecordedProgress progress;
    bool allColumns = false;
    // Only a path after SetUp; nothing creates the folder, so the first write has to make the
    // whole chain down to the output folder.
    QString projects;
    QString output;

    void SetUp() override
    {
        sheettest::HostTest::SetUp();
        holder.get()->setCode(L"2026-017-ИГИ");
        holder.get()->setFolder(L"Север/Объект");
        projects = folder.filePath(QStringLiteral("Kelvora"));
        // The path the builder is expected to work out by itself from the projects path in the
        // settings and the folder of the project, which has two levels here.
        output = projects + QStringLiteral("/Проекты/Север/Объект");
        settings.projectPath = projects.toStdWString();
        columns[{L"1", 0, 0}] = columntest::handMadeColumn(L"1");
    }

    // The output and template folders are left unset, so the builder falls back on the settings
    // and on the installation. A test that needs another folder changes the returned input before
    // passing it to write().
    ColumnDrawingInput input()
    {
        ColumnDrawingInput input;
        input.project = holder.get();
        input.settings = &settings;
        input.columns = &columns;
        input.allColumns = allColumns;
        input.installation = sheettest::installation();
        input.progress = &progress;
        return input;
    }

    void write(ColumnDrawingInput in)
    {
        IgkBuilder builder(std::move(in));
        builder.write();
    }
    void write() { write(input()); }
    /// Writes the sheet of one column of `cells`, in the place of the first column.
    void writeOneColumn(ColumnCellList cells)
    {
        // SetUp has already put a hand-made column in the map; without the clear it would stay
        // beside the new one if the key ever differed.
        columns.clear();
        columns[{L"1", 0, 0}] = std::move(cells);
        write();
    }
    /// The water column of a column `depth` units deep, its left side at x 0, holding `levels`.
    static std::pair<IgkColumnCode, Ref<IgkCell>> waterColumn(float depth, std::vector<IgkWaterEntry> levels)
    {
        // A rectangle is given by its lower left corner and size, so starting at -depth with
        // height depth puts the top of the column at y 0, where depths are measured from.
        return {int(IgkColumnType::Water),
                makeRef<IgkWatersCell>(PlaneRect(0, -depth, 15, depth), std::move(levels))};
    }

    QString drawing(const char* name = "Колонка 1") const
    {
        return output + QLatin1Char('/') + QString::fromUtf8(name) + QStringLiteral(".dxf");
    }
};

/// The lower left corners of the outer frames: the polylines of five points that run from the
/// upper left corner clockwise and are 160 high, as the frames of the hand-made columns are.
std::vector<std::pair<double, double>> outerFrameCorners(const QJsonObject& drawing)
{
    std::vector<std::pair<double, double>> corners;
    for (const QJsonObject& polyline : entitiesOfType(drawing, QStringLiteral("POLYLINE"))) {
        const QJsonArray points = polyline["points"].toArray();
        // Five points are a rectangle with its first point repeated. Layer outlines and inner
        // frames can have five as well, so the size check below picks out the outer ones.
        if (points.size() != 5)
            continue;
        const double top = points.at(0).toArray().at(1).toDouble();
        const QJsonArray lowerLeft = points.at(3).toArray();
        // The frame runs from 75 above the layers to 35 below their bottom at -50, which makes
        // 160, and from -20 to 175, which makes 195. The inner frame, 170 by 150, does not match.
        // Exact comparison works because the corners are whole numbers.
        if (top - lowerLeft.at(1).toDouble() == 160 &&
            points.at(1).toArray().at(0).toDouble() - lowerLeft.at(0).toDouble() == 195)
            corners.push_back({lowerLeft.at(0).toDouble(), lowerLeft.at(1).toDouble()});
    }
    // Sorted by x and then y, so the tests do not depend on the order in which the sheets were
    // written.
    std::sort(corners.begin(), corners.end());
    return corners;
}

void expectAt(const QJsonObject& entity, double x, double y, const char* what)
{
    EXPECT_NEAR(coordinate(entity, "insert", 0), x, 1e-4) << what;
    EXPECT_NEAR(coordinate(entity, "insert", 1), y, 1e-4) << what;
}

// The sheet moves by (20, 85): the outer frame's lower left corner (-20, -85) goes to the origin.
constexpr double kDx = 20;
// The column is 5 m deep at 10 units a metre and the frame ends 35 lower: 50 + 35 = 85. This holds
// only for columns of that depth; tests with other depths work out their own shift.
constexpr double kDy = 85;

// Follows one sheet from the header down to the stamps. The positions come from the rectangles in
// handMadeColumn, so a change to that fixture moves the numbers here.
TEST_F(ColumnWrite, EveryCellIsDrawnInItsPlaceOnTheSheet)
{
    settings.flags = {{&kIsBlueLabelIgk, true}, {&kIsNumberTestsIgk, true}};
    // Makes sure that the folders found after the write were made by the write.
    ASSERT_FALSE(QFileInfo::exists(projects));
    write();
    const QJsonObject read = test::readWithEzdxf(drawing());
    EXPECT_TRUE(read["errors"].toArray().isEmpty());
    EXPECT_EQ(outerFrameCorners(read), (std::vector<std::pair<double, double>>{{0, 0}}));

    // Header: the title in the middle, its three lines ending about half their width before the
    // right edge, 5, 10 and 15 below the top.
    const QJsonObject title = textReading(read, QStringLiteral("Скважина №: 1"));
    // The header cell starts at (0, 50) and measures 170 by 20, so its middle is (85, 60).
    expectAt(title, 85 + kDx, 60 + kDy, "header");
    EXPECT_EQ(title["height"].toDouble(), 4.5);
    const std::pair<const char*, double> lines[] = {
        {"Масштаб верт.: 1:100", 65}, {"Отметка устья: 150.00 м", 60}, {"Общая глубина: 5.00 м", 55}};
    for (const auto& [text, y] : lines) {
        const QJsonObject line = textReading(read, QString::fromUtf8(text));
        EXPECT_NEAR(coordinate(line, "insert", 0) + line["width"].toDouble() / 2, 170 + kDx, 1e-3) << text;
        // Without a real width the check above would also accept a text inserted right at the
        // edge.
        EXPECT_GT(line["width"].toDouble(), 20) << text;
        EXPECT_NEAR(coordinate(line, "insert", 1), y + kDy, 1e-4) << text;
    }

    // Titles: upright across the height for the narrow columns, level across the width for the soil.
    const QJsonObject thicknessTitle = textReading(read, QStringLiteral("Мощность слоя, м"));
    expectAt(thicknessTitle, 5 + kDx, 25 + kDy, "thickness title");
    EXPECT_NEAR(thicknessTitle["rotation"].toDouble(), 90, 1e-3);
    // A turned title runs along the height of its cell, so its width is the 50 of the title row
    // and not the 10 of the column.
    EXPECT_EQ(thicknessTitle["width"].toDouble(), 50);
    const QJsonObject soilTitle = textReading(read, QStringLiteral("Наименования пород и их характеристика"));
    EXPECT_NEAR(soilTitle["rotation"].toDouble(), 0, 1e-3);
    EXPECT_EQ(soilTitle["width"].toDouble(), 75);

    // Values: thicknesses in the middle of their layer, depths and elevations 2 above its bottom.
    expectAt(textReading(read, QStringLiteral("2.50")), 5 + kDx, -27.5 + kDy, "thickness");
    expectAt(textReading(read, QStringLiteral("4.00")), 15 + kDx, -38 + kDy, "depth");
    expectAt(textReading(read, QStringLiteral("146.00")), 30 + kDx, -38 + kDy, "elevation");
    EXPECT_EQ(textReading(read, QStringLiteral("146.00"))["width"].toDouble(), 20);
    expectAt(textReading(read, QStringLiteral("3")), 90 + kDx, -45 + kDy, "IGE");
    const QJsonObject soil = textReading(read, QStringLiteral("Песок средней крупности"));
    // Only the bounds of the layer's band are checked, because the soil text is placed by its
    // measured size.
    EXPECT_GT(coordinate(soil, "insert", 0), 95 + kDx);
    EXPECT_LT(coordinate(soil, "insert", 0), 170 + kDx);
    EXPECT_GT(coordinate(soil, "insert", 1), -50 + kDy);
    EXPECT_LT(coordinate(soil, "insert", 1), -40 + kDy);

    // Section: the red layer, nothing for the ground without a pattern, the background colour of
    // code 12, the consistency hatch of code 4 and the middle line of code 3.
    std::vector<QJsonArray> colours;
    int consistencyHatches = 0;
    // Each layer has two strips, at x 40 and 49, so each colour is expected twice. SOLID hatches
    // are passed over as they carry no ground pattern.
    for (const QJsonObject& hatch : entitiesOfType(read, QStringLiteral("HATCH"))) {
        if (hatch["pattern"] == QStringLiteral("ANSI31"))
            ++consistencyHatches;
        else if (hatch["pattern"] != QStringLiteral("SOLID"))
            colours.push_back(hatch["rgb"].toArray());
    }
    EXPECT_EQ(consistencyHatches, 1);
    EXPECT_EQ(colours, (std::vector<QJsonArray>{{255, 0, 0}, {255, 0, 0}, {255, 184, 72}, {255, 184, 72}}));
    // The strip of code 3 starts at x 46 and is 3 wide, so its middle is 47.5; the line covers the
    // strip's whole height from -20 to 0.
    const auto middleLine = entitiesWhere(read, [](const QJsonObject& e) {
        return e["type"] == QStringLiteral("LINE") && e["start"] == QJsonArray{47.5 + kDx, -20 + kDy, 0} &&
               e["end"] == QJsonArray{47.5 + kDx, kDy, 0};
    });
    EXPECT_EQ(middleLine.size(), 1u);

    // Water: all of the mark blue, its depth above the level and its date below.
    const QJsonObject depth = textReading(read, QStringLiteral("2.5"));
    // The level is at -25 and the column's middle at 55 + 7.5 = 62.5. The depth is centred 2 above
    // the level and the date 2.5 below it.
    expectAt(depth, 62.5 + kDx, -23 + kDy, "water depth");
    expectAt(textReading(read, QStringLiteral("15.06.2026")), 62.5 + kDx, -27.5 + kDy, "water date");
    EXPECT_EQ(depth["rgb"].toArray(), (QJsonArray{0, 0, 255}));
    const auto blueSolids = entitiesWhere(read, [](const QJsonObject& e) {
        return e["type"] == QStringLiteral("SOLID") && e["rgb"].toArray() == QJsonArray{0, 0, 255};
    });
    ASSERT_EQ(blueSolids.size(), 1u);
    // The second vertex is the tip of the mark, which has to touch the level itself.
    EXPECT_EQ(blueSolids[0]["vertices"].toArray().at(1), (QJsonArray{58 + kDx, -25 + kDy, 0}));

    // Samples: the number above the leader and the depth below it; without a number the depth
    // above the leader, which would strike it through on the level; the bulk sample a filled circle.
    expectAt(textReading(read, QStringLiteral("12")), 77.5 + kDx, -8 + kDy, "laboratory number");
    expectAt(textReading(read, QStringLiteral("1.0")), 77.5 + kDx, -12.5 + kDy, "sample depth");
    expectAt(textReading(read, QStringLiteral("3.2")), 77.5 + kDx, -30 + kDy, "unnumbered sample");
    // The leaders are found by their x range alone. With numbers turned on, samples without a
    // number get one too, hence three.
    const auto leaders = entitiesWhere(read, [](const QJsonObject& e) {
        return e["type"] == QStringLiteral("LINE") && e["start"].toArray().at(0).toDouble() == 75.5 + kDx &&
               e["end"].toArray().at(0).toDouble() == 81 + kDx;
    });
    EXPECT_EQ(leaders.size(), 3u);
    const auto circles = entitiesOfType(read, QStringLiteral("CIRCLE"));
    ASSERT_EQ(circles.size(), 1u);
    // The circle of radius 1.5 is centred 1.5 above the level of -45, so it rests on the level.
    EXPECT_EQ(circles[0]["center"], (QJsonArray{72.5 + kDx, -43.5 + kDy, 0}));
    EXPECT_EQ(circles[0]["radius"].toDouble(), 1.5);

    // Stamps: the main one exploded with the project's code at the lower right, the corner one a
    // block on the inner frame's lower edge at x 0.
    const QJsonObject code = textReading(read, QStringLiteral("2026-017-ИГИ"));
    // The main stamp is 185 wide and ends at the inner frame's right edge, so its left edge lies
    // at 170 - 185 = -15 on the sheet.
    EXPECT_GT(coordinate(code, "insert", 0), 170 - 185 + kDx);
    EXPECT_LT(coordinate(code, "insert", 1), -80 + 15 + kDy);
    const auto inserts = entitiesOfType(read, QStringLiteral("INSERT"));
    // Exploding the main stamp leaves plain entities, so the corner stamp is the only block
    // reference that remains.
    ASSERT_EQ(inserts.size(), 1u);
    EXPECT_EQ(inserts[0]["insert"], (QJsonArray{kDx, -80 + kDy, 0}));

    for (const char* type : {"TEXT", "MTEXT"})
        for (const QJsonObject& text : entitiesOfType(read, QString::fromUtf8(type))) {
            EXPECT_GE(coordinate(text, "insert", 0), 0) << text["text"].toString().toStdString();
            EXPECT_LE(coordinate(text, "insert", 0), 195) << text["text"].toString().toStdString();
            EXPECT_GE(coordinate(text, "insert", 1), 0) << text["text"].toString().toStdString();
            EXPECT_LE(coordinate(text, "insert", 1), 160) << text["text"].toString().toStdString();
        }
    ASSERT_GE(progress.texts.size(), 2u);
    EXPECT_EQ(progress.texts[0], L"Подключение к CAD...");
    EXPECT_EQ(progress.texts[1], L"Запись...Колонка 1");
    // The progress must be closed again once the write has ended.
    EXPECT_FALSE(progress.shown);
}

TEST_F(ColumnWrite, MarksWithoutColourAndNumbersByDefault)
{
    write();
    const QJsonObject read = test::readWithEzdxf(drawing());
    // No colour of its own is read as null, unlike the blue expected when the flag is on.
    EXPECT_TRUE(textReading(read, QStringLiteral("2.5"))["rgb"].isNull());
    EXPECT_TRUE(entitiesWhere(read, [](const QJsonObject& e) {
                    return e["type"] == QStringLiteral("TEXT") && e["text"] == QStringLiteral("12");
                }).empty());
    // With numbers off there is no leader to avoid, so the depth stands on the level of -10
    // instead of 2.5 below it.
    expectAt(textReading(read, QStringLiteral("1.0")), 77.5 + kDx, -10 + kDy, "sample depth on its level");
    EXPECT_TRUE(entitiesWhere(read, [](const QJsonObject& e) {
                    return e["type"] == QStringLiteral("LINE") &&
                           e["start"].toArray().at(0).toDouble() == 75.5 + kDx;
                }).empty());
}

// A sheet is 195 by 160 with gaps of 10, so the second starts at x 205 and the one in the next row
// at y -170.
TEST_F(ColumnWrite, AllColumnsOnOneDrawingStandOnTheGridOfSheets)
{
    allColumns = true;
    settings.flags = {{&kIsFormColIgk, true}};
    settings.sheetsPerRow = 2;
    columns[{L"2", 0, 1}] = columntest::handMadeColumn(L"2");
    columns[{L"3", 1, 0}] = columntest::handMadeColumn(L"3");
    write();
    const QJsonObject read = test::readWithEzdxf(drawing("Колонки"));
    EXPECT_TRUE(read["errors"].toArray().isEmpty());
    EXPECT_EQ(outerFrameCorners(read), (std::vector<std::pair<double, double>>{{0, -170}, {0, 0}, {205, 0}}));
    // Each sheet's header stands on its own sheet.
    expectAt(textReading(read, QStringLiteral("Скважина №: 2")), 205 + 85 + kDx, 60 + kDy, "second header");
    expectAt(textReading(read, QStringLiteral("Скважина №: 3")), 85 + kDx, 60 + kDy - 170, "third header");
    EXPECT_EQ(QDir(output).entryList({QStringLiteral("*.dxf")}, QDir::Files), QStringList{"Колонки.dxf"});
}

TEST_F(ColumnWrite, EachColumnInItsOwnDrawingNamedWithoutSeparators)
{
    allColumns = true;
    settings.flags = {{&kIsCloseFileIgk, true}};
    columns[{L"12/1", 0, 0}] = columntest::handMadeColumn(L"12/1");
    columns[{L"2", 0, 0}] = {}; // a column without cells still gets its drawing
    write();
    EXPECT_EQ(QDir(output).entryList({QStringLiteral("*.dxf")}, QDir::Files),
              (QStringList{"Колонка 1.dxf", "Колонка 12_1.dxf", "Колонка 2.dxf"}));
    const QJsonObject read = test::readWithEzdxf(drawing("Колонка 12_1"));
    // A drawing of its own places its sheet at the origin, whatever other columns are written in
    // the same run.
    EXPECT_EQ(outerFrameCorners(read), (std::vector<std::pair<double, double>>{{0, 0}}));
    textReading(read, QStringLiteral("Скважина №: 12/1"));
}

TEST_F(ColumnWrite, AWriteStartsFromAnEmptyDrawingAndRemovesLockFiles)
{
    write();
    // Adding to the existing drawing instead of starting anew would raise this count on the second
    // write.
    const auto first = test::readWithEzdxf(drawing())["entities"].toArray().size();
    for (const char* extension : {"dwk", "dwl", "dwl2"})
        saveFile(output + QStringLiteral("/Колонка 1.") + QLatin1String(extension), "lock");
    write();
    EXPECT_EQ(test::readWithEzdxf(drawing())["entities"].toArray().size(), first);
    EXPECT_EQ(QDir(output).entryList({QStringLiteral("*.dw*")}, QDir::Files), QStringList());
}

TEST_F(ColumnWrite, AFailedWriteLeavesTheEarlierDrawingWhole)
{
    write();
    const std::string earlier = readFile(drawing());
    {
        // The lock on the folder lasts only for this block; the next write has to get past the
        // folder to reach the failure raised through the progress.
        const test::ReadOnlyFolder locked(output);
        EXPECT_EQ(failureOf([&] { write(); }), L"Ошибка при SaveAs!");
    }
    EXPECT_EQ(readFile(drawing()), earlier);
    // A failure that is no MException ends the write with the fixed text.
    progress.failOn = L"Запись...";
    EXPECT_EQ(failureOf([&] { write(); }), L"Неизвестная ошибка при записи данных!");
    // The content is compared byte for byte after each failure, so a partly written file would
    // show up here.
    EXPECT_EQ(readFile(drawing()), earlier);
    EXPECT_FALSE(progress.shown);
}

TEST_F(ColumnWrite, AFolderThatCannotBeMadeIsReported)
{
    // The projects folder has to exist before it is locked, so that the failure comes from making
    // the folders inside it.
    QDir().mkpath(projects);
    const test::ReadOnlyFolder locked(projects);
    EXPECT_EQ(failureOf([&] { write(); }), L"Ошибка при создании каталога!");
}

// Only the main Ukrainian template is put in the folder. The Russian report therefore misses its
// main stamp, while the Ukrainian one gets past the main stamp and reports the corner one.
TEST_F(ColumnWrite, AMissingStampTemplateStopsTheBuildBeforeTheConnection)
{
    const QString support = folder.filePath(QStringLiteral("Support"));
    QDir().mkpath(support);
    saveFile(support + QStringLiteral("/Stamp_Main_Ukr.dxf"),
             readFile(sheettest::installation() + "/Support/Stamp_Main_Ukr.dxf"));
    const struct
    {
        int language;
        QString missing;
    } cases[] = {
        {0, support + QStringLiteral("/Stamp_Main_Rus.dxf")},
        {1, support + QStringLiteral("/Stamp_Corner_Ukr.dxf")},
        {2, QString()},
    };
    for (const auto& c : cases) {
        settings.language = c.language;
        ColumnDrawingInput in = input();
        in.templateFolder = support;
        EXPECT_EQ(failureOf([&] { write(in); }),
                  L"Файл шаблона: " + c.missing.toStdWString() +
                      L" не найден!\nПроверьте правильность установки Kelvora!");
        // The first progress text announces the connection, so an empty list shows that the build
        // stopped before it.
        EXPECT_TRUE(progress.texts.empty());
    }
    EXPECT_FALSE(QFileInfo::exists(output));
}

TEST_F(ColumnWrite, TheUkrainianTemplatesGoWithTheUkrainianReport)
{
    settings.language = 1;
    write();
    const QJsonObject read = test::readWithEzdxf(drawing());
    textReading(read, QStringLiteral("2026-017-ИГИ"));
    EXPECT_EQ(entitiesOfType(read, QStringLiteral("INSERT")).size(), 1u);
}

/// The value columns of a column at 10 units a metre: thickness, depth and elevation from x 0 to 40
/// and the IGE numbers to 50, one cell a layer, with the stamp to their right.
struct ValueColumns
{
    static constexpr double kWidth = 50;
    struct Column
    {
        IgkColumnType type;
        float x;
        float width;
    };
    static constexpr Column kColumns[] = {{IgkColumnType::Thickness, 0, 10},
                                          {IgkColumnType::Depth, 10, 10},
                                          {IgkColumnType::BottomElevation, 20, 20},
                                          {IgkColumnType::IgeNumbers, 40, 10}};

    std::vector<float> bottoms; // in metres
    std::map<IgkColumnType, std::vector<std::wstring>> texts;

    // The elevation is taken from a collar at 150. For bottoms 1 and 1.1 the second layer reads
    // 0.10, 1.10, 148.90 and 2.
    explicit ValueColumns(std::vector<float> layerBottoms) : bottoms(std::move(layerBottoms))
    {
        for (std::size_t i = 0; i < bottoms.size(); ++i) {
            texts[IgkColumnType::Thickness].push_back(format2(bottoms[i] - top(i)));
            texts[IgkColumnType::Depth].push_back(format2(bottoms[i]));
            texts[IgkColumnType::BottomElevation].push_back(format2(150 - bottoms[i]));
            texts[IgkColumnType::IgeNumbers].push_back(std::to_wstring(i + 1));
        }
    }

    // Two decimals hide the float error of a difference such as 1.1 - 1.
    static std::wstring format2(float value) { return QString::number(value, 'f', 2).toStdWString(); }
    float top(std::size_t i) const { return i == 0 ? 0 : bottoms[i - 1]; }
    PlaneRect band(std::size_t i, const Column& column) const
    {
        // The second layer of bottoms 1 and 1.1 gives y -11 and height 1, so its band runs from
        // -11 to -10.
        return PlaneRect(column.x, -bottoms[i] * 10, column.width, (bottoms[i] - top(i)) * 10);
    }

    ColumnCellList cells() const
    {
        ColumnCellList cells;
        std::vector<IgkLayerText> iges;
        for (const Column& column : kColumns)
            for (std::size_t i = 0; i < bottoms.size(); ++i) {
                const std::wstring& text = texts.at(column.type)[i];
                if (column.type == IgkColumnType::IgeNumbers)
                    iges.push_back({text, band(i, column)});
                else
                    cells.push_back(
                        {int(column.type), makeRef<IgkCell>(band(i, column), text, IgkCellKind::Entries)});
            }
        // The IGE numbers share one cell holding all layers, unlike the other columns with a cell
        // for each layer. The stamp cell is 250 wide, which keeps the 185 wide main stamp right of
        // x 65 and clear of the value columns ending at 50.
        cells.push_back({int(IgkColumnType::IgeNumbers), makeRef<IgkIgesCell>(iges)});
        cells.push_back({kIgkStampCellType, columntest::stampCell(250, bottoms.back())});
        return cells;
    }
    /// Where the sheet's origin goes: the outer frame's lower left corner moves to the origin.
    double dx() const { return 20; }
    double dy() const { return bottoms.back() * 10 + 35; }
};

/// The points of a polyline, moved back into the sheet's own coordinates.
std::vector<PlanePoint> outlinePoints(const QJsonObject& polyline, double dx, double dy)
{
    std::vector<PlanePoint> points;
    for (const QJsonValue point : polyline["points"].toArray())
        points.push_back(
            {float(point.toArray().at(0).toDouble() - dx), float(point.toArray().at(1).toDouble() - dy)});
    return points;
}

// At 10 units a metre the thin layers are 1 unit high and the texts 2, so the texts cannot fit
// without bent outlines.
TEST_F(ColumnWrite, ThinLayersBendTheirValueOutlinesToHoldFullSizeTexts)
{
    // 1.0, 0.1, 0.1, 1.6 and 0.1 m: two thin layers in a row and one at the bottom.
    const ValueColumns values({1, 1.1f, 1.2f, 2.8f, 2.9f});
    writeOneColumn(values.cells());
    const QJsonObject read = test::readWithEzdxf(drawing());
    const test::conventions::ReadDrawing drawn =
        test::conventions::readDrawing(drawing(), sheettest::installation());
    ASSERT_TRUE(drawn.errors.isEmpty());

    const auto inValues = [&](double x) { return x - values.dx() < ValueColumns::kWidth; };
    for (const QJsonObject& text : entitiesOfType(read, QStringLiteral("MTEXT")))
        if (inValues(coordinate(text, "insert", 0))) {
            EXPECT_EQ(text["height"].toDouble(), 2) << text["text"].toString().toStdString();
        }

    // Pointers into drawn.texts, gathered over all columns so that the final check also finds
    // texts that run into a neighbouring column.
    std::vector<const test::conventions::WrittenText*> written;
    for (const ValueColumns::Column& column : ValueColumns::kColumns) {
        SCOPED_TRACE(int(column.type));
        // The column's texts from the top down read its layers' values in order.
        std::vector<const test::conventions::WrittenText*> own;
        for (const test::conventions::WrittenText& text : drawn.texts)
            if (text.x - values.dx() > column.x && text.x - values.dx() < column.x + column.width)
                own.push_back(&text);
        std::ranges::sort(own, std::greater<>(), &test::conventions::WrittenText::y);
        ASSERT_EQ(own.size(), values.bottoms.size());
        for (std::size_t i = 0; i < own.size(); ++i)
            EXPECT_EQ(own[i]->text.toStdWString(), values.texts.at(column.type)[i]);
        written.insert(written.end(), own.begin(), own.end());

        // One closed outline a layer; the thick top layer keeps its rectangle, the thin ones bend
        // and the thick one under them takes the bend as its upper line.
        std::vector<std::vector<PlanePoint>> outlines;
        for (const QJsonObject& polyline : entitiesOfType(read, QStringLiteral("POLYLINE"))) {
            const auto points = outlinePoints(polyline, values.dx(), values.dy());
            // An outline belongs to a column when all its points lie within the column's x range.
            // The small tolerance takes in points on the shared edges, and an outline of the next
            // column still fails by its far side.
            if (std::ranges::all_of(points, [&](const PlanePoint& p) {
                    return p.x >= column.x - 1e-3 && p.x <= column.x + column.width + 1e-3;
                }))
                outlines.push_back(points);
        }
        ASSERT_EQ(outlines.size(), values.bottoms.size());
        EXPECT_EQ(outlines[0].size(), 5u);
        for (std::size_t i = 1; i < outlines.size(); ++i)
            EXPECT_GT(outlines[i].size(), 5u) << "layer " << i;
        for (const auto& outline : outlines) {
            EXPECT_FLOAT_EQ(outline.front().x, outline.back().x);
            EXPECT_FLOAT_EQ(outline.front().y, outline.back().y);
        }
    }
    test::conventions::expectNoTextOverlapsOrIsCrossed(written, drawn.strokes);
}

TEST_F(ColumnWrite, ValueColumnsWithoutThinLayersDrawTheirLayersRectangles)
{
    const ValueColumns values({1, 2.5f, 4.5f});
    writeOneColumn(values.cells());
    const QJsonObject read = test::readWithEzdxf(drawing());
    std::vector<std::vector<PlanePoint>> outlines;
    for (const QJsonObject& polyline : entitiesOfType(read, QStringLiteral("POLYLINE")))
        outlines.push_back(outlinePoints(polyline, values.dx(), values.dy()));
    for (const ValueColumns::Column& column : ValueColumns::kColumns)
        for (std::size_t i = 0; i < values.bottoms.size(); ++i) {
            const PlaneRect r = values.band(i, column);
            const float x = r.getX(), y = r.getY(), w = r.getWidth(), h = r.getHeight();
            const std::vector<PlanePoint> rectangle{
                {x, y + h}, {x + w, y + h}, {x + w, y}, {x, y}, {x, y + h}};
            // Exactly one match is wanted: none means a missing or bent outline, two a layer drawn
            // twice.
            EXPECT_EQ(std::ranges::count_if(
                          outlines,
                          [&](const std::vector<PlanePoint>& outline) {
                              return std::ranges::equal(
                                  outline, rectangle, [](const PlanePoint& a, const PlanePoint& b) {
                                      return std::abs(a.x - b.x) < 1e-3 && std::abs(a.y - b.y) < 1e-3;
                                  });
                          }),
                      1)
                << int(column.type) << " layer " << i;
        }
    // Thicknesses and IGE numbers in the middle of their layer, depths and elevations 2 above its
    // bottom line.
    expectAt(textReading(read, QStringLiteral("1.50")), 5 + values.dx(), -17.5 + values.dy(), "thickness");
    expectAt(textReading(read, QStringLiteral("2.50")), 15 + values.dx(), -23 + values.dy(), "depth");
    expectAt(textReading(read, QStringLiteral("147.50")), 30 + values.dx(), -23 + values.dy(), "elevation");
    expectAt(textReading(read, QStringLiteral("3")), 45 + values.dx(), -35 + values.dy(), "IGE");
}

// With the usual offsets the depth at level -1 would be centred at +1, above the column, and the
// date at level -49 would be centred at -51.5, below its bottom at -50.
TEST_F(ColumnWrite, MarksNearTheTopOrBottomKeepTheirTextsInsideTheColumn)
{
    settings.flags = {{&kIsNumberTestsIgk, true}};
    // Levels 0.1 m below the top and 0.1 and 0.05 m above the bottom of a column 5 m deep.
    writeOneColumn(
        {waterColumn(50, {{L"0.1", L"01.06.2026", {0, -1, 0}}, {L"4.9", L"02.06.2026", {0, -49, 0}}}),
         {int(IgkColumnType::Samples),
          makeRef<IgkTestsCell>(
              PlaneRect(15, -50, 15, 50),
              std::vector<IgkSampleEntry>{{7, SampleKind::Monolith, L"0.1", {15, -1, 0}},
                                          {8, SampleKind::Monolith, L"4.95", {15, -49.5f, 0}},
                                          {0, SampleKind::Bulk, L"4.9", {15, -49, 0}}})},
         {kIgkStampCellType, columntest::stampCell(30, 5)}});
    const QJsonObject read = test::readWithEzdxf(drawing());
    const struct
    {
        const char* upper;
        const char* lower; // empty for a single text
        double level;
        double x; // where the mark's texts stand
    } marks[] = {{"0.1", "01.06.2026", -1, 7.5},
                 {"4.9", "02.06.2026", -49, 7.5},
                 {"7", "0.1", -1, 22.5},
                 {"8", "4.95", -49.5, 22.5},
                 {"4.9", "", -49, 22.5}};
    for (const auto& mark : marks) {
        std::vector<QJsonObject> texts;
        for (const char* text : {mark.upper, mark.lower})
            if (*text) {
                // The text alone is not enough, since 0.1 and 4.9 occur in both the water and the
                // sample column; the x tells them apart.
                const auto found = entitiesWhere(read, [&](const QJsonObject& e) {
                    return e["type"] == QStringLiteral("MTEXT") && e["text"] == QString::fromUtf8(text) &&
                           std::abs(coordinate(e, "insert", 0) - kDx - mark.x) < 1e-3 &&
                           std::abs(coordinate(e, "insert", 1) - kDy - mark.level) < 10;
                });
                ASSERT_FALSE(found.empty()) << text;
                texts.push_back(found.front());
            }
        const double level = mark.level + kDy;
        for (const QJsonObject& text : texts) {
            const double y = coordinate(text, "insert", 1);
            // Texts are 2 high and inserted at their middle, so they reach 1 above and 1 below y.
            EXPECT_GE(y - 1, -50 + kDy) << mark.upper;
            EXPECT_LE(y + 1, kDy) << mark.upper;
            // The leader at the level never runs through a text.
            EXPECT_TRUE(y - 1 >= level || y + 1 <= level) << mark.upper;
        }
        if (texts.size() == 2) {
            EXPECT_GE(coordinate(texts[0], "insert", 1) - coordinate(texts[1], "insert", 1), 2) << mark.upper;
        }
    }
}

// Unmoved, the two depths would be centred at -2.8 and -1.8 and the dates at -7.3 and -6.3, each
// pair 1 apart with texts 2 high.
TEST_F(ColumnWrite, WaterLevelsCloserThanTheirTextsHaveThemMovedApartInsideTheColumn)
{
    // At 1:1000 levels 1 m apart stand one unit apart: a level that appeared at 4.8 m and settled at 3.8.
    writeOneColumn(
        {waterColumn(15, {{L"4.8", L"12.05.2026", {0, -4.8f, 0}}, {L"3.8", L"13.05.2026", {0, -3.8f, 0}}}),
         {kIgkStampCellType, columntest::stampCell(15, 1.5f)}});
    std::vector<std::array<double, 4>> boxes;
    // Measured boxes are used here in place of insertion points, so the widths of the texts are
    // checked as well. The filter leaves out the texts of the stamps.
    for (const QJsonValue text : test::textBoxes(drawing())) {
        const QJsonArray box = text["box"].toArray();
        if (QStringList{"4.8", "12.05.2026", "3.8", "13.05.2026"}.contains(text["text"].toString()))
            boxes.push_back(
                {box.at(0).toDouble(), box.at(1).toDouble(), box.at(2).toDouble(), box.at(3).toDouble()});
    }
    ASSERT_EQ(boxes.size(), 4u);
    // The sheet moves by (20, 50): its outer frame's lower left corner (-20, -50) goes to the origin.
    const double dx = 20, dy = 50;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const auto& [left, bottom, right, top] = boxes[i];
        EXPECT_GE(left, dx) << i;
        EXPECT_LE(right, 15 + dx) << i;
        EXPECT_GE(bottom, -15 + dy) << i;
        EXPECT_LE(top, dy) << i;
        // Starting at i + 1 compares each pair once. Two boxes are clear when one ends before the
        // other begins in x or in y; touching edges are allowed.
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_TRUE(boxes[i][2] <= boxes[j][0] || boxes[j][2] <= boxes[i][0] ||
                        boxes[i][3] <= boxes[j][1] || boxes[j][3] <= boxes[i][1])
                << i << " and " << j << " overlap";
    }
}

} // namespace
} // namespace kv
