/*
 * Checks how the ground between two facing columns is found, placed and cut. Most cases build a
 * line from one of the relief tables for the same sample ruler and pair, then compare its points
 * with coordinates worked out by hand. The mode in the sources picks the table, the ruler turns
 * elevations into y, and the horizontal factor 5 turns distances into x from the left column. The
 * last tests take ready lines and check the helpers that join, interpolate and split them.
 */
#include "geology/section/relief_line.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

// Marks 100 (y 500) to 102 (y 520), vertical factor 10; columns facing each other at x 13 and 60.
RulerMarks sampleMarks()
{
    // Elevation e is drawn at 500 + (e - 100) * 10, so 101 lies at y 510; the expected heights
    // below follow from this.
    RulerMarks marks;
    for (float e : {100.f, 101.f, 102.f})
        marks.emplace(rulerLabel(e), RulerMark{e, 500 + (e - 100) * 10});
    return marks;
}

ColumnPair samplePair(std::wstring left = L"1", std::wstring right = L"2")
{
    // The tops lie at y 515 and 505, which is 101.5 and 100.5 on the sample ruler. The kinds are
    // set because profile records are looked up by name and kind.
    ColumnPair pair;
    pair.left.name = std::move(left);
    pair.left.pointKind = 1;
    pair.left.start = {13, 515, 0};
    pair.right.name = std::move(right);
    pair.right.pointKind = 1;
    pair.right.start = {60, 505, 0};
    return pair;
}

std::vector<SpacePoint> pointsOf(const ReliefLine& line)
{
    std::vector<SpacePoint> points;
    for (const ReliefPoint& p : line) {
        // Checking the flag here makes each comparison through this helper cover it too, although
        // the points returned no longer carry it.
        EXPECT_EQ(p.flag, int(CornerFlag::Vertex));
        points.push_back(p.point);
    }
    return points;
}

using Points = std::vector<SpacePoint>;

TEST(ReliefLineTest, HandEnteredStepsAddUpFromTheLeftColumn)
{
    SectionReliefTable table;
    // Each first text is a step from the previous point: 13 + 2 * 5 = 23, then 23 + 3 * 5 = 38,
    // then 38 + 1.5 * 5 = 45.5. The unreadable step counts as 0, so the last point stays at 45.5.
    // A leading space and a trailing unit do not prevent the elevation from being read.
    table[{L"1", L"2"}] = {{L"2", L"101.5"}, {L"3", L"101"}, {L"1.5", L" 100.25м"}, {L"abc", L"100"}};
    const ReliefSources sources{KV_Modes::Section, 5, &table};
    EXPECT_EQ(pointsOf(buildReliefLine(sources, sampleMarks(), samplePair())),
              (Points{{23, 515, 0}, {38, 510, 0}, {45.5f, 502.5f, 0}, {45.5f, 500, 0}}));
}

TEST(ReliefLineTest, KeepsOnlyPointsStrictlyBetweenTheFacingEdges)
{
    SectionReliefTable table;
    // At the left edge, between, at the right edge, beyond it.
    table[{L"1", L"2"}] = {{L"0", L"101"}, {L"4", L"101"}, {L"5.4", L"101"}, {L"1", L"101"}};
    // A dropped point still moves the position on. The steps reach x 13, 33, 60 and 65; if the one
    // ending at 60 were not counted, the last would land at 38 and be kept.
    const ReliefSources sources{KV_Modes::Section, 5, &table};
    EXPECT_EQ(pointsOf(buildReliefLine(sources, sampleMarks(), samplePair())), (Points{{33, 510, 0}}));
}

TEST(ReliefLineTest, GroundBeyondTheRulerIsContinuedNotDroppedToZero)
{
    SectionReliefTable table;
    // The end spans rise 10 units a metre: 103.5 gives 520 + 1.5 * 10 = 535, and 99 gives 500 - 10
    // = 490.
    table[{L"1", L"2"}] = {{L"2", L"103.5"}, {L"2", L"99"}};
    const ReliefSources sources{KV_Modes::Section, 5, &table};
    EXPECT_EQ(pointsOf(buildReliefLine(sources, sampleMarks(), samplePair())),
              (Points{{23, 535, 0}, {33, 490, 0}}));
}

TEST(ReliefLineTest, PrefersTheRecordInThePairsOwnOrder)
{
    TerrainReliefTable terrain;
    terrain[{L"2", L"1"}] = {{1, 100, 0}}; // sorts first, and would be the mirrored ground
    terrain[{L"1", L"2"}] = {{2, 101, 0}};
    const ReliefSources sources{KV_Modes::TerrainSection, 5, nullptr, &terrain};
    EXPECT_EQ(pointsOf(buildReliefLine(sources, sampleMarks(), samplePair())), (Points{{23, 510, 0}}));

    // Stored only the other way round, it still belongs to the pair and is placed from the left.
    terrain.erase({L"1", L"2"});
    // Distance 1 is measured from the pair's left column, 13 + 1 * 5 = 18, not mirrored from the
    // right one.
    EXPECT_EQ(pointsOf(buildReliefLine(sources, sampleMarks(), samplePair())), (Points{{18, 500, 0}}));
}

TEST(ReliefLineTest, ProfileGroundIsTakenAsDrawnForTheSameKinds)
{
    ProfileReliefTable profile;
    profile.insert({{L"1", 4, L"2", 1}, {{20, 40, 7}}}); // another kind of the left column
    profile.insert({{L"2", 1, L"1", 1}, {{30, 50, 7}}});
    // These points are drawing coordinates already, so neither scale nor ruler is applied. The
    // third coordinate is cleared to 0, and x 70 falls beyond the right column at 60.
    profile.insert({{L"1", 1, L"2", 1}, {{40, 60, 7}, {70, 1, 0}}});
    ReliefSources sources{KV_Modes::LongitudinalProfile, 5, nullptr, nullptr, &profile};
    EXPECT_EQ(pointsOf(buildReliefLine(sources, sampleMarks(), samplePair())), (Points{{40, 60, 0}}));

    sources.mode = KV_Modes::CrossProfile;
    EXPECT_EQ(pointsOf(buildReliefLine(sources, sampleMarks(), samplePair(L"2", L"1"))),
              (Points{{30, 50, 0}})); // the reversed pair's own record
}

TEST(ReliefLineTest, NoRecordOrNoSourceGivesNoGround)
{
    SectionReliefTable table;
    // A record sharing just one column with the pair does not count, and a null table is accepted
    // as having no ground.
    table[{L"1", L"3"}] = {{L"2", L"101"}};
    for (const ReliefSources& sources :
         {ReliefSources{KV_Modes::Section, 5, &table}, ReliefSources{KV_Modes::Section, 5, nullptr},
          ReliefSources{KV_Modes::Lithology, 5, &table}})
        EXPECT_TRUE(buildReliefLine(sources, sampleMarks(), samplePair()).empty());
}

TEST(ReliefLineTest, GroundRunsFromColumnTopToColumnTop)
{
    const ColumnPair pair = samplePair(); // tops (13, 515) and (60, 505)
    // The vertices lie at x 23 and 33; groundLine adds the column tops around them.
    const ReliefLine relief{{{23, 535, 0}, CornerFlag::Vertex}, {{33, 490, 0}, CornerFlag::Vertex}};
    const std::vector<SpacePoint> ground = groundLine(relief, pair);
    EXPECT_EQ(ground, (Points{{13, 515, 0}, {23, 535, 0}, {33, 490, 0}, {60, 505, 0}}));
    // A pinch-out point at the middle of the span stands on the ground, not on the straight top.
    EXPECT_EQ(groundPointAt(ground, 36.5f), (SpacePoint{36.5f, 491.944444f, 0}));
    // Halfway between (13, 515) and (23, 535). Outside the line the nearest end is returned, and
    // an empty line gives a default point.
    EXPECT_EQ(groundPointAt(ground, 18), (SpacePoint{18, 525, 0}));
    EXPECT_EQ(groundPointAt(ground, 33), (SpacePoint{33, 490, 0}));
    EXPECT_EQ(groundPointAt(ground, 5), ground.front());
    EXPECT_EQ(groundPointAt(ground, 70), ground.back());
    EXPECT_EQ(groundPointAt({}, 5), SpacePoint{});

    // Each body takes the ground between its own ends, in the direction it walks.
    EXPECT_EQ(pointsOf(reliefBetween(relief, 13, 30)), (Points{{23, 535, 0}}));
    EXPECT_EQ(pointsOf(reliefBetween(relief, 60, 13)), (Points{{33, 490, 0}, {23, 535, 0}}));
    // Vertices exactly at the limits are left out, so a body that adds its own end points there
    // does not get them twice.
    EXPECT_TRUE(reliefBetween(relief, 23, 33).empty());
}

TEST(ReliefLineTest, TakesTheGroundOnEitherSideOfACut)
{
    const ReliefLine line{
        {{0, 1, 0}, CornerFlag::Vertex}, {{5, 2, 0}, CornerFlag::Vertex}, {{10, 3, 0}, CornerFlag::Vertex}};
    // The y of 9 lies off the line on purpose: the vertex at x 5 is matched by x alone and keeps
    // its own y of 2.
    const ReliefPoint cut{{5, 9, 0}, CornerFlag::Vertex};
    EXPECT_EQ(pointsOf(takeReliefBefore(line, cut)), (Points{{0, 1, 0}, {5, 2, 0}}));
    // The part after the cut runs from the right end back towards it. The vertex at the cut
    // belongs to both parts.
    EXPECT_EQ(pointsOf(takeReliefAfter(line, cut)), (Points{{10, 3, 0}, {5, 2, 0}}));
}

} // namespace
} // namespace kv
