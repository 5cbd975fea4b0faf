// The fit of the excavation plan as a function of the symbols, their labels and the canvas's
// shape, without a window: every symbol and label inside what the canvas shows, as large as fits.

#include "ui/canvas/view_projection.h"
#include "ui/excavations/plan_fit.h"
#include "ui/views/symbol_views.h"
#include "ui/views/text_label.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace kv::test {
namespace {

const GlyphMetrics* metrics()
{
    return canvasFont().metrics().data();
}

/// Symbols of size 2 labelled "Скв. N" at 2 units, as the plan makes them by default.
std::vector<PlanSymbolExtent> symbolsAt(const std::vector<PlanePoint>& points, float size = 2, float text = 2)
{
    std::vector<PlanSymbolExtent> symbols;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::string code = "\xD1\xEA\xE2. " + std::to_string(i + 1); // "Скв. " in Windows-1251
        symbols.push_back({points[i], size, labelInk(code, metrics(), text), text, size});
    }
    return symbols;
}

/// The box of every symbol and label as a canvas of `pixelsPerUnit` shows them (0 as drawn), and of
/// `drawing`.
PlaneRect drawnBox(const std::vector<PlanSymbolExtent>& symbols, float pixelsPerUnit = 0,
                   const std::optional<PlaneRect>& drawing = std::nullopt)
{
    float left = 1e30f, bottom = 1e30f, right = -1e30f, top = -1e30f;
    if (drawing) {
        left = drawing->getX(), bottom = drawing->getY();
        right = left + drawing->getWidth(), top = bottom + drawing->getHeight();
    }
    for (const PlanSymbolExtent& s : symbols) {
        const ShownSymbol shown = showSymbol(s.at, s.size, s.builtSize, s.labelHeight, pixelsPerUnit);
        const float half = shown.side / 2, k = shown.labelHeight / s.labelHeight;
        const PlanePoint& pen = shown.labelPen;
        left = std::min({left, s.at.x - half, pen.x + s.label.getX() * k});
        bottom = std::min({bottom, s.at.y - half, pen.y + s.label.getY() * k});
        right = std::max({right, s.at.x + half, pen.x + (s.label.getX() + s.label.getWidth()) * k});
        top = std::max({top, s.at.y + half, pen.y + (s.label.getY() + s.label.getHeight()) * k});
    }
    return {left, bottom, right - left, top - bottom};
}

/// The view `shown` holds `box` within `slack`, as large as fits: the tighter side keeps only a
/// small margin.
void expectHoldsClosely(const PlaneRect& shown, const PlaneRect& box, float slack)
{
    EXPECT_LE(shown.getX(), box.getX() + slack);
    EXPECT_LE(shown.getY(), box.getY() + slack);
    EXPECT_GE(shown.getX() + shown.getWidth(), box.getX() + box.getWidth() - slack);
    EXPECT_GE(shown.getY() + shown.getHeight(), box.getY() + box.getHeight() - slack);
    EXPECT_GT(std::max(box.getWidth() / shown.getWidth(), box.getHeight() / shown.getHeight()), 0.85f);
}

/// A motorway's boreholes at survey coordinates, some 3,100 units from end to end.
std::vector<PlanePoint> motorway()
{
    std::vector<PlanePoint> points;
    for (int i = 0; i < 24; ++i)
        points.push_back({427744 + 120.5f * float(i), 432155 - 62.5f * float(i) + 20.0f * float(i % 2)});
    return points;
}

TEST(PlanFit, EverySymbolAndLabelFitsTheCanvasAsLargeAsItCan)
{
    struct Case
    {
        const char* what;
        std::vector<PlanePoint> points;
    };
    std::vector<PlanePoint> road, wide;
    for (int i = 0; i < 40; ++i)
        road.push_back({1000 + 30.0f * float(i), 200});
    for (int i = 0; i < 30; ++i)
        wide.push_back({float(i % 6) * 150, float(i / 6) * 40});
    const Case cases[] = {
        {"a row along one y", road},
        {"a column along one x", {{5, 0}, {5, 300}, {5, 600}}},
        {"a single point", {{50, 60}}},
        {"several hundred units wide", wide},
        {"tiny", {{10, 10}, {10.01f, 10.02f}}},
        {"at survey coordinates", {{5400000, 6200000}, {5400300, 6200100}}},
        {"a motorway", motorway()},
    };
    for (const Case& c : cases)
        for (const QSize canvas : {QSize(640, 400), QSize(300, 700), QSize(1600, 1000)}) {
            SCOPED_TRACE(std::string(c.what) + " on " + std::to_string(canvas.width()) + " x " +
                         std::to_string(canvas.height()));
            const std::vector<PlanSymbolExtent> symbols = symbolsAt(c.points);
            const PlaneRect shown = projectView(fitPlanView(symbols, canvas.width(), canvas.height()),
                                                KV_Modes::Section, canvas.width(), canvas.height())
                                        .view;
            // Symbols and labels as that view shows them, at their least sizes on screen.
            const PlaneRect box = drawnBox(symbols, float(canvas.height()) / shown.getHeight());
            // Float steps at survey coordinates are about half a unit.
            const float slack = shown.getHeight() * 1e-4f + std::fabs(box.getX()) * 2e-7f;
            expectHoldsClosely(shown, box, slack);
            // Centred on the drawing.
            EXPECT_NEAR(shown.getCenter().x, box.getCenter().x, shown.getWidth() * 1e-3f + slack);
            EXPECT_NEAR(shown.getCenter().y, box.getCenter().y, shown.getHeight() * 1e-3f + slack);
        }
}

TEST(PlanFit, TheLabelTakesTheInkOfItsTextAndLargerSymbolsAndLabelsWidenTheView)
{
    const PlaneRect one = labelInk("1", metrics(), 2);
    const PlaneRect eleven = labelInk("11", metrics(), 2);
    EXPECT_GT(one.getHeight(), 1.0f); // a digit stands most of an em high
    EXPECT_LT(one.getHeight(), 2.0f);
    EXPECT_NEAR(eleven.getWidth(), one.getWidth() + metrics()['1'].cellIncX * 2, 1e-4f);
    EXPECT_FLOAT_EQ(labelInk("1", metrics(), 4).getHeight(), 2 * one.getHeight());
    EXPECT_TRUE(labelInk("   ", metrics(), 2).isEmpty()); // no ink

    const std::vector<PlanePoint> row{{0, 0}, {50, 0}};
    const float plain = fitPlanView(symbolsAt(row), 640, 400).getWidth();
    EXPECT_GT(fitPlanView(symbolsAt(row, 10), 640, 400).getWidth(), plain);
    EXPECT_GT(fitPlanView(symbolsAt(row, 2, 10), 640, 400).getWidth(), plain);
}

// At an ordinary zoom the drawing sizes show large enough and the fit is that of the drawing sizes;
// on a large site the least sizes take a part of the canvas that the fit leaves them.
TEST(PlanFit, TheLeastSizesOnScreenWidenTheViewOnlyWhereTheyApply)
{
    const auto withoutLeastSizes = [](std::vector<PlanSymbolExtent> symbols) {
        for (PlanSymbolExtent& s : symbols)
            s.labelHeight = s.builtSize = 0;
        return symbols;
    };
    const std::vector<PlanSymbolExtent> small = symbolsAt({{10, 10}, {30, 40}, {50, 20}, {70, 45}, {20, 60}});
    const PlaneRect fitted = fitPlanView(small, 640, 400),
                    asDrawn = fitPlanView(withoutLeastSizes(small), 640, 400);
    EXPECT_FLOAT_EQ(fitted.getHeight(), asDrawn.getHeight());
    EXPECT_FLOAT_EQ(fitted.getX(), asDrawn.getX());
    EXPECT_GT(400 / fitted.getHeight() * 2, kLeastLabelPixels); // the labels show at their own height

    const std::vector<PlanSymbolExtent> large = symbolsAt(motorway());
    const PlaneRect view = fitPlanView(large, 1600, 1000);
    EXPECT_GT(view.getHeight(), fitPlanView(withoutLeastSizes(large), 1600, 1000).getHeight());
    EXPECT_LT(1000 / view.getHeight() * 2, kLeastSymbolPixels / 4); // drawn sizes of a pixel or so
}

TEST(PlanFit, WithoutACanvasOrSymbols)
{
    // No canvas size yet: the drawing's own box with its margin.
    const std::vector<PlanSymbolExtent> symbols = symbolsAt({{0, 0}, {100, 20}});
    const PlaneRect box = drawnBox(symbols);
    const PlaneRect view = fitPlanView(symbols, 0, 0);
    EXPECT_NEAR(view.getWidth() / box.getWidth(), view.getHeight() / box.getHeight(), 1e-4f);
    EXPECT_NEAR(view.getCenter().x, box.getCenter().x, 1e-3f);
    // Nothing to show: the square about the origin.
    const PlaneRect none = fitPlanView({}, 640, 400);
    EXPECT_FLOAT_EQ(none.getX(), -0.3f);
    EXPECT_FLOAT_EQ(none.getWidth(), 3.6f);
    // A symbol of no size without a label is still shown in a view of some size.
    EXPECT_FALSE(fitPlanView({{{7, 7}, 0, {}}}, 640, 400).isEmpty());
}

// A drawing under the symbols (a terrain model) shows whole with them, whatever its shape and place:
// a road axis as flat as a line, a terrain far larger than the site, one beside it, one alone.
TEST(PlanFit, ADrawingUnderTheSymbolsShowsWholeWithThem)
{
    const std::vector<PlanSymbolExtent> site =
        symbolsAt({{1110, 597}, {1190, 602}, {1142, 636}, {1174, 562}});
    struct Case
    {
        const char* what;
        std::vector<PlanSymbolExtent> symbols;
        PlaneRect drawing;
    };
    const Case cases[] = {
        {"a road axis through the site", site, {1000, 597, 301, 7}},
        {"a terrain far larger than the site", site, {0, 0, 30000, 20000}},
        {"a terrain beside the site", site, {3000, 100, 500, 300}},
        {"a terrain without boreholes", {}, {1000, 500, 300, 200}},
    };
    for (const Case& c : cases)
        for (const QSize canvas : {QSize(640, 400), QSize(300, 700)}) {
            SCOPED_TRACE(std::string(c.what) + " on " + std::to_string(canvas.width()) + " x " +
                         std::to_string(canvas.height()));
            const PlaneRect shown =
                projectView(fitPlanView(c.symbols, canvas.width(), canvas.height(), c.drawing),
                            KV_Modes::Section, canvas.width(), canvas.height())
                    .view;
            const PlaneRect box = drawnBox(c.symbols, float(canvas.height()) / shown.getHeight(), c.drawing);
            expectHoldsClosely(shown, box, shown.getHeight() * 1e-4f);
        }
}

} // namespace
} // namespace kv::test
