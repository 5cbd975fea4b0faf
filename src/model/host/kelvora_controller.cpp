/*
 * Builds the controller's stores at construction and then keeps the position, undo histories,
 * module libraries and command flags that modules share through it. The hatch library loads first
 * and the presets second. A hatch failure always ends construction, while a fault in an existing
 * user preset file only becomes a start-up warning. Undo and redo derive a view state from the
 * current position and use it to pick the history they act on.
 */
#include "model/host/kelvora_controller.h"

#include "base/mexception.h"
#include "constants/modules.h"
#include "model/host/settings.h"
#include "model/project/db_project.h"
#include "model/stores/igk_preset_file.h"
#include "model/stores/store_file.h"
#include "platform/paths.h"

#include <QFileInfo>
#include <QLibrary>

namespace kv {

namespace {

const std::wstring kUnreadableUserPresets = L"Файл настроек ИГК не прочитан, настройки ИГК недоступны: ";

/// A hatch file with a header of another kind is as unusable as one too short for its header.
Ref<DBHatch> loadHatch(const QString& path)
{
    Ref<DBHatch> hatch = loadHatchLibrary(path);
    // A null result for a path without the store extension is passed on, so getHatch() then
    // answers null.
    if (!hatch && hasStoreFileExtension(path))
        throw MException(kUnknownHatchReadError);
    return hatch;
}

} // namespace

KelvoraController::KelvoraController(Settings* settings, DBProject* project, const StoreFiles& files)
    : settings_(settings), project_(project), hatch_(loadHatch(files.hatchFile))
{
    // Runs in the body because it may append to startupWarnings_, which is constructed after the
    // other members.
    loadPresets(files);
}

// Defined here, where QLibrary is a complete type, as destroying the unique_ptr values of
// libraries_ requires.
KelvoraController::~KelvoraController() = default;

void KelvoraController::loadPresets(const StoreFiles& files)
{
    // The installed presets are copied for a user who has none; a fault there is one of the
    // installation. The user's own file may have been damaged since: the program starts without it.
    if (!QFileInfo::exists(files.userPresetFile)) {
        // Outside the try block below, so an MException from here leaves the constructor.
        presets_ = openUserIgkPresets(files.installedPresetFile, files.userPresetFile);
        return;
    }
    const std::wstring warning = kUnreadableUserPresets + files.userPresetFile.toStdWString();
    try {
        presets_ = loadIgkPresets(files.userPresetFile);
        // A null result and an exception end alike: presets_ stays null and one warning is added.
        if (!presets_)
            startupWarnings_.push_back(warning);
    } catch (const MException& failure) {
        startupWarnings_.push_back(warning + L"\n" + failure.getMessage());
    }
}

void KelvoraController::undo()
{
    const ViewState state = getViewState();
    if (undoRedo_.canUndo(state))
        undoRedo_.undo(state);
}

void KelvoraController::redo()
{
    const ViewState state = getViewState();
    if (undoRedo_.canRedo(state))
        undoRedo_.redo(state);
}

ISettings* KelvoraController::getSettings()
{
    return settings_;
}

IDBProject* KelvoraController::getProject()
{
    return project_;
}

void KelvoraController::resetViewState()
{
    position_.mode = KV_Modes::None;
    position_.labMode = KV_Lab_Modes::None;
    position_.labPage = 0;
    position_.staticSelection = ViewState::kNoSelection;
    position_.staticSubSelection = ViewState::kNoSelection;
    position_.pointName.clear();
    position_.chemistry = false;
    undoRedo_.clear();
}

bool KelvoraController::isSectionEditorAvailable()
{
    // Loading twice only counts the library once more; the object may go, the library stays.
    QLibrary library(installedDataFolder() + QLatin1Char('/') + kSectionEditorFile);
    return library.load();
}

void KelvoraController::registerLibrary(const QString& fileName, std::unique_ptr<QLibrary> library)
{
    // With an unknown name the QLibrary object is destroyed on return. A second library for the
    // same mode replaces the first, which invalidates pointers that getLibrary() gave out for it.
    const auto mode = kModeByLibraryName.find(fileName);
    if (mode != kModeByLibraryName.end())
        libraries_[mode->second] = std::move(library);
}

QLibrary* KelvoraController::getLibrary(const KV_Modes& mode) const
{
    const auto library = libraries_.find(mode);
    return library == libraries_.end() ? nullptr : library->second.get();
}

void KelvoraController::setDeleteRecordEnabled(const KV_Modes& mode, bool on)
{
    // The sub key is always 0 here, so a lookup with {mode, DeleteRecord, 1} finds nothing and
    // reads as disabled.
    commands_[{mode, RecordCommand::DeleteRecord, 0}] = on;
}

void KelvoraController::setAddRecordEnabled(const KV_Modes& mode, bool on)
{
    commands_[{mode, RecordCommand::AddRecord, 0}] = on;
}

void KelvoraController::markDefaultProperties(const KV_Lab_Modes& labMode)
{
    commands_[{KV_Modes::Laboratory, RecordCommand::OwnDefaultProperties, int(labMode)}] = true;
}

void KelvoraController::dropDefaultProperties(const KV_Lab_Modes& labMode)
{
    // Stores false instead of erasing the entry; isCommandEnabled() answers the same for both. The
    // common default has its own key and is unaffected.
    commands_[{KV_Modes::Laboratory, RecordCommand::OwnDefaultProperties, int(labMode)}] = false;
}

void KelvoraController::setCommonDefaultProperties(const KV_Lab_Modes& labMode, bool on)
{
    commands_[{KV_Modes::Laboratory, RecordCommand::CommonDefaultProperties, int(labMode)}] = on;
}

bool KelvoraController::isCommandEnabled(const CommandKey& key) const
{
    const auto entry = commands_.find(key);
    return entry != commands_.end() && entry->second;
}

} // namespace kv
