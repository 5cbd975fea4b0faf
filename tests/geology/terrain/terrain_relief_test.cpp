/*
 * Checks height lookup over triangular terrain faces and the relief lines sampled from it between
 * neighbouring excavations. The lookup is compared with heights worked by hand and with a plain
 * scan of the face list. In the section tests, names become plan positions through planOf,
 * neighbours form pairs, and samples along a pair become points with the distance in x, the height
 * in y and 0 in z. A callback asked at the samples can end the reading early.
 */
#include "geology/terrain/terrain_relief.h"

#include "model/entities/gl_plane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

namespace kv {
namespace {

Ref<GLPlaneDB> face(const SpacePoint& a, const SpacePoint& b, const SpacePoint& c)
{
    return makeRef<GLPlaneDB>(newId(), a, b, c, SpacePoint{});
}

// The square 0..10 in plan cut along its diagonal: z = x below it and z = y above it, so the two
// faces meet in one line. A flat face at -3 lies over the corner near (2, 1), and a wall stands
// upright along y = 3x.
TerrainPlaneList handWorkedTerrain()
{
    // The wall's corners, such as 0.1f and 0.3f, have no exact binary form, so its area in plan
    // may come out as a tiny number instead of 0. It reaches down to -100, so counting it could
    // pull the height there below the face's 1.2.
    return {
        face({0, 0, 0}, {10, 0, 10}, {10, 10, 10}),
        face({0, 0, 0}, {10, 10, 10}, {0, 10, 10}),
        face({2, 1, -3}, {6, 1, -3}, {2, 5, -3}),
        face({0.1f, 0.3f, 100}, {0.7f, 2.1f, 100}, {0.4f, 1.2f, -100}),
    };
}

struct ElevationCase
{
    const char* what;
    float x;
    float y;
    // Empty means that no face covers the point. A height of 0 is a real result and must stay
    // distinct from that, as the shared corner checks.
    std::optional<float> height;
};

// At (3, 2) both z = x = 3 and the flat face at -3 apply, and the lower one wins. The flat face
// ends at x + y = 7, so (6, 4.5) is outside it and gets 6.
TEST(TerrainIndex, GivesTheLowestFaceOverAPointAndNoneOutside)
{
    const TerrainIndex terrain(handWorkedTerrain());
    const ElevationCase cases[] = {
        {"inside the lower face", 7, 3, 7},
        {"inside the upper face", 3, 7, 7},
        {"on the shared edge", 5, 5, 5},
        {"on the shared corner, at 0", 0, 0, 0},
        {"on the outer edge", 10, 4, 10},
        {"under the overlapping face below 0", 3, 2, -3},
        {"on the overlapping face's edge", 4, 1, -3},
        {"beside the overlapping face", 6, 4.5f, 6},
        {"under the wall", 0.4f, 1.2f, 1.2f},
        {"right of the model", 10.5f, 5, std::nullopt},
        {"below the model", 5, -0.01f, std::nullopt},
        {"not a number", NAN, 5, std::nullopt},
    };
    for (const ElevationCase& c : cases) {
        const std::optional<float> height = terrain.elevationAt(c.x, c.y);
        // Ends the test on a mismatch, so the expected height below is dereferenced only when it
        // exists.
        ASSERT_EQ(height.has_value(), c.height.has_value()) << c.what;
        if (height) {
            EXPECT_NEAR(*height, *c.height, 1e-5) << c.what;
        }
    }
    EXPECT_EQ(terrain.faceCount(), 3u) << "the wall gives no height";
}

// A null entry is passed over, and corners on one line in plan enclose no area. The probe at (5,
// 5) lies right on that line and still gets no height.
TEST(TerrainIndex, WithoutFacesHasNoTerrain)
{
    const TerrainIndex terrain(TerrainPlaneList{nullptr, face({0, 0, 1}, {5, 5, 2}, {10, 10, 3})});
    EXPECT_EQ(terrain.faceCount(), 0u);
    EXPECT_FALSE(terrain.elevationAt(5, 5));
}

// A triangulated grid at survey coordinates with faces of many sizes, one of them large and
// overlapping the rest, and a stray face far off: every probe must find exactly what a scan of all faces
// finds.
TEST(TerrainIndex, FindsWhatAScanOfAllFacesFinds)
{
    // At this size neighbouring floats are 0.03125 apart in x and 0.5 apart in y, so coordinates
    // round coarsely. The face sizes 1.5 and 4 survive this exactly.
    const float x0 = 430000;
    const float y0 = 5600000;
    // The generator's sequence is fixed by its seed, but the distribution may map it differently
    // in another standard library. The test holds either way, since it expects no particular
    // heights.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0, 1);
    TerrainPlaneList planes;
    for (int i = 0; i < 30; ++i) {
        for (int j = 0; j < 20; ++j) {
            // Cells are 2 m apart, so size 4 overlaps the neighbours, while 1.5 leaves gaps
            // without terrain.
            const float size = i % 7 == 0 ? 4 : 1.5f;
            const SpacePoint a{x0 + i * 2.f, y0 + j * 2.f, unit(random) * 20 - 10};
            const SpacePoint b{a.x + size, a.y, unit(random) * 20 - 10};
            const SpacePoint c{a.x, a.y + size, unit(random) * 20 - 10};
            planes.push_back(face(a, b, c));
            planes.push_back(face(b, {a.x + size, a.y + size, unit(random) * 20 - 10}, c));
        }
    }
    // The grid's heights stay between -10 and 10, so this face at -20 is the lowest wherever it
    // covers a probe.
    planes.push_back(face({x0 - 5, y0 - 5, -20}, {x0 + 70, y0 + 10, -20}, {x0 + 10, y0 + 45, -20}));
    // Stretches the extent of the faces to hundreds of kilometres, while the grid itself takes
    // about 60 by 42 m; lookup has to work at both sizes.
    planes.push_back(face({1000, 2000, 0}, {1001, 2000, 0}, {1000, 2001, 0})); // a stray face far off
    const TerrainIndex terrain(planes);

    int found = 0;
    for (int k = 0; k < 5000; ++k) {
        // Probes on the grid's own coordinates fall on edges and corners.
        const bool onGrid = k % 2 == 0;
        const float x = x0 - 6 + (onGrid ? float(k % 80) : unit(random) * 80);
        const float y = y0 - 6 + (onGrid ? float(k % 53) : unit(random) * 53);
        std::optional<float> lowest;
        for (const auto& plane : planes) {
            SpacePoint onFace;
            if (plane->coversPoint({x, y, 0}, onFace) && (!lowest || onFace.z < *lowest))
                lowest = onFace.z;
        }
        // Exact equality, with no tolerance: the index has to arrive at the very same float as the
        // scan.
        ASSERT_EQ(terrain.elevationAt(x, y), lowest) << k;
        found += lowest.has_value();
    }
    // Two empty results also compare equal, so over half of the probes must hit terrain for the
    // comparison to mean something.
    EXPECT_GT(found, 2500);
}

SpacePoint planOf(const std::wstring& name)
{
    static const std::map<std::wstring, SpacePoint> plan{
        {L"A", {0, 0, 0}}, {L"B", {10, 0, 0}}, {L"C", {20, 0, 0}}, {L"D", {20, 30, 0}}, {L"E", {40, 30, 0}}};
    // An unknown name throws std::out_of_range instead of yielding a default position.
    return plan.at(name);
}

SectionPoints excavations(std::initializer_list<const wchar_t*> names)
{
    SectionPoints points;
    for (const wchar_t* name : names)
        points.push_back({name, int(points.size()) + 1});
    return points;
}

// z = x - 15 over 0..20 by 0..10: below 0 from A to B, through 0 between B and C.
TerrainIndex slopeTerrain()
{
    return TerrainIndex(
        {face({0, 0, -15}, {20, 0, 5}, {20, 10, 5}), face({0, 0, -15}, {20, 10, 5}, {0, 10, -15})});
}

void expectPoints(const std::vector<SpacePoint>& points, const std::vector<SpacePoint>& expected)
{
    // Protects the indexing of the expected points below. A failure here returns from this helper
    // only, and the calling test goes on.
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(points[i].x, expected[i].x, 1e-4) << i;
        EXPECT_NEAR(points[i].y, expected[i].y, 1e-4) << i;
        EXPECT_EQ(points[i].z, 0) << i;
    }
}

// An interval of 1000 mm splits 10 m into ten parts with nine inner points, and distances restart
// at each pair. Heights run from -14 to -6 and then from -4 to 4; the 0 at metre 5 of B-C must not
// be dropped as missing.
TEST(SectionRelief, ThreeExcavationsTenMetresApartGiveNineMetrePointsPerPair)
{
    const std::vector<TerrainRelief> reliefs =
        readSectionRelief(slopeTerrain(), excavations({L"A", L"B", L"C"}), planOf, 1000);
    ASSERT_EQ(reliefs.size(), 2u);
    EXPECT_EQ(reliefs[0].excavations, (TextPair{L"A", L"B"}));
    EXPECT_EQ(reliefs[1].excavations, (TextPair{L"B", L"C"}));
    for (const TerrainRelief& relief : reliefs) {
        const float start = planOf(relief.excavations.first).x;
        std::vector<SpacePoint> expected;
        for (int metre = 1; metre <= 9; ++metre)
            expected.push_back({float(metre), start + metre - 15, 0});
        expectPoints(relief.points, expected);
    }
}

struct CountCase
{
    const char* what;
    float distance;
    float intervalMm;
    std::vector<float> distances;
};

// The ends themselves are not sampled: 10 m at 2.5 m has four intervals and three points. A pair
// of 1.999 m holds just one whole interval and gives none, although 1 m lies inside it.
TEST(SectionRelief, SamplesStrictlyBetweenTheExcavationsAtTheInterval)
{
    const TerrainIndex terrain(TerrainPlaneList{face({-1, -1, 4}, {100, -1, 4}, {-1, 100, 4})});
    const CountCase cases[] = {
        {"two intervals", 2, 1000, {1}},
        {"closer than two intervals", 1.999f, 1000, {}},
        {"a quarter of the pair", 10, 2500, {2.5f, 5, 7.5f}},
        {"an interval beyond the pair", 3, 5000, {}},
        {"one place", 0, 1000, {}},
        {"no interval", 10, 0, {}},
    };
    // The factors 0.6 and 0.8 keep the length equal to the distance, so 10 m ends at (6, 8), and
    // both plan axes take part.
    for (const CountCase& c : cases) {
        std::vector<SpacePoint> expected;
        for (const float distance : c.distances)
            expected.push_back({distance, 4, 0});
        SCOPED_TRACE(c.what);
        expectPoints(
            sampleRelief(terrain, {0, 0, 0}, {c.distance * 0.6f, c.distance * 0.8f, 0}, c.intervalMm),
            expected);
    }
}

TEST(SectionRelief, DropsOnlySamplesWithoutTerrain)
{
    // C to D runs 30 m north along the model's edge, which ends after 10 of them.
    const std::vector<TerrainRelief> reliefs =
        readSectionRelief(slopeTerrain(), excavations({L"C", L"D", L"E"}), planOf, 3000);
    // A pair whose samples all miss the terrain is left out entirely, not returned with an empty
    // list.
    ASSERT_EQ(reliefs.size(), 1u) << "D to E lies off the model";
    EXPECT_EQ(reliefs[0].excavations, (TextPair{L"C", L"D"}));
    expectPoints(reliefs[0].points, {{3, 5, 0}, {6, 5, 0}, {9, 5, 0}});

    EXPECT_TRUE(readSectionRelief(slopeTerrain(), excavations({L"A"}), planOf, 1000).empty());
    EXPECT_TRUE(makeNeighbourPairs(excavations({L"A"})).empty());
    EXPECT_TRUE(makeNeighbourPairs({}).empty());
}

// The callback is asked before a sample's point is kept, so refusing index 3 leaves the three
// points of indices 0 to 2. B-C is still asked once but yields no point, and so no relief.
TEST(SectionRelief, AStopEndsThisPairAtItsNextSampleAndLaterPairsAtTheirFirst)
{
    std::vector<ReliefSample> asked;
    bool stopRequested = false;
    const ReliefGoOn goOn = [&](const ReliefSample& sample) {
        asked.push_back(sample);
        // Keeps the refusal in force. Without this memory, index 0 of B-C would be accepted and
        // that pair read up to its own index 3.
        stopRequested = stopRequested || sample.index == 3;
        return !stopRequested;
    };
    const std::vector<TerrainRelief> reliefs =
        readSectionRelief(slopeTerrain(), excavations({L"A", L"B", L"C"}), planOf, 1000, goOn);

    ASSERT_EQ(reliefs.size(), 1u);
    EXPECT_EQ(reliefs[0].excavations, (TextPair{L"A", L"B"}));
    expectPoints(reliefs[0].points, {{1, -14, 0}, {2, -13, 0}, {3, -12, 0}});
    ASSERT_EQ(asked.size(), 5u) << "four samples of A-B, then the first of B-C";
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(asked[i].index, i);
        // Counts the intervals of the pair, one more than its nine inner points.
        EXPECT_EQ(asked[i].count, 10);
        EXPECT_NEAR(asked[i].plan.x, i + 1, 1e-5);
    }
    // The index starts again at 0 for the new pair, and its first sample lies 1 m past B, at x =
    // 11.
    EXPECT_EQ(asked[4].index, 0);
    EXPECT_NEAR(asked[4].plan.x, 11, 1e-5);
}

} // namespace
} // namespace kv
