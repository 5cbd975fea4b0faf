/*
 * Checks the borehole table that writeSectionTable draws under a section by writing it to a DXF
 * file and asserting on what is read back. Each test builds a SectionCalcResult, passes it through
 * the fixture's write, and searches the returned JSON for lines, frames and texts by their
 * coordinates or wording. Column positions are shifted by 100.5 on the sheet, so x 0, 40 and 100
 * are expected at 100.5, 140.5 and 200.5.
 */
#include "plugins/sheets/section/section_table.h"
#include "sheet_fixture.h"

#include <QJsonArray>

#include <set>

namespace kv {
namespace {

using sheettest::coordinate;
using sheettest::entitiesOfType;
using sheettest::textReading;

struct SectionTable : sheettest::HostTest
{
    sheettest::Site site;

    /// The site's three boreholes at x 0, 40 and 100 over a ruler whose bottom lies at 0.
    SectionCalcResult placedColumns() const
    {
        SectionCalcResult result;
        result.positions = {{{L"1", 1}, {0, 60}}, {{L"2", 1}, {40, 59}}, {{L"3", 1}, {100, 62}}};
        return result;
    }

    // Every call uses the same file name, so a test that writes twice relies on each drawing being
    // read into JSON before the next write.
    QJsonObject write(const SectionCalcResult& result, Language language, bool oneLayer = false)
    {
        SectionDrawingInput input = site.input();
        input.layers.oneLayer = oneLayer;
        sheettest::StepDrawing drawing(input, language);
        writeSectionTable(drawing.sheet, sheettest::kSectionName, result);
        return drawing.read(folder.filePath(QStringLiteral("table.dxf")));
    }

    // Collects the y of each line running from the table's left edge at 14.5 to `right`. The match
    // is exact and depends on direction: a line drawn from right to left is not found. Rules at
    // the same height count once, because the result is a set.
    static std::set<double> ruleHeights(const QJsonObject& drawing, double right)
    {
        std::set<double> heights;
        for (const QJsonObject& line : entitiesOfType(drawing, QStringLiteral("LINE")))
            if (coordinate(line, "start", 0) == 14.5 && coordinate(line, "end", 0) == right)
                heights.insert(coordinate(line, "start", 1));
        return heights;
    }
};

TEST_F(SectionTable, NamesElevationsAndDistancesUnderTheirColumns)
{
    const QJsonObject drawing = write(placedColumns(), Language::Russian);

    const auto frames = entitiesOfType(drawing, QStringLiteral("POLYLINE"));
    // Stops the test here on a mismatch, since frames[0] is indexed next.
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0]["points"].toArray(),
              (QJsonArray{QJsonArray{14.5, -5, 0}, QJsonArray{62, -5, 0}, QJsonArray{62, -29.5, 0},
                          QJsonArray{14.5, -29.5, 0}, QJsonArray{14.5, -5, 0}}));
    EXPECT_EQ(frames[0]["layer"].toString(), QStringLiteral("Геология_текст"));
    // These heights bound three rows, and the texts below are expected at their middles: -9.75 for
    // names, -19.5 for elevations and -27 for distances.
    EXPECT_EQ(ruleHeights(drawing, 200.5), (std::set<double>{-29.5, -24.5, -14.5, -5}));

    std::set<double> ticks;
    for (const QJsonObject& line : entitiesOfType(drawing, QStringLiteral("LINE")))
        if (coordinate(line, "start", 1) == -24.5 && coordinate(line, "end", 1) == -29.5) {
            ticks.insert(coordinate(line, "start", 0));
            EXPECT_EQ(line["layer"].toString(), QStringLiteral("Геология_линии"));
        }
    EXPECT_EQ(ticks, (std::set<double>{100.5, 140.5, 200.5}));

    const QJsonObject name = textReading(drawing, QStringLiteral("Скв.2"));
    EXPECT_DOUBLE_EQ(coordinate(name, "insert", 0), 140.5);
    EXPECT_DOUBLE_EQ(coordinate(name, "insert", 1), -9.75);
    // The elevation is looked up as 149.5, not as the 59 that placedColumns gives for the second
    // column's position.
    const QJsonObject mouth = textReading(drawing, QStringLiteral("149.5"));
    EXPECT_DOUBLE_EQ(coordinate(mouth, "insert", 0), 140.5);
    EXPECT_DOUBLE_EQ(coordinate(mouth, "insert", 1), -19.5);
    EXPECT_NEAR(mouth["rotation"].toDouble(), 90, 1e-3);

    // The distances between neighbours, each centred between their ticks and as wide as the gap.
    const struct
    {
        const char* text;
        double x, width;
    } distances[] = {{"40.0", 120.5, 40}, {"60.0", 170.5, 60}};
    // The first distance sits at (100.5 + 140.5) / 2 = 120.5, the second at (140.5 + 200.5) / 2 =
    // 170.5.
    for (const auto& d : distances) {
        const QJsonObject distance = textReading(drawing, QString::fromUtf8(d.text));
        EXPECT_DOUBLE_EQ(coordinate(distance, "insert", 0), d.x);
        EXPECT_DOUBLE_EQ(coordinate(distance, "insert", 1), -27);
        EXPECT_DOUBLE_EQ(distance["width"].toDouble(), d.width);
    }
    for (const char* caption :
         {"Наименование и", "№№ выработок", "Абс. отметка", "устья, (м)", "Расстояние (м)"})
        EXPECT_DOUBLE_EQ(coordinate(textReading(drawing, QString::fromUtf8(caption)), "insert", 0), 38.25);
}

TEST_F(SectionTable, UkrainianCaptionsAndBoreholePrefix)
{
    const QJsonObject drawing = write(placedColumns(), Language::Ukrainian);
    for (const char* caption :
         {"Найменування і", "№№ виробок", "Абс. відмітка", "устя, (м)", "Відстань (м)", "Свд.1", "Свд.3"})
        textReading(drawing, QString::fromUtf8(caption));
}

TEST_F(SectionTable, OneColumnHasNoDistanceAndNoColumnsLeavesTheRulesShort)
{
    SectionCalcResult one;
    one.positions = {{{L"1", 1}, {0, 60}}};
    const QJsonObject single = write(one, Language::Russian);
    textReading(single, QStringLiteral("Скв.1"));
    // Five caption lines plus the borehole's name and elevation; a distance would make an eighth
    // text.
    EXPECT_EQ(entitiesOfType(single, QStringLiteral("MTEXT")).size(), 5u + 2u);

    const QJsonObject empty = write(SectionCalcResult{}, Language::Russian);
    // Without columns the four rules still exist but end at 100.5, where a column at x 0 would
    // stand.
    EXPECT_EQ(ruleHeights(empty, 100.5).size(), 4u);
    EXPECT_EQ(entitiesOfType(empty, QStringLiteral("MTEXT")).size(), 5u);
}

TEST_F(SectionTable, OneLayerPutsEverythingOnTheCurrentLayer)
{
    const QJsonObject drawing = write(placedColumns(), Language::Russian, true);
    for (const QJsonValue entity : drawing["entities"].toArray())
        EXPECT_EQ(entity.toObject()["layer"].toString(), QStringLiteral("0"));
}

} // namespace
} // namespace kv
