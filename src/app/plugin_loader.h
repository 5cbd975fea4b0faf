#pragma once

#include "constants/codes.h"

#include <QString>

#include <functional>
#include <map>
#include <set>

class QLibrary;
class QWidget;
class QProgressBar;

namespace kv {

class ICreateWidget;
class IKelvoraController;
class IMainController;

/// The module libraries that must load for the program to start, by file name. A module of ours
/// joins the list when it is built; every other one (the outside modules among them) is optional,
/// and the menu entries of a module without its library stay disabled.
const std::set<QString>& requiredModuleLibraries();

/// The library of a module file in the program's own folder, by its absolute path.
QString moduleLibraryPath(const QString& fileName, const QString& folder);

/// The splash screen's percentage of library `index` (from 1) of `count`: ceil(index * 100 / count)
/// in single precision.
float loadPercentage(int index, int count);

/// The text shown while the libraries load: "Загрузка модулей: 6%".
QString loadMessage(float percentage);

/// Loads every module library of the module map from `folder`, in the map's order, and hands each
/// loaded one to `keep` with its file name. A required library that does not load throws
/// MException "Invalid load libray: " and its file name, after those before it were kept.
/// `progress` hears the text of every step.
void loadModuleLibraries(const QString& folder, const std::function<void(const QString&, QLibrary*)>& keep,
                         const std::function<void(const QString&)>& progress);

// The plug-in entry `createWidget` by module number: each module takes the arguments its number
// calls for.
using ProjectsEntry = QWidget* (*)(IMainController*, QProgressBar*);
using ModuleEntry = QWidget* (*)(const KV_Modes&, IKelvoraController*);
using SetupEntry = QWidget* (*)(IKelvoraController*);
using SectionEntry = QWidget* (*)(const KV_Modes&, IKelvoraController*, ICreateWidget*);
using SectionEditorEntry = QWidget* (*)(const KV_Modes&, IKelvoraController*, IMainController*);

/// What the host hands to a module's entry.
struct ModuleArguments
{
    /// The mode the section editor is created for: the current one, not its own.
    KV_Modes currentMode = KV_Modes::None;
    IKelvoraController* controller = nullptr;
    IMainController* mainController = nullptr;
    ICreateWidget* widgetFactory = nullptr;
    QProgressBar* progressBar = nullptr;
};

/// Calls the library's `createWidget` with the argument list of the mode. Null without a library,
/// without the export, or when the module gives no widget. The module's exceptions pass through.
QWidget* callCreateWidget(QLibrary* library, const KV_Modes& mode, const ModuleArguments& arguments);

} // namespace kv
