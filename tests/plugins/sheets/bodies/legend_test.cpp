/*
 * Checks where the section's legend is placed and what its three parts draw: the example water
 * mark, the sample signs and the consistency hatches. The fixture supplies two boreholes with
 * their heights and first layers; tests add graphs or water levels, draw, and compare the entities
 * with offsets from the legend's anchor. Caption widths depend on the font, so expected positions
 * come from measure() rather than from constants. The consistency test goes further and reads the
 * ruled lines of the inserted form out of the drawing file through a Python script, to prove that
 * the hatches fill the form's own cells.
 */
#include "plugins/sheets/bodies/bodies_drawing.h"

#include "plugins/sheets/section/legend.h"

#include <QProcess>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace kv::test::bodies {
namespace {

// Two boreholes: "1" at x 0 (Z 120.5) and "2" at x 200 (Z 100), their first layers 3 wide from their
// mouths at y 0 and y −10 down 20.
LayerCell firstLayer(float x, float mouth)
{
    return {
        L"1", L"2.0", {{{x, mouth, 0}, {x + 3, mouth, 0}}}, {{{x, mouth - 20, 0}, {x + 3, mouth - 20, 0}}}};
}

// Both boreholes have a height and a first layer, but no graphs and no water marks. Tests that
// need those add them to result before drawing.
struct LegendDrawing : BodiesDrawing
{
    SectionCalcResult result;
    const std::vector<SectionPointRef> boreholes{{L"1", 1}, {L"2", 2}};

    void SetUp() override
    {
        BodiesDrawing::SetUp();
        // The heights are text, as in the project's records. They matter for the absolute levels:
        // 120.5 and 100 minus the depth of the water.
        for (const auto& [name, z] : {std::pair{L"1", L"120.5"}, std::pair{L"2", L"100"}}) {
            PointEntry point;
            point.records.push_back({});
            point.records.back().z = z;
            project.addPoint(name, point);
        }
        // Borehole "2" is the last one, and its layer spans x 200 to 203 and y -10 to -30. The
        // anchors expected below are worked out from these numbers.
        result.columns[{L"1", 1, false}] = {firstLayer(0, 0)};
        result.columns[{L"2", 1, false}] = {firstLayer(200, -10)};
    }
};

/// The legend's anchor, 3 left of the tip of the example water mark's triangle.
QJsonArray legendAnchor(const QJsonObject& drawing)
{
    const std::vector<QJsonObject> solids = entitiesOf(drawing, "SOLID");
    // An empty array matches no expected anchor, so a missing triangle fails the comparison
    // instead of indexing into nothing.
    if (solids.empty())
        return {};
    // The second vertex is the tip. With the anchor at x 10 it lies at x 13, hence the 3 taken off
    // here.
    const QJsonArray tip = solids[0]["vertices"].toArray()[1].toArray();
    return {tip[0].toDouble() - 3, tip[1], tip[2]};
}

TEST_F(LegendDrawing, TheLegendStandsRightOfTheLastBoreholeOrItsGraph)
{
    const struct
    {
        const char* name;
        std::map<std::wstring, PlaneRect> graphs;
        QJsonArray anchor;
    } cases[] = {
        // 30 right of and 30 below the lower edge of the last column's first layer.
        {"no graphs", {}, QJsonArray{230, -60, 0}},
        // 30 below the top of the last borehole's graph, at its right edge.
        {"the last borehole's graph", {{L"2", PlaneRect(300, -50, 100, 80)}}, QJsonArray{400, 0, 0}},
        {"a graph left of the column's anchor",
         {{L"2", PlaneRect(150, -50, 40, 80)}},
         QJsonArray{230, -60, 0}},
        // Graphs, but none of the last borehole: right of the top of its first layer.
        {"another borehole's graph", {{L"1", PlaneRect(10, -50, 40, 80)}}, QJsonArray{233, -10, 0}},
    };
    for (const auto& c : cases) {
        // The result is shared by all the cases, so graphs of the previous one have to go first.
        result.staticGraphs.clear();
        for (const auto& [name, frame] : c.graphs)
            result.staticGraphs[{name, 1, false}] = {0, frame, {}};
        SheetBox box;
        const QJsonObject drawing =
            draw([&](SectionSheet& sheet) { box = writeLegend(sheet, boreholes, result); });
        EXPECT_EQ(legendAnchor(drawing), c.anchor) << c.name;
        const float x = float(c.anchor[0].toDouble()), y = float(c.anchor[1].toDouble());
        // The water caption is measured 30 right of the anchor, and the returned box has to follow
        // its extent.
        const TextExtent caption =
            measure(L"Абс. отметка установившегося уровня подземной воды", {x + 30, y, 0});
        EXPECT_NEAR(box.upperLeft.x, caption.upperLeft.x, 1e-4) << c.name;
        EXPECT_NEAR(box.lowerRight.x, caption.lowerRight.x, 1e-4) << c.name;
        EXPECT_NEAR(box.upperLeft.y, caption.upperLeft.y, 1e-4) << c.name;
        const std::vector<QJsonObject> inserts = entitiesOf(drawing, "INSERT");
        ASSERT_EQ(inserts.size(), 1u) << c.name;
        // The consistency form is inserted 10 right of and 70 below the anchor.
        EXPECT_EQ(inserts[0]["insert"].toArray(), (QJsonArray{x + 10, y - 70, 0})) << c.name;
    }
}

TEST_F(LegendDrawing, WithoutWaterTheExampleShowsTheDefaultLevelOfTheFirstBorehole)
{
    const QJsonObject drawing =
        draw([&](SectionSheet& sheet) { writeWaterLegend(sheet, boreholes, result, 10, 20); });
    const std::vector<QJsonObject> texts = entitiesOf(drawing, "MTEXT");
    ASSERT_EQ(texts.size(), 4u);
    // The absolute level is the first borehole's height less the default depth: 120.5 - 8.2 =
    // 112.30, written with two decimals. Borehole "2" would give 91.80.
    const std::vector<std::pair<QString, QJsonArray>> expected{
        {"8.2", {17.5, 22, 0}}, {"01.01.2019", {24.5, 17.5, 0}}, {"112.30", {27, 22, 0}}};
    // Only the three texts of the mark are compared; the fourth is the date caption, which other
    // tests cover.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(texts[i]["text"].toString(), expected[i].first);
        EXPECT_EQ(texts[i]["insert"].toArray(), expected[i].second) << i;
        EXPECT_EQ(texts[i]["layer"].toString(), qs(kTextLayer));
        EXPECT_TRUE(texts[i]["rgb"].isNull());
    }
    const std::vector<QJsonObject> solids = entitiesOf(drawing, "SOLID");
    ASSERT_EQ(solids.size(), 1u);
    // A SOLID has four corners, so the triangle repeats its third one.
    EXPECT_EQ(solids[0]["vertices"].toArray(),
              (QJsonArray{QJsonArray{11.5, 21.5, 0}, QJsonArray{13, 20, 0}, QJsonArray{14.5, 21.5, 0},
                          QJsonArray{14.5, 21.5, 0}}));
    EXPECT_EQ(solids[0]["layer"].toString(), qs(kLinesLayer));
}

TEST_F(LegendDrawing, TheCaptionsStandOnTheMeasuredWaterCaptionAndOnlyTheMarkTurnsBlue)
{
    // The levels are chosen so that each candidate gives another result: 117.00 for the first
    // borehole, 97.75 for the first level of the last one and 91.00 for its second level.
    result.waterMarks[{L"1", 1, false}] = {{L"3.5", L"12.05.2020", {}}};
    result.waterMarks[{L"2", 1, false}] = {{L"2.25", L"14.05.2020", {}}, {L"9", L"15.05.2020", {}}};
    settings.set(kIsBlueLabelIgk, true);
    SheetBox box;
    const QJsonObject drawing =
        draw([&](SectionSheet& sheet) { box = writeWaterLegend(sheet, boreholes, result, 10, 20); });
    // The caption's measured extent fixes the other positions: its left and right ends bound the
    // underline and centre the date caption.
    const TextExtent caption = measure(L"Абс. отметка установившегося уровня подземной воды", {40, 20, 0});
    EXPECT_NEAR(box.upperLeft.x, caption.upperLeft.x, 1e-4);
    EXPECT_NEAR(box.lowerRight.y, caption.lowerRight.y, 1e-4);
    const float left = caption.upperLeft.x, right = caption.lowerRight.x;

    const QJsonArray blue{0, 0, 255};
    const std::vector<QJsonObject> texts = entitiesOf(drawing, "MTEXT");
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0]["text"].toString(), QStringLiteral("2.25")) << "the last point's first level";
    EXPECT_EQ(texts[1]["text"].toString(), QStringLiteral("14.05.2020"));
    // 100 - 2.25 = 97.75, from the height of the same borehole that supplied the depth.
    EXPECT_EQ(texts[2]["text"].toString(), QStringLiteral("97.75"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(texts[i]["rgb"].toArray(), blue) << i;
    EXPECT_EQ(texts[3]["text"].toString(), QStringLiteral("Дата замера"));
    EXPECT_NEAR(at(texts[3], "insert", 0), (left + right) / 2, 1e-4) << "centred under the water caption";
    EXPECT_NEAR(at(texts[3], "insert", 1), 17.5, 1e-5);
    // The date caption is a text block as wide as the water caption, so it stays centred for
    // whatever width the font gives.
    EXPECT_NEAR(texts[3]["width"].toDouble(), right - left, 1e-4);
    EXPECT_TRUE(texts[3]["rgb"].isNull());

    EXPECT_EQ(entitiesOf(drawing, "SOLID")[0]["rgb"].toArray(), blue);
    const std::vector<QJsonObject> lines = entitiesOf(drawing, "LINE");
    ASSERT_EQ(lines.size(), 3u);
    // The short line continues the mark upwards from the middle of the triangle's upper side at y
    // 21.5; the next one runs level with the tip at y 20. Both belong to the mark and turn blue
    // with it.
    EXPECT_EQ(lines[0]["start"].toArray(), (QJsonArray{13, 21.5, 0}));
    EXPECT_EQ(lines[0]["end"].toArray(), (QJsonArray{13, 22.5, 0}));
    EXPECT_EQ(lines[1]["start"].toArray(), (QJsonArray{15.5, 20, 0}));
    EXPECT_EQ(lines[1]["end"].toArray(), (QJsonArray{32.5, 20, 0}));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(lines[i]["rgb"].toArray(), blue) << i;
    // The underline reaches 3 past the caption's right end.
    EXPECT_NEAR(at(lines[2], "start", 0), left, 1e-4);
    EXPECT_NEAR(at(lines[2], "end", 0), right + 3, 1e-4);
    EXPECT_EQ(at(lines[2], "end", 1), 20);
    EXPECT_TRUE(lines[2]["rgb"].isNull());
    EXPECT_EQ(lines[2]["layer"].toString(), qs(kLinesLayer));

    const std::vector<QJsonObject> captions = entitiesOf(drawing, "TEXT");
    ASSERT_EQ(captions.size(), 1u);
    // The text is written at the box's upper left corner and not at the point (40, 20) used for
    // measuring.
    EXPECT_NEAR(at(captions[0], "insert", 0), left, 1e-4);
    EXPECT_NEAR(at(captions[0], "insert", 1), caption.upperLeft.y, 1e-4) << "its base line on the box's top";
    EXPECT_TRUE(captions[0]["rgb"].isNull());
    EXPECT_EQ(captions[0]["layer"].toString(), qs(kTextLayer));
}

TEST_F(LegendDrawing, TheSampleExamplesStandBelowTheAnchorInTheReportLanguage)
{
    // Without this setting the number checks at the end of the loop would have no ground; it asks
    // for numbers beside the signs.
    settings.set(kIsNumberTestsSection, true);
    for (const auto& [captionLanguage, disturbed, monolith] :
         {std::tuple{Language::Russian, "Точка отбора образца с нарушенной структурой",
                     "Точка отбора образца с ненарушенной структурой"},
          std::tuple{Language::Ukrainian, "Точка відбору зразка з порушеною структурою",
                     "Точка відбору зразка з непорушеною структурою"}}) {
        // The language is read while drawing, so it is set before each draw.
        language = captionLanguage;
        const QJsonObject drawing = draw([](SectionSheet& sheet) { writeSampleLegend(sheet, 10, 20); });
        const std::vector<QJsonObject> captions = entitiesOf(drawing, "TEXT");
        ASSERT_EQ(captions.size(), 2u);
        EXPECT_EQ(captions[0]["text"].toString(), QString::fromUtf8(disturbed));
        // The captions stand 30 right of the anchor and 10 and 15 below it: from (10, 20) to (40,
        // 10) and (40, 5).
        EXPECT_EQ(captions[0]["insert"].toArray(), (QJsonArray{40, 10, 0}));
        EXPECT_EQ(captions[1]["text"].toString(), QString::fromUtf8(monolith));
        EXPECT_EQ(captions[1]["insert"].toArray(), (QJsonArray{40, 5, 0}));
        const std::vector<QJsonObject> lines = entitiesOf(drawing, "LINE");
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0]["start"].toArray(), (QJsonArray{22, 10, 0}));
        EXPECT_EQ(lines[1]["end"].toArray(), (QJsonArray{37, 5, 0}));
        // The two signs, each with its number.
        const std::vector<QJsonObject> signs = entitiesOf(drawing, "SOLID");
        ASSERT_EQ(signs.size(), 2u);
        EXPECT_EQ(signs[0]["vertices"].toArray()[0].toArray(), (QJsonArray{12.5, 10, 0}));
        EXPECT_EQ(signs[1]["vertices"].toArray()[0].toArray(), (QJsonArray{12.5, 5, 0}));
        QStringList numbers;
        for (const QJsonObject& text : entitiesOf(drawing, "MTEXT"))
            numbers << text["text"].toString();
        EXPECT_EQ(numbers, (QStringList{"1", "2"}));
    }
}

TEST_F(LegendDrawing, TheUkrainianLegendWritesItsCaptions)
{
    language = Language::Ukrainian;
    const QJsonObject drawing =
        draw([&](SectionSheet& sheet) { writeWaterLegend(sheet, boreholes, result, 0, 0); });
    EXPECT_EQ(entitiesOf(drawing, "TEXT")[0]["text"].toString(),
              QStringLiteral("Абс. відмітка сталого рівня підземної води"));
    // Index 3 follows the depth, the date and the absolute level of the mark.
    EXPECT_EQ(entitiesOf(drawing, "MTEXT")[3]["text"].toString(), QStringLiteral("Дата заміру"));
}

TEST(LegendCell, SevenCellsOfFiveDownTheLegendsRightColumn)
{
    // Cells are numbered from 1, and the corners go upper left, upper right, lower right, lower
    // left. The hatch test relies on this order to pair corners with loop edges.
    const std::array<SpacePoint, 4> first = legendCellRect({0, 0, 0}, 1);
    const std::array<SpacePoint, 4> expectedFirst{
        {{65.9305f, 35.035f, 0}, {68.6797f, 35.035f, 0}, {68.6797f, 30.035f, 0}, {65.9305f, 30.035f, 0}}};
    // Cell 7 lies six steps of 5 below the first: 35.035 - 30 = 5.035, and the base point's y of
    // -5 makes it 0.035. The x values shift by 10.
    const std::array<SpacePoint, 4> last = legendCellRect({10, -5, 0}, 7);
    const std::array<SpacePoint, 4> expectedLast{
        {{75.9305f, 0.035f, 0}, {78.6797f, 0.035f, 0}, {78.6797f, -4.965f, 0}, {75.9305f, -4.965f, 0}}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(first[i].x, expectedFirst[i].x, 1e-4);
        EXPECT_NEAR(first[i].y, expectedFirst[i].y, 1e-4);
        EXPECT_NEAR(last[i].x, expectedLast[i].x, 1e-4);
        EXPECT_NEAR(last[i].y, expectedLast[i].y, 1e-4);
    }
}

/// The line segments of a block of the drawing: lines and the edges of polylines.
std::vector<std::array<double, 4>> blockSegments(const QString& path, const QString& block)
{
    static const QString kScript = QStringLiteral(R"py(
import sys, json, ezdxf
doc = ezdxf.readfile(sys.argv[1])
out = []
for e in doc.blocks.get(sys.argv[2]):
    if e.dxftype() == "LINE":
        out.append([e.dxf.start[0], e.dxf.start[1], e.dxf.end[0], e.dxf.end[1]])
    elif e.dxftype() in ("LWPOLYLINE", "POLYLINE"):
        ps = [p[:2] for p in (e.get_points("xy") if e.dxftype() == "LWPOLYLINE" else e.points())]
        n = len(ps) if e.is_closed else len(ps) - 1
        out += [[ps[i][0], ps[i][1], ps[(i + 1) % len(ps)][0], ps[(i + 1) % len(ps)][1]] for i in range(n)]
print(json.dumps(out))
)py");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), kScript, path, block});
    // The output is complete only once the process has ended. If the script fails, what it prints
    // is no valid JSON, the loop runs zero times and the caller gets an empty list, which it has
    // to check for.
    python.waitForFinished(120000);
    std::vector<std::array<double, 4>> segments;
    for (const QJsonValue value : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        const QJsonArray s = value.toArray();
        segments.push_back({s[0].toDouble(), s[1].toDouble(), s[2].toDouble(), s[3].toDouble()});
    }
    return segments;
}

/// Whether a ruled segment of the form runs along the edge from a to b.
bool ruled(const std::vector<std::array<double, 4>>& segments, const SpacePoint& a, const SpacePoint& b)
{
    const auto on = [](const std::array<double, 4>& s, const SpacePoint& p) {
        // The cross product is zero for a point on the segment's line, and the dot product tells
        // how far along it lies. Nothing is divided by the length, so length holds its square: for
        // (0, 0) to (10, 0) and the point (4, 0), cross is 0 and along is 40 of 100.
        const double cross = (s[2] - s[0]) * (p.y - s[1]) - (s[3] - s[1]) * (p.x - s[0]);
        const double along = (p.x - s[0]) * (s[2] - s[0]) + (p.y - s[1]) * (s[3] - s[1]);
        const double length = (s[2] - s[0]) * (s[2] - s[0]) + (s[3] - s[1]) * (s[3] - s[1]);
        return std::abs(cross) < 1e-3 && along > -1e-3 && along < length + 1e-3;
    };
    return std::any_of(segments.begin(), segments.end(), [&](const auto& s) { return on(s, a) && on(s, b); });
}

TEST_F(LegendDrawing, TheSevenConsistencyHatchesFillTheTemplatesRuledCells)
{
    for (const Language templateLanguage : {Language::Russian, Language::Ukrainian}) {
        language = templateLanguage;
        const QJsonObject drawing = draw([](SectionSheet& sheet) { writeConsistencyLegend(sheet, 100, 50); });
        const std::vector<QJsonObject> inserts = entitiesOf(drawing, "INSERT");
        ASSERT_EQ(inserts.size(), 1u);
        EXPECT_EQ(inserts[0]["insert"].toArray(), (QJsonArray{110, -20, 0}));
        // The block's name is taken from the insert, so the check follows whichever template the
        // language selected.
        const std::vector<std::array<double, 4>> form = blockSegments(path, inserts[0]["name"].toString());
        // An empty list would make every edge below look unruled, so a failed script is reported
        // here once.
        ASSERT_FALSE(form.empty());

        const std::vector<QJsonObject> hatches = entitiesOf(drawing, "HATCH");
        ASSERT_EQ(hatches.size(), 7u);
        const QStringList patterns{"LINE", "LINE", "LINE", "ANSI31", "ANSI31", "ANSI31", "SOLID"};
        // Read again for each language, since the handles belong to the drawing just made.
        const QJsonObject hatchDetails = details()["hatches"].toObject();
        for (int cell = 1; cell <= 7; ++cell) {
            const QJsonObject& hatch = hatches[std::size_t(cell - 1)];
            EXPECT_EQ(hatch["pattern"].toString(), patterns[cell - 1])
                << "consistency code 3 is hatched here";
            EXPECT_EQ(hatch["layer"].toString(), qs(kHatchLayer));
            // The base point is where the form was inserted, the anchor (100, 50) moved by 10 and
            // -70. Hatches are expected in the order of the cells.
            const std::array<SpacePoint, 4> corners = legendCellRect({110, -20, 0}, cell);
            const QJsonArray loop =
                hatchDetails[hatch["handle"].toString()].toObject()["loops"].toArray()[0].toArray();
            ASSERT_EQ(loop.size(), 4) << cell;
            for (int i = 0; i < 4; ++i) {
                // The first two numbers of edge i are its starting point, which has to be corner
                // i.
                EXPECT_NEAR(loop[i].toArray()[0].toDouble(), corners[std::size_t(i)].x, 1e-4) << cell;
                EXPECT_NEAR(loop[i].toArray()[1].toDouble(), corners[std::size_t(i)].y, 1e-4) << cell;
                // The form's own cell, relative to its base point.
                const SpacePoint& a = corners[std::size_t(i)];
                const SpacePoint& b = corners[std::size_t((i + 1) % 4)];
                // Subtracting the insertion point (110, -20) takes the corner back into the
                // block's coordinates. This is a plain shift, so it holds for a form inserted
                // unscaled and unrotated.
                EXPECT_TRUE(ruled(form, {a.x - 110, a.y + 20, 0}, {b.x - 110, b.y + 20, 0}))
                    << "cell " << cell << " edge " << i;
            }
        }
    }
}

} // namespace
} // namespace kv::test::bodies
