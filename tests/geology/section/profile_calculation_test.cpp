/*
 * Runs the profile calculation over small drawings built in memory and checks where borehole
 * columns land, which bodies join neighbouring columns and which ground line a couple gets. The
 * fixtures fill the window or cross profile records, the logs and the project's points, and a
 * calculation made over them is then run with a borehole list. Results are keyed by window index
 * or by the cross profile's picket, and inside a result by column or couple, while the ground
 * lines go to the project's relief table.
 */
#include "geology/section/profile_calculation.h"

#include "base/mexception.h"
#include "geology/project_fixture.h"
#include "geology/section/relief_line.h"
#include "geology/section/section_builders.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "profile_site.h"
#include "section_survey.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kv {
namespace {

using namespace profile_site;

// Each number is the depth of the layer's bottom below the mouth, not a thickness: a spans 0 to 2
// m, b 2 to 5 m and c 5 to 9 m.
const std::vector<std::pair<std::wstring, float>> kThreeLayers{{L"a", 2}, {L"b", 5}, {L"c", 9}};

/// Two windows with a break at picket 3: the second is drawn from its own origin, lower and to the
/// left of the first one's end, as a drawing continues on the next sheet. The boreholes stand on
/// the vertices of the ground lines.
struct TwoWindowSite : ProfileSite
{
    // The second window is placed relative to this origin, so another origin moves the whole
    // drawing without changing its shape.
    explicit TwoWindowSite(PlanePoint origin = {200, 300})
    {
        // Picket 3 ends the first window and starts the second, so it is drawn in two places. The
        // ground lines below give it the same elevation, 103.5, in both.
        TableProfileRecords::Window first{0, 3, origin, {}};
        TableProfileRecords::Window second{3, 6, {origin.x + 40, origin.y - 30}, {}};
        const std::vector<std::pair<double, float>> firstGround{
            {0, 101}, {0.5, 102.5}, {1, 103}, {1.6, 101.5}, {2, 100.5}, {2.5, 102}, {3, 103.5}};
        const std::vector<std::pair<double, float>> secondGround{
            {3, 103.5}, {3.5, 104}, {4, 102}, {5, 101}, {6, 99}};
        for (auto [p, e] : firstGround)
            first.ground.push_back(drawn(first, p, e));
        for (auto [p, e] : secondGround)
            second.ground.push_back(drawn(second, p, e));
        // The windows are copied into the records here, so their ground lines must be complete by
        // now; later changes to the locals would be lost.
        records.windows = {first, second};
        addBorehole({L"1", 0.5, 102.5, kThreeLayers});
        // Layer b is absent here and a is absent from borehole 4, so several couples have a layer
        // on one side only.
        addBorehole({L"2", 1.6, 101.5, {{L"a", 1.5}, {L"c", 7}}});
        addBorehole({L"3", 2.5, 102, {{L"a", 3}, {L"b", 4}, {L"c", 8}}});
        addBorehole({L"4", 3.5, 104, {{L"b", 3}, {L"c", 10}}});
        addBorehole({L"5", 5, 101, kThreeLayers});
    }

    /// As the profile list gives them: the first borehole of the second break closes the first
    /// window and opens the second as a virtual point, then stands as itself.
    std::vector<ProfileBoreholeEntry> entries() const
    {
        using enum ExcavationKind;
        // The leading number is the window index. Window 0 gets the columns 1, 2, 3 and the
        // closing point 4, hence three couples; window 1 gets the opening point 4, then 4 and 5,
        // hence two. The totals of five checked below come from this.
        return {{0, L"1", Borehole}, {0, L"2", Borehole}, {0, L"3", Borehole}, {0, L"4", Virtual},
                {1, L"4", Virtual},  {1, L"4", Borehole}, {1, L"5", Borehole}};
    }
};

// GoogleTest builds a new fixture for each test, so tests may change the site freely.
// TwoWindowSite stays apart from testing::Test, which is abstract, so that a test can also build
// sites of its own.
struct TwoWindows : testing::Test, TwoWindowSite
{};

// Kind 4 is a virtual point, kind 1 a borehole. The edge flag tells this window end, placed at the
// break, from a virtual point of the project, which stands at its own picket.
const BoreholeRef kEdge4{L"4", 4, true};

/// The ground line stored for exactly this couple; null when there is none.
const std::vector<SpacePoint>* findGround(const ProfileReliefTable& table, const ProfileReliefKey& key)
{
    // equal_range gives the entries that the table's ordering treats as equivalent to the key; the
    // equality test then picks the couple itself among them.
    auto [from, to] = table.equal_range(key);
    auto it = std::find_if(from, to, [&key](const auto& entry) { return entry.first == key; });
    // The pointer leads into the table passed in, so that table must outlive its use.
    return it == to ? nullptr : &it->second;
}

TEST_F(TwoWindows, ColumnsStandAtTheirPicketsAndElevationsWithTheWindowEndsOnTheGroundLine)
{
    ProfileCalculation calc = calculation();
    calc.calcLongitudinalProfile(entries());
    const auto& all = calc.results().all();
    ASSERT_EQ(all.size(), 2u);
    const SectionCalcResult& first = all.at(L"Сброс: 0");
    const SectionCalcResult& second = all.at(L"Сброс: 1");
    const auto& [w0, w1] = std::tie(records.windows[0], records.windows[1]);

    // As an edge, borehole 4 is expected at the last vertex of window 0 and the first of window 1,
    // both picket 3, although its own picket is 3.5. As a borehole it stands at 3.5.
    struct Case
    {
        const SectionCalcResult* result;
        BoreholeRef column;
        SpacePoint at;
    } cases[] = {{&first, {L"1", 1}, drawn(w0, 0.5, 102.5)}, {&first, {L"2", 1}, drawn(w0, 1.6, 101.5)},
                 {&first, {L"3", 1}, drawn(w0, 2.5, 102)},   {&first, kEdge4, w0.ground.back()},
                 {&second, kEdge4, w1.ground.front()},       {&second, {L"4", 1}, drawn(w1, 3.5, 104)},
                 {&second, {L"5", 1}, drawn(w1, 5, 101)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(survey::utf8(c.column.name) + (c.column.edge ? " edge" : ""));
        const PlanePoint position = c.result->positions.at(c.column);
        EXPECT_NEAR(position.x, c.at.x, 1e-3);
        EXPECT_NEAR(position.y, c.at.y, 1e-3);
        // The strip runs 3 units right of the x, a metre of depth 10 units down.
        const LayerCell& top = c.result->columns.at(c.column).front();
        EXPECT_NEAR(top.topEdge[0].x, c.at.x, 1e-3);
        EXPECT_NEAR(top.topEdge[1].x, c.at.x + 3, 1e-3);
        EXPECT_NEAR(top.topEdge[0].y, c.at.y, 1e-3);
        // The top layer starts at the mouth, so its depth is also its thickness: 1.5 m in borehole
        // 2 puts the lower edge 15 units down. An edge column uses the log of the borehole it is
        // named after.
        const float depth = logs.layers(c.column.name).front().depth;
        EXPECT_NEAR(top.bottomEdge[0].y, c.at.y - depth * kPerMetre, 1e-3);
    }
    EXPECT_EQ(columnOrder(first), (std::vector<BoreholeRef>{{L"1", 1}, {L"2", 1}, {L"3", 1}, kEdge4}));
    EXPECT_EQ(columnOrder(second), (std::vector<BoreholeRef>{kEdge4, {L"4", 1}, {L"5", 1}}));
    EXPECT_EQ(calc.profileEntries(), entries());
}

TEST_F(TwoWindows, BodiesTileEveryCoupleAcrossTheBreakAndFollowTheGroundLine)
{
    ProfileCalculation calc = calculation();
    calc.calcLongitudinalProfile(entries());
    for (int window = 0; window < 2; ++window) {
        const std::wstring name = L"Сброс: " + std::to_wstring(window);
        const SectionCalcResult& result = calc.results().all().at(name);
        const std::vector<ColumnCouple> couples = couplesOf(columnOrder(result));
        EXPECT_EQ(result.layerCases.size(), couples.size());
        survey::surveyResult(tally, calc.layerCaseContext(), result, couples, logs, name, {L"a", L"b", L"c"});

        // Every vertex of the drawn ground between two columns is a vertex of the bodies' ground.
        const std::vector<SpacePoint>& drawnGround = records.windows[std::size_t(window)].ground;
        // The pairs are rebuilt from the finished columns and positions, and the ground is then
        // taken through the calculation's own layer case context, so the drawn line is compared
        // with what the bodies are given.
        const PairMap pairs = buildColumnPairs(couples, {logs, result.columns, result.positions});
        for (const ColumnCouple& couple : couples) {
            EXPECT_FALSE(result.layerCases.at(couple).empty());
            const std::vector<SpacePoint> ground =
                coupleContext(calc.layerCaseContext(), pairs.at(couple)).coupleGround;
            ASSERT_GE(ground.size(), 2u);
            for (const SpacePoint& vertex : drawnGround) {
                if (vertex.x > ground.front().x && vertex.x < ground.back().x) {
                    // A lost vertex would leave a straight chord: between boreholes 2 and 3 the
                    // chord at picket 2 lies at about 101.72, well above the drawn 100.5.
                    EXPECT_NEAR(groundPointAt(ground, vertex.x).y, vertex.y, 1e-3) << vertex.x;
                }
            }
        }
    }
    EXPECT_TRUE(tally.faults.empty()) << (tally.faults.empty() ? "" : tally.faults.front());
    EXPECT_EQ(tally.couples, 5u);
}

TEST_F(TwoWindows, GroundLinesRunLeftToRightFromBoreholeToBoreholeHoweverTheLineWasDrawn)
{
    ProfileCalculation calc = calculation();
    calc.calcLongitudinalProfile(entries());
    // This must be a copy: the second run writes into the same project, and a reference would
    // compare the table with itself.
    const ProfileReliefTable leftToRight = project.getProfileReliefs();
    std::reverse(records.windows[0].ground.begin(), records.windows[0].ground.end());
    calc.calcLongitudinalProfile(entries());
    EXPECT_EQ(project.getProfileReliefs(), leftToRight);

    const auto& w0 = records.windows[0];
    const std::vector<SpacePoint>* line = findGround(leftToRight, {L"2", 1, L"3", 1});
    ASSERT_NE(line, nullptr);
    // From borehole 2 on the ground at its x, over the two vertices between, to borehole 3.
    const std::vector<SpacePoint> expected{drawn(w0, 1.6, 101.5), drawn(w0, 2, 100.5), drawn(w0, 2.5, 102)};
    ASSERT_EQ(line->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR((*line)[i].x, expected[i].x, 1e-3);
        EXPECT_NEAR((*line)[i].y, expected[i].y, 1e-3);
    }
    // The couple across the break's start: the window's start, then the borehole beside it.
    const std::vector<SpacePoint>* opening = findGround(leftToRight, {L"4", 4, L"4", 1});
    ASSERT_NE(opening, nullptr);
    // No vertex lies between them: the ground at the two columns alone.
    ASSERT_EQ(opening->size(), 2u);
    EXPECT_EQ(opening->front(), records.windows[1].ground.front());
    EXPECT_EQ(opening->back(), drawn(records.windows[1], 3.5, 104));
    EXPECT_EQ(leftToRight.size(), 5u);
}

TEST_F(TwoWindows, ProfileAtNegativeCoordinatesGivesTheSameBodiesMoved)
{
    auto bodiesAt = [](PlanePoint origin) {
        TwoWindowSite profile(origin);
        ProfileCalculation calc = profile.calculation();
        calc.calcLongitudinalProfile(profile.entries());
        std::vector<std::vector<SpacePoint>> contours;
        for (const auto& [name, result] : calc.results().all())
            for (const auto& [couple, bodies] : result.layerCases)
                for (const LayerCase& body : bodies) {
                    contours.push_back(body.contour);
                    for (SpacePoint& p : contours.back())
                        p = {p.x - origin.x, p.y - origin.y, 0};
                }
        return contours;
    };
    const auto positive = bodiesAt({200, 300});
    // Single precision has steps of about 0.004 near 52000, which is why the tolerance below is
    // 0.02 and not the 1e-3 used elsewhere. Rounding is allowed for, a changed shape is not.
    const auto negative = bodiesAt({-52000, -4300});
    ASSERT_EQ(positive.size(), negative.size());
    ASSERT_FALSE(positive.empty());
    for (std::size_t i = 0; i < positive.size(); ++i) {
        // Contours are paired by index, since both sites have the same windows and couples and are
        // walked in the same order. Unequal vertex counts must stop the test before the inner loop
        // reads past an end.
        ASSERT_EQ(positive[i].size(), negative[i].size()) << i;
        for (std::size_t j = 0; j < positive[i].size(); ++j) {
            EXPECT_NEAR(positive[i][j].x, negative[i][j].x, 0.02);
            EXPECT_NEAR(positive[i][j].y, negative[i][j].y, 0.02);
        }
    }
}

// Each case adds borehole 2 again with one thing that keeps it off the profile. The list passed to
// the calculation still names it, so leaving it out is the calculation's own work.
TEST_F(TwoWindows, BoreholesOffTheProfileGetNoColumnAndTheirNeighboursJoinEachOther)
{
    struct Case
    {
        const char* what;
        Borehole borehole;
        bool picketNumber = true;
    } cases[] = {
        {"a cross profile's borehole", {L"2", 1.6, 101.5, kThreeLayers, ProfileKind::Cross}},
        {"a borehole on no profile", {L"2", 1.6, 101.5, kThreeLayers, ProfileKind::None}},
        {"a picket outside the windows", {L"2", 9, 101.5, kThreeLayers}},
        // "+" alone would read as 0+00, which the first window holds.
        {"a borehole without a picket number", {L"2", 0, 101.5, kThreeLayers}, false},
    };
    // Borehole 1 is the control: its water mark must appear, which shows that the missing mark of
    // 2 comes from its missing column.
    water[{L"1", L"1.5"}] = {19, 5, 3, WaterLevelKind::Appeared, 0};
    water[{L"2", L"1.5"}] = {19, 5, 3, WaterLevelKind::Appeared, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        addBorehole(c.borehole);
        if (!c.picketNumber) {
            PointTable points = project.getPoints();
            points[L"2"].records.front().picketNumber.clear();
            project.setPoints(points);
        }
        ProfileCalculation calc = calculation();
        calc.calcLongitudinalProfile(entries());
        const SectionCalcResult& first = calc.results().all().at(L"Сброс: 0");
        EXPECT_FALSE(first.columns.contains({L"2", 1}));
        EXPECT_FALSE(first.positions.contains({L"2", 1}));
        EXPECT_FALSE(first.waterMarks.contains({L"2", 1}));
        EXPECT_TRUE(first.waterMarks.contains({L"1", 1}));
        const ColumnCouple joined{{L"1", 1}, {L"3", 1}};
        ASSERT_TRUE(first.layerCases.contains(joined));
        // These are 1 with 3, and 3 with the closing edge of 4: one couple fewer than with
        // borehole 2 in place.
        EXPECT_EQ(first.layerCases.size(), 2u);
        survey::surveyResult(tally, calc.layerCaseContext(), first, {joined}, logs, L"", {L"a", L"b", L"c"});
        EXPECT_NE(findGround(project.getProfileReliefs(), {L"1", 1, L"3", 1}), nullptr);
        for (const auto& [key, line] : project.getProfileReliefs())
            EXPECT_TRUE(key.firstName != L"2" && key.secondName != L"2");
    }
    EXPECT_TRUE(tally.faults.empty()) << (tally.faults.empty() ? "" : tally.faults.front());
}

TEST_F(TwoWindows, VirtualPointOfTheProjectAndTheFourthBoreholeStandAtTheirPickets)
{
    addBorehole({L"7", 2, 100.5, kThreeLayers, ProfileKind::Both, ExcavationKind::Virtual});
    using enum ExcavationKind;
    const std::vector<ProfileBoreholeEntry> window{
        {0, L"1", Borehole}, {0, L"2", Borehole}, {0, L"7", Virtual}, {0, L"3", Borehole}};
    ProfileCalculation calc = calculation();
    calc.calcLongitudinalProfile(window);
    const SectionCalcResult& result = calc.results().all().at(L"Сброс: 0");
    // The key has no edge flag: this virtual point belongs to the project, so it takes its own
    // picket and elevation, not the window's end.
    const PlanePoint virtualPoint = result.positions.at({L"7", 4});
    EXPECT_NEAR(virtualPoint.x, drawn(records.windows[0], 2, 0).x, 1e-3);
    EXPECT_NEAR(virtualPoint.y, drawn(records.windows[0], 2, 100.5).y, 1e-3);
    EXPECT_EQ(columnOrder(result), (std::vector<BoreholeRef>{{L"1", 1}, {L"2", 1}, {L"7", 4}, {L"3", 1}}));
    // The second number here is the place in the list counted from 1, not the kind, so 7 gets 3
    // although its column has kind 4.
    EXPECT_EQ(makeBoreholeRefsFromList(window),
              (std::vector<SectionPointRef>{{L"1", 1}, {L"2", 2}, {L"7", 3}, {L"3", 4}}));
}

TEST_F(TwoWindows, EveryCalculationPlacesItsColumnsAfresh)
{
    ProfileCalculation calc = calculation();
    calc.calcLongitudinalProfile(entries());
    // This moves borehole 2 from picket 1.6 to 1.8. Its new elevation 101 is still on the ground
    // line, halfway between 101.5 at 1.6 and 100.5 at 2. The same calculation object runs again,
    // so a position kept from the first run would show.
    addBorehole({L"2", 1.8, 101, {{L"a", 1.5}, {L"c", 7}}});
    calc.calcLongitudinalProfile(entries());
    const PlanePoint moved = calc.results().all().at(L"Сброс: 0").positions.at({L"2", 1});
    EXPECT_NEAR(moved.x, drawn(records.windows[0], 1.8, 0).x, 1e-3);
    EXPECT_NEAR(moved.y, drawn(records.windows[0], 1.8, 101).y, 1e-3);
}

TEST_F(TwoWindows, ItemsStandAtTheColumnAndGraphsTakeTheSpaceToTheNextColumn)
{
    water[{L"1", L"1.5"}] = {19, 5, 3, WaterLevelKind::Appeared, 0};
    samples[{L"1", L"2.5"}] = SampleKind::Monolith;
    consistency[{L"1", L"4"}] = 3;
    SectionSource source;
    source.staticGraphSection = true;
    source.graphWidthSetting = 2;
    source.soundings = [](const std::wstring& point) -> std::optional<SoundingInfo> {
        return point == L"1" ? std::optional(SoundingInfo{0, 6, {}}) : std::nullopt;
    };
    source.water = &water;
    source.samples = &samples;
    source.consistency = &consistency;
    ProfileCalculation calc(KV_Modes::LongitudinalProfile, logs, project, records, source, dispatcher);
    calc.calcLongitudinalProfile(entries());
    const SectionCalcResult& result = calc.results().all().at(L"Сброс: 0");
    const SpacePoint mouth = drawn(records.windows[0], 0.5, 102.5);
    EXPECT_NEAR(result.waterMarks.at({L"1", 1}).front().point.x, mouth.x, 1e-3);
    // Items hang below the mouth at 10 units a metre: water at 1.5 m lies 15 down, the sample at
    // 2.5 m 25, and the consistency cell's lower edge at 4 m 40.
    EXPECT_NEAR(result.waterMarks.at({L"1", 1}).front().point.y, mouth.y - 15, 1e-3);
    EXPECT_NEAR(result.sampleMarks.at({L"1", 1}).front().point.x, mouth.x, 1e-3);
    EXPECT_NEAR(result.sampleMarks.at({L"1", 1}).front().point.y, mouth.y - 25, 1e-3);
    const ConsistencyCell& cell = result.consistencyCells.at({L"1", 1}).front();
    EXPECT_NEAR(cell.topEdge[0].x, mouth.x, 1e-3);
    EXPECT_NEAR(cell.topEdge[1].x, mouth.x + 3, 1e-3);
    EXPECT_NEAR(cell.bottomEdge[0].y, mouth.y - 40, 1e-3);
    const PlaneRect& frame = result.staticGraphs.at({L"1", 1}).frame;
    // The frame is as wide as the whole distance from column 1 at picket 0.5 to column 2 at 1.6;
    // shifting its start does not cut the width.
    EXPECT_NEAR(frame.size.x, drawn(records.windows[0], 1.6, 0).x - mouth.x, 1e-3);
    // Right of the water level's elevation, which stands 32 right of the column.
    EXPECT_NEAR(frame.origin.x, mouth.x + 40, 1e-3);
}

TEST_F(TwoWindows, SkeletonProfileHasNeitherBodiesNorBoundaryLabels)
{
    skeleton = true;
    ProfileCalculation calc = calculation();
    calc.calcLongitudinalProfile(entries());
    for (const auto& [name, result] : calc.results().all()) {
        EXPECT_FALSE(result.columns.empty());
        EXPECT_TRUE(result.layerCases.empty());
        EXPECT_TRUE(result.skeletonMarks.empty());
    }
}

TEST_F(TwoWindows, EmptyWindowHasNoResultAndMissingLithologyKeepsWhatWasDone)
{
    // The copy goes in at index 1 and pushes the second window to index 2, which is why the list
    // below names windows 0 and 2.
    records.windows.insert(records.windows.begin() + 1, records.windows[0]);
    records.windows[1].from = records.windows[1].to = 10; // holds no borehole
    using enum ExcavationKind;
    const std::vector<ProfileBoreholeEntry> list{{0, L"1", Borehole},
                                                 {0, L"2", Borehole},
                                                 {0, L"3", Borehole},
                                                 {2, L"4", Borehole},
                                                 {2, L"5", Borehole}};
    ProfileCalculation calc = calculation();
    calc.calcLongitudinalProfile(list);
    // The empty window is skipped but keeps its number, so the results are named 0 and 2, not 0
    // and 1.
    EXPECT_EQ(calc.results().all().size(), 2u);
    EXPECT_TRUE(calc.results().all().contains(L"Сброс: 0"));
    EXPECT_TRUE(calc.results().all().contains(L"Сброс: 2"));

    logs.boreholes.at(L"5").layers.clear();
    EXPECT_THROW(calc.calcLongitudinalProfile(list), MException);
    EXPECT_TRUE(calc.results().all().contains(L"Сброс: 0"));
    // The first run did give window 2 a result. It must be gone now, so that the results hold
    // nothing from before the failed run.
    EXPECT_FALSE(calc.results().all().contains(L"Сброс: 2"));
    EXPECT_FALSE(project.getProfileReliefs().empty());
}

struct CrossProfiles : testing::Test, ProfileSite
{
    CrossProfiles()
    {
        // Two cross profiles, at 12+35.40 and at 14+00, each drawn about its axis.
        records.crosses = {{L"12.354", 12.354, {1000, -200}, {}}, {L"14", 14, {1500, -200}, {}}};
        // Steps of 7.5 are exact in binary, so the loop reaches 30 without drift and gives nine
        // vertices. The slope of 0.3 units a metre matches the 0.03 m a metre that addCross uses
        // for its mouths.
        for (float offset = -30; offset <= 30; offset += 7.5f)
            records.crosses[0].ground.push_back({1000 + offset * kPerMetre, -200 + 20 + offset * 0.3f, 0});
        records.crosses[1].ground = {{1400, -180, 0}, {1600, -170, 0}};
        addCross(L"A", 20, 0);
        addCross(L"B", 0, 0);
        addCross(L"C", 0, 10);
    }

    /// A borehole of the profile at 12+35.40, on its ground line.
    void addCross(const std::wstring& name, float leftOffset, float rightOffset)
    {
        // Offsets to the right count as positive: A, 20 m left, gets 102 - 0.6 = 101.4, and C, 10
        // m right, gets 102.3.
        addBorehole(
            {name, 12.354, 102 + (rightOffset - leftOffset) * 0.03f, kThreeLayers, ProfileKind::Cross});
        PointTable points = project.getPoints();
        points[name].records.front().leftOffset = floatToString(leftOffset, 2);
        points[name].records.front().rightOffset = floatToString(rightOffset, 2);
        project.setPoints(points);
    }
};

TEST_F(CrossProfiles, EachBoreholeStandsOnceAndNoneJoinsItself)
{
    using enum ExcavationKind;
    // The profile list names a cross profile by its neighbouring pairs.
    const std::vector<CrossProfileBoreholeEntry> entries{{L"12.354", L"A", Borehole},
                                                         {L"12.354", L"B", Borehole},
                                                         {L"12.354", L"B", Borehole},
                                                         {L"12.354", L"C", Borehole}};
    ProfileCalculation calc = calculation(KV_Modes::CrossProfile);
    calc.calcCrossProfile(entries);
    ASSERT_EQ(calc.results().all().size(), 1u);
    const SectionCalcResult& result = calc.results().all().at(L"12.354");
    EXPECT_EQ(columnOrder(result), (std::vector<BoreholeRef>{{L"A", 1}, {L"B", 1}, {L"C", 1}}));
    EXPECT_NEAR(result.positions.at({L"A", 1}).x, 800, 1e-3);
    EXPECT_NEAR(result.positions.at({L"C", 1}).x, 1100, 1e-3);
    std::vector<ColumnCouple> couples;
    for (const auto& [couple, bodies] : result.layerCases) {
        // B is listed twice in a row, so joining list neighbours as they come would give a couple
        // of B with itself.
        EXPECT_NE(couple.left, couple.right);
        couples.push_back(couple);
    }
    EXPECT_EQ(couples, couplesOf(columnOrder(result)));
    survey::surveyResult(tally, calc.layerCaseContext(), result, couples, logs, L"12.354",
                         {L"a", L"b", L"c"});
    EXPECT_TRUE(tally.faults.empty()) << (tally.faults.empty() ? "" : tally.faults.front());
    // The profile at 14+00 holds none of them: no result and no ground line.
    EXPECT_EQ(project.getProfileReliefs().size(), 2u);
    // Unlike the columns, this list keeps the repeated B, so its last entry has position 4.
    EXPECT_EQ(makeBoreholeRefs(entries).back().position, 4);
}

TEST_F(TwoWindows, WellsOfThePointsOnTheProfile)
{
    consistency[{L"3", L"2"}] = 5;
    consistency[{L"3", L"6"}] = 7;
    addBorehole({L"9", 1, 103, kThreeLayers, ProfileKind::Cross});
    addBorehole({L"7", 2, 100.5, kThreeLayers, ProfileKind::Both, ExcavationKind::Virtual});
    ProfileCalculation calc = calculation();
    // This call takes point names without a profile list. 9 is on a cross profile only and is
    // dropped; 1, 3 and 7 stand between pickets 0.5 and 2.5, in the first window, hence the single
    // result checked last.
    const ProfileWells wells = calc.calcProfileSections({L"1", L"3", L"7", L"9"});
    EXPECT_EQ(wells.layers.size(), 3u);
    EXPECT_FALSE(wells.layers.contains(L"9"));
    const SpacePoint mouth = drawn(records.windows[0], 2.5, 102);
    const std::vector<WellLayerCell>& cells = wells.layers.at(L"3");
    // Cells run from the top down, so index 1 is layer b: from 3 m, the bottom of a, to 4 m.
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[1].depthText, L"4.00");
    EXPECT_NEAR(cells[1].tl.x, mouth.x, 1e-3);
    EXPECT_NEAR(cells[1].tr.x, mouth.x + 3, 1e-3);
    EXPECT_NEAR(cells[1].tl.y, mouth.y - 30, 1e-3);
    EXPECT_NEAR(cells[1].br.y, mouth.y - 40, 1e-3);
    const std::vector<WellFillCell>& fills = wells.fills.at(L"3");
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[1].kind, WellFill::Solid);
    EXPECT_NEAR(fills[1].tl.y, mouth.y - 20, 1e-3);
    EXPECT_NEAR(fills[1].bl.y, mouth.y - 60, 1e-3);
    // A virtual point of the project stands at its picket like any other.
    EXPECT_NEAR(wells.layers.at(L"7").front().tl.x, drawn(records.windows[0], 2, 0).x, 1e-3);
    EXPECT_EQ(calc.results().all().size(), 1u);
}

} // namespace
} // namespace kv
