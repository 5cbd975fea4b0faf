/*
 * Loads the module libraries from one folder and calls the export they share, createWidget, with
 * the argument list that fits the mode. loadModuleLibraries hands each loaded library to a
 * callback; callCreateWidget later takes a library and casts the resolved symbol to one of the
 * entry types in the header. That cast is unchecked, so a module's real signature must match the
 * type chosen for its mode.
 */
#include "app/plugin_loader.h"

#include "base/mexception.h"
#include "constants/modules.h"

#include <QDir>
#include <QLibrary>

#include <cmath>
#include <memory>

namespace kv {

const std::set<QString>& requiredModuleLibraries()
{
    // Our own modules; the outside ones may be missing.
    static const std::set<QString> required{
        kProjectsLibraryFile,    kSetupLibraryFile,         kCoordinatesLibraryFile,
        kLithologyLibraryFile,   kTestsLibraryFile,         kWatersLibraryFile,
        kConsistencyLibraryFile, kStratigraphicLibraryFile, kStratigraphicIgeLibraryFile,
        kSectionLibraryFile,     kIgkLibraryFile,
    };
    return required;
}

QString moduleLibraryPath(const QString& fileName, const QString& folder)
{
    return QDir(folder).absoluteFilePath(fileName);
}

float loadPercentage(int index, int count)
{
    // The division is done in float and rounded up: library 1 of 16 gives 6.25 and returns 7, and
    // the last one gives 100. count must not be zero.
    return std::ceil(float(index) * 100.0f / float(count));
}

QString loadMessage(float percentage)
{
    return QStringLiteral("Загрузка модулей: ") + QString::number(percentage, 'g', 6) + QStringLiteral("%");
}

void loadModuleLibraries(const QString& folder, const std::function<void(const QString&, QLibrary*)>& keep,
                         const std::function<void(const QString&)>& progress)
{
    const int count = int(kModeByLibraryName.size());
    int index = 1;
    for (const auto& [fileName, mode] : kModeByLibraryName) {
        // Owned here until it loads: release() passes ownership to keep, while a library that
        // fails is deleted, also when the throw leaves the loop.
        auto library = std::make_unique<QLibrary>(moduleLibraryPath(fileName, folder));
        if (library->load())
            keep(fileName, library.release());
        else if (requiredModuleLibraries().count(fileName))
            throw MException(L"Invalid load libray: " + fileName.toStdWString());
        // Also reached when an optional library did not load, so the percentage still ends at 100.
        progress(loadMessage(loadPercentage(index, count)));
        ++index;
    }
}

namespace {

template <class Entry>
Entry entryOf(QLibrary* library)
{
    return reinterpret_cast<Entry>(library->resolve("createWidget"));
}

} // namespace

QWidget* callCreateWidget(QLibrary* library, const KV_Modes& mode, const ModuleArguments& arguments)
{
    // Checked before the switch because entryOf does not test the pointer it returns for the call.
    if (!library || !library->resolve("createWidget"))
        return nullptr;
    switch (mode) {
    case KV_Modes::Projects:
        return entryOf<ProjectsEntry>(library)(arguments.mainController, arguments.progressBar);
    case KV_Modes::Setup:
        return entryOf<SetupEntry>(library)(arguments.controller);
    case KV_Modes::Section:
        return entryOf<SectionEntry>(library)(mode, arguments.controller, arguments.widgetFactory);
    case KV_Modes::SectionEditor:
        return entryOf<SectionEditorEntry>(library)(arguments.currentMode, arguments.controller,
                                                    arguments.mainController);
    default:
        return entryOf<ModuleEntry>(library)(mode, arguments.controller);
    }
}

} // namespace kv
