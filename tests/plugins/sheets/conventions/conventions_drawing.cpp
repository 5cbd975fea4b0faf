/*
 * Writes the conventions column of a two-borehole section into a DXF and turns the file back into
 * texts, strokes and entities for the tests to compare. SetUp registers the CAD host and fills the
 * project; draw then calculates the column, writes it through one CADWriteColumnController and
 * hands the saved file to readDrawing. There a Python script run with ezdxf supplies the entities
 * as JSON, and a second controller measures the texts, because the JSON holds their insertion
 * points but not their boxes. Both controllers are used while the host is registered, between
 * SetUp and TearDown.
 */
#include "plugins/sheets/conventions/conventions_drawing.h"

#include "geology/project_fixture.h"
#include "plugins/sheets/section/conventions.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <utility>

namespace kv::test::conventions {

namespace {

/// Every model-space entity with the fields the checks read.
const QString kReader = QStringLiteral(R"py(
import sys, json, ezdxf
from ezdxf.entities import BoundaryPathType, EdgeType
doc = ezdxf.readfile(sys.argv[1])
def v(p): return [round(c, 6) for c in p][:2]
out = {"errors": [str(x.message) for x in doc.audit().errors], "entities": []}
for e in doc.modelspace():
    t = e.dxftype()
    d = {"type": t, "layer": e.dxf.layer, "rgb": list(e.rgb) if e.rgb else None}
    if t == "LINE": d["points"] = [v(e.dxf.start), v(e.dxf.end)]
    elif t == "LWPOLYLINE": d["points"] = [v(p) for p in e.get_points("xy")]
    elif t == "POLYLINE": d["points"] = [v(x.dxf.location) for x in e.vertices]
    elif t == "CIRCLE": d.update(points=[v(e.dxf.center)], radius=e.dxf.radius)
    elif t == "TEXT": d.update(text=e.dxf.text, points=[v(e.dxf.insert)], height=e.dxf.height,
                               rotation=e.dxf.rotation, style=e.dxf.style)
    elif t == "MTEXT": d.update(text=e.plain_text(), points=[v(e.dxf.insert)], height=e.dxf.char_height,
                                width=e.dxf.width, rotation=e.get_rotation(), style=e.dxf.style,
                                attachment=e.dxf.attachment_point)
    elif t == "HATCH":
        points = []
        for p in e.paths:
            if p.type == BoundaryPathType.POLYLINE: points += [v(x) for x in p.vertices]
            else: points += [v(x.start) for x in p.edges if x.type == EdgeType.LINE]
        d.update(points=points, pattern=e.dxf.pattern_name)
    out["entities"].append(d)
print(json.dumps(out))
)py");

QString installation()
{
    return QStringLiteral(KV_BIN_DIR);
}

QJsonObject readWithEzdxf(const QString& path)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), kReader, path});
    // A failed or timed-out run marks the test as failed but does not stop it, since the ASSERT
    // macros cannot be used in a function that returns a value. Without output the parse gives an
    // empty object, so the caller sees a drawing without entities. exitCode is asked only once the
    // process has finished.
    EXPECT_TRUE(python.waitForFinished(120000) && python.exitCode() == 0)
        << python.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// Narrowing to float is harmless for the comparisons: near 600 neighbouring floats lie about
// 0.00006 apart, far below kTextTolerance. A missing coordinate reads as 0.
SpacePoint pointOf(const QJsonValue& value)
{
    const QJsonArray point = value.toArray();
    return {float(point.at(0).toDouble()), float(point.at(1).toDouble()), 0};
}

/// The box of a text as the CAD host sets it: a multi-line text hangs from its middle, turned
/// about it when upright; a single-line text starts at its base line's left end.
WrittenText measureText(CADWriteColumnController& writer, const QJsonObject& entity)
{
    WrittenText text{entity["type"].toString(), entity["text"].toString(), entity["layer"].toString(),
                     entity["style"].toString()};
    const SpacePoint at = pointOf(entity["points"].toArray().at(0));
    text.x = at.x;
    text.y = at.y;
    const std::wstring content = text.text.toStdWString();
    const auto height = float(entity["height"].toDouble());
    // Measuring adds the text once more, to the writer's current document, so a document must be
    // open. The width and style go along only for MTEXT.
    const TextExtent box = text.type == QStringLiteral("MTEXT")
                               ? writer.addMeasuredMText(content, at, float(entity["width"].toDouble()),
                                                         height, text.style.toStdWString())
                               : writer.addMeasuredText(content, at, height);
    text.left = box.upperLeft.x;
    text.top = box.upperLeft.y;
    text.right = box.lowerRight.x;
    text.bottom = box.lowerRight.y;
    // The host was asked for the box without the rotation, so a quarter turn is made here by
    // swapping the half extents about the insertion point. A text 30 wide and 5 high at (425, 149)
    // gets x from 422.5 to 427.5 and y from 134 to 164.
    if (std::fabs(entity["rotation"].toDouble() - 90) < 1e-3) {
        // Both halves are taken before the sides are overwritten; computed later they would mix
        // old and new values.
        const double halfWidth = (text.right - text.left) / 2, halfHeight = (text.top - text.bottom) / 2;
        text.left = at.x - halfHeight;
        text.right = at.x + halfHeight;
        text.top = at.y + halfWidth;
        text.bottom = at.y - halfWidth;
    }
    return text;
}

std::vector<Stroke> strokesOf(const QJsonObject& entity)
{
    std::vector<Stroke> strokes;
    const QString type = entity["type"].toString();
    const QJsonArray points = entity["points"].toArray();
    // A circle at (10, 10) of radius 2 gives the strokes (8, 8) - (12, 8) and (8, 12) - (12, 12).
    if (type == QStringLiteral("CIRCLE")) {
        const SpacePoint c = pointOf(points.at(0));
        const double r = entity["radius"].toDouble();
        // The circle's box: a text may stand inside it, never across it.
        strokes.push_back({c.x - r, c.y - r, c.x + r, c.y - r});
        strokes.push_back({c.x - r, c.y + r, c.x + r, c.y + r});
        return strokes;
    }
    if (type != QStringLiteral("LINE") && type != QStringLiteral("LWPOLYLINE") &&
        type != QStringLiteral("POLYLINE"))
        return strokes;
    // Joins each point to the one before it: four points give three strokes, one point or none
    // gives no stroke.
    for (qsizetype i = 1; i < points.size(); ++i) {
        const SpacePoint a = pointOf(points.at(i - 1));
        const SpacePoint b = pointOf(points.at(i));
        strokes.push_back({a.x, a.y, b.x, b.y});
    }
    return strokes;
}

} // namespace

// The file name comes from the running test, so this has to be called while a test runs; outside
// one current_test_info() is null.
void keepToLookAt(const QString& path, const QString& subfolder, int number)
{
    const QString folder = QStringLiteral(KV_SCREENSHOT_DIR "/") + subfolder;
    QDir().mkpath(folder);
    const QString copy =
        QStringLiteral("%1/%2-%3.dxf")
            .arg(folder, QString::fromUtf8(testing::UnitTest::GetInstance()->current_test_info()->name()))
            .arg(number);
    // QFile::copy does not overwrite, so without the removal the copy of an earlier run would
    // stay.
    QFile::remove(copy);
    QFile::copy(path, copy);
}

ReadDrawing readDrawing(const QString& path, const QString& installation)
{
    const QJsonObject json = readWithEzdxf(path);
    ReadDrawing drawing;
    drawing.errors = json["errors"].toArray();
    // A scratch document for measuring only: this controller is not given the path of the drawing,
    // and its document is not saved here.
    CADWriteColumnController measurer(nullptr, false, nullptr, installation);
    measurer.connect();
    measurer.newDocument(L"");
    for (const QJsonValue value : json["entities"].toArray()) {
        const QJsonObject entity = value.toObject();
        drawing.entities.push_back(entity);
        const QString type = entity["type"].toString();
        if (type == QStringLiteral("MTEXT") || type == QStringLiteral("TEXT"))
            drawing.texts.push_back(measureText(measurer, entity));
        for (const Stroke& stroke : strokesOf(entity))
            drawing.strokes.push_back(stroke);
    }
    measurer.quit();
    return drawing;
}

void ConventionsDrawing::SetUp()
{
    registerCadHost((installation() + QStringLiteral("/hatch/CAD")).toStdWString());
    project.addPoint(L"1", makePoint(ExcavationKind::Borehole, L"100", L"100", L"150.0"));
    project.addPoint(L"2", makePoint(ExcavationKind::Borehole, L"150", L"100", L"151.0"));
    // Only the first row names std::tuple; the loop takes its element type from that row and the
    // braced ones convert to it.
    for (const auto& [point, depth, ige] : {std::tuple{L"1", L"2.0", L"ИГЭ-1"},
                                            {L"1", L"6.5", L"ИГЭ-2"},
                                            {L"2", L"3.0", L"ИГЭ-3"},
                                            {L"2", L"8.0", L"ИГЭ-4"}})
        project.addLithology({point, depth}, {ige, L""});
    project.addSectionLine(kSection, {{L"1", 1}, {L"2", 2}});
    project.addSoundingSoilType(L"ИГЭ-3", 3); // sand
    project.addSoundingSoilType(L"ИГЭ-4", 2); // clay
    // Only these two IGEs get a unit, so the rows cover both an index with a colour and a hatch
    // chosen by soil type alone. Ground code 8 gives ИГЭ-2 the same hatch as the clay of ИГЭ-4,
    // which the row test allows for.
    addUnit(L"ИГЭ-1", L"aQIV", 31, 11);
    addUnit(L"ИГЭ-2", L"eQIII", 8, 12);
}

void ConventionsDrawing::addUnit(const std::wstring& ige, const std::wstring& index, int groundCode,
                                 int backgroundCode)
{
    // Only the centre of the index is filled; a test that needs its other parts sets them
    // afterwards through the project's table.
    StratigraphicParam unit;
    unit.index.center = index;
    unit.groundCode = groundCode;
    unit.backgroundCode = backgroundCode;
    project.addStratigraphicIge(ige, unit);
}

ReadDrawing ConventionsDrawing::draw(const SheetBox& frame,
                                     const std::function<void(CADWriteColumnController&)>& before,
                                     const std::wstring& sectionName)
{
    path = folder.filePath(QStringLiteral("Разрез 1 - 1'.dxf"));
    ColumnCalcController columns(project, settings, KV_Modes::Section);
    // The calculation is for kSection whatever sectionName says. Another name therefore reaches
    // writeConventions without a calculated column, which is how a test checks that nothing is
    // written. Calculating on each call lets a test change settings between two drawings.
    columns.calcColumnList({kSection});
    SectionDrawingInput input;
    input.project = &project;
    input.settings = &settings;
    input.columns = &columns;
    input.layers = layers;
    input.progress = &progress;
    {
        // Remembering, as the section builder writes.
        CADWriteColumnController writer(&settings, true, nullptr, installation());
        // The layers are added before the callback runs, because the callback may already draw on
        // them. The file is saved and the writer gone before the copy and the reading below.
        writer.connect();
        writer.newEmptyDocument(path.toStdWString());
        for (const std::wstring* layer : {&kLines, &kHatches, &kTexts})
            writer.addLayer(*layer);
        // Calling an empty std::function would throw, and the default argument is empty.
        if (before)
            before(writer);
        SectionSheet sheet{input, Language::Russian, writer, progress, {}, {}};
        writeConventions(sheet, sectionName, frame);
        writer.saveAs(path.toStdWString());
        writer.quit();
    }

    // Counting up first numbers the copies from 1 and keeps several drawings of one test apart,
    // although they all share one path.
    keepToLookAt(path, QStringLiteral("conventions"), ++drawings);

    return readDrawing(path, installation());
}

} // namespace kv::test::conventions
