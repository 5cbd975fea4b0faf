#pragma once

#include "support/python_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <gtest/gtest.h>

namespace kv::test {

/// Reads each drawing with ezdxf and answers, by path, the number of hatch loops of its model space
/// and the faults of those loops as the reader takes them. A loop that is one arc edge is a circle
/// of the hatch's boundary, a filled mark or the island round a label: a circle entity of the same
/// centre and radius stands in the drawing, and the loop must enclose that circle's area. Every other
/// loop, an outline of lines, must enclose some area. A hatch's extents are those of its loops.
inline QJsonObject hatchLoopFaults(const QStringList& paths)
{
    static const QString kScript = QStringLiteral(R"py(
import sys, json, math, logging
logging.disable(logging.WARNING)
import ezdxf
from ezdxf import bbox, path as paths
from ezdxf.math import BoundingBox, Vec3

def area(points):
    return abs(sum(a.x * b.y - b.x * a.y for a, b in zip(points, points[1:] + points[:1]))) / 2

def rounded(box):
    return [round(c, 3) for c in (*box.extmin.vec2, *box.extmax.vec2)] if box.has_data else None

out = {}
for path in sys.argv[1:]:
    msp = ezdxf.readfile(path).modelspace()
    circles = [(Vec3(c.dxf.center), c.dxf.radius) for c in msp.query("CIRCLE")]
    faults, loops = [], 0
    for hatch in msp.query("HATCH"):
        union = BoundingBox()
        for boundary, loop in zip(hatch.paths, paths.from_hatch(hatch)):
            loops += 1
            points = list(loop.flattening(0.001))
            union.extend(points)
            enclosed = area(points) if len(points) > 2 else 0
            where = {"hatch": hatch.dxf.handle, "pattern": hatch.dxf.pattern_name,
                     "box": rounded(BoundingBox(points)), "area": round(enclosed, 4)}
            edges = getattr(boundary, "edges", [])
            if len(edges) == 1 and edges[0].type.name == "ARC":
                edge = edges[0]
                where["circle"] = [round(edge.center.x, 3), round(edge.center.y, 3), round(edge.radius, 3)]
                drawn = [r for c, r in circles
                         if c.isclose(Vec3(edge.center), abs_tol=0.01) and abs(r - edge.radius) <= 0.01]
                if not drawn:
                    faults.append(dict(where, fault="no circle stands where the loop's circle is"))
                elif abs(enclosed - math.pi * drawn[0] ** 2) > 0.01 * math.pi * drawn[0] ** 2:
                    faults.append(dict(where, fault="the loop does not enclose its circle"))
            elif enclosed <= 1e-6:
                faults.append(dict(where, fault="the loop encloses nothing"))
        whole = bbox.extents([hatch])
        if whole.has_data and union.has_data and not (
                whole.extmin.isclose(union.extmin, abs_tol=0.01) and whole.extmax.isclose(union.extmax, abs_tol=0.01)):
            faults.append({"hatch": hatch.dxf.handle, "fault": "the hatch reaches beyond its loops",
                           "extents": rounded(whole), "loops": rounded(union)})
    out[path] = {"loops": loops, "faults": faults}
print(json.dumps(out, ensure_ascii=False))
)py");
    return runPythonForJson(kScript, paths, 600000);
}

/// Fails the test for every fault `hatchLoopFaults` finds in the drawings, and answers how many hatch
/// loops they have in all, so that a caller can tell that there were loops to look at.
inline int expectEveryHatchLoopWhole(const QStringList& paths)
{
    const QJsonObject measured = hatchLoopFaults(paths);
    EXPECT_EQ(measured.size(), paths.size());
    int loops = 0;
    for (const QString& path : paths) {
        const QJsonObject drawing = measured[path].toObject();
        loops += drawing["loops"].toInt();
        for (const QJsonValue fault : drawing["faults"].toArray())
            ADD_FAILURE() << path.toStdString() << ": "
                          << QJsonDocument(fault.toObject()).toJson(QJsonDocument::Compact).toStdString();
    }
    return loops;
}

/// Renders the hatches and circles of each drawing with ezdxf's own drawing add-on and answers, by
/// path, every solid hatch whose boundary is one circle (a filled mark) with whether it shows
/// filled: a point well inside the circle takes another colour than the background beside it.
inline QJsonObject solidMarksAsRendered(const QStringList& paths)
{
    static const QString kScript = QStringLiteral(R"py(
import sys, json, logging
logging.disable(logging.WARNING)
import matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt
import numpy
import ezdxf
from ezdxf.addons.drawing import RenderContext, Frontend
from ezdxf.addons.drawing.matplotlib import MatplotlibBackend

def pixel(figure, axes, x, y):
    image = numpy.asarray(figure.canvas.buffer_rgba())
    px, py = axes.transData.transform((x, y))
    return image[image.shape[0] - 1 - int(py), int(px)][:3].tolist()

out = {}
for path in sys.argv[1:]:
    doc = ezdxf.readfile(path)
    msp = doc.modelspace()
    marks = []
    for hatch in msp.query("HATCH"):
        for boundary in hatch.paths if hatch.dxf.solid_fill else []:
            edges = getattr(boundary, "edges", [])
            if len(edges) == 1 and edges[0].type.name == "ARC":
                marks.append((edges[0].center, edges[0].radius))
    figure = plt.figure(dpi=100, figsize=(4, 4))
    axes = figure.add_axes([0, 0, 1, 1])
    Frontend(RenderContext(doc), MatplotlibBackend(axes)).draw_layout(
        msp, finalize=True, filter_func=lambda e: e.dxftype() in ("HATCH", "CIRCLE"))
    shown = []
    for centre, radius in marks:
        # Each mark fills the picture, its circle's line a hair against its inside.
        axes.set_xlim(centre.x - 2 * radius, centre.x + 2 * radius)
        axes.set_ylim(centre.y - 2 * radius, centre.y + 2 * radius)
        figure.canvas.draw()
        inside = pixel(figure, axes, centre.x + 0.4 * radius, centre.y + 0.3 * radius)
        beside = pixel(figure, axes, centre.x + 1.6 * radius, centre.y + 1.6 * radius)
        shown.append({"centre": [round(centre.x, 3), round(centre.y, 3)], "radius": round(radius, 3),
                      "filled": inside != beside})
    plt.close(figure)
    out[path] = shown
print(json.dumps(out))
)py");
    return runPythonForJson(kScript, paths, 600000);
}

/// Fails the test for every filled mark of the drawings that ezdxf's drawing add-on shows hollow,
/// and answers how many marks there were in all.
inline int expectSolidMarksFilled(const QStringList& paths)
{
    const QJsonObject rendered = solidMarksAsRendered(paths);
    EXPECT_EQ(rendered.size(), paths.size());
    int marks = 0;
    for (const QString& path : paths)
        for (const QJsonValue mark : rendered[path].toArray()) {
            ++marks;
            EXPECT_TRUE(mark.toObject()["filled"].toBool())
                << path.toStdString() << ": hollow "
                << QJsonDocument(mark.toObject()).toJson(QJsonDocument::Compact).toStdString();
        }
    return marks;
}

} // namespace kv::test
