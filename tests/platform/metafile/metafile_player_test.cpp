/*
 * Builds Windows metafiles in memory, record by record, plays them with playWindowsMetafile and
 * checks the pixels of the image that comes back. Records take effect in the order they are added,
 * so a test sets the window, creates and selects its objects and then draws. The tests with
 * several variants run them from a local table of cases and print the case's name on a failure.
 * The last two tests turn from drawing to bad input: a damaged file must give a null image, and a
 * randomly changed one either a null image or a picture of the requested size.
 */
#include "platform/metafile/metafile_player.h"

#include "support/metafile_builder.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <random>
#include <set>

namespace kv {
namespace {

using test::MetafileBuilder;
using Bytes = MetafileBuilder::Bytes;

// Wide and low on purpose of the scaling checks: a window of 100 by 100 units gets 1.7 pixels a
// unit across but 0.4 down, so mixed-up axes show.
constexpr QSize kPicture{170, 40};
constexpr int kSolid = 0;
// Pen and brush styles are numbered separately. Style 1 leaves a brush empty, while the pen test
// below draws dashes with pen style 1; kSolid is 0 for both.
constexpr int kNullPen = 5;
constexpr int kNullBrush = 1;
constexpr int kHatched = 2;
// Record functions handed to the builder's arc(), which writes all three figures from the same
// box, start and end point.
constexpr std::uint16_t kPie = 0x081A;
constexpr std::uint16_t kChord = 0x0830;
constexpr std::uint16_t kArc = 0x0817;

/// Letters need an application object; the test runs under a virtual display.
class MetafilePlayerTest : public testing::Test
{
protected:
    static QImage play(const MetafileBuilder& metafile, QSize size = kPicture)
    {
        return playWindowsMetafile(metafile.bytes(), size);
    }

    // A point outside the image, or any point of a null image, gives an invalid QColor, which
    // equals none of the expected colours, so the check fails instead of passing by chance.
    static QColor at(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

    // A null image has no rows and counts 0. The alignment test, which expects no ink in some
    // cases, therefore asserts that there is a picture before it counts.
    static int countPixels(const QImage& image, const std::function<bool(QColor)>& test)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += test(image.pixelColor(x, y)) ? 1 : 0;
        return count;
    }

    /// Red, the filling colour of these tests, at the `filled` points, white at the `empty` ones.
    static void expectRedAndWhite(const QImage& image, const std::vector<QPoint>& filled,
                                  const std::vector<QPoint>& empty, const char* what)
    {
        // The pairs hold pointers, so the two lists are not copied. An empty list simply adds no
        // checks, as for the arc, which has no filled points.
        for (const auto& [points, color] : {std::pair{&filled, QColor(Qt::red)}, {&empty, QColor(Qt::white)}})
            for (const QPoint& p : *points)
                EXPECT_EQ(at(image, p.x(), p.y()), color) << what << " " << p.x() << "," << p.y();
    }

    static bool isWhite(const QColor& c) { return c == Qt::white; }
    // QColor's lightness is the mean of the strongest and the weakest channel: black has 0, pure
    // red and pure yellow come to 128. Red fillings and yellow backgrounds are thus not counted
    // along with black letters and outlines.
    static bool isInk(const QColor& c) { return c.lightness() < 128; }

    /// A filled shape drawn with no outline.
    static MetafileBuilder filling(const QColor& color)
    {
        MetafileBuilder metafile;
        // The pen is created first and takes place 0 of the object table, the brush place 1;
        // select() names these places. An object a test adds afterwards starts at place 2.
        metafile.pen(kNullPen, 0, Qt::black).select(0).brush(kSolid, color).select(1);
        return metafile;
    }

    // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, so these
    // members must be declared before application_: they are then built earlier and destroyed
    // later.
    int argc_ = 1;
    // Thirteen letters and the closing zero; a longer name needs a larger array.
    char name_[14] = "test_platform";
    char* argv_[2] = {name_, nullptr};
    // The test framework builds a new fixture for each test, so each test has an application of
    // its own, created before its body runs.
    QGuiApplication application_{argc_, argv_};
};

TEST_F(MetafilePlayerTest, TheWindowIsScaledOntoTheWholePicture)
{
    struct Case
    {
        const char* what;
        std::function<void(MetafileBuilder&)> window;
        int from; // the filled band's logical x from and to, over the window's whole height
        int to;
        // Both probes are in picture pixels, unlike from and to, which are in the window's logical
        // units.
        QPoint filled;
        QPoint empty;
    };
    // The inner lambda copies the four numbers, because it is called after window() has returned.
    const auto window = [](int x, int y, int width, int height) {
        return [=](MetafileBuilder& m) { m.windowOrigin(x, y).windowExtent(width, height); };
    };
    // The origin moved from 40 to 50; the extent doubled in width.
    const auto offset = [&](MetafileBuilder& m) { window(40, 0, 100, 100)(m), m.record(0x020F, {0, 10}); };
    // The window becomes 200 units wide over 170 pixels, so the band from 0 to 50 ends at pixel
    // 42.5. Unscaled it would end at 85 and colour the probe at x 60, which must be white.
    const auto scaled = [&](MetafileBuilder& m) {
        window(0, 0, 100, 100)(m), m.record(0x0410, {1, 1, 1, 2});
    };
    // The offset case has both probes catch an ignored record. With the origin at 50 the band from
    // 50 to 100 covers pixels 0 to 85; with the origin still at 40 it would cover 17 to 102,
    // leaving x 5 white and x 95 red.
    const Case cases[] = {
        {"the left half of the window", window(0, 0, 100, 100), 0, 50, {40, 20}, {130, 20}},
        {"a window moved to the right", window(50, 0, 100, 100), 50, 100, {40, 20}, {130, 20}},
        {"a window moved by an offset", offset, 50, 100, {5, 20}, {95, 20}},
        {"a window scaled to twice its width", scaled, 0, 50, {40, 20}, {60, 20}},
        {"no window: a unit is a pixel", [](MetafileBuilder&) {}, 0, 10, {5, 5}, {15, 5}},
    };
    for (const Case& c : cases) {
        MetafileBuilder metafile = filling(Qt::red);
        // The window has to be set before the polygon is added, since it applies to the records
        // that follow it. The case without a window leaves the polygon 100 pixels high, and the
        // picture cuts it at row 40.
        c.window(metafile);
        metafile.polygon({{c.from, 0}, {c.to, 0}, {c.to, 100}, {c.from, 100}});
        const QImage image = play(metafile);
        ASSERT_EQ(image.size(), kPicture) << c.what;
        EXPECT_EQ(at(image, c.filled.x(), c.filled.y()), QColor(Qt::red)) << c.what;
        EXPECT_EQ(at(image, c.empty.x(), c.empty.y()), QColor(Qt::white)) << c.what;
    }

    // A window whose y runs upwards: the lower half of the window is the lower half of the picture.
    MetafileBuilder upwards = filling(Qt::red);
    // A logical y lands on row (y - 100) * 40 / -100: y 50 gives row 20 and y 0 gives row 40. The
    // polygon fills rows 20 to 40, so row 30 is red and row 10 white.
    upwards.windowOrigin(0, 100).windowExtent(100, -100).polygon({{0, 0}, {100, 0}, {100, 50}, {0, 50}});
    const QImage image = play(upwards);
    EXPECT_EQ(at(image, 85, 30), QColor(Qt::red));
    EXPECT_EQ(at(image, 85, 10), QColor(Qt::white));
}

TEST_F(MetafilePlayerTest, FiguresFillTheirOutlines)
{
    struct Case
    {
        const char* what;
        std::function<void(MetafileBuilder&)> draw;
        std::vector<QPoint> filled;
        std::vector<QPoint> empty;
    };
    // No window is set here, so units are pixels. The two rectangles share the columns 40 to 60,
    // and the probe (50, 20) lies in that overlap. It is covered twice: the alternate rule leaves
    // it empty, while winding fills it, as both outlines run the same way round.
    const std::initializer_list<QPoint> left = {{10, 5}, {60, 5}, {60, 35}, {10, 35}};
    const std::initializer_list<QPoint> right = {{40, 5}, {90, 5}, {90, 35}, {40, 35}};
    // The probe (20, 2) of the rounded rectangle settles what the corner size of 20 means. As the
    // full width of the corner's ellipse it gives a radius of 10, and the point is filled. As a
    // radius it would put the curve's centre at (30, 20), 20.6 away from the point, which would
    // stay white.
    const Case cases[] = {
        {"an ellipse",
         [](MetafileBuilder& m) { m.ellipse(QRect(10, 0, 150, 40)); },
         {{85, 20}, {15, 20}},
         {{12, 2}, {158, 38}}},
        {"a rounded rectangle",
         [](MetafileBuilder& m) { m.roundRect(QRect(10, 0, 150, 40), 20, 20); },
         {{85, 20}, {12, 20}, {20, 2}},
         {{11, 1}, {158, 38}}},
        {"two polygons overlapping, by the alternate rule",
         [&](MetafileBuilder& m) {
             m.polyPolygon({left, right});
         },
         {{20, 20}, {80, 20}},
         {{50, 20}, {120, 20}}},
        {"two polygons overlapping, by winding",
         [&](MetafileBuilder& m) {
             m.fillMode(2).polyPolygon({left, right});
         },
         {{20, 20}, {50, 20}, {80, 20}},
         {{120, 20}}},
    };
    for (const Case& c : cases) {
        MetafileBuilder metafile = filling(Qt::red);
        c.draw(metafile);
        const QImage image = play(metafile);
        ASSERT_FALSE(image.isNull()) << c.what;
        expectRedAndWhite(image, c.filled, c.empty, c.what);
    }
}

TEST_F(MetafilePlayerTest, RectanglesAndUnknownRecordsAreLeftOut)
{
    MetafileBuilder onlyRectangle = filling(Qt::black);
    // The rectangle covers the whole window with a black brush, so if it were drawn even in part,
    // the count of white pixels would fall below 170 * 40 = 6800.
    onlyRectangle.windowExtent(100, 100).rectangle(QRect(0, 0, 100, 100));
    const QImage white = play(onlyRectangle);
    ASSERT_EQ(white.size(), kPicture);
    EXPECT_EQ(countPixels(white, isWhite), kPicture.width() * kPicture.height());

    // The copy keeps the records so far, rectangle included, and the new ones follow them. The
    // polygon can appear only if the player steps over the unknown record and its five parameters
    // and goes on reading. It is 10 units wide, which is 17 pixels.
    MetafileBuilder withMore = onlyRectangle;
    withMore.record(0x0999, {1, 2, 3, 4, 5}).polygon({{0, 0}, {10, 0}, {10, 100}, {0, 100}});
    const QImage drawn = play(withMore);
    EXPECT_EQ(at(drawn, 5, 20), QColor(Qt::black));
    EXPECT_EQ(at(drawn, 100, 20), QColor(Qt::white));
}

TEST_F(MetafilePlayerTest, PensGiveColourWidthAndDashes)
{
    struct Case
    {
        const char* what;
        int style;
        int width;
        bool onTheLine;
        // Tells a wide pen from a thin one: seven units centred on row 20 reach from row 17 to row
        // 23.
        bool threePixelsAway;
        // True when the line shows both painted and white pixels along its length.
        bool gaps;
    };
    const Case cases[] = {
        {"a thin solid line", kSolid, 0, true, false, false},
        {"a line seven units wide", kSolid, 7, true, true, false},
        {"no pen", kNullPen, 0, false, false, false},
        {"a dashed line", 1, 0, true, false, true},
        {"a dashed pen wider than a pixel draws solid", 1, 7, true, true, false},
    };
    for (const Case& c : cases) {
        MetafileBuilder metafile;
        // The dashes are counted from the line's start, so moving x 10 may put the probe at x 85
        // into a gap and break the dashed case.
        metafile.pen(c.style, c.width, Qt::blue).select(0).moveTo(10, 20).lineTo(160, 20);
        const QImage image = play(metafile);
        ASSERT_FALSE(image.isNull()) << c.what;
        EXPECT_EQ(at(image, 85, 20) == QColor(Qt::blue), c.onTheLine) << c.what;
        EXPECT_EQ(at(image, 85, 23) == QColor(Qt::blue), c.threePixelsAway) << c.what;
        int gaps = 0;
        int dashes = 0;
        // The walk stays ten pixels inside both ends of the line, so that the blank picture beyond
        // them is not taken for gaps.
        for (int x = 20; x < 150; ++x)
            (isWhite(at(image, x, 20)) ? gaps : dashes) += 1;
        // Both kinds must occur: without a pen all 130 pixels are white, which is no dashed line.
        EXPECT_EQ(gaps > 0 && dashes > 0, c.gaps) << c.what << " " << gaps;
    }
}

TEST_F(MetafilePlayerTest, BrushesFillSolidHatchedOrNotAtAll)
{
    struct Case
    {
        const char* what;
        int style;
        bool opaqueBackground;
        std::vector<QColor> inside; // the colours found inside the figure
    };
    const QColor hatch(Qt::darkGreen);
    const QColor paper(Qt::yellow);
    // The empty brush has an opaque background too and still shows white: the background colour
    // belongs between the lines of a hatch and does not fill a figure by itself.
    const Case cases[] = {
        {"solid", kSolid, true, {hatch}},
        {"none", kNullBrush, true, {Qt::white}},
        {"crossed lines on the background colour", kHatched, true, {hatch, paper}},
        {"crossed lines on the picture", kHatched, false, {hatch, Qt::white}},
    };
    for (const Case& c : cases) {
        MetafileBuilder metafile;
        // The last argument of brush() picks the hatch pattern, here crossed lines; it matters
        // only for the hatched style.
        metafile.pen(kNullPen, 0, Qt::black).select(0).brush(c.style, hatch, 4).select(1);
        metafile.backgroundColor(paper)
            .backgroundMode(c.opaqueBackground)
            .polygon({{20, 5}, {150, 5}, {150, 35}, {20, 35}});
        // This cut lies well inside the figure, which spans 20 to 150 by 5 to 35, so no pixel of
        // its edge or of the surroundings gets into the set.
        const QImage image = play(metafile).copy(40, 10, 80, 20);
        std::set<QRgb> found;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                found.insert(image.pixel(x, y));
        std::set<QRgb> expected;
        for (const QColor& color : c.inside)
            expected.insert(color.rgb());
        // The sets must match exactly. A blended pixel from smoothed lines would add a colour, and
        // a hatch without gaps would lack one; both fail.
        EXPECT_EQ(found, expected) << c.what;
    }
}

TEST_F(MetafilePlayerTest, NewObjectsTakeTheLowestFreePlaceOfTheTable)
{
    MetafileBuilder metafile;
    // Red takes place 0 and blue place 1. Removing 0 frees it, so green goes there and not to
    // place 2, and select(0) finds the green pen.
    metafile.pen(kSolid, 0, Qt::red).brush(kSolid, Qt::blue).remove(0).pen(kSolid, 0, Qt::green);
    metafile.select(0).select(7); // place 7 holds nothing: the green pen stays
    metafile.moveTo(0, 20).lineTo(170, 20);
    EXPECT_EQ(at(play(metafile), 85, 20), QColor(Qt::green));
}

TEST_F(MetafilePlayerTest, RestoringTakesBackASavedState)
{
    struct Case
    {
        const char* what;
        std::function<void(MetafileBuilder&)> restore;
        QColor line;
    };
    // Red is selected when the first state is saved, blue at the second, green after it.
    const Case cases[] = {
        {"the newest state", [](MetafileBuilder& m) { m.restoreState(-1); }, Qt::blue},
        {"two states back", [](MetafileBuilder& m) { m.restoreState(-2); }, Qt::red},
        {"the first state by its number", [](MetafileBuilder& m) { m.restoreState(1); }, Qt::red},
        {"twice the newest", [](MetafileBuilder& m) { m.restoreState(-1).restoreState(-1); }, Qt::red},
        {"a state never saved", [](MetafileBuilder& m) { m.restoreState(-5); }, Qt::green},
    };
    for (const Case& c : cases) {
        MetafileBuilder metafile;
        metafile.pen(kSolid, 0, Qt::red).pen(kSolid, 0, Qt::blue).pen(kSolid, 0, Qt::green);
        // State 1 holds the red pen and state 2 the blue one, with green current. Restoring -1
        // gives blue, and restoring -1 again gives red.
        metafile.select(0).saveState().select(1).saveState().select(2);
        c.restore(metafile);
        metafile.moveTo(0, 20).lineTo(170, 20);
        EXPECT_EQ(at(play(metafile), 85, 20), c.line) << c.what;
    }
}

TEST_F(MetafilePlayerTest, ArcsPiesAndChordsRunCounterClockwiseFromStartToEnd)
{
    struct Case
    {
        const char* what;
        std::uint16_t function;
        QPoint start;
        QPoint end;
        std::vector<QPoint> filled;
        std::vector<QPoint> empty;
    };
    // The ellipse fills the square picture; the chord's line runs from (100, 50) to (50, 0).
    const Case cases[] = {
        {"a pie of the upper right quarter",
         kPie,
         {100, 50},
         {50, 0},
         {{70, 30}, {85, 20}},
         {{30, 30}, {70, 70}, {30, 70}}},
        {"a pie of three quarters", kPie, {50, 0}, {100, 50}, {{30, 30}, {70, 70}, {30, 70}}, {{70, 30}}},
        {"a chord of that quarter", kChord, {100, 50}, {50, 0}, {{85, 18}}, {{65, 35}, {30, 70}}},
        {"an arc has no inside", kArc, {100, 50}, {50, 0}, {}, {{85, 18}, {70, 30}, {50, 50}}},
    };
    for (const Case& c : cases) {
        MetafileBuilder metafile;
        metafile.windowExtent(100, 100).pen(kSolid, 0, Qt::black).select(0).brush(kSolid, Qt::red).select(1);
        metafile.arc(c.function, QRect(0, 0, 100, 100), c.start, c.end);
        // The square size makes a unit one pixel both ways, so the points in the table can be read
        // as pixels.
        const QImage image = play(metafile, QSize(100, 100));
        ASSERT_FALSE(image.isNull()) << c.what;
        expectRedAndWhite(image, c.filled, c.empty, c.what);
        // Needed for the arc above all: its other checks expect only white and would pass on a
        // blank picture.
        EXPECT_GT(countPixels(image, isInk), 50) << c.what; // the outline
    }
}

TEST_F(MetafilePlayerTest, TextIsReadAsWindows1251)
{
    const QString face = QStringLiteral("Liberation Serif");
    MetafileBuilder metafile;
    metafile.font(-24, face.toStdString()).select(0).textOut(10, 5, "\xC6\xE8\xEB"); // "Жил"
    const QImage played = play(metafile);

    // Comparing two QImages takes in size and format as well as pixels, so this one must have the
    // format the player returns.
    QImage expected(kPicture, QImage::Format_RGB32);
    expected.fill(Qt::white);
    QFont font(face);
    font.setPixelSize(24);
    // Without smoothing the letters are pure black on white, as the player is expected to draw
    // them, and the images can be compared exactly.
    font.setStyleStrategy(QFont::NoAntialias);
    QPainter painter(&expected);
    painter.setFont(font);
    // textOut places the top of the letters at y 5, but drawText wants the baseline, hence the
    // added ascent.
    painter.drawText(QPointF(10, 5 + QFontMetricsF(font, &expected).ascent()), QStringLiteral("Жил"));
    painter.end();
    // Guards the comparison below, which two blank pictures would pass.
    ASSERT_GT(countPixels(expected, isInk), 50);
    EXPECT_EQ(played, expected);
}

TEST_F(MetafilePlayerTest, TextIsAlignedToItsReferencePoint)
{
    struct Case
    {
        const char* what;
        // Horizontal and vertical choices add up: 0 is left and top, 2 right, 6 centre, 8 bottom.
        int align;
        QPoint reference;
        bool inkInPicture;
    };
    // Each reference point lies on an edge of the picture, so the alignment alone decides whether
    // letters fall inside. With top alignment at y 40 they begin below the last row, 39; with
    // bottom alignment they end there and show.
    const Case cases[] = {
        {"top at the top", 0, {10, 0}, true},
        {"top at the bottom", 0, {10, 40}, false},
        {"bottom at the bottom", 8, {10, 40}, true},
        {"bottom at the top", 8, {10, 0}, false},
        {"right end at the left edge", 2, {0, 5}, false},
        {"right end at the right edge", 2, {170, 5}, true},
        {"centred on the left edge, half shows", 6, {0, 5}, true},
    };
    for (const Case& c : cases) {
        MetafileBuilder metafile;
        metafile.font(-20, "Liberation Serif")
            .select(0)
            .textAlign(c.align)
            .textOut(c.reference.x(), c.reference.y(), "WWW");
        const QImage image = play(metafile);
        ASSERT_FALSE(image.isNull()) << c.what;
        EXPECT_EQ(countPixels(image, isInk) > 0, c.inkInPicture) << c.what;
    }
}

TEST_F(MetafilePlayerTest, FontsGiveTheLettersTheirHeightAndTurn)
{
    // Returns the smallest rectangle around the dark pixels. The window of 340 by 80 halves both
    // axes, so the reference point (170, 40) lands in the picture's middle. The escapement is in
    // tenths of a degree: 900 is a quarter turn.
    const auto inkBounds = [](int height, int escapement, int align) {
        MetafileBuilder metafile;
        metafile.windowExtent(340, 80).font(height, "Liberation Serif", escapement).select(0);
        metafile.textAlign(align).textOut(170, 40, "HHHH");
        const QImage image = play(metafile);
        // Uniting with a null rectangle gives the other one, so the first dark pixel starts the
        // bounds. Without ink they stay null, with height 0, and the height check fails.
        QRect bounds;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (isInk(image.pixelColor(x, y)))
                    bounds |= QRect(x, y, 1, 1);
        return bounds;
    };
    // Letter heights are logical units, halved onto the picture: capitals of 40 units are some
    // 13 pixels high.
    constexpr int kCentredOnBaseline = 6 | 24;
    // The baseline value 24 combines with the horizontal choices; alone it keeps the text starting
    // at the reference point.
    constexpr int kFromBaseline = 24;
    const QRect letters = inkBounds(-40, 0, kCentredOnBaseline);
    EXPECT_NEAR(letters.height(), 13, 2);
    EXPECT_GT(letters.width(), letters.height());
    // A positive height is that of the whole cell, so the letters come out smaller.
    EXPECT_LT(inkBounds(40, 0, kCentredOnBaseline).height(), letters.height());
    // Turned by 90 degrees counter-clockwise the text runs upwards from the reference point (85, 20).
    const QRect turned = inkBounds(-20, 900, kFromBaseline);
    EXPECT_GT(turned.height(), turned.width());
    // Turned this way the letters' tops point left, so the ink stays above and to the left of (85,
    // 20). One pixel is allowed for rounding.
    EXPECT_LE(turned.bottom(), 21);
    EXPECT_LE(turned.right(), 86);
}

TEST_F(MetafilePlayerTest, LettersTakeTheirGivenWidthsAndTheBoxItsBackground)
{
    // Distance between the leftmost and the rightmost dark column. Without ink it is negative,
    // since last stays -1 and first the image's width.
    const auto inkSpan = [](const QImage& image) {
        int first = image.width();
        int last = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (isInk(image.pixelColor(x, y))) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        return last - first;
    };
    const auto text = [](int options, QRect box, const std::vector<int>& widths) {
        MetafileBuilder metafile;
        // With the background mode off, yellow can come only from the box that options 2 asks to
        // fill.
        metafile.font(-20, "Liberation Serif").select(0).backgroundMode(false).backgroundColor(Qt::yellow);
        metafile.extTextOut(5, 5, "III", options, box, widths);
        return play(metafile);
    };
    const QImage spaced = text(0, {}, {60, 60, 60});
    const QImage natural = text(0, {}, {});
    // Widths of 60 put the third letter 120 pixels after the first.
    EXPECT_GE(inkSpan(spaced), 120);
    EXPECT_LT(inkSpan(natural), 40);

    const QImage filled = text(2, QRect(100, 0, 50, 40), {});
    EXPECT_EQ(at(filled, 120, 20), QColor(Qt::yellow));
    // The box starts at x 100, clear of the letters, so filling it must not change their ink.
    EXPECT_EQ(countPixels(filled, isInk), countPixels(natural, isInk));
    // Options 4 clips to the box, whose columns 0 to 4 end just before the text's start at x 5.
    const QImage clipped = text(4, QRect(0, 0, 5, 40), {});
    EXPECT_EQ(countPixels(clipped, isInk), 0);
}

TEST_F(MetafilePlayerTest, EmbeddedBitmapsAreStretchedOntoTheirTarget)
{
    // Four different colours in four corners show swapped rows, columns or colour channels.
    QImage quarters(2, 2, QImage::Format_RGB32);
    quarters.setPixelColor(0, 0, Qt::red);
    quarters.setPixelColor(1, 0, Qt::green);
    quarters.setPixelColor(0, 1, Qt::blue);
    quarters.setPixelColor(1, 1, Qt::black);
    struct Case
    {
        const char* what;
        int bits;
        bool topDown;
    };
    const Case cases[] = {
        {"24 bits, bottom row first", 24, false},
        {"24 bits, top row first", 24, true},
        {"8 bits with a colour table", 8, false},
        {"4 bits with a colour table", 4, false},
    };
    for (const Case& c : cases) {
        MetafileBuilder metafile;
        metafile.windowExtent(100, 100).stretchBitmap(
            QRect(0, 0, 100, 100), MetafileBuilder::bitmap(quarters, c.bits, c.topDown), 2, 2);
        const QImage image = play(metafile);
        ASSERT_FALSE(image.isNull()) << c.what;
        // The probes lie near the middle of each quarter, away from the borders at x 85 and y 20,
        // where stretching could mix colours.
        EXPECT_EQ(at(image, 40, 10), QColor(Qt::red)) << c.what;
        EXPECT_EQ(at(image, 130, 10), QColor(Qt::green)) << c.what;
        EXPECT_EQ(at(image, 40, 30), QColor(Qt::blue)) << c.what;
        EXPECT_EQ(at(image, 130, 30), QColor(Qt::black)) << c.what;
    }

    // One bit a pixel, as a brush: a row of ten pixels alternating black and white, eight of them in
    // the first byte, the leftmost in its highest bit.
    QImage stripes(10, 1, QImage::Format_RGB32);
    for (int x = 0; x < 10; ++x)
        stripes.setPixelColor(x, 0, x % 2 ? Qt::white : Qt::black);
    MetafileBuilder brushed;
    brushed.pen(kNullPen, 0, Qt::black).select(0).patternBrush(MetafileBuilder::bitmap(stripes, 1)).select(1);
    brushed.polygon({{0, 0}, {170, 0}, {170, 40}, {0, 40}});
    const QImage image = play(brushed);
    ASSERT_FALSE(image.isNull());
    // Twenty columns take in two tiles: column 10 begins the brush again with black. Row 7 shows
    // that the one-row bitmap also repeats downwards.
    for (int x = 0; x < 20; ++x)
        EXPECT_EQ(at(image, x, 7), QColor(x % 2 ? Qt::white : Qt::black)) << x;
}

/// A metafile that uses every kind of record the player knows.
MetafileBuilder everything()
{
    // Three pixels make a row whose length is no multiple of four bytes at 24 or 8 bits, so the
    // padding at the row ends comes into play.
    QImage quarters(3, 2, QImage::Format_RGB32);
    quarters.fill(Qt::magenta);
    MetafileBuilder metafile;
    // Places in the object table follow the order of creation: pen 0, hatched brush 1, font 2 and,
    // further down, pattern brush 3. An object inserted among them shifts the numbers given to
    // select() and remove().
    metafile.windowOrigin(-10, -10).windowExtent(200, 60).pen(1, 0, Qt::red).select(0);
    metafile.brush(kHatched, Qt::blue, 3).select(1).font(-12, "Liberation Serif", 300).select(2);
    metafile.saveState().backgroundMode(true).backgroundColor(Qt::yellow).textColor(Qt::darkRed);
    metafile.ellipse(QRect(0, 0, 50, 30)).arc(kPie, QRect(40, 0, 40, 40), {80, 20}, {60, 0});
    metafile.polygon({{0, 0}, {30, 10}, {10, 40}}).polyline({{0, 0}, {100, 50}, {150, 0}});
    metafile.restoreState(-1).textAlign(24).textOut(20, 30, "\xC3\xEB\xE8\xED\xE0");
    metafile.stretchBitmap(QRect(100, 0, 30, 20), MetafileBuilder::bitmap(quarters), 3, 2);
    // Options 6 is 2 and 4 together: the box is filled and clips the letters. There is one width
    // for each of the five letters.
    metafile.extTextOut(0, 40, "\xCF\xE5\xF1\xEE\xEA", 6, QRect(0, 30, 40, 20), {8, 8, 8, 8, 8});
    metafile.stretchBitmap(QRect(140, 0, 20, 20), MetafileBuilder::bitmap(quarters, 1, true), 3, 2);
    metafile.patternBrush(MetafileBuilder::bitmap(quarters, 8))
        .select(3)
        .polygon({{150, 30}, {190, 30}, {170, 50}});
    // Frees the hatched brush's place after the pattern brush has replaced it as the selected one;
    // the cyan brush then takes place 1 again.
    metafile.remove(1)
        .brush(kSolid, Qt::cyan)
        .select(1)
        .arc(kChord, QRect(120, 10, 40, 30), {0, 0}, {200, 0});
    return metafile;
}

TEST_F(MetafilePlayerTest, DamagedBytesGiveNoPicture)
{
    const Bytes whole = everything().bytes();
    // The undamaged file must play, or the null images expected below would prove nothing.
    ASSERT_FALSE(playWindowsMetafile(whole, kPicture).isNull());
    // Each change is made to a fresh copy, so damages do not add up.
    const auto changed = [&](const std::function<void(Bytes&)>& change) {
        Bytes bytes = whole;
        change(bytes);
        return bytes;
    };
    // Writes the number lowest byte first, as metafiles store it: 0x7FFFFFFF becomes FF FF FF 7F.
    const auto putLong = [](Bytes& b, std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
    };
    // The header takes 18 bytes, and a record begins with its length, four bytes counted in 16-bit
    // words. A length of 2 is too short, since length and function alone take three words.
    constexpr std::size_t kFirstRecord = 18;
    MetafileBuilder longPolygon;
    // Claims 200 points but carries four numbers, enough for two.
    longPolygon.record(0x0324, {200, 0, 0, 10, 10});
    QImage tall(2, 100, QImage::Format_RGB32);
    tall.fill(Qt::red);
    Bytes cutBitmap = MetafileBuilder::bitmap(tall);
    // A bitmap row takes at least four bytes, so 100 rows need 400 or more, far beyond the 60 kept
    // here.
    cutBitmap.resize(60);
    MetafileBuilder bitmapCut;
    bitmapCut.stretchBitmap(QRect(0, 0, 10, 10), cutBitmap, 2, 100);
    MetafileBuilder longText;
    // Claims 50 letters, with only three words, six bytes, after the count.
    longText.record(0x0521, {50, 0x4141, 0, 0});

    struct Case
    {
        const char* what;
        Bytes bytes;
    };
    // The end record is three words long. Dropping 6 bytes removes exactly that record; dropping 9
    // also cuts into the one before it.
    const Case cases[] = {
        {"no bytes", {}},
        {"a cut header", Bytes(whole.begin(), whole.begin() + 10)},
        {"an unknown version", changed([](Bytes& b) { b[4] = 0x02; })},
        {"a placeable header in front", changed([&](Bytes& b) {
             const Bytes key = {0xD7, 0xCD, 0xC6, 0x9A, 0, 0, 0, 0, 0, 0, 100,
                                0,    100,  0,    96,   0, 0, 0, 0, 0, 0, 0};
             b.insert(b.begin(), key.begin(), key.end());
         })},
        {"a record longer than the file", changed([&](Bytes& b) { putLong(b, kFirstRecord, 0x7FFFFFFF); })},
        {"a record shorter than its own head", changed([&](Bytes& b) { putLong(b, kFirstRecord, 2); })},
        {"no end record", Bytes(whole.begin(), whole.end() - 6)},
        {"a cut last record", Bytes(whole.begin(), whole.end() - 9)},
        {"more points than the record holds", longPolygon.bytes()},
        {"bitmap rows beyond the record", bitmapCut.bytes()},
        {"more letters than the record holds", longText.bytes()},
    };
    // What was drawn before the damage must not be returned either: the file without its end
    // record holds every drawing intact and still gives a null image.
    for (const Case& c : cases)
        EXPECT_TRUE(playWindowsMetafile(c.bytes, kPicture).isNull()) << c.what;
}

/// Mutations of valid metafiles: whatever the bytes, the player returns a picture of the size or
/// none, soon, and reads nothing outside them (run under the address sanitizer too).
TEST_F(MetafilePlayerTest, MutatedBytesNeverCrashOrHang)
{
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::green);
    // A short file beside the long one, so that changes hit its text and bitmap records more
    // often.
    MetafileBuilder small = filling(Qt::red);
    small.windowExtent(10, 10)
        .textOut(1, 1, "\xC0\xC1")
        .stretchBitmap(QRect(0, 0, 5, 5), MetafileBuilder::bitmap(picture), 4, 3);
    const std::vector<Bytes> seeds = {everything().bytes(), small.bytes()};

    // A longer run, with another seed, for the sanitizer build: KV_FUZZ_ROUNDS, KV_FUZZ_SEED.
    const int rounds =
        qEnvironmentVariableIsSet("KV_FUZZ_ROUNDS") ? qEnvironmentVariableIntValue("KV_FUZZ_ROUNDS") : 3000;
    // The fixed seed makes a failure repeatable, though only with the same standard library, as
    // the distributions differ between libraries.
    std::mt19937 random(
        qEnvironmentVariableIsSet("KV_FUZZ_SEED") ? qEnvironmentVariableIntValue("KV_FUZZ_SEED") : 20261229);
    // Gives an index from 0 to n - 1. n must not be 0, because n - 1 would wrap around to the
    // largest number; the loop below therefore stops once the bytes are empty.
    const auto pick = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    const auto started = std::chrono::steady_clock::now();
    int pictures = 0;
    for (int round = 0; round < rounds; ++round) {
        Bytes bytes = seeds[pick(seeds.size())];
        const std::size_t changes = 1 + pick(4);
        for (std::size_t i = 0; i < changes && !bytes.empty(); ++i) {
            // Mostly the records: a changed header ends the playing at once.
            const std::size_t at =
                bytes.size() > 18 && pick(10) ? 18 + pick(bytes.size() - 18) : pick(bytes.size());
            // The kinds of change are equally likely, and up to four of them are applied one after
            // another to the same bytes.
            switch (pick(5)) {
            case 0:
                bytes[at] = std::uint8_t(random());
                break;
            case 1:
                bytes[at] ^= std::uint8_t(1u << pick(8));
                break;
            case 2:
                // Cuts the file at this place; at 0 nothing is left and the loop ends.
                bytes.resize(at);
                break;
            case 3:
                // One more byte shifts all that follow, so the later lengths and fields are read
                // out of step.
                bytes.insert(bytes.begin() + std::ptrdiff_t(at), std::uint8_t(random()));
                break;
            default: // a large or negative 16-bit field
                // Low byte first, the pair reads as 0x7FFF, which is 32767, or as 0x80FF, which is
                // -32513 when signed. At the last byte there is no second one to write.
                bytes[at] = 0xFF;
                if (at + 1 < bytes.size())
                    bytes[at + 1] = pick(2) ? 0x7F : 0x80;
                break;
            }
        }
        const QImage image = playWindowsMetafile(bytes, kPicture);
        ASSERT_TRUE(image.isNull() || image.size() == kPicture);
        pictures += image.isNull() ? 0 : 1;
    }
    // With the default 3000 rounds more than 150 must play; a player that refused everything would
    // pass the other checks.
    EXPECT_GT(pictures, rounds / 20); // some mutations leave a playable file
    // The limit is an average of 20 milliseconds a round, one minute for 3000 rounds, so it grows
    // with KV_FUZZ_ROUNDS.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(20) * rounds);
}

} // namespace
} // namespace kv
