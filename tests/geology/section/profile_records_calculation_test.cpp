// The profile calculation over the project's own records, read by the record reader: a longitudinal
// window with two breaks and a cross profile, bound as the profile modes leave them.

#include "geology/project_fixture.h"
#include "geology/section/profile_calculation.h"
#include "geology/section/section_builders.h"
#include "model/profiles/inform_record_reader.h"
#include "support/profile_records.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

/// The records' defaults: picket 10+00 at x 500 and 100 units a picket, elevation 100 at y 0 and
/// 10 units a metre; a cross profile's axis at x 500 and 10 units a metre across.
SpacePoint longitudinalPoint(double picket, float elevation)
{
    // Picket 10.5 at elevation 102, for example, gives x 550 and y 20. The sum is made in double
    // and then cast, as braces do not allow the narrowing.
    return {float(500 + (picket - 10) * 100), (elevation - 100) * 10, 0};
}

struct ProfileOnRecords : testing::Test
{
    // Members are built in the order they are declared, and the order matters: the holder owns the
    // project, and the logs and the reader are made from the reference to it.
    ProjectHolder holder;
    IDBProject& project = *holder.get();
    ProjectBoreholeLogs logs{project, Language::Russian};
    InformRecordReader reader{project};
    LayerCaseDispatcher dispatcher = makeSectionDispatcher();
    test::CurveBlock firstCurve = test::makeCurveBlock(
        {longitudinalPoint(10, 101), longitudinalPoint(10.5, 102), longitudinalPoint(12.5, 101)});
    test::CurveBlock secondCurve = test::makeCurveBlock(
        {longitudinalPoint(12.5, 101), longitudinalPoint(12.8, 100.5), longitudinalPoint(15, 99)});

    ProfileOnRecords()
    {
        addPoint(L"1", L"10", L"50.00", L"", L"", L"102.00", ProfileKind::Longitudinal);
        // This mouth is not on the ground curve, which passes picket 11.6 at 101.45. Its column is
        // expected at 101.60, so the test can tell a column placed by the borehole's elevation
        // from one placed on the curve.
        addPoint(L"2", L"11", L"60", L"", L"", L"101.60", ProfileKind::Both);
        addPoint(L"3", L"12", L"80.00", L"", L"", L"100.50", ProfileKind::Both);
        addPoint(L"4", L"14", L"00.00", L"", L"", L"99.45", ProfileKind::Longitudinal);
        // A picket is 100 m, so 12+35.40 is 12.354, the number that names the cross profile in the
        // lists below. A lies 20 m left of the axis, C 15 m right, and B, with no offset, on it.
        addPoint(L"A", L"12", L"35.40", L"20", L"", L"101.00", ProfileKind::Cross);
        addPoint(L"B", L"12", L"35.40", L"", L"", L"101.50", ProfileKind::Cross);
        addPoint(L"C", L"12", L"35.40", L"", L"15", L"102.00", ProfileKind::Cross);
        for (const wchar_t* point : {L"1", L"2", L"3", L"4", L"A", L"B", L"C"}) {
            project.addLithology({point, L"2.00"}, {L"ИГЭ-1", L""});
            project.addLithology({point, L"6.50"}, {L"ИГЭ-2", L""});
        }
    }

    void addPoint(const std::wstring& name, const std::wstring& picket, const std::wstring& plus,
                  const std::wstring& left, const std::wstring& right, const std::wstring& z,
                  ProfileKind kind)
    {
        PointTable points = project.getPoints();
        // Every point gets the same plan coordinates, so the distances between columns can come
        // only from pickets and offsets.
        PointEntry entry = makePoint(ExcavationKind::Borehole, L"0", L"0", z, kind);
        PointRecord& record = entry.records.front();
        record.picketNumber = picket;
        record.picketPlus = plus;
        record.leftOffset = left;
        record.rightOffset = right;
        points[name] = entry;
        project.setPoints(points);
    }

    SectionSource source(KV_Modes mode)
    {
        SectionSource source;
        source.relief.mode = mode;
        // This is a pointer to the project's own table, not a copy, and it is taken before the run
        // that stores the ground lines. The project must outlive the calculation.
        source.relief.profile = &project.getProfileReliefs();
        return source;
    }
};

TEST_F(ProfileOnRecords, WindowColumnsStandWhereTheRecordsPutTheirPicketsAndElevations)
{
    Ref<InformRecord> window = test::makeProfileWindow();
    // A break names its curve by id, so the project must also be given the block that holds the
    // curve, as is done below before the run.
    test::addProfileBreak(*window, firstCurve.curve->getId(), {L"1", L"2"});
    test::addProfileBreak(*window, secondCurve.curve->getId(), {L"3", L"4"});
    project.setProfileInforms({window});
    project.setProfileEntities({firstCurve.block, secondCurve.block});
    // The lambda keeps its own Ref to the window, so the reader does not depend on the local
    // variable.
    reader.setCurrentSource([window] { return window.get(); });

    using enum ExcavationKind;
    const std::vector<ProfileBoreholeEntry> entries{{0, L"1", Borehole}, {0, L"2", Borehole},
                                                    {0, L"3", Virtual},  {1, L"3", Virtual},
                                                    {1, L"3", Borehole}, {1, L"4", Borehole}};
    ProfileCalculation calc(KV_Modes::LongitudinalProfile, logs, project, reader,
                            source(KV_Modes::LongitudinalProfile), dispatcher);
    calc.calcLongitudinalProfile(entries);

    // Borehole 3 has its own picket at 12.8, but as an edge it stands at 12.5, where the first
    // curve ends and the second begins.
    struct Case
    {
        const wchar_t* window;
        BoreholeRef column;
        SpacePoint at;
    } cases[] = {
        {L"Сброс: 0", {L"1", 1}, longitudinalPoint(10.5, 102)},
        {L"Сброс: 0", {L"2", 1}, longitudinalPoint(11.6, 101.6)},
        {L"Сброс: 0", {L"3", 4, true}, longitudinalPoint(12.5, 101)},
        {L"Сброс: 1", {L"3", 4, true}, longitudinalPoint(12.5, 101)},
        {L"Сброс: 1", {L"3", 1}, longitudinalPoint(12.8, 100.5)},
        {L"Сброс: 1", {L"4", 1}, longitudinalPoint(14, 99.45)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.column.kind << " at " << c.at.x);
        const SectionCalcResult& result = calc.results().all().at(c.window);
        EXPECT_NEAR(result.positions.at(c.column).x, c.at.x, 1e-3);
        EXPECT_NEAR(result.positions.at(c.column).y, c.at.y, 1e-3);
        // "1:100": 10 units a metre of depth.
        EXPECT_NEAR(result.columns.at(c.column).back().bottomEdge[0].y, c.at.y - 65, 1e-3);
    }
    // Bodies join neighbouring columns, so a window of three columns has two couples. Over both
    // windows that makes the four ground lines counted at the end.
    for (const auto& [name, result] : calc.results().all()) {
        EXPECT_EQ(result.layerCases.size(), result.columns.size() - 1) << name.size();
        for (const auto& [couple, bodies] : result.layerCases)
            EXPECT_FALSE(bodies.empty());
    }
    EXPECT_EQ(project.getProfileReliefs().size(), 4u);
}

TEST_F(ProfileOnRecords, CrossColumnsStandAtTheirOffsetsFromTheAxis)
{
    test::ProfileRecordValues values = test::crossProfileValues();
    values.startPicket = L"12+35.40";
    const test::CurveBlock relief =
        test::makeCurveBlock({{200, 0, 0}, {400, 12, 0}, {550, 14, 0}, {700, 22, 0}});
    values.reliefBlock = relief.block->getId();
    values.boreholes = {L"A", L"B", L"C"};
    Ref<InformRecord> record = test::makeCrossProfileRecord(values);
    project.setCrossProfileInforms({record});
    project.setCrossProfileEntities({relief.block});

    using enum ExcavationKind;
    ProfileCalculation calc(KV_Modes::CrossProfile, logs, project, reader, source(KV_Modes::CrossProfile),
                            dispatcher);
    calc.calcCrossProfile({{L"12.354", L"A", Borehole},
                           {L"12.354", L"B", Borehole},
                           {L"12.354", L"B", Borehole},
                           {L"12.354", L"C", Borehole}});
    const SectionCalcResult& result = calc.results().all().at(L"12.354");
    // The axis is at x 500 with 10 units a metre, so A is at 500 - 200 = 300 and C at 500 + 150 =
    // 650. The heights come from the mouths: A at 101.00 gives y 10, while the relief at x 300 is
    // at 6.
    const std::pair<BoreholeRef, SpacePoint> expected[] = {
        {{L"A", 1}, {300, 10, 0}}, {{L"B", 1}, {500, 15, 0}}, {{L"C", 1}, {650, 20, 0}}};
    for (const auto& [column, at] : expected) {
        EXPECT_NEAR(result.positions.at(column).x, at.x, 1e-3);
        EXPECT_NEAR(result.positions.at(column).y, at.y, 1e-3);
    }
    EXPECT_EQ(result.layerCases.size(), 2u);
    // The ground between A and B runs over the drawn vertex at x 400.
    const auto& grounds = project.getProfileReliefs();
    ASSERT_EQ(grounds.size(), 2u);
    // The first entry is the couple A and B. Its line has three points: the two ends at x 300 and
    // 500 and the vertex between them. The vertices at 200 and 550 lie outside the couple.
    const std::vector<SpacePoint>& ab = grounds.begin()->second;
    ASSERT_EQ(ab.size(), 3u);
    EXPECT_EQ(ab[1], (SpacePoint{400, 12, 0}));
    EXPECT_NEAR(ab.front().x, 300, 1e-3);
    EXPECT_NEAR(ab.back().x, 500, 1e-3);
}

// A record's horizontal scale spaces its columns: pickets along a window, offsets across a cross
// profile. The same points on records of two scales stand at distances in the ratio of the scales.
TEST_F(ProfileOnRecords, ColumnsStandAtTheRecordsHorizontalScale)
{
    // Point 2 is 1.6 pickets, or 160 m, from the window's start. That is 160 units at 1:1000, 80
    // at 1:2000 and 320 at 1:500, each added to x 500.
    struct Case
    {
        const wchar_t* scale;
        float xOfPicket1160; // point 2 at 11+60 on a window from 10+00 at x 500
    } windowCases[] = {{L"1:1000", 660}, {L"1:2000", 580}, {L"1:500", 820}};
    for (const Case& c : windowCases) {
        SCOPED_TRACE(testing::Message() << "window " << c.scale);
        test::ProfileRecordValues values;
        values.horizontalScale = c.scale;
        Ref<InformRecord> window = test::makeProfileWindow(values);
        test::addProfileBreak(*window, firstCurve.curve->getId(), {L"1", L"2"});
        project.setProfileInforms({window});
        project.setProfileEntities({firstCurve.block});
        // The source is set anew in each round, as the lambda from the round before still returns
        // the window with the old scale.
        reader.setCurrentSource([window] { return window.get(); });
        // Point 1 has a sounding whose graph takes all the space to point 2: the drawn space, which
        // the scale has made already.
        SectionSource graphs = source(KV_Modes::LongitudinalProfile);
        graphs.staticGraphSection = true;
        graphs.graphWidthSetting = 2;
        graphs.soundings = [](const std::wstring& point) -> std::optional<SoundingInfo> {
            return point == L"1" ? std::optional(SoundingInfo{0, 6, {}}) : std::nullopt;
        };
        ProfileCalculation calc(KV_Modes::LongitudinalProfile, logs, project, reader, graphs, dispatcher);
        using enum ExcavationKind;
        calc.calcLongitudinalProfile({{0, L"1", Borehole}, {0, L"2", Borehole}});
        const SectionCalcResult& result = calc.results().all().at(L"Сброс: 0");
        const float x1 = result.positions.at({L"1", 1}).x;
        const float x2 = result.positions.at({L"2", 1}).x;
        EXPECT_NEAR(x2, c.xOfPicket1160, 1e-3);
        // Point 1 at 10+50 moves with the scale too, so the widths are 110, 55 and 220. Applying
        // the scale a second time to the graph would break the equality for some of these.
        EXPECT_NEAR(result.staticGraphs.at({L"1", 1}).frame.getWidth(), x2 - x1, 1e-3);
    }

    // At 1:100 a metre is 10 units and at 1:200 it is 5, so A moves from 300 to 400 and C from 650
    // to 575, both towards the axis.
    struct CrossCase
    {
        const wchar_t* scale;
        float xA, xC; // A 20 m left of the axis at x 500, C 15 m right of it
    } crossCases[] = {{L"1:100", 300, 650}, {L"1:200", 400, 575}};
    // One relief serves both scales: it runs from x 200 to 700 and so covers the columns in either
    // case.
    const test::CurveBlock relief = test::makeCurveBlock({{200, 0, 0}, {700, 22, 0}});
    for (const CrossCase& c : crossCases) {
        SCOPED_TRACE(testing::Message() << "cross " << c.scale);
        test::ProfileRecordValues values = test::crossProfileValues();
        values.startPicket = L"12+35.40";
        values.horizontalScale = c.scale;
        values.reliefBlock = relief.block->getId();
        values.boreholes = {L"A", L"B", L"C"};
        project.setCrossProfileInforms({test::makeCrossProfileRecord(values)});
        project.setCrossProfileEntities({relief.block});
        ProfileCalculation calc(KV_Modes::CrossProfile, logs, project, reader, source(KV_Modes::CrossProfile),
                                dispatcher);
        using enum ExcavationKind;
        calc.calcCrossProfile({{L"12.354", L"A", Borehole}, {L"12.354", L"C", Borehole}});
        const ColumnPositions& positions = calc.results().all().at(L"12.354").positions;
        EXPECT_NEAR(positions.at({L"A", 1}).x, c.xA, 1e-3);
        EXPECT_NEAR(positions.at({L"C", 1}).x, c.xC, 1e-3);
    }
}

} // namespace
} // namespace kv
