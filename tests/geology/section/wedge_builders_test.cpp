/*
 * Checks the builders that divide the space between two borehole columns into bodies when a layer
 * ends between them as a wedge, a lens or a cut. Small pairs made by hand go through one builder
 * each, and the resulting outlines, name anchors, pinch-out records, edges and contact lines are
 * compared with values worked out on paper. The same builders are then reached through the
 * dispatcher, where a result that contradicts a log must give way to the split line. A last test
 * feeds random logs through the whole path from columns to pairs to bodies, checking that the
 * bodies tile the pair and carry the logged names.
 */
#include "geology/section/wedge_builders.h"

#include "body_tiling.h"
#include "geology/section/column_pairs.h"
#include "platform/numbers.h"
#include "random_logs.h"
#include "section_survey.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>

namespace kv {
namespace {

using Points = std::vector<SpacePoint>;
using Entries = std::vector<LayerEntry>;

// Points come as left top, left bottom, right top, right bottom. The pair's own layer is "key"
// with number 2, so an entry numbered 1 counts as above it, 3 as below it and 2 as equal to it.
// The rows rely on these three relations to choose the edge a wedge lies on.
ColumnPair pairOf(SpacePoint ls, SpacePoint le, SpacePoint rs, SpacePoint re, Entries leftEntries = {},
                  Entries rightEntries = {})
{
    // The borehole names "1" and "2" matter in the dispatcher test, whose log lookup tells the
    // left column from the right one by the name "1".
    ColumnSide left{L"1", 1, L"0.0", L"9.00", ls, le, std::move(leftEntries)};
    ColumnSide right{L"2", 1, L"0.0", L"9.00", rs, re, std::move(rightEntries)};
    return {L"key", 2, 0, left, right};
}

// The point is the lower boundary of the entry's layer, which reaches up from there to the next
// entry or to the column's top. Lists of entries therefore run from the bottom upwards: kB0 at y =
// 3 comes before kB1 at y = 6, and what lies below the first entry is the foot.
LayerEntry entryAt(const wchar_t* code, int number, SpacePoint bottom)
{
    return {code, number, L"4.00", bottom, bottom};
}

// A level span, a steep one (the right column 50 units higher), and a ground above the top line
// of the level span that passes y = 13 at the middle, x = 8.
const SpacePoint kLS{3, 10}, kLE{3, 0}, kRS{13, 10}, kRE{13, 0};
const SpacePoint kSteepRS{13, 60}, kSteepRE{13, 50};
// The hill starts and ends on the top corners, so the ground meets both columns where the top line
// does. At the middle it has fallen half of the way from 14 to 12, which puts the pinch point of a
// top wedge at (8, 13) instead of (8, 10).
const Points kHill{kLS, {5, 14}, {11, 12}, kRS};
// A level span 9 high, where the cut lines of two entries give round numbers.
const SpacePoint kLS9{3, 9}, kRS9{13, 9};

const SpacePoint kE{3, 4}, kF{13, 6};     // one boundary on each column
const SpacePoint kB0{3, 3}, kB1{3, 6};    // two boundaries on the left column of the 9-high span
// The foot names can override the numbers. With the entry "b" numbered 3 on the right, these feet
// keep its wedge on the top edge, because the log shows the key layer under the boundary. With
// kOtherFeet the same entry becomes a wedge on the bottom edge, from (13, 6) and (13, 0) to (8,
// 0).
const FootNames kKeyFeet{L"key", L"key"}; // both logs end in the pair's layer
const FootNames kOtherFeet{L"x", L"x"};   // both logs show another soil below their boundary

// The builders take different arguments, so a row names its builder by one of these values and
// build() makes the matching call. The last two values share one builder and differ in the side
// passed to it.
enum class Build {
    OneToOne,
    RightOne,
    TwoLeft,
    TwoRight
};

// Passes on only the foot that the builder takes: both for one entry on each side, otherwise the
// foot of the column that holds the entries. A row's other foot name then has no effect on the
// result.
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
    // Reached only by a value without a case above. The empty list then fails the size check of
    // any row that expects bodies.
    return {};
}

// One body as the builder should return it. A row that leaves the anchor out has only the text and
// the outline of that body checked, which suits rows whose point is the shape and not the place of
// the name.
struct Expected
{
    std::wstring text;
    Points contour;
    std::optional<SpacePoint> anchor = std::nullopt;
};

// One builder call with its expected result. An empty ground means that the top line itself closes
// the pair, and the order of the expected bodies counts, since they are matched with the result by
// index.
struct Row
{
    const char* name;
    Build what;
    ColumnPair pair;
    FootNames feet;
    Points ground;
    // Chooses where the names go. In the rows that set it the anchors lie at the middle between
    // the columns, x = 8, at the height of a boundary or corner; in the rows that don't, the
    // anchor of a triangle is its centroid.
    bool nameNearHole;
    std::vector<Expected> bodies;
};

// Bodies are listed in the order of the builders' results: wedges or the lens first and the key
// layer last, or for a cut the foot, the entries from the bottom upwards and then the key layer. A
// change to that order breaks the rows even if the shapes stay the same. In the cut under the
// ground, A rises to y = 12, so the boundary at y = 3 meets the line from (6, 0) to (10, 12) at x
// = 6 + 4 * 3/12 = 7, and the one at y = 6 meets it at x = 8.
std::vector<Row> handWorkedRows()
{
    // The centroid of a triangle divides by three, so many expected anchors are thirds. The wedge
    // (3, 10), (8, 10), (3, 4) has its anchor at x = (3 + 8 + 3) / 3 = 14/3 and y = (10 + 10 + 4)
    // / 3 = 8.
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
          // The key layer reaches the ground at the pinch point alone, between the two wedges.
          {L"key", {kE, {8, 13}, kF, kRE, kLE}, SpacePoint{8, 4}}}},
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
        // Stops before the loop can index past the end of the shorter list. Being a fatal check it
        // also ends the test, so the rows after a failing one are not run.
        ASSERT_EQ(bodies.size(), row.bodies.size());
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(bodies[i].text, row.bodies[i].text);
            // The outline has a wider tolerance than the anchor below, 3e-3 against 1e-4, so a
            // failure of the anchor alone can come from a much smaller shift.
            tiling::expectSameOutline(bodies[i].contour, row.bodies[i].contour, 3e-3);
            if (const std::optional<SpacePoint>& anchor = row.bodies[i].anchor) {
                EXPECT_NEAR(bodies[i].anchor.x, anchor->x, 1e-4);
                EXPECT_NEAR(bodies[i].anchor.y, anchor->y, 1e-4);
            }
        }
        // The comparisons above look at one body at a time. This one takes the bodies of the row
        // together with the pair and its ground, so it also guards the expected table against a
        // row whose outlines don't fit each other.
        EXPECT_TRUE(tiling::tilesPair(row.pair, bodies, row.ground));
    }
}

// An edge whose two ends are the same point: the side on which a body narrows to its tip. The flag
// is a parameter because the builder records some tips as pinch-outs and others as column points.
CornerPair twice(SpacePoint p, CornerFlag flag)
{
    return {{p, flag}, {p, flag}};
}

// Both ends get the column flag. Side edges are written with the upper point first; pinchRecord
// also uses it for the top and bottom lines, there with the left end first.
CornerPair onColumn(SpacePoint upper, SpacePoint lower)
{
    return {{upper, CornerFlag::OnColumn}, {lower, CornerFlag::OnColumn}};
}

// The expected record of a point m that lies at the given fraction of the line from a to b,
// counted from a. On the top line from (3, 10) to (13, 10) the fraction 0.5 belongs to (8, 10), so
// point and fraction have to be changed together.
CornerRecord pinchRecord(SpacePoint m, float fraction, SpacePoint a, SpacePoint b)
{
    return {{{m, CornerFlag::PinchOut}, fraction}, onColumn(a, b)};
}

const CornerRecord kTopRecord = pinchRecord({8, 10}, 0.5f, kLS, kRS);
const CornerRecord kBottomRecord = pinchRecord({8, 0}, 0.5f, kLE, kRE);

// The three lists run parallel to the bodies: element i of each belongs to body i. Keep the edge
// lists as long as the corners, because the loop indexes all of them by the body's position.
struct RecordRow
{
    const char* name;
    LayerCases bodies;
    std::vector<std::vector<CornerRecord>> corners;
    std::vector<CornerPair> leftEdges;
    std::vector<CornerPair> rightEdges;
};

// The pinch-out records and edges the later steps read: each wedge records the middle of its edge,
// the body around it every edge its wedges pinch at.
TEST(WedgeBuildersTest, WedgesRecordTheirPinchOutsAndEdges)
{
    const BodyBuilder plain(false);
    // The builders run while this table is filled, before a row's name is put on the trace. In the
    // last row the tip lies inside the pair and on no line, so its record has the centre flag,
    // fraction 0 and an empty segment, and the body around the lens records nothing.
    const std::vector<RecordRow> rows{
        {"left above, right below",
         buildLayerOneToOne(pairOf(kLS, kLE, kRS, kRE, {entryAt(L"a", 1, kE)}, {entryAt(L"b", 3, kF)}),
                            kOtherFeet, plain),
         {{kTopRecord}, {kBottomRecord}, {kTopRecord, kBottomRecord}},
         {onColumn(kLS, kE), twice({8, 0}, CornerFlag::PinchOut), onColumn(kE, kLE)},
         {twice({8, 10}, CornerFlag::PinchOut), onColumn(kF, kRE), onColumn(kRS, kF)}},
        // Here the tips are recorded as column points.
        {"left below, right above",
         buildLayerOneToOne(pairOf(kLS, kLE, kRS, kRE, {entryAt(L"a", 3, kE)}, {entryAt(L"b", 1, kF)}),
                            kOtherFeet, plain),
         {{kBottomRecord}, {kTopRecord}, {kTopRecord, kBottomRecord}},
         {onColumn(kE, kLE), twice({8, 10}, CornerFlag::OnColumn), onColumn(kLS, kE)},
         {twice({8, 0}, CornerFlag::OnColumn), onColumn(kRS, kF), onColumn(kF, kRE)}},
        {"right wedge at the top",
         buildWedgeRightOne(pairOf(kLS, kLE, kRS, kRE, {}, {entryAt(L"b", 1, kF)}), L"key", plain),
         {{kTopRecord}, {kTopRecord}},
         {twice({8, 10}, CornerFlag::PinchOut), onColumn(kLS, kLE)},
         {onColumn(kRS, kF), onColumn(kF, kRE)}},
        {"right wedge at the bottom",
         buildWedgeRightOne(pairOf(kLS, kLE, kRS, kRE, {}, {entryAt(L"b", 3, kF)}), L"x", plain),
         {{kBottomRecord}, {kBottomRecord}},
         {twice({8, 0}, CornerFlag::PinchOut), onColumn(kLS, kLE)},
         {onColumn(kF, kRE), onColumn(kRS, kF)}},
        {"lens: its tip recorded at the centroid of the pair",
         buildWedgesTwo(pairOf(kLS, kLE, kRS, kRE, {entryAt(L"a", 1, {3, 3}), entryAt(L"key", 2, {3, 7})}),
                        PairSide::Left, L"key", plain),
         {{{{{{8, 5}, CornerFlag::Centre}, 0.f}, {}}}, {}},
         {onColumn({3, 7}, {3, 3}), onColumn(kLS, kLE)},
         {twice({8, 5}, CornerFlag::PinchOut), onColumn(kRS, kRE)}},
    };
    for (const RecordRow& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(row.bodies.size(), row.corners.size());
        for (std::size_t i = 0; i < row.bodies.size(); ++i) {
            SCOPED_TRACE(i);
            // These points are whole numbers that a float holds exactly, such as (3 + 13) / 2 = 8,
            // so they can be compared with ==. The cut bodies in the next test have coordinates in
            // thirds and need a tolerance.
            EXPECT_EQ(row.bodies[i].corners, row.corners[i]);
            EXPECT_EQ(row.bodies[i].leftEdge, row.leftEdges[i]);
            EXPECT_EQ(row.bodies[i].rightEdge, row.rightEdges[i]);
        }
    }
    // Only the lens keeps the pair's outer corners.
    const LayerCases lens = rows.back().bodies;
    // The pair's corners in the order left top, left bottom, right top, right bottom. The lens is
    // taken from the last row of the table, so a new row has to go before it.
    const CornerSet outer{{{kLS, CornerFlag::OnColumn},
                           {kLE, CornerFlag::OnColumn},
                           {kRS, CornerFlag::OnColumn},
                           {kRE, CornerFlag::OnColumn}}};
    // Body 0 is the lens itself. It carries the corners of the whole pair although its own outline
    // touches just the left column, while the body around it keeps a default set.
    EXPECT_EQ(lens[0].cornerSet, outer);
    EXPECT_EQ(lens[1].cornerSet, CornerSet{});
}

// Pins both the content and the order of the records, since they are compared by index. The layer
// between the two boundaries touches neither end of the cut line, yet its records still include
// both.
TEST(WedgeBuildersTest, CutBodiesRecordTheirCutPointsInTheirOrder)
{
    const float third = 1.f / 3;
    // Entries on the left that are not below the pair and entries on the right that are below it
    // lead to the same cut line, with A at 3 + 0.7 * 10 = 10 on the top line and B at 3 + 0.3 * 10
    // = 6 on the bottom line. That is why one set of expected records serves both calls below.
    const CornerRecord a = pinchRecord({10, 9}, 0.7f, kLS9, kRS9);
    const CornerRecord b = pinchRecord({6, 0}, 0.3f, kLE, kRE);
    const CornerPair cut{{{10, 9}, CornerFlag::PinchOut}, {{6, 0}, CornerFlag::PinchOut}};
    // The boundaries at y = 3 and 6 meet the cut line from (10, 9) to (6, 0) at 2/3 and 1/3 of it.
    const CornerRecord lower{{{{22 * third, 3}, CornerFlag::PinchOut}, 2 * third}, cut};
    // Fractions on the cut line count from its upper end A. The boundary at y = 6 lies (9 - 6) / 9
    // = 1/3 of the way down, where x = 10 - 4/3 = 26/3.
    const CornerRecord upper{{{{26 * third, 6}, CornerFlag::PinchOut}, third}, cut};
    // A fatal check inside the lambda leaves only the lambda, so the second call still runs when
    // the first one fails.
    auto expectRecords = [](const LayerCases& bodies,
                            const std::vector<std::vector<CornerRecord>>& expected) {
        ASSERT_EQ(bodies.size(), expected.size());
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            SCOPED_TRACE(i);
            ASSERT_EQ(bodies[i].corners.size(), expected[i].size());
            for (std::size_t k = 0; k < expected[i].size(); ++k) {
                const CornerRecord& got = bodies[i].corners[k];
                EXPECT_EQ(got.segment, expected[i][k].segment);
                EXPECT_NEAR(got.corner.corner.point.x, expected[i][k].corner.corner.point.x, 1e-4);
                EXPECT_NEAR(got.corner.corner.point.y, expected[i][k].corner.corner.point.y, 1e-4);
                EXPECT_NEAR(got.corner.fraction, expected[i][k].corner.fraction, 1e-5);
            }
        }
    };
    const BodyBuilder plain(false);
    // Crossings come before the ends of the cut line here: the foot has the lower one, the layer
    // "a" both with the upper one first, the layer "b" the upper one. The key layer meets no
    // boundary and lists just A and B.
    expectRecords(buildWedgesTwo(pairOf(kLS9, kLE, kRS9, kRE, {entryAt(L"a", 1, kB0), entryAt(L"b", 1, kB1)}),
                                 PairSide::Left, L"f", plain),
                  {{lower, a, b}, {upper, lower, a, b}, {upper, a, b}, {a, b}});
    // On the right the foot lists the bottom line first.
    expectRecords(buildWedgesTwo(pairOf(kLS9, kLE, kRS9, kRE, {},
                                        {entryAt(L"a", 3, {13, 3}), entryAt(L"b", 3, {13, 6})}),
                                 PairSide::Right, L"f", plain),
                  {{b, lower, a}, {upper, lower, a, b}, {upper, a, b}, {a, b}});
}

// The flag is compared apart from the segment, so a line in the right place with the other flag
// does not count. Asking for false therefore also proves that the line exists, which a mere
// absence of the flagged line would not.
bool hasLine(const LayerCase& body, SpacePoint p, SpacePoint q, bool onColumn)
{
    const ContactLine wanted{p, q, onColumn};
    return std::any_of(body.lines.begin(), body.lines.end(), [&](const ContactLine& line) {
        return line.isSameSegment(wanted) && line.onColumn == onColumn;
    });
}

TEST(WedgeBuildersTest, ColumnEdgesAreNotDrawnAsContacts)
{
    const ColumnPair bottomWedge = pairOf(kLS, kLE, kRS, kRE, {}, {entryAt(L"b", 3, kF)});
    // Under the ground the key layer's edge down the right column to a bottom wedge lies on it.
    EXPECT_TRUE(hasLine(buildWedgeRightOne(bottomWedge, L"x", BodyBuilder(false, kHill))[1], kRS, kF, true));
    // Without a ground the same edge of the same body is still present, but without the column
    // flag. Index 1 is the key layer, as the wedge comes first in the result.
    EXPECT_TRUE(hasLine(buildWedgeRightOne(bottomWedge, L"x", BodyBuilder(false))[1], kRS, kF, false));
    // The lens notches the left column of its host, whose right column stays one edge.
    const LayerCases lens =
        buildWedgesTwo(pairOf(kLS, kLE, kRS, kRE, {entryAt(L"a", 1, {3, 3}), entryAt(L"key", 2, {3, 7})}),
                       PairSide::Left, L"key", BodyBuilder(false));
    EXPECT_TRUE(hasLine(lens[1], kRS, kRE, true));
    // The piece of the left column below the notch, from (3, 0) to (3, 3), is listed without the
    // flag even though both ends lie on the column. The lens's own lines have no flag either.
    EXPECT_TRUE(hasLine(lens[1], kLE, {3, 3}, false));
    EXPECT_TRUE(std::none_of(lens[0].lines.begin(), lens[0].lines.end(),
                             [](const ContactLine& l) { return l.onColumn; }));
}

TEST(WedgeBuildersTest, TooFewEntriesFailBeforeBuilding)
{
    const BodyBuilder plain(false);
    // One entry on the left and none on the right is too little for each call below: the first two
    // lack the right entry, the third lacks a second left one and the last lacks both right ones.
    const ColumnPair oneLeft = pairOf(kLS, kLE, kRS, kRE, {entryAt(L"a", 1, kE)});
    EXPECT_THROW(buildLayerOneToOne(oneLeft, kKeyFeet, plain), std::out_of_range);
    EXPECT_THROW(buildWedgeRightOne(oneLeft, L"key", plain), std::out_of_range);
    EXPECT_THROW(buildWedgesTwo(oneLeft, PairSide::Left, L"key", plain), std::out_of_range);
    EXPECT_THROW(buildWedgesTwo(oneLeft, PairSide::Right, L"key", plain), std::out_of_range);
}

LayerCaseDispatcher wedgeDispatcher()
{
    LayerCaseDispatcher dispatcher;
    registerFirstCaseBuilders(dispatcher);
    registerWedgeCaseBuilders(dispatcher);
    return dispatcher;
}

TEST(WedgeBuildersTest, DispatcherSendsEachKindToItsBuilderAndContradictionsToTheSplitLine)
{
    const LayerCaseDispatcher dispatcher = wedgeDispatcher();
    LayerCaseContext context;
    // Captured by reference, so assigning a new name later changes what the stored lookup returns
    // for the left borehole. The lookup ignores the depth text: a column shows one soil at
    // whatever depth it is asked for.
    std::wstring leftFoot = L"key";
    context.lithologyAt = [&leftFoot](const std::wstring& borehole, const std::wstring&) {
        return borehole == L"1" ? leftFoot : std::wstring(L"key");
    };
    const ColumnPair oneToOne = pairOf(kLS, kLE, kRS, kRE, {entryAt(L"a", 1, kE)}, {entryAt(L"b", 3, kF)});
    // The third pair has the pair's own layer as its upper entry and as its foot, so "a" becomes a
    // lens within it. In the fourth the upper entry is "b", so the entries end at a cut line; the
    // first "key" in its texts is the foot of the right column, the last one the pair's layer.
    const std::vector<std::pair<ColumnPair, std::vector<std::wstring>>> pairs{
        {oneToOne, {L"a", L"b", L"key"}},
        {pairOf(kLS, kLE, kRS, kRE, {}, {entryAt(L"b", 3, kF)}), {L"b", L"key"}},
        {pairOf(kLS, kLE, kRS, kRE, {entryAt(L"a", 1, {3, 3}), entryAt(L"key", 2, {3, 7})}), {L"a", L"key"}},
        {pairOf(kLS, kLE, kRS, kRE, {}, {entryAt(L"a", 1, {13, 3}), entryAt(L"b", 1, {13, 7})}),
         {L"key", L"a", L"b", L"key"}},
    };
    for (const auto& [pair, texts] : pairs) {
        const LayerCases bodies = dispatcher.buildLayerCases(context, pair);
        std::vector<std::wstring> got;
        for (const LayerCase& body : bodies)
            got.push_back(body.text);
        EXPECT_EQ(got, texts);
        EXPECT_TRUE(tiling::tilesPair(pair, bodies));
    }
    // A thin wedge under a steep contact agrees with its log and keeps its shape.
    const ColumnPair steep = pairOf(kLS, kLE, {13, 1000}, {13, 990}, {}, {entryAt(L"b", 1, {13, 999})});
    const LayerCases steepBodies = dispatcher.buildLayerCases(context, steep);
    ASSERT_EQ(steepBodies.size(), 2u);
    // The wedge is 1 unit thick at its column while the top line rises by 990 over the gap. Its
    // tip is the middle of that line, y = (10 + 1000) / 2 = 505.
    tiling::expectSameOutline(steepBodies[0].contour, {{13, 1000}, {13, 999}, {8, 505}});

    // A left log that ends in another soil fits neither wedge: the split line names its foot after it.
    leftFoot = L"x";
    // The entry "a" is numbered above the pair, so its wedge takes the top edge and leaves the key
    // layer under y = 4 on the left column, where the log now shows "x". That contradiction sends
    // the pair on to the split line.
    const LayerCases split = dispatcher.buildLayerCases(context, oneToOne);
    EXPECT_TRUE(std::any_of(split.begin(), split.end(), [](const LayerCase& b) { return b.text == L"x"; }));
    EXPECT_FALSE(contradictsLogs(context, oneToOne, split));
    EXPECT_TRUE(tiling::tilesPair(oneToOne, split));
}

// Has to agree with buildKind, whose default branch stands for two entries on the right. A kind
// accepted here without a case there would be built as that one.
bool isWedgeKind(LayerCaseKind kind)
{
    return kind == LayerCaseKind::OneToOne || kind == LayerCaseKind::WedgeRightOne ||
           kind == LayerCaseKind::WedgesLeftTwo || kind == LayerCaseKind::WedgesRightTwo;
}

const char* kindName(LayerCaseKind kind)
{
    // The enumerator's value is the index, so the table of names has to follow the order of the
    // enumeration.
    return survey::kKindNames[std::size_t(kind)];
}

LayerCases buildKind(LayerCaseKind kind, const ColumnPair& pair, const FootNames& feet,
                     const BodyBuilder& bodies)
{
    switch (kind) {
    case LayerCaseKind::OneToOne:
        return buildLayerOneToOne(pair, feet, bodies);
    case LayerCaseKind::WedgeRightOne:
        return buildWedgeRightOne(pair, feet.right, bodies);
    case LayerCaseKind::WedgesLeftTwo:
        return buildWedgesTwo(pair, PairSide::Left, feet.left, bodies);
    default:
        return buildWedgesTwo(pair, PairSide::Right, feet.right, bodies);
    }
}

/// How many of the logged layers beside the columns lie, at their middle just inside the gap, in a
/// body of their own IGE. Layers thinner than a thousandth and the middles above the ground (cut off
/// by it) are left out.
struct LabelCount
{
    // A probe ends at the first body that contains it, so held + wrong never exceeds probed.
    int held = 0;
    int probed = 0;
    int wrong = 0; // in a body of another IGE; the rest of those not held lie in no body

    void add(const LabelCount& other)
    {
        held += other.held;
        probed += other.probed;
        wrong += other.wrong;
    }
};

// Probes one point for each logged layer, at half its height and slightly inside the gap, and
// compares the text of the body found there with the logged code. A point on the column itself
// would lie on the outlines of the bodies, where inside and outside are hard to tell apart.
LabelCount countLabels(const LayerCaseContext& context, const ColumnPair& pair, const LayerCases& bodies,
                       const Points& ground)
{
    LabelCount count;
    const double gap = double(pair.right.start.x) - pair.left.start.x;
    for (PairSide side : {PairSide::Left, PairSide::Right}) {
        for (const LoggedLayer& layer : loggedLayers(context, pair, side)) {
            // Just inside the gap, so little that a steep contact does not leave a thin layer there.
            const double thickness = double(layer.upper.y) - layer.lower.y;
            // The step inwards is 1e-5 of the gap or of the layer's thickness, whichever is
            // smaller. A contact would have to climb or fall 50000 units for each unit of x to
            // reach the layer's middle within it. For a layer 1e-3 thick the step is at most 1e-8,
            // less than a float can resolve near x = 13, hence the doubles.
            const double x =
                layer.lower.x + (side == PairSide::Left ? 1 : -1) * 1e-5 * std::min(gap, thickness);
            const double y = (double(layer.lower.y) + layer.upper.y) / 2;
            // The test for an empty ground comes first, so the ground's height is looked up only
            // if there is one. The margin of 1e-3 also leaves out middles that lie just under it.
            if (thickness < 1e-3 ||
                (!ground.empty() && y > tiling::tiling_detail::heightOn(ground, x) - 1e-3))
                continue;
            ++count.probed;
            for (const LayerCase& body : bodies)
                if (tiling::tiling_detail::contains(body.contour, x, y)) {
                    (body.text == layer.code ? count.held : count.wrong) += 1;
                    // Without this a point on the border of two bodies could be counted twice.
                    break;
                }
        }
    }
    return count;
}

/// Random couples of one to twelve layers, repeated and crossed IGEs, unequal depths, mouths from
/// -30 to 30 m, every vertical scale and gaps from 1 to 37 units (steep and level spans), with a
/// random ground over the pairs at the surface: every pair of these kinds is tiled by its bodies,
/// which carry IGEs of the logs; beside the columns the bodies carry what the logs show, directly or
/// once a contradicting pair has gone to the split line.
TEST(WedgeBuildersPropertyTest, RandomCouplesAreTiledAndCarryTheirLogs)
{
    // The fixed seed makes a run repeatable with the same standard library; the distributions may
    // give other numbers with another one. An added or removed draw shifts the rounds after it, so
    // a round number in a failure message holds only for the code that printed it.
    std::mt19937 random(20261229);
    std::uniform_real_distribution<float> mouth(-30, 30);
    std::uniform_int_distribution<int> distance(4, 40), scale(0, 5);
    const BoreholeRef left{L"1", 1}, right{L"2", 1};
    std::map<LayerCaseKind, int> pairsOfKind;
    LabelCount direct, dispatched;
    std::map<std::string, int> failures;
    for (int round = 0; round < 6000; ++round) {
        TableBoreholeLogs logs;
        logs.orders = {{L"a", 1}, {L"b", 2}, {L"c", 3}, {L"d", 4}, {L"e", 5}};
        // Mouth elevations are rounded to two decimals.
        logs.add(left.name, std::round(mouth(random) * 100) / 100, random_logs::randomLayers(random));
        logs.add(right.name, std::round(mouth(random) * 100) / 100, random_logs::randomLayers(random));
        const std::vector<ColumnEntry> columns = {
            {left, 0, logs.mouthElevation(left.name)},
            {right, float(distance(random)), logs.mouthElevation(right.name)}};
        const ColumnCells cells = buildColumnCells(columns, logs, getScaleFactor(scale(random)));
        const ColumnPositions mouths = toPositions(columns);
        LayerCaseContext context;
        // The lookup refers to the logs of this round and must not outlive it. A depth text that
        // is not a number gives an empty name.
        context.lithologyAt = [&logs](const std::wstring& borehole, const std::wstring& depthText) {
            const std::optional<float> depth = readFloat(depthText);
            return depth ? logs.igeAtDepth(borehole, *depth) : std::wstring{};
        };
        for (const ColumnPair& pair : buildCouplePairs({left, right}, {logs, cells, mouths})) {
            const LayerCaseKind kind = chooseLayerCase(pair);
            if (!isWedgeKind(kind))
                continue;
            ++pairsOfKind[kind];
            const std::string where = "round " + std::to_string(round) + ", " + kindName(kind);
            const Points ground =
                pair.hasTextsOnBothSides() ? tiling::randomGround(pair, round, random) : Points{};
            // Even rounds place the names near the hole and odd rounds don't, so both ways are run
            // on random pairs.
            const BodyBuilder bodies(round % 2 == 0, ground);
            const FootNames feet{footNameOf(context, pair, PairSide::Left),
                                 footNameOf(context, pair, PairSide::Right)};
            // Declared outside the assertion because the macro runs its statement in a scope of
            // its own, and the checks below need the result.
            LayerCases built;
            ASSERT_NO_THROW(built = buildKind(kind, pair, feet, bodies)) << where;
            ASSERT_TRUE(tiling::tilesPair(pair, built, ground)) << where;
            for (const LayerCase& body : built)
                EXPECT_TRUE(logs.orders.contains(body.text)) << where;

            const LabelCount own = countLabels(context, pair, built, ground);
            // These totals are only printed, to show how far the builders get by themselves. The
            // expectation below judges the bodies left after the step to the split line.
            direct.add(own);
            // The dispatcher's way: a result that contradicts a log goes to the split line.
            const LayerCases final =
                contradictsLogs(context, pair, built, ground) ? buildSplitLine(pair, feet, bodies) : built;
            // The split line returns a new set of bodies, so the tiling has to be checked again
            // and not just for the builder's own result.
            ASSERT_TRUE(tiling::tilesPair(pair, final, ground)) << where;
            const LabelCount after = countLabels(context, pair, final, ground);
            dispatched.add(after);
            // A layer that the ground cuts down to a sliver beside its column can lose it with the
            // bodies below the least area; nothing else may miss.
            EXPECT_TRUE(after.wrong == 0 && (after.held == after.probed || !ground.empty())) << where;
            // Counts pairs for the printed summary and fails nothing itself. A miss without a
            // ground has already failed the expectation above; under a ground a layer may end up
            // in no body, but not in a body with another name.
            if (after.held < after.probed)
                ++failures[std::string(kindName(kind)) + (ground.empty() ? "" : ", under the ground")];
        }
    }
    for (const auto& [kind, count] : pairsOfKind)
        std::cout << kindName(kind) << ": " << count << " pairs\n";
    std::cout << "labels held by the builders: " << direct.held << " of " << direct.probed << " ("
              << direct.wrong << " in another body); after the split line: " << dispatched.held << " of "
              << dispatched.probed << " (" << dispatched.wrong << ")\n";
    for (const auto& [what, count] : failures)
        std::cout << "pairs with a layer that still fails: " << what << ": " << count << "\n";
    // Goes through the kinds by name and not through the map, so a kind that never came up is read
    // as 0 and fails. The lower limit keeps the test from passing on random logs that hardly
    // produce one of the kinds.
    for (LayerCaseKind kind : {LayerCaseKind::OneToOne, LayerCaseKind::WedgeRightOne,
                               LayerCaseKind::WedgesLeftTwo, LayerCaseKind::WedgesRightTwo})
        EXPECT_GT(pairsOfKind[kind], 50) << kindName(kind);
}

} // namespace
} // namespace kv
