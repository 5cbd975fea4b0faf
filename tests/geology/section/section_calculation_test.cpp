#include "geology/section/section_calculation.h"

#include "base/mexception.h"
#include "constants/settings_keys.h"
#include "geology/project_fixture.h"
#include "support/default_settings.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

/// Every builder gives one body named after its pair, so that the calculation's own work shows.
LayerCaseDispatcher namingDispatcher()
{
    LayerCaseDispatcher dispatcher;
    // Kind 0 gets no builder; the loop covers the kinds from 1 up to, but not including, Count.
    for (int kind = 1; kind < int(LayerCaseKind::Count); ++kind)
        dispatcher.setBuilder(LayerCaseKind(kind), [](const LayerCaseContext&, const ColumnPair& pair) {
            LayerCase body;
            body.text = pair.key;
            body.pair = pair;
            // The corners run left top, right top, right bottom, left bottom, so contour[2], which
            // the lowering test reads, is the right column's end.
            body.contour = {pair.left.start, pair.right.start, pair.right.end, pair.left.end};
            body.anchor = pair.left.end;
            return LayerCases{body};
        });
    // Accepts whatever arguments the check is called with and never asks for a split line, so the
    // number of bodies depends on the pairs alone.
    dispatcher.setSplitLineCheck([](auto&&...) { return false; });
    return dispatcher;
}

struct SectionFixture : testing::Test
{
    TableBoreholeLogs logs;
    SectionLineTable lines;
    SectionLineParamsTable params;
    WaterLevelTable water;
    SampleTable samples;
    LayerCaseDispatcher dispatcher = namingDispatcher();

    SectionFixture()
    {
        logs.orders = {{L"a", 1}, {L"b", 2}, {L"c", 3}};
        logs.add(L"1", 100.4f, {{L"a", 2}, {L"b", 5}}, 0);
        logs.add(L"2", 99.2f, {{L"a", 1}, {L"c", 3}}, 10);
        lines[L"1:I-I"] = {{L"1", 1}, {L"2", 2}};
        // Known by name but without boreholes, for the test of the failure.
        lines[L"2:II-II"] = {};
        // The 5 puts an extra edge column that far left of borehole 1, which moves borehole 1 from
        // x 0 to x 5.
        params[L"1:I-I"] = {L"1", L"2", 5, 0, 0, 0};
        water[{L"1", L"1.5"}] = {19, 5, 3, WaterLevelKind::Appeared, 0};
        samples[{L"1", L"2.5"}] = SampleKind::Monolith;
    }

    SectionCalculation calculation(bool skeleton = false)
    {
        // The source points at the fixture's members, which outlive the calculation local to each
        // test.
        SectionSource source;
        source.lines = &lines;
        source.params = &params;
        source.water = &water;
        source.samples = &samples;
        source.scales = {3, 3}; // 1 unit a metre
        source.skeletonSection = skeleton;
        source.staticGraphSection = true;
        // Borehole 1 alone has a sounding; any other point gets an empty optional.
        source.soundings = [](const std::wstring& point) {
            return point == L"1" ? std::optional(SoundingInfo{1, 4, {{0, 1, 10}, {4, 3, 30}}}) : std::nullopt;
        };
        return SectionCalculation(logs, source, dispatcher);
    }
};

TEST_F(SectionFixture, ASectionGetsItsRulerColumnsAndBodiesByCouple)
{
    SectionCalculation calc = calculation();
    calc.calcSection({L"1:I-I"});
    const SectionCalcResult* result = calc.results().find(L"1:I-I");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->ruler.marks.size(), 7u); // 101.0 down to 95.0
    // The edge column carries the name of borehole 1, but its kind and flag make it a separate key
    // in the result's maps.
    const BoreholeRef edge{L"1", 4, true}, first{L"1", 1}, second{L"2", 1};
    EXPECT_EQ(result->columns.size(), 3u);
    EXPECT_FLOAT_EQ(result->positions.at(edge).x, 0);
    EXPECT_FLOAT_EQ(result->positions.at(first).x, 5);
    EXPECT_FLOAT_EQ(result->positions.at(second).x, 15);
    ASSERT_EQ(result->layerCases.size(), 2u);
    std::vector<std::wstring> names;
    // The couple key follows the order left to right; the names come in the order the pairs were
    // built.
    for (const LayerCase& body : result->layerCases.at({first, second}))
        names.push_back(body.text);
    EXPECT_EQ(names, (std::vector<std::wstring>{L"b", L"a"})); // the bottom pair, then the common layer
    EXPECT_EQ(result->layerCases.at({edge, first}).size(), 2u);
    EXPECT_TRUE(result->skeletonMarks.empty());
    // Each item takes its column's x once: the start distance is in the borehole's x already.
    EXPECT_EQ(result->waterMarks.at(first).front().point, (SpacePoint{85, 98.9f, 0}));
    EXPECT_EQ(result->waterMarks.at(edge).front().point, (SpacePoint{80, 98.9f, 0}));
    // Depth 2.5 gives y 97.9. Samples are not repeated at the edge column, unlike water levels.
    EXPECT_EQ(result->sampleMarks.at(first).front().point, (SpacePoint{113, 97.9f, 0}));
    EXPECT_FALSE(result->sampleMarks.contains(edge));
    EXPECT_TRUE(result->consistencyCells.empty());
    EXPECT_FLOAT_EQ(calc.getColumnDistance(edge, first, L"1:I-I"), 5);
    EXPECT_FLOAT_EQ(calc.getColumnDistance(first, second, L"1:I-I"), 10);
    EXPECT_EQ(calc.getColumnBorehole(L"1:I-I"), second);
    EXPECT_FLOAT_EQ(calc.findColumnValue(L"1:I-I", first), 5);
}

TEST_F(SectionFixture, ASkeletonSectionHasBoundaryLabelsAndNoBodies)
{
    SectionCalculation calc = calculation(true);
    calc.calcSection({L"1:I-I"});
    const SectionCalcResult* result = calc.results().find(L"1:I-I");
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->layerCases.empty());
    // Borehole 2 has two layers and gets two labels.
    EXPECT_EQ(result->skeletonMarks.at({L"2", 1}).size(), 2u);
}

TEST_F(SectionFixture, ASectionWithoutBoreholesStopsTheCalculationAfterTheOnesBefore)
{
    SectionCalculation calc = calculation();
    try {
        calc.calcSection({L"1:I-I", L"2:II-II"});
        // Reached if nothing was thrown; without it a calculation that passes over the empty
        // section would let the test succeed.
        FAIL() << "no exception";
    } catch (const MException& e) {
        EXPECT_EQ(e.getMessage(), L"Список скважин для разоеза пуст: 2:II-II");
    }
    // Sections are calculated in the order given and stored as they are finished, so the first
    // survives the failure and the second leaves no entry.
    EXPECT_NE(calc.results().find(L"1:I-I"), nullptr);
    EXPECT_EQ(calc.results().find(L"2:II-II"), nullptr);
}

TEST_F(SectionFixture, OneSectionByNameWithoutBoreholesHasOnlyItsRuler)
{
    SectionCalculation calc = calculation();
    // Unlike calcSection, this call does not throw for a section without boreholes. The ruler is
    // the one an extent from 0 to 0 gives, with marks 0.0 and 1.0.
    calc.calcSectionByName(L"3:III-III");
    EXPECT_EQ(calc.getSectionName(), L"3:III-III");
    const SectionCalcResult* result = calc.results().find(L"3:III-III");
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->columns.empty() && result->layerCases.empty());
    std::vector<std::wstring> labels;
    for (const auto& [label, mark] : result->ruler.marks)
        labels.push_back(label);
    EXPECT_EQ(labels, (std::vector<std::wstring>{L"0.0", L"1.0"}));
}

TEST_F(SectionFixture, LoweringMovesTheRulerBottomToZeroAndEverythingWithIt)
{
    SectionCalculation calc = calculation();
    calc.calcSectionByName(L"1:I-I");
    // Must be a copy: lowering changes the stored result, and a reference would compare the
    // lowered values with themselves.
    const SectionCalcResult before = *calc.results().find(L"1:I-I");
    calc.lowerToRulerBottom();
    const SectionCalcResult& after = *calc.results().find(L"1:I-I");
    // The lowest mark is 95 and the bottom lies one unit below it, so everything moves down by 94.
    const float dy = before.ruler.bottom;
    EXPECT_EQ(after.ruler.bottom, 0);
    const BoreholeRef first{L"1", 1};
    EXPECT_FLOAT_EQ(after.columns.at(first)[1].bottomEdge[0].y,
                    before.columns.at(first)[1].bottomEdge[0].y - dy);
    EXPECT_FLOAT_EQ(after.positions.at(first).y, before.positions.at(first).y - dy);
    // Contour, pair and anchor hold separate copies of the coordinates, so each has to be moved;
    // one left behind would part the body from its columns. The same goes for the frame, curve and
    // markers of the static graph.
    const LayerCase& body = after.layerCases.begin()->second.front();
    const LayerCase& unlowered = before.layerCases.begin()->second.front();
    EXPECT_FLOAT_EQ(body.contour[2].y, unlowered.contour[2].y - dy);
    EXPECT_FLOAT_EQ(body.pair.left.end.y, unlowered.pair.left.end.y - dy);
    EXPECT_FLOAT_EQ(body.anchor.y, unlowered.anchor.y - dy);
    const StaticGraphPlacement& graph = after.staticGraphs.at(first);
    const StaticGraphPlacement& unmoved = before.staticGraphs.at(first);
    EXPECT_FLOAT_EQ(graph.frame.getY(), unmoved.frame.getY() - dy);
    EXPECT_FLOAT_EQ(graph.graph.coneCurve.at(0).back().y, unmoved.graph.coneCurve.at(0).back().y - dy);
    EXPECT_FLOAT_EQ(graph.graph.markers.at(0).line.to.y, unmoved.graph.markers.at(0).line.to.y - dy);
    // The ruler still converts: the mouth of borehole 1 lies at its elevation.
    EXPECT_NEAR(calc.getElevationAt(after.ruler.marks, after.positions.at(first).y), 100.4f, 1e-4);
}

TEST_F(SectionFixture, TheEditorsScaleOperationsAnswerThroughTheInterface)
{
    SectionCalculation calc = calculation();
    // Going through the interface reference checks that the calculation can be used by code that
    // knows the interface alone.
    ISectionAnalysisReliefController& editor = calc;
    // The setters take scale codes, not factors: code 1 gives 5 and code 5 gives 0.2, while
    // getVerticalScale returns the code itself.
    editor.setVerticalScale(1);
    editor.setHorizontalScale(5);
    EXPECT_FLOAT_EQ(editor.getVerticalScaleFactor(), 5);
    EXPECT_FLOAT_EQ(editor.getHorizontalScaleFactor(), 0.2f);
    EXPECT_EQ(editor.getVerticalScale(), 1);
    EXPECT_FLOAT_EQ(editor.getScaleFactor(6), 0);
    // The operation works on the section calculated last, so a section has to be calculated before
    // marks can be added.
    EXPECT_THROW(editor.addRulerMarkAbove(), MException); // no current section
    calc.calcSectionByName(L"1:I-I");
    // The count is saved before the mark is added, because the stored ruler itself grows.
    const std::size_t marks = editor.getRulerMap().find(L"1:I-I")->ruler.marks.size();
    editor.addRulerMarkBelow();
    EXPECT_EQ(editor.getRulerMap().find(L"1:I-I")->ruler.marks.size(), marks + 1);
}

// Default settings with the skeleton section switched on. The using declaration keeps the other
// get overloads visible, which the override below would otherwise hide.
struct SkeletonSettings : test::DefaultSettings
{
    using DefaultSettings::get;
    bool get(const Setting<bool>& key) const override
    {
        // Settings are told apart by the address of the key object, so this answers for that one
        // constant and leaves other keys to the defaults.
        return &key == &kIsSceletonSection || DefaultSettings::get(key);
    }
};

TEST(SectionSourceTest, TheProjectsLinesOfTheModeAndItsSettingsDriveTheCalculation)
{
    ProjectHolder holder;
    IDBProject& project = *holder.get();
    project.addPoint(L"1", makePoint(ExcavationKind::Borehole, L"0", L"0", L"100"));
    // Lies at (6, 8) from borehole 1, a distance of 10 by Pythagoras, which is the x expected
    // below.
    project.addPoint(L"2", makePoint(ExcavationKind::Borehole, L"6", L"8", L"99"));
    project.addLithology({L"1", L"2"}, {L"a", L""});
    project.addLithology({L"2", L"3"}, {L"a", L""});
    project.addSectionLine(L"1:I-I", {{L"1", 1}, {L"2", 2}});
    // Has the same name as the section line but a single borehole, so the column count shows which
    // mode's lines were read.
    project.addTerrainSectionLine(L"1:I-I", {{L"2", 1}});
    const ProjectBoreholeLogs logs(project, Language::Russian);
    const LayerCaseDispatcher dispatcher = namingDispatcher();

    // The settings object is a temporary that is gone before calcSection runs, so the skeleton
    // choice has to be held in the source by then.
    SectionCalculation section(
        logs, makeSectionSource(project, KV_Modes::Section, SkeletonSettings{}, {3, 3}), dispatcher);
    section.calcSection({L"1:I-I"});
    const SectionCalcResult& result = *section.results().find(L"1:I-I");
    // No line parameters were added to the project, so there is no edge column beside the two
    // boreholes.
    EXPECT_EQ(result.columns.size(), 2u);
    EXPECT_FLOAT_EQ(result.positions.at({L"2", 1}).x, 10); // 10 m apart in plan
    EXPECT_EQ(result.skeletonMarks.size(), 2u);
    EXPECT_TRUE(result.layerCases.empty());

    SectionCalculation terrain(
        logs, makeSectionSource(project, KV_Modes::TerrainSection, test::DefaultSettings{}, {3, 3}),
        dispatcher);
    terrain.calcSection({L"1:I-I"});
    EXPECT_EQ(terrain.results().find(L"1:I-I")->columns.size(), 1u);
}

} // namespace
} // namespace kv
