#pragma once

#include "constants/codes.h"

#include <QWidget>

#include <functional>
#include <string>

namespace kv {

// The calculation interfaces that the section module hands to the section editor. Only pointers to
// them cross this boundary.
class ISectionAnalysisReliefController;
struct IColumnCalcController;
struct ISectionCommonController;

/// The base of every module's main widget. The main program and the modules talk only through these
/// signals, connected and emitted by their signatures, so their names, arguments and order are fixed.
///
/// It is no observer: a module widget that follows the central controller adds `IMObserver` itself.
class KVWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KVWidget(QWidget* parent = nullptr);

protected:
    /// Builds the module's contents. An MException is shown as a warning titled by `module`, and the
    /// widget stays without its contents; any other failure first runs `undo`, which takes down what
    /// was built, and then passes on to the caller, which reports it.
    void buildContents(KV_Modes module, const std::function<void()>& build,
                       const std::function<void()>& undo);

signals:
    void signalLoadProjects();
    void signalUpdateProjectsPath();
    void signalShowOpenProject();
    void signalCloseAllEditCell();
    /// Emitted before a save: the module writes its pending rows into the project. Connected directly,
    /// it returns what the slot returned; false when nothing is connected.
    bool signalUpdateDB();
    void signalDelSelectedRecord();
    void signalPrint();
    void signalUpdateComplexPoints();
    void signalUpdateInfo();
    void signalAddSelectedRecord();
    void signalDeleteRecord(const KV_Modes& mode, bool value);
    void signalAddRecord(const KV_Modes& mode, bool value);
    void signalUpdateMenus();
    void signalChangeLanguage();
    void signalSetDefProp(const KV_Lab_Modes& mode);
    void signalDropDefProp(const KV_Lab_Modes& mode);
    void signalSetCommonDefPhysProp();
    void signalChangeCommonDefPhysProp();
    void signalSetCommonDefCompProp();
    void signalChangeCommonDefCompProp();
    void signalSetCommonDefShiftProp();
    void signalChangeCommonDefShiftProp();
    void signalSetCommonDefSwellProp();
    void signalChangeCommonDefSwellProp();
    void signalChangeLaboratoryTitle(const KV_Lab_Modes& mode);
    void signalSetAccessAllModes(bool value);
    void signalChangeTitle(const KV_Modes& value);
    void signalEndEditLaboratory();
    void signalSetPropertiesTest(bool value);
    void signalUpdateMode();
    void signalCalc();
    void signalClearTests();
    void signalUpdateSetup();
    void signalUpdateShowLabel(bool value = false);
    bool signalSaveColumn();
    void signalSort();
    void signalShowStatusMessage(const std::wstring& value);
    void signalShowSectionEditor();
    void signalSetSectionCalcController(ISectionAnalysisReliefController* analysisValue,
                                        IColumnCalcController* columnValue,
                                        ISectionCommonController* commonSection);
    void signalShowSectionEditorTab();
    void signalSetCurrentSection(const std::wstring& value);
    void signalSetCurrentSectionCalc(ISectionAnalysisReliefController* controller,
                                     IColumnCalcController* columnController,
                                     ISectionCommonController* commonSection, const std::wstring& value);
    void signalInitializeGL();
};

/// The entry of a module: the widget that `make` builds, shown maximised. A failure is shown as a
/// warning titled by `module`, and no widget is returned.
QWidget* createModuleWidget(KV_Modes module, const std::function<QWidget*()>& make);

} // namespace kv
