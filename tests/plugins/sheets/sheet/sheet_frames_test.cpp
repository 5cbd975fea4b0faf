#include "plugins/sheets/section/sheet_frames.h"
#include "sheet_fixture.h"

#include <QJsonArray>

#include <cmath>

namespace kv {
namespace {

using sheettest::coordinate;
using sheettest::entitiesOfType;
using sheettest::entitiesWhere;
using sheettest::textReading;

TEST(SheetHeight, TheSmallestSheetThatHoldsTheRulerWithRoomAboveIt)
{
    const struct
    {
        float top, bottom, height;
    } cases[] = {
        {216.5f, 0, 297},      // its top exactly 30 below the sheet's, room for the title
        {160, -56.5f, 297},    // a negative bottom measures the same
        {217, 0, 420},         // 297 would hold it, but too close to the top: one size up
        {257.5f, 0, 420},      // no longer 40 to spare on 297
        {300, 0, 420},         // the top 69.5 below the sheet's
        {540, 0, 841},         // from 594 one size up
        {1108.5f, 0, 1189},    // the largest sheet
        {1128.5f, 0, 1228.5f}, // the largest sheet would hold it, but leaves no room for the title
        {1140, 0, 1240},       // too close to the top of the largest sheet: the ruler plus 100
        {1500, 0, 1600},       // beyond the series
        {-20, -2000, 2080},    // the same for a ruler far below zero
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(computeSheetHeight(c.top, c.bottom), c.height) << c.top << " " << c.bottom;
}

TEST(SheetFrames, OuterAndInnerFramesAroundTheRulerAndTheLegend)
{
    const SheetBox legend{{300, 200, 0}, {400, 100, 0}};
    const SheetBox outer = computeOuterFrame(legend, 300, 0, 155);
    const SheetBox inner = computeInnerFrame(legend, 300, 0, 155);
    EXPECT_FLOAT_EQ(outer.upperLeft.x, -15);
    EXPECT_FLOAT_EQ(outer.upperLeft.y, 369.5f);
    EXPECT_FLOAT_EQ(outer.lowerRight.x, 580);
    EXPECT_FLOAT_EQ(outer.lowerRight.y, -50.5f);
    EXPECT_FLOAT_EQ(inner.upperLeft.x, 0);
    EXPECT_FLOAT_EQ(inner.upperLeft.y, 364.5f);
    EXPECT_FLOAT_EQ(inner.lowerRight.x, 575);
    EXPECT_FLOAT_EQ(inner.lowerRight.y, -45.5f);

    // Below zero the sheet's corner stays 50.5 under the ruler, where the drawing is moved from.
    const SheetBox low = computeOuterFrame(legend, -40, -120, 175);
    EXPECT_FLOAT_EQ(low.lowerRight.y, -170.5f);
    EXPECT_FLOAT_EQ(low.upperLeft.y, -170.5f + 297);
    EXPECT_FLOAT_EQ(low.lowerRight.x, 600);
}

TEST(SheetFrames, TheFramesGoDownForWhatIsDrawnBelowTheRoomUnderTheRuler)
{
    const struct
    {
        float rulerBottom, lowest, base;
    } cases[] = {
        {0, 0, 0},            // the legend's lower edge at the ruler's bottom
        {0, -35.5f, 0},       // 10 above the inner frame as it stands
        {0, -60, -24.5f},     // a legend reaching below it: the inner frame 10 under it
        {-80, -300, -264.5f}, // a sounding graph deeper than the log
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(frameRulerBottom(c.rulerBottom, c.lowest), c.base) << c.lowest;

    SectionCalcResult result;
    result.staticGraphs[{L"2", 2}].frame = PlaneRect(10, -140, 30, 200);
    EXPECT_FLOAT_EQ(lowestDrawn(result, -90), -140);
    EXPECT_FLOAT_EQ(lowestDrawn(result, -150), -150);
    EXPECT_FLOAT_EQ(lowestDrawn({}, -90), -90);
}

TEST(SheetFrames, TheHighestDrawnIsTheTopOfAGraphsAxesAndTexts)
{
    SectionCalcResult result;
    StaticGraph& graph = result.staticGraphs[{L"2", 2}].graph;
    graph.coneAxis.end = {40, 70, 0};
    graph.sideAxis.end = {40, 78.5f, 0};
    graph.sideAxis.labels = {{L"0", {10, 80, 0}}, {L"100", {30, 80, 0}}};
    EXPECT_FLOAT_EQ(highestDrawn(result, 60), 82) << "a label, taken 2 high";
    graph.sideAxis.anchor = {45, 81, 0};
    EXPECT_FLOAT_EQ(highestDrawn(result, 60), 83) << "the caption beyond the arrow";
    EXPECT_FLOAT_EQ(highestDrawn(result, 90), 90);
    EXPECT_FLOAT_EQ(highestDrawn({}, 60), 60);
}

struct SheetSteps : sheettest::HostTest
{
    sheettest::Site site;

    QString file(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }
};

TEST_F(SheetSteps, TheRulerAlternatesWholeMetresDownToItsBottomWithItsLabelsAndTicks)
{
    SectionCalcResult result;
    result.ruler.top = 100;
    result.ruler.marks = {{L"9.0", {9, 80}}, {L"10.0", {10, 90}}};
    const struct
    {
        float bottom;
        bool raised;
        std::vector<float> segmentTops;
    } cases[] = {
        // At 1:100 a metre is 10 units: 90 to 100 and 70 to 80; the next would start at 50.
        {60, false, {100, 80}},
        {60, true, {99, 79}},
        // A segment that would end exactly at the bottom is not drawn.
        {70, false, {100}},
        // A ruler shorter than a metre still gets its first segment.
        {95, false, {100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bottom << (c.raised ? " raised" : ""));
        result.ruler.bottom = c.bottom;
        result.ruler.topRaised = c.raised;
        sheettest::StepDrawing drawing(site.input(), Language::Russian);
        writeRuler(drawing.sheet, result);
        const QJsonObject read = drawing.read(file("ruler.dxf"));

        std::vector<float> tops;
        for (const QJsonObject& solid : entitiesOfType(read, QStringLiteral("SOLID"))) {
            EXPECT_EQ(solid["layer"].toString(), QStringLiteral("Геология_линии"));
            const QJsonArray corners = solid["vertices"].toArray();
            EXPECT_EQ(corners.at(0).toArray().at(0).toDouble(), 62);
            EXPECT_EQ(corners.at(2).toArray().at(0).toDouble(), 63);
            EXPECT_NEAR(corners.at(0).toArray().at(1).toDouble() - corners.at(1).toArray().at(1).toDouble(),
                        10, 1e-4);
            tops.push_back(float(corners.at(0).toArray().at(1).toDouble()));
        }
        EXPECT_EQ(tops, c.segmentTops);

        const QJsonObject label = textReading(read, QStringLiteral("10.0"));
        EXPECT_DOUBLE_EQ(coordinate(label, "insert", 0), 50);
        EXPECT_DOUBLE_EQ(coordinate(label, "insert", 1), 90);
        EXPECT_DOUBLE_EQ(label["height"].toDouble(), 2.5);
        EXPECT_EQ(label["layer"].toString(), QStringLiteral("Геология_текст"));
        int ticks = 0;
        for (const QJsonObject& line : entitiesOfType(read, QStringLiteral("LINE")))
            ticks += coordinate(line, "start", 0) == 60 && coordinate(line, "end", 0) == 62;
        EXPECT_EQ(ticks, 2);
        EXPECT_EQ(entitiesOfType(read, QStringLiteral("LINE")).size(), 4u + 2u);
    }
}

TEST_F(SheetSteps, AScaleWithoutAFactorGivesTheRulerNoBarButEndsTheStep)
{
    site.calc->setVerticalScale(9);
    SectionCalcResult result;
    result.ruler.top = 100;
    result.ruler.bottom = 60;
    sheettest::StepDrawing drawing(site.input(), Language::Russian);
    writeRuler(drawing.sheet, result);
    const QJsonObject read = drawing.read(file("no-factor.dxf"));
    EXPECT_TRUE(entitiesOfType(read, QStringLiteral("SOLID")).empty());
    EXPECT_EQ(entitiesOfType(read, QStringLiteral("LINE")).size(), 4u);
}

TEST_F(SheetSteps, FramesAndTheStampWithTheProjectCodeInTheInnerCorner)
{
    sheettest::StepDrawing drawing(site.input(), Language::Russian);
    const SheetBox legend{{300, 200, 0}, {400, 100, 0}};
    const SheetBox outer = writeSheetFrames(drawing.sheet, legend, -20, -80);
    EXPECT_FLOAT_EQ(outer.lowerRight.y, -130.5f);
    const QJsonObject read = drawing.read(file("frames.dxf"));

    const auto outlines = entitiesOfType(read, QStringLiteral("POLYLINE"));
    ASSERT_GE(outlines.size(), 2u);
    const QJsonArray outerPoints = outlines[0]["points"].toArray();
    const QJsonArray innerPoints = outlines[1]["points"].toArray();
    EXPECT_EQ(outerPoints.size(), 5);
    EXPECT_EQ(outerPoints.at(0), outerPoints.at(4));
    EXPECT_EQ(outerPoints.at(0), (QJsonArray{-15, -130.5 + 297, 0}));
    EXPECT_EQ(outerPoints.at(2), (QJsonArray{580, -130.5, 0}));
    EXPECT_EQ(innerPoints.at(2), (QJsonArray{575, -125.5, 0}));
    EXPECT_EQ(outlines[0]["layer"].toString(), QStringLiteral("Геология_линии"));

    // The designation cell of the stamp holds the project's code, within the stamp's corner of the
    // inner frame (the stamp is 185 wide and 55 high).
    const QJsonObject code = textReading(read, QStringLiteral("2026-017-ИГИ"));
    const double x = coordinate(code, "insert", 0);
    const double y = coordinate(code, "insert", 1);
    EXPECT_GT(x, 575 - 185);
    EXPECT_LT(x, 575);
    EXPECT_GT(y, -125.5);
    EXPECT_LT(y, -125.5 + 55);
    EXPECT_TRUE(
        entitiesWhere(read, [](const QJsonObject& e) { return e["text"] == QStringLiteral("???"); }).empty());
}

TEST_F(SheetSteps, TitleAndScalesCentredOverTheSheetInEitherLanguage)
{
    const struct
    {
        Language language;
        const char* title;
        const char* scales;
    } cases[] = {
        {Language::Russian, "Разрез по линии:  1 - 1'", "Масштабы: верт. 1: 100 гориз. 1: 500"},
        {Language::Ukrainian, "Розріз по лінії:  1 - 1'", "Масштаби: верт. 1: 100 гориз. 1: 500"},
    };
    const SheetBox outer{{-15, 400, 0}, {585, -50, 0}};
    const float highestMouth = site.calc->getDrawingYAt(site.result().ruler.marks, 151.2f);
    for (const auto& c : cases) {
        sheettest::StepDrawing drawing(site.input(), c.language);
        writeTitleAndScales(drawing.sheet, site.project().getSectionLines().at(sheettest::kSectionName),
                            sheettest::kSectionName, site.result(), outer, std::nullopt);
        const QJsonObject read = drawing.read(file("title.dxf"));
        const QJsonObject title = textReading(read, QString::fromUtf8(c.title));
        const QJsonObject scales = textReading(read, QString::fromUtf8(c.scales));
        EXPECT_DOUBLE_EQ(coordinate(title, "insert", 0), 285);
        EXPECT_NEAR(coordinate(title, "insert", 1), (400 + highestMouth) / 2, 1e-4);
        EXPECT_NEAR(coordinate(scales, "insert", 1), (400 + highestMouth) / 2 - 10, 1e-4);
        EXPECT_DOUBLE_EQ(title["width"].toDouble(), 600);
        EXPECT_DOUBLE_EQ(title["height"].toDouble(), 10);
        EXPECT_DOUBLE_EQ(scales["height"].toDouble(), 8);
        EXPECT_EQ(title["attachment"].toInt(), 5);
        EXPECT_EQ(title["layer"].toString(), QStringLiteral("Геология_текст"));
    }
}

// A graph's value axes stand above its mouth, so a graph at the highest mouth under a sheet top
// with little room reaches higher than the halfway line: the title and its scales line rise.
TEST_F(SheetSteps, TheScalesLineStaysAboveAGraphThatWouldReachIntoIt)
{
    const SheetBox outer{{-15, 400, 0}, {585, -50, 0}};
    const float halfway = (400 + site.calc->getDrawingYAt(site.result().ruler.marks, 151.2f)) / 2;
    const struct
    {
        float labelY, titleY;
    } cases[] = {
        {halfway - 30, halfway},     // far below the scales line
        {halfway - 18, halfway},     // its text 2 below the scales line's capitals
        {halfway - 12, halfway + 6}, // it would cross them: 16 above its text's top
    };
    for (const auto& c : cases) {
        SectionCalcResult result = site.result();
        result.staticGraphs[{L"3", 3}].graph.sideAxis.labels = {{L"100", {300, c.labelY, 0}}};
        sheettest::StepDrawing drawing(site.input(), Language::Russian);
        writeTitleAndScales(drawing.sheet, site.project().getSectionLines().at(sheettest::kSectionName),
                            sheettest::kSectionName, result, outer, std::nullopt);
        const QJsonObject read = drawing.read(file("raised.dxf"));
        const QJsonObject title = textReading(read, QStringLiteral("Разрез по линии:  1 - 1'"));
        const QJsonObject scales = textReading(read, QStringLiteral("Масштабы: верт. 1: 100 гориз. 1: 500"));
        EXPECT_NEAR(coordinate(title, "insert", 1), c.titleY, 1e-3) << c.labelY - halfway;
        EXPECT_NEAR(coordinate(scales, "insert", 1), c.titleY - 10, 1e-3) << c.labelY - halfway;
    }
}

// On a narrow sheet the conventions column, moved into the middle of its band, can stand under the
// ends of the scales line (here from 190 to 380 across): the title rises above its top then, and
// only then.
TEST_F(SheetSteps, TheTitleRisesAboveTheConventionsOnlyWhereTheyWouldReachIntoIt)
{
    const SheetBox outer{{-15, 400, 0}, {585, -50, 0}};
    const float halfway = (400 + site.calc->getDrawingYAt(site.result().ruler.marks, 151.2f)) / 2;
    const struct
    {
        const char* what;
        SheetBox conventions;
        float titleY;
    } cases[] = {
        {"under the scales line's end", {{340, halfway - 4, 0}, {515, halfway - 120, 0}}, halfway + 12},
        {"right of the texts' ends", {{400, halfway + 20, 0}, {575, halfway - 120, 0}}, halfway},
        {"below the scales line", {{340, halfway - 16, 0}, {515, halfway - 120, 0}}, halfway},
    };
    for (const auto& c : cases) {
        sheettest::StepDrawing drawing(site.input(), Language::Russian);
        writeTitleAndScales(drawing.sheet, site.project().getSectionLines().at(sheettest::kSectionName),
                            sheettest::kSectionName, site.result(), outer, c.conventions);
        const QJsonObject read = drawing.read(file("beside.dxf"));
        const QJsonObject title = textReading(read, QStringLiteral("Разрез по линии:  1 - 1'"));
        const QJsonObject scales = textReading(read, QStringLiteral("Масштабы: верт. 1: 100 гориз. 1: 500"));
        EXPECT_NEAR(coordinate(title, "insert", 1), c.titleY, 1e-3) << c.what;
        EXPECT_NEAR(coordinate(scales, "insert", 1), c.titleY - 10, 1e-3) << c.what;
    }
}

TEST_F(SheetSteps, ASectionWithoutRulerMarksGetsNoTitle)
{
    sheettest::StepDrawing drawing(site.input(), Language::Russian);
    writeTitleAndScales(drawing.sheet, {}, sheettest::kSectionName, SectionCalcResult{},
                        {{-15, 400, 0}, {585, -50, 0}}, std::nullopt);
    EXPECT_TRUE(entitiesOfType(drawing.read(file("untitled.dxf")), QStringLiteral("MTEXT")).empty());
}

} // namespace
} // namespace kv
