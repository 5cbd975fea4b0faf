/*
 * Gives tests a scripted CAD program and an installation of support files, so that controllers can
 * run without a real one. FakeCad joins fake automation objects into a tree, from the application
 * to its preferences, files and documents, and install puts the application behind a class id and
 * a ProgID. A client's calls then run the handlers set in the constructor and in makeDrawing,
 * which work on the FakeCad itself. The objects share one journal, so a test can follow calls
 * across them.
 */
#pragma once

#include "cad/cad_controller.h"
#include "constants/cad_vocabulary.h"
#include "fake_automation.h"
#include "platform/automation/progids.h"
#include "platform/automation/servers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv::test {

/// The support files of an installation: the nanoCAD line types and every hatch pattern.
inline void writeInstallation(const QString& folder)
{
    writeEmptyFile(folder + QString::fromStdWString(kCadNanoCadLineTypeFile));
    for (const auto& [code, name] : kCadHatchPatterns) {
        // A code without a pattern has an empty name; without this test a file named by the suffix
        // alone would be made.
        if (!name.empty())
            writeEmptyFile(folder + QString::fromStdWString(kCadHatchFolder + name + kCadHatchSuffix));
    }
}

/// A CAD program of a test, registered under the ProgID of its kind: an application with its
/// preferences, an idle-state object for AutoCAD and ZWCAD, and drawings made by "Add" and "Open".
struct FakeCad
{
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    CadKind kind;
    Id classId = newId();
    Ref<FakeObject> application = makeFake(L"application", journal);
    Ref<FakeObject> preferences = makeFake(L"preferences", journal);
    Ref<FakeObject> files = makeFake(L"files", journal);
    Ref<FakeObject> state = makeFake(L"state", journal);
    Ref<FakeObject> documents = makeFake(L"documents", journal);
    std::vector<Ref<FakeObject>> drawings;
    /// The status that "Save", "SaveAs" and "Close" of new drawings answer.
    AutomationStatus saveStatus = status::kOk;
    /// The line-type names whose "Load" succeeds.
    std::vector<std::wstring> loadableLinetypes{kCadDashedLinetype, kCadDottedLinetype};

    FakeCad(CadKind cadKind, const QString& supportPath) : kind(cadKind)
    {
        application->set(kCadPreferences, preferences.get()).set(kCadDocuments, documents.get());
        application->set(kCadHWND, ComVariant::fromLong(0)).set(kCadVersion, ComVariant::fromString(L"23.0"));
        application->on(kCadQuit, [](Arguments&, ComVariant&) { return status::kOk; });
        application->on(kCadUpdate, [](Arguments&, ComVariant&) { return status::kOk; });
        application->on(kCadZoomAll, [](Arguments&, ComVariant&) { return status::kOk; });
        preferences->set(kCadFiles, files.get());
        files->set(kCadSupportPath, ComVariant::fromString(supportPath.toStdWString()));
        files->set(kCadPrinterConfigPath, ComVariant::fromString(L""));
        state->set(kCadIsQuiescent, ComVariant::fromBool(true));
        // The name of the idle-state member comes from the table of kinds; where it is empty, the
        // state object is not attached to the application.
        const std::wstring& stateMethod = kCadKinds.at(kind).stateMethod;
        if (!stateMethod.empty())
            application->set(stateMethod, state.get());

        // The handlers hold this, so the FakeCad has to stay at one address for as long as a
        // client can call them. They look at drawings at call time and so see those added later.
        documents->on(kCadCount, [this](Arguments&, ComVariant& result) {
            result = ComVariant::fromLong(std::int32_t(drawings.size()));
            return status::kOk;
        });
        documents->on(kCadItem, [this](Arguments& arguments, ComVariant& result) {
            // AutoCAD counts its documents from 0, the other kinds from 1. For nanoCAD, item 1
            // gives index 0, the first drawing, and item 0 gives -1 and so kBadIndex.
            const int index = arguments.at(0).intValue() - (kind == CadKind::AutoCad ? 0 : 1);
            if (index < 0 || index >= int(drawings.size()))
                return status::kBadIndex;
            result = ComVariant::fromDispatch(drawings[std::size_t(index)].get(), true);
            return status::kOk;
        });
        // Serves both Add and Open: argument 0 becomes the drawing's full name, and no file is
        // looked for, so opening a path that doesn't exist succeeds too.
        const auto add = [this](Arguments& arguments, ComVariant& result) {
            drawings.push_back(makeDrawing(arguments.at(0).stringValue()));
            result = ComVariant::fromDispatch(drawings.back().get(), true);
            return status::kOk;
        };
        documents->on(kCadAdd, add).on(kCadOpen, add);
    }

    ~FakeCad()
    {
        // Takes both registrations back, because the server's factory holds this and must not
        // outlive it.
        unregisterServer(classId);
        unregisterProgId(kCadKinds.at(kind).progId);
    }

    Ref<FakeObject> makeDrawing(const std::wstring& path)
    {
        // The drawing is added to the list after this returns, hence the 1: with an empty list the
        // label is drawing1, and its parts are drawing1.styles, drawing1.model and so on.
        const std::wstring label = L"drawing" + std::to_wstring(drawings.size() + 1);
        Ref<FakeObject> drawing = makeFake(label, journal);
        Ref<FakeObject> styles = makeFake(label + L".styles", journal);
        Ref<FakeObject> linetypes = makeFake(label + L".linetypes", journal);
        // Makes a new style at each call, so looking one up succeeds for whatever name is asked.
        // The label is captured by value because the handler runs after makeDrawing has returned.
        const auto newStyle = [this, label](Arguments&, ComVariant& result) {
            result = ComVariant::fromDispatch(makeFake(label + L".style", journal).get(), true);
            return status::kOk;
        };
        styles->on(kCadItem, newStyle).on(kCadAdd, newStyle);
        linetypes->on(kCadLoad, [this](Arguments& arguments, ComVariant&) {
            const std::wstring name = arguments.at(0).stringValue();
            return std::find(loadableLinetypes.begin(), loadableLinetypes.end(), name) !=
                           loadableLinetypes.end()
                       ? status::kOk
                       : status::kException;
        });
        drawing->set(kCadModelSpace, makeFake(label + L".model", journal).get());
        drawing->set(kCadTextStyles, styles.get()).set(kCadLinetypes, linetypes.get());
        drawing->set(kCadFullName, ComVariant::fromString(path));
        // Reads saveStatus when called, so a test can also change the answer of drawings that
        // already exist; Regen gives the same status.
        const auto answer = [this](Arguments&, ComVariant&) { return saveStatus; };
        for (const std::wstring* member : {&kCadSave, &kCadSaveAs, &kCadClose, &kCadRegen})
            drawing->on(*member, answer);
        return drawing;
    }

    /// Makes the program known; with `running`, it is also running already.
    void install(bool running)
    {
        registerProgId(kCadKinds.at(kind).progId, classId);
        registerServer(classId, [this] { return Ref<AutomationObject>(application); });
        if (running) {
            Ref<AutomationObject> started;
            createServerInstance(classId, started);
        }
    }
};

/// A test with nanoCAD, the program of the host, installed and not running, and the system's
/// support files in a folder of its own.
struct FakeNanoCadTest : testing::Test
{
    QTemporaryDir folder;
    QString installation = folder.filePath("install");
    std::unique_ptr<FakeCad> cad;

    FakeNanoCadTest()
    {
        writeInstallation(installation);
        cad = std::make_unique<FakeCad>(CadKind::NanoCad, folder.path());
        cad->install(false);
    }

    /// The model space of the drawing opened last.
    FakeObject* modelSpace() const
    {
        // Needs at least one drawing, as back() on an empty list is undefined. The cast holds
        // because makeDrawing stores a FakeObject there.
        return static_cast<FakeObject*>(cad->drawings.back()->value(kCadModelSpace)->object());
    }
};

} // namespace kv::test
