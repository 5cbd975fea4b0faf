/*
 * Follows a static sounding from its stored texts to the drawing of its graph. Texts are parsed
 * and, where no final value is given, computed with a rig's coefficients; the readings then go
 * with a frame and layer bottoms into one build call that returns axes, curves, grid and layer
 * markers as plain coordinates. Separate tests cover the choice of steps and scale that the build
 * rests on. Depth grows downwards while y grows upwards, so a deeper reading has a smaller y.
 * Expected coordinates are worked out by hand from the frame.
 */
#include "constants/choices.h"
#include "constants/static_probing.h"
#include "geology/probing/static_graph.h"
#include "model/project/db_project.h"
#include "platform/fonts/drawing_fonts.h"
#include "platform/fonts/text_layout.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

// An absolute tolerance, fit for coordinates up to a few hundred units: a float near 200 has steps
// of about 0.000015.
constexpr float kTol = 1e-4f;

void expectPoint(const SpacePoint& p, float x, float y)
{
    EXPECT_NEAR(p.x, x, kTol);
    EXPECT_NEAR(p.y, y, kTol);
}

// The last two texts are the final values. Left empty, they are to be computed from cone and side.
SoundingReading reading(std::wstring depth, std::wstring cone, std::wstring side, std::wstring qc = {},
                        std::wstring f = {})
{
    return {{std::move(depth), std::move(cone), std::move(side), std::move(qc), std::move(f)}};
}

// KQ 0.5, KF 2, KS 4, ZQ 1, ZF 2: cone (11 - 1) * 0.5 = 5; side (7 - 2) * 2 = 10, or * 4 = 20 for type I.
const ProbeCoefficients kRig{0.5f, 2, 4, 1, 2};

TEST(StaticReadings, ComputesEmptyValuesAndTakesGivenOnes)
{
    // The second reading gives both final values, so the coefficients and the type have no effect
    // on it. The third gives only the side value: its cone is still computed as 5. A decimal comma
    // is read like a point.
    const SoundingReadings sounding{reading(L"1.0", L"11", L"7"), reading(L"2,5", L"11", L"7", L"3.2", L"40"),
                                    reading(L"3", L"11", L"7", L"", L"0,5")};
    struct Case
    {
        ProbeType type;
        std::vector<StaticReading> expected;
    };
    for (const Case& c : {Case{ProbeType::II, {{1, 5, 10}, {2.5f, 3.2f, 40}, {3, 5, 0.5f}}},
                          Case{ProbeType::I, {{1, 5, 20}, {2.5f, 3.2f, 40}, {3, 5, 0.5f}}}}) {
        const auto read = readSounding(sounding, c.type, kRig);
        ASSERT_EQ(read.size(), c.expected.size());
        for (std::size_t i = 0; i < read.size(); ++i) {
            EXPECT_NEAR(read[i].depth, c.expected[i].depth, kTol) << i;
            EXPECT_NEAR(read[i].cone, c.expected[i].cone, kTol) << i;
            EXPECT_NEAR(read[i].side, c.expected[i].side, kTol) << i;
        }
    }
}

TEST(StaticReadings, SkipsAReadingThatDoesNotParse)
{
    // Only the fifth reading survives: its raw texts are empty but both final values are given.
    // The others fail on a depth that is no number, an empty cone with no final value, a bad side
    // text, a final value that is not a number though the raw cone is good, and an empty depth.
    const SoundingReadings sounding{reading(L"x", L"11", L"7"),          reading(L"1", L"", L"7"),
                                    reading(L"2", L"11", L"abc"),        reading(L"3", L"11", L"7", L"q"),
                                    reading(L"4", L"", L"", L"1", L"2"), reading(L"", L"11", L"7")};
    const auto read = readSounding(sounding, ProbeType::II, kRig);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0], (StaticReading{4, 1, 2}));
}

TEST(StaticReadings, CoefficientsOfTheNamedRigOrOfANewOne)
{
    // The rig's name is the seventh text and its coefficients are the second to the sixth. "A"
    // occurs twice and the first row wins; "a" matches none, as case counts. For "C" each empty or
    // unreadable text falls back to its own default, while the readable 2 is kept.
    const std::vector<ProbeCalibration> rigs{
        {L"0.2", L"0,25", L"1.5", L"3", L"0.1", L"0.2", L"A", L"01.01.2019"},
        {L"0.2", L"9", L"9", L"9", L"9", L"9", L"B", L"01.01.2019"},
        {L"0.2", L"7", L"7", L"7", L"7", L"7", L"A", L"01.01.2019"},
        {L"0.2", L"", L"x", L"2", L"", L"", L"C", L"01.01.2019"}};
    EXPECT_EQ(rigCoefficients(rigs, L"A"), (ProbeCoefficients{0.25f, 1.5f, 3, 0.1f, 0.2f}));
    EXPECT_EQ(rigCoefficients(rigs, L"a"), ProbeCoefficients{});
    EXPECT_EQ(rigCoefficients({}, L"A"), (ProbeCoefficients{0.5f, 1, 1, 0, 0}));
    EXPECT_EQ(rigCoefficients(rigs, L"C"), (ProbeCoefficients{0.5f, 1, 2, 0, 0}));
}

TEST(StaticReadings, KindGivesProbeTypeAndSideCaption)
{
    EXPECT_EQ(probeTypeOfKind(0), ProbeType::I);
    EXPECT_EQ(probeTypeOfKind(1), ProbeType::II);
    EXPECT_EQ(sideAxisCaption(ProbeType::I), L"Qs, kH");
    EXPECT_EQ(sideAxisCaption(ProbeType::II), L"f, kПа");
}

TEST(StaticReadings, APointsSoundingTakesTheKindAndTheRigOfItsKey)
{
    DBProject project;
    project.addProbeCalibration({L"0.2", L"2", L"3", L"5", L"1", L"1", L"R", L"01.01.2019"});
    project.addSounding({L"7", 0, L"R", L"01.01.2019"}, {reading(L"1", L"4", L"3")});
    project.addSounding({L"8", 1, L"R", L"01.01.2019"}, {reading(L"1", L"4", L"3")});
    project.addSounding({L"9", 1, L"unknown", L"01.01.2019"}, {reading(L"1", L"4", L"3")});
    struct Case
    {
        std::wstring point;
        ProbeType type;
        StaticReading expected;
    };
    for (const Case& c : {Case{L"7", ProbeType::I, {1, 6, 10}}, Case{L"8", ProbeType::II, {1, 6, 6}},
                          Case{L"9", ProbeType::II, {1, 2, 3}}}) {
        const auto sounding = readPointSounding(project, c.point);
        ASSERT_TRUE(sounding) << c.point;
        EXPECT_EQ(sounding->type, c.type);
        ASSERT_EQ(sounding->readings.size(), 1u);
        EXPECT_EQ(sounding->readings[0], c.expected);
    }
    EXPECT_FALSE(readPointSounding(project, L"10"));
    // Another kind names no probe.
    project.addSounding({L"11", 2, L"R", L"01.01.2019"}, {reading(L"1", L"4", L"3")});
    EXPECT_FALSE(readPointSounding(project, L"11"));
}

TEST(StaticGraphSteps, LegendAnchorsStandBelowTheFrame)
{
    // The frame spans x 10 to 210 with its lower edge at -50: the anchors stand 10 in from either
    // side and 12 below that edge.
    EXPECT_EQ(staticGraphLegendAnchors(PlaneRect(10, -50, 200, 67)),
              (std::array{SpacePoint{20, -62, 0}, SpacePoint{200, -62, 0}}));
}

TEST(StaticGraphSteps, ValueStepIsTheFirstThatFitsTheWidth)
{
    const std::vector<float> steps{1, 2, 5, 10};
    struct Case
    {
        float maximum, width, expected;
    };
    // A mark takes 10 units of width and the number of marks is rounded up. For 23 in 60 units,
    // step 2 needs 12 marks or 120 units, while step 5 needs 5 marks or 50. The last argument is
    // returned when even the largest step is too wide, as with 230, which takes 23 marks of 10.
    for (const Case& c : {Case{23, 60, 5}, // 23, 12 marks too wide; 5 marks of 5 fit
                          Case{6, 60, 1},  // exactly 60 units
                          Case{0, 60, 1},  // one mark at least
                          Case{23, 5, 99}, // nothing fits
                          Case{230, 60, 99}})
        EXPECT_EQ(chooseValueStep(steps, c.maximum, c.width, 99), c.expected) << c.maximum << " " << c.width;
}

TEST(StaticGraphSteps, DepthFactorFallsBackToTheDrawingsFactor)
{
    // Tries 10 units a metre, then 5, then takes the given factor. For 5 m these need 50 and 25
    // units, so 49 units of height drop to 5 and 24 drop to the given 3.
    EXPECT_EQ(chooseDepthFactor(5, 50, 3), 10);
    EXPECT_EQ(chooseDepthFactor(5, 49, 3), 5);
    EXPECT_EQ(chooseDepthFactor(5, 24, 3), 3);
}

// Frame 75 wide, its mouth 100 above its lower edge; qc up to 3 MPa and f up to 120 kPa, 8 m deep.
StaticGraphInput typicalSounding()
{
    // The mouth lies 17 below the frame's top, at y 100. At 10 units a metre 8 m need 80 of the
    // 100 units, so the given factor 2 is not used. The second layer's bottom at 20 m is
    // deliberately out of reach.
    return {PlaneRect(100, 0, 75, 117),
            2,
            ProbeType::II,
            {{0, 0.5f, 10}, {4, 2.3f, 45}, {8, 3, 120}},
            {{L"1", 3}, {L"2а", 20}}};
}

TEST(StaticGraph, AxesEndAtTheirGreatestValuesRoundedUp)
{
    const StaticGraph g = buildStaticGraph(typicalSounding());
    EXPECT_EQ(g.coneAxis.step, 1);
    EXPECT_EQ(g.coneAxis.maximum, 3);
    expectPoint(g.coneAxis.start, 100, 100);
    expectPoint(g.coneAxis.end, 133, 100); // 3 marks and the arrow
    EXPECT_EQ(g.coneAxis.caption, L"qc, МПа");
    ASSERT_EQ(g.coneAxis.labels.size(), 4u);
    EXPECT_EQ(g.coneAxis.labels[0].text, L"0");
    // A single character is centred by moving it 0.5 to the left of its mark at x 100.
    expectPoint(g.coneAxis.labels[0].point, 99.5f, 101.5f);
    ASSERT_EQ(g.coneAxis.markPoints.size(), 3u);
    expectPoint(g.coneAxis.markPoints[0], 133, 100);

    // The marks stand 10 units apart whatever the step, so a side value of 120 ends at x 160. Step
    // 10 would need 12 marks, 120 units in a frame of 75.
    EXPECT_EQ(g.sideAxis.step, 20); // 6 marks of 20, the arrow and the caption fill the 75 units
    EXPECT_EQ(g.sideAxis.maximum, 120);
    expectPoint(g.sideAxis.start, 100, 108.5f);
    EXPECT_EQ(g.sideAxis.caption, L"f, kПа");
    ASSERT_EQ(g.sideAxis.labels.size(), 7u);
    EXPECT_EQ(g.sideAxis.labels.back().text, L"120");
    expectPoint(g.sideAxis.labels.back().point, 158, 110); // three characters: centred 2 to the left
    ASSERT_EQ(g.sideAxis.ticks.size(), 7u);
    expectPoint(g.sideAxis.ticks[1].from, 110, 107.5f);
    expectPoint(g.sideAxis.ticks[1].to, 110, 109.5f);

    EXPECT_EQ(g.depthFactor, 10);
    EXPECT_EQ(g.depthAxis.step, 1);
    EXPECT_EQ(g.depthAxis.maximum, 8);
    EXPECT_EQ(g.depthAxis.caption, L"H, м");
    expectPoint(g.depthAxis.start, 100, 100);
    // Eight metres reach down to y 20, and the arrow takes 3 more.
    expectPoint(g.depthAxis.end, 100, 17);
    // Unlike the value axes, the depth axis has no label for zero, so index 3 is the mark at 4 m:
    // y 100 - 4 * 10 = 60.
    ASSERT_EQ(g.depthAxis.labels.size(), 8u);
    EXPECT_EQ(g.depthAxis.labels[3].text, L"4");
    expectPoint(g.depthAxis.ticks[3].from, 99, 60);
}

TEST(StaticGraph, CurvesGridAndMarkersStandAtTheirDepths)
{
    const StaticGraph g = buildStaticGraph(typicalSounding());
    ASSERT_EQ(g.coneCurve.size(), 1u);
    ASSERT_EQ(g.coneCurve[0].size(), 3u);
    // A curve's x is the frame's left edge plus value / step * 10. The cone at 0.5, 2.3 and 3 with
    // step 1 gives 105, 123 and 130; the side value 45 with step 20 gives 122.5.
    expectPoint(g.coneCurve[0][0], 105, 100);
    expectPoint(g.coneCurve[0][1], 123, 60);
    expectPoint(g.coneCurve[0][2], 130, 20);
    ASSERT_EQ(g.sideCurve.size(), 1u);
    expectPoint(g.sideCurve[0][1], 122.5f, 60);
    expectPoint(g.sideCurve[0][2], 160, 20);

    // Value lines come first, then depth lines, so index 6 is the line at 1 m. The grid is as wide
    // as the longer value axis, here the side's 6 marks against the cone's 3.
    ASSERT_EQ(g.grid.size(), 14u); // 6 value marks and 8 depth marks
    expectPoint(g.grid[0].from, 110, 100);
    expectPoint(g.grid[0].to, 110, 20);
    expectPoint(g.grid[6].from, 100, 90);
    expectPoint(g.grid[6].to, 160, 90);

    ASSERT_EQ(g.markers.size(), 1u); // the second layer ends below the frame
    EXPECT_EQ(g.markers[0].text, L"1");
    // Across the grid, not the empty frame beside it, with the label right after the grid.
    expectPoint(g.markers[0].line.from, 100, 70);
    expectPoint(g.markers[0].line.to, 160, 70);
    expectPoint(g.markers[0].labelPoint, 161, 70.5f);

    // A layer bottom below the sounding's last depth mark lies below the grid: no marker there.
    StaticGraphInput deeper = typicalSounding();
    // 9 m lies at y 10, still inside the frame but below the last depth mark at y 20, so the
    // frame's edge alone can't decide which markers are drawn.
    deeper.layers = {{L"1", 3}, {L"2", 9}};
    const StaticGraph h = buildStaticGraph(deeper);
    ASSERT_EQ(h.markers.size(), 1u);
    EXPECT_EQ(h.markers[0].text, L"1");
}

/// The width of a graph text at the larger of the heights the sheets write.
float textWidth(const std::wstring& text)
{
    return static_cast<float>(textAdvance(drawingFont(L"Times New Roman"), text, 2));
}

// Texts stand clear of the lines: value labels above the ticks and arrow heads, captions and
// layer labels inside the frame, depth labels between their mark's grid line and the next, and
// the depth arrow with its caption below the last depth label.
TEST(StaticGraph, TextsKeepClearOfLinesAndOfTheFramesEdge)
{
    struct Case
    {
        PlaneRect frame;
        ProbeType type;
    };
    // The greatest values, 9.5, 118 and 9.5 m, are not whole, so the axes have to be rounded up
    // past them. The frames run from narrow to wide and one starts below zero.
    const std::vector<StaticReading> readings{{0, 0.5f, 10}, {4, 9.5f, 45}, {9.5f, 3, 118}};
    for (const Case& c :
         {Case{PlaneRect(0, 0, 40, 67), ProbeType::I}, Case{PlaneRect(0, 0, 60, 117), ProbeType::II},
          Case{PlaneRect(0, -80, 200, 197), ProbeType::I}}) {
        SCOPED_TRACE(c.frame.getWidth());
        const StaticGraph g = buildStaticGraph({c.frame, 5, c.type, readings, {{L"ИГЭ-12а", 2}, {L"3", 7}}});
        const float right = c.frame.getX() + c.frame.getWidth();
        for (const StaticGraphAxis* axis : {&g.coneAxis, &g.sideAxis}) {
            EXPECT_LE(axis->anchor.x + textWidth(axis->caption), right) << "the caption stays inside";
            for (const StaticGraphLabel& label : axis->labels)
                EXPECT_GT(label.point.y, axis->markPoints[1].y) << "above ticks and arrow head";
        }
        for (const StaticGraphMarker& marker : g.markers)
            EXPECT_LE(marker.labelPoint.x + textWidth(marker.text), right);
        // The distance between two depth marks in drawing units. A text is 2 high and grows
        // upwards from its point, so its top at y + 2 has to stay under the grid line above.
        const float spacing = g.depthAxis.step * g.depthFactor;
        ASSERT_FALSE(g.depthAxis.labels.empty());
        for (std::size_t i = 0; i < g.depthAxis.labels.size(); ++i) {
            const float mark = g.depthAxis.ticks[i].from.y;
            EXPECT_GT(g.depthAxis.labels[i].point.y, mark);
            EXPECT_LT(g.depthAxis.labels[i].point.y + 2, mark + spacing);
        }
        EXPECT_GE(g.depthAxis.end.y, c.frame.getY());
        EXPECT_LT(g.depthAxis.anchor.y + 2, g.depthAxis.labels.back().point.y)
            << "the caption below the last label";
        EXPECT_LE(g.depthAxis.markPoints[1].y, g.depthAxis.ticks.back().from.y)
            << "the arrow below the last tick";
    }
}

TEST(StaticGraph, MovingAGraphMovesEveryPoint)
{
    StaticGraph g = buildStaticGraph(typicalSounding());
    // A copy taken before the move, since the graph is changed in place.
    const StaticGraph before = g;
    moveStaticGraph(g, 3, -5);
    // One point is sampled from each kind of part, so that a list forgotten by the move shows up
    // as a part left behind.
    expectPoint(g.depthAxis.markPoints[2], before.depthAxis.markPoints[2].x + 3,
                before.depthAxis.markPoints[2].y - 5);
    expectPoint(g.sideAxis.labels[4].point, before.sideAxis.labels[4].point.x + 3,
                before.sideAxis.labels[4].point.y - 5);
    expectPoint(g.coneAxis.ticks[2].to, before.coneAxis.ticks[2].to.x + 3, before.coneAxis.ticks[2].to.y - 5);
    expectPoint(g.grid.back().from, before.grid.back().from.x + 3, before.grid.back().from.y - 5);
    expectPoint(g.markers[0].labelPoint, before.markers[0].labelPoint.x + 3,
                before.markers[0].labelPoint.y - 5);
    expectPoint(g.sideCurve[0][2], before.sideCurve[0][2].x + 3, before.sideCurve[0][2].y - 5);
}

TEST(StaticGraph, ProbeTypeOneCaptionsItsSideAxisQs)
{
    StaticGraphInput input = typicalSounding();
    input.type = ProbeType::I;
    EXPECT_EQ(buildStaticGraph(input).sideAxis.caption, L"Qs, kH");
}

TEST(StaticGraph, AReadingBelowTheFrameEndsTheCurveAtItsLowerEdge)
{
    // 10 m at 5 units a metre would need 50 units, the frame has 30: the drawing's 4 a metre is used
    // and the last reading still lies 10 units below the frame.
    const StaticGraph g = buildStaticGraph(
        {PlaneRect(0, 0, 60, 47), 4, ProbeType::II, {{0, 1, 10}, {4, 1, 10}, {10, 1, 10}}, {}});
    EXPECT_EQ(g.depthFactor, 4);
    // At 4 units a metre steps of 1 and 2 put marks 4 and 8 units apart, too close; 5 gives 20.
    // Only 7.5 m fit in the 30 units, so 5 m is the single mark.
    EXPECT_EQ(g.depthAxis.step, 5); // marks at least 10 units apart
    ASSERT_EQ(g.depthAxis.labels.size(), 1u);
    expectPoint(g.depthAxis.end, 0, 7);
    ASSERT_EQ(g.coneCurve.size(), 1u);
    ASSERT_EQ(g.coneCurve[0].size(), 3u);
    expectPoint(g.coneCurve[0][1], 10, 14);
    // 10 m would lie at y 30 - 40 = -10. The line is cut where it meets the frame's lower edge,
    // and as both readings have the same value, x stays 10.
    expectPoint(g.coneCurve[0][2], 10, 0);
}

TEST(StaticGraph, ACurveLeavingTheFrameSideIsCutIntoPieces)
{
    // Only 5 units wide: no step fits, the axis takes 10 MPa a mark, so 8 MPa lies at x 8.
    const StaticGraph g =
        buildStaticGraph({PlaneRect(0, 0, 5, 117), 10, ProbeType::II, {{0, 2, 0}, {1, 8, 0}, {2, 2, 0}}, {}});
    // A single mark already needs 10 units, so both axes fall back to a fixed entry of their
    // choice lists.
    EXPECT_EQ(g.coneAxis.step, kStepChoices1To10.at(3).second);
    EXPECT_EQ(g.sideAxis.step, kStepChoices1To100.at(5).second);
    ASSERT_EQ(g.coneCurve.size(), 2u);
    ASSERT_EQ(g.coneCurve[0].size(), 2u);
    expectPoint(g.coneCurve[0][0], 2, 100);
    // The line runs from (2, 100) to (8, 90) and back to (2, 80). It meets the right edge at x 5
    // halfway along each leg, at y 95 and 85; the part between is dropped, which leaves two
    // curves.
    expectPoint(g.coneCurve[0][1], 5, 95);
    ASSERT_EQ(g.coneCurve[1].size(), 2u);
    expectPoint(g.coneCurve[1][0], 5, 85);
    expectPoint(g.coneCurve[1][1], 2, 80);
}

} // namespace
} // namespace kv
