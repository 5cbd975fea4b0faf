#pragma once

#include "support/python_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

namespace kv::test {

/// The part the scripts below share: the measuring of texts by their letters in the metrics of the
/// drawings' font, in its bold face for a bold style, a multi-line text broken into rows at its
/// spaces as a CAD program breaks it; and the box of any entity, a block's by its parts.
inline QString textMeasureScript()
{
    return QStringLiteral(R"py(
import sys, json, math, logging
logging.disable(logging.WARNING)
import ezdxf
from ezdxf import bbox
from ezdxf.math import BoundingBox, Vec3
from ezdxf.tools import fonts
FONT = "LiberationSerif-Regular.ttf"
BOLD_FONT = "LiberationSerif-Bold.ttf"
LINE_SPACING = 5 / 3
# The bold flag among the flags after a style's family in the program's own extended data.
BOLD_FLAG = 0x2000000

def face(e):
    """The font file of the text's style: the bold face for a bold style."""
    style = e.doc.styles.get(e.dxf.get("style", "Standard")) if e.doc else None
    if style is None or not style.has_xdata("ACAD"):
        return FONT
    flags = [value for code, value in style.get_xdata("ACAD") if code == 1071]
    return BOLD_FONT if flags and int(flags[0]) & BOLD_FLAG else FONT

def placed(insert, angle, left, bottom, right, top):
    c, s = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    return BoundingBox([Vec3(insert.x + x * c - y * s, insert.y + x * s + y * c, 0)
                        for x in (left, right) for y in (bottom, top)])

def text_box(e):
    text = e.plain_text()
    if not text.strip():
        return BoundingBox()
    h = e.dxf.height
    font = fonts.make_font(face(e), h, e.dxf.get("width", 1))
    w, descender = font.text_width(text), font.measurements.descender_height
    halign, valign = e.dxf.get("halign", 0), e.dxf.get("valign", 0)
    dx = {1: -w / 2, 2: -w, 4: -w / 2}.get(halign, 0)
    dy = {1: descender, 2: -h / 2, 3: -h}.get(valign, 0)
    insert = e.dxf.insert if halign == 0 and valign == 0 else e.dxf.get("align_point", e.dxf.insert)
    return placed(Vec3(insert), e.dxf.rotation, dx, dy - descender, dx + w, dy + h)

def wrapped(line, font, column):
    """The rows a line breaks into at its spaces; a word longer than the column takes a row alone."""
    rows, row = [], ""
    for word in line.split(" "):
        grown = row + " " + word if row else word
        if row and font.text_width(grown) > column:
            rows.append(row)
            grown = word
        row = grown
    return rows + [row]

def mtext_box(e):
    lines = e.plain_text().split("\n")
    if not any(line.strip() for line in lines):
        return BoundingBox()
    h = e.dxf.char_height
    font = fonts.make_font(face(e), h, 1)
    column = e.dxf.get("width", 0) or math.inf
    rows = [row for line in lines for row in wrapped(line, font, column)]
    widths = [font.text_width(row) for row in rows]
    w = max(widths)
    rows = len(rows)
    height = h + (rows - 1) * h * LINE_SPACING
    attachment = e.dxf.get("attachment_point", 1)
    dx = -w * ((attachment - 1) % 3) / 2
    dy = (-height, -height / 2, 0)[(attachment - 1) // 3]
    return placed(Vec3(e.dxf.insert), e.get_rotation(), dx, dy, dx + w, dy + height)

def overlaps(a, b):
    gap = 0.01  # the drawing's single precision
    return a[0] + gap < b[2] and b[0] + gap < a[2] and a[1] + gap < b[3] and b[1] + gap < a[3]

def hatch_box(e):
    result = BoundingBox()
    for loop in e.paths:
        if hasattr(loop, "vertices"):
            result.extend(Vec3(v[0], v[1], 0) for v in loop.vertices)
            continue
        for edge in loop.edges:
            kind = edge.type.name
            if kind == "LINE":
                result.extend([Vec3(edge.start), Vec3(edge.end)])
            elif kind in ("ARC", "ELLIPSE"):
                r = edge.radius if kind == "ARC" else Vec3(edge.major_axis).magnitude
                result.extend([Vec3(edge.center) - Vec3(r, r, 0), Vec3(edge.center) + Vec3(r, r, 0)])
            else:
                result.extend(Vec3(p) for p in getattr(edge, "control_points", []))
    return result

def box(e, cache):
    kind = e.dxftype()
    if kind == "INSERT":
        result = BoundingBox()
        for part in e.virtual_entities():
            result.extend(box(part, cache))
        return result
    if kind == "TEXT": return text_box(e)
    if kind == "MTEXT": return mtext_box(e)
    if kind == "HATCH": return hatch_box(e)
    return bbox.extents([e], cache=cache)

def describe(e, r):
    d = {"type": e.dxftype(), "layer": e.dxf.layer, "box": [round(c, 2) for c in r]}
    if e.dxftype() == "INSERT": d["block"] = e.dxf.name
    if e.dxftype() in ("TEXT", "MTEXT"): d["text"] = e.plain_text()
    return d

)py");
}

/// Runs `script`, one of the measures below, with `arguments` and answers what it prints.
inline QJsonObject runMeasure(const QString& script, const QStringList& arguments)
{
    return runPythonForJson(script, arguments, 600000);
}

/// Reads each sheet with ezdxf and measures every model-space entity against the sheet's inner
/// frame: the second largest axis-parallel rectangle, drawn as a closed polyline or as four lines,
/// that lies inside the largest (the outer frame). Texts are measured by their letters in the
/// metrics of the drawings' font, not by the width a multi-line text is given, and a block by its
/// parts. Answers, by path, the two frames and the entities that reach outside the inner frame or
/// lie closer to it than `clearance`, each with its type, layer, block name or text, and box. The
/// stamp, in the frame's lower right corner, meets the frame; the blocks named in `margins` stand in
/// the margin between the two frames.
struct StampBox
{
    double width = 185;
    double height = 55;
    /// With the stamp drawn, whatever lies wholly inside its box may meet the frame, since the
    /// stamp's parts cannot be told from others; a sheet written without it must leave the box empty.
    bool drawn = true;
};

inline QJsonObject entitiesOutsideInnerFrame(const QStringList& paths, double clearance,
                                             const QStringList& margins = {}, const StampBox& stamp = {})
{
    static const QString kScript = textMeasureScript() + QStringLiteral(R"py(

# The stamp stands in the inner frame's lower right corner and meets its edges.
clearance = float(sys.argv[1])
margins = set(json.loads(sys.argv[2]))
STAMP = (float(sys.argv[3]), float(sys.argv[4]))
stamp_drawn = sys.argv[5] == "drawn"

def polyline_rectangle(e):
    if e.dxftype() == "LWPOLYLINE":
        points = [tuple(p) for p in e.get_points("xy")]
    else:
        points = [(v.dxf.location[0], v.dxf.location[1]) for v in e.vertices]
    points = [(round(x, 6), round(y, 6)) for x, y in points]
    if len(points) != 5 or points[0] != points[4]:
        return None
    xs, ys = sorted({p[0] for p in points}), sorted({p[1] for p in points})
    return (xs[0], ys[0], xs[1], ys[1]) if len(xs) == 2 and len(ys) == 2 else None

def line_rectangles(lines):
    """Rectangles closed by four long axis-parallel lines."""
    def ends(e):
        a, b = e.dxf.start, e.dxf.end
        return (round(a.x, 6), round(a.y, 6)), (round(b.x, 6), round(b.y, 6))
    horizontal, vertical = set(), set()
    for e in lines:
        (x0, y0), (x1, y1) = ends(e)
        if y0 == y1 and abs(x1 - x0) > 50:
            horizontal.add((min(x0, x1), max(x0, x1), y0))
        elif x0 == x1 and abs(y1 - y0) > 50:
            vertical.add((min(y0, y1), max(y0, y1), x0))
    found = []
    for left, right, bottom in horizontal:
        for l2, r2, top in horizontal:
            if (l2, r2) == (left, right) and top > bottom and \
               (bottom, top, left) in vertical and (bottom, top, right) in vertical:
                found.append((left, bottom, right, top))
    return found

def on_edge(p, r):
    near = lambda a, b: abs(a - b) < 1e-6
    return (r[0] <= p.x <= r[2] and (near(p.y, r[1]) or near(p.y, r[3]))) or \
           (r[1] <= p.y <= r[3] and (near(p.x, r[0]) or near(p.x, r[2])))

def area(r): return (r[2] - r[0]) * (r[3] - r[1])
def holds(a, b, gap):
    gap -= 0.01  # the drawing's single precision
    return a[0] + gap <= b[0] and a[1] + gap <= b[1] and b[2] <= a[2] - gap and b[3] <= a[3] - gap

out = {}
for path in sys.argv[6:]:
    msp = ezdxf.readfile(path).modelspace()
    frames = [(r, e) for e in msp.query("POLYLINE LWPOLYLINE") if (r := polyline_rectangle(e))]
    lines = list(msp.query("LINE"))
    frames += [(r, None) for r in line_rectangles(lines)]
    frames.sort(key=lambda f: area(f[0]), reverse=True)
    if len(frames) < 2:
        out[path] = {"error": "no frames"}
        continue
    outer = frames[0]
    inner = next((f for f in frames[1:] if holds(outer[0], f[0], 0)), None)
    if inner is None:
        out[path] = {"error": "no inner frame"}
        continue
    frame_lines = {id(e) for e in lines for r in (outer[0], inner[0])
                   if on_edge(e.dxf.start, r) and on_edge(e.dxf.end, r)}
    cache = bbox.Cache()
    outside = []
    for e in msp:
        if e is outer[1] or e is inner[1] or id(e) in frame_lines:
            continue
        b = box(e, cache)
        if not b.has_data:
            continue
        r = (b.extmin.x, b.extmin.y, b.extmax.x, b.extmax.y)
        frame = inner[0]
        if e.dxftype() == "INSERT" and e.dxf.name in margins:
            frame = outer[0]
        box_of_stamp = (frame[2] - STAMP[0], frame[1], frame[2], frame[1] + STAMP[1])
        in_stamp = stamp_drawn and holds(box_of_stamp, r, 0)
        over_stamp = not stamp_drawn and frame == inner[0] and overlaps(box_of_stamp, r)
        if over_stamp or not holds(frame, r, 0 if in_stamp or frame == outer[0] else clearance):
            outside.append(describe(e, r))
    out[path] = {"outer": outer[0], "inner": inner[0], "outside": outside}
print(json.dumps(out, ensure_ascii=False))
)py");
    return runMeasure(
        kScript,
        QStringList{QString::number(clearance),
                    QString::fromUtf8(QJsonDocument::fromVariant(margins).toJson(QJsonDocument::Compact)),
                    QString::number(stamp.width), QString::number(stamp.height),
                    stamp.drawn ? QStringLiteral("drawn") : QStringLiteral("none")} +
            paths);
}

/// Reads each section sheet with ezdxf and answers, by path, the entities whose boxes cross the box
/// of its title or of its scales line (the frames, which hold both, do not count), each as
/// `entitiesOutsideInnerFrame` describes it; an error where the sheet has no title.
inline QJsonObject entitiesOverTheTitle(const QStringList& paths)
{
    static const QString kScript = textMeasureScript() + QStringLiteral(R"py(

def holds_box(a, b): return a[0] <= b[0] and a[1] <= b[1] and b[2] <= a[2] and b[3] <= a[3]

TITLES = ("Разрез по линии", "Розріз по лінії", "Масштабы:", "Масштаби:")
out = {}
for path in sys.argv[1:]:
    msp = ezdxf.readfile(path).modelspace()
    cache = bbox.Cache()
    boxes = [(e, box(e, cache)) for e in msp]
    boxes = [(e, (b.extmin.x, b.extmin.y, b.extmax.x, b.extmax.y)) for e, b in boxes if b.has_data]
    titles = [(e, r) for e, r in boxes if e.dxftype() == "MTEXT" and e.plain_text().startswith(TITLES)]
    if len(titles) != 2:
        out[path] = {"error": "%d title texts" % len(titles)}
        continue
    over = [describe(e, r) for e, r in boxes if all(e is not t for t, _ in titles) and
            any(overlaps(r, t) and not holds_box(r, t) for _, t in titles)]
    out[path] = {"over": over}
print(json.dumps(out, ensure_ascii=False))
)py");
    return runMeasure(kScript, paths);
}

/// Reads each sheet with ezdxf and answers, by path, the texts of its model space that reach out of
/// their cell: the smallest closed polyline, other than the sheet's two frames (the two largest),
/// that holds the middle of the text's box. Each with its text, its box and its cell's corners; a
/// text that stands in no cell is not measured. A cell lower than `tall` (a shallow hole's column at
/// a small scale has no room for its marks' texts) need only hold its texts between its sides.
inline QJsonObject textsOutsideTheirCells(const QStringList& paths, double tall)
{
    static const QString kScript = textMeasureScript() + QStringLiteral(R"py(
from ezdxf.math import Vec2, is_point_in_polygon_2d, area

def outline(e):
    if e.dxftype() == "LWPOLYLINE":
        points = [Vec2(p) for p in e.get_points("xy")]
    else:
        points = [Vec2(v.dxf.location) for v in e.vertices]
    closed = e.closed if e.dxftype() == "LWPOLYLINE" else e.is_closed
    if len(points) > 3 and (closed or points[0].isclose(points[-1], abs_tol=1e-6)):
        return points
    return None

tall = float(sys.argv[1])
out = {}
for path in sys.argv[2:]:
    msp = ezdxf.readfile(path).modelspace()
    cells = sorted((o for e in msp.query("POLYLINE LWPOLYLINE") if (o := outline(e))),
                   key=lambda o: abs(area(o)), reverse=True)[2:]
    outside = []
    for e in msp.query("TEXT MTEXT"):
        b = text_box(e) if e.dxftype() == "TEXT" else mtext_box(e)
        if not b.has_data:
            continue
        middle = Vec2(b.center)
        holding = [c for c in cells if is_point_in_polygon_2d(middle, c, abs_tol=1e-6) > 0]
        if not holding:
            continue
        cell = min(holding, key=lambda c: abs(area(c)))
        low, high = min(p.y for p in cell), max(p.y for p in cell)
        if high - low < tall:
            bottom = top = middle.y
        else:
            bottom, top = b.extmin.y + 0.01, b.extmax.y - 0.01  # the drawing's single precision
        corners = [Vec2(x, y) for x in (b.extmin.x + 0.01, b.extmax.x - 0.01) for y in (bottom, top)]
        if any(is_point_in_polygon_2d(p, cell, abs_tol=1e-6) < 0 for p in corners):
            outside.append({"text": e.plain_text(), "box": [round(c, 2) for c in (*b.extmin.vec2, *b.extmax.vec2)],
                            "cell": [[round(p.x, 2), round(p.y, 2)] for p in cell]})
    out[path] = outside
print(json.dumps(out, ensure_ascii=False))
)py");
    return runMeasure(kScript, QStringList{QString::number(tall)} + paths);
}

/// Every text of the model space of the drawing at `path`, measured by its letters: its text, layer,
/// height and box (left, bottom, right, top).
inline QJsonArray textBoxes(const QString& path)
{
    static const QString kScript = textMeasureScript() + QStringLiteral(R"py(
msp = ezdxf.readfile(sys.argv[1]).modelspace()
boxes = []
for e in msp.query("TEXT MTEXT"):
    b = text_box(e) if e.dxftype() == "TEXT" else mtext_box(e)
    if b.has_data:
        height = e.dxf.height if e.dxftype() == "TEXT" else e.dxf.char_height
        boxes.append({"text": e.plain_text(), "layer": e.dxf.layer, "height": height,
                      "box": [b.extmin.x, b.extmin.y, b.extmax.x, b.extmax.y]})
print(json.dumps({"texts": boxes}, ensure_ascii=False))
)py");
    return runMeasure(kScript, {path})["texts"].toArray();
}

} // namespace kv::test
