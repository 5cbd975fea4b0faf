#!/usr/bin/env python3
"""Makes the CAD hatch pattern files and the line-type file from their readable source.

    make_cad_patterns.py SOURCE.txt PATTERN_FOLDER LINETYPE_FILE TILE_FOLDER

Each pattern of the source is a tile of the legend picture (pixels, y down) with motifs placed in
it. A motif is a set of segments; every segment becomes, with its copies in all the tiles, a family
of parallel dashed lines, and segments that fall on the same family share one line of the file.
The geometry is exact (rational) until the numbers are written.

TILE_FOLDER gets each pattern once more as a drawing of one rectangular repeat, for the CAD viewers
that fill a hatch by repeating such a drawing rather than by families of lines.
"""
import math
import os
import sys
from fractions import Fraction as F

# One pixel of the legend picture in pattern units: the picture of 170 x 40 pixels is 0.85 x 0.2,
# so at the usual scales of 15 to 25 a motif of 30 to 60 pixels repeats every 2 to 8 drawing units.
PIXEL = 0.005
# Vertices are kept on a half-pixel grid, so that every edge runs in a direction of small numbers.
GRID = 2
# A family of lines repeats along itself within REACH tiles; SEARCH bounds the look for such a direction.
REACH = 3
SEARCH = 24

# ---- Motif shapes: polylines in a unit box, y down. A closed shape repeats its first point.


def closed(*points):
    return [list(points) + [points[0]]]


OCTAGON = closed((0.3, 0), (0.7, 0), (1, 0.3), (1, 0.7), (0.7, 1), (0.3, 1), (0, 0.7), (0, 0.3))
RIGHT_ARC = [[(0, 0), (0.6, 0.2), (1, 0.5), (0.6, 0.8), (0, 1)]]  # bowed to the right: ")"
LEFT_ARC = [[(1, 0), (0.4, 0.2), (0, 0.5), (0.4, 0.8), (1, 1)]]  # "("
SHAPES = {
    "ring": OCTAGON,
    "square": closed((0, 0), (1, 0), (1, 1), (0, 1)),
    "rightarc": RIGHT_ARC,
    "leftarc": LEFT_ARC,
    # ")(" : two arcs bowed towards each other
    "arcpair": [[(0, 0), (0.3, 0.2), (0.5, 0.5), (0.3, 0.8), (0, 1)],
                [(1, 0), (0.7, 0.2), (0.5, 0.5), (0.7, 0.8), (1, 1)]],
    # a bowl hanging from its chord
    "cup": closed((0, 0), (1, 0), (0.9, 0.5), (0.7, 0.9), (0.3, 0.9), (0.1, 0.5)),
    # a dome standing on its base
    "dome": closed((0, 1), (0.1, 0.4), (0.3, 0.1), (0.7, 0.1), (0.9, 0.4), (1, 1)),
    "triangle": closed((0.5, 0), (1, 1), (0, 1)),
    "downtriangle": closed((0, 0), (1, 0), (0.5, 1)),
    # filled triangles: the outline and a stroke down the middle
    "solidtriangle": closed((0.5, 0), (1, 1), (0, 1)) + [[(0.5, 0), (0.5, 1)], [(0.25, 0.5), (0.75, 0.5)]],
    "soliddowntriangle": closed((0, 0), (1, 0), (0.5, 1)) + [[(0.5, 0), (0.5, 1)], [(0.25, 0.5), (0.75, 0.5)]],
    "tilde": [[(0, 0.7), (0.2, 0.2), (0.4, 0.2), (0.6, 0.8), (0.8, 0.8), (1, 0.3)]],
    "doubletilde": [[(0, 0.4), (0.2, 0), (0.4, 0), (0.6, 0.4), (0.8, 0.4), (1, 0)],
                    [(0, 1), (0.2, 0.6), (0.4, 0.6), (0.6, 1), (0.8, 1), (1, 0.6)]],
    # one period of a wave: rounded, and flat-topped for the stacked lines of slate
    "sine": [[(0, 0.5), (0.1, 0.15), (0.25, 0), (0.4, 0.15), (0.5, 0.5), (0.6, 0.85), (0.75, 1), (0.9, 0.85),
              (1, 0.5)]],
    "wave": [[(0, 0.5), (0.125, 0), (0.375, 0), (0.5, 0.5), (0.625, 1), (0.875, 1), (1, 0.5)]],
    "plus": [[(0, 0.5), (1, 0.5)], [(0.5, 0), (0.5, 1)]],
    "cross": [[(0, 0), (1, 1)], [(1, 0), (0, 1)]],
    "asterisk": [[(0, 0), (1, 1)], [(1, 0), (0, 1)], [(0.5, 0), (0.5, 1)]],
    "corner": [[(1, 0), (0, 0), (0, 1)]],
    "backcorner": [[(1, 0), (1, 1), (0, 1)]],
    "chevron": [[(0, 0), (0.5, 1), (1, 0)]],
    "barredchevron": [[(0, 0), (0.5, 1), (1, 0)], [(0, 0.5), (1, 0.5)]],
    "caret": [[(0, 1), (0.5, 0), (1, 1)]],
    "fork": [[(0, 0), (0.5, 0.5), (1, 0)], [(0.5, 0.5), (0.5, 1)]],
    "barredfork": [[(0, 0), (0.5, 0.5), (1, 0)], [(0.5, 0.5), (0.5, 1)], [(0, 0.5), (1, 0.5)]],
    "root": [[(0.5, 0), (0.5, 0.5), (1, 1)], [(0.5, 0.5), (0, 1)]],
    "zigzag": [[(0, 0), (1, 0), (0, 1), (1, 1)]],
    "gate": [[(0, 1), (0, 0), (1, 0), (1, 1)]],
    "wing": [[(0, 0), (1 / 3, 0), (0.5, 1), (2 / 3, 0), (1, 0)]],
    "tee": [[(0, 0), (1, 0)], [(0.5, 0), (0.5, 1)]],
    # a small mark of opoka: a caret with a longer right leg
    "hook": [[(0, 1), (0.5, 0), (1, 1)], [(0.5, 0), (0.5, -0.3)]],
    # the mark of tripoli: a tick with a short arm
    "tick": [[(0, 0), (0.4, 0.5), (1, 0)], [(0.4, 0.5), (0.4, 1)], [(0.4, 0.5), (0.9, 0.9)]],
    # salt: a bowl hanging from the band line with a cube inside
    "salt": closed((0, 0), (1, 0), (0.9, 0.6), (0.7, 0.9), (0.3, 0.9), (0.1, 0.6))
    + closed((0.35, 0.25), (0.65, 0.25), (0.65, 0.6), (0.35, 0.6)),
    # peat: three strokes across, three strokes down
    "peatrows": [[(0, 0), (1, 0)], [(0, 0.5), (1, 0.5)], [(0, 1), (1, 1)]],
    "peatcolumns": [[(0, 0), (0, 1)], [(0.5, 0), (0.5, 1)], [(1, 0), (1, 1)]],
    # a tuft of grass on its root with three blades beside it
    "tuft": [[(0, 0.15), (0.3, 0), (0.6, 0.15)], [(0.3, 0), (0.3, 1)], [(0.1, 0.45), (0.3, 0.35), (0.5, 0.45)],
             [(0.6, 0.9), (0.75, 0.3)], [(0.75, 0.9), (0.9, 0.3)], [(0.9, 0.9), (1.05, 0.3)]],
    # acid lava: short strokes standing round a centre
    "burst": [[(0, 0.2), (0.25, 0.35)], [(0.45, 0), (0.45, 0.3)], [(0.75, 0.3), (1, 0.1)],
              [(0, 0.6), (0.3, 0.6)], [(0.6, 0.6), (0.9, 0.6)], [(0.1, 1), (0.3, 0.8)],
              [(0.5, 0.75), (0.5, 1)], [(0.7, 0.8), (0.95, 1)]],
    # pumice: an oval and an open arc
    "oval": closed((0.2, 0), (0.8, 0), (1, 0.5), (0.8, 1), (0.2, 1), (0, 0.5)),
    "openarc": [[(1, 0.1), (0.6, 0), (0.1, 0.3), (0.1, 0.7), (0.6, 1), (1, 0.9)]],
    # slag: a flag and a bowl, the solid blobs of the picture
    "flag": closed((0, 1), (0.2, 0), (1, 0.6), (0.3, 0.5)) + [[(0.2, 0), (0.3, 0.5)]],
    "bowl": closed((0, 0), (0.5, 0.6), (1, 0), (0.9, 0.6), (0.5, 1), (0.1, 0.6)),
    "blob": closed((0, 0.5), (0.3, 0), (0.7, 0), (1, 0.5), (0.7, 1), (0.3, 1)) + [[(0.5, 0), (0.4, 1.4)]],
    # mylonite: a crushed star, its rays with small barbs
    "star": [[(0, 0), (1, 1)], [(1, 0), (0, 1)], [(0, 0.5), (1, 0.5)],
             [(0.15, 0.05), (0.25, 0.25)], [(0.85, 0.05), (0.75, 0.25)], [(0.15, 0.95), (0.25, 0.75)],
             [(0.85, 0.95), (0.75, 0.75)]],
    # hornfels: a wave of two arcs with a little zigzag under its crest
    "hornwave": [[(0, 0.6), (0.1, 0.2), (0.3, 0), (0.5, 0.2), (0.6, 0.6), (0.7, 1), (0.9, 1), (1, 0.6)],
                 [(0.2, 0.45), (0.27, 0.6), (0.33, 0.45), (0.4, 0.6)]],
    # letters of the sands
    "letterГ": [[(1, 0), (0, 0), (0, 1)]],
    "letterК": [[(0, 0), (0, 1)], [(1, 0), (0, 0.5), (1, 1)]],
    "letterМ": [[(0, 1), (0, 0), (0.5, 0.6), (1, 0), (1, 1)]],
    "letterП": [[(0, 1), (0, 0), (1, 0), (1, 1)]],
    "letterС": [[(1, 0.15), (0.7, 0), (0.3, 0), (0, 0.3), (0, 0.7), (0.3, 1), (0.7, 1), (1, 0.85)]],
}

# ---- The source.


def parse_source(path):
    """The patterns [(code, name, description, [(tile (w, h, shift), [(motif, args)])])] and the line
    types [(name, description, [dash])], in the source's order."""
    patterns, linetypes = [], []
    with open(path, encoding="utf-8") as source:
        for number, raw in enumerate(source, 1):
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            words = line.split()
            try:
                if words[0] == "pattern":
                    head, description = line[len("pattern"):].split(":", 1)
                    code, name = head.split()
                    patterns.append((int(code), name, description.strip(), []))
                elif words[0] == "linetype":
                    name, description = line[len("linetype"):].split(":", 1)
                    linetypes.append((name.strip(), description.strip(), []))
                elif words[0] == "dashes":
                    linetypes[-1][2].extend(F(w) for w in words[1:])
                elif words[0] == "tile":
                    shift = F(words[4]) if len(words) > 4 and words[3] == "shift" else F(0)
                    patterns[-1][3].append(((F(words[1]), F(words[2]), shift), []))
                else:
                    patterns[-1][3][-1][1].append((words[0], words[1:]))
            except (IndexError, ValueError) as fault:
                sys.exit(f"{path}:{number}: {fault!r}")
    return patterns, linetypes


def on_grid(value):
    return F(round(F(value) * GRID), GRID)


def shape_segments(shape, x, y, w, h):
    """The segments of a shape of the table drawn in the box."""
    segments = []
    for polyline in SHAPES[shape]:
        points = [(on_grid(x + F(px).limit_denominator(1000) * w), on_grid(y + F(py).limit_denominator(1000) * h))
                  for px, py in polyline]
        segments += zip(points, points[1:])
    return segments


def motif_segments(motif, args, tile):
    """The segments of one motif; the arguments are pixels of the picture."""
    w, h, _ = tile
    numbers = [F(a) for a in args]
    if motif == "hline":  # hline Y [DASH GAP]
        y = numbers[0]
        if len(numbers) == 3:
            return dashed_segment((0, y), (w, y), numbers[1], numbers[2])
        return [((F(0), y), (w, y))]
    if motif == "line":  # line X1 Y1 X2 Y2 [DASH GAP]
        start, end = (numbers[0], numbers[1]), (numbers[2], numbers[3])
        if len(numbers) == 6:
            return dashed_segment(start, end, numbers[4], numbers[5])
        return [(start, end)]
    if motif == "poly":  # poly X1 Y1 X2 Y2 ... : a closed outline
        points = list(zip(numbers[0::2], numbers[1::2]))
        points.append(points[0])
        return list(zip(points, points[1:]))
    if motif in SHAPES:  # SHAPE X Y W H
        return shape_segments(motif, *numbers[:4])
    raise ValueError(f"unknown motif {motif}")


def dashed_segment(start, end, dash, gap):
    """A stroke in whole dashes: as many dash-and-gap steps as fit, stretched to fill it exactly."""
    (x1, y1), (x2, y2) = start, end
    length = math.hypot(x2 - x1, y2 - y1)
    steps = max(1, round(length / float(dash + gap)))
    part = F(dash) / (dash + gap)
    pieces = []
    for k in range(steps):
        s, e = F(k, steps), F(k, steps) + part / steps
        pieces.append(((x1 + (x2 - x1) * s, y1 + (y2 - y1) * s), (x1 + (x2 - x1) * e, y1 + (y2 - y1) * e)))
    return pieces


# ---- Line families.


def extended_gcd(a, b):
    if b == 0:
        return (a, 1, 0) if a >= 0 else (-a, -1, 0)
    g, x, y = extended_gcd(b, a % b)
    return g, y, x - (a // b) * y


def cross(u, v):
    return u[0] * v[1] - u[1] * v[0]


def dot(u, v):
    return u[0] * v[0] + u[1] * v[1]


class Lattice:
    """The tile's repeat, y up: a = (w, 0), b = (-shift, h)."""

    def __init__(self, w, h, shift):
        self.a = (w, F(0))
        self.b = (-shift, h)
        self.area = w * h

    def vector(self, m, n):
        return (m * self.a[0] + n * self.b[0], m * self.a[1] + n * self.b[1])

    def direction(self, d):
        """The shortest lattice vector (m, n) along d, the way d points."""
        if d[1] == 0:
            return (1 if d[0] > 0 else -1, 0)
        # d = m_part a + n_part b; the smallest whole multiple of both parts is the vector wanted
        n_part = d[1] / self.b[1]
        m_part = (d[0] - n_part * self.b[0]) / self.a[0]
        denominator = math.lcm(n_part.denominator, m_part.denominator)
        n, m = int(n_part * denominator), int(m_part * denominator)
        g = math.gcd(m, n)
        return (m // g, n // g)

    def nearest_direction(self, d, reach):
        """The lattice vector no longer than reach whose direction is nearest to d."""
        wanted = math.atan2(d[1], d[0])
        best = None
        for m in range(-SEARCH, SEARCH + 1):
            for n in range(-SEARCH, SEARCH + 1):
                if math.gcd(m, n) != 1:
                    continue
                v = self.vector(m, n)
                length = math.hypot(*v)
                if length > reach:
                    continue
                turn = abs(math.remainder(math.atan2(v[1], v[0]) - wanted, math.tau))
                if best is None or (turn, length) < best[:2]:
                    best = (turn, length, v)
        return best[2]

    def neighbour(self, m, n):
        """A lattice vector c with cross(v, c) = area: the step to the next line of the family."""
        g, x, y = extended_gcd(m, n)
        assert g == 1
        return self.vector(-y, x)


def aimed(segments, lattice):
    """The segments with each direction turned to the nearest one whose lines repeat within a few
    tiles: a direction that the tiles repeat along only far away would give lines so close together
    that a CAD program refuses the hatch. A polyline stays joined: each segment starts where the
    turned one before it ends."""
    reach = REACH * max(abs(lattice.a[0]), abs(lattice.b[1]))
    aimed_segments = []
    previous_end = previous_original = None
    for start, end in segments:
        if previous_end is not None and start == previous_original:
            start = previous_end
        previous_original = end
        d = (end[0] - start[0], end[1] - start[1])
        if d != (F(0), F(0)):
            v = lattice.vector(*lattice.direction(d))
            if math.hypot(*v) > reach:
                v = lattice.nearest_direction(d, reach)
                along = dot(d, v) / dot(v, v)
                end = (start[0] + along * v[0], start[1] + along * v[1])
        aimed_segments.append((start, end))
        previous_end = end
    return aimed_segments


def families(segments, lattice):
    """Groups the segments by the family of lines they lie on: {(m, n, residue): [(start, fraction)]}."""
    grouped = {}
    for start, end in segments:
        d = (end[0] - start[0], end[1] - start[1])
        m, n = lattice.direction(d) if d != (0, 0) else (1, 0)
        v = lattice.vector(m, n)
        fraction = dot(d, v) / dot(v, v)
        key = (m, n, cross(v, start) % lattice.area)
        grouped.setdefault(key, []).append((start, fraction))
    return grouped


def family_line(m, n, pieces, lattice):
    """(angle, origin, delta-x, delta-y, dashes) of one family, in pixels."""
    v = lattice.vector(m, n)
    c = lattice.neighbour(m, n)
    origin = pieces[0][0]
    intervals = []
    for start, fraction in pieces:
        k = (cross(v, start) - cross(v, origin)) / lattice.area
        rest = (start[0] - origin[0] - k * c[0], start[1] - origin[1] - k * c[1])
        t = (dot(rest, v) / dot(v, v)) % 1
        intervals.append((t, t + fraction))
    period = math.hypot(*v)
    delta_x = float(dot(c, v)) / period % period
    delta_y = float(lattice.area) / period
    angle = math.degrees(math.atan2(v[1], v[0]))
    covered = merge(intervals)
    if covered is None:
        return angle, origin, delta_x, delta_y, []
    first = covered[0][0]
    dashes = []  # in periods
    for (s, e), following in zip(covered, covered[1:] + [(covered[0][0] + 1, None)]):
        dashes += [e - s, -(following[0] - e)]
    # dashes that repeat within the period are written once, for the shorter period
    repeats = repetitions(dashes)
    dashes = dashes[: len(dashes) // repeats]
    start = (origin[0] + first * v[0], origin[1] + first * v[1])
    return angle, start, delta_x % (period / repeats), delta_y, [float(d) * period for d in dashes]


def repetitions(dashes):
    """How many times the list is one shorter list over and over."""
    for size in range(2, len(dashes), 2):
        if len(dashes) % size == 0 and dashes == dashes[:size] * (len(dashes) // size):
            return len(dashes) // size
    return 1


def merge(intervals):
    """The union of intervals of the period [0, 1) as sorted (start, end) with starts in [0, 1), or None
    when it covers the whole period. An interval that runs past the end goes on at the beginning."""
    spans = []
    for s, e in intervals:
        if e - s >= 1:
            return None
        spans += [(s, min(e, F(1)))] + ([(F(0), e - 1)] if e > 1 else [])
    spans.sort()
    union = []
    for s, e in spans:
        if union and s <= union[-1][1]:
            union[-1] = (union[-1][0], max(union[-1][1], e))
        else:
            union.append((s, e))
    if union[0][0] == 0 and union[-1][1] == 1:
        if len(union) == 1:
            return None
        union = union[1:-1] + [(union[-1][0], 1 + union[0][1])]
    return union


def number(value):
    text = f"{value:.6f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def pattern_text(name, description, layers):
    lines = [f"*{name}, {description}"]
    for tile, motifs in layers:
        lattice = Lattice(*tile)
        segments = []
        for motif, args in motifs:
            segments += motif_segments(motif, args, tile)
        # y grows upwards in a pattern: the picture is turned over
        segments = aimed([((s[0], -s[1]), (e[0], -e[1])) for s, e in segments], lattice)
        written = []
        for (m, n, _), pieces in families(segments, lattice).items():
            angle, origin, dx, dy, dashes = family_line(m, n, pieces, lattice)
            values = [angle, float(origin[0]) * PIXEL, float(origin[1]) * PIXEL, dx * PIXEL, dy * PIXEL]
            values += [d * PIXEL for d in dashes]
            written.append(", ".join(number(v) for v in values))
        check_drawing(name, segments, lattice, written)
        lines += written
    return "\n".join(lines) + "\n"


# ---- The repeat as a drawing.

# The largest repeat, in pixels, that a drawing of the tile may take before the pattern is refused.
LARGEST_REPEAT = 2000


def rectangular_repeat(tile):
    """(width, height) of the smallest rectangle that the tile's rows, each moved by the shift,
    repeat in."""
    w, h, shift = tile
    rows = (shift / w).denominator if shift else 1
    return w, h * rows


def rational_lcm(a, b):
    common = math.lcm(a.denominator, b.denominator)
    return F(math.lcm(int(a * common), int(b * common)), common)


def clipped(segment, width, height):
    """The part of the segment inside the box [0, width] x [0, height], or None."""
    (x1, y1), (x2, y2) = segment
    low, high = F(0), F(1)
    for p, q in ((x1 - x2, x1), (x2 - x1, width - x1), (y1 - y2, y1), (y2 - y1, height - y1)):
        if p == 0:
            if q < 0:
                return None
            continue
        t = F(q) / p
        if p < 0:
            low = max(low, t)
        else:
            high = min(high, t)
    if low >= high:
        return None
    return ((x1 + (x2 - x1) * low, y1 + (y2 - y1) * low), (x1 + (x2 - x1) * high, y1 + (y2 - y1) * high))


def repeat_segments(name, layers):
    """(width, height, segments) of one rectangular repeat of every tile of the pattern, in pixels,
    y down as in the picture."""
    width = height = None
    for tile, _ in layers:
        w, h = rectangular_repeat(tile)
        width = w if width is None else rational_lcm(width, w)
        height = h if height is None else rational_lcm(height, h)
    if width > LARGEST_REPEAT or height > LARGEST_REPEAT:
        sys.exit(f"{name}: the tiles repeat only after {width} x {height} pixels")
    segments = []
    for tile, motifs in layers:
        w, h, shift = tile
        own = [segment for motif, args in motifs for segment in motif_segments(motif, args, tile)]
        # every copy that may reach into the rectangle, from one tile before it on each side
        for row in range(-1, int(height / h) + 1):
            offset = (row * shift) % w
            for column in range(-1, int(width / w) + 2):
                dx, dy = column * w + offset, row * h
                for (x1, y1), (x2, y2) in own:
                    piece = clipped(((x1 + dx, y1 + dy), (x2 + dx, y2 + dy)), width, height)
                    if piece and piece[0] != piece[1]:
                        segments.append(piece)
    return width, height, sorted(set(segments))


# The viewer lacks the built-in "LINE" of the CAD programs: lines at 0 degrees, 3.175 apart, as the
# drawing code takes it.
LINE_SPACING = 3.175


def tile_drawing(width, height, segments, unit):
    """A repeat of width x height as a drawing, y up, `unit` a coordinate's size in pattern units:
    its strokes (y down) as lines, and a line of no length at two opposite corners, since such a
    viewer takes the repeat from the extent of the lines."""
    lines = [((0, 0), (0, 0)), ((width, height), (width, height))]
    lines += [((x1, height - y1), (x2, height - y2)) for (x1, y1), (x2, y2) in segments]
    out = ["0", "SECTION", "2", "ENTITIES"]
    for (x1, y1), (x2, y2) in lines:
        out += ["0", "LINE", "8", "0"]
        for code, value in ((10, x1), (20, y1), (11, x2), (21, y2)):
            out += [str(code), number(float(value) * unit)]
    out += ["0", "ENDSEC", "0", "EOF"]
    return "".join(f"{value}\n" for value in out)


# ---- The check: the lines as written draw the motif in every tile, and nothing else.

TOLERANCE = 0.02  # pixels


def drawn(line, point):
    """Whether a pattern line as written, read as a CAD program reads it, draws the point (pixels)."""
    angle, ox, oy, dx, dy, *dashes = (float(v) / (1 if i == 0 else PIXEL) for i, v in enumerate(line.split(",")))
    u = (math.cos(math.radians(angle)), math.sin(math.radians(angle)))
    w = (point[0] - ox, point[1] - oy)
    across = (-w[0] * u[1] + w[1] * u[0]) / dy
    k = round(across)
    if abs(across - k) * abs(dy) > TOLERANCE:
        return False
    if not dashes:
        return True
    period = sum(abs(d) for d in dashes)
    t = (w[0] * u[0] + w[1] * u[1] - k * dx) % period
    position = 0
    for dash in dashes:
        if dash >= 0 and any(position - TOLERANCE <= t + shift <= position + dash + TOLERANCE for shift in (0, period)):
            return True
        position += abs(dash)
    return False


def on_motif(segments, lattice, point):
    """Whether the point lies on a copy of one of the segments in some tile."""
    for start, end in segments:
        d = (end[0] - start[0], end[1] - start[1])
        w = (point[0] - float(start[0]), point[1] - float(start[1]))
        if d == (0, 0):  # a dot: the point less a whole number of tiles
            i, j = solve(lattice.a, lattice.b, w)
            if abs(i - round(i)) * float(lattice.a[0]) < TOLERANCE and abs(j - round(j)) * float(lattice.b[1]) < TOLERANCE:
                return True
            continue
        m, n = lattice.direction(d)
        v, c = lattice.vector(m, n), lattice.neighbour(m, n)
        alpha, beta = solve(v, c, w)
        length = float(dot(d, v) / dot(v, v))
        if abs(beta - round(beta)) * float(lattice.area) / math.hypot(*v) < TOLERANCE:
            t = alpha % 1 * math.hypot(*v)
            if t <= length * math.hypot(*v) + TOLERANCE or t >= math.hypot(*v) - TOLERANCE:
                return True
    return False


def solve(p, q, w):
    """(x, y) with x p + y q = w."""
    det = float(p[0] * q[1] - p[1] * q[0])
    return (w[0] * float(q[1]) - w[1] * float(q[0])) / det, (float(p[0]) * w[1] - float(p[1]) * w[0]) / det


def check_drawing(name, segments, lattice, written):
    for start, end in segments:
        for f in (0.2, 0.5, 0.8):
            point = (float(start[0] + (end[0] - start[0]) * F(f)), float(start[1] + (end[1] - start[1]) * F(f)))
            if not any(drawn(line, point) for line in written):
                sys.exit(f"{name}: the stroke {point} is not drawn")
    for line in written:
        angle, ox, oy, dx, dy, *dashes = (float(v) / (1 if i == 0 else PIXEL) for i, v in enumerate(line.split(",")))
        u = (math.cos(math.radians(angle)), math.sin(math.radians(angle)))
        for k in range(3):
            base = (ox + k * (dx * u[0] - dy * u[1]), oy + k * (dx * u[1] + dy * u[0]))
            position = 0
            for dash in dashes or [10]:
                if dash >= 0:
                    t = position + dash / 2
                    point = (base[0] + t * u[0], base[1] + t * u[1])
                    if not on_motif(segments, lattice, point):
                        sys.exit(f"{name}: the line {line} draws {point}, which is no stroke")
                position += abs(dash)


def write(path, text):
    """Written beside the target and renamed over it, as every file of the system."""
    temporary = path + ".part"
    with open(temporary, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)
    os.replace(temporary, path)


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    source, folder, linetype_file, tile_folder = sys.argv[1:]
    os.makedirs(folder, exist_ok=True)
    os.makedirs(tile_folder, exist_ok=True)
    patterns, linetypes = parse_source(source)
    for index in (0, 1):  # codes and names
        keys = [pattern[index] for pattern in patterns]
        if len(set(keys)) != len(keys):
            sys.exit(f"{source}: a code or a name is given twice")
    made = set()
    for code, name, description, layers in patterns:
        if not layers or not all(motifs for _, motifs in layers):
            sys.exit(f"{source}: the pattern {code} {name} has a tile without motifs")
        text = pattern_text(name, description, layers)
        body = text.split("\n", 1)[1]
        if body in made:
            sys.exit(f"{source}: the pattern {code} {name} repeats another")
        made.add(body)
        write(os.path.join(folder, name + ".pat"), text)
        write(os.path.join(tile_folder, name + ".dxf"), tile_drawing(*repeat_segments(name, layers), PIXEL))
    write(os.path.join(tile_folder, "line.dxf"), tile_drawing(1, 1, [((0, 1), (1, 1))], LINE_SPACING))
    os.makedirs(os.path.dirname(linetype_file), exist_ok=True)
    write(linetype_file, "".join(f"*{name}, {description}\nA, " + ", ".join(number(float(d)) for d in dashes) + "\n"
                                 for name, description, dashes in linetypes))


if __name__ == "__main__":
    main()
