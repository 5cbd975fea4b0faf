"""Makes a stroke font of the line-font format that LibreCAD reads, from a TrueType font.

    make_stroke_font.py <source.ttf> <name> <target.lff>

LibreCAD draws a text in the font its text style is named after, and without one in a font of
Latin letters alone, so the Cyrillic texts of the sheets read as placeholders. This font, named
after a style of the sheets, draws each letter of the source as its outline: every contour a
polyline, its curves cut into short chords, the capital height nine units as the format wants.
"""

import os
import sys

from fontTools.pens.basePen import BasePen
from fontTools.ttLib import TTFont

CAP_HEIGHT = 9.0
CHORDS = 4  # the pieces of one curve of the outline
# Latin with its supplement, Greek, Cyrillic, the dashes, quotes and per-mille sign, the euro, "№"
# and the trade mark: every character the sheets write and every one the index font shows.
RANGES = ((0x21, 0x7E), (0xA0, 0xFF), (0x370, 0x3FF), (0x400, 0x45F), (0x2010, 0x203A), (0x20AC, 0x20AC),
          (0x2116, 0x2116), (0x2122, 0x2122))


class OutlinePen(BasePen):
    """Collects the contours of a glyph as polylines in font units times `scale`."""

    def __init__(self, glyphs, scale):
        super().__init__(glyphs)
        self.scale = scale
        self.polylines = []
        self.points = []

    def _point(self, point):
        return (point[0] * self.scale, point[1] * self.scale)

    def _moveTo(self, point):
        self.points = [self._point(point)]

    def _lineTo(self, point):
        self.points.append(self._point(point))

    def _qCurveToOne(self, control, point):
        (ax, ay), (cx, cy), (bx, by) = self.points[-1], self._point(control), self._point(point)
        for i in range(1, CHORDS + 1):
            t = i / CHORDS
            u = 1 - t
            self.points.append((u * u * ax + 2 * u * t * cx + t * t * bx, u * u * ay + 2 * u * t * cy + t * t * by))

    def _curveToOne(self, first, second, point):
        (ax, ay), (px, py), (qx, qy), (bx, by) = (self.points[-1], self._point(first), self._point(second),
                                                  self._point(point))
        for i in range(1, CHORDS + 1):
            t = i / CHORDS
            u = 1 - t
            self.points.append((u ** 3 * ax + 3 * u * u * t * px + 3 * u * t * t * qx + t ** 3 * bx,
                                u ** 3 * ay + 3 * u * u * t * py + 3 * u * t * t * qy + t ** 3 * by))

    def _closePath(self):
        if self.points and self.points[0] != self.points[-1]:
            self.points.append(self.points[0])
        self._endPath()

    def _endPath(self):
        if len(self.points) > 1:
            self.polylines.append(self.points)
        self.points = []


def number(value):
    text = f"{value:.3f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def glyph_text(code, polylines):
    """One character: its code and letter, then a line a polyline, starting at its left edge."""
    left = min(x for polyline in polylines for x, _ in polyline)
    lines = [f"[{code:04X}] {chr(code)}"]
    lines += [";".join(f"{number(x - left)},{number(y)}" for x, y in polyline) for polyline in polylines]
    return "\n".join(lines) + "\n"


def stroke_font(source, name):
    font = TTFont(source)
    units = font["head"].unitsPerEm
    capital = getattr(font["OS/2"], "sCapHeight", 0) or units * 0.66
    scale = CAP_HEIGHT / capital
    glyphs = font.getGlyphSet()
    characters = font.getBestCmap()
    head = [f"# Format:            LibreCAD Font 1", f"# Creator:           Kelvora",
            f"# Version:           1", f"# Name:              {name}", f"# Encoding:          UTF-8",
            f"# LetterSpacing:     {number(CAP_HEIGHT / 6)}", f"# WordSpacing:       {number(CAP_HEIGHT / 2.2)}",
            f"# LineSpacingFactor: 1", f"# Author:            Kelvora", ""]
    parts = ["\n".join(head) + "\n"]
    for low, high in RANGES:
        for code in range(low, high + 1):
            if code not in characters:
                continue
            pen = OutlinePen(glyphs, scale)
            glyphs[characters[code]].draw(pen)
            if pen.polylines:
                parts.append(glyph_text(code, pen.polylines) + "\n")
    return "".join(parts)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    source, name, target = sys.argv[1:]
    os.makedirs(os.path.dirname(target), exist_ok=True)
    # Written beside the target and renamed over it, as every file of the system.
    temporary = target + ".part"
    with open(temporary, "w", encoding="utf-8", newline="\n") as out:
        out.write(stroke_font(source, name))
    os.replace(temporary, target)


if __name__ == "__main__":
    main()
