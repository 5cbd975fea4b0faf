#pragma once

#include "base/mobject.h"
#include "model/host/ikelvora_controller.h"
#include "model/host/kv_undo_redo.h"
#include "model/stores/db_hatch.h"
#include "model/stores/db_igk_preset.h"
#include "model/stores/igk_preset_file.h"

#include <QString>

#include <compare>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QLibrary;

namespace kv {

class DBProject;
class Settings;

/// The record commands whose availability the host keeps per module.
enum class RecordCommand : int {
    DeleteRecord = 2,
    AddRecord = 3,
    OwnDefaultProperties = 4,    ///< a laboratory property set marked as the user's default
    CommonDefaultProperties = 5, ///< a laboratory property set marked as the common default
};

/// A module's record command; the laboratory's property sets are told apart by `subKey`, the
/// laboratory mode.
struct CommandKey
{
    KV_Modes mode = KV_Modes::None;
    RecordCommand command = RecordCommand::DeleteRecord;
    int subKey = 0;

    // NOLINTNEXTLINE(modernize-use-nullptr): the 0 is in the compiler's own comparison
    friend auto operator<=>(const CommandKey&, const CommandKey&) = default;
};

/// Where the controller reads its stores from.
struct StoreFiles
{
    QString hatchFile = installedHatchFilePath();
    QString installedPresetFile = installedIgkPresetFilePath();
    QString userPresetFile = userIgkPresetFilePath();
};

/// The one object of the running program that every module sees. It holds the undo service, the
/// hatch library and the IGK presets; the project and the settings belong to the main program.
class KelvoraController final : public IKelvoraController
{
public:
    /// Loads the hatch library and the IGK presets. A missing, short or damaged hatch file, and a
    /// preset file missing both beside the program and in the user's data folder, throw
    /// MException: the program cannot start then. A damaged preset file of the user's does not
    /// stop it: it leaves no preset store and is named in startupWarnings().
    KelvoraController(Settings* settings, DBProject* project, const StoreFiles& files = {});
    ~KelvoraController() override;

    void attach(IMObserver* observer) override { observers_.attach(observer); }
    void detach(IMObserver* observer) override { observers_.detach(observer); }
    void setEnabled(bool enabled) override { observers_.setEnabled(enabled); }
    void notify() override { observers_.notify(); }

    IKVUndoRedo* getUndoRedo() override { return &undoRedo_; }
    void undo() override;
    void redo() override;
    ISettings* getSettings() override;
    IDBProject* getProject() override;
    IDBHatch* getHatch() override { return hatch_.get(); }
    IDBIgkPreset* getIgkPreset() override { return presets_.get(); }

    void setCurrentPoint(const std::wstring& name) override { position_.pointName = name; }
    const std::wstring& getCurrentPoint() const override { return position_.pointName; }
    ViewState getViewState() const override { return viewStateOf(position_); }

    QAction* getDeleteRecordAction() const override { return actions_.deleteRecord; }
    QAction* getAddRecordAction() const override { return actions_.addRecord; }
    QAction* getMainPropertySetAction() const override { return actions_.mainPropertySet; }
    QAction* getPropertySetAction() const override { return actions_.propertySet; }
    QAction* getSamplePropertySetAction() const override { return actions_.samplePropertySet; }
    QAction* getCalcAction() const override { return actions_.calc; }
    QAction* getClearDataAction() const override { return actions_.clearData; }
    QAction* getSortAction() const override { return actions_.sort; }
    QAction* getEndSampleEditAction() const override { return actions_.endSampleEdit; }
    QAction* getReportAction() const override { return actions_.report; }

    void setLabMode(const KV_Lab_Modes& mode) override { position_.labMode = mode; }
    const KV_Lab_Modes& getLabMode() const override { return position_.labMode; }
    void setLabPage(const int& page) override { position_.labPage = page; }
    const int& getLabPage() const override { return position_.labPage; }
    void setCurrentSample(const std::wstring& name) override { position_.sampleName = name; }
    const KV_Modes& getMode() const override { return position_.mode; }
    void setMode(const KV_Modes& mode) override { position_.mode = mode; }
    void resetViewState() override;
    void setLabSelection4(const int& value) override { position_.labSelection4 = value; }
    void setLabSelection5(const int& value) override { position_.labSelection5 = value; }
    void setColumnModified(bool modified) override { columnModified_ = modified; }
    void setIgeSelection(const int& value) override { igeSelection_ = value; }
    const int& getStaticSelection() const override { return position_.staticSelection; }
    void setStaticSelection(const int& value) override { position_.staticSelection = value; }
    const int& getStaticSubSelection() const override { return position_.staticSubSelection; }
    void setStaticSubSelection(const int& value) override { position_.staticSubSelection = value; }
    void setChemistryFlag(bool on) override { position_.chemistry = on; }
    bool isSectionEditorAvailable() override;

    Settings* getSettingsObject() const { return settings_; }
    DBProject* getProjectObject() const { return project_; }
    DBHatch* getHatchObject() const { return hatch_.get(); }
    DBIgkPreset* getIgkPresetObject() const { return presets_.get(); }

    /// Forgets every observer; the main program does so before it reads a project.
    void detachAll() { observers_.detachAll(); }
    const MObservable& observers() const { return observers_; }

    /// Keeps the library of a module file name of the module table; another name keeps nothing.
    /// The library stays loaded when the controller goes.
    void registerLibrary(const QString& fileName, std::unique_ptr<QLibrary> library);
    /// Null when the module's library did not load.
    QLibrary* getLibrary(const KV_Modes& mode) const;

    /// Not owned: the main program keeps the project.
    void setProject(DBProject* project) { project_ = project; }
    /// Empty: the program is not updated by builds of its own.
    std::wstring getBuildText() const { return {}; }

    void setDeleteRecordAction(QAction* action) { actions_.deleteRecord = action; }
    void setAddRecordAction(QAction* action) { actions_.addRecord = action; }
    void setMainPropertySetAction(QAction* action) { actions_.mainPropertySet = action; }
    void setPropertySetAction(QAction* action) { actions_.propertySet = action; }
    void setSamplePropertySetAction(QAction* action) { actions_.samplePropertySet = action; }
    void setCalcAction(QAction* action) { actions_.calc = action; }
    void setClearDataAction(QAction* action) { actions_.clearData = action; }
    void setSortAction(QAction* action) { actions_.sort = action; }
    void setEndSampleEditAction(QAction* action) { actions_.endSampleEdit = action; }
    void setReportAction(QAction* action) { actions_.report = action; }

    void setDeleteRecordEnabled(const KV_Modes& mode, bool on);
    void setAddRecordEnabled(const KV_Modes& mode, bool on);
    void markDefaultProperties(const KV_Lab_Modes& labMode);
    void dropDefaultProperties(const KV_Lab_Modes& labMode);
    void setCommonDefaultProperties(const KV_Lab_Modes& labMode, bool on);
    /// False for a command never set.
    bool isCommandEnabled(const CommandKey& key) const;

    bool isColumnModified() const { return columnModified_; }
    const int& getIgeSelection() const { return igeSelection_; }

    /// What went wrong at start-up without stopping it, for the main program to show.
    const std::vector<std::wstring>& startupWarnings() const { return startupWarnings_; }

private:
    struct RecordActions
    {
        QAction* deleteRecord = nullptr;
        QAction* addRecord = nullptr;
        QAction* mainPropertySet = nullptr;
        QAction* propertySet = nullptr;
        QAction* samplePropertySet = nullptr;
        QAction* calc = nullptr;
        QAction* clearData = nullptr;
        QAction* sort = nullptr;
        QAction* endSampleEdit = nullptr;
        QAction* report = nullptr;
    };

    void loadPresets(const StoreFiles& files);

    MObservable observers_;
    Settings* settings_;
    DBProject* project_;
    Ref<DBHatch> hatch_;
    Ref<DBIgkPreset> presets_;
    std::map<KV_Modes, std::unique_ptr<QLibrary>> libraries_;
    KVUndoRedo undoRedo_;
    std::map<CommandKey, bool> commands_;
    ProgramPosition position_;
    RecordActions actions_;
    bool columnModified_ = false;
    int igeSelection_ = 3;
    std::vector<std::wstring> startupWarnings_;
};

} // namespace kv
