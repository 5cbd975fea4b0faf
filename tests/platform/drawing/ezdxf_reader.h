/*
 * Runs the system's Python on one DXF path, lets ezdxf load and audit the file, and turns the JSON
 * that the script prints into an object a test can query. The script notes the fields common to
 * entities first, then those of the entity's own type, and prints one object at its end. Trouble
 * in Python becomes a failed expectation and not an exception, so the caller goes on with whatever
 * parsed.
 */
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

namespace kv::test {

/// Reads a DXF file with ezdxf, the independent reader, and answers what it finds as JSON: the
/// audit's errors and fixes, the version, the layers in table order, the blocks, and every entity
/// of the model space with its type, layer, colours and geometry.
inline QJsonObject readWithEzdxf(const QString& path)
{
    // The raw string's "py" delimiter lets the script hold quotes and brackets as they are.
    // Coordinates are rounded to nine places, so a point can be compared with whole numbers
    // without noise in the last digits. An arc passes two chains of tests, the first giving its
    // centre and radius and the second its angles. A hatch loop carries "vertices" if it is a
    // polyline and "edges", by type name, if not.
    static const QString kScript = QStringLiteral(R"py(
import sys, json, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
def v(p): return [round(c, 9) for c in p]
def entity(e):
    d = {"type": e.dxftype(), "layer": e.dxf.layer, "color": e.dxf.color,
         "rgb": list(e.rgb) if e.rgb else None, "handle": e.dxf.handle}
    t = e.dxftype()
    if t == "LINE": d.update(start=v(e.dxf.start), end=v(e.dxf.end))
    elif t == "POINT": d.update(location=v(e.dxf.location))
    elif t in ("CIRCLE", "ARC"): d.update(center=v(e.dxf.center), radius=e.dxf.radius)
    if t == "ARC": d.update(start_angle=e.dxf.start_angle, end_angle=e.dxf.end_angle)
    elif t == "ELLIPSE": d.update(center=v(e.dxf.center), major_axis=v(e.dxf.major_axis), ratio=e.dxf.ratio)
    elif t == "LWPOLYLINE": d.update(points=[v(p) for p in e.get_points("xyseb")], closed=e.closed)
    elif t == "POLYLINE": d.update(points=[v(x.dxf.location) for x in e.vertices],
                                   widths=[[x.dxf.start_width, x.dxf.end_width] for x in e.vertices],
                                   is3d=e.is_3d_polyline, closed=e.is_closed)
    elif t == "SPLINE": d.update(control=[v(p) for p in e.control_points], knots=list(e.knots), degree=e.dxf.degree)
    # The format spells a percent sign "%%%", which ezdxf leaves as it stands.
    elif t == "TEXT": d.update(text=e.plain_text().replace("%%%", "%"), insert=v(e.dxf.insert), height=e.dxf.height,
                               rotation=e.dxf.rotation, style=e.dxf.style)
    elif t == "MTEXT": d.update(text=e.plain_text(), insert=v(e.dxf.insert), width=e.dxf.width,
                                attachment=e.dxf.attachment_point, height=e.dxf.char_height,
                                rotation=e.get_rotation())
    elif t == "HATCH":
        loops = []
        for p in e.paths:
            if p.type == ezdxf.entities.BoundaryPathType.POLYLINE:
                loops.append({"flags": p.path_type_flags, "vertices": [v(x)[:2] for x in p.vertices]})
            else:
                loops.append({"flags": p.path_type_flags, "edges": [x.type.name for x in p.edges]})
        pattern = e.pattern.lines if e.pattern else []
        d.update(pattern=e.dxf.pattern_name, solid=e.dxf.solid_fill, loops=loops,
                 pattern_lines=[{"angle": l.angle, "base": v(l.base_point), "offset": v(l.offset),
                                 "dashes": list(l.dash_length_items)} for l in pattern])
    elif t == "INSERT": d.update(name=e.dxf.name, insert=v(e.dxf.insert), rotation=e.dxf.rotation,
                                 xscale=e.dxf.xscale)
    elif t in ("3DFACE", "SOLID"): d.update(vertices=[v(e.dxf.get("vtx%d" % i)) for i in range(4)])
    return d
out = {"errors": [str(x.message) for x in auditor.errors], "fixes": len(auditor.fixes),
       "version": doc.dxfversion,
       "layers": [{"name": l.dxf.name, "color": l.dxf.color, "on": l.is_on(), "frozen": l.is_frozen(),
                   "rgb": list(l.rgb) if l.rgb else None} for l in doc.layers],
       "blocks": sorted(b.name for b in doc.blocks),
       "block_entities": {b.name: [e.dxftype() for e in b] for b in doc.blocks},
       "entities": [entity(e) for e in doc.modelspace()],
       "extmin": v(doc.header.get("$EXTMIN", (0, 0, 0))), "extmax": v(doc.header.get("$EXTMAX", (0, 0, 0)))}
if len(sys.argv) > 2: doc.saveas(sys.argv[2])
print(json.dumps(out))
)py");
    QProcess python;
    // After "-c" and the script the path becomes sys.argv[1], and no shell comes between to
    // reinterpret it.
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), kScript, path});
    // Two minutes, in milliseconds; the answer is also false if Python could not be started.
    const bool finished = python.waitForFinished(120000);
    const QByteArray output = python.readAllStandardOutput();
    // The exit code is looked at only once the process has finished normally. A Python exception
    // ends in a non-zero code, and its traceback is then the failure's message.
    EXPECT_TRUE(finished && python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0)
        << python.readAllStandardError().toStdString();
    // Output that is not valid JSON gives an empty object, so lookups in it find nothing.
    return QJsonDocument::fromJson(output).object();
}

} // namespace kv::test
