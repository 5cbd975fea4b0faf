#pragma once

#include "geology/section/column_items.h"
#include "plugins/sheets/column/column_sheet.h"
#include "plugins/sheets/marks/marks_fixture.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>

namespace kv::test {

/// Settings that answer the switches, numbers and colours a test sets and the defaults otherwise.
class GraphSettings : public MarkSettings
{
public:
    std::map<std::string_view, int> numbers;
    std::map<std::string_view, QColor> colours;
    using MarkSettings::get;
    int get(const Setting<int>& key) const override
    {
        const auto found = numbers.find(key.key);
        return found == numbers.end() ? key.defaultValue : found->second;
    }
    QColor get(const Setting<QColor>& key) const override
    {
        const auto found = colours.find(key.key);
        return found == colours.end() ? key.defaultValue : found->second;
    }
};

/// A sounding of 0.5 m steps whose cone and side values grow and fall again.
inline std::vector<StaticReading> sampleReadings(float depth)
{
    std::vector<StaticReading> readings;
    for (int i = 0; float(i) * 0.5f <= depth + 1e-4f; ++i) {
        const float d = float(i) * 0.5f;
        readings.push_back({d, 2 + 6 * std::abs(std::sin(d / 2)), 20 + 40 * std::abs(std::cos(d / 3))});
    }
    return readings;
}

/// The graph cell of a column `depth` metres deep at 10 units a metre, 200 wide, with the mouth at
/// y = 0, as the column calculation lays it out.
inline Ref<IgkStaticGraphCell> graphCell(ProbeType probe, std::vector<StaticReading> readings, float depth,
                                         std::vector<StaticGraphLayer> layers = {})
{
    const float height = depth * 10;
    const PlaneRect rect(0, -height, 200, height + kStaticGraphAxesHeight);
    const StaticGraph graph = buildStaticGraph({rect, 10, probe, std::move(readings), std::move(layers)});
    return makeRef<IgkStaticGraphCell>(
        rect, std::array<SpacePoint, 2>{SpacePoint{10, -height - 12, 0}, SpacePoint{190, -height - 12, 0}},
        probe, graph);
}

/// Draws section and column sheets through the real CAD writer into the program's own CAD host,
/// both over `graphSettings`.
struct GraphDrawing : SheetDrawing
{
    GraphSettings graphSettings;
    ColumnDrawingInput columnInput;

    void SetUp() override
    {
        SheetDrawing::SetUp();
        input.settings = &graphSettings;
        columnInput.settings = &graphSettings;
        columnInput.project = project.get();
    }

    /// Runs `steps` on a column sheet over a new drawing, saves it as `name` in the test's folder and
    /// answers its entities.
    QJsonArray drawColumn(const std::function<void(ColumnSheet&)>& steps,
                          Language language = Language::Russian,
                          const QString& name = QStringLiteral("Колонка.dxf"))
    {
        const std::wstring target = folder.filePath(name).toStdWString();
        {
            CADWriteColumnController writer(&graphSettings, true, nullptr, installation());
            writer.connect();
            writer.newDocument(target);
            ColumnSheet sheet{columnInput, language, writer, {}, {}};
            steps(sheet);
            writer.saveAs(target);
            writer.quit();
        }
        return readEntities(QString::fromStdWString(target));
    }

    /// Copies the drawing written last beside the screenshots, to look at.
    void keepLastDrawing(const QString& name) const
    {
        const QFileInfoList drawings =
            QDir(folder.path()).entryInfoList({QStringLiteral("*.dxf")}, QDir::Files, QDir::Time);
        ASSERT_FALSE(drawings.isEmpty());
        QDir().mkpath(QStringLiteral(KV_SCREENSHOT_DIR));
        const QString kept = QStringLiteral(KV_SCREENSHOT_DIR "/") + name;
        QFile::remove(kept);
        QFile::copy(drawings.first().filePath(), kept);
    }
};

} // namespace kv::test
