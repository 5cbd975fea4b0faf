/*
 * Fills the map with the drawers of the ground codes from 101 to 408. Lattices and grids run until
 * they have passed the frame's right edge, glyph rocks repeat a small line figure in boxes at
 * mostly fixed pixels, and symbol rocks stamp pictures. glyphLines turns a shape and a box into
 * segments, and the row helpers decide where the boxes go. Small closures bind each helper to its
 * step, shape or key, so that each table entry takes just a canvas.
 */
#include "ui/hatches/hatch_patterns.h"

namespace kv {
namespace {

// ---- Lattices and grids: they follow the frame size.

void crossLattice(HatchCanvas& canvas, int step)
{
    // Each line leans `reach` pixels to either side of its centre c. At step 15 the first pair
    // joins (20, 0) to (-20, 39) and (-20, 0) to (20, 39), so the lattice enters from beyond the
    // left edge and leaves no bare corner.
    const int reach = step + 5;
    for (int c = 0;; c += step) {
        canvas.lines(
            {{c + reach, 0, c - reach, canvas.bottom()}, {c - reach, 0, c + reach, canvas.bottom()}});
        // Tested after drawing, so at least one pair appears. For a right edge of 169 and step 15
        // the last centre is 165, as 180 passes 174. The step must be positive, or the loop would
        // not end.
        if (c + step >= canvas.right() + 5) {
            return;
        }
    }
}

void diagonalLattice(HatchCanvas& canvas, int step)
{
    const int reach = step + 5;
    for (int c = 0;; c += step) {
        // One direction only, falling to the right: at step 30 the first line runs from (-35, 0)
        // to (35, 39).
        canvas.line(c - reach, 0, c + reach, canvas.bottom());
        if (c + step >= canvas.right() + 5) {
            return;
        }
    }
}

// A square grid with a small ring in every cell; the last lines lie past the picture.
void dottedGrid(HatchCanvas& canvas, int step)
{
    for (int v = step;; v += step) {
        // One loop serves both directions, so the horizontal lines go on down to the width's limit
        // and those below the picture are clipped.
        canvas.lines({{v, 0, v, canvas.bottom()}, {0, v, canvas.right(), v}});
        if (v >= canvas.right() + 5) {
            break;
        }
    }
    // At step 15 the ring rows end at y 7, 22 and 37. The first ring fills the box from (7, 3) to
    // (10, 7), near the middle of its cell.
    for (int y = 7; y - 7 < canvas.bottom(); y += step) {
        for (int x = 0; x < canvas.right() + 5; x += step) {
            canvas.ring(hatchBox(x + step / 2, y - 4, x + step / 2 + 3, y));
        }
    }
}

// Five dashed lines a quarter of the height apart; the last lies below the picture.
void dashedLines(HatchCanvas& canvas)
{
    for (int k = 0; k <= 4; ++k) {
        const int y = 5 + k * canvas.b4();
        canvas.line(0, y, canvas.right(), y, Qt::DashLine);
    }
}

// ---- Glyphs: each is one path in a box.

enum class Glyph {
    Corner,
    BackCorner,
    Chevron,
    BarredChevron,
    Caret,
    Fork,
    BarredFork,
    Root,
    Zigzag,
    Cross,
    Asterisk,
    Plus,
    Gate,
    Wing,
    Tee,
};

// Works out the segments from the box's corners and its centre, halved in whole pixels: a box from
// (10, 5) to (20, 15) has its centre at (15, 10).
std::vector<QLine> glyphLines(Glyph glyph, const QRect& box)
{
    const int x1 = box.left();
    const int y1 = box.top();
    const int x2 = box.right();
    const int y2 = box.bottom();
    const int cx = x1 + (x2 - x1) / 2;
    const int cy = y1 + (y2 - y1) / 2;
    const int t = (x2 - x1) / 3;
    switch (glyph) {
    case Glyph::Corner:
        return {{x1, y1, x2, y1}, {x1, y1, x1, y2}};
    case Glyph::BackCorner:
        return {{x2, y1, x2, y2}, {x2, y2, x1, y2}};
    case Glyph::Chevron:
        return {{x1, y1, cx, y2}, {cx, y2, x2, y1}};
    case Glyph::BarredChevron:
        return {{x1, y1, cx, y2}, {cx, y2, x2, y1}, {x1, cy, x2, cy}};
    case Glyph::Caret:
        return {{cx, y1, x1, y2}, {cx, y1, x2, y2}};
    case Glyph::Fork:
        return {{x1, y1, cx, cy}, {cx, cy, x2, y1}, {cx, cy, cx, y2}};
    case Glyph::BarredFork:
        return {{x1, y1, cx, cy}, {cx, cy, x2, y1}, {cx, cy, cx, y2}, {x1, cy, x2, cy}};
    case Glyph::Root:
        return {{cx, y1, cx, cy}, {cx, cy, x2, y2}, {cx, cy, x1, y2}};
    case Glyph::Zigzag:
        return {{x1, y1, x2, y1}, {x2, y1, x1, y2}, {x1, y2, x2, y2}};
    case Glyph::Cross:
        return {{x1, y1, x2, y2}, {x2, y1, x1, y2}};
    case Glyph::Asterisk:
        return {{x1, y1, x2, y2}, {x2, y1, x1, y2}, {cx, y1, cx, y2}};
    case Glyph::Plus:
        return {{x1, cy, x2, cy}, {cx, y1, cx, y2}};
    case Glyph::Gate:
        return {{x1, y1, x2, y1}, {x1, y1, x1, y2}, {x2, y1, x2, y2}};
    case Glyph::Wing:
        // A V whose upper ends carry flat arms. In a box from x 5 to 35, t is 10: the arms cover 5
        // to 15 and 25 to 35, and the legs meet at x 20. If the width is no multiple of three, the
        // right arm takes the remainder.
        return {
            {x1, y1, x1 + t, y1}, {x1 + 2 * t, y1, x2, y1}, {x1 + t, y1, cx, y2}, {x1 + 2 * t, y1, cx, y2}};
    case Glyph::Tee:
        return {{x1, y1, x2, y1}, {cx, y1, cx, y2}};
    }
    // Reached only by a value that is none of the enumerators; an empty list then draws nothing.
    return {};
}

void glyph(HatchCanvas& canvas, Glyph shape, const QRect& box)
{
    canvas.lines(glyphLines(shape, box));
}

void glyphs(HatchCanvas& canvas, Glyph shape, std::initializer_list<QRect> boxes)
{
    for (const QRect& box : boxes) {
        glyph(canvas, shape, box);
    }
}

// The glyphs of the lavas and tuffs: five in a row above, four in a row below, shifted by half.
void glyphRows(HatchCanvas& canvas, Glyph shape)
{
    // Left edges at x 10, 45, 80, 115 and 150.
    for (int k = 0; k < 5; ++k) {
        glyph(canvas, shape, hatchBox(10 + 35 * k, 5, 20 + 35 * k, 15));
    }
    // Left edges at x 20, 55, 90 and 125, ten to the right of the row above.
    for (int k = 0; k < 4; ++k) {
        glyph(canvas, shape, hatchBox(20 + 35 * k, 20, 30 + 35 * k, 30));
    }
}

void tuff(HatchCanvas& canvas, Glyph shape)
{
    // The rings follow the frame while the glyphs keep fixed places, so another frame size shifts
    // one against the other.
    canvas.dotField(5);
    glyphRows(canvas, shape);
}

// Gneiss: four glyphs above, three below between them.
void gneiss(HatchCanvas& canvas, Glyph shape)
{
    for (int row = 1; row <= 2; ++row) {
        // Row 1 has boxes from x 5 to 35 and y 7 to 17, row 2 from x 25 to 55 and y 22 to 32, both
        // repeating every 45.
        for (int k = 0; k < 5 - row; ++k) {
            glyph(canvas, shape,
                  hatchBox(20 * row - 15 + 45 * k, 15 * row - 8, 20 * row + 15 + 45 * k, 15 * row + 2));
        }
    }
}

// ---- The intrusive rocks repeat every 60 pixels at fixed places.

// Three small glyphs above and two below between them.
void fiveSmallGlyphs(HatchCanvas& canvas, Glyph shape)
{
    for (const int x : {20, 80, 140}) {
        glyph(canvas, shape, hatchBox(x, 5, x + 10, 15));
    }
    // 50 and 110 lie halfway between the columns of the upper row.
    for (const int x : {50, 110}) {
        glyph(canvas, shape, hatchBox(x, 20, x + 10, 30));
    }
}

// Six small pluses in two rows and a large glyph in each of the two gaps.
void porphyry(HatchCanvas& canvas, Glyph large)
{
    for (const int x : {20, 80, 140}) {
        glyph(canvas, Glyph::Plus, hatchBox(x, 5, x + 10, 15));
        glyph(canvas, Glyph::Plus, hatchBox(x, 20, x + 10, 30));
    }
    // The small pluses leave x 30 to 80 and 90 to 140 free; the large boxes are centred there, at
    // x 55 and 115.
    glyphs(canvas, large, {hatchBox(45, 10, 65, 30), hatchBox(105, 10, 125, 30)});
}

void gabbroDiorite(HatchCanvas& canvas)
{
    for (const int x : {20, 80, 140}) {
        glyph(canvas, Glyph::Zigzag, hatchBox(x, 5, x + 10, 15));
        // The lower edge follows the frame, y 34 at a bottom of 39, unlike the other glyphs here;
        // a much lower frame would turn the box upside down.
        glyph(canvas, Glyph::Zigzag, hatchBox(x, 22, x + 10, canvas.bottom() - 5));
    }
    glyphs(canvas, Glyph::Cross, {hatchBox(50, 12, 60, 25), hatchBox(110, 12, 120, 25)});
}

// ---- Fill grounds: a lattice with two white triangles over it; the white brush stays.

void fillGrounds(HatchCanvas& canvas)
{
    // The lattice must come first, as the white triangles blank it out inside their outlines. A
    // feature mark that sets no brush, such as the rectangles of 516, is then filled white as
    // well.
    crossLattice(canvas, 15);
    canvas.setSolidBrush(Qt::white);
    canvas.polygon({{25, 30}, {15, 10}, {45, 10}, {25, 30}});
    canvas.polygon({{80, 30}, {120, 30}, {100, 10}, {80, 30}});
}

// A wall of blocks joined by triple seams.
void marble(HatchCanvas& canvas)
{
    const int t = canvas.bottom() / 3;
    std::vector<QLine> lines{{0, t, canvas.right(), t}, {0, 2 * t, canvas.right(), 2 * t}};
    forEachBondPlace(canvas, [&](int x, int top) {
        // The pen is 2 wide, so strokes 2 apart touch and show as one thick bar between the
        // blocks.
        for (const int seam : {x, x + 2, x + 4}) {
            lines.emplace_back(seam, top, seam, top + t);
        }
    });
    canvas.lines(lines);
}

} // namespace

void addRockPatterns(HatchPatterns& patterns)
{
    // The symbol rocks spread four pictures across the width.
    const auto fourSymbols = [](int key) { return [key](HatchCanvas& c) { c.stampAcross(key, 4, 40, 7); }; };
    // The inner closure copies the step and the function pointer, because it is kept in the map
    // and called after these locals are gone.
    const auto withDashes = [](int step, void (*lattice)(HatchCanvas&, int)) {
        return [step, lattice](HatchCanvas& c) {
            lattice(c, step);
            dashedLines(c);
        };
    };
    const auto glyphRock = [](Glyph shape) { return [shape](HatchCanvas& c) { glyphRows(c, shape); }; };
    const auto tuffRock = [](Glyph shape) { return [shape](HatchCanvas& c) { tuff(c, shape); }; };
    patterns.insert({
        {101, fillGrounds},
        {102, withDashes(15, crossLattice)},
        {103, [](HatchCanvas& c) { crossLattice(c, 15); }},
        {104, withDashes(30, diagonalLattice)},
        {106, [](HatchCanvas& c) { crossLattice(c, 30); }},
        {201, gabbroDiorite},
        {202, [](HatchCanvas& c) { fiveSmallGlyphs(c, Glyph::Plus); }},
        {203, [](HatchCanvas& c) { porphyry(c, Glyph::Plus); }},
        {204, [](HatchCanvas& c) { porphyry(c, Glyph::Cross); }},
        {205, [](HatchCanvas& c) { porphyry(c, Glyph::Asterisk); }},
        {206, [](HatchCanvas& c) { fiveSmallGlyphs(c, Glyph::Cross); }},
        {207,
         [](HatchCanvas& c) {
             glyphs(c, Glyph::Gate,
                    {hatchBox(20, 5, 40, 15), hatchBox(80, 5, 100, 15), hatchBox(60, 25, 80, 35),
                     hatchBox(120, 25, 140, 35)});
         }},
        {208,
         [](HatchCanvas& c) {
             // The upper gaps are uneven, 60 and then 65, as the third figure starts at x 150.
             glyphs(c, Glyph::Asterisk,
                    {hatchBox(25, 5, 35, 15), hatchBox(85, 5, 95, 15), hatchBox(150, 5, 160, 15),
                     hatchBox(60, 20, 70, 30), hatchBox(110, 20, 120, 30)});
         }},
        {301, [](HatchCanvas& c) { c.stampAcross(301, 3, 45, 5); }},
        {302, glyphRock(Glyph::Corner)},
        {303, glyphRock(Glyph::Chevron)},
        {304, glyphRock(Glyph::BarredFork)},
        {305, glyphRock(Glyph::Fork)},
        {306, tuffRock(Glyph::Caret)},
        {307, tuffRock(Glyph::Root)},
        {308, tuffRock(Glyph::BackCorner)},
        {309,
         [](HatchCanvas& c) {
             // Borrows the picture of 301, but 5 further left and 2 lower: x 6, 62 and 118 at y 7,
             // with the rings drawn over it.
             c.stampAcross(301, 3, 50, 7);
             c.dotField(5);
         }},
        {310, tuffRock(Glyph::BarredChevron)},
        {311, fourSymbols(311)},
        {312, fourSymbols(312)},
        {401, fourSymbols(401)},
        {402, [](HatchCanvas& c) { gneiss(c, Glyph::Wing); }},
        {403, [](HatchCanvas& c) { gneiss(c, Glyph::Tee); }},
        {404, [](HatchCanvas& c) { dottedGrid(c, 15); }},
        {405, fourSymbols(405)},
        {406, marble},
        {407, fourSymbols(407)},
        {408, fourSymbols(408)},
    });
    // Has to follow the insert, since at() throws while 102 is absent. The drawer is copied, so
    // replacing 102 later would not change 105.
    patterns.emplace(105, patterns.at(102)); // stabilised sandy grounds keep the hydraulic fill's pattern
}

} // namespace kv
