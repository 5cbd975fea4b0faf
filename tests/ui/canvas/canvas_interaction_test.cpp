// The real canvas widget driven by mouse and wheel events: zoom about the cursor, pan with the left
// and middle buttons, the zoom window, hovering and picking, the stored offset, the cursor message,
// the animations, the background of each mode and the message when OpenGL is missing.

#include "model/entities/gl_point_symbols.h"
#include "model/entities/gl_polyline.h"
#include "ui/canvas/canvas_fixture.h"
#include "ui/kv_widget.h"

#include <QLabel>
#include <QProcess>

#include <GL/gl.h>

namespace kv::test {
namespace {

constexpr SpacePoint kGreen{0, 1, 0};

// Compares the view's origin and size in drawing units, not its corners. The checks are EXPECTs,
// so a mismatch is reported and the calling test goes on.
void expectView(const CanvasFixture& canvas, const PlaneRect& expected)
{
    const PlaneRect& view = *canvas.controller->getViewRect();
    EXPECT_NEAR(view.getX(), expected.getX(), 1e-3);
    EXPECT_NEAR(view.getY(), expected.getY(), 1e-3);
    EXPECT_NEAR(view.getWidth(), expected.getWidth(), 1e-3);
    EXPECT_NEAR(view.getHeight(), expected.getHeight(), 1e-3);
}

/// Two boreholes whose labels show well above their least size on screen (8 units, 32 pixels), as
/// such labels follow the zoom only once it has doubled.
GLObjectList twoBoreholes()
{
    // At the fixture's scale the symbols are centred on pixels (120, 200) and (280, 200), the same
    // height as the wheel point (200, 200) and 80 pixels to either side of it, so both stay in
    // view through the 15 zoom steps used below.
    return {makeRef<GLBoreholeDB>(newId(), L"Скв. 1", 8.0f, SpacePoint{30, 50}, 10.0f, kGreen, 0.0f),
            makeRef<GLBoreholeDB>(newId(), L"Скв. 2", 8.0f, SpacePoint{70, 50}, 10.0f, kGreen, 0.0f)};
}

TEST(CanvasZoom, WheelZoomsAboutTheCursor)
{
    CanvasFixture canvas;
    canvas.frame();
    canvas.wheel({200, 200}, 120); // the drawing point (50, 50)
    // One notch takes the view to 95 % of its size about the cursor: 100 becomes 95, and the
    // origin becomes 50 - 95 / 2 = 2.5. The notch back divides by 0.95 and so restores the first
    // view exactly, within the tolerance.
    expectView(canvas, {2.5f, 2.5f, 95, 95});
    // Zooming in counts down and zooming out counts up.
    EXPECT_EQ(canvas.widget->zoomCount(), -1);
    canvas.wheel({200, 200}, -120);
    expectView(canvas, {0, 0, 100, 100});
    EXPECT_EQ(canvas.widget->zoomCount(), 0);
    canvas.wheel({200, 200}, 0); // sideways: neither way
    expectView(canvas, {0, 0, 100, 100});
    EXPECT_EQ(canvas.widget->zoomCount(), 0);
}

// In both forms of the canvas the point under the cursor stays under it while the wheel zooms, and
// the point grabbed follows the cursor while the drawing is dragged.
TEST(CanvasZoom, ThePointUnderTheCursorStaysThereInBothForms)
{
    for (const KV_Modes mode : {KV_Modes::Section, KV_Modes::StaticProbing}) {
        SCOPED_TRACE(int(mode));
        CanvasFixture canvas(mode);
        canvas.frame();
        const QPoint at{150, 250};
        // In the Section form this is (37.5, 37.5): 150 / 4 across and (400 - 250) / 4 up.
        const PlanePoint before = canvas.controller->mapWidgetPoint({150, 250});
        canvas.wheel(at, 120);
        canvas.wheel(at, 120);
        const PlanePoint zoomed = canvas.controller->mapWidgetPoint({150, 250});
        EXPECT_NEAR(zoomed.x, before.x, 1e-2);
        EXPECT_NEAR(zoomed.y, before.y, 1e-2);
        // Guards against a wheel that does nothing, which the two checks above would also accept.
        // In the Section form, 100 pixels span 25 units before the zoom and 25 * 0.95 * 0.95 =
        // 22.6 after it.
        EXPECT_NE(canvas.controller->mapWidgetPoint({250, 250}).x, before.x + 25);

        canvas.drag(at, {210, 230});
        const PlanePoint dragged = canvas.controller->mapWidgetPoint({210, 230});
        EXPECT_NEAR(dragged.x, before.x, 1e-2);
        EXPECT_NEAR(dragged.y, before.y, 1e-2);
    }
}

// What a frame draws again is shown from its vertex arrays and compiled only once the canvas has
// painted nothing for a while; the picture is the same either way, byte for byte.
TEST(CanvasLists, FramesDrawWithoutWaitingForCompilationAndShowTheSamePicture)
{
    CanvasFixture canvas;
    GLObjectList records = twoBoreholes();
    records.push_back(makeRef<GLPolyLineDB>(newId(), std::vector<SpacePoint>{{10, 10}, {90, 20}, {50, 90}},
                                            SpacePoint{1, 0, 0}, 2.0f, true, LineType(0), Id{}));
    canvas.show(std::move(records));
    const QImage fromArrays = canvas.frame();
    EXPECT_EQ(canvas.controller->compiledChunks(), 0u);
    // Asserted, because without work waiting the wait below would succeed at once and prove
    // nothing.
    ASSERT_TRUE(canvas.controller->compilationWaiting());
    // The wait runs the event loop, which gives the canvas the idle time in which it compiles.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !canvas.controller->compilationWaiting(); }));
    const std::size_t compiled = canvas.controller->compiledChunks();
    EXPECT_GT(compiled, 0u);
    EXPECT_EQ(canvas.frame(), fromArrays);

    // A hover draws the symbol's run again at once and compiles it later.
    const std::size_t redrawn = canvas.controller->redrawnChunks();
    // The move only marks the symbol; the next frame() draws its run again. The counter was read
    // before the move, so the difference belongs to the hover alone.
    canvas.move(CanvasFixture::pixelOf(30, 50));
    ASSERT_NE(canvas.controller->highlighted(), nullptr);
    const QImage hovered = canvas.frame();
    EXPECT_NE(hovered, fromArrays);
    EXPECT_EQ(canvas.controller->redrawnChunks(), redrawn + 1);
    // Still the old count: the hovered picture came from the arrays, and the list follows during
    // the wait below.
    EXPECT_EQ(canvas.controller->compiledChunks(), compiled);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !canvas.controller->compilationWaiting(); }));
    EXPECT_EQ(canvas.controller->compiledChunks(), compiled + 1);
    EXPECT_EQ(canvas.frame(), hovered);
}

TEST(CanvasZoom, TextsAreDrawnAgainOnlyWhenTheZoomHasDoubled)
{
    CanvasFixture canvas;
    canvas.show(twoBoreholes());
    canvas.frame();
    const std::size_t compiled = canvas.controller->redrawnChunks();
    canvas.wheel({200, 200}, 120);
    canvas.frame();
    // One step enlarges by 1 / 0.95 = 1.05, far from double, so the texts are kept as they were
    // drawn.
    EXPECT_EQ(canvas.controller->redrawnChunks(), compiled);
    for (int i = 0; i < 14; ++i) // 1 / 0.95 ^ 15 > 2
        canvas.wheel({200, 200}, 120);
    canvas.frame();
    // Exactly one more although there are two labels: they share one run. No frame is drawn
    // between the 14 steps, so the doubling is met once, with the scale at 2.16 times the first.
    EXPECT_EQ(canvas.controller->redrawnChunks(), compiled + 1);
}

// A zoom step that doubles the scale draws again only the texts in view; those elsewhere follow
// when the view reaches them, and are drawn at the new scale.
TEST(CanvasZoom, TextsOutOfViewAreDrawnAgainWhenTheViewReachesThem)
{
    CanvasFixture canvas;
    GLObjectList records = twoBoreholes();
    for (int i = 0; i < 2000; ++i) { // far to the right, in lists of their own, rows of 50
        // x runs from 10000 to 10980 and y from 20 to 98, far outside the first view, which ends
        // at x = 100.
        const int row = i / 50, column = i % 50;
        records.push_back(makeRef<GLBoreholeDB>(
            newId(), L"Скв. " + std::to_wstring(i + 3), 8.0f,
            SpacePoint{10000.0f + float(20 * column), 20.0f + float(2 * row)}, 10.0f, kGreen, 0.0f));
    }
    canvas.show(std::move(records));
    canvas.frame();
    // Everything was drawn once for this frame, so the count serves as the measure of a full
    // redraw in the check below.
    const std::size_t first = canvas.controller->redrawnChunks();
    for (int i = 0; i < 15; ++i)
        canvas.wheel({200, 200}, 120);
    canvas.frame();
    const std::size_t zoomed = canvas.controller->redrawnChunks();
    EXPECT_GT(zoomed, first);
    // Drawing all the texts again would add about as many as the first frame did; fewer shows that
    // the far ones were left alone.
    EXPECT_LT(zoomed - first, first) << "texts out of view were drawn again";

    // A copy, since setViewRect() changes the rectangle that the controller points to. The size is
    // kept, so the jump alters the place and not the scale.
    const PlaneRect view = *canvas.controller->getViewRect();
    canvas.controller->setViewRect({10000, view.getY(), view.getWidth(), view.getHeight()});
    const QImage far = canvas.frame();
    EXPECT_GT(canvas.controller->redrawnChunks(), zoomed);
    const std::size_t reached = canvas.controller->redrawnChunks();
    // A second frame of the same view must draw nothing again: the texts reached are now up to
    // date with the scale.
    EXPECT_EQ(canvas.frame(), far);
    EXPECT_EQ(canvas.controller->redrawnChunks(), reached);
    // Any pixel that differs from the corner's proves that something was drawn, without relying on
    // where a label falls.
    bool drawn = false;
    for (int y = 0; y < far.height() && !drawn; ++y)
        for (int x = 0; x < far.width() && !drawn; ++x)
            drawn = far.pixel(x, y) != far.pixel(0, 0);
    EXPECT_TRUE(drawn) << "the boreholes reached show nothing";
}

TEST(CanvasPan, LeftAndMiddleButtonsDragTheDrawing)
{
    struct Case
    {
        Qt::MouseButton button;
        float movedX;
    };
    // 40 pixels right are 10 units. The drawing follows the cursor, so the view's origin goes to
    // -10 while the stored offset becomes +10, its opposite. The right button moves neither.
    for (const Case& c : {Case{Qt::LeftButton, -10}, Case{Qt::MiddleButton, -10}, Case{Qt::RightButton, 0}}) {
        SCOPED_TRACE(int(c.button));
        CanvasFixture canvas;
        canvas.frame();
        canvas.drag({200, 200}, {240, 200}, c.button); // 10 units right
        expectView(canvas, {c.movedX, 0, 100, 100});
        EXPECT_FLOAT_EQ(canvas.controller->getScrollOffset().x, -c.movedX);
    }
}

TEST(CanvasZoomWindow, TheBandBecomesTheViewWhicheverWayItIsDragged)
{
    // The same band dragged down to the right, back up to the left, and up to the right; the
    // corners must be put in order before the view is made from them.
    for (const auto& [from, to] : {std::pair{QPoint(100, 100), QPoint(300, 200)},
                                   {QPoint(300, 200), QPoint(100, 100)},
                                   {QPoint(100, 200), QPoint(300, 100)}}) {
        CanvasFixture canvas;
        canvas.frame();
        // Starts the zoom window: the next left drag marks a band instead of panning.
        canvas.controller->resetView();
        canvas.drag(from, to);
        // The band is 50 x 25 units but the widget is square, so a height of 25 gives a width of
        // 25, counted from the band's left edge; its right half, from 50 to 75, falls outside the
        // view.
        expectView(canvas, {25, 50, 25, 25}); // the band (25, 50)-(75, 75): its height decides
        EXPECT_FALSE(canvas.controller->isZoomWindowActive());
        // Unlike a pan, a zoom window leaves the stored offset alone.
        EXPECT_FLOAT_EQ(canvas.controller->getScrollOffset().x, 0);
    }
}

TEST(CanvasZoomWindow, AClickOrAWheelStepLeavesTheViewAsItWas)
{
    CanvasFixture canvas;
    canvas.frame();
    canvas.controller->resetView();
    // Press and release on one pixel give a band without size. It must not become a view, yet it
    // does end the zoom window.
    canvas.press({100, 100});
    canvas.release({100, 100});
    expectView(canvas, {0, 0, 100, 100});
    EXPECT_FALSE(canvas.controller->isZoomWindowActive());

    canvas.controller->resetView();
    canvas.press({100, 100});
    canvas.move({300, 200}, Qt::LeftButton);
    canvas.wheel({200, 200}, 120); // ends the band and zooms as a wheel step does
    canvas.release({300, 200});
    // The result of a single wheel step from the full view. Had the release still applied the
    // band, the view would be (25, 50, 25, 25).
    expectView(canvas, {2.5f, 2.5f, 95, 95});
}

TEST(CanvasZoomWindow, TheBandIsDrawnWhileDragged)
{
    CanvasFixture canvas; // black background: the band is white
    canvas.frame();
    canvas.controller->resetView();
    canvas.press({100, 100});
    canvas.move({300, 200}, Qt::LeftButton);
    const QImage image = canvas.frame();
    // The band's lower edge lies on the border between two pixel rows, so either 199 or 200 may
    // carry the line.
    EXPECT_TRUE(isInk(image.pixelColor(200, 200), {1, 1, 1}, {0, 0, 0}) ||
                isInk(image.pixelColor(200, 199), {1, 1, 1}, {0, 0, 0}));
    // A point inside the band stays black: only its outline is drawn.
    EXPECT_TRUE(isColour(image.pixelColor(200, 150), {0, 0, 0}));
    expectView(canvas, {0, 0, 100, 100}); // not yet changed
    canvas.release({300, 200});
}

TEST(CanvasPicking, HoverHighlightsAndAClickTogglesThePick)
{
    CanvasFixture canvas;
    canvas.show(twoBoreholes());
    std::vector<std::wstring> picked;
    canvas.controller->setPickHandler([&](KVView* view) { picked.push_back(view->getLabel()); });
    EXPECT_TRUE(isInk(canvas.colourAt(30, 50), kGreen, {0, 0, 0}));

    // One unit off the centre in each direction, pixel (124, 196): a hit counts on the symbol's
    // body, not just at its middle.
    canvas.move(CanvasFixture::pixelOf(31, 51));
    ASSERT_NE(canvas.controller->highlighted(), nullptr);
    EXPECT_EQ(canvas.controller->highlighted()->getLabel(), L"Скв. 1");
    // Hovered but not picked is pale red; once picked, the same symbol is full red, even with the
    // pointer still on it.
    EXPECT_TRUE(isColour(canvas.colourAt(30, 50), {1, 0.52f, 0.52f}));
    EXPECT_TRUE(isInk(canvas.colourAt(70, 50), kGreen, {0, 0, 0}));

    canvas.press(CanvasFixture::pixelOf(31, 51));
    canvas.release(CanvasFixture::pixelOf(31, 51));
    EXPECT_EQ(picked, std::vector<std::wstring>{L"Скв. 1"});
    EXPECT_TRUE(isColour(canvas.colourAt(30, 50), {1, 0, 0}));

    canvas.move(CanvasFixture::pixelOf(50, 90));
    EXPECT_EQ(canvas.controller->highlighted(), nullptr);
    EXPECT_TRUE(isColour(canvas.colourAt(30, 50), {1, 0, 0})); // still picked
    canvas.saveFrame("canvas-picked-borehole");

    canvas.move(CanvasFixture::pixelOf(30, 50));
    canvas.press(CanvasFixture::pixelOf(30, 50));
    canvas.release(CanvasFixture::pixelOf(30, 50));
    // The second click takes the pick back. The pointer has not left the symbol, so it is still
    // the highlighted one and can be asked.
    EXPECT_FALSE(canvas.controller->highlighted()->isPicked());
}

TEST(CanvasPicking, OfOverlappingSymbolsTheOneDrawnOnTopIsHit)
{
    CanvasFixture canvas;
    GLObjectList records;
    // 20 to a row, 5 units apart both ways: number 42 has column 2 and row 2, so it stands at (10,
    // 10), where it is looked for below.
    for (int i = 0; i < 300; ++i) // a crowd, so that the index has many cells
        records.push_back(makeRef<GLBoreholeDB>(newId(), L"Скв. " + std::to_wstring(i), 2.0f,
                                                SpacePoint{float(i % 20) * 5, float(i - i % 20) / 4}, 2.0f,
                                                kGreen, 0.0f));
    records.push_back(
        makeRef<GLBoreholeDB>(newId(), L"Скв. низ", 2.0f, SpacePoint{51, 51}, 10.0f, kGreen, 0.0f));
    records.push_back(
        makeRef<GLBoreholeDB>(newId(), L"Скв. верх", 2.0f, SpacePoint{53, 53}, 10.0f, kGreen, 0.0f));
    canvas.show(std::move(records));
    // (52, 52) is equally far from both centres, so distance can't decide between them; the record
    // added last is drawn on top and must win.
    canvas.move(CanvasFixture::pixelOf(52, 52));
    ASSERT_NE(canvas.controller->highlighted(), nullptr);
    EXPECT_EQ(canvas.controller->highlighted()->getLabel(), L"Скв. верх");
    canvas.move(CanvasFixture::pixelOf(10, 10));
    ASSERT_NE(canvas.controller->highlighted(), nullptr);
    EXPECT_EQ(canvas.controller->highlighted()->getLabel(), L"Скв. 42");
    // The middle of four neighbours, 3.5 units from each, beyond the reach of symbols of size 2.
    canvas.move(CanvasFixture::pixelOf(12.5f, 12.5f)); // between the crowd's symbols
    EXPECT_EQ(canvas.controller->highlighted(), nullptr);
}

/// Lets every question through.
class AllowAll : public ICheckDrawMode
{
public:
    bool checkDrawMode(DrawCheck, const Id&) override { return true; }
};

TEST(CanvasPicking, AnEndGripShowsUnderThePointerAndGoesWhenItLeaves)
{
    // Declared before the canvas so that it outlives the views, which are given a pointer to it.
    AllowAll checker;
    CanvasFixture canvas;
    canvas.show({makeRef<GLPolyLineDB>(newId(), std::vector<SpacePoint>{{50, 20}, {50, 80}}, kGreen, 1.0f,
                                       false, LineType(3), Id{})},
                &checker);
    const SpacePoint pale{1, 0.52f, 0.52f};
    // Pixel (202, 82), two pixels each way from the line's upper end at (200, 80).
    canvas.move(CanvasFixture::pixelOf(50.5f, 79.5f));
    EXPECT_NE(canvas.controller->highlighted(), nullptr);
    // (52, 80) is 8 pixels to the side of the end, where the thin line has no ink, so colour here
    // comes from the grip.
    EXPECT_TRUE(isInk(canvas.colourAt(52, 80), pale, {0, 0, 0}));
    // Just as close to the line, but halfway along it: only the ends answer the pointer.
    canvas.move(CanvasFixture::pixelOf(50.5f, 50));
    EXPECT_EQ(canvas.controller->highlighted(), nullptr);
    EXPECT_TRUE(isColour(canvas.colourAt(52, 80), {0, 0, 0}));
}

TEST(CanvasOffset, OnlyAZeroOffsetLeavesTheView)
{
    struct Case
    {
        PlanePoint offset;
        PlanePoint origin;
    };
    // Each case starts from the view at (0, 0), and the origin moves to the opposite of the
    // offset. The last one has a zero y, which must not make the whole offset count as zero.
    for (const Case& c : {Case{{0, 0}, {0, 0}}, Case{{-5, -5}, {5, 5}}, Case{{5, 0}, {-5, 0}}}) {
        CanvasFixture canvas;
        canvas.frame();
        canvas.controller->setScrollOffset(c.offset);
        expectView(canvas, {c.origin.x, c.origin.y, 100, 100});
        EXPECT_EQ(canvas.controller->getScrollOffset(), c.offset);
    }
}

TEST(CanvasCursor, TheStatusBarShowsTheDrawingPoint)
{
    CanvasFixture canvas;
    KVWidget status;
    canvas.controller->setStatusWidget(&status);
    std::vector<std::wstring> messages;
    QObject::connect(&status, &KVWidget::signalShowStatusMessage,
                     [&](const std::wstring& message) { messages.push_back(message); });
    canvas.move({4, 392});
    // Pixel (4, 392) is x = 4 / 4 = 1 and y = (400 - 392) / 4 = 2, shown with three decimals.
    // Comparing the whole list also checks that one move sends one message.
    EXPECT_EQ(messages, std::vector<std::wstring>{L"1.000, 2.000"});
}

TEST(CanvasAnimation, TheViewWalksThroughThePointsAndANewWalkStopsTheOldOne)
{
    CanvasFixture canvas;
    canvas.frame();
    // An empty path starts no walk, so there is no last point to arrive at.
    canvas.controller->animateOverPoints({});
    EXPECT_FALSE(canvas.controller->isAnimating());

    std::vector<SpacePoint> far(50, SpacePoint{500, 500});
    canvas.controller->animateOverPoints(far);
    // Replaces the walk to (500, 500) before it gets anywhere; were both running, the view would
    // not come to rest at (20, 20).
    canvas.controller->animateOverPoints({{10, 10}, {20, 20}});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !canvas.controller->isAnimating(); }, 2000));
    // The last point becomes the view's origin; the size stays.
    expectView(canvas, {20, 20, 100, 100});

    canvas.controller->animateToPoint({60, 60}); // the view stays
    QTest::qWait(100);
    expectView(canvas, {20, 20, 100, 100});

    canvas.controller->animateOverPoints(far);
    canvas.controller.reset(); // the timer ends with its controller
    // The fixture's destructor calls the controller, so there has to be one again. The wait that
    // follows gives a timer left over from the old controller the chance to fire.
    canvas.controller = std::make_unique<ViewCanvasController>(KV_Modes::Section);
    QTest::qWait(100);
}

TEST(CanvasLifetime, EitherTheWidgetOrTheControllerMayGoFirst)
{
    {
        CanvasFixture canvas;
        canvas.show(twoBoreholes());
        canvas.frame();
        canvas.widget.reset(); // its display lists go with its context
        canvas.controller->setChain(nullptr);
        // Without a widget there is nothing to map by, and the answer is a default point.
        EXPECT_EQ(canvas.controller->mapWidgetPoint({10, 10}), PlanePoint{});
    }
    CanvasFixture canvas;
    canvas.show(twoBoreholes());
    canvas.frame();
    // The widget outlives its controller here; the move, the wheel step and the repaint must each
    // cope with having none.
    canvas.controller.reset();
    canvas.move({120, 200});
    canvas.wheel({120, 200}, 120);
    canvas.widget->repaint();
    // Needed only by the fixture's destructor, which calls setChain() on it.
    canvas.controller = std::make_unique<ViewCanvasController>(KV_Modes::Section);
}

TEST(CanvasModes, EachModeClearsToItsBackground)
{
    struct Case
    {
        KV_Modes mode;
        SpacePoint colour;
    };
    for (const Case& c :
         {Case{KV_Modes::Section, {0, 0, 0}}, Case{KV_Modes::StaticProbing, {0.5f, 0.5f, 0.5f}},
          Case{KV_Modes::IgkSetup, {1, 1, 1}}}) {
        CanvasFixture canvas(c.mode);
        // No chain was set, so the frame holds nothing but the cleared background. The margin is
        // narrower than usual because no smoothed edge is involved.
        EXPECT_TRUE(isColour(canvas.frame().pixelColor(5, 5), c.colour, 0.02f)) << int(c.mode);
        // glIsList() asks the current context, so without this call the answer would say nothing
        // about the canvas.
        canvas.widget->makeCurrent(); // the glyph lists were made with the context
        EXPECT_TRUE(glIsList(canvas.controller->getFontListBase() + 'A'));
        canvas.widget->doneCurrent();
    }
}

TEST(CanvasProjection, TheHeightDecidesOutsideTheSheetAndTheSheetKeepsItsShape)
{
    // 100 units over 400 pixels make 4 pixels a unit, so 800 pixels show 200 units; the width of 7
    // that was passed in is ignored.
    EXPECT_FLOAT_EQ(projectView({0, 0, 7, 100}, KV_Modes::Section, 800, 400).view.getWidth(), 200);
    const ViewProjection sheet = projectView({0, 297, 420, 0}, KV_Modes::StaticProbing, 1414, 600);
    // The sheet's height follows from the width alone: 1414 / 1.4142857 = 999.8, cut to 999,
    // although the widget is only 600 high.
    EXPECT_EQ(sheet.viewportHeight, 999);
    const ViewProjection none = projectView({1, 2, 3, 4}, KV_Modes::Section, 800, 0);
    EXPECT_EQ(none.view, PlaneRect(1, 2, 3, 4)); // a widget without height is not projected
}

TEST(CanvasModes, TheStaticProbingSheetSitsInsideTheCanvas)
{
    CanvasFixture canvas(KV_Modes::StaticProbing);
    canvas.controller->setViewSize({420, 297});
    canvas.controller->setViewRect({0, 297, 420, 0});
    // 566 / 1.4142857 = 400.2, so the sheet takes 400 of the 500 rows and leaves the upper 100
    // free.
    canvas.widget->resize(566, 500);
    QTest::qWait(50);
    canvas.show(
        {makeRef<GLPolyLineDB>(newId(), std::vector<SpacePoint>{{-210, 0}, {210, 0}, {210, 297}, {-210, 297}},
                               SpacePoint{1, 1, 1}, 2.0f, true, LineType(7), Id{})});
    const QImage image = canvas.frame();
    canvas.saveFrame("canvas-sheet");
    // The sheet's viewport is the lower 400 rows; the frame is drawn 5 % inside it.
    const int frameRow = 500 - int(400 * 0.025);
    int white = 0;
    // The frame's lower edge is expected at row 490; rows 487 to 493 in the middle column are
    // searched, so that rounding or smoothing by a few rows does not matter.
    for (int y = frameRow - 3; y <= frameRow + 3; ++y)
        white += isInk(image.pixelColor(283, y), {1, 1, 1}, {0.5f, 0.5f, 0.5f});
    EXPECT_GE(white, 1);
    EXPECT_TRUE(isColour(image.pixelColor(283, 250), {0.5f, 0.5f, 0.5f}, 0.02f));
}

/// Runs the tests of `filter` of this program again with more environment, and expects them to pass.
void runInChild(const char* filter, const std::vector<std::pair<QString, QString>>& variables)
{
    QProcess child;
    // Starts from this process's own environment, so the child keeps the display and paths it
    // needs; the given variables are added or replace those of the same name.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : variables)
        environment.insert(name, value);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QString("--gtest_filter=") + filter});
    // False also when the child could not be started. The assertion leaves only this helper, not
    // the test that called it.
    ASSERT_TRUE(child.waitForFinished(30000));
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
}

TEST(CanvasZoomWindow, OnTheSheetTheBandFillsTheSheetsHeight)
{
    CanvasFixture canvas(KV_Modes::StaticProbing);
    canvas.controller->setViewSize({420, 297});
    canvas.controller->setViewRect({0, 297, 420, 0});
    canvas.frame();
    canvas.controller->resetView();
    // Both corners are mapped before the drag, because the drag changes the view and with it the
    // mapping.
    const PlanePoint a = canvas.controller->mapWidgetPoint({100, 250});
    const PlanePoint b = canvas.controller->mapWidgetPoint({200, 350});
    canvas.drag({100, 250}, {200, 350});
    // The sheet's viewport is the lower 282 rows (400 / 1.4142857): its lower left corner now
    // shows the band's, its top the band's top.
    const PlanePoint lowerLeft = canvas.controller->mapWidgetPoint({0, 400});
    // Pixel rows count downwards, so the band's lower edge is the smaller y, here that of `b`; min
    // and max spare the test from relying on it.
    EXPECT_NEAR(lowerLeft.x, std::min(a.x, b.x), 0.05);
    EXPECT_NEAR(lowerLeft.y, std::min(a.y, b.y), 0.05);
    const PlanePoint top = canvas.controller->mapWidgetPoint({0, 400 - 282});
    EXPECT_NEAR(top.y, std::max(a.y, b.y), 0.5);
}

// Run in a child process at twice the pixels: positions stay in the widget's own pixels, the
// picture fills the device's.
TEST(CanvasPixelRatio, MapsAndDrawsAtTwiceThePixels)
{
    // The variable tells the child from its parent. The child returns from this branch and so
    // never reaches runInChild(), which would start another child.
    if (qEnvironmentVariableIsSet("KV_CANVAS_SCALED")) {
        CanvasFixture canvas;
        canvas.show(twoBoreholes());
        const PlanePoint centre = canvas.controller->mapWidgetPoint({120, 200});
        EXPECT_NEAR(centre.x, 30, 1e-3);
        EXPECT_NEAR(centre.y, 50, 1e-3);
        const QImage image = canvas.frame();
        // 400 widget pixels at a ratio of 2. Asserted, as the pixel read next lies where it should
        // only in a picture of this size.
        ASSERT_EQ(image.width(), 800);
        // Widget pixel (120, 200) doubled. colourAt() would not do here, since pixelOf() counts in
        // widget pixels.
        EXPECT_TRUE(isInk(image.pixelColor(240, 400), kGreen, {0, 0, 0}));
        // Mouse positions are not doubled: the same widget pixel as above must hit the first
        // borehole.
        canvas.move({120, 200});
        ASSERT_NE(canvas.controller->highlighted(), nullptr);
        EXPECT_EQ(canvas.controller->highlighted()->getLabel(), L"Скв. 1");
        return;
    }
    // Qt reads the scale factor when the application object is created, too early for a running
    // test to set it.
    runInChild("CanvasPixelRatio.*", {{"KV_CANVAS_SCALED", "1"}, {"QT_SCALE_FACTOR", "2"}});
}

// Run in a child process without OpenGL: the canvas is a message instead.
TEST(CanvasWithoutOpenGL, ShowsAMessage)
{
    if (qEnvironmentVariableIsSet("KV_CANVAS_CHILD")) {
        ViewCanvasController controller(KV_Modes::Section);
        // The factory returns a plain QWidget, so the caller does not see which of the two it got;
        // the cast below finds out.
        std::unique_ptr<QWidget> widget(createCanvasWidget(&controller));
        auto* label = qobject_cast<QLabel*>(widget.get());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QStringLiteral("Ошибка инициализации OpenGL!"));
        widget->show();
        QTest::qWait(50);
        return;
    }
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("KV_CANVAS_CHILD", "1");
    // Makes Qt's X11 plugin start without any OpenGL support. It is read at startup, hence the
    // separate process.
    environment.insert("QT_XCB_GL_INTEGRATION", "none");
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=CanvasWithoutOpenGL.ShowsAMessage"});
    ASSERT_TRUE(child.waitForFinished(30000));
    // The exit code is zero only if the child's test passed; its own output explains a failure.
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
}

} // namespace
} // namespace kv::test
