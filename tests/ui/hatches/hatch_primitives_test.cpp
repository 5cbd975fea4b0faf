#include "hatch_reference.h"

#include "ui/hatches/ground_hatch.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

// Each shared drawing primitive, through a pattern that uses it, against a picture drawn by hand
// at the pixel positions the patterns are stated with (frame 170 x 40 unless a case says so).

QImage painted(int ground, int feature = kNoFeatureCode, QRect frame = QRect(0, 0, 170, 40))
{
    return groundHatchImage({ground, feature, Qt::black, frame});
}

TEST(HatchPrimitives, DotFieldLiesInFourThreeAndFourRings)
{
    // Sandiness: rings 3 wide and 2 high.
    ReferenceHatch expected;
    for (const int x : {33, 65, 97, 129}) {
        expected.ring(x, 5, x + 2, 6);
        expected.ring(x, 31, x + 2, 32);
    }
    for (const int x : {47, 93, 139}) {
        expected.ring(x, 18, x + 2, 19);
    }
    EXPECT_EQ(pictureDifference(painted(kNoGroundCode, 515), expected.image()), "");
}

TEST(HatchPrimitives, CrossLatticeSpansTheHeightAndFollowsTheFrame)
{
    struct Case
    {
        int ground;
        QRect frame;
        int step;
        int lastCentre;
    };
    // Steps 15 and 30: twelve and six crosses at 170 x 40, 23 and 12 at 340 x 80.
    for (const Case& c : {Case{103, {0, 0, 170, 40}, 15, 165}, Case{106, {0, 0, 170, 40}, 30, 150},
                          Case{103, {0, 0, 340, 80}, 15, 330}, Case{106, {0, 0, 340, 80}, 30, 330}}) {
        SCOPED_TRACE(testing::Message() << c.ground << " at " << c.frame.width());
        ReferenceHatch expected(c.frame.size());
        const int bottom = c.frame.bottom();
        for (int centre = 0; centre <= c.lastCentre; centre += c.step) {
            expected.line(centre + c.step + 5, 0, centre - c.step - 5, bottom);
            expected.line(centre - c.step - 5, 0, centre + c.step + 5, bottom);
        }
        EXPECT_EQ(pictureDifference(painted(c.ground, kNoFeatureCode, c.frame), expected.image()), "");
    }
}

TEST(HatchPrimitives, DashedLinesLieAQuarterOfTheHeightApart)
{
    // Hydraulic fill over stabilised rock: the difference of the two is the dashes alone; where a
    // dash lies, the row is drawn and gapped along its length.
    const QImage dashed = painted(102);
    const QImage plain = painted(103);
    for (const int y : {5, 14, 23, 32}) {
        SCOPED_TRACE(y);
        int added = 0;
        for (int x = 0; x < 170; ++x) {
            added += dashed.pixel(x, y) != plain.pixel(x, y);
        }
        EXPECT_GT(added, 20);
    }
    for (const int y : {2, 10, 19, 28, 37}) {
        for (int x = 0; x < 170; ++x) {
            ASSERT_EQ(dashed.pixel(x, y), plain.pixel(x, y)) << x << "," << y;
        }
    }
}

TEST(HatchPrimitives, CupRowsReachTheRightEdge)
{
    // Gravelite: band lines and 17 cups a row, centred on y 0, 13 and 26, the last at x 160-170.
    ReferenceHatch expected;
    expected.line(0, 13, 169, 13);
    expected.line(0, 26, 169, 26);
    for (const int y : {0, 13, 26}) {
        for (int x = 0; x <= 160; x += 10) {
            expected.cup(x, y - 7, x + 10, y + 7);
        }
    }
    EXPECT_EQ(pictureDifference(painted(9), expected.image()), "");
}

TEST(HatchPrimitives, StampDrawsTheBlackPixelsOfTheMotifInTheHatchColour)
{
    // Rock salt: band lines and the two nested basins at the places of a brick bond.
    const QColor colour = hatchColorOf(55);
    ReferenceHatch expected({170, 40}, colour);
    expected.line(0, 13, 169, 13);
    expected.line(0, 26, 169, 26);
    for (const QPoint corner :
         {QPoint(46, 0), QPoint(102, 0), QPoint(74, 13), QPoint(46, 26), QPoint(102, 26)}) {
        expected.pixels(corner, {{0, 0, 1},   {0, 4, 5},   {0, 14, 15}, {0, 18, 19}, {1, 0, 1},   {1, 4, 5},
                                 {1, 14, 15}, {1, 18, 19}, {2, 0, 1},   {2, 4, 5},   {2, 14, 15}, {2, 18, 19},
                                 {3, 0, 1},   {3, 4, 5},   {3, 14, 15}, {3, 18, 19}, {4, 0, 1},   {4, 5, 6},
                                 {4, 13, 14}, {4, 18, 19}, {5, 0, 1},   {5, 6, 13},  {5, 18, 19}, {6, 1, 2},
                                 {6, 7, 12},  {6, 17, 18}, {7, 2, 3},   {7, 16, 17}, {8, 3, 4},   {8, 15, 16},
                                 {9, 4, 15},  {10, 5, 14}});
    }
    EXPECT_EQ(pictureDifference(groundHatchImage({15, kNoFeatureCode, colour}), expected.image()), "");
}

TEST(HatchPrimitives, BrickRowsOfChalkAndKarst)
{
    // Chalk: four courses from the top, joints 40 apart in the first and third, at 30 to 150 in
    // steps of 20 in the others; nothing below y 36.
    auto bricks = [](ReferenceHatch& expected, int courseHeight, int right) {
        for (int course = 0; course < 4; ++course) {
            const int top = courseHeight * course;
            expected.line(0, top, right, top);
            for (int j = 1; j <= 7; ++j) {
                const int x = course % 2 == 0 ? 40 * j : 20 * j + 10;
                expected.line(x, top, x, top + courseHeight);
            }
        }
    };
    ReferenceHatch chalk;
    bricks(chalk, 9, 169);
    EXPECT_EQ(pictureDifference(painted(20), chalk.image()), "");

    // Karst in a frame of 340 x 80: the same bricks at a quarter of the height, and the jagged
    // figure, filled, with its corners on the frame's thirds and edges.
    ReferenceHatch karst({340, 80});
    bricks(karst, 19, 339);
    karst.polygon(
        {{0, 34}, {0, 39}, {169, 0}, {159, 42}, {334, 40}, {329, 40}, {334, 69}, {0, 79}, {154, 69}},
        Qt::black);
    EXPECT_EQ(pictureDifference(painted(kNoGroundCode, 509, {0, 0, 340, 80}), karst.image()), "");
}

TEST(HatchPrimitives, GlyphRowsOfTheLavasLieAtFixedPlaces)
{
    // Basic lava: corners (top and left side) in boxes of 10, five above and four below, in any frame.
    ReferenceHatch expected({340, 80});
    auto corner = [&](int x, int y) {
        expected.line(x, y, x + 10, y);
        expected.line(x, y, x, y + 10);
    };
    for (int k = 0; k < 5; ++k) {
        corner(10 + 35 * k, 5);
    }
    for (int k = 0; k < 4; ++k) {
        corner(20 + 35 * k, 20);
    }
    EXPECT_EQ(pictureDifference(painted(302, kNoFeatureCode, {0, 0, 340, 80}), expected.image()), "");
}

TEST(HatchPrimitives, RingRowsFollowTheFrame)
{
    // Pebbles in a frame of 340 x 80: rings 10 across, four in the top and bottom band, three in the
    // middle one, the bands a third of the height apart.
    ReferenceHatch expected({340, 80});
    for (const int top : {1, 53}) {
        for (const int x : {75, 149, 223, 297}) {
            expected.ring(x, top, x + 9, top + 9);
        }
    }
    for (const int x : {104, 207, 310}) {
        expected.ring(x, 27, x + 9, 36);
    }
    EXPECT_EQ(pictureDifference(painted(6, kNoFeatureCode, {0, 0, 340, 80}), expected.image()), "");
}

} // namespace
} // namespace kv
