/*
 * Checks the steps that draw borehole columns, layer labels, water levels and sample marks on a
 * section sheet. Most tests build a small section result by hand, draw one step and compare the
 * entities read back with exact coordinates; the last one calculates its section from project
 * data. Project points matter beside the result, because elevations are worked out from the
 * point's own elevation. The sheet reads the settings at drawing time, so a test can draw one
 * result several times under different switches.
 */
#include "plugins/sheets/section/borehole_columns.h"

#include "constants/settings_keys.h"
#include "geology/project_fixture.h"
#include "geology/section/section_builders.h"
#include "geology/section/section_calculation.h"
#include "plugins/sheets/marks/marks_fixture.h"

#include <QSet>

namespace kv::test {
namespace {

// Accepts the line type under its English or its Russian name.
bool isDashed(const QJsonObject& line)
{
    const QString type = line["linetype"].toString();
    return type == QStringLiteral("DASHEDX2") || type == QStringLiteral("штриховаяX2");
}

/// The texts of a type by their first point, as "x,y" → entity.
std::map<QString, QJsonObject> textsByPoint(const QJsonArray& entities, const QString& type)
{
    // Two texts at one point would leave just the later one, which the callers notice through the
    // size of the map. QString::number drops trailing zeros, so keys read "92.5,76" and not
    // "92.5,76.0".
    std::map<QString, QJsonObject> texts;
    for (const QJsonObject& text : entitiesOf(entities, type)) {
        const QJsonArray point = text["points"].toArray().at(0).toArray();
        texts[QString::number(point.at(0).toDouble()) + "," + QString::number(point.at(1).toDouble())] = text;
    }
    return texts;
}

TEST_F(SheetDrawing, ColumnBoxesShowEachLayerBottomWithItsDepthAndElevation)
{
    // The elevations below come from here: 120.5 - 2.5 = 118.00 and 120.5 - 7 = 113.50.
    addPoint(L"1", L"120.5");
    addPoint(L"V", L"50", ExcavationKind::Virtual);
    SectionCalcResult result;
    // The level down to which the dashed continuations under the columns run.
    result.ruler.bottom = -10;
    result.columns[{L"1", 1}] = {layerCell(100.5f, 100, 75, L"2.5"), layerCell(100.5f, 75, 30, L"7")};
    // The depth text is no number on purpose, so the virtual point shows its own elevation, 50.00,
    // unreduced.
    result.columns[{L"V", 4}] = {layerCell(300.5f, 100, 80, L"глина")};
    const QJsonArray entities = draw([&](SectionSheet& sheet) { writeColumnBoxes(sheet, result); });

    // The borehole's two box outlines and its column line 0.5 wide; the virtual point has neither.
    const std::vector<QJsonObject> polylines = entitiesOf(entities, "POLYLINE");
    ASSERT_EQ(polylines.size(), 3u);
    // A box is 3 wide, from 100.5 to 103.5, and its outline repeats the first corner to close.
    EXPECT_EQ(polylines[0]["points"].toArray(),
              pointsOf({{100.5, 100}, {103.5, 100}, {103.5, 75}, {100.5, 75}, {100.5, 100}}));
    EXPECT_EQ(polylines[1]["points"].toArray(),
              pointsOf({{100.5, 75}, {103.5, 75}, {103.5, 30}, {100.5, 30}, {100.5, 75}}));
    // The column line runs along the left edge over all the boxes, from the top of the first to
    // the bottom of the last.
    EXPECT_EQ(polylines[2]["points"].toArray(), pointsOf({{100.5, 100}, {100.5, 30}}));
    EXPECT_DOUBLE_EQ(polylines[0]["width"].toDouble(), 0);
    EXPECT_DOUBLE_EQ(polylines[2]["width"].toDouble(), 0.5);

    // Depth left of the box bottom, elevation right of it; a depth that is no number leaves Z.
    const std::map<QString, QString> expectedTexts = {{"92.5,76", "2.5"},    {"106.5,76", "118.00"},
                                                      {"92.5,31", "7"},      {"106.5,31", "113.50"},
                                                      {"292.5,81", "глина"}, {"306.5,81", "50.00"}};
    // Depths stand 8 left and elevations 6 right of the column's x, both 1 above the layer bottom:
    // for 100.5 and 75 that gives 92.5,76 and 106.5,76.
    const std::map<QString, QJsonObject> texts = textsByPoint(entities, "TEXT");
    ASSERT_EQ(texts.size(), expectedTexts.size());
    for (const auto& [at, text] : expectedTexts) {
        ASSERT_EQ(texts.count(at), 1u) << at.toStdString();
        EXPECT_EQ(texts.at(at)["text"].toString(), text);
        EXPECT_DOUBLE_EQ(texts.at(at)["height"].toDouble(), 2.5);
        EXPECT_EQ(texts.at(at)["layer"].toString(), QString::fromStdWString(kTextLayer));
    }

    // A tick under each box; the virtual point's column line and both continuations are dashed.
    std::vector<QJsonArray> solid, dashed;
    for (const QJsonObject& line : entitiesOf(entities, "LINE")) {
        EXPECT_EQ(line["layer"].toString(), QString::fromStdWString(kLinesLayer));
        (isDashed(line) ? dashed : solid).push_back(line["points"].toArray());
    }
    // Each tick reaches from 2.5 left to 5.5 right of the column's x, at the height of the layer
    // bottom.
    EXPECT_EQ(solid,
              (std::vector<QJsonArray>{pointsOf({{98, 75}, {106, 75}}), pointsOf({{98, 30}, {106, 30}}),
                                       pointsOf({{298, 80}, {306, 80}})}));
    // The borehole adds its continuation from 30 to -10; the virtual point adds its column line
    // from 100 to 80 and then its continuation.
    EXPECT_EQ(dashed, (std::vector<QJsonArray>{pointsOf({{100.5, 30}, {100.5, -10}}),
                                               pointsOf({{300.5, 100}, {300.5, 80}}),
                                               pointsOf({{300.5, 80}, {300.5, -10}})}));
}

TEST_F(SheetDrawing, ColumnLabelsStandBesideTheirLayerBottoms)
{
    SectionCalcResult result;
    // No columns are given: the labels take their place from these marks alone.
    result.skeletonMarks[{L"1", 1}] = {{L"ИГЭ-1", {100.5f, 75, 0}}, {L"ИГЭ-2а", {100.5f, 30, 0}}};
    const QJsonArray entities = draw([&](SectionSheet& sheet) { writeColumnLabels(sheet, result); });
    const std::vector<QJsonObject> texts = entitiesOf(entities, "TEXT");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]["text"].toString(), QStringLiteral("ИГЭ-1"));
    // A label stands 7 right of its mark and 4 below it: 100.5 + 7 = 107.5 and 75 - 4 = 71.
    EXPECT_EQ(texts[0]["points"].toArray(), pointsOf({{107.5, 71}}));
    EXPECT_EQ(texts[1]["text"].toString(), QStringLiteral("ИГЭ-2а"));
    EXPECT_EQ(texts[1]["points"].toArray(), pointsOf({{107.5, 26}}));
    EXPECT_EQ(texts[1]["layer"].toString(), QString::fromStdWString(kTextLayer));
}

TEST_F(SheetDrawing, AWaterMarkShowsItsSignDepthElevationAndDate)
{
    addPoint(L"1", L"120.5");
    settings.flags[kIsBlueLabelSection.key] = true;
    SectionCalcResult result;
    // The offsets checked below count from this mark at 10, 50. The elevation shown is the point's
    // less the depth: 120.5 - 3.2 = 117.30.
    result.waterMarks[{L"1", 1}] = {{L"3.2", L"12.05.2024", {10, 50, 0}}};
    const QJsonArray entities = draw([&](SectionSheet& sheet) { writeWaterLevels(sheet, result); });

    const QJsonArray blue{0, 0, 255};
    const std::vector<QJsonObject> solids = entitiesOf(entities, "SOLID");
    ASSERT_EQ(solids.size(), 1u);
    // A triangle pointing down, its tip 3 right of the mark and exactly at the water level. A
    // SOLID has four corners, so the last one is repeated.
    EXPECT_EQ(solids[0]["points"].toArray(), pointsOf({{11.5, 51.5}, {13, 50}, {14.5, 51.5}, {14.5, 51.5}}));
    EXPECT_EQ(solids[0]["rgb"].toArray(), blue);
    const std::vector<QJsonObject> lines = entitiesOf(entities, "LINE");
    ASSERT_EQ(lines.size(), 2u);
    // A short stem on the middle of the triangle's upper edge.
    EXPECT_EQ(lines[0]["points"].toArray(), pointsOf({{13, 51.5}, {13, 52.5}}));
    // The shelf at the water level, with the depth above it and the date below.
    EXPECT_EQ(lines[1]["points"].toArray(), pointsOf({{15.5, 50}, {23, 50}}));
    EXPECT_EQ(lines[1]["rgb"].toArray(), blue);

    // Elevation and date stand on the lines layer, as the drawings have always had them.
    const std::map<QString, std::pair<QString, std::wstring>> expected = {
        {"17.5,52", {"3.2", kTextLayer}},
        {"42,52", {"117.30", kLinesLayer}},
        {"17.5,47.5", {"12.05.2024", kLinesLayer}}};
    const std::map<QString, QJsonObject> texts = textsByPoint(entities, "MTEXT");
    ASSERT_EQ(texts.size(), expected.size());
    for (const auto& [at, text] : expected) {
        ASSERT_EQ(texts.count(at), 1u) << at.toStdString();
        const QJsonObject& mtext = texts.at(at);
        EXPECT_EQ(mtext["text"].toString(), text.first);
        EXPECT_EQ(mtext["layer"].toString(), QString::fromStdWString(text.second));
        EXPECT_EQ(mtext["rgb"].toArray(), blue);
        // Attachment 5 is middle centre, so the points in the map above are the centres of the
        // texts, not their corners.
        EXPECT_EQ(mtext["attachment"].toInt(), 5);
        EXPECT_DOUBLE_EQ(mtext["width"].toDouble(), 15);
        EXPECT_DOUBLE_EQ(mtext["height"].toDouble(), 2.5);
        EXPECT_EQ(mtext["style"].toString(), QStringLiteral("CipherStyle"));
    }
    EXPECT_TRUE(entitiesOf(entities, "POLYLINE").empty()) << "no water line without its setting";
}

// The columns' map orders boreholes by name; on this section "2" stands left of "1" and the
// virtual edge column of "2" right of both, so the line must not follow the names.
TEST_F(SheetDrawing, TheWaterLineRunsFromLeftToRightWhateverTheNames)
{
    // One combination of the two switches with what it has to give.
    struct Case
    {
        bool blueLabels;
        bool blueLine;
        bool lineDrawn;
        QJsonValue colour;
    };
    // The line switch alone decides whether the line is drawn; the label switch decides whether it
    // is blue. With just the line switch on, the line has no colour of its own.
    const Case cases[] = {{true, true, true, QJsonArray{0, 0, 255}},
                          {false, true, true, QJsonValue()},
                          {true, false, false, QJsonValue()},
                          {false, false, false, QJsonValue()}};
    addPoint(L"1", L"100");
    addPoint(L"2", L"101");
    SectionCalcResult result;
    // Map order visits x 380, then 80, then 680, so joining the marks in that order would send the
    // line back to the left.
    result.waterMarks[{L"1", 1}] = {{L"2", L"", {380, 80, 0}}};
    // Two levels in one borehole share an x, and the line passes through both in their stored
    // order, 90 and then 60.
    result.waterMarks[{L"2", 1}] = {{L"1", L"", {80, 90, 0}}, {L"4", L"", {80, 60, 0}}};
    result.waterMarks[{L"2", 4, true}] = {{L"1", L"", {680, 70, 0}}};
    for (const Case& c : cases) {
        settings.flags[kIsBlueLabelSection.key] = c.blueLabels;
        settings.flags[kIsBlueLineSection.key] = c.blueLine;
        const QJsonArray entities = draw([&](SectionSheet& sheet) { writeWaterLevels(sheet, result); });
        const std::vector<QJsonObject> polylines = entitiesOf(entities, "POLYLINE");
        ASSERT_EQ(polylines.size(), c.lineDrawn ? 1u : 0u) << c.blueLabels << c.blueLine;
        // The four marks keep their signs in every case, with or without the line.
        EXPECT_EQ(entitiesOf(entities, "SOLID").size(), 4u);
        if (!c.lineDrawn)
            continue;
        // Each point lies 23.5 right of its mark: 80 becomes 103.5, 380 becomes 403.5 and 680
        // becomes 703.5.
        EXPECT_EQ(polylines[0]["points"].toArray(),
                  pointsOf({{103.5, 90}, {103.5, 60}, {403.5, 80}, {703.5, 70}}));
        EXPECT_EQ(polylines[0]["rgb"], c.colour);
        EXPECT_EQ(polylines[0]["layer"].toString(), QString::fromStdWString(kLinesLayer));
    }
}

TEST_F(SheetDrawing, EachSampleKindHasItsSignAndEverySampleItsNumber)
{
    struct Case
    {
        SampleKind kind;
        QString sign;
        QJsonArray points;
    };
    // A SOLID stores its last two corners crosswise, so the monolith's order fills a square of
    // side 3.5, while the repeated corner makes the disturbed sample a triangle. Kind 5 matches
    // none of the named kinds and has no sign.
    const Case cases[] = {
        {SampleKind::Disturbed, "SOLID", pointsOf({{0.5, 0}, {2.5, 3.5}, {4.5, 0}, {4.5, 0}})},
        {SampleKind::Monolith, "SOLID", pointsOf({{0.5, 0}, {4, 0}, {0.5, 3.5}, {4, 3.5}})},
        {SampleKind::Bulk, "CIRCLE", pointsOf({{2.5, 1.5}})},
        {SampleKind(5), "", {}},
    };
    for (const bool numbers : {true, false}) {
        settings.flags[kIsNumberTestsSection.key] = numbers;
        for (const Case& c : cases) {
            // The mark is drawn at the origin, so the expected points are the offsets of the sign
            // and number themselves.
            const QJsonArray entities = draw([&](SectionSheet& sheet) {
                writeSampleMark(sheet, c.kind, 17, {0, 0, 0});
            });
            // Comparing the whole set of types also catches an entity that does not belong to the
            // kind. With numbers off, the unknown kind has to draw nothing.
            QSet<QString> types;
            for (const QJsonValue entity : entities)
                types.insert(entity.toObject()["type"].toString());
            QSet<QString> expected;
            // The bulk sign is the one made of two entities, an outline and its filling.
            if (c.kind == SampleKind::Bulk)
                expected = {"CIRCLE", "HATCH"};
            else if (!c.sign.isEmpty())
                expected = {c.sign};
            // The number depends on the switch alone, so the kind without a sign still gets it.
            if (numbers)
                expected.insert("MTEXT");
            EXPECT_EQ(types, expected) << int(c.kind);
            // Without a sign there is nothing to index, and at(0) on the empty list would throw.
            if (!c.sign.isEmpty()) {
                const QJsonObject sign = entitiesOf(entities, c.sign).at(0);
                EXPECT_EQ(sign["points"].toArray(), c.points) << int(c.kind);
                // A filled circle puts only its hatch on the layer.
                const QJsonObject filled =
                    c.kind == SampleKind::Bulk ? entitiesOf(entities, "HATCH").at(0) : sign;
                EXPECT_EQ(filled["layer"].toString(), QString::fromStdWString(kLinesLayer));
            }
            if (c.kind == SampleKind::Bulk) {
                EXPECT_DOUBLE_EQ(entitiesOf(entities, "CIRCLE").at(0)["radius"].toDouble(), 2);
                EXPECT_EQ(entitiesOf(entities, "HATCH").at(0)["solid"].toInt(), 1);
            }
            if (numbers) {
                const QJsonObject number = entitiesOf(entities, "MTEXT").at(0);
                EXPECT_EQ(number["text"].toString(), QStringLiteral("17"));
                // The number stands at the same offset for each kind, 7.5 right and 1.5 up.
                EXPECT_EQ(number["points"].toArray(), pointsOf({{7.5, 1.5}}));
                EXPECT_DOUBLE_EQ(number["width"].toDouble(), 10);
                EXPECT_EQ(number["layer"].toString(), QString::fromStdWString(kTextLayer));
            }
        }
    }
}

} // namespace
} // namespace kv::test

namespace kv::test {
namespace {

// With one layer on, every step writes to the current layer.
TEST_F(SheetDrawing, WithOneLayerEverythingGoesToTheCurrentLayer)
{
    addPoint(L"1", L"100");
    // Overrides the separate lines and text layers that the other tests expect.
    input.layers.oneLayer = true;
    // Both switches are turned on so that the optional water line and the sample numbers are
    // written and checked too.
    settings.flags[kIsBlueLineSection.key] = true;
    settings.flags[kIsNumberTestsSection.key] = true;
    SectionCalcResult result;
    result.ruler.marks = {{L"99.0", {99, 90}}, {L"100.0", {100, 100}}};
    result.columns[{L"1", 1}] = {layerCell(100.5f, 100, 70, L"3")};
    result.positions[{L"1", 1}] = {0, 100};
    result.skeletonMarks[{L"1", 1}] = {{L"ИГЭ-1", {100.5f, 70, 0}}};
    result.waterMarks[{L"1", 1}] = {{L"2", L"01.06.2025", {80, 80, 0}}};
    // A bulk sample is chosen because its hatch is otherwise put on the lines layer by a path of
    // its own.
    result.sampleMarks[{L"1", 1}] = {{nullptr, SampleKind::Bulk, L"1", {108, 90, 0}}};
    const PlaneRect graphFrame(110.5f, 60, 50, 57);
    result.staticGraphs[{L"1", 1}] = {
        0, graphFrame,
        buildStaticGraph({graphFrame, 10, ProbeType::I, {{0, 1, 10}, {3, 2, 20}}, {{L"1", 3}}})};
    // The sample marks are drawn for a list of boreholes, while the other steps here take just the
    // result.
    const std::vector<SectionPointRef> boreholes{{L"1", 1}};
    const QJsonArray entities = draw([&](SectionSheet& sheet) {
        writeColumnBoxes(sheet, result);
        writeColumnLabels(sheet, result);
        writeSampleMarks(sheet, boreholes, result);
        writeWaterLevels(sheet, result);
        writeStaticGraphs(sheet, result);
    });
    QSet<QString> types;
    // Layer "0" is required of each entity, and its type is collected, because a step that wrote
    // nothing would pass the layer check unnoticed.
    for (const QJsonValue value : entities) {
        const QJsonObject entity = value.toObject();
        EXPECT_EQ(entity["layer"].toString(), QStringLiteral("0")) << entity["type"].toString().toStdString();
        types.insert(entity["type"].toString());
    }
    // The boxes, texts, water marks, the filled circle's hatch and the graph's curves all came.
    EXPECT_TRUE(
        types.contains(QSet<QString>{"POLYLINE", "LWPOLYLINE", "TEXT", "MTEXT", "LINE", "SOLID", "HATCH"}));
}

} // namespace
} // namespace kv::test

namespace kv::test {
namespace {

// Boreholes "10", "2" and "3" stand on the line in this order, but every map of the calculated
// section begins with "2": the water line still joins the levels as they stand, from left to right.
TEST_F(SheetDrawing, TheWaterLineOfACalculatedSectionFollowsTheLine)
{
    // Names and x positions go together by index, in the order of the line from left to right.
    const wchar_t* const names[] = {L"10", L"2", L"3"};
    const wchar_t* const xs[] = {L"0", L"40", L"100"};
    SectionPoints line;
    for (int i = 0; i < 3; ++i) {
        project->addPoint(names[i], makePoint(ExcavationKind::Borehole, xs[i], L"0", L"150.0"));
        project->addLithology({names[i], L"8.0"}, {L"1", L""});
        // The middle borehole has a different level, so the water line is not flat.
        project->addWaterLevel({names[i], i == 1 ? L"2.5" : L"3.0"},
                               {2024, 6, 1, WaterLevelKind::Appeared, 0});
        // The points are numbered from 1 along the line, independent of their names.
        line.push_back({names[i], i + 1});
    }
    project->addSectionLine(L"Разрез: 1 - 1'", line);
    const ProjectBoreholeLogs logs(*project, Language::Russian);
    const LayerCaseDispatcher dispatcher = makeSectionDispatcher();
    SectionCalculation calculation(logs, makeSectionSource(*project, KV_Modes::Section, settings, {1, 2}),
                                   dispatcher);
    calculation.calcSection({L"Разрез: 1 - 1'"});
    const SectionCalcResult& result = *calculation.results().find(L"Разрез: 1 - 1'");
    // Confirms the premise: the map starts with the middle borehole. If it followed the line, the
    // check below would pass even for a water line drawn in map order.
    ASSERT_EQ(result.waterMarks.begin()->first.name, L"2");

    // Needed just for drawing, so it can be set after the calculation.
    settings.flags[kIsBlueLineSection.key] = true;
    const QJsonArray entities = draw([&](SectionSheet& sheet) { writeWaterLevels(sheet, result); });
    const std::vector<QJsonObject> polylines = entitiesOf(entities, "POLYLINE");
    ASSERT_EQ(polylines.size(), 1u);
    std::vector<double> along;
    // Keeps the x of each point; the order and the spacing along the section are what is checked.
    for (const QJsonValue point : polylines[0]["points"].toArray())
        along.push_back(point.toArray().at(0).toDouble());
    // At 1:500 horizontally (2 units a metre) the levels stand 80 and 120 apart; each point of the
    // line lies at the right of its column's strip, 23.5 right of its water mark.
    const double first = result.positions.at({L"10", 1}).x + 80 + 23.5;
    // The boreholes at 40 and 100 m lie 40 * 2 = 80 and 100 * 2 = 200 units right of the first.
    // Map order would give a list starting at first + 80.
    EXPECT_EQ(along, (std::vector<double>{first, first + 80, first + 200}));
}

} // namespace
} // namespace kv::test
