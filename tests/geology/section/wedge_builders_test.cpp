#include "geology/section/wedge_builders.h"

#include "body_tiling.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace kv {
namespace {

using Points = std::vector<SpacePoint>;
using Entries = std::vector<LayerEntry>;

ColumnPair pairOf(SpacePoint ls, SpacePoint le, SpacePoint rs, SpacePoint re, Entries leftEntries = {},
                  Entries rightEntries = {})
{
    ColumnSide left{L"1", 1, L"0.0", L"9.00", ls, le, std::move(leftEntries)};
    ColumnSide right{L"2", 1, L"0.0", L"9.00", rs, re, std::move(rightEntries)};
    return {L"key", 2, 0, left, right};
}

LayerEntry entryAt(const wchar_t* code, int number, SpacePoint bottom)
{
    return {code, number, L"4.00", bottom, bottom};
}

// A level span, a steep one (the right column 50 units higher), and a ground above the top line
// of the level span that passes y = 13 at the middle, x = 8.
const SpacePoint kLS{3, 10}, kLE{3, 0}, kRS{13, 10}, kRE{13, 0};
const SpacePoint kSteepRS{13, 60}, kSteepRE{13, 50};
const Points kHill{kLS, {5, 14}, {11, 12}, kRS};
// A level span 9 high, where the cut lines of two entries give round numbers.
const SpacePoint kLS9{3, 9}, kRS9{13, 9};

const SpacePoint kE{3, 4}, kF{13, 6};     // one boundary on each column
const SpacePoint kB0{3, 3}, kB1{3, 6};    // two boundaries on the left column of the 9-high span
const FootNames kKeyFeet{L"key", L"key"}; // both logs end in the pair's layer
const FootNames kOtherFeet{L"x", L"x"};   // both logs show another soil below their boundary

enum class Build {
    OneToOne,
    RightOne,
    TwoLeft,
    TwoRight
};

LayerCases build(Build what, const ColumnPair& pair, const FootNames& feet, const BodyBuilder& bodies)
{
    switch (what) {
    case Build::OneToOne:
        return buildLayerOneToOne(pair, feet, bodies);
    case Build::RightOne:
        return buildWedgeRightOne(pair, feet.right, bodies);
    case Build::TwoLeft:
        return buildWedgesTwo(pair, PairSide::Left, feet.left, bodies);
    case Build::TwoRight:
        return buildWedgesTwo(pair, PairSide::Right, feet.right, bodies);
    }
    return {};
}

struct Expected
{
    std::wstring text;
    Points contour;
    std::optional<SpacePoint> anchor = std::nullopt;
};

struct Row
{
    const char* name;
    Build what;
    ColumnPair pair;
    FootNames feet;
    Points ground;
    bool nameNearHole;
    std::vector<Expected> bodies;
};

std::vector<Row> handWorkedRows()
{
    const float third = 1.f / 3;
    return {
        // One entry on each side.
        {"both entries above the pair: two wedges at the top",
         Build::OneToOne,
         pairOf(kLS, kLE, kRS, kRE, {entryAt(L"a", 1, kE)}, {entryAt(L"b", 1, kF)}),
         kKeyFeet,
         {},
         false,
         {{L"a", {kLS, {8, 10}, kE}, SpacePoint{14 * third, 8}},
          {L"b", {{8, 10}, kRS, kF}, SpacePoint{34 * third, 26 * third}},
          {L"key", {kE, {8, 10}, kF, kRE, kLE}}}},
        {"entries numbered like the pair count as above, steep, near the hole",
         Build::OneToOne,
         pairOf(kLS, kLE, kSteepRS, kSteepRE, {entryAt(L"a", 2, kE)}, {entryAt(L"b", 2, {13, 55})}),
         kKeyFeet,
         {},
         true,
         {{L"a", {kLS, {8, 35}, kE}, SpacePoint{8, 4}},
          {L"b", {{8, 35}, kSteepRS, {13, 55}}, SpacePoint{8, 55}},
          {L"key", {kE, {8, 35}, {13, 55}, kSteepRE, kLE}, SpacePoint{8, 4}}}},
        {"both entries below the pair where the logs agree with neither edge: two wedges at the bottom",
         Build::OneToOne,
         pairOf(kLS, kLE, kRS, kRE, {entryAt(L"a", 3, kE)}, {entryAt(L"b", 3, kF)}),
         kOtherFeet,
         {},
         false,
         {{L"a", {kE, {8, 0}, kLE}, SpacePoint{14 * third, 4 * third}},
          {L"b", {kF, kRE, {8, 0}}, SpacePoint{34 * third, 2}},
          {L"key", {kLS, kRS, kF, {8, 0}, kE}}}},
        {"a wedge numbered below the pair but logged above its boundary stays at the top",
         Build::OneToOne,
         pairOf(kLS, kLE, kRS, kRE, {entryAt(L"a", 1, kE)}, {entryAt(L"b", 3, kF)}),
         kKeyFeet,
         {},
         false,
         {{L"a", {kLS, {8, 10}, kE}}, {L"b", {{8, 10}, kRS, kF}}, {L"key", {kE, {8, 10}, kF, kRE, kLE}}}},
        {"left above, right below as numbered, near the hole",
         Build::OneToOne,
         pairOf(kLS, kLE, kRS, kRE, {entryAt(L"a", 1, kE)}, {entryAt(L"b", 3, kF)}),
         kOtherFeet,
         {},
         true,
         {{L"a", {kLS, {8, 10}, kE}, SpacePoint{8, 4}},
          {L"b", {{8, 0}, kF, kRE}, SpacePoint{8, 6}},
          {L"key", {kE, {8, 10}, kRS, kF, {8, 0}, kLE}, SpacePoint{8, 6}}}},
        {"left below, right above as numbered",
         Build::OneToOne,
         pairOf(kLS, kLE, kRS, kRE, {entryAt(L"a", 3, kE)}, {entryAt(L"b", 1, kF)}),
         kOtherFeet,
         {},
         false,
         {{L"a", {kE, {8, 0}, kLE}},
          {L"b", {{8, 10}, kRS, kF}},
          {L"key", {kLS, {8, 10}, kF, kRE, {8, 0}, kE}}}},
        {"two wedges at the top under the ground, near the hole",
         Build::OneToOne,
         pairOf(kLS, kLE, kRS, kRE, {entryAt(L"a", 1, kE)}, {entryAt(L"b", 1, kF)}),
         kKeyFeet,
         kHill,
         true,
         {{L"a", {kLS, {5, 14}, {8, 13}, kE}, SpacePoint{8, 4}},
          {L"b", {kRS, kF, {8, 13}, {11, 12}}, SpacePoint{8, 6}},
          // The two wedges leave the ground a few thousandths apart at the pinch point.
          {L"key", {kE, {8, 13}, {8, 13}, kF, kRE, kLE}, SpacePoint{8, 4}}}},
        {"crossed wedges under the ground: the key layer takes the ground right of the pinch",
         Build::OneToOne,
         pairOf(kLS, kLE, kRS, kRE, {entryAt(L"a", 1, kE)}, {entryAt(L"b", 3, kF)}),
         kOtherFeet,
         kHill,
         false,
         {{L"a", {kLS, {5, 14}, {8, 13}, kE}},
          {L"b", {{8, 0}, kF, kRE}},
          {L"key", {kE, {8, 13}, {11, 12}, kRS, kF, {8, 0}, kLE}}}},

        // One entry on the right only.
        {"right wedge at the top",
         Build::RightOne,
         pairOf(kLS, kLE, kRS, kRE, {}, {entryAt(L"b", 1, kF)}),
         kKeyFeet,
         {},
         false,
         {{L"b", {{8, 10}, kRS, kF}, SpacePoint{34 * third, 26 * third}},
          {L"key", {kLS, {8, 10}, kF, kRE, kLE}}}},
        {"right wedge at the bottom, the key named above it, near the hole",
         Build::RightOne,
         pairOf(kLS, kLE, kRS, kRE, {}, {entryAt(L"b", 3, kF)}),
         kOtherFeet,
         {},
         true,
         {{L"b", {{8, 0}, kF, kRE}, SpacePoint{8, 6}},
          {L"key", {kLS, kRS, kF, {8, 0}, kLE}, SpacePoint{8, 10}}}},
        {"right wedge numbered below the pair but logged above its boundary stays at the top",
         Build::RightOne,
         pairOf(kLS, kLE, kRS, kRE, {}, {entryAt(L"b", 3, kF)}),
         kKeyFeet,
         {},
         false,
         {{L"b", {{8, 10}, kRS, kF}}, {L"key", {kLS, {8, 10}, kF, kRE, kLE}}}},
        {"left column pinched, steep",
         Build::RightOne,
         pairOf({3, 5}, {3, 5}, kSteepRS, kSteepRE, {}, {entryAt(L"b", 1, {13, 55})}),
         kKeyFeet,
         {},
         false,
         {{L"b", {{8, 32.5f}, kSteepRS, {13, 55}}}, {L"key", {{3, 5}, {8, 32.5f}, {13, 55}, kSteepRE}}}},
        {"right wedge at the top under the ground, near the hole",
         Build::RightOne,
         pairOf(kLS, kLE, kRS, kRE, {}, {entryAt(L"b", 1, kF)}),
         kKeyFeet,
         kHill,
         true,
         {{L"b", {kRS, kF, {8, 13}, {11, 12}}, SpacePoint{8, 6}},
          {L"key", {kLS, {5, 14}, {8, 13}, kF, kRE, kLE}, SpacePoint{8, 0}}}},
        {"right wedge at the bottom under the ground: the key layer takes all of it",
         Build::RightOne,
         pairOf(kLS, kLE, kRS, kRE, {}, {entryAt(L"b", 3, kF)}),
         kOtherFeet,
         kHill,
         false,
         {{L"b", {{8, 0}, kF, kRE}}, {L"key", {kLS, {5, 14}, {11, 12}, kRS, kF, {8, 0}, kLE}}}},

        // Two entries on one side: the lens, its centroid tip at (8, 5) on the level span.
        {"lens on the left",
         Build::TwoLeft,
         pairOf(kLS, kLE, kRS, kRE, {entryAt(L"a", 1, {3, 3}), entryAt(L"key", 2, {3, 7})}),
         kKeyFeet,
         {},
         false,
         {{L"a", {{3, 7}, {8, 5}, {3, 3}}, SpacePoint{14 * third, 5}},
          {L"key", {kLS, kRS, kRE, kLE, {3, 3}, {8, 5}, {3, 7}}}}},
        {"lens on the right, steep, near the hole: named beside its lower boundary",
         Build::TwoRight,
         pairOf(kLS, kLE, kSteepRS, kSteepRE, {}, {entryAt(L"a", 1, {13, 52}), entryAt(L"key", 2, {13, 57})}),
         kKeyFeet,
         {},
         true,
         {{L"a", {{8, 30}, {13, 57}, {13, 52}}, SpacePoint{8, 52}},
          {L"key", {kLS, kSteepRS, {13, 57}, {8, 30}, {13, 52}, kSteepRE, kLE}, SpacePoint{8, 50}}}},
        {"lens under the ground",
         Build::TwoLeft,
         pairOf(kLS, kLE, kRS, kRE, {entryAt(L"a", 1, {3, 3}), entryAt(L"key", 2, {3, 7})}),
         kKeyFeet,
         kHill,
         false,
         {{L"a", {{3, 7}, {8, 5}, {3, 3}}},
          {L"key", {kLS, {5, 14}, {11, 12}, kRS, kRE, kLE, {3, 3}, {8, 5}, {3, 7}}}}},

        // Two entries that end at a cut line. Left, not below the pair: A = (10, 9), B = (6, 0); the
        // boundaries run level to their targets at y = 3 and 6 and meet the cut line at x = 22/3, 26/3.
        {"cut on the left: the foot after its own borehole",
         Build::TwoLeft,
         pairOf(kLS9, kLE, kRS9, kRE, {entryAt(L"a", 1, kB0), entryAt(L"b", 1, kB1)}),
         {L"f", L"key"},
         {},
         false,
         {{L"f", {kB0, {22 * third, 3}, {6, 0}, kLE}},
          {L"a", {kB1, {26 * third, 6}, {22 * third, 3}, kB0}},
          {L"b", {kLS9, {10, 9}, {26 * third, 6}, kB1}},
          {L"key", {{10, 9}, kRS9, kRE, {6, 0}}}}},
        {"cut on the left under the ground: A on the ground at (10, 12)",
         Build::TwoLeft,
         pairOf(kLS9, kLE, kRS9, kRE, {entryAt(L"a", 1, kB0), entryAt(L"b", 1, kB1)}),
         {L"f", L"key"},
         {kLS9, {5, 12}, {10, 12}, kRS9},
         false,
         {{L"f", {kB0, {7, 3}, {6, 0}, kLE}},
          {L"a", {kB1, {8, 6}, {7, 3}, kB0}},
          {L"b", {kLS9, {5, 12}, {10, 12}, {8, 6}, kB1}},
          {L"key", {{10, 12}, kRS9, kRE, {6, 0}}}}},
        {"cut on the right with entries below the pair: A at 0.7, B at 0.3 from the left",
         Build::TwoRight,
         pairOf(kLS9, kLE, kRS9, kRE, {}, {entryAt(L"a", 3, {13, 3}), entryAt(L"b", 3, {13, 6})}),
         {L"key", L"f"},
         {},
         true,
         {{L"f", {{22 * third, 3}, {13, 3}, kRE, {6, 0}}, SpacePoint{8, 3}},
          {L"a", {{26 * third, 6}, {13, 6}, {13, 3}, {22 * third, 3}}, SpacePoint{8, 6}},
          {L"b", {{10, 9}, kRS9, {13, 6}, {26 * third, 6}}, SpacePoint{8, 6}},
          {L"key", {kLS9, {10, 9}, {6, 0}, kLE}, SpacePoint{8, 0}}}},
        // Steep: the right column 20 higher, A = (6, 15), B = (10, 14); the boundaries rise by 2 a
        // unit towards their targets at y = 3 and 6 on the left column.
        {"cut on the right, steep",
         Build::TwoRight,
         pairOf(kLS9, kLE, {13, 29}, {13, 20}, {}, {entryAt(L"a", 1, {13, 23}), entryAt(L"b", 1, {13, 26})}),
         {L"key", L"f"},
         {},
         false,
         {{L"f", {{26 * third, 43 * third}, {13, 23}, {13, 20}, {10, 14}}},
          {L"a", {{22 * third, 44 * third}, {13, 26}, {13, 23}, {26 * third, 43 * third}}},
          {L"b", {{6, 15}, {13, 29}, {13, 26}, {22 * third, 44 * third}}},
          {L"key", {kLS9, {6, 15}, {10, 14}, kLE}}}},
    };
}

// Hand-worked pairs on level and steep spans, with and without a ground above the top line.
TEST(WedgeBuildersTest, BodiesLieOnTheirHandWorkedCorners)
{
    for (const Row& row : handWorkedRows()) {
        SCOPED_TRACE(row.name);
        const LayerCases bodies =
            build(row.what, row.pair, row.feet, BodyBuilder(row.nameNearHole, row.ground));
        ASSERT_EQ(bodies.size(), row.bodies.size());
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(bodies[i].text, row.bodies[i].text);
            tiling::expectSameOutline(bodies[i].contour, row.bodies[i].contour, 3e-3);
            if (const std::optional<SpacePoint>& anchor = row.bodies[i].anchor) {
                EXPECT_NEAR(bodies[i].anchor.x, anchor->x, 1e-4);
                EXPECT_NEAR(bodies[i].anchor.y, anchor->y, 1e-4);
            }
        }
        EXPECT_TRUE(tiling::tilesPair(row.pair, bodies, row.ground));
    }
}

} // namespace
} // namespace kv
