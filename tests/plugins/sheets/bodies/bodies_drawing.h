#pragma once

#include "cad/cad_write_column_controller.h"
#include "constants/settings_keys.h"
#include "model/project/db_project.h"
#include "platform/drawing/ezdxf_reader.h"
#include "platform/drawing/host/cad_host.h"
#include "plugins/sheets/section/section_sheet.h"
#include "support/default_settings.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kv::test::bodies {

/// Settings that answer the keys a test sets and the defaults otherwise.
class SheetSettings : public DefaultSettings
{
public:
    bool get(const Setting<bool>& key) const override { return find(bools, key); }
    int get(const Setting<int>& key) const override { return find(ints, key); }
    QColor get(const Setting<QColor>& key) const override { return find(colours, key); }
    using DefaultSettings::get;

    std::map<QString, bool> bools;
    std::map<QString, int> ints;
    std::map<QString, QColor> colours;

    void set(const Setting<bool>& key, bool value) override { bools[key.path()] = value; }
    void set(const Setting<int>& key, int value) override { ints[key.path()] = value; }
    void set(const Setting<QColor>& key, int red, int green, int blue) override
    {
        colours[key.path()] = QColor(red, green, blue);
    }
    using DefaultSettings::set;

private:
    template <class T>
    static T find(const std::map<QString, T>& values, const Setting<T>& key)
    {
        const auto found = values.find(key.path());
        return found == values.end() ? key.defaultValue : found->second;
    }
};

/// What a write reports of its progress.
struct RecordedProgress : SheetProgress
{
    std::vector<std::wstring> texts;
    std::vector<std::pair<int, int>> ranges;
    std::vector<int> values;

    void setText(const std::wstring& text) override { texts.push_back(text); }
    void setRange(int low, int high) override { ranges.emplace_back(low, high); }
    void setValue(int value) override { values.push_back(value); }
};

inline const std::wstring kLinesLayer = L"Разрез_линии";
inline const std::wstring kHatchLayer = L"Разрез_штриховка";
inline const std::wstring kTextLayer = L"Разрез_текст";

/// One drawing written by a section step through the real CAD writer and the program's own CAD
/// host, saved as DXF and read back by ezdxf.
struct BodiesDrawing : testing::Test
{
    QTemporaryDir folder;
    SheetSettings settings;
    DBProject project;
    std::map<std::wstring, int> nameCodes;
    SheetLayers layers{kLinesLayer, kHatchLayer, kTextLayer, L"Разрез_график", false};
    Language language = Language::Russian;
    RecordedProgress progress;
    QString path;
    int drawings = 0;

    void SetUp() override { registerCadHost(QStringLiteral(KV_BIN_DIR "/hatch/CAD").toStdWString()); }
    void TearDown() override { unregisterCadHost(); }

    static QString templateFolder() { return QStringLiteral(KV_BIN_DIR "/Support"); }

    /// Runs `step` on a sheet over a new drawing and answers what ezdxf reads of the saved file.
    QJsonObject draw(const std::function<void(SectionSheet&)>& step)
    {
        // A name of its own each time: a drawing is made new from an existing file of its name.
        path = folder.filePath(QStringLiteral("разрез%1.dxf").arg(++drawings));
        SectionDrawingInput input;
        input.project = &project;
        input.settings = &settings;
        input.layers = layers;
        input.nameCodeMap = &nameCodes;
        input.templateFolder = templateFolder();
        input.progress = &progress;
        CADWriteColumnController writer(&settings, false, nullptr, QStringLiteral(KV_BIN_DIR));
        writer.connect();
        writer.newDocument(path.toStdWString());
        for (const std::wstring* layer : {&kLinesLayer, &kHatchLayer, &kTextLayer})
            writer.addLayer(*layer);
        const QString legend =
            templateFolder() + (language == Language::Russian ? "/Legend_Rus.dxf" : "/Legend_Ukr.dxf");
        SectionSheet sheet{input, language, writer, progress, templateFolder() + "/Stamp_Rus.dxf", legend};
        step(sheet);
        writer.saveAs(path.toStdWString());
        writer.quit();
        return readWithEzdxf(path);
    }

    /// The box the CAD host measures for a text, as the steps measure it.
    static TextExtent measure(const std::wstring& text, const SpacePoint& at)
    {
        CADWriteColumnController writer(nullptr, false, nullptr, QStringLiteral(KV_BIN_DIR));
        writer.connect();
        writer.newDocument(L"");
        const TextExtent box = writer.addMeasuredText(text, at, 2.5f);
        writer.quit();
        return box;
    }

    /// What the common reader leaves out, by handle: under "hatches" the boundary loops of every
    /// hatch, each a list of edges (a line as [x1, y1, x2, y2], a circle or arc as [cx, cy, r]),
    /// and its pattern scale; under "mtexts" the rotation of every multi-line text in degrees.
    QJsonObject details() const
    {
        static const QString kScript = QStringLiteral(R"py(
import sys, json, ezdxf
from ezdxf.entities import BoundaryPathType, EdgeType
doc = ezdxf.readfile(sys.argv[1])
out = {"hatches": {}, "mtexts": {}}
for e in doc.modelspace().query("MTEXT"):
    out["mtexts"][e.dxf.handle] = e.get_rotation()
for e in doc.modelspace().query("HATCH"):
    loops = []
    for p in e.paths:
        if p.type == BoundaryPathType.POLYLINE:
            vs = [list(v)[:2] for v in p.vertices]
            loops.append([vs[i] + vs[(i + 1) % len(vs)] for i in range(len(vs))])
            continue
        edges = []
        for x in p.edges:
            if x.type == EdgeType.LINE: edges.append([x.start[0], x.start[1], x.end[0], x.end[1]])
            elif x.type == EdgeType.ARC: edges.append([x.center[0], x.center[1], x.radius])
            elif x.type == EdgeType.ELLIPSE: edges.append([x.center[0], x.center[1], abs(x.major_axis[0])])
        loops.append(edges)
    out["hatches"][e.dxf.handle] = {"loops": loops, "scale": e.dxf.pattern_scale}
print(json.dumps(out))
)py");
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), kScript, path});
        python.waitForFinished(120000);
        return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    }
};

/// The entities of one type, in drawing order.
inline std::vector<QJsonObject> entitiesOf(const QJsonObject& drawing, const QString& type)
{
    std::vector<QJsonObject> found;
    for (const QJsonValue& value : drawing["entities"].toArray())
        if (value.toObject()["type"].toString() == type)
            found.push_back(value.toObject());
    return found;
}

inline double at(const QJsonObject& entity, const char* field, int index)
{
    return entity[field].toArray().at(index).toDouble();
}

inline QString qs(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

} // namespace kv::test::bodies
