// The fit of the excavation plan as a function of the symbols, their labels and the canvas's
// shape, without a window: every symbol and label inside what the canvas shows, as large as fits.

#include "ui/canvas/view_projection.h"
#include "ui/excavations/plan_fit.h"
#include "ui/views/text_label.h"

#include <gtest/gtest.h>

#include <cmath>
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
        symbols.push_back({points[i], size, labelInk(code, metrics(), text)});
    }
    return symbols;
}

/// The box of every symbol and label.
PlaneRect drawnBox(const std::vector<PlanSymbolExtent>& symbols)
{
    float left = 1e30f, bottom = 1e30f, right = -1e30f, top = -1e30f;
    for (const PlanSymbolExtent& s : symbols) {
        const float half = s.size / 2;
        const PlanePoint pen{s.at.x + half, s.at.y + half};
        left = std::min({left, s.at.x - half, pen.x + s.label.getX()});
        bottom = std::min({bottom, s.at.y - half, pen.y + s.label.getY()});
        right = std::max({right, s.at.x + half, pen.x + s.label.getX() + s.label.getWidth()});
        top = std::max({top, s.at.y + half, pen.y + s.label.getY() + s.label.getHeight()});
    }
    return {left, bottom, right - left, top - bottom};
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
    };
    for (const Case& c : cases)
        for (const QSize canvas : {QSize(640, 400), QSize(300, 700), QSize(1600, 1000)}) {
            SCOPED_TRACE(std::string(c.what) + " on " + std::to_string(canvas.width()) + " x " +
                         std::to_string(canvas.height()));
            const std::vector<PlanSymbolExtent> symbols = symbolsAt(c.points);
            const PlaneRect shown = projectView(fitPlanView(symbols, canvas.width(), canvas.height()),
                                                KV_Modes::Section, canvas.width(), canvas.height())
                                        .view;
            const PlaneRect box = drawnBox(symbols);
            // Float steps at survey coordinates are about half a unit.
            const float slack = shown.getHeight() * 1e-4f + std::fabs(box.getX()) * 2e-7f;
            EXPECT_LE(shown.getX(), box.getX() + slack);
            EXPECT_LE(shown.getY(), box.getY() + slack);
            EXPECT_GE(shown.getX() + shown.getWidth(), box.getX() + box.getWidth() - slack);
            EXPECT_GE(shown.getY() + shown.getHeight(), box.getY() + box.getHeight() - slack);
            // As large as fits: the tighter side keeps only a small margin.
            EXPECT_GT(std::max(box.getWidth() / shown.getWidth(), box.getHeight() / shown.getHeight()),
                      0.85f);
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

} // namespace
} // namespace kv::test
