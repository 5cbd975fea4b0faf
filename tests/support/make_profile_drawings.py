#!/usr/bin/python3
"""Makes the two road-profile drawings that the profile tests load, with ezdxf, so that the input
of those tests never comes from our own DXF writer.

    make_profile_drawings.py OUTDIR [--describe]

writes OUTDIR/longitudinal_profile.dxf and OUTDIR/cross_profiles.dxf (DXF R2010) and, with
--describe, prints a JSON description of both (the numbers below, and the world position of every
picket text, picket mark, elevation text and ground vertex) so that a test can click on an entity
or check where a borehole must stand without repeating this arithmetic.

Both drawings are in millimetres of the printed sheet, y upward. Each profile is one block with
its base point at the start picket on the datum (the minimum mark of its vertical scale); a point
at picket P (in pickets of 100 m) and elevation Z lies in the block at
    x = (P - first picket) * horizontal units,  y = (Z - datum) * vertical units
and in the drawing at that point plus the block reference's insertion point (scale 1, no turn).

longitudinal_profile.dxf: a road's longitudinal profile, horizontal 1:2000 (50 units a picket),
vertical 1:200 (5 units a metre), broken into two windows because the ground climbs off the grid:

    block         insertion       pickets      datum   vertical scale   ground line drawn
    ПРОФИЛЬ_1     (-480, -160)    ПК0 - ПК7    140 m   140 - 160 m      left to right
    ПРОФИЛЬ_2     (-20, -160)     ПК7 - ПК14   154 m   154 - 174 m      right to left

The first window lies wholly at negative coordinates, the second straddles x = 0. Each block holds:
the ground line (one LWPOLYLINE on "ЗЕМЛЯ", a vertex every half picket, elevations in GROUND), the
design line (LWPOLYLINE on "ПРОЕКТ"), the grid on "СЕТКА" (a LINE up from the datum at every
picket, a LINE across every 2 m), the vertical scale at x = -15 (a LINE, ticks every metre, a text
every 2 m such as "140" left of it), the band below the datum (rows "Отметки земли" with the
ground elevations turned upright, "Расстояния, м" with "100" between pickets, "Пикеты" with a
picket mark, a vertical LINE from y = -35 to -25, and the picket's number "0", "1"... right of
each mark) and the window's name above the grid ("ПК0 - ПК7"). Outside the blocks, loose in the
model space: the sheet frame, the title, a note in MTEXT, a north arrow (a CIRCLE, a LINE and a
solid HATCH), a benchmark POINT and an ARC; the loader reads none of them, and a copy of the
drawing must keep them all.

cross_profiles.dxf: a sheet of four cross profiles, both scales 1:200 (5 units a metre), one block
each, its base point on the road's axis at the datum, the ground 25 m to either side:

    block            insertion      picket text    datum   ground at the axis
    ПОПЕРЕЧНИК_1     (0, 0)         "ПК 1+50"      142 m   the longitudinal ground at 1+50
    ПОПЕРЕЧНИК_2     (400, 0)       "ПК 4+00"      146 m   ... at 4+00
    ПОПЕРЕЧНИК_3     (0, 200)       "ПК 9+25"      156 m   ... at 9+25
    ПОПЕРЕЧНИК_4     (400, 200)     "ПК 12+50"     156 m   ... at 12+50

Each block holds the ground line (LWPOLYLINE on "ЗЕМЛЯ", a vertex every 5 m from -25 to +25 m,
drawn left to right, its elevation the axis elevation plus the cross slope times the offset), the
roadway (a closed LWPOLYLINE on "ПРОЕКТ"), the axis (a LINE at x = 0 from y = -20 to 90, line type
DASHDOT), the picket text above the axis at (-12, 92), the vertical scale at x = -140 (ticks every
metre, a text every 2 m from the datum up 16 m) and the band below the datum (rows "Отметки
земли" and "Расстояния, м"). Loose in the model space: the sheet frame and the title.
"""

import json
import math
import sys
from pathlib import Path

import ezdxf

LONG_H = 50.0  # units a picket, 1:2000
LONG_V = 5.0  # units a metre, 1:200
CROSS_H = 5.0  # units a metre, 1:200
CROSS_V = 5.0

# The ground of the road's axis, one elevation every half picket from ПК0 to ПК14.
GROUND = [144.20, 145.00, 146.30, 147.10, 148.60, 149.80, 150.40, 151.90, 152.60, 153.30, 154.80,
          155.60, 156.10, 157.40, 158.30, 159.00, 160.20, 161.50, 162.10, 163.40, 164.00, 163.20,
          162.50, 161.80, 160.90, 160.10, 159.60, 158.80, 158.20]

WINDOWS = [
    {"block": "ПРОФИЛЬ_1", "insert": (-480.0, -160.0), "first": 0, "last": 7, "datum": 140.0,
     "reversed": False},
    {"block": "ПРОФИЛЬ_2", "insert": (-20.0, -160.0), "first": 7, "last": 14, "datum": 154.0,
     "reversed": True},
]
SCALE_HEIGHT = 20  # metres of each window's vertical scale

CROSS = [
    {"block": "ПОПЕРЕЧНИК_1", "insert": (0.0, 0.0), "picket": 1.5, "text": "ПК 1+50", "datum": 142.0,
     "slope": 0.040},
    {"block": "ПОПЕРЕЧНИК_2", "insert": (400.0, 0.0), "picket": 4.0, "text": "ПК 4+00", "datum": 146.0,
     "slope": -0.025},
    {"block": "ПОПЕРЕЧНИК_3", "insert": (0.0, 200.0), "picket": 9.25, "text": "ПК 9+25",
     "datum": 156.0, "slope": 0.060},
    {"block": "ПОПЕРЕЧНИК_4", "insert": (400.0, 200.0), "picket": 12.5, "text": "ПК 12+50",
     "datum": 156.0, "slope": -0.050},
]
CROSS_HALF_WIDTH = 25  # metres of ground either side of the axis
CROSS_SCALE_HEIGHT = 16

LAYERS = [("СЕТКА", 8), ("ЗЕМЛЯ", 3), ("ПРОЕКТ", 1), ("ТЕКСТ", 7), ("РАМКА", 7), ("ОСЬ", 5)]


def ground_at(picket):
    """The longitudinal ground at a picket, linear between the half-picket vertices."""
    position = picket * 2
    i = min(int(math.floor(position)), len(GROUND) - 2)
    t = position - i
    return GROUND[i] + (GROUND[i + 1] - GROUND[i]) * t


def new_document():
    doc = ezdxf.new("R2010", setup=True)
    for name, colour in LAYERS:
        doc.layers.add(name, color=colour)
    return doc


def world(insert, point):
    return [round(insert[0] + point[0], 6), round(insert[1] + point[1], 6)]


def add_text(space, text, at, height=2.5, rotation=0.0, layer="ТЕКСТ"):
    space.add_text(text, dxfattribs={"insert": at, "height": height, "rotation": rotation,
                                     "layer": layer})


def vertical_scale(block, x, bottom_value, height_m, units, description, insert):
    """A scale line with a tick every metre and a text every 2 m left of it."""
    block.add_line((x, 0), (x, height_m * units), dxfattribs={"layer": "СЕТКА"})
    for metre in range(height_m + 1):
        y = metre * units
        block.add_line((x, y), (x + 2, y), dxfattribs={"layer": "СЕТКА"})
        if metre % 2 == 0:
            text = "%d" % (bottom_value + metre)
            add_text(block, text, (x - 10, y - 1.25))
            description.append({"text": text, "insert": world(insert, (x - 10, y - 1.25)),
                                "tick": world(insert, (x, y))})


def longitudinal_window(doc, window, describe):
    block = doc.blocks.new(window["block"])
    insert = window["insert"]
    first, last, datum = window["first"], window["last"], window["datum"]
    width = (last - first) * LONG_H
    top = SCALE_HEIGHT * LONG_V

    def local(picket, elevation):
        return ((picket - first) * LONG_H, (elevation - datum) * LONG_V)

    vertices = [local(first + k / 2, GROUND[first * 2 + k]) for k in range((last - first) * 2 + 1)]
    line = list(reversed(vertices)) if window["reversed"] else vertices
    block.add_lwpolyline(line, dxfattribs={"layer": "ЗЕМЛЯ", "const_width": 0.4})
    # The design grade: straight runs between a few pickets, a little above the ground.
    design = [local(p, ground_at(p) + 1.2) for p in range(first, last + 1, 2)]
    if design[-1][0] != width:
        design.append(local(last, ground_at(last) + 1.2))
    block.add_lwpolyline(design, dxfattribs={"layer": "ПРОЕКТ"})

    for picket in range(first, last + 1):
        x = (picket - first) * LONG_H
        block.add_line((x, 0), (x, top), dxfattribs={"layer": "СЕТКА"})
    for metre in range(0, SCALE_HEIGHT + 1, 2):
        block.add_line((0, metre * LONG_V), (width, metre * LONG_V), dxfattribs={"layer": "СЕТКА"})

    scale = []
    vertical_scale(block, -15, int(datum), SCALE_HEIGHT, LONG_V, scale, insert)

    # The band under the profile: three rows with their titles at the left.
    for y in (0, -15, -25, -35):
        block.add_line((-60, y), (width, y), dxfattribs={"layer": "СЕТКА"})
    block.add_line((-60, -35), (-60, 0), dxfattribs={"layer": "СЕТКА"})
    for title, y in (("Отметки земли", -9), ("Расстояния, м", -21.5), ("Пикеты", -31.5)):
        add_text(block, title, (-58, y), height=2)
    for k, (x, y) in enumerate(vertices):
        add_text(block, "%.2f" % GROUND[first * 2 + k], (x + 1, -14), height=2, rotation=90)
    pickets = []
    for picket in range(first, last + 1):
        x = (picket - first) * LONG_H
        block.add_line((x, -35), (x, -25), dxfattribs={"layer": "СЕТКА"})
        add_text(block, "%d" % picket, (x + 1, -31.25))
        pickets.append({"text": "%d" % picket, "insert": world(insert, (x + 1, -31.25)),
                        "mark": [world(insert, (x, -35)), world(insert, (x, -25))],
                        "grid_top": world(insert, (x, top))})
        if picket < last:
            add_text(block, "100", (x + LONG_H / 2 - 2.5, -21.25))
    name = "ПК%d - ПК%d" % (first, last)
    add_text(block, name, (width / 2 - 12, top + 6), height=3.5)

    doc.modelspace().add_blockref(window["block"], insert)
    describe.append({"block": window["block"], "insert": list(insert), "first_picket": first,
                     "last_picket": last, "datum": datum, "units_per_picket": LONG_H,
                     "units_per_metre": LONG_V, "name": name,
                     "name_insert": world(insert, (width / 2 - 12, top + 6)),
                     "ground_reversed": window["reversed"],
                     "ground": [world(insert, p) for p in line], "pickets": pickets,
                     "scale": scale})


def new_sheet(profiles, add_profile, frame, title, title_at):
    """A drawing of the profiles in their frame under the title; its description of them."""
    doc = new_document()
    describe = []
    for profile in profiles:
        add_profile(doc, profile, describe)
    msp = doc.modelspace()
    (left, bottom), (right, top) = frame
    msp.add_lwpolyline([(left, bottom), (right, bottom), (right, top), (left, top)], close=True,
                       dxfattribs={"layer": "РАМКА", "const_width": 0.5})
    add_text(msp, title, title_at, height=5, layer="РАМКА")
    return doc, describe


def longitudinal(path):
    doc, describe = new_sheet(WINDOWS, longitudinal_window, ((-560, -230), (360, 0)),
                              "Продольный профиль по оси автодороги", (-240, -12))
    msp = doc.modelspace()
    msp.add_mtext("Масштабы: гориз. 1:2000, верт. 1:200\\PОтметки в Балтийской системе высот",
                  dxfattribs={"insert": (-550, -205), "char_height": 2.5, "width": 120,
                              "layer": "ТЕКСТ"})
    msp.add_circle((330, -25), 8, dxfattribs={"layer": "РАМКА"})
    msp.add_line((330, -33), (330, -17), dxfattribs={"layer": "РАМКА"})
    arrow = msp.add_hatch(color=7, dxfattribs={"layer": "РАМКА"})
    arrow.paths.add_polyline_path([(327, -20), (330, -15), (333, -20)], is_closed=True)
    msp.add_point((-540, -50), dxfattribs={"layer": "РАМКА"})
    msp.add_arc((-300, -215), 6, 0, 180, dxfattribs={"layer": "РАМКА"})
    doc.saveas(path)
    return describe


def cross_profile(doc, profile, describe):
    block = doc.blocks.new(profile["block"])
    insert = profile["insert"]
    datum = profile["datum"]
    axis = ground_at(profile["picket"])

    def local(offset, elevation):
        return (offset * CROSS_H, (elevation - datum) * CROSS_V)

    offsets = list(range(-CROSS_HALF_WIDTH, CROSS_HALF_WIDTH + 1, 5))
    elevations = [axis + profile["slope"] * offset for offset in offsets]
    line = [local(o, z) for o, z in zip(offsets, elevations)]
    block.add_lwpolyline(line, dxfattribs={"layer": "ЗЕМЛЯ", "const_width": 0.4})
    road = axis + 1.5
    block.add_lwpolyline([local(-12, axis + profile["slope"] * -12), local(-7.5, road),
                          local(7.5, road), local(12, axis + profile["slope"] * 12)],
                         close=True, dxfattribs={"layer": "ПРОЕКТ"})
    block.add_line((0, -20), (0, 90), dxfattribs={"layer": "ОСЬ", "linetype": "DASHDOT"})
    add_text(block, profile["text"], (-12, 92), height=3.5)

    scale = []
    vertical_scale(block, -140, int(datum), CROSS_SCALE_HEIGHT, CROSS_V, scale, insert)
    right = CROSS_HALF_WIDTH * CROSS_H
    for y in (0, -10, -20):
        block.add_line((-185, y), (right, y), dxfattribs={"layer": "СЕТКА"})
    add_text(block, "Отметки земли", (-183, -6), height=2)
    add_text(block, "Расстояния, м", (-183, -16), height=2)
    for (x, _), offset, z in zip(line, offsets, elevations):
        block.add_line((x, -20), (x, 0), dxfattribs={"layer": "СЕТКА"})
        add_text(block, "%.2f" % z, (x + 1, -9.5), height=2, rotation=90)
        add_text(block, "%d" % abs(offset), (x - 1.5, -16), height=2)

    doc.modelspace().add_blockref(profile["block"], insert)
    describe.append({"block": profile["block"], "insert": list(insert), "picket_text": profile["text"],
                     "picket_insert": world(insert, (-12, 92)), "picket": profile["picket"],
                     "datum": datum, "units_per_metre": CROSS_V, "axis_x": insert[0],
                     "axis": [world(insert, (0, -20)), world(insert, (0, 90))],
                     "axis_elevation": round(axis, 6), "slope": profile["slope"],
                     "ground": [world(insert, p) for p in line], "scale": scale})


def cross(path):
    doc, describe = new_sheet(CROSS, cross_profile, ((-200, -40), (560, 330)), "Поперечные профили",
                              (150, 315))
    doc.saveas(path)
    return describe


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    windows = longitudinal(folder / "longitudinal_profile.dxf")
    profiles = cross(folder / "cross_profiles.dxf")
    if "--describe" in sys.argv[2:]:
        print(json.dumps({"longitudinal": windows, "cross": profiles}, ensure_ascii=False))


if __name__ == "__main__":
    main()
