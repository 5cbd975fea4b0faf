/*
 * Lets a test run drawing steps on a section sheet and inspect the resulting DXF file as JSON.
 * SheetDrawing registers the CAD host and fills the section input before each test; its draw()
 * then opens a new drawing, runs the steps, saves, and passes the file to readEntities(), which
 * has Python's ezdxf list the modelspace. Tests pick entities from that list with entitiesOf() and
 * compare coordinates with pointsOf(). Flags and other input have to be set before draw() is
 * called, since the steps run inside it.
 */
#pragma once

#include "cad/cad_write_column_controller.h"
#include "model/project/db_project.h"
#include "platform/drawing/host/cad_host.h"
#include "platform/paths.h"
#include "plugins/sheets/section/section_sheet.h"
#include "support/default_settings.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <vector>

// Readable failures: gtest finds these beside the Qt types.
inline void PrintTo(const QJsonArray& array, std::ostream* out)
{
    *out << QJsonDocument(array).toJson(QJsonDocument::Compact).constData();
}
// Goes through UTF-8, so Cyrillic texts stay legible in a failure message.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << text.toStdString();
}

namespace kv::test {

// draw() creates these three layers in every new drawing, and SetUp() names the same ones in the
// section input; a changed name has to reach both, which sharing the constants ensures.
inline const std::wstring kLinesLayer = L"Геология_линии";
inline const std::wstring kHatchLayer = L"Геология_штриховка";
inline const std::wstring kTextLayer = L"Геология_текст";

/// Settings that answer the keys a test sets and the defaults otherwise.
class MarkSettings : public DefaultSettings
{
public:
    // The keys are views that own no characters, so the text behind a key must outlive this map;
    // the key of a setting constant does.
    std::map<std::string_view, bool> flags; // by key
    using DefaultSettings::get;
    // Overriding one overload hides the inherited ones of the same name, which is why the using
    // declaration above is needed for settings of other types.
    bool get(const Setting<bool>& key) const override
    {
        const auto found = flags.find(key.key);
        return found == flags.end() ? key.defaultValue : found->second;
    }
};

/// A layer cell of a column strip 3 wide whose left edge stands at `x`.
inline LayerCell layerCell(float x, float top, float bottom, std::wstring depthText)
{
    // Corners go left to right, the top pair first: layerCell(100.5, 100, 50, ...) has its top
    // from (100.5, 100) to (103.5, 100) and its bottom at y = 50. All cells share one layer name,
    // so tests tell them apart by depth text and position.
    return {L"ИГЭ-1",
            std::move(depthText),
            {SpacePoint{x, top, 0}, SpacePoint{x + 3, top, 0}},
            {SpacePoint{x, bottom, 0}, SpacePoint{x + 3, bottom, 0}}};
}

/// Entities of a drawing as an independent reader sees them, with the attributes these tests check.
inline QJsonArray readEntities(const QString& path)
{
    // Coordinates are cut to x and y and rounded to 4 decimals, which lets tests compare them
    // exactly. A polyline's width is the largest among its start widths and its default width. An
    // entity without a true colour has a null "rgb", and types not listed here get only the common
    // attributes, without points.
    static const QString kScript = QStringLiteral(R"py(
import sys, json, ezdxf
doc = ezdxf.readfile(sys.argv[1])
def v(p): return [round(c, 4) for c in p][:2]
out = []
for e in doc.modelspace():
    t = e.dxftype()
    d = {"type": t, "layer": e.dxf.layer, "rgb": list(e.rgb) if e.rgb else None,
         "linetype": e.dxf.get("linetype", "BYLAYER")}
    if t == "LINE": d.update(points=[v(e.dxf.start), v(e.dxf.end)])
    elif t == "LWPOLYLINE": d.update(points=[v(p) for p in e.get_points("xy")],
                                     width=max([p[0] for p in e.get_points("s")] + [e.dxf.get("const_width", 0)]))
    elif t == "POLYLINE": d.update(points=[v(x.dxf.location) for x in e.vertices],
                                   width=max([x.dxf.get("start_width", 0) for x in e.vertices] + [e.dxf.get("default_start_width", 0)]))
    elif t == "TEXT": d.update(text=e.dxf.text, points=[v(e.dxf.insert)], height=e.dxf.height,
                               rotation=e.dxf.get("rotation", 0), style=e.dxf.style)
    elif t == "MTEXT": d.update(text=e.plain_text(), points=[v(e.dxf.insert)], width=e.dxf.width,
                                height=e.dxf.char_height, style=e.dxf.style, attachment=e.dxf.attachment_point)
    elif t == "SOLID": d.update(points=[v(e.dxf.get("vtx%d" % i)) for i in range(4)])
    elif t == "CIRCLE": d.update(points=[v(e.dxf.center)], radius=e.dxf.radius)
    elif t == "HATCH": d.update(solid=e.dxf.solid_fill)
    out.append(d)
print(json.dumps(out))
)py");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), kScript, path});
    // Waits up to two minutes. A failed run is reported with Python's error output but does not
    // stop the test here; when nothing was printed the result is an empty array, so the caller's
    // counts fail as well.
    const bool finished = python.waitForFinished(120000);
    EXPECT_TRUE(finished && python.exitCode() == 0) << python.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

// Builds the same [x, y] pairs that the reader script prints, so expected values must not need
// more than 4 decimals.
inline QJsonArray pointsOf(std::initializer_list<std::pair<double, double>> points)
{
    QJsonArray array;
    for (const auto& [x, y] : points)
        array.append(QJsonArray{x, y});
    return array;
}

/// The entities of one type, optionally only those whose first point is `at`.
inline std::vector<QJsonObject> entitiesOf(const QJsonArray& entities, const QString& type)
{
    // The order of the drawing is kept, which tests rely on when they index entities or compare
    // whole sequences. A type that does not occur gives an empty vector.
    std::vector<QJsonObject> found;
    for (const QJsonValue& value : entities)
        if (value.toObject()["type"].toString() == type)
            found.push_back(value.toObject());
    return found;
}

/// Writes through the real CAD writer into the program's own CAD host and reads the drawing back.
struct SheetDrawing : testing::Test
{
    QTemporaryDir folder;
    // The section input refers to this project and to the settings below by address; all are
    // members of one fixture, so they live through every draw() of a test.
    Ref<DBProject> project = makeRef<DBProject>();
    MarkSettings settings;
    SectionDrawingInput input;
    SheetProgress progress;

    static QString installation()
    {
        // The program folder is the sibling "bin" of the data folder: with data in /opt/app/data,
        // the path is cleaned to /opt/app/bin.
        return QDir::cleanPath(installedDataFolder() + QStringLiteral("/../bin"));
    }

    void SetUp() override
    {
        registerCadHost((installation() + "/hatch/CAD").toStdWString());
        input.project = project.get();
        input.settings = &settings;
        // The first three names match the layers draw() creates; the fourth, for graphs, is not
        // created there.
        input.layers = {kLinesLayer, kHatchLayer, kTextLayer, L"Геология_график", false};
    }
    void TearDown() override { unregisterCadHost(); }

    void addPoint(const std::wstring& name, const std::wstring& z,
                  ExcavationKind kind = ExcavationKind::Borehole)
    {
        // Only z is filled in, so code that reads other fields of the record meets their defaults.
        PointRecord record;
        record.z = z;
        project->addPoint(name, PointEntry{kind, {record}});
    }

    /// Runs `steps` on a sheet over a new drawing, saves it and answers its entities.
    QJsonArray draw(const std::function<void(SectionSheet&)>& steps)
    {
        // One arg() call replaces both %1 marks, giving "Разрез 1 - 1'.dxf" first. Counting up
        // keeps a second draw() in the same test from writing over the first file.
        const std::wstring target =
            folder.filePath(QStringLiteral("Разрез %1 - %1'.dxf").arg(++drawings_)).toStdWString();
        {
            // The enclosing block destroys the sheet and then the writer before the file is read
            // back.
            CADWriteColumnController writer(&settings, true, nullptr, installation());
            writer.connect();
            writer.newDocument(target);
            for (const std::wstring& layer : {kLinesLayer, kHatchLayer, kTextLayer})
                writer.addLayer(layer);
            SectionSheet sheet{input, Language::Russian, writer, progress, {}, {}};
            steps(sheet);
            // Saving comes before quit(), while the document is still open in the writer.
            writer.saveAs(target);
            writer.quit();
        }
        return readEntities(QString::fromStdWString(target));
    }

private:
    // Raised before use, so names start at 1; gtest builds a new fixture for each test, which
    // restarts the count in a new temporary folder.
    int drawings_ = 0;
};

} // namespace kv::test
