/*
 * Carries a sounding from project rows to DXF entities: the fixture fills a project, calculate()
 * turns it into a section result, writeStaticGraphs draws that result, and the entities read back
 * are compared with values worked out by hand. The calculation and the sheet read the same
 * graphSettings object. A switch that decides whether a graph exists must therefore be set before
 * calculate(), while colours and the sheet's mode matter only by the time of draw(). Expected
 * positions are derived from the graph's own axes and from the column's position, so they follow
 * the layout instead of repeating it.
 */
#include "plugins/sheets/section/borehole_columns.h"

#include "constants/settings_keys.h"
#include "geology/project_fixture.h"
#include "geology/section/section_builders.h"
#include "geology/section/section_calculation.h"
#include "plugins/sheets/graph/graph_fixture.h"

#include <QStringList>

#include <cmath>

namespace kv::test {
namespace {

// A row gives either raw cone and side values, which the calibration converts, or finished qc and
// f with the raw pair left empty. The defaults serve the first form.
SoundingReading reading(std::wstring depth, std::wstring cone, std::wstring side, std::wstring qc = {},
                        std::wstring f = {})
{
    return {{std::move(depth), std::move(cone), std::move(side), std::move(qc), std::move(f)}};
}

// Curve points are compared for exact equality as JSON, so the expected ones are cut to four
// decimals to drop float noise: 1.23456 becomes 1.2346.
QJsonArray rounded(double x, double y)
{
    return QJsonArray{std::round(x * 1e4) / 1e4, std::round(y * 1e4) / 1e4};
}

// Borehole "1" of a section has a sounding of probe type II taken with rig "R" (KQ 0.5, KF 2, ZQ 1,
// ZF 2); borehole "2", 50 m further, has none. The graph takes the whole space to "2": 100 units at
// 1:500.
struct SectionGraph : GraphDrawing
{
    // The key that SetUp stores the line under and calculate() looks the result up by, so the two
    // must agree.
    const std::wstring name = L"Разрез: 1 - 1'";
    // The readings as the rig gives them: (depth, qc, f); "7.5" does not parse and is skipped.
    const std::vector<StaticReading> expected{{0, 1, 0}, {2, 5, 20}, {4, 3.2f, 40}, {6.5f, 7, 50}};

    void SetUp() override
    {
        // Must come first: the base creates the project filled below and points the sheet's input
        // at graphSettings.
        GraphDrawing::SetUp();
        for (const auto& [point, x] : {std::pair{L"1", L"0"}, std::pair{L"2", L"50"}})
            project->addPoint(point, makePoint(ExcavationKind::Borehole, x, L"0", L"150.0"));
        // Borehole "1" changes layer at 3 m and ends at 8 m. The sounding stops at 6.5 m, between
        // the two bottoms, so just one layer bottom falls within the graph.
        project->addLithology({L"1", L"3.0"}, {L"1", L""});
        project->addLithology({L"1", L"8.0"}, {L"2", L""});
        project->addLithology({L"2", L"8.0"}, {L"1", L""});
        // The raw values convert as (value - Z) * K: at 2 m the cone 11 gives (11 - 1) * 0.5 = 5
        // and the side 12 gives (12 - 2) * 2 = 20, the second entry of the expected readings.
        project->addProbeCalibration({L"0.2", L"0.5", L"2", L"4", L"1", L"2", L"R", L"01.01.2019"});
        // The rig and date match the calibration row above. The rows also cover a finished qc and
        // f pair at 4 m, which is taken unconverted, and a decimal comma in "6,5".
        project->addSounding({L"1", 1, L"R", L"01.01.2019"},
                             {reading(L"0.0", L"3", L"2"), reading(L"2.0", L"11", L"12"),
                              reading(L"4.0", L"", L"", L"3.2", L"40"), reading(L"6,5", L"15", L"27"),
                              reading(L"7.5", L"x", L"1")});
        project->addSectionLine(name, {{L"1", 1}, {L"2", 2}});
        // The numbers map holds plain ints, hence the cast. The frame width checked later rests on
        // this choice: 50 m to the next borehole at 2 units a metre is 100.
        graphSettings.numbers[kStaticGraphSectionValues.key] = static_cast<int>(GraphZoneWidth::Full);
    }

    // Runs the whole calculation over the project and the settings as they stand at the call. The
    // result is returned by value because the calculation that holds it is local and ends with
    // this function.
    SectionCalcResult calculate()
    {
        const ProjectBoreholeLogs logs(*project, Language::Russian);
        const LayerCaseDispatcher dispatcher = makeSectionDispatcher();
        SectionCalculation calculation(
            logs, makeSectionSource(*project, KV_Modes::Section, graphSettings, {0, 2}), dispatcher);
        // Fills the results, so it has to run before the lookup below.
        calculation.calcSection({name});
        return *calculation.results().find(name);
    }
};

TEST_F(SectionGraph, ASoundingGivesItsGraphBesideItsColumn)
{
    const SectionCalcResult result = calculate();
    // Stops the test here, before at() would throw on a missing graph.
    ASSERT_EQ(result.staticGraphs.size(), 1u) << "borehole 2 has no sounding";
    const StaticGraphPlacement& placement = result.staticGraphs.at({L"1", 1});
    const StaticGraph& graph = placement.graph;
    const PlanePoint column = result.positions.at({L"1", 1});
    // The point where the graph's axes start; the expected curve points are measured from here,
    // values to the right and depth downwards.
    const SpacePoint mouth{column.x + 120.5f, column.y, 0}; // clear of the column's texts
    ASSERT_FLOAT_EQ(placement.frame.getWidth(), 100);
    ASSERT_EQ(graph.depthFactor, 10);

    const QJsonArray entities = draw([&](SectionSheet& sheet) { writeStaticGraphs(sheet, result); });
    keepLastDrawing(QStringLiteral("section_graph.dxf"));
    const QString lines = QString::fromStdWString(kLinesLayer);
    const QString texts = QString::fromStdWString(kTextLayer);

    // The curves pass through the readings on the graph's scales, in the section's colours.
    const std::vector<QJsonObject> curves = entitiesOf(entities, "LWPOLYLINE");
    // The two curves are indexed below, so a wrong count has to end the test.
    ASSERT_EQ(curves.size(), 2u);
    QJsonArray cone, side;
    for (const StaticReading& r : expected) {
        // At 10 units a metre the last reading, at 6.5 m, lies 65 below the mouth.
        const double y = mouth.y - r.depth * graph.depthFactor;
        // A value of one axis step lies one mark spacing right of the mouth. Each curve is divided
        // by its own axis's step, so cone and side share the width though their values differ in
        // size.
        cone.append(rounded(mouth.x + r.cone / graph.coneAxis.step * kStaticGraphMarkSpacing, y));
        side.append(rounded(mouth.x + r.side / graph.sideAxis.step * kStaticGraphMarkSpacing, y));
    }
    // The cone curve is written before the side curve, and the checks rely on that order.
    EXPECT_EQ(curves[0]["points"].toArray(), cone);
    EXPECT_EQ(curves[1]["points"].toArray(), side);
    // The test sets no colours, so red and blue are the defaults of the settings.
    EXPECT_EQ(curves[0]["rgb"].toArray(), (QJsonArray{255, 0, 0}));
    EXPECT_EQ(curves[1]["rgb"].toArray(), (QJsonArray{0, 0, 255}));
    for (const QJsonObject& curve : curves) {
        EXPECT_EQ(curve["layer"].toString(), lines);
        EXPECT_DOUBLE_EQ(curve["width"].toDouble(), 1);
    }

    // Three arrow heads on the current layer; every line on the lines layer, the grid dashed.
    const std::vector<QJsonObject> arrows = entitiesOf(entities, "SOLID");
    ASSERT_EQ(arrows.size(), 3u);
    for (const QJsonObject& arrow : arrows)
        EXPECT_EQ(arrow["layer"].toString(), QStringLiteral("0"));
    std::size_t dashed = 0, all = 0;
    for (const QJsonObject& line : entitiesOf(entities, "LINE")) {
        EXPECT_EQ(line["layer"].toString(), lines);
        const QString type = line["linetype"].toString();
        // The line type may carry its English or its Russian name. The conditional binds more
        // loosely than the || before it, so either name adds one.
        dashed += type == "DASHEDX2" || type == QStringLiteral("штриховаяX2") ? 1 : 0;
        ++all;
    }
    EXPECT_EQ(dashed, graph.grid.size());
    EXPECT_EQ(all, 3 + graph.coneAxis.ticks.size() + graph.sideAxis.ticks.size() +
                       graph.depthAxis.ticks.size() + graph.grid.size() + 1)
        << "axes, ticks, grid and a marker at the layer bottom of 3 m; the one of 8 m lies below the "
           "sounding's end";

    // Texts 1.5 high on the text layer: each axis's labels in the order of their texts, then its
    // caption; the depth axis last; then the IGEs of the layers the sounding reaches.
    QStringList written;
    // Entities come in the order they were written, which lets the list below check the sequence
    // of the texts as well as their content.
    for (const QJsonObject& text : entitiesOf(entities, "TEXT")) {
        EXPECT_EQ(text["layer"].toString(), texts);
        EXPECT_DOUBLE_EQ(text["height"].toDouble(), 1.5);
        written << text["text"].toString();
    }
    QStringList sideLabels;
    for (int i = 0; i <= 5; ++i)
        sideLabels << QString::number(i * 10);
    // Labels are expected in text order, not number order. For 0, 10 to 50 the two agree, whereas
    // a label "5" would come after "10".
    sideLabels.sort();
    const int coneEnd = written.indexOf(QStringLiteral("qc, МПа"));
    const int sideEnd = written.indexOf(QStringLiteral("f, kПа"));
    // The labels 0 to 7 take indices 0 to 7, so the caption comes at 8. A caption that is not
    // found gives -1 and stops the test before the slice below uses it.
    ASSERT_EQ(coneEnd, 8) << "qc 0 to 7";
    // The six side labels fill indices 9 to 14 between the two captions, which puts the side
    // caption at 15.
    EXPECT_EQ(written.mid(coneEnd + 1, sideEnd - coneEnd - 1), sideLabels);
    // Layer "2" has its bottom at 8 m, below the sounding's end, and its IGE is not written.
    EXPECT_EQ(written.mid(written.size() - 2), (QStringList{"H, м", "1"}));
}

TEST_F(SectionGraph, WithColoursOffTheSideCurveIsGrey)
{
    // The switch replaces both colours: the cone curve loses its own colour and the side curve
    // turns grey, so the two can still be told apart.
    graphSettings.flags[kIsStaticGraphColorCheckSection.key] = false;
    const SectionCalcResult result = calculate();
    const std::vector<QJsonObject> curves =
        entitiesOf(draw([&](SectionSheet& sheet) { writeStaticGraphs(sheet, result); }), "LWPOLYLINE");
    ASSERT_EQ(curves.size(), 2u);
    // Qt gives undefined, not null, for an absent key, so this also requires the entity to carry
    // "rgb" explicitly as null.
    EXPECT_TRUE(curves[0]["rgb"].isNull());
    EXPECT_EQ(curves[1]["rgb"].toArray(), (QJsonArray{127, 127, 127}));
}

// The curves take the colour settings of the sheet's mode: the profiles' own on profile geology.
TEST_F(SectionGraph, EachModeDrawsTheCurvesInTheColoursOfItsSettings)
{
    // Four different colours, so that a curve taking the other curve's setting or the other mode's
    // shows up.
    graphSettings.colours[kStaticGraphColorForeheadColor.key] = QColor(0, 128, 0);
    graphSettings.colours[kStaticGraphColorSideColor.key] = QColor(200, 200, 0);
    graphSettings.colours[kStaticGraphColorForeheadProfileColor.key] = QColor(128, 0, 128);
    graphSettings.colours[kStaticGraphColorSideProfileColor.key] = QColor(0, 128, 128);
    // Calculated once for all the cases: what changes between them, the mode and the profile
    // switch, is read when the sheet is drawn.
    const SectionCalcResult result = calculate();
    const struct
    {
        KV_Modes mode;
        // Switches the profile colours alone: the section modes below have it off and still draw
        // in their chosen colours.
        bool profileColoursOn;
        // A null value stands for a curve without a colour of its own.
        QJsonValue cone, side;
    } cases[] = {
        {KV_Modes::Section, false, QJsonArray{0, 128, 0}, QJsonArray{200, 200, 0}},
        {KV_Modes::TerrainSection, false, QJsonArray{0, 128, 0}, QJsonArray{200, 200, 0}},
        {KV_Modes::LongitudinalProfile, true, QJsonArray{128, 0, 128}, QJsonArray{0, 128, 128}},
        {KV_Modes::CrossProfile, true, QJsonArray{128, 0, 128}, QJsonArray{0, 128, 128}},
        {KV_Modes::CrossProfile, false, QJsonValue(), QJsonArray{127, 127, 127}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        input.mode = c.mode;
        graphSettings.flags[kIsStaticGraphChoosedProfileColor.key] = c.profileColoursOn;
        const std::vector<QJsonObject> curves =
            entitiesOf(draw([&](SectionSheet& sheet) { writeStaticGraphs(sheet, result); }), "LWPOLYLINE");
        ASSERT_EQ(curves.size(), 2u);
        EXPECT_EQ(curves[0]["rgb"], c.cone);
        EXPECT_EQ(curves[1]["rgb"], c.side);
    }
}

TEST_F(SectionGraph, NoGraphWithGraphsSwitchedOff)
{
    // Has to precede calculate(), since it is the calculation that leaves the graph out; the
    // sounding itself stays in the project.
    graphSettings.flags[kIsStaticGraphSection.key] = false;
    EXPECT_TRUE(calculate().staticGraphs.empty());
}

} // namespace
} // namespace kv::test
