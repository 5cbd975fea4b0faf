// Each kind of view drawn by the real canvas: the frame's pixels show its figure where it is, and
// the background where it is not. A picture of every kind goes to the screenshots folder.

#include "model/entities/gl_arc.h"
#include "model/entities/gl_hatch.h"
#include "model/entities/gl_line.h"
#include "model/entities/gl_plane.h"
#include "model/entities/gl_point_symbols.h"
#include "model/entities/gl_polygon.h"
#include "model/entities/gl_polyline.h"
#include "model/entities/gl_spline.h"
#include "model/entities/gl_text.h"
#include "model/entities/gl_well.h"
#include "ui/canvas/canvas_fixture.h"

#include <functional>
#include <numbers>

namespace kv::test {
namespace {

// White doubles as the background: the counters below hand it to isInk as such, and expectColour
// takes a separate path for it.
constexpr SpacePoint kWhite{1, 1, 1};
constexpr SpacePoint kBlack{0, 0, 0};
constexpr SpacePoint kBlue{0, 0, 1};
constexpr SpacePoint kGreen{0, 0.6f, 0};
constexpr SpacePoint kRed{1, 0, 0};

/// How many pixels along the row of drawing height `y`, from x0 to x1, have nearly `colour`.
int countAlongRow(const QImage& image, float y, float x0, float x1, const SpacePoint& colour)
{
    // Both end pixels are counted, at four pixels to a drawing unit, so 12 to 88 covers 305
    // pixels. With x0 to the right of x1 the loop does not run and the count is 0.
    int count = 0;
    const QPoint from = CanvasFixture::pixelOf(x0, y), to = CanvasFixture::pixelOf(x1, y);
    for (int x = from.x(); x <= to.x(); ++x)
        count += isInk(image.pixelColor(x, from.y()), colour, kWhite);
    return count;
}

// How many pixels along the column of drawing position `x`, from y0 up to y1, have nearly
// `colour`.
int countAlongColumn(const QImage& image, float x, float y0, float y1, const SpacePoint& colour)
{
    int count = 0;
    // Drawing heights grow upwards and pixel rows downwards, so the upper end y1 gives the first
    // row. Started from y0, the loop would be empty, and a check that expects no ink would pass
    // without looking at a pixel.
    const QPoint from = CanvasFixture::pixelOf(x, y1), to = CanvasFixture::pixelOf(x, y0);
    for (int y = from.y(); y <= to.y(); ++y)
        count += isInk(image.pixelColor(from.x(), y), colour, kWhite);
    return count;
}

// How many pixels of `box`, its edges included, have nearly `colour`. The box's y is its lower
// edge, so the first pixel row comes from y plus height: {10, 40, 50, 12} is read from height 52
// down to 40.
int countInBox(const QImage& image, const PlaneRect& box, const SpacePoint& colour)
{
    int count = 0;
    const QPoint a = CanvasFixture::pixelOf(box.getX(), box.getY() + box.getHeight());
    const QPoint b = CanvasFixture::pixelOf(box.getX() + box.getWidth(), box.getY());
    for (int y = a.y(); y <= b.y(); ++y)
        for (int x = a.x(); x <= b.x(); ++x)
            count += isInk(image.pixelColor(x, y), colour, kWhite);
    return count;
}

void expectColour(const QImage& image, float x, float y, const SpacePoint& colour)
{
    const QColor pixel = image.pixelColor(CanvasFixture::pixelOf(x, y));
    // White is compared directly, within 0.05, because isInk is given white as its background and
    // would get the same colour for both ink and background.
    const bool shown = colour == kWhite ? isColour(pixel, kWhite, 0.05f) : isInk(pixel, colour, kWhite);
    EXPECT_TRUE(shown) << "at (" << x << ", " << y << "): " << describe(pixel);
}

// The corners of an upright rectangle at height 0, anticlockwise from the lower left. The first
// corner is not repeated at the end.
std::vector<SpacePoint> square(float x0, float y0, float x1, float y1)
{
    return {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
}

// A hatch pattern of 32 rows, four bytes to a row, with two rows fully set: row 2 fills bytes 8 to
// 11 and row 17 fills bytes 68 to 71. The other bytes stay zero.
HatchMask twoLinesMask()
{
    HatchMask mask{};
    for (const int row : {2, 17})
        for (int byte = 0; byte < 4; ++byte)
            mask[row * 4 + byte] = 0xFF;
    return mask;
}

// A well with one layer, framed from x 40 to 60 and y 50 to 80. The layer and the ground elevation
// are stored under the same key, and the fill column is empty, so the inside of the frame stays
// white.
Ref<GLWellDB> oneLayerWell()
{
    WellLayerColumn layers;
    layers[L"1"] = {WellLayerCell{L"5.0", {40, 80, 0}, {60, 80, 0}, {40, 50, 0}, {60, 50, 0}}};
    WellSite site;
    site.groundElevations[L"1"] = 100;
    return makeRef<GLWellDB>(newId(), L"1", layers, WellFillColumn{}, site, false);
}

struct KindCase
{
    // Ends up in the test's name and in the picture's file name, so it must be unique and use only
    // letters, digits and underscores.
    const char* name;
    // A function rather than a ready list, so that the records are made when the test runs and not
    // while the static table is built.
    std::function<GLObjectList()> records;
    std::function<void(const QImage&)> check;
};

// An entry here is all that a new kind needs: its test, the test's name and its picture follow
// from it.
const std::vector<KindCase> kKinds = {
    {"Line",
     [] {
         return GLObjectList{makeRef<GLLineDB>(newId(), SpacePoint{10, 50}, SpacePoint{90, 50}, 3.0f, kBlue,
                                               LineType(7), Id{})};
     },
     [](const QImage& image) {
         expectColour(image, 50, 50, kBlue);
         expectColour(image, 50, 55, kWhite);
         EXPECT_GT(countAlongRow(image, 50, 12, 88, kBlue), 300); // solid
     }},
    {"DashedLine",
     [] {
         return GLObjectList{makeRef<GLLineDB>(newId(), SpacePoint{10, 50}, SpacePoint{90, 50}, 3.0f, kBlack,
                                               LineType::Dashed, Id{})};
     },
     [](const QImage& image) {
         // Of the 305 pixels in the row, 8 on and 8 off leave about 152 black. The lower bound
         // rejects a missing line and the upper one a solid line.
         const int black = countAlongRow(image, 50, 12, 88, kBlack);
         EXPECT_GT(black, 100);
         EXPECT_LT(black, 220); // half of the pixels: 8 on, 8 off
     }},
    {"ClosedPolyline",
     [] {
         return GLObjectList{makeRef<GLPolyLineDB>(newId(),
                                                   std::vector<SpacePoint>{{20, 20}, {80, 20}, {50, 80}},
                                                   kGreen, 3.0f, true, LineType(3), Id{})};
     },
     [](const QImage& image) {
         // The list has three points, and the flag adds the side from (50, 80) back to (20, 20),
         // whose middle is (35, 50).
         expectColour(image, 35, 50, kGreen); // on the closing segment
         expectColour(image, 50, 40, kWhite);
     }},
    {"Polygon",
     [] {
         return GLObjectList{makeRef<GLPolygonDB>(
             newId(), std::vector<SpacePoint>{{20, 20}, {80, 20}, {80, 80}, {50, 40}, {20, 80}}, kGreen, 0.0f,
             Id{})};
     },
     [](const QImage& image) {
         // The next sample, (50, 60), lies above the inner corner (50, 40): filling the convex
         // outline instead of the polygon would colour it.
         expectColour(image, 30, 30, kGreen);
         expectColour(image, 50, 60, kWhite); // the notch of the concave polygon stays open
     }},
    {"Hatch",
     [] {
         return GLObjectList{
             makeRef<GLHatchDB>(newId(), square(20, 20, 80, 80), twoLinesMask(), kBlue, Id{})};
     },
     [](const QImage& image) {
         // The pattern repeats every 32 pixels, so 224 pixels hold 7 repeats of two rows, about 14
         // blue pixels.
         const int blue = countAlongColumn(image, 50, 22, 78, kBlue); // 224 pixels high
         EXPECT_GE(blue, 10);                                         // two rows in 32
         EXPECT_LE(blue, 20);
         EXPECT_EQ(countAlongColumn(image, 10, 22, 78, kBlue), 0);
     }},
    {"Arc",
     [] {
         return GLObjectList{makeRef<GLArcDB>(newId(), SpacePoint{50, 50}, 30.0f, 0.0f,
                                              float(std::numbers::pi / 2), kRed, Id{})};
     },
     [](const QImage& image) {
         // One pixel, 0.25 units, short of the radius 30, so that the samples fall on the stroke.
         // At 45 degrees c is about 21.04, which gives the point (71.04, 71.04).
         const float r = 29.75f, c = float(std::cos(std::numbers::pi / 4)) * r;
         expectColour(image, 50 + c, 50 + c, kRed);   // 45 degrees
         expectColour(image, 50 - c, 50 - c, kWhite); // 225 degrees
         expectColour(image, 50 - 5, 50 + r, kWhite); // just past 90 degrees
         expectColour(image, 50 + 5, 50 + r, kRed);   // just before
     }},
    {"Circles",
     [] {
         return GLObjectList{makeRef<GLCircleDB>(newId(), SpacePoint{30, 50}, std::vector<SpacePoint>{},
                                                 30.0f, CircleFill::Disk, kBlue, Id{}),
                             makeRef<GLCircleDB>(newId(), SpacePoint{75, 50}, std::vector<SpacePoint>{},
                                                 30.0f, CircleFill::Ring, kRed, Id{}),
                             makeRef<GLCircleDB>(newId(), SpacePoint{50, 85}, std::vector<SpacePoint>{},
                                                 10.0f, CircleFill(2), kRed, Id{})};
     },
     [](const QImage& image) {
         // The size 30 acts as a diameter: the ring is met 14.75 from its centre. The disk
         // therefore ends at x 45 and the ring begins at 60, so neither disturbs the other's
         // samples.
         expectColour(image, 30, 50, kBlue);
         expectColour(image, 75, 50, kWhite);
         expectColour(image, 75 + 14.75f, 50, kRed);
         expectColour(image, 50, 85, kWhite); // an unknown fill draws nothing
     }},
    {"Ellipse",
     [] {
         return GLObjectList{makeRef<GLEllipseDB>(newId(), SpacePoint{50, 50}, 30.0f, 15.0f, kRed, Id{})};
     },
     [](const QImage& image) {
         // The large box takes in the outline, and the small one around the centre must stay
         // empty, which a filled ellipse would fail.
         EXPECT_GT(countInBox(image, {15, 30, 70, 40}, kRed), 100);
         EXPECT_EQ(countInBox(image, {40, 45, 20, 10}, kRed), 0);
     }},
    {"TerrainFace",
     [] {
         return GLObjectList{makeRef<GLPlaneDB>(newId(), SpacePoint{10, 10, 5}, SpacePoint{90, 10, 6},
                                                SpacePoint{50, 90, 7}, kBlack)};
     },
     [](const QImage& image) {
         // From 15 to 85 there are 281 pixels, so one in eight gives about 35. The corners differ
         // in height, but the samples use only x and y.
         const int dots = countAlongRow(image, 10, 15, 85, kBlack);
         EXPECT_GT(dots, 10);
         EXPECT_LT(dots, 120); // dotted: one pixel in eight
         expectColour(image, 50, 40, kWhite);
     }},
    {"Text",
     [] {
         return GLObjectList{
             makeRef<GLTextDB>(newId(), L"Шурф 12", SpacePoint{10, 40}, 15.0f, kBlack, 0.0f, Id{})};
     },
     [](const QImage& image) {
         // The box starts at the text's own position, so the letters must run right and up from
         // there.
         EXPECT_GT(countInBox(image, {10, 40, 50, 12}, kBlack), 400);
         EXPECT_EQ(countInBox(image, {10, 60, 80, 30}, kBlack), 0);
     }},
    {"Spline",
     [] {
         // The first two lists are the x and y values of the control points (10, 10), (30, 90),
         // (70, 90) and (90, 10). Four equal knots at each end make the cubic start and finish on
         // its outer points.
         return GLObjectList{makeRef<GLSplineDB>(
             newId(), std::vector<float>{10, 30, 70, 90}, std::vector<float>{10, 90, 90, 10},
             std::vector<float>{0, 0, 0, 0, 1, 1, 1, 1}, kRed, LineType(3), 1.0f, Id{})};
     },
     [](const QImage& image) {
         // Worked out, x is (10 + 90 + 210 + 90) / 8 = 50 and y is (10 + 270 + 270 + 10) / 8 = 70.
         expectColour(image, 50, 70, kRed); // the middle of the cubic: (P0 + 3 P1 + 3 P2 + P3) / 8
         expectColour(image, 50, 85, kWhite);
     }},
    {"Borehole",
     [] {
         return GLObjectList{
             makeRef<GLBoreholeDB>(newId(), L"Скв. 1", 5.0f, SpacePoint{50, 50}, 10.0f, kBlue, 0.0f)};
     },
     [](const QImage& image) {
         // The size 10 puts the ring's outer edge 5 from the centre, so 4.85 falls just inside it
         // and 3 in the gap between dot and ring.
         expectColour(image, 50, 50, kBlue);         // the dot
         expectColour(image, 50 + 4.85f, 50, kBlue); // the ring
         expectColour(image, 50 + 3, 50, kWhite);
         EXPECT_GT(countInBox(image, {55, 55, 20, 5}, kBlue), 50); // the label
     }},
    {"StaticPoint",
     [] {
         return GLObjectList{
             makeRef<GLStaticPointDB>(newId(), L"ТСЗ. 2", 5.0f, SpacePoint{50, 50}, 10.0f, kBlue, 0.0f)};
     },
     [](const QImage& image) {
         expectColour(image, 50, 54.9f, kBlue); // the top edge of the triangle
         expectColour(image, 50, 51, kWhite);
         expectColour(image, 46, 46, kWhite); // below the square's upper half: outside the triangle
         EXPECT_GT(countInBox(image, {55, 55, 20, 5}, kBlue), 50);
     }},
    {"Pit",
     [] {
         auto pit = makeRef<GLNounDB>(newId(), L"Шурф 3", 5.0f, SpacePoint{50, 50}, 10.0f, kBlue, 0.0f);
         pit->setPicked(true); // the sign keeps its colours
         return GLObjectList{pit};
     },
     [](const QImage& image) {
         // The record is blue and picked, yet the sign must show only white and black here: white
         // at the upper right, black at the lower left and on the left edge, just inside x 45.
         expectColour(image, 53, 53, kWhite);
         expectColour(image, 47, 47, kBlack);
         expectColour(image, 45.1f, 53, kBlack);
         EXPECT_GT(countInBox(image, {55, 55, 20, 5}, kRed), 50); // the label shows the pick
     }},
    {"Well", [] { return GLObjectList{oneLayerWell()}; },
     [](const QImage& image) {
         // A thin line at height 80 may land on either neighbouring pixel row, so one unit of
         // height is searched instead of a single pixel.
         EXPECT_GE(countAlongColumn(image, 50, 79.5f, 80.5f, kBlack), 1); // the frame's top
         expectColour(image, 50, 65, kWhite);                             // inside the frame
         EXPECT_GT(countInBox(image, {30, 50, 8, 3}, kBlack), 20);        // the depth text
     }},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in KindCase's namespace.
// Without it a failure would print the raw bytes of the case.
void PrintTo(const KindCase& kind, std::ostream* out)
{
    *out << kind.name;
}

class ViewsOnCanvas : public testing::TestWithParam<KindCase>
{};

TEST_P(ViewsOnCanvas, DrawTheirFigure)
{
    // The mode matters: every check reads white as the absence of a figure.
    CanvasFixture canvas(KV_Modes::IgkSetup); // a white background
    canvas.show(GetParam().records());
    const QImage image = canvas.frame();
    // The expectations in the checks do not stop the test, so the picture is saved even when the
    // figure is wrong.
    GetParam().check(image);
    canvas.saveFrame(QString("canvas-") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(EachKind, ViewsOnCanvas, testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kv::test
