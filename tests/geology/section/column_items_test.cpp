/*
 * Checks how borehole logs become drawing coordinates: first the places of the columns along a
 * section, then the items drawn in or beside them. Column entries, each a borehole reference with
 * x and y, go with logs or tables and a vertical scale to the cell, mark and graph builders. Cells
 * and marks put a depth d at y - d * scale under a mouth at y. Results are looked up by borehole
 * reference, which keeps an edge column apart from the borehole whose name it shares.
 */
#include "geology/section/column_items.h"

#include "base/mexception.h"
#include "constants/excavations.h"
#include "geology/project_fixture.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

struct LineCase
{
    // Metres from the edge column to the first borehole; 0 means no edge column at that end.
    // endDistance works the same way at the last borehole.
    unsigned startDistance;
    unsigned endDistance;
    std::vector<ColumnEntry> expected; // y is checked apart
};

class PlaceColumnsTest : public testing::TestWithParam<LineCase>
{};

/// Three boreholes 10 and 20 m apart, two units a metre.
TEST_P(PlaceColumnsTest, ColumnsStandAtScaledDistancesWithEdgeColumnsOfTheirOwn)
{
    const LineCase& c = GetParam();
    TableBoreholeLogs logs;
    logs.add(L"1", 100, {{L"a", 2}}, 0);
    logs.add(L"2", 99, {{L"a", 2}}, 10);
    logs.add(L"3", 98, {{L"a", 2}}, 30);
    const RulerMarks marks = buildRulerMarks(100, 96, 1).marks;
    const std::vector<BoreholeRef> boreholes = {{L"1", 1}, {L"2", 1}, {L"3", 1}};
    std::vector<ColumnEntry> columns =
        placeColumns(boreholes, {2, c.startDistance, c.endDistance}, logs, marks);
    for (ColumnEntry& entry : columns) {
        EXPECT_EQ(entry.y, getDrawingYAt(marks, logs.mouthElevation(entry.column.name)));
        // Cleared after its own check, since the expected entries hold 0 here and are compared
        // whole.
        entry.y = 0;
    }
    EXPECT_EQ(columns, c.expected);
    // Every column keeps its own entry, an edge column beside its borehole.
    EXPECT_EQ(toPositions(columns).size(), c.expected.size());
}

// Edge columns reuse the name of the borehole they stand beside, so a log lookup by name finds
// that borehole's data; the other two fields alone tell the references apart.
const BoreholeRef kFirstEdge{L"1", 4, true};
const BoreholeRef kLastEdge{L"3", 4, true};

// With 5 m at the start and two units a metre, the edge column takes x 0 and the boreholes move
// right by 5 * 2 = 10: borehole 2 goes from 20 to 30. An end distance of 5 adds a column at 70 +
// 10 = 80 and moves nothing.
INSTANTIATE_TEST_SUITE_P(
    ColumnItemsTest, PlaceColumnsTest,
    testing::Values(
        LineCase{0, 0, {{{L"1", 1}, 0, 0}, {{L"2", 1}, 20, 0}, {{L"3", 1}, 60, 0}}},
        LineCase{5, 0, {{kFirstEdge, 0, 0}, {{L"1", 1}, 10, 0}, {{L"2", 1}, 30, 0}, {{L"3", 1}, 70, 0}}},
        LineCase{5,
                 5,
                 {{kFirstEdge, 0, 0},
                  {{L"1", 1}, 10, 0},
                  {{L"2", 1}, 30, 0},
                  {{L"3", 1}, 70, 0},
                  {kLastEdge, 80, 0}}}));

TEST(ColumnItemsTest, CellsRunFromTheMouthDownTheLog)
{
    TableBoreholeLogs logs;
    logs.add(L"1", 100, {{L"a", 2}, {L"b", 5.5f}});
    const ColumnCells cells = buildColumnCells({{{L"1", 1}, 10, 50}}, logs, 2);
    // Each bottom edge is the next cell's top. Layer b runs to 5.5 m, so it ends at 50 - 5.5 * 2 =
    // 39; the cells reach from x 10 + 100.5 to 10 + 103.5.
    const std::vector<LayerCell> expected = {{L"a",
                                              L"2.00",
                                              {SpacePoint{110.5f, 50, 0}, {113.5f, 50, 0}},
                                              {SpacePoint{110.5f, 46, 0}, {113.5f, 46, 0}}},
                                             {L"b",
                                              L"5.50",
                                              {SpacePoint{110.5f, 46, 0}, {113.5f, 46, 0}},
                                              {SpacePoint{110.5f, 39, 0}, {113.5f, 39, 0}}}};
    EXPECT_EQ(cells.at({L"1", 1}), expected);
    // The depth must be that of a layer bottom: 5.5 finds layer b, its bottom from findLayerPoint
    // and its top from findCellPoint, while 3, inside the layer, finds nothing. A column without
    // cells, such as the edge column here, gives no point either.
    EXPECT_EQ(findLayerPoint(cells, {L"1", 1}, 5.5f), (SpacePoint{110.5f, 39, 0}));
    EXPECT_EQ(findCellPoint(cells, {L"1", 1}, 5.5f), (SpacePoint{110.5f, 46, 0}));
    EXPECT_EQ(findColumnBottomPoint(cells, {L"1", 1}), (SpacePoint{110.5f, 39, 0}));
    EXPECT_FALSE(findLayerPoint(cells, {L"1", 1}, 3));
    EXPECT_FALSE(findColumnBottomPoint(cells, {L"1", 4, true}));

    const SkeletonMarks skeleton = buildSkeletonMarks({{{L"1", 1}, 10, 50}}, logs, 2);
    EXPECT_EQ(skeleton.at({L"1", 1}),
              (std::vector<SkeletonMark>{{L"a", {110.5f, 46, 0}}, {L"b", {110.5f, 39, 0}}}));
}

TEST(ColumnItemsTest, AColumnWithoutLithologyStopsTheSection)
{
    TableBoreholeLogs logs;
    logs.add(L"1", 100, {{L"a", 2}});
    try {
        // Borehole 1 has a log and 7 has none: one empty column is enough to fail the whole call.
        buildColumnCells({{{L"1", 1}, 0, 0}, {{L"7", 1}, 10, 0}}, logs, 1);
        FAIL() << "no exception";
    } catch (const MException& e) {
        EXPECT_EQ(e.getMessage(), L"Нет литологии для: " +
                                      excavationKindLabel(ExcavationKind::Borehole, Language::Russian) +
                                      L"7. Формирование не возможно!");
    }
}

TEST(BoreholeLogsTest, TheProjectGivesItsLogsPointsAndLayerOrder)
{
    ProjectHolder holder;
    IDBProject& project = *holder.get();
    project.addPoint(L"1", makePoint(ExcavationKind::Pit, L"0", L"0", L"101.5"));
    project.addPoint(L"2", makePoint(ExcavationKind::Borehole, L"3", L"4", L"нет"));
    project.addLithology({L"1", L"4.5"}, {L"b", L""});
    project.addLithology({L"1", L"1.2"}, {L"a", L""});
    project.addLithology({L"2", L"3"}, {L"c", L""});
    project.addSoundingSoilType(L"a", 0);
    project.addSoundingSoilType(L"c", 0);
    const ProjectBoreholeLogs logs(project, Language::Russian);
    EXPECT_EQ(logs.layers(L"1"), (std::vector<LogLayer>{{L"a", L"1.2", 1.2f}, {L"b", L"4.5", 4.5f}}));
    EXPECT_TRUE(logs.layers(L"9").empty());
    EXPECT_FLOAT_EQ(logs.depth(L"1"), 4.5f);
    EXPECT_FLOAT_EQ(logs.mouthElevation(L"1"), 101.5f);
    EXPECT_FLOAT_EQ(logs.mouthElevation(L"2"), 0);
    EXPECT_EQ(logs.excavationKind(L"1"), ExcavationKind::Pit);
    EXPECT_EQ(logs.excavationKind(L"9"), ExcavationKind::Borehole);
    EXPECT_FLOAT_EQ(logs.pointDistance(L"1", L"2"), 5);
    // Only the exact bottom depth of a layer gives its code; 4.4 m lies inside layer b and still
    // yields an empty one.
    EXPECT_EQ(logs.igeAtDepth(L"1", 4.5f), L"b");
    EXPECT_EQ(logs.igeAtDepth(L"1", 4.4f), L"");
    // No IGE has a geological index: the order of the sounding soil names.
    EXPECT_EQ(logs.layerOrder(L"a"), 0);
    EXPECT_EQ(logs.layerOrder(L"c"), 1);
    // An unknown code gets 0, the same as the first known one, so the result can't show that a
    // code is missing.
    EXPECT_EQ(logs.layerOrder(L"x"), 0);
    EXPECT_EQ(logs.kindLabel(L"1"), excavationKindLabel(ExcavationKind::Pit, Language::Russian));
}

} // namespace
} // namespace kv

namespace kv {
namespace {

TEST(ColumnItemsTest, ItemsBesideTheColumnsTakeTheirColumnsX)
{
    const std::vector<ColumnEntry> columns = {{{L"1", 4, true}, 0, 50}, {{L"1", 1}, 10, 50}};
    ConsistencyTable consistency;
    consistency[{L"1", L"2"}] = 3;
    consistency[{L"1", L"5"}] = 1;
    // Only the borehole's column gets cells. The first ends at 50 - 2 * 2 = 46, and the second
    // runs from there to 50 - 5 * 2 = 40.
    const ConsistencyCells cells = buildConsistencyCells(columns, consistency, 2);
    ASSERT_EQ(cells.size(), 1u);
    const std::vector<ConsistencyCell> expected = {
        {3, {SpacePoint{110.5f, 50, 0}, {113.5f, 50, 0}}, {SpacePoint{110.5f, 46, 0}, {113.5f, 46, 0}}},
        {1, {SpacePoint{110.5f, 46, 0}, {113.5f, 46, 0}}, {SpacePoint{110.5f, 40, 0}, {113.5f, 40, 0}}}};
    EXPECT_EQ(cells.at({L"1", 1}), expected);

    WaterLevelTable water;
    water[{L"1", L"1.5"}] = {19, 5, 3, WaterLevelKind::Appeared, 0};
    const WaterMarks marks = buildWaterMarks(columns, water, 2);
    // Water marks, unlike consistency cells, appear at the edge column too, each 80 units right of
    // its column's x. The depth of 1.5 m gives y 50 - 3 = 47.
    ASSERT_EQ(marks.size(), 2u);
    const WaterMark& mark = marks.at({L"1", 1}).front();
    EXPECT_EQ(mark.point, (SpacePoint{90, 47, 0}));
    EXPECT_EQ(mark.dateText, L"03.05.2019");
    EXPECT_EQ(marks.at({L"1", 4, true}).front().point, (SpacePoint{80, 47, 0}));

    SampleTable samples;
    samples[{L"1", L"2.5"}] = SampleKind::Bulk;
    LabSampleTable lab;
    lab[{L"1", L"2.5"}] = {};
    const SampleMarks sampleMarks = buildSampleMarks(columns, samples, &lab, 2);
    ASSERT_EQ(sampleMarks.size(), 1u);
    const SampleMark& sample = sampleMarks.at({L"1", 1}).front();
    EXPECT_EQ(sample.point, (SpacePoint{118, 45, 0}));
    // The mark points at the entry in the caller's table, not at a copy, so the table has to
    // outlive the marks.
    EXPECT_EQ(sample.labData, &lab.begin()->second);
    EXPECT_EQ(sample.sampleKind, SampleKind::Bulk);
}

} // namespace
} // namespace kv

namespace kv {
namespace {

struct GraphCase
{
    float soundingDepth;
    float height; // with a log 5 m deep, 2 units a metre
};

class StaticGraphTest : public testing::TestWithParam<GraphCase>
{};

TEST_P(StaticGraphTest, GraphsReachTheDeeperEndAndGrowWhereTheEndsAreClose)
{
    TableBoreholeLogs logs;
    logs.add(L"1", 100, {{L"a", 5}});
    const std::vector<ColumnEntry> columns = {{{L"1", 1}, 10, 50}};
    const auto sounding = [&](const std::wstring&) {
        return std::optional(SoundingInfo{1, GetParam().soundingDepth, {}});
    };
    // Kept by value: the result it is looked up in is a temporary that ends with this statement.
    const StaticGraphPlacement graph = placeStaticGraphs(columns, logs, sounding, 2, 2).at({L"1", 1});
    EXPECT_EQ(graph.soundingKind, 1);
    EXPECT_FLOAT_EQ(graph.frame.origin.x, 130.5f);
    EXPECT_FLOAT_EQ(graph.frame.origin.y, 50 - GetParam().height);
    EXPECT_FLOAT_EQ(graph.frame.size.y, GetParam().height + 17);
}

// The height is the deeper end times 2, in some cases with 100 more: a sounding to 8 m gives 16 +
// 100 = 116, one to 2 m leaves the log's 5 * 2 = 10.
INSTANTIATE_TEST_SUITE_P(ColumnItemsTest, StaticGraphTest,
                         testing::Values(GraphCase{5.5f, 111}, GraphCase{8, 116}, GraphCase{5, 110},
                                         GraphCase{4.5f, 110}, GraphCase{4.95f, 10}, GraphCase{2, 10}));

// The graph is laid into the frame: its mouth at the column's, a marker at each layer bottom the
// sounding reaches, the side axis of the probe type of the sounding's kind, the curves through the
// readings.
TEST(ColumnItemsTest, AGraphShowsTheReadingsAndTheLogsLayers)
{
    TableBoreholeLogs logs;
    logs.add(L"1", 100, {{L"a", 2}, {L"b", 5}});
    const std::vector<ColumnEntry> columns = {{{L"1", 1}, 10, 50}};
    const std::vector<StaticReading> readings{{0, 1, 5}, {4, 2, 15}};
    const auto sounding = [&](const std::wstring&) { return std::optional(SoundingInfo{0, 4, readings}); };
    const StaticGraphPlacement placement = placeStaticGraphs(columns, logs, sounding, 2, 10).at({L"1", 1});
    // The expected graph is given both layers, so it is buildStaticGraph that leaves out the
    // bottom below the sounding's end.
    EXPECT_EQ(placement.graph,
              buildStaticGraph({placement.frame, 10, ProbeType::I, readings, {{L"a", 2}, {L"b", 5}}}));
    EXPECT_EQ(placement.graph.sideAxis.caption, L"Qs, kH");
    // The bottom at 5 m lies below the sounding's end at 4 m and gets no marker.
    ASSERT_EQ(placement.graph.markers.size(), 1u);
    EXPECT_FLOAT_EQ(placement.graph.markers[0].line.from.y, 50 - 2 * placement.graph.depthFactor);
    EXPECT_FLOAT_EQ(placement.graph.coneCurve.at(0).at(0).x, 130.5f + 1 / placement.graph.coneAxis.step * 10);
    EXPECT_FLOAT_EQ(placement.graph.coneCurve.at(0).at(0).y, 50);
}

TEST(ColumnItemsTest, GraphsTakeTheirShareOfTheSpaceToTheNextColumn)
{
    TableBoreholeLogs logs;
    logs.add(L"1", 100, {{L"a", 5}});
    logs.add(L"2", 100, {{L"a", 5}});
    const std::vector<ColumnEntry> columns = {
        {{L"1", 4, true}, 0, 50}, {{L"1", 1}, 12, 50}, {{L"2", 1}, 42, 50}};
    const auto withSounding = [](const std::wstring& point) {
        return point == L"1" ? std::optional(SoundingInfo{0, 3, {}}) : std::nullopt;
    };
    // The gaps are 12 and 30 units. Setting 0 takes a third of them, 1 a half and 2 the whole: 4,
    // 6 and 12 for the edge column, 10, 15 and 30 for borehole 1.
    for (const auto& [setting, widths] :
         std::vector<std::pair<int, std::pair<float, float>>>{{0, {4, 10}}, {1, {6, 15}}, {2, {12, 30}}}) {
        const StaticGraphs graphs = placeStaticGraphs(columns, logs, withSounding, setting, 1);
        ASSERT_EQ(graphs.size(), 2u); // point "2" has no sounding
        EXPECT_FLOAT_EQ(graphs.at({L"1", 4, true}).frame.size.x, widths.first);
        EXPECT_FLOAT_EQ(graphs.at({L"1", 1}).frame.size.x, widths.second);
    }
    const auto everywhere = [](const std::wstring&) { return std::optional(SoundingInfo{0, 3, {}}); };
    // The last column has no next one to measure to; under setting 2 its width is 300.
    EXPECT_FLOAT_EQ(placeStaticGraphs(columns, logs, everywhere, 2, 1).at({L"2", 1}).frame.size.x, 300);
}

} // namespace
} // namespace kv
