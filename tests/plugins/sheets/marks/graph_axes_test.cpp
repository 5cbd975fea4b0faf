/*
 * Draws graph axes and curves into a drawing and checks the entities read back from the saved
 * file. The first test builds its axes by hand and passes them straight to the drawing functions.
 * The second hands over a section result holding a ruler, a borehole position and a graph frame,
 * and expects the depth axis to follow from those three. Both compare sequences as well as values,
 * so the order in which lines and texts are written is part of what they hold fixed.
 */
#include "plugins/sheets/section/graph_axes.h"

#include "plugins/sheets/marks/marks_fixture.h"
#include "plugins/sheets/section/borehole_columns.h"

#include <QSet>
#include <QStringList>

namespace kv::test {
namespace {

TEST_F(SheetDrawing, AnAxisWritesItsLineArrowTicksLabelsAndCaption)
{
    // The arrow head's tip is the axis end (50, 0), and its other two corners lie 3 back and 1 to
    // either side. The two empty braces leave the axis without labels and ticks.
    SheetGraphAxis bare{{0, 0, 0},  {50, 0, 0}, {52, 1, 0}, {{50, 0, 0}, {47, 1, 0}, {47, -1, 0}},
                        L"qc, МПа", {},         {}};
    SheetGraphAxis scaled = bare;
    scaled.start = {0, 10, 0};
    // Given as 5, 10 but expected back as 10, 5: the texts sort character by character, and "1"
    // comes before "5".
    scaled.labels = {{L"5", {25, 12, 0}}, {L"10", {50, 12, 0}}};
    scaled.ticks = {{{25, 10, 0}, {25, 11, 0}}};
    const QJsonArray entities = draw([&](SectionSheet& sheet) {
        drawGraphAxes(sheet, {bare});
        writeGraphCurves(sheet, {{{{0, 0, 0}, {10, 5, 0}, {20, 3, 0}}, {1, 0, 0}}});
    });
    const std::vector<QJsonObject> lines = entitiesOf(entities, "LINE");
    ASSERT_EQ(lines.size(), 1u) << "an axis without ticks";
    EXPECT_EQ(lines[0]["points"].toArray(), pointsOf({{0, 0}, {50, 0}}));
    EXPECT_EQ(lines[0]["layer"].toString(), QString::fromStdWString(kLinesLayer));
    const std::vector<QJsonObject> arrows = entitiesOf(entities, "SOLID");
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_EQ(arrows[0]["layer"].toString(), QStringLiteral("0")) << "the arrow stays on the current layer";
    const std::vector<QJsonObject> texts = entitiesOf(entities, "TEXT");
    ASSERT_EQ(texts.size(), 1u) << "an axis without labels writes its caption only";
    EXPECT_EQ(texts[0]["text"].toString(), QStringLiteral("qc, МПа"));
    EXPECT_EQ(texts[0]["points"].toArray(), pointsOf({{52, 1}}));
    EXPECT_DOUBLE_EQ(texts[0]["height"].toDouble(), 1.5);
    const std::vector<QJsonObject> curves = entitiesOf(entities, "LWPOLYLINE");
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_EQ(curves[0]["points"].toArray(), pointsOf({{0, 0}, {10, 5}, {20, 3}}));
    // Colour parts run from 0 to 1 in the curve and from 0 to 255 in the drawing, so {1, 0, 0}
    // reads back as 255, 0, 0.
    EXPECT_EQ(curves[0]["rgb"].toArray(), (QJsonArray{255, 0, 0}));
    EXPECT_DOUBLE_EQ(curves[0]["width"].toDouble(), 1);

    const QJsonArray withScale = draw([&](SectionSheet& sheet) { drawGraphAxes(sheet, {scaled}); });
    QStringList written;
    for (const QJsonObject& text : entitiesOf(withScale, "TEXT"))
        written << text["text"].toString();
    EXPECT_EQ(written, (QStringList{"10", "5", "qc, МПа"}))
        << "labels in the order of their texts, then the caption";
    // One line for the axis and one for its single tick.
    EXPECT_EQ(entitiesOf(withScale, "LINE").size(), 2u);
}

// A graph 10 units a metre beside a column whose mouth lies at 100: ticks every metre down to the
// frame's bottom, short of the arrow head.
TEST_F(SheetDrawing, APlacedGraphShowsItsFrameAndItsDepthAxis)
{
    SectionCalcResult result;
    // These two marks carry the scale: one metre between 99 and 100 covers 10 units on the sheet,
    // from 90 to 100.
    result.ruler.marks = {{L"99.0", {99, 90}}, {L"100.0", {100, 100}}};
    result.positions[{L"1", 2}] = {0, 100};
    // The rectangle reads as left, bottom, width and height: it spans 110.5 to 210.5 across and 40
    // to 117 upwards.
    result.staticGraphs[{L"1", 2}] = {0, PlaneRect(110.5f, 40, 100, 77)};
    const QJsonArray entities = draw([&](SectionSheet& sheet) { writeStaticGraphs(sheet, result); });

    // The frame may be written as either polyline type, so both are gathered before counting.
    std::vector<QJsonObject> frames = entitiesOf(entities, "POLYLINE");
    const std::vector<QJsonObject> light = entitiesOf(entities, "LWPOLYLINE");
    frames.insert(frames.end(), light.begin(), light.end());
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0]["layer"].toString(), QString::fromStdWString(kLinesLayer));
    // Sets make the check independent of the corner the frame starts at and of a repeated closing
    // point.
    QSet<double> xs, ys;
    for (const QJsonValue& point : frames[0]["points"].toArray()) {
        xs.insert(point.toArray().at(0).toDouble());
        ys.insert(point.toArray().at(1).toDouble());
    }
    EXPECT_EQ(xs, (QSet<double>{110.5, 210.5}));
    EXPECT_EQ(ys, (QSet<double>{40, 117}));

    std::vector<QJsonArray> lines;
    for (const QJsonObject& line : entitiesOf(entities, "LINE"))
        lines.push_back(line["points"].toArray());
    std::vector<QJsonArray> expected{pointsOf({{110.5, 100}, {110.5, 40}})};
    QStringList labels;
    // The axis is 60 units long, which is 6 metres, yet the last tick is at depth 5 (y = 50); one
    // at depth 6 would fall on the arrow's tip at y = 40.
    for (int depth = 0; depth <= 5; ++depth) {
        const double y = 100 - depth * 10;
        expected.push_back(pointsOf({{110.5, y}, {111.5, y}}));
        labels << QString::number(depth);
    }
    EXPECT_EQ(lines, expected);
    QStringList written;
    for (const QJsonObject& text : entitiesOf(entities, "TEXT"))
        written << text["text"].toString();
    EXPECT_EQ(written, labels);
    // Index 3 is the label of depth 3, whose tick lies at y = 70 and ends at x = 111.5; the text
    // starts 0.5 right of that end and 0.75 below the tick.
    EXPECT_EQ(entitiesOf(entities, "TEXT").at(3)["points"].toArray(), pointsOf({{112, 69.25}}));
    EXPECT_EQ(entitiesOf(entities, "SOLID").size(), 1u);
}

} // namespace
} // namespace kv::test
