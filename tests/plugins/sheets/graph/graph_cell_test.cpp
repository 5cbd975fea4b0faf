/*
 * Checks what writeStaticGraphCell leaves in a column drawing: the outline, curves, grid, marker
 * lines and legend. The drawing tests build a cell from sample readings, write it through
 * drawColumn and compare the entities read back as JSON with fixed coordinates or with the cell's
 * own StaticGraph. Many checks rest on the order of writing: the legend comes last, so its texts
 * and frame lines are taken from the end of their lists. The final test calls buildGraphLegend
 * directly, without a drawing.
 */
#include "plugins/sheets/column/graph_cell.h"

#include "constants/settings_keys.h"
#include "plugins/sheets/graph/graph_fixture.h"
#include "plugins/sheets/graph/graph_legend.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace kv::test {
namespace {

QString textOf(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

/// The texts of the drawing in the order written, as "text@x,y".
QStringList placedTexts(const QJsonArray& entities)
{
    QStringList texts;
    for (const QJsonObject& text : entitiesOf(entities, "TEXT")) {
        const QJsonArray at = text["points"].toArray().at(0).toArray();
        // arg prints a double with up to six significant digits and no trailing zeros, so a point
        // (18, -109) becomes "18,-109". The expected marker labels are formatted the same way,
        // which lets whole strings be compared.
        texts << QStringLiteral("%1@%2,%3")
                     .arg(text["text"].toString())
                     .arg(at.at(0).toDouble())
                     .arg(at.at(1).toDouble());
    }
    return texts;
}

/// The points a curve of `readings` passes through on the graph's scales, picking cone or side values.
QJsonArray curvePoints(const std::vector<StaticReading>& readings, const StaticGraph& graph, bool cone)
{
    // One step of the axis covers one mark spacing: with a step of 2, a value of 5 lies 2.5
    // spacings from the zero line. Depth runs downwards, so 9.5 m at a factor of 10 gives y -95.
    const float step = cone ? graph.coneAxis.step : graph.sideAxis.step;
    QJsonArray points;
    for (const StaticReading& r : readings) {
        const double x = (cone ? r.cone : r.side) / step * kStaticGraphMarkSpacing;
        // The callers compare whole arrays for equality, without a tolerance, so the points are
        // rounded to four decimals: 1.23456 becomes 1.2346.
        points.append(
            QJsonArray{std::round(x * 1e4) / 1e4, std::round(-r.depth * graph.depthFactor * 1e4) / 1e4});
    }
    return points;
}

// A column 10 m deep with colours off: the outline reaches down round the legend, the curves run
// through the readings, the side curve and its box are grey, and the legend's underline stays out.
TEST_F(GraphDrawing, AGraphCellWritesOutlineGraphAndLegend)
{
    const std::vector<StaticReading> readings = sampleReadings(9.5f);
    const Ref<IgkStaticGraphCell> cell =
        graphCell(ProbeType::II, readings, 10, {{L"1", 2.5f}, {L"2а", 6}, {L"3", 9.5f}});
    const StaticGraph& graph = cell->graph;
    // The fixed coordinates below hold only for 10 units to the metre, where a column of 10 m ends
    // at y -100; with another factor they would all fail without telling why.
    ASSERT_EQ(graph.depthFactor, 10);
    ASSERT_EQ(graph.markers.size(), 3u);
    const QJsonArray written = drawColumn([&](ColumnSheet& sheet) { writeStaticGraphCell(sheet, *cell); });
    keepLastDrawing(QStringLiteral("graph_cell.dxf"));

    const std::vector<QJsonObject> outlines = entitiesOf(written, "POLYLINE");
    ASSERT_EQ(outlines.size(), 1u);
    // From y -100 the outline slants in by 10 on both sides and reaches -112, one unit below the
    // legend's frame. Number and order of the points count, including the (0, -100) that stands
    // twice at the end.
    EXPECT_EQ(outlines[0]["points"].toArray(),
              pointsOf({{0, 17}, {200, 17}, {200, -100}, {190, -112}, {10, -112}, {0, -100}, {0, -100}}));
    EXPECT_EQ(outlines[0]["layer"].toString(), QStringLiteral("0"));

    const std::vector<QJsonObject> curves = entitiesOf(written, "LWPOLYLINE");
    ASSERT_EQ(curves.size(), 2u) << "each curve lies wholly inside the frame";
    EXPECT_EQ(curves[0]["points"].toArray(), curvePoints(readings, graph, true));
    EXPECT_EQ(curves[1]["points"].toArray(), curvePoints(readings, graph, false));
    EXPECT_TRUE(curves[0]["rgb"].isNull()) << "the cone curve keeps the layer's colour";
    EXPECT_EQ(curves[1]["rgb"].toArray(), (QJsonArray{127, 127, 127}));
    EXPECT_DOUBLE_EQ(curves[0]["width"].toDouble(), 1);

    // Three arrow heads, then the two colour boxes grown by half a unit.
    const std::vector<QJsonObject> solids = entitiesOf(written, "SOLID");
    ASSERT_EQ(solids.size(), 5u);
    EXPECT_TRUE(solids[3]["rgb"].isNull());
    EXPECT_EQ(solids[4]["rgb"].toArray(), (QJsonArray{127, 127, 127}));
    const QJsonArray coneBox = solids[3]["points"].toArray();
    // The first two corners lie 8 apart in x, and the box runs from y -107.5 to -109.5, so it is 2
    // high and stays between the legend's frame lines at -105 and -111.
    EXPECT_DOUBLE_EQ(coneBox.at(1).toArray().at(0).toDouble() - coneBox.at(0).toArray().at(0).toDouble(), 8);
    EXPECT_DOUBLE_EQ(coneBox.at(0).toArray().at(1).toDouble(), -107.5);
    EXPECT_DOUBLE_EQ(coneBox.at(2).toArray().at(1).toDouble(), -109.5);

    const QStringList texts = placedTexts(written);
    // With fewer than four texts the slice below would start before the list and first() could
    // have no element to return, so the test stops here.
    ASSERT_GE(texts.size(), 4);
    EXPECT_EQ(texts.mid(texts.size() - 4, 1).first(), QStringLiteral("Тип зонда: II@18,-109"));
    QStringList legend;
    // Keeps the part before the "@", dropping the position, as only the wording and the order
    // matter here.
    for (const QString& text : texts.mid(texts.size() - 3))
        legend << text.section('@', 0, 0);
    EXPECT_EQ(legend, (QStringList{"qc - Лобовое сопротивление", "f - Боковое сопротивление",
                                   "Условные обозначения"}));
    EXPECT_TRUE(texts.last().endsWith("@17,-104")) << "the title stands a unit above the frame";
    // The labels are looked up anywhere in the list; their place in the writing order is not
    // checked.
    for (const StaticGraphMarker& marker : graph.markers)
        EXPECT_TRUE(texts.contains(QStringLiteral("%1@%2,%3")
                                       .arg(textOf(marker.text))
                                       .arg(marker.labelPoint.x)
                                       .arg(marker.labelPoint.y)));

    // Lines: axes and ticks, the dashed grid, the marker lines and the legend's four frame lines;
    // nothing of the underline.
    std::size_t plain = 0, dashed = 0;
    std::vector<QJsonArray> lines;
    for (const QJsonObject& line : entitiesOf(written, "LINE")) {
        // The dashed type may bear its English or its Russian name, and any other type counts as
        // plain. The conditional yields the counter itself, so the addition raises the chosen one.
        const QString type = line["linetype"].toString();
        (type == "DASHEDX2" || type == QStringLiteral("штриховаяX2") ? dashed : plain) += 1;
        lines.push_back(line["points"].toArray());
    }
    const std::size_t ticks =
        graph.coneAxis.ticks.size() + graph.sideAxis.ticks.size() + graph.depthAxis.ticks.size();
    EXPECT_EQ(dashed, graph.grid.size());
    // Three axes, their ticks, one line for each marker and four frame lines; with the three
    // markers here that is 10 plus the ticks. A legend underline written as a plain line would
    // make the count one too high.
    EXPECT_EQ(plain, 3 + ticks + graph.markers.size() + 4);
    // Each layer's marker line runs across the grid and stops at its right edge.
    double gridRight = -1e9;
    // Either end of a grid line may be the right one, so both are compared; the start value lies
    // left of any coordinate in the drawing.
    for (const StaticGraphLine& line : graph.grid)
        gridRight = std::max(gridRight, double(std::max(line.from.x, line.to.x)));
    // The expected end is taken from the grid and not from the marker's own line, of which only
    // the start point is used. Both ends share that point's y, so the line has to be level.
    for (const StaticGraphMarker& marker : graph.markers)
        EXPECT_NE(
            std::find(lines.begin(), lines.end(),
                      pointsOf({{marker.line.from.x, marker.line.from.y}, {gridRight, marker.line.from.y}})),
            lines.end())
            << textOf(marker.text).toStdString();
    // The frame lines are the last ones written, in the order top, right, bottom, left; the level
    // ones run left to right and the upright ones downwards.
    const std::vector<QJsonArray> frame(lines.end() - 4, lines.end());
    EXPECT_EQ(frame, (std::vector<QJsonArray>{
                         pointsOf({{17, -105}, {183, -105}}), pointsOf({{183, -105}, {183, -111}}),
                         pointsOf({{17, -111}, {183, -111}}), pointsOf({{17, -105}, {17, -111}})}));
}

struct LegendCase
{
    const char* name;
    Language language;
    ProbeType probe;
    bool coloured;
    QStringList texts; // probe line, cone, side, title
    // Null means that the entity has no colour of its own. An entity lacking the "rgb" key
    // altogether would not match, because QJsonValue keeps undefined apart from null.
    QJsonValue coneColour;
    QJsonValue sideColour;
};

// The legend speaks the report language and names the probe's side resistance; with colours on,
// each box and its curve take the configured colour.
TEST_F(GraphDrawing, TheLegendFollowsLanguageProbeAndColours)
{
    // The colours stay configured for the case with colours off too, which shows that the switch
    // overrides them: the cone then has no colour of its own and the side is grey.
    graphSettings.colours[kStaticGraphColorForeheadIgkColor.key] = QColor(0, 128, 0);
    graphSettings.colours[kStaticGraphColorSideIgkColor.key] = QColor(255, 0, 255);
    const std::vector<LegendCase> cases{
        {"Russian, probe I, colours on",
         Language::Russian,
         ProbeType::I,
         true,
         {"Тип зонда: I", "qc - Лобовое сопротивление", "Qs - Боковое сопротивление", "Условные обозначения"},
         QJsonArray{0, 128, 0},
         QJsonArray{255, 0, 255}},
        {"Ukrainian, probe II, colours off",
         Language::Ukrainian,
         ProbeType::II,
         false,
         {"Тип зонду: II", "qc - Лобовий опір", "f - Боковий опір", "Умовні позначення"},
         QJsonValue(),
         QJsonArray{127, 127, 127}},
        {"Ukrainian, probe I, colours on",
         Language::Ukrainian,
         ProbeType::I,
         true,
         {"Тип зонду: I", "qc - Лобовий опір", "Qs - Боковий опір", "Умовні позначення"},
         QJsonArray{0, 128, 0},
         QJsonArray{255, 0, 255}},
    };
    int drawing = 0;
    for (const LegendCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew in each case, before the cell is built and drawn, so no case inherits the
        // switch of the one before.
        graphSettings.flags[kIsColorGraphIgk.key] = c.coloured;
        const Ref<IgkStaticGraphCell> cell = graphCell(c.probe, sampleReadings(4), 5);
        const QJsonArray written = drawColumn([&](ColumnSheet& sheet) { writeStaticGraphCell(sheet, *cell); },
                                              c.language, QStringLiteral("Колонка %1.dxf").arg(++drawing));
        QStringList texts;
        for (const QJsonObject& text : entitiesOf(written, "TEXT"))
            texts << text["text"].toString();
        EXPECT_EQ(texts.mid(texts.size() - 4), c.texts);
        const std::vector<QJsonObject> solids = entitiesOf(written, "SOLID");
        const std::vector<QJsonObject> curves = entitiesOf(written, "LWPOLYLINE");
        // Stops the case before the fixed indexes below; solids 3 and 4 are the cone and side
        // boxes, after the three arrow heads.
        ASSERT_EQ(solids.size(), 5u);
        ASSERT_EQ(curves.size(), 2u);
        EXPECT_EQ(solids[3]["rgb"], c.coneColour);
        EXPECT_EQ(curves[0]["rgb"], c.coneColour);
        EXPECT_EQ(solids[4]["rgb"], c.sideColour);
        EXPECT_EQ(curves[1]["rgb"], c.sideColour);
    }
}

// The grid takes the line type of the setting: 0 dashed, 4 continuous, any other dotted.
TEST_F(GraphDrawing, TheGridTakesTheLineTypeOfTheSetting)
{
    // Built once, before the loop changes the setting, so the test passes only if the line type is
    // looked up when the cell is written.
    const Ref<IgkStaticGraphCell> cell = graphCell(ProbeType::I, sampleReadings(4), 5);
    const QSet<QString> dashed{"DASHEDX2", QStringLiteral("штриховаяX2")};
    const QSet<QString> dotted{"DOTX2", QStringLiteral("пунктирнаяX2")};
    const QSet<QString> continuous{"BYLAYER"};
    for (const auto& [setting, types] :
         std::vector<std::pair<int, QSet<QString>>>{{0, dashed}, {1, dotted}, {4, continuous}, {7, dotted}}) {
        SCOPED_TRACE(setting);
        graphSettings.numbers[kGridGraphIgk.key] = setting;
        const QJsonArray written = drawColumn([&](ColumnSheet& sheet) { writeStaticGraphCell(sheet, *cell); },
                                              Language::Russian, QStringLiteral("Сетка %1.dxf").arg(setting));
        std::size_t inType = 0;
        for (const QJsonObject& line : entitiesOf(written, "LINE"))
            inType += types.contains(line["linetype"].toString()) ? 1 : 0;
        // A continuous grid is written as BYLAYER, the type the other lines of the cell have as
        // well, so for setting 4 every line counts. With 40 grid lines and 30 others, 70 would be
        // expected for setting 4 and 40 for the rest.
        const std::size_t expected =
            setting == 4 ? entitiesOf(written, "LINE").size() : cell->graph.grid.size();
        EXPECT_EQ(inType, expected);
    }
}

TEST(GraphLegendTest, AProbeTypeWithoutANameIsRefused)
{
    // The cast makes a probe type that has no name to print. EXPECT_THROW fails both when nothing
    // is thrown and when the exception is of another type.
    EXPECT_THROW(buildGraphLegend({}, static_cast<ProbeType>(2), Language::Russian, {}, nullptr),
                 std::out_of_range);
}

} // namespace
} // namespace kv::test
