#pragma once

#include "base/mexception.h"
#include "cad/cad_read_controller.h"
#include "cad/cad_write_column_controller.h"
#include "constants/settings_keys.h"
#include "geology/project_fixture.h"
#include "geology/section/section_builders.h"
#include "geology/section/section_calculation.h"
#include "platform/drawing/ezdxf_reader.h"
#include "platform/drawing/host/cad_host.h"
#include "plugins/sheets/section/section_sheet.h"
#include "support/default_settings.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace kv::sheettest {

/// The program's installed data as the build makes it: patterns, line types and the templates.
inline QString installation()
{
    return QStringLiteral(KV_BIN_DIR);
}

/// The settings of a section write: the report language and the projects path; every other key
/// answers its default.
struct SheetSettings : test::DefaultSettings
{
    using test::DefaultSettings::get;
    int language = 0;
    std::wstring projectPath;

    int get(const Setting<int>& key) const override
    {
        return &key == &kReportLanguage ? language : key.defaultValue;
    }
    std::wstring get(const Setting<std::wstring>& key) const override
    {
        return &key == &kProjectPath ? projectPath : key.defaultValue;
    }
};

inline const std::wstring kSectionName = L"Разрез: 1 - 1'";

/// A site in memory: three boreholes 40 and 60 m apart on one line, each logged through three
/// IGEs, and the section through them, calculated at 1:100 vertically and 1:500 horizontally.
struct Site
{
    ProjectHolder holder;
    SheetSettings settings;
    std::unique_ptr<ProjectBoreholeLogs> logs;
    LayerCaseDispatcher dispatcher = makeSectionDispatcher();
    std::unique_ptr<SectionCalculation> calc;

    Site()
    {
        IDBProject& project = *holder.get();
        project.setCode(L"2026-017-ИГИ");
        project.setFolder(L"Объект");
        project.setFileName(L"site.KVR");
        const std::pair<const wchar_t*, const wchar_t*> points[] = {
            {L"1", L"0"}, {L"2", L"40"}, {L"3", L"100"}};
        const wchar_t* const mouths[] = {L"150.0", L"149.5", L"151.2"};
        SectionPoints line;
        for (int i = 0; i < 3; ++i) {
            const std::wstring name = points[i].first;
            project.addPoint(name, makePoint(ExcavationKind::Borehole, points[i].second, L"0", mouths[i]));
            project.addLithology({name, L"2.0"}, {L"1", L""});
            project.addLithology({name, i == 1 ? L"4.0" : L"5.5"}, {L"2", L""});
            project.addLithology({name, L"8.0"}, {L"3", L""});
            line.push_back({name, i + 1});
        }
        project.addSectionLine(kSectionName, line);
        calculate();
    }

    void calculate()
    {
        logs = std::make_unique<ProjectBoreholeLogs>(*holder.get(), Language(settings.language));
        calc = std::make_unique<SectionCalculation>(
            *logs, makeSectionSource(*holder.get(), KV_Modes::Section, settings, {0, 2}), dispatcher);
        calc->calcSection({kSectionName});
    }

    IDBProject& project() const { return *holder.get(); }
    const SectionCalcResult& result() const { return *calc->results().find(kSectionName); }

    /// What a write of this site reads, the layers of mode 11 by their default names.
    SectionDrawingInput input() const
    {
        SectionDrawingInput input;
        input.project = holder.get();
        input.settings = const_cast<SheetSettings*>(&settings);
        input.calc = calc.get();
        input.layers = {L"Геология_линии", L"Геология_штриховка", L"Геология_текст", L"Геология_график",
                        false};
        input.installation = installation();
        return input;
    }
};

/// The program's own CAD host, registered for the test as the program registers it at start-up.
struct HostTest : testing::Test
{
    QTemporaryDir folder;

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        registerCadHost((installation() + QStringLiteral("/hatch/CAD")).toStdWString());
    }
    void TearDown() override { unregisterCadHost(); }

    /// The drawing's block references as the profile tabs load them, each with its parts.
    static GLObjectList loadBlocks(const QString& drawing)
    {
        CADLoadModelController loader(nullptr, installation());
        loader.connect();
        loader.openDocument(drawing.toStdWString());
        GLObjectList blocks = loader.readModelSpace(nullptr, nullptr);
        loader.closeDocument(false, L"");
        return blocks;
    }
};

/// One drawing written by single steps: a writer connected to the host, an empty drawing and the
/// sheet state over it. `read` saves the drawing and reads it back with the independent reader.
struct StepDrawing
{
    SectionDrawingInput input;
    SheetProgress progress;
    CADWriteColumnController cad{input.settings, true, nullptr, installation()};
    SectionSheet sheet;

    StepDrawing(SectionDrawingInput in, Language language)
        : input(std::move(in)), sheet{input, language, cad, progress, {}, {}}
    {
        sheet.stampTemplate =
            installation() + QStringLiteral("/Support/Stamp_") +
            (language == Language::Russian ? QStringLiteral("Rus.dxf") : QStringLiteral("Ukr.dxf"));
        cad.connect();
        cad.newEmptyDocument(L"");
        for (const std::wstring* layer : {&input.layers.lines, &input.layers.hatch, &input.layers.text})
            if (!input.layers.oneLayer)
                cad.addLayer(*layer);
    }

    QJsonObject read(const QString& path)
    {
        cad.saveAs(path.toStdWString());
        return test::readWithEzdxf(path);
    }
};

/// The model-space entities of a drawing that `keep` accepts.
inline std::vector<QJsonObject> entitiesWhere(const QJsonObject& drawing,
                                              const std::function<bool(const QJsonObject&)>& keep)
{
    std::vector<QJsonObject> found;
    for (const QJsonValue& value : drawing[QStringLiteral("entities")].toArray())
        if (keep(value.toObject()))
            found.push_back(value.toObject());
    return found;
}

inline std::vector<QJsonObject> entitiesOfType(const QJsonObject& drawing, const QString& type)
{
    return entitiesWhere(drawing,
                         [&](const QJsonObject& entity) { return entity[QStringLiteral("type")] == type; });
}

/// The one text (single- or multi-line) of the drawing that reads `text`; fails the test otherwise.
inline QJsonObject textReading(const QJsonObject& drawing, const QString& text)
{
    const auto found = entitiesWhere(drawing, [&](const QJsonObject& entity) {
        return (entity[QStringLiteral("type")] == QStringLiteral("TEXT") ||
                entity[QStringLiteral("type")] == QStringLiteral("MTEXT")) &&
               entity[QStringLiteral("text")] == text;
    });
    EXPECT_EQ(found.size(), 1u) << text.toStdString();
    return found.empty() ? QJsonObject() : found.front();
}

/// Records what a write shows in the status panel. A text that starts with `failOn` makes
/// `setText` throw an exception that no drawing step throws.
struct RecordedProgress : SheetProgress
{
    std::vector<std::wstring> texts;
    bool shown = false;
    std::wstring failOn;
    void show() override { shown = true; }
    void hide() override { shown = false; }
    void setText(const std::wstring& text) override
    {
        if (!failOn.empty() && text.rfind(failOn, 0) == 0)
            throw std::runtime_error("stop");
        texts.push_back(text);
    }
};

/// The message of the MException that `run` throws; fails the test when it throws none.
inline std::wstring failureOf(const std::function<void()>& run)
{
    try {
        run();
    } catch (const MException& error) {
        return error.getMessage();
    }
    ADD_FAILURE() << "no failure";
    return {};
}

inline double coordinate(const QJsonObject& entity, const char* key, int axis)
{
    return entity[QLatin1String(key)].toArray().at(axis).toDouble();
}

} // namespace kv::sheettest
