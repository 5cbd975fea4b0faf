/*
 * Draws the hatches of sedimentary rocks and enters them in the pattern table under the keys 1 to
 * 38. Each entry is a function that paints a whole picture on the HatchCanvas it is given, and
 * that canvas is all the helpers share. Entries combine canvas calls with row helpers, which take
 * a row counted from 1 and work out their own heights. Patterns laid in a brick bond pass
 * forEachBondPlace a callback that draws one mark. Canvas measures are mixed with fixed pixels, so
 * a picture does not scale evenly with its canvas.
 */
#include "ui/hatches/hatch_patterns.h"

namespace kv {

// Calls `draw` five times: at r3 and 2 * r3 for top 0, the same for top 2 * b3, and last at r2 for
// the middle band. The calls are over when it returns, so a callback may capture locals by
// reference. An empty `draw` would throw.
void forEachBondPlace(const HatchCanvas& canvas, const std::function<void(int x, int top)>& draw)
{
    const int b3 = canvas.b3();
    for (const int top : {0, 2 * b3}) {
        draw(canvas.r3(), top);
        draw(2 * canvas.r3(), top);
    }
    draw(canvas.r2(), b3);
}

namespace {

// Short strokes falling to the right across course line `row`.
void slashRow(HatchCanvas& canvas, int count, int row)
{
    // A count of 0 must not reach the division below.
    if (count < 1) {
        return;
    }
    // The 15 comes off after the whole-number division, so the row closes up towards the left.
    // With right() at 180 and 3 strokes the step is 45, and the strokes start at 40, 85 and 130.
    const int step = canvas.right() / count - 15;
    const int y = row * canvas.b4();
    for (int k = 1; k <= count; ++k) {
        canvas.line(k * step - 5, y - 3, k * step + 8, y + 3);
    }
}

// Small triangles in course `row`, pointing down and up by turns; at most five to a course.
void alternatingTriangleRow(HatchCanvas& canvas, int count, int row)
{
    if (count < 1) {
        return;
    }
    // The step follows the full count, even where the cap of five draws fewer. With right() at 180
    // and a count of 4 it is 40, which puts the triangles at 40, 80, 120 and 160.
    const int step = canvas.right() / count - 5;
    const int top = (row - 1) * canvas.b4() + 3;
    const int bottom = row * canvas.b4() - 3;
    for (int i = 0; i < std::min(count, 5); ++i) {
        const int x = (i + 1) * step;
        if (i % 2 == 0) {
            canvas.closedOutline({{x, top}, {x + 6, top}, {x + 3, bottom}});
        } else {
            canvas.closedOutline({{x + 3, top}, {x, bottom}, {x + 6, bottom}});
        }
    }
}

// Rings `size` pixels square at the top of band `row`: pebbles (10) and gravel (7).
void ringRow(HatchCanvas& canvas, int count, int row, int size)
{
    if (count < 1) {
        return;
    }
    // With right() at 180, 4 rings of size 10 get a step of 35, and the first box runs from 36 to
    // 45. The + 1 on the left and top edges alone makes that `size` pixels, both ends counted.
    const int step = canvas.right() / count - 10;
    const int top = (row - 1) * canvas.b3();
    for (int k = 1; k <= count; ++k) {
        canvas.ring(hatchBox(k * step + 1, top + 1, k * step + size, top + size));
    }
}

// Three rings between rows of four stagger the middle band: with right() at 180 its step is 50
// against 35 above and below.
void pebbleField(HatchCanvas& canvas, int size)
{
    ringRow(canvas, 4, 1, size);
    ringRow(canvas, 3, 2, size);
    ringRow(canvas, 4, 3, size);
}

// Cups 10 wide side by side along the top of band `row`, up to the first that reaches the right.
void cupRow(HatchCanvas& canvas, int row)
{
    const int y = (row - 1) * canvas.b3();
    // The test comes after the drawing, so there is at least one cup and the last may pass the
    // right edge: with right() at 175 it spans 170 to 180.
    for (int x = 0;; x += 10) {
        canvas.cup(hatchBox(x, y - 7, x + 10, y + 7));
        if (x + 10 >= canvas.right()) {
            return;
        }
    }
}

// Unlike alternatingTriangleRow, all triangles point up and the count has no cap. With right() at
// 180 and 5 triangles the step is 33, and the first base runs from 33 to 39.
void smallTriangleRow(HatchCanvas& canvas, int count, int row)
{
    if (count < 1) {
        return;
    }
    const int step = canvas.right() / count - 3;
    const int top = (row - 1) * canvas.b4() + 3;
    const int bottom = row * canvas.b4() - 3;
    for (int k = 1; k <= count; ++k) {
        const int x = k * step;
        canvas.closedOutline({{x + 3, top}, {x, bottom}, {x + 6, bottom}});
    }
}

// The small lenses of coal between the arcs, two or three to a band at their own places.
void coalLensRow(HatchCanvas& canvas, int row)
{
    const int r3 = canvas.r3();
    const int r5 = canvas.r5();
    const int top = (row - 1) * canvas.b3() + 3;
    const int bottom = row * canvas.b3() - 3;
    // Height and width are settled here, so the cases below choose only left edges. A row outside
    // 1 to 3 draws nothing.
    auto lenses = [&](std::initializer_list<int> lefts) {
        for (const int x : lefts) {
            canvas.ring(hatchBox(x, top, x + 5, bottom));
        }
    };
    switch (row) {
    case 1:
        lenses({r5, r3 + 25});
        break;
    case 2:
        lenses({r3, r3 + 50});
        break;
    case 3:
        lenses({r5, r3 + 25, r3 + 65});
        break;
    default:
        break;
    }
}

// Two blocks of stone, the second lower and 30 pixels to the right of the first.
void blockPair(HatchCanvas& canvas, int a)
{
    const int b4 = canvas.b4();
    canvas.closedOutline({{a + 17, b4 - 3}, {a + 25, b4 - 3}, {a + 25, b4 + 10}, {a + 12, b4 + 5}});
    // The same outline as the first, moved 30 right and 10 down; a change to one needs the same
    // change in the other.
    canvas.closedOutline({{a + 47, b4 + 7}, {a + 55, b4 + 7}, {a + 55, b4 + 20}, {a + 42, b4 + 15}});
}

void loessStrokes(HatchCanvas& canvas)
{
    for (int k = 0; k < 5; ++k) {
        const int x = 15 + 35 * k;
        canvas.lines({{x, 5, x, 15}, {x, 20, x, 30}});
    }
    for (int i = 1; i <= 4; ++i) {
        // Gives 30, 70, 100 and 140. The first two terms alone would give 30, 70, 110 and 150, and
        // the rest takes 10 off the last two. Each stroke so falls between two of the columns
        // above, which stand at 15, 50, 85, 120 and 155.
        const int x = 30 * i + 10 * (i - 1) + (i < 3 ? 10 : 0) - 10;
        canvas.line(x, 15, x, 25);
    }
}

// The two pairs of arcs and the blob with its tail of the top and bottom band of siltstone.
void siltstoneBand(HatchCanvas& canvas, int top)
{
    const int r2 = canvas.r2();
    const int r3 = canvas.r3();
    // `top` is a height in pixels, not a row number as in the row helpers. The arcs end 2 pixels
    // short of the next band.
    const int bottom = top + canvas.b3() - 2;
    canvas.rightHalfArc(hatchBox(r3 - 5, top + 1, r3 + 5, bottom));
    canvas.rightHalfArc(hatchBox(r3 + 37, top + 1, r3 + 47, bottom));
    canvas.leftHalfArc(hatchBox(r3 + 7, top + 1, r3 + 17, bottom));
    canvas.leftHalfArc(hatchBox(r3 + 49, top + 1, r3 + 59, bottom));
    canvas.ring(hatchBox(r2, top + 6, r2 + 4, top + canvas.b3() - 6));
    canvas.line(r2, top + 6, r2 - 2, top + canvas.b3() - 4);
}

void siltstone(HatchCanvas& canvas)
{
    const int b3 = canvas.b3();
    const int r3 = canvas.r3();
    canvas.bandLines();
    siltstoneBand(canvas, 0);
    // The middle band has a single pair of arcs, whose boxes meet at r3 + 30, and its insets are 2
    // above and 3 below, so siltstoneBand cannot draw it.
    canvas.rightHalfArc(hatchBox(r3 + 20, b3 + 2, r3 + 30, 2 * b3 - 3));
    canvas.leftHalfArc(hatchBox(r3 + 30, b3 + 2, r3 + 40, 2 * b3 - 3));
    canvas.ring(hatchBox(r3 + 2, b3 + 6, r3 + 6, 2 * b3 - 6));
    canvas.ring(hatchBox(2 * r3 - 7, b3 + 6, 2 * r3 - 4, 2 * b3 - 6));
    canvas.line(r3 + 2, b3 + 6, r3, 2 * b3 - 3);
    canvas.line(2 * r3 - 7, b3 + 6, 2 * r3 - 9, 2 * b3 - 3);
    siltstoneBand(canvas, 2 * b3);
}

void gypsum(HatchCanvas& canvas)
{
    const int b3 = canvas.b3();
    canvas.bandLines();
    forEachBondPlace(canvas, [&](int x, int top) {
        const int half = top == 2 * b3 ? 13 : 10; // the cups of the bottom band are wider
        canvas.cup(hatchBox(x - half, top - 3, x + half, top + b3));
    });
}

// Arc pairs in a brick bond, with the small marks of each band between them: coal lenses or sand.
void arcBond(HatchCanvas& canvas, const std::function<void(HatchCanvas&, int row)>& marks)
{
    const int b3 = canvas.b3();
    canvas.bandLines();
    forEachBondPlace(canvas, [&](int x, int top) { canvas.halfArcPair(x - 15, top + 1, top + b3 - 2); });
    // Rows count from 1 here, while forEachBondPlace hands out tops in pixels; `marks` must accept
    // 1 to 3.
    for (int row = 1; row <= 3; ++row) {
        marks(canvas, row);
    }
}

void conglomerate(HatchCanvas& canvas)
{
    const int right = canvas.right();
    const int bottom = canvas.bottom();
    canvas.ring(hatchBox(15, 7, 55, 20));
    // Set only after the ring, for the polygon, and cleared at the end so that it does not carry
    // over to whatever is drawn next on this canvas.
    canvas.setHatchBrush();
    canvas.polygon({{10, bottom},
                    {60, bottom - 15},
                    {80, 25},
                    {right, 10},
                    {right, 20},
                    {70, 30},
                    {50, bottom - 5},
                    {30, bottom},
                    {10, bottom}});
    canvas.clearBrush();
}

void boulders(HatchCanvas& canvas)
{
    // The top edge of each triangle and its third corner, 5 pixels right of the edge's left end.
    struct Boulder
    {
        int left, right, top, corner;
    };
    const int b4 = canvas.b4();
    // Heights hang on b4, while the horizontal places are fixed. With b4 at 10 the first entry
    // gives the corners (5, 7), (25, 7) and (10, 13). Each `corner` is greater than its `top`, so
    // the triangles point down.
    const Boulder boulders[] = {
        {5, 25, b4 - 3, b4 + 3},     {35, 50, b4 + 5, b4 + 15},    {5, 25, b4 + 15, b4 + 20},
        {55, 75, b4 + 15, b4 + 25},  {80, 100, b4 - 3, b4 + 3},    {80, 100, b4 + 10, b4 + 20},
        {115, 135, b4 + 5, b4 + 10}, {115, 135, b4 + 15, b4 + 20},
    };
    for (const Boulder& b : boulders) {
        canvas.closedOutline({{b.left, b.top}, {b.right, b.top}, {b.left + 5, b.corner}});
    }
}

void fineDotRow(HatchCanvas& canvas, int row)
{
    // The 7 sets only the spacing; ten dots are drawn. With right() at 180 the step is 15, and the
    // last box runs from 151 to 153.
    const int step = canvas.right() / 7 - 10;
    const int top = (row - 1) * canvas.b3();
    for (int j = 1; j <= 10; ++j) {
        canvas.ring(hatchBox(j * step + 1, top + 4, j * step + 3, top + 6));
    }
}

void slantRow(HatchCanvas& canvas, int count, int row)
{
    const int b3 = canvas.b3();
    for (int k = 0; k < count; ++k) {
        // Each row starts 20 further left than the one above: rows 1, 2 and 3 begin at 40, 20 and
        // 0.
        const int x = 60 - 20 * row + 30 * k;
        canvas.line(x, (row - 1) * b3, x - 7, row * b3);
    }
}

void moraineRings(HatchCanvas& canvas)
{
    // One step serves all three bands, so the rings stand in straight columns.
    const int step = canvas.r3() - 20;
    for (int row = 1; row <= 3; ++row) {
        const int top = (row - 1) * canvas.b3();
        for (int k = 1; k <= 3; ++k) {
            canvas.ring(hatchBox(k * step + 1, top + 3, k * step + 9, top + 9));
        }
    }
}

// Lines 20 apart falling from the upper right to the lower left: loams and, dashed, sandy loams.
void diagonalHatching(HatchCanvas& canvas, Qt::PenStyle style)
{
    // A line ends at the bottom right below the top end of the line before it, since both the step
    // and the slant are 20.
    for (int x = 0; x < canvas.right(); x += 20) {
        canvas.line(x + 20, 0, x, canvas.bottom(), style);
    }
}

// Opoka and tripoli: a small mark three times in the top and bottom band and twice in the middle.
void smallMarkBands(HatchCanvas& canvas, int key, int drop)
{
    canvas.bandLines();
    canvas.stampAcross(key, 3, 25, drop);
    canvas.stampAcross(key, 2, 40, canvas.b3() + drop);
    canvas.stampAcross(key, 3, 25, 2 * canvas.b3() + drop);
}

void sand(HatchCanvas& canvas, int dotSize, int letterKey)
{
    canvas.dotField(dotSize);
    // The letter goes on after the dots, which would otherwise be drawn over it.
    canvas.stamp(letterKey, {{canvas.r2() - 5, canvas.bottom() / 2 - 5}});
}

// The pictures step by their height, so they overlap by a few blank columns.
void peat(HatchCanvas& canvas)
{
    constexpr int kPeat = 35;
    const int step = canvas.symbolSize(kPeat).height();
    // The places are step + 10 apart: a symbol 30 high gives 15, 55, 95 and 135.
    canvas.stamp(kPeat, {{15, 5}, {step + 25, 5}, {2 * step + 35, 5}, {3 * step + 45, 5}});
}

void calcareousTuffite(HatchCanvas& canvas)
{
    const int b3 = canvas.b3();
    int joint = 0; // the strokes lean by turns through all three bands
    for (int band = 0; band < 3; ++band) {
        const int top = band * b3;
        const int bottom = top + b3;
        canvas.line(0, top, canvas.right(), top);
        for (int o = 30; o <= 150; o += 30) {
            const int x = band == 1 ? o + 15 : o;
            canvas.line(x, top, x, bottom);
            // `joint` is not reset for a new band. Five joints to a band is an odd number, so the
            // middle band starts at 5 and leans the other way from the bands around it. The stroke
            // keeps to the middle third of the 30-pixel block left of its joint.
            if (joint++ % 2 == 0) {
                canvas.line(x - 10, top + 4, x - 20, bottom - 4);
            } else {
                canvas.line(x - 20, top + 4, x - 10, bottom - 4);
            }
        }
    }
}

void rubble(HatchCanvas& canvas)
{
    for (int k = 0; k < 6; ++k) {
        const int x = 30 * k;
        canvas.polygon({{10 + x, 5}, {5 + x, 15}, {15 + x, 15}, {10 + x, 5}});
    }
    // These point down at 25, 55 and so on to 145, midway between the upward ones at 10, 40 and so
    // on to 160, hence one fewer.
    for (int k = 0; k < 5; ++k) {
        const int x = 30 * k;
        canvas.polygon({{25 + x, 30}, {20 + x, 20}, {30 + x, 20}, {25 + x, 30}});
    }
}

} // namespace

void addSedimentaryPatterns(HatchPatterns& patterns)
{
    // Entries 11 and 13 capture this by value: they outlive the call, and a reference to a local
    // would dangle. A gap of 0 draws single joints, a gap of 5 double ones.
    const auto bondLines = [](HatchCanvas& c, int pairGap) {
        c.bandLines();
        forEachBondPlace(c, [&](int x, int top) {
            c.line(x, top, x, top + c.b3());
            if (pairGap > 0) {
                c.line(x + pairGap, top, x + pairGap, top + c.b3());
            }
        });
    };
    // Functions that need only the canvas stand as they are; lambdas fix the further arguments of
    // the others. An entry that stamps a symbol uses its own key for it, so renumbering such an
    // entry means changing both numbers.
    patterns.insert({
        {1, siltstone},
        {2,
         [](HatchCanvas& c) {
             c.bandLines();
             forEachBondPlace(c,
                              [&](int x, int top) { c.dome(hatchBox(x - 7, top + 8, x + 7, top + c.b3())); });
         }},
        {3,
         [](HatchCanvas& c) {
             c.courseLines();
             slashRow(c, 4, 1);
             slashRow(c, 2, 2);
             slashRow(c, 3, 3);
         }},
        {4,
         [](HatchCanvas& c) {
             c.courseLines();
             for (int row = 1; row <= 4; ++row) {
                 alternatingTriangleRow(c, row % 2 == 1 ? 5 : 4, row);
             }
         }},
        {5, boulders},
        {6, [](HatchCanvas& c) { pebbleField(c, 10); }},
        {7, gypsum},
        {8, [](HatchCanvas& c) { c.courseLines(); }},
        {9,
         [](HatchCanvas& c) {
             c.bandLines();
             for (int row = 1; row <= 3; ++row) {
                 cupRow(c, row);
             }
         }},
        {10, [](HatchCanvas& c) { pebbleField(c, 7); }},
        {11, [bondLines](HatchCanvas& c) { bondLines(c, 5); }},
        {12,
         [](HatchCanvas& c) {
             smallTriangleRow(c, 7, 1);
             smallTriangleRow(c, 5, 2);
             smallTriangleRow(c, 7, 3);
         }},
        {13, [bondLines](HatchCanvas& c) { bondLines(c, 0); }},
        {14,
         [](HatchCanvas& c) {
             c.stampAcross(14, 3, 30, 3);
             c.stampAcross(14, 4, 30, c.b3());
             c.stampAcross(14, 3, 30, 2 * c.b3());
         }},
        {15,
         [](HatchCanvas& c) {
             c.bandLines();
             forEachBondPlace(c, [&](int x, int top) { c.stamp(15, {{x - 10, top}}); });
         }},
        {16, [](HatchCanvas& c) { arcBond(c, coalLensRow); }},
        {17,
         [](HatchCanvas& c) {
             // The last pair stands closer than the second: the blocks span 12 to 55, 72 to 115
             // and 122 to 165.
             for (const int a : {0, 60, 110}) {
                 blockPair(c, a);
             }
         }},
        {18, conglomerate},
        {19, loessStrokes},
        {20, [](HatchCanvas& c) { c.brickRows(7, 10); }},
        {21,
         [](HatchCanvas& c) {
             c.bandLines();
             for (int row = 1; row <= 3; ++row) {
                 slantRow(c, 5, row);
             }
         }},
        {22, [](HatchCanvas& c) { smallMarkBands(c, 22, 2); }},
        {23, [](HatchCanvas& c) { sand(c, 7, 23); }},
        {24, [](HatchCanvas& c) { sand(c, 6, 24); }},
        {25, [](HatchCanvas& c) { sand(c, 5, 25); }},
        {26, [](HatchCanvas& c) { sand(c, 3, 26); }},
        {27, [](HatchCanvas& c) { sand(c, 4, 27); }},
        {28, [](HatchCanvas& c) { arcBond(c, fineDotRow); }},
        {29, [](HatchCanvas& c) { c.stampAcross(29, 3, 50, 5); }},
        {30,
         [](HatchCanvas& c) {
             c.stamp(30, {{10, 5}, {10 + c.r3(), 5}, {10 + 2 * c.r3(), 5}});
         }},
        {31, [](HatchCanvas& c) { diagonalHatching(c, Qt::SolidLine); }},
        {32,
         [](HatchCanvas& c) {
             diagonalHatching(c, Qt::SolidLine);
             // The rings follow the hatching so that they lie on top of its lines.
             moraineRings(c);
         }},
        {33, [](HatchCanvas& c) { diagonalHatching(c, Qt::DashLine); }},
        {34,
         [](HatchCanvas& c) {
             diagonalHatching(c, Qt::DashLine);
             moraineRings(c);
         }},
        {35, peat},
        {36, [](HatchCanvas& c) { smallMarkBands(c, 36, 3); }},
        {37, calcareousTuffite},
        {38, rubble},
    });
}

} // namespace kv
