/*
 * Fills a map from feature codes 501 to 522 to the functions that draw the marks laid over a
 * ground hatch. The row drawers repeat a motif at a fixed pitch, and twoRows and oneRow bind them
 * to their counts so that a table entry needs just the canvas. The remaining entries stamp symbol
 * pictures, draw dots or bricks, or reuse a ground pattern. Shapes with an interior take the brush
 * in force on the shared painter unless their drawer sets one, so the ground painted before can
 * change how a mark looks.
 */
#include "ui/hatches/hatch_patterns.h"

#include <cmath>

namespace kv {
namespace {

// Most marks lie in row 1 (y 3 to 17) or row 2 (y 18 to 35) at fixed places; `a` is 15 * row.

void triangleRow(HatchCanvas& canvas, int row, int count)
{
    // Row 1 puts the first apex at (30, 7) over a base at y 17, row 2 at (45, 22) over a base at y
    // 32: the lower row sits half a pitch of 30 to the right.
    const int a = 15 * row;
    for (int k = 0; k < count; ++k) {
        const int x = a + 30 * k;
        canvas.polygon({{x + 15, a - 8}, {x + 10, a + 2}, {x + 20, a + 2}, {x + 15, a - 8}});
    }
}

void strokePairRow(HatchCanvas& canvas, int row, int count)
{
    const int a = 15 * row;
    for (int k = 0; k < count; ++k) {
        // The fifth pair of row 1 stands at x 155 and 160, the last that fits a picture 170 wide.
        const int x = a + 35 * k;
        canvas.lines({{x, a - 10, x, a}, {x + 5, a - 10, x + 5, a}});
    }
}

// A large V with a small inverted V inside its upper half.
void chevronPairRow(HatchCanvas& canvas, int count)
{
    for (int k = 0; k < count; ++k) {
        const int x1 = 15 + 35 * k;
        const int x2 = x1 + 15;
        const int y1 = 10;
        const int y2 = 20;
        const int w = x2 - x1;
        const int h = y2 - y1;
        // For k = 0 the legs of the large V end at x 22 and 23, because 15 / 2 is cut to 7 on
        // either side; the pen, 2 wide, closes the gap. The small one spreads from (22, 10) to
        // (18, 15) and (27, 15).
        canvas.lines({{x1, y1, x1 + w / 2, y2},
                      {x2, y1, x2 - w / 2, y2},
                      {x1 + w / 2, y1, x1 + w / 4, y1 + h / 2},
                      {x1 + w / 2, y1, x2 - w / 4, y1 + h / 2}});
    }
}

// Cups open upwards: the lower part of an ellipse whose box follows the frame.
void arcRow(HatchCanvas& canvas, int row, int count)
{
    const int a = 15 * row;
    for (int k = 0; k < count; ++k) {
        // A right edge of 169 makes r3() 56, so row 1 starts at x 6 and row 2 at x 21.
        const int left = a + 35 * k + canvas.r3() - 65;
        // The negative span runs clockwise, from just below three o'clock through the bottom. With
        // b3() at 13 the box of row 1 reaches from y -8 to 18, but its upper half carries no
        // stroke.
        canvas.arc(hatchBox(left, a - canvas.b3() - 10, left + 20, a + canvas.b3() - 10), -10 * 16,
                   -160 * 16);
    }
}

void dashRow(HatchCanvas& canvas, int row, int count)
{
    const int a = 15 * row;
    for (int k = 0; k < count; ++k) {
        const int x = a + 35 * k;
        canvas.line(x, a - 5, x + 10, a - 5);
    }
}

void tickRow(HatchCanvas& canvas, int row, int count)
{
    const int a = 15 * row;
    for (int k = 0; k < count; ++k) {
        // Subtracting `a` starts row 1 at x 30 and row 2 at x 15, so here the lower row is the one
        // further left. Its seventh tick lands at x 195 and is clipped in a picture 170 wide.
        const int x = 45 - a + 30 * k;
        canvas.line(x, a - 12, x, a);
    }
}

// A flat stroke to the right with a second one from its middle down to the box's lower left.
void hookRow(HatchCanvas& canvas, int row, int count)
{
    const int a = 15 * row;
    for (int k = 0; k < count; ++k) {
        const int x1 = a + 30 * k;
        const int y1 = a - 12;
        const int x2 = x1 + 10;
        const int y2 = a;
        const int w = x2 - x1;
        const int h = y2 - y1;
        // Whole pixels: the thirds and sixths of the height are cut down as the motif was drawn.
        const int third = h / 3;
        const int sixth = h / 6;
        // The box is 10 by 12 in either row, so third is 4, sixth 2, length 10, half 5, slant 4,
        // dx 5 and dy 3. In row 1 the first stroke goes from (15, 3) to (25, 7), and the second
        // leaves it near (20, 6) for (15, 15).
        const int length = int(std::sqrt(double(third * third + w * w)));
        const int half = length / 2;
        const int slant = sixth * third / 2;
        // The value under the root is 25 - 4 = 21. A new box size must keep it from going
        // negative, as the root would then be NaN and have no valid int value.
        const int dx = int(std::sqrt(double(half * half - slant))) + 1;
        const int dy = sixth + 1;
        canvas.lines({{x1, y1, x2, y1 + third}, {x1 + dx, y1 + dy, x1, y2}});
    }
}

void rectangleRow(HatchCanvas& canvas, int row, int count)
{
    // Rows are 20 apart here, not 15: the boxes span y 3 to 15 and y 23 to 35, and row 2 starts at
    // x 35 instead of 15.
    const int a = 20 * row;
    for (int k = 0; k < count; ++k) {
        canvas.rectangle(hatchBox(a - 5 + 40 * k, a - 17, a + 15 + 40 * k, a - 5));
    }
}

void slantStrokeGroup(HatchCanvas& canvas, int count)
{
    for (int k = 0; k < count; ++k) {
        const int x1 = 15 + 40 * k;
        const int x2 = x1 + 20;
        const int y1 = 5;
        const int q = (18 - y1) / 3;
        // With q = 4 the first group runs (20, 9) to (30, 5), (15, 22) to (35, 13) and (15, 30) to
        // (35, 21): a short stroke above two long ones, each rising to the right.
        canvas.lines({{x1 + (x2 - x1) / 4, y1 + q, x2 - 5, y1},
                      {x1, y1 + 3 * q + 5, x2, y1 + 2 * q},
                      {x1, y1 + 5 * q + 5, x2, y1 + 4 * q}});
    }
}

void doubleBarRow(HatchCanvas& canvas, int count)
{
    for (int k = 0; k < count; ++k) {
        const int x = 15 + 40 * k;
        canvas.lines({{x, 10, x + 20, 10}, {x, 20, x + 20, 20}});
    }
}

// Three short bars stacked on the left and three upright bars on the right.
void barsGlyphRow(HatchCanvas& canvas, int count)
{
    for (int k = 0; k < count; ++k) {
        const int x1 = 5 + 60 * k;
        const int x2 = x1 + 30;
        const int y1 = 10;
        const int y2 = 25;
        const int cy = y1 + (y2 - y1) / 2;
        const int barEnd = x1 + (x2 - x1) / 2 - 5;
        const int middle = x1 + 20 + (x2 - (x1 + 20)) / 2;
        // For k = 0 the left bars reach from x 5 to 15 at y 10, 17 and 25, and the upright ones
        // stand at x 25, 30 and 35.
        canvas.lines({{x1, y1, barEnd, y1},
                      {x1, cy, barEnd, cy},
                      {x1, y2, barEnd, y2},
                      {x1 + 20, y1, x1 + 20, y2},
                      {middle, y1, middle, y2},
                      {x2, y1, x2, y2}});
    }
}

void filledBarRow(HatchCanvas& canvas, int count)
{
    // Set here because the ground may have left no brush or a white one, and the bars would then
    // be mere outlines.
    canvas.setHatchBrush();
    for (int k = 0; k < count; ++k) {
        canvas.rectangle(hatchBox(15 + 40 * k, 15, 35 + 40 * k, 20));
    }
}

void crossedCircleRow(HatchCanvas& canvas, int count)
{
    // The count must not be 0, as the width is divided by it. Three circles give 169 / 3 - 10 =
    // 46, so they start at x 30, 76 and 122.
    const int step = canvas.right() / count - 10;
    for (int k = 0; k < count; ++k) {
        const int x = 30 + step * k;
        canvas.ring(hatchBox(x, 10, x + 15, 25));
        canvas.line(x + 7, 7, x + 7, 28);
    }
}

// Karst: bricks with a jagged filled figure over them; the brush stays.
void karst(HatchCanvas& canvas)
{
    const int right = canvas.right();
    const int bottom = canvas.bottom();
    const int midX = right / 2;
    const int midY = bottom / 2;
    canvas.brickRows(7, 10);
    canvas.setHatchBrush();
    // The bricks come first so that the fill covers them. The polygon closes itself from the last
    // point to the first; in the 170 x 40 frame midX is 84 and midY 19, which puts the peak at
    // (84, 0).
    canvas.polygon({{0, midY - 5},
                    {0, midY},
                    {midX, 0},
                    {midX - 10, midY + 3},
                    {right - 5, midY + 1},
                    {right - 10, midY + 1},
                    {right - 5, bottom - 10},
                    {0, bottom},
                    {midX - 15, bottom - 10}});
}

// Caverns: bricks with four filled hollows; the brush stays.
void caverns(HatchCanvas& canvas)
{
    const int bottom = canvas.bottom();
    canvas.brickRows(9, -10);
    canvas.setHatchBrush();
    // Just the first hollow follows the frame, resting on its bottom edge; the others keep their
    // pixels whatever the height.
    for (const QRect& hollow : {hatchBox(15, bottom - 10, 25, bottom), hatchBox(55, 0, 65, 10),
                                hatchBox(95, 20, 100, 25), hatchBox(105, 20, 110, 25)}) {
        canvas.ring(hollow);
    }
}

// A drawer of rows 1 and 2 with a count for each.
auto twoRows(void (*draw)(HatchCanvas&, int row, int count), int first, int second)
{
    // The function pointer and counts are captured by value, since the closure is stored in the
    // map and runs long after this call has returned.
    return [draw, first, second](HatchCanvas& c) {
        draw(c, 1, first);
        draw(c, 2, second);
    };
}

auto oneRow(void (*draw)(HatchCanvas&, int count), int count)
{
    return [draw, count](HatchCanvas& c) { draw(c, count); };
}

} // namespace

// `grounds` must already hold 401, or at() throws std::out_of_range and no mark is added. The
// drawer is copied, so the marks do not depend on the lifetime of `grounds`.
void addFeatureMarks(HatchPatterns& marks, const HatchPatterns& grounds)
{
    // Feature 510 stamps the picture with key 15, not one under its own code.
    constexpr int kSalt = 15;
    marks.insert({
        {501,
         [](HatchCanvas& c) {
             c.setHatchBrush(); // filled triangles; the brush stays
             triangleRow(c, 1, 5);
             triangleRow(c, 2, 3);
         }},
        {502, [](HatchCanvas& c) { c.stampAcross(502, 4, 40, 7); }},
        {503, twoRows(dashRow, 5, 3)},
        {504, [](HatchCanvas& c) { c.stampAcross(504, 4, 40, 7); }},
        {505, twoRows(strokePairRow, 5, 3)},
        {506, oneRow(chevronPairRow, 5)},
        {507, twoRows(arcRow, 5, 4)},
        {508, grounds.at(401)}, // siltation shows the amphibolite's pattern
        {509, karst},
        {510,
         [](HatchCanvas& c) {
             // The places are (46, 10), (102, 10) and (74, 23), the third midway below the first
             // two.
             c.stamp(kSalt, {{c.r3() - 10, 10}, {2 * c.r3() - 10, 10}, {c.r2() - 10, c.b3() + 10}});
         }},
        {511, oneRow(barsGlyphRow, 3)},
        {512, twoRows(tickRow, 4, 7)},
        {513, caverns},
        {514, twoRows(hookRow, 5, 5)},
        {515, [](HatchCanvas& c) { c.dotField(3); }},
        {516, twoRows(rectangleRow, 3, 3)},
        {517, [](HatchCanvas& c) { c.stampAcross(517, 3, 45, 10); }},
        {518, oneRow(slantStrokeGroup, 4)},
        {519, oneRow(doubleBarRow, 4)},
        {520,
         [](HatchCanvas& c) {
             c.stamp(520, {{c.r3() - 10, 10}, {2 * c.r3() - 10, 10}});
         }},
        {521, oneRow(filledBarRow, 4)},
        {522, oneRow(crossedCircleRow, 3)},
    });
}

} // namespace kv
