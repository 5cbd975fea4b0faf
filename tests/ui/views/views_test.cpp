// The views without a canvas: what they put into a sketch (pens, colours, vertices) and what they
// answer to hit tests and state changes.

#include "base/mexception.h"
#include "constants/choices.h"
#include "model/entities/gl_block.h"
#include "model/entities/gl_plane.h"
#include "model/entities/gl_point_symbols.h"
#include "model/entities/gl_well.h"
#include "platform/text.h"
#include "ui/views/draw_chain.h"
#include "ui/views/geometric_views.h"
#include "ui/views/outline_font.h"
#include "ui/views/sketch.h"
#include "ui/views/symbol_views.h"
#include "ui/views/text_label.h"
#include "ui/views/view_factory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace kv {
namespace {

constexpr SpacePoint kBlack{0, 0, 0};
constexpr SpacePoint kBlue{0, 0, 1};
constexpr SpacePoint kWhite{1, 1, 1};

// The table belongs to the canvas font and is indexed by the narrow character code; callers only
// borrow the pointer.
const GlyphMetrics* metrics()
{
    return canvasFont().metrics().data();
}

/// The colours of all vertices the sketch holds.
std::vector<SpacePoint> coloursOf(const Sketch& sketch)
{
    // Only neighbouring repeats collapse, so this is the sequence of colour changes and not a set:
    // black, white, black gives three entries. A single entry means that all vertices share one
    // colour.
    std::vector<SpacePoint> colours;
    for (const auto& batch : sketch.batches())
        for (const auto& v : batch.vertices)
            if (colours.empty() || !(colours.back() == SpacePoint{v.r, v.g, v.b}))
                colours.push_back({v.r, v.g, v.b});
    return colours;
}

TEST(LineView, LinesOfThePatternedTypesInAnyColourAndPickedLinesAreDashed)
{
    struct Case
    {
        SpacePoint colour;
        LineType type;
        bool picked;
        std::uint16_t pattern;
        std::uint8_t factor = 1;
    };
    // The last two rows cover types given by number: type 3 becomes dashed because the line is
    // picked, and type 7, not picked, stays solid with pattern 0.
    for (const Case& c :
         {Case{kBlack, LineType::Dashed, false, kDashedStipple},
          Case{kBlack, LineType::Dotted, false, kDottedStipple},
          Case{kBlue, LineType::Dashed, false, kDashedStipple},
          Case{kWhite, LineType::Dotted, false, kDottedStipple},
          Case{kBlue, LineType::DashDot, false, kDashDotPattern.bits, kDashDotPattern.factor},
          Case{kWhite, LineType::DashDotDot, false, kDashDotDotPattern.bits, kDashDotDotPattern.factor},
          Case{kBlue, LineType(3), true, kDashedStipple}, Case{kBlack, LineType(7), false, 0}}) {
        GLLineDB line(newId(), {0, 0}, {10, 0}, 2, c.colour, c.type, Id{});
        line.setPicked(c.picked);
        line.setSelected(true); // a line shows no state in its colour
        Sketch sketch;
        GLLineView(&line).draw(sketch);
        ASSERT_EQ(sketch.batches().size(), 1u);
        EXPECT_EQ(sketch.batches()[0].pen.stipple, c.pattern) << int(c.type);
        EXPECT_EQ(sketch.batches()[0].pen.stippleFactor, c.factor) << int(c.type);
        EXPECT_EQ(sketch.batches()[0].pen.width, 2);
        EXPECT_EQ(coloursOf(sketch), std::vector<SpacePoint>{c.colour});
        // The pattern must be put back after drawing, or the next figure in the same sketch would
        // inherit the dashes.
        EXPECT_EQ(sketch.stipple(), 0);
    }
}

/// The ends of the sketch's plain lines, in drawing order.
std::vector<std::pair<PlanePoint, PlanePoint>> linesOf(const Sketch& sketch)
{
    // In Lines mode every two vertices form one separate segment, hence the step of 2. Strips
    // share their vertices and are skipped, and the bound i + 1 ignores an unpaired last vertex.
    std::vector<std::pair<PlanePoint, PlanePoint>> lines;
    for (const auto& batch : sketch.batches())
        if (batch.pen.mode == SketchMode::Lines)
            for (std::size_t i = 0; i + 1 < batch.vertices.size(); i += 2)
                lines.push_back({{batch.vertices[i].x, batch.vertices[i].y},
                                 {batch.vertices[i + 1].x, batch.vertices[i + 1].y}});
    return lines;
}

TEST(Sketch, TwoFacesDrawTheirSharedEdgeOnce)
{
    GLPlaneDB left(newId(), {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, kBlue);
    GLPlaneDB right(newId(), {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, kBlue);
    Sketch sketch;
    GLPlaneView(&left).draw(sketch);
    GLPlaneView(&right).draw(sketch);
    // Two triangles give 3 + 3 edges. The diagonal between (1, 0) and (0, 1) belongs to both, so 5
    // edges, or 10 vertices, remain once repeats are dropped.
    ASSERT_EQ(linesOf(sketch).size(), 6u);
    sketch.dropRepeatedLines();
    const auto lines = linesOf(sketch);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(sketch.vertexCount(), 10u);
    // The left face's copy of the diagonal goes; the right face's, drawn last, stays last.
    EXPECT_EQ(lines.back().first, (PlanePoint{0, 1}));
    EXPECT_EQ(lines.back().second, (PlanePoint{1, 0}));
}

TEST(PlaneView, OnlyABlackFaceHasDottedEdges)
{
    // The two faces differ in colour alone, so it is the colour that selects the edge pattern.
    for (const auto& [colour, pattern] :
         {std::pair{kBlack, kDottedStipple}, std::pair{kBlue, std::uint16_t(0)}}) {
        GLPlaneDB face(newId(), {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, colour);
        Sketch sketch;
        GLPlaneView(&face).draw(sketch);
        ASSERT_EQ(sketch.batches().size(), 1u);
        EXPECT_EQ(sketch.batches()[0].pen.stipple, pattern);
        EXPECT_EQ(sketch.stipple(), 0);
    }
}

TEST(Sketch, OnlyPlainLinesOfTheSameColoursAreDrawnOnce)
{
    struct Case
    {
        const char* name;
        SpacePoint secondColour;
        std::uint16_t stipple;
        std::size_t kept;
    };
    for (const Case& c :
         {Case{"same colour, either way round", kBlue, 0, 1}, Case{"another colour", kBlack, 0, 2},
          Case{"patterned", kBlue, kDottedStipple, 2}}) {
        SCOPED_TRACE(c.name);
        Sketch sketch;
        sketch.setStipple(c.stipple);
        sketch.setColour(kBlue);
        sketch.line({0, 0, 0}, {2, 1, 0});
        sketch.setColour(c.secondColour);
        // This is the same segment drawn from its other end, so the comparison must ignore
        // direction. A second colour or a set pattern makes both copies stay.
        sketch.line({2, 1, 0}, {0, 0, 0});
        sketch.dropRepeatedLines();
        EXPECT_EQ(linesOf(sketch).size(), c.kept);
    }
}

TEST(LineView, TheKeepingTypeLeavesThePatternThatWasSet)
{
    GLLineDB line(newId(), {0, 0}, {10, 0}, 1, kBlack, LineType::KeepsPattern, Id{});
    Sketch sketch;
    sketch.setStipple(kDottedStipple);
    GLLineView(&line).draw(sketch);
    EXPECT_EQ(sketch.batches()[0].pen.stipple, kDottedStipple);
    // With the other types tested above the pattern is 0 after drawing; this type neither sets nor
    // resets it, so the caller's value survives.
    EXPECT_EQ(sketch.stipple(), kDottedStipple);
}

TEST(CustomPolylineView, HighlightedIsSevenPixelsWidePaleRedAndSelectedRed)
{
    GLPolyLineDB source(newId(), {{0, 0}, {5, 5}, {10, 0}}, kBlue, 1, true, LineType(3), Id{});
    // The kind given here decides the dotted pattern seen below, and the highlight replaces the
    // source's width of 1 and its blue colour.
    GLCustomPolyLineDB custom(source, CustomLineKind::Dotted);
    GLCustomPolyLineView view(&custom);
    custom.setHighlighted(true);
    // The highlight stays on during both passes, so the second one shows that selection outranks
    // it here.
    for (const auto& [selected, colour] : {std::pair{false, kPaleRedPoint}, {true, kRedPoint}}) {
        custom.setSelected(selected);
        Sketch sketch;
        view.draw(sketch);
        EXPECT_EQ(sketch.batches()[0].pen.width, 7);
        EXPECT_EQ(sketch.batches()[0].pen.stipple, kDottedStipple);
        EXPECT_EQ(coloursOf(sketch), std::vector<SpacePoint>{colour});
    }
}

/// Answers every question with `answer`.
class FixedChecker : public ICheckDrawMode
{
public:
    explicit FixedChecker(bool answer) : answer_(answer) {}
    bool checkDrawMode(DrawCheck check, const Id&) override
    {
        // The questions are kept in order, so that a test can check which one the view asked
        // first.
        asked.push_back(check);
        return answer_;
    }
    std::vector<DrawCheck> asked;

private:
    bool answer_;
};

TEST(PolylineView, AVerticalPolylineIsHitOnlyNearItsEndsAndShowsAGripThere)
{
    FixedChecker checker(true);
    GLPolyLineDB line(newId(), {{10, 0}, {10, 20}}, kBlack, 1, false, LineType(3), Id{});
    GLPolyLineView view(&line, &checker);
    EXPECT_TRUE(view.hitTest({10.5f, 19}));
    // hitTest() also writes to the record: it marks the end that was hit, and draw() then shows
    // the grip from that mark. (10.5, 19) is about 1.1 from the second point, which is end B.
    EXPECT_TRUE(line.isMarkB());
    Sketch sketch;
    view.draw(sketch);
    // The grip is drawn after the line, so its colour is the last one in the sequence.
    EXPECT_EQ(coloursOf(sketch).back(), kPaleRedPoint); // the grip's disk
    EXPECT_TRUE(view.hitTest({9, 0.5f}));
    EXPECT_TRUE(line.isMarkA());
    // The point lies exactly on the line but far from both ends. The miss also clears the marks
    // left by the hits before it, so no stale grip stays visible.
    EXPECT_FALSE(view.hitTest({10, 10}));
    EXPECT_FALSE(line.isMarkA() || line.isMarkB());
    EXPECT_EQ(checker.asked.front(), DrawCheck::VerticalEnds);
}

TEST(PolylineView, ALongPolylineIsHitAlongItsCorridorsWhenItsControllerLetsIt)
{
    const std::vector<SpacePoint> points{{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}};
    for (const bool allowed : {true, false}) {
        FixedChecker checker(allowed);
        GLPolyLineDB line(newId(), points, kBlack, 1, false, LineType(3), Id{});
        GLPolyLineView view(&line, &checker);
        EXPECT_EQ(view.hitTest({15, 0.1f}), allowed);
        // 3 units off the line is outside the corridor, whatever the controller answers; 0.1 units
        // off is inside and depends on that answer.
        EXPECT_FALSE(view.hitTest({15, 3}));
        EXPECT_EQ(checker.asked.front(), DrawCheck::LongPolyline);
    }
    GLPolyLineDB line(newId(), points, kBlack, 1, false, LineType(3), Id{});
    EXPECT_FALSE(GLPolyLineView(&line, nullptr).hitTest({15, 0.1f})); // no controller, no hit
    // Without a controller the view offers no bounds either, which agrees with its never being
    // hit.
    EXPECT_FALSE(GLPolyLineView(&line, nullptr).hitBounds());
}

TEST(CircleView, ADiskNeverShowsTheHighlightAndAnUnknownFillDrawsNothing)
{
    GLCircleDB disk(newId(), {5, 5}, {}, 4, CircleFill::Disk, kBlue, Id{});
    disk.setHighlighted(true);
    Sketch sketch;
    GLCircleView(&disk).draw(sketch);
    EXPECT_EQ(coloursOf(sketch), std::vector<SpacePoint>{kBlue});
    // The highlight is still on, so the red comes from the selection alone.
    disk.setSelected(true);
    sketch.clear();
    GLCircleView(&disk).draw(sketch);
    EXPECT_EQ(coloursOf(sketch), std::vector<SpacePoint>{kRedPoint});

    // A fill value the view does not know must leave the sketch empty instead of falling back to a
    // disk.
    GLCircleDB other(newId(), {5, 5}, {}, 4, CircleFill(2), kBlue, Id{});
    sketch.clear();
    GLCircleView(&other).draw(sketch);
    EXPECT_EQ(sketch.vertexCount(), 0u);
}

TEST(HatchView, KeepsTheColourItWasMadeWith)
{
    HatchMask mask{};
    mask[0] = 0xFF;
    GLHatchDB hatch(newId(), {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, mask, kBlue, Id{});
    // The view takes the colour when it is constructed, so it has to be made before the record is
    // selected and turned green below; neither change may reach the drawing.
    GLHatchView view(&hatch);
    hatch.setSelected(true);
    hatch.setColor({0, 1, 0});
    Sketch sketch;
    view.draw(sketch);
    EXPECT_EQ(coloursOf(sketch), std::vector<SpacePoint>{kBlue});
    // Addresses are compared: the pen points at the record's own mask, so the record has to
    // outlive any use of the sketch.
    EXPECT_EQ(sketch.batches()[0].pen.fill, &hatch.getMask());
}

TEST(ArcView, RunsCounterClockwiseFromTheStartToTheEndAngleInRadians)
{
    const double pi = std::numbers::pi;
    struct Case
    {
        double start, end;
        double from, to; // the angles the ring covers
    };
    // The second arc starts at 270° and ends at 90°, so it crosses zero. Its end is written as
    // 5π/2, or 450°, to keep the range ascending.
    for (const Case& c : {Case{0, pi / 2, 0, pi / 2}, Case{3 * pi / 2, pi / 2, 3 * pi / 2, 5 * pi / 2},
                          Case{pi / 4, pi, pi / 4, pi}}) {
        GLArcDB arc(newId(), {0, 0}, 10, float(c.start), float(c.end), kBlue, Id{});
        Sketch sketch;
        GLArcView(&arc).draw(sketch);
        ASSERT_GT(sketch.vertexCount(), 0u);
        for (const auto& v : sketch.batches()[0].vertices) {
            double angle = std::atan2(v.y, v.x);
            // atan2 returns angles from -π to π, so whole turns are added until the angle reaches
            // the start. For the arc from 270° to 450° a vertex at 0° becomes 360° and passes,
            // while one at 180° would become 540° and fail.
            while (angle < c.from - 1e-3)
                angle += 2 * pi;
            EXPECT_LE(angle, c.to + 1e-3) << c.start << " " << c.end;
            // The tolerance admits radii from 9.49 to 10.01, so the ring's thickness lies inside
            // the radius of 10 and not on both sides of it.
            EXPECT_NEAR(std::hypot(v.x, v.y), 9.75, 0.26);
        }
    }
}

TEST(SplineView, TheOrderComesFromTheKnotsAndABadCountDrawsNothing)
{
    const std::vector<float> xs{0, 1, 2, 3}, ys{0, 2, 2, 0};
    struct Case
    {
        std::vector<float> knots;
        bool drawn;
    };
    // The order is the number of knots less the number of points: 8 - 4 = 4 is cubic and 6 - 4 = 2
    // is linear. A drawable spline needs an order of at least 2 and no more than the number of its
    // points.
    for (const Case& c :
         {Case{{0, 0, 0, 0, 1, 1, 1, 1}, true}, Case{{0, 0, 1, 2, 3, 3}, true}, // cubic, linear
          Case{{0, 1, 2, 3, 4}, false},                                         // order 1
          Case{{0, 1, 2, 3}, false},                                            // order 0
          Case{{0, 0, 0, 0, 0, 1, 1, 1, 1, 1}, false}}) {                       // order 6 > 4 points
        GLSplineDB spline(newId(), xs, ys, c.knots, kBlue, LineType(3), 1, Id{});
        GLSplineView view(&spline);
        EXPECT_EQ(!view.curve().empty(), c.drawn) << c.knots.size();
        if (c.drawn) {
            // Both drawable knot vectors repeat their end knots as often as the order, so the
            // curve starts and ends exactly on the outer control points.
            EXPECT_NEAR(view.curve().front().x, 0, 1e-5);
            EXPECT_NEAR(view.curve().back().x, 3, 1e-5);
        }
    }
}

TEST(SplineView, DrawsARecordOfMoreThanTenThousandControlPoints)
{
    const std::size_t count = 12000;
    std::vector<float> xs(count), ys(count, 1), knots{0, 0, 0};
    for (std::size_t i = 0; i < count; ++i)
        xs[i] = float(i);
    for (std::size_t i = 0; i + 3 <= count; ++i) // clamped: four equal knots at either end
        knots.push_back(float(i));
    // The loop adds count - 2 knots to the three zeros, and these three bring the total to count +
    // 4, as order 4 needs. The braces copy the last knot before the insertion begins, so a
    // reallocation cannot disturb the values.
    knots.insert(knots.end(), {knots.back(), knots.back(), knots.back()});
    ASSERT_EQ(knots.size(), count + 4);
    GLSplineDB spline(newId(), xs, ys, knots, kBlue, LineType(3), 1, Id{});
    GLSplineView view(&spline);
    ASSERT_FALSE(view.curve().empty());
    EXPECT_NEAR(view.curve().back().x, float(count - 1), 1e-2);
}

TEST(EllipseView, DrawsItsOutlineAsOneLineInItsOwnColour)
{
    GLEllipseDB ellipse(newId(), {0, 0}, 4, 2, kBlue, Id{});
    Sketch sketch;
    sketch.setColour({1, 0, 0}); // what the figure before left
    GLEllipseView(&ellipse).draw(sketch);
    EXPECT_EQ(coloursOf(sketch), std::vector<SpacePoint>{kBlue});
    ASSERT_EQ(sketch.batches().size(), 1u);
    EXPECT_EQ(sketch.batches()[0].pen.mode, SketchMode::LineStrips);
    // One entry in counts means one strip, and its length equals the number of outline points, so
    // the ellipse is not split into pieces.
    EXPECT_EQ(sketch.batches()[0].counts, std::vector<int>{int(ellipse.getPoints().size())});
}

TEST(TextLabel, RefusesBadParameters)
{
    const auto make = [](float scale, SpacePoint colour, const GlyphMetrics* table) {
        MGLTextView(L"a", scale, {}, 0, table, false, colour);
    };
    EXPECT_NO_THROW(make(1, {1, 1, 1}, metrics()));
    EXPECT_NO_THROW(make(-2, {0, 0, 0}, metrics())); // mirrored
    // Colour components must lie from 0 to 1, and the first two rows step just outside either
    // limit. A zero scale is refused, although a negative one was accepted above.
    for (const auto& [scale, colour, table, message] :
         {std::tuple{1.0f, SpacePoint{1.01f, 0, 0}, metrics(), L"Invalid param MGLTextView::setColor"},
          {1.0f, SpacePoint{0, -0.01f, 0}, metrics(), L"Invalid param MGLTextView::setColor"},
          {0.0f, SpacePoint{}, metrics(), L"Invalid param MGLTextView::setFontSize"},
          {1.0f, SpacePoint{}, nullptr, L"Invalid param MGLTextView"}}) {
        try {
            make(scale, colour, table);
            ADD_FAILURE() << "no exception";
        } catch (const MException& error) {
            // The message tells which check refused the arguments, so a row cannot pass because of
            // a different error.
            EXPECT_EQ(error.getMessage(), message);
        }
    }
}

TEST(TextLabel, WidthIsTheSumOfTheAdvancesAndAVerticalLabelRisesFromItsOrigin)
{
    EXPECT_EQ(computeTextWidth("", metrics(), 5), 0);
    // Cyrillic letters have narrow codes above 127, which are negative where char is signed; the
    // cast keeps the table index in range.
    const auto code = static_cast<unsigned char>(toNarrowString(L"ш")[0]);
    EXPECT_GT(metrics()[code].cellIncX, 0.2f);
    EXPECT_FLOAT_EQ(computeTextWidth(toNarrowString(L"шш"), metrics(), 5), 2 * 5 * metrics()[code].cellIncX);

    MGLTextView label(L"Скв", 2, {10, 20}, 0, metrics(), true, kBlue);
    Sketch sketch;
    label.draw(sketch);
    // The starting values lie far outside the label, so the first vertex replaces them all.
    float minY = 1e9f, maxY = -1e9f, maxX = -1e9f;
    for (const auto& v : sketch.batches()[0].vertices)
        minY = std::min(minY, v.y), maxY = std::max(maxY, v.y), maxX = std::max(maxX, v.x);
    EXPECT_GT(maxY - minY, 3);  // the text runs up
    EXPECT_LE(maxX, 10 + 0.1f); // and its glyphs stand to the left of the origin, turned
    EXPECT_GE(minY, 20 - 0.1f);
}

TEST(TextLabel, ASmallTextIsDrawnWithCoarserOutlines)
{
    MGLTextView label(L"Скв. 12", 5, {0, 0}, 0, metrics(), false, kBlue);
    // Each call draws into a new sketch, so the vertex counts do not add up. The label's em is 5
    // units, which makes 0.4 pixels a unit an em of 2 pixels.
    const auto vertices = [&](float pixelsPerUnit) {
        Sketch sketch;
        sketch.setPixelsPerUnit(pixelsPerUnit);
        label.draw(sketch);
        // The flag must be set at any scale, the unknown one included, since the number of
        // vertices follows from the scale.
        EXPECT_TRUE(sketch.dependsOnScale());
        return sketch.vertexCount();
    };
    EXPECT_EQ(vertices(0), vertices(8)); // unknown, and 40 pixels an em: the finest
    EXPECT_LT(vertices(0.4f), vertices(8) / 2);
}

TEST(OutlineFont, GlyphsAreFilledWithTheirHolesOpen)
{
    const auto& triangles = canvasFont().glyphTriangles(static_cast<unsigned char>(toNarrowString(L"О")[0]));
    ASSERT_FALSE(triangles.empty());
    // Tells whether p lies in one of the glyph's filled triangles, which come as three consecutive
    // points each.
    const auto covered = [&](PlanePoint p) {
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const PlanePoint &a = triangles[i], &b = triangles[i + 1], &c = triangles[i + 2];
            const auto side = [&](const PlanePoint& u, const PlanePoint& v) {
                return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x);
            };
            const float s1 = side(a, b), s2 = side(b, c), s3 = side(c, a);
            // p is inside when it lies on the same side of all three edges. Both signs are
            // accepted because the winding may go either way, and zero counts as inside, so a
            // point on an edge shared by two triangles is not lost.
            if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0))
                return true;
        }
        return false;
    };
    const GlyphMetrics& m = metrics()[static_cast<unsigned char>(toNarrowString(L"О")[0])];
    // originY is the top of the glyph's box above the baseline, so half the box height is
    // subtracted to reach its middle.
    const float midY = m.originY - m.blackBoxY / 2;
    EXPECT_FALSE(covered({m.originX + m.blackBoxX / 2, midY}));    // the hole
    EXPECT_TRUE(covered({m.originX + m.blackBoxX * 0.03f, midY})); // the left stroke
}

TEST(TextView, IsHitInItsBoxOnlyWhenItsControllerLetsIt)
{
    GLTextDB text(newId(), L"Скв. 12", {10, 10}, 2, kBlack, 0, Id{});
    FixedChecker yes(true), no(false);
    GLTextView allowed(&text, metrics(), &yes), refused(&text, metrics(), &no);
    // Its capitals are 2 high, as in a drawing: the em is larger by the font's capital height.
    EXPECT_FLOAT_EQ(allowed.box().getWidth(),
                    computeTextWidth(toNarrowString(L"Скв. 12"), metrics(), 2 / canvasFont().capHeight()));
    EXPECT_FLOAT_EQ(GLTextView(&text, metrics(), nullptr, TextHeight::Em).box().getWidth(),
                    computeTextWidth(toNarrowString(L"Скв. 12"), metrics(), 2));
    EXPECT_TRUE(allowed.hitTest({11, 11}));
    // The text starts at y = 10 and is 2 high, so 12.5 is just above its box.
    EXPECT_FALSE(allowed.hitTest({11, 12.5f}));
    EXPECT_FALSE(refused.hitTest({11, 11}));
    EXPECT_FALSE(GLTextView(&text, metrics(), nullptr).hitTest({11, 11}));
    text.setSelected(true);
    text.setHighlighted(true);
    Sketch sketch;
    allowed.draw(sketch);
    // Both flags are on and the pale red wins, so for a text the highlight outranks the selection,
    // the reverse of the custom polyline.
    EXPECT_EQ(coloursOf(sketch), std::vector<SpacePoint>{kPaleRedPoint});
}

TEST(SymbolViews, ABoreholeIsHitInItsSquareAndNearItsCorners)
{
    // The position is the centre of the symbol: size 4 gives a square from (8, 18) to (12, 22).
    // Its corners reach half the size, 2 units, further, so (13.9, 22) is 1.9 from the corner (12,
    // 22) and hits, while (14.1, 22) is 2.1 away and misses.
    GLBoreholeDB borehole(newId(), L"Скв. 1", 1, {10, 20}, 4, kBlue, 0);
    GLBoreholeView view(&borehole, 0, metrics());
    for (const auto& [p, hit] : {std::pair{PlanePoint{12, 22}, true},
                                 {PlanePoint{13.9f, 22}, true},
                                 {PlanePoint{14.1f, 22}, false},
                                 {PlanePoint{10, 20}, true}}) {
        EXPECT_EQ(view.hitTest(p), hit) << p.x << ", " << p.y;
        // Whatever is hit has to lie inside hitBounds(), or a search that goes by the bounds first
        // would lose it. The reverse is not required.
        EXPECT_TRUE(!hit || view.hitBounds()->contains(p));
    }
    EXPECT_EQ(view.getAnchor(), (PlanePoint{10, 20}));
    EXPECT_EQ(view.getLabel(), L"Скв. 1");
}

TEST(SymbolViews, PickAndHighlightShowInTheSymbolAndTheLabelButNotInThePitSign)
{
    GLBoreholeDB borehole(newId(), L"Скв. 1", 1, {10, 20}, 4, kBlue, 0);
    GLBoreholeView view(&borehole, 0, metrics());
    const auto colours = [&] {
        Sketch sketch;
        view.draw(sketch);
        return coloursOf(sketch);
    };
    view.setHighlighted(true);
    EXPECT_EQ(colours(), std::vector<SpacePoint>{kPaleRedPoint});
    // The highlight is still on, so red here shows that a pick outranks it.
    view.setPicked(true);
    EXPECT_EQ(colours(), std::vector<SpacePoint>{kRedPoint});
    view.setPicked(false);
    view.setHighlighted(false);
    EXPECT_EQ(colours(), std::vector<SpacePoint>{kBlue});

    GLNounDB pit(newId(), L"Шурф 1", 1, {0, 0}, 2, kBlue, 0);
    GLNounView pitView(&pit, 0, metrics());
    pitView.setPicked(true);
    Sketch sketch;
    pitView.draw(sketch);
    // The sign keeps its own black, white and black; the red at the end comes from the label,
    // which is drawn last.
    EXPECT_EQ(coloursOf(sketch), (std::vector<SpacePoint>{kBlack, {1, 1, 1}, kBlack, kRedPoint}));

    GLStaticPointDB probe(newId(), L"ТСЗ. 1", 1, {0, 0}, 2, kBlue, 0);
    GLStaticPointView probeView(&probe, 0, metrics());
    EXPECT_TRUE(probeView.hitTest({0.5f, 0.5f}));
    probeView.setHighlighted(true);
    EXPECT_EQ(probeView.label().colour(), kPaleRedPoint);
}

// The plan's default sizes, 2 units, at the scale of a motorway's fit (0.35 pixels a unit) and at
// an ordinary zoom (20): far out they show and are hit at their least size, near they stay as drawn.
TEST(SymbolViews, ShowAndAreHitAtLeastTheirLeastSizeOnScreen)
{
    const PlanePoint at{500, 300};
    GLBoreholeDB borehole(newId(), L"1", 2, {at.x, at.y, 0}, 2, kBlue, 0);
    GLStaticPointDB probe(newId(), L"1", 2, {at.x, at.y, 0}, 2, kBlue, 0);
    GLNounDB pit(newId(), L"1", 2, {at.x, at.y, 0}, 2, kBlue, 0);
    for (GLPointSymbolDB* record : std::initializer_list<GLPointSymbolDB*>{&borehole, &probe, &pit}) {
        SCOPED_TRACE(toNarrowString(record->getTypeTag()));
        // The factory chooses the view from the record, so one loop body can cover all three
        // symbols.
        const Ref<KVView> view = makeView(*record, ViewContext{0, metrics(), nullptr});
        // Sized on screen only near the least sizes: elsewhere the canvas keeps the figure longer.
        const auto drawnAt = [&](float pixelsPerUnit) {
            // Drawing also tells the view the current scale. hitTest() takes no scale of its own,
            // so it answers for the scale of the last draw, and the order of the calls below
            // matters.
            Sketch sketch;
            sketch.setPixelsPerUnit(pixelsPerUnit);
            view->draw(sketch);
            EXPECT_EQ(sketch.isScreenSized(), pixelsPerUnit > 0 && pixelsPerUnit < 10) << pixelsPerUnit;
            return *sketch.bounds();
        };
        // A scale of 0 means unknown and gives the symbol at its true size, the reference for the
        // drawing at 20 pixels a unit.
        const PlaneRect asDrawn = drawnAt(0);
        const PlaneRect near = drawnAt(20);
        EXPECT_NEAR(near.getX(), asDrawn.getX(), 0.02f);
        EXPECT_NEAR(near.getY(), asDrawn.getY(), 0.02f);
        EXPECT_NEAR(near.getWidth(), asDrawn.getWidth(), 0.02f);
        EXPECT_NEAR(near.getHeight(), asDrawn.getHeight(), 0.02f);
        // At size 2 the square ends 1 unit from the centre and its corners reach 1 unit more. This
        // point is about 1.12 from the nearest corners, so it misses.
        EXPECT_FALSE(view->hitTest({at.x + 1.5f, at.y})); // beyond the reach of its 2 units

        // At this scale the 2 units of a symbol would cover only 0.7 pixels, so the least size
        // takes over.
        constexpr float far = 0.35f;
        const PlaneRect shown = drawnAt(far);
        // In pixels from the symbol's centre: its square, then its label's digit above the square.
        const float left = (shown.getX() - at.x) * far, bottom = (shown.getY() - at.y) * far;
        const float top = (shown.getY() + shown.getHeight() - at.y) * far;
        EXPECT_NEAR(left, -kLeastSymbolPixels / 2, 0.1f);
        EXPECT_NEAR(bottom, -kLeastSymbolPixels / 2, 0.1f);
        EXPECT_GT(top - kLeastSymbolPixels / 2, 0.6f * kLeastLabelPixels);
        // In parts of the least size off the centre: the square and the reach of its corners.
        struct Case
        {
            PlanePoint off;
            bool hit;
        };
        for (const Case& c :
             {Case{{0.05f, 0}, true}, Case{{0.3f, 0}, true}, Case{{0.3f, -0.3f}, true},
              Case{{0.6f, -0.6f}, true}, Case{{0.7f, 0}, false}, Case{{0.9f, -0.9f}, false}}) {
            // The least size converted to units. In these parts the square ends at 0.5 and its
            // corners reach 0.5 further: (0.6, -0.6) is 0.14 from a corner and hits, while (0.7,
            // 0) is about 0.54 from the nearest ones and misses.
            const float k = kLeastSymbolPixels / far;
            const PlanePoint p{at.x + c.off.x * k, at.y + c.off.y * k};
            EXPECT_EQ(view->hitTest(p), c.hit) << c.off.x << ", " << c.off.y;
            EXPECT_TRUE(!c.hit || view->hitBounds()->contains(p));
        }
    }
}

TEST(WellView, LinesShowTheStateAndHatchesNever)
{
    WellLayerColumn layers;
    layers[L"1"] = {WellLayerCell{L"2.0", {0, 10, 0}, {4, 10, 0}, {0, 0, 0}, {4, 0, 0}}};
    WellFillColumn fills;
    fills[L"1"] = {WellFillCell{WellFill::TwoLines, {0, 10, 0}, {4, 10, 0}, {0, 0, 0}, {4, 0, 0}}};
    GLWellDB well(newId(), L"1", layers, fills, WellSite{}, false);
    GLWellView view(&well, metrics());
    const auto lineColours = [&] {
        Sketch sketch;
        view.draw(sketch);
        std::vector<SpacePoint> colours;
        for (const auto& batch : sketch.batches())
            if (batch.pen.mode != SketchMode::Triangles)
                for (const auto& v : batch.vertices)
                    colours.push_back({v.r, v.g, v.b});
        return colours;
    };
    const auto all = [](const std::vector<SpacePoint>& colours, const SpacePoint& c) {
        // all_of() is true for an empty range, so a well that drew no lines would pass without
        // this check.
        return !colours.empty() &&
               std::all_of(colours.begin(), colours.end(), [&](auto& x) { return x == c; });
    };
    EXPECT_TRUE(all(lineColours(), kBlack));
    view.setPicked(true);
    // A picked well is pale red and a selected one red, whereas a picked borehole is red. The
    // flags are cleared in between, so nothing here fixes which one wins when both are set.
    EXPECT_TRUE(all(lineColours(), kPaleRedPoint));
    view.setPicked(false);
    view.setSelected(true);
    EXPECT_TRUE(all(lineColours(), kRedPoint));
    view.setSelected(false);
    EXPECT_TRUE(all(lineColours(), kBlack));
    EXPECT_TRUE(view.hitTest({2, 5}));
    // The column is 4 wide and 10 high, so this point is 1 unit to the right of it.
    EXPECT_FALSE(view.hitTest({5, 5}));
}

TEST(PanPath, MovesTheCentreOntoTheTargetInTwentySteps)
{
    EXPECT_TRUE(makePanPath({5, 5, 0}, {0, 0, 10, 10}).empty());
    // A target on the border already counts as outside, while one in the interior needs no move
    // and gives an empty path.
    EXPECT_EQ(makePanPath({10, 5, 0}, {0, 0, 10, 10}).size(), 20u); // on the border
    const auto path = makePanPath({25, 5, 0}, {0, 0, 10, 10});
    ASSERT_EQ(path.size(), 20u);
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The path holds the shift from the start, not positions. The centre has to go from x = 5
        // to x = 25, so the 20 steps give 1, 2 and so on up to 20.
        EXPECT_NEAR(path[i].x, float(i + 1), 1e-4);
        EXPECT_NEAR(path[i].y, 0, 1e-4);
    }
}

/// A view that is hit everywhere and counts its own destruction.
class CountedView : public KVView
{
public:
    // The counter is borrowed and written to by the destructor, so it has to outlive every view
    // that points to it.
    explicit CountedView(int* destroyed) : destroyed_(destroyed) {}
    ~CountedView() override { ++*destroyed_; }
    void draw(Sketch&) override {}
    bool hitTest(const PlanePoint&) override { return true; }
    bool isPicked() const override { return picked_; }
    void setPicked(bool picked) override { picked_ = picked; }

private:
    int* destroyed_;
    bool picked_ = false;
};

TEST(DrawChain, FindsTheTopViewAndReleasesItsViews)
{
    int destroyed = 0;
    auto kept = makeRef<CountedView>(&destroyed);
    {
        std::vector<Ref<KVView>> views{makeRef<CountedView>(&destroyed), kept,
                                       makeRef<CountedView>(&destroyed)};
        // Taken before the vector is moved into the chain, after which views can no longer be used
        // to reach it.
        KVView* top = views[2].get();
        const auto chain = makeRef<DrawChain>(std::move(views));
        // All three views answer true to any point, so the result depends on order alone: the last
        // in the list is the top one.
        EXPECT_EQ(chain->findHit({}), top);
        EXPECT_EQ(chain->findPicked(), nullptr);
        chain->getViews()[0]->setPicked(true);
        chain->getViews()[2]->setPicked(true);
        // The first and the last view are both picked, and again the last one is found.
        EXPECT_EQ(chain->findPicked(), top);
        chain->setFlagOnAllViews(false);
        EXPECT_EQ(chain->findPicked(), nullptr);
        ASSERT_TRUE(chain->hasNext());
        chain->next();
        // One step was taken before the reset, so getting the first view next shows that the
        // iteration really starts over.
        chain->reset();
        EXPECT_EQ(chain->next(), chain->getViews()[0].get());
    }
    // The end of the block releases the chain and its references. Two views had no other owner and
    // are destroyed; the third lives on through kept, now its sole owner.
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(kept->refCount(), 1);
}

TEST(ViewFactory, BlocksGiveTheViewsOfTheirEntitiesInOrder)
{
    // This block sits inside the outer one, so its text is reached only if blocks are expanded at
    // every depth.
    auto inner = makeRef<GLBlockDB>(
        newId(), GLObjectList{makeRef<GLTextDB>(newId(), L"a", SpacePoint{}, 1.0f, kBlack, 0.0f, Id{})}, Id{},
        L"inner");
    GLObjectList records{
        makeRef<GLBlockDB>(newId(),
                           GLObjectList{makeRef<GLLineDB>(newId(), SpacePoint{}, SpacePoint{1, 1}, 1.0f,
                                                          kBlack, LineType(3), Id{}),
                                        inner},
                           Id{}, L"outer"),
        makeRef<GLRectangleDB>(newId(), std::vector<SpacePoint>{{0, 0}}, kBlack)};
    std::vector<Ref<KVView>> views;
    appendViews(records, {0, metrics(), nullptr}, views);
    // The line comes first and the nested text second, as in the records. Blocks get no view of
    // their own, and the rectangle record with its single point adds none.
    ASSERT_EQ(views.size(), 2u);
    EXPECT_NE(dynamic_cast<GLLineView*>(views[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<GLTextView*>(views[1].get()), nullptr);
}

} // namespace
} // namespace kv
