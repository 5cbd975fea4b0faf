#pragma once

#include "constants/codes.h"
#include "model/host/observer.h"
#include "model/host/view_state.h"

#include <string>

class QAction;

namespace kv {

class IKVUndoRedo;
class ISettings;
struct IDBHatch;
struct IDBIgkPreset;
struct IDBProject;

/// The central controller as every module sees it: the services of the main program, the
/// current position from which the view state is built, and the main window's record actions.
/// Observers attached here are told when the project changes.
class IKelvoraController : public IMObservable
{
public:
    virtual IKVUndoRedo* getUndoRedo() = 0;
    /// Undoes the newest edit of the current view state, when there is one.
    virtual void undo() = 0;
    /// Redoes the last undone edit of the current view state, when there is one.
    virtual void redo() = 0;
    /// Null when the program has no settings store.
    virtual ISettings* getSettings() = 0;
    /// Null while no project is open.
    virtual IDBProject* getProject() = 0;
    /// Null when no hatch library was loaded.
    virtual IDBHatch* getHatch() = 0;
    /// Null when no preset store was loaded.
    virtual IDBIgkPreset* getIgkPreset() = 0;

    /// The complex point that the active module shows.
    virtual void setCurrentPoint(const std::wstring& name) = 0;
    virtual const std::wstring& getCurrentPoint() const = 0;
    virtual ViewState getViewState() const = 0;

    // The main window's record actions, also offered by the modules' table context menus; null
    // until the main window has built its menus.
    virtual QAction* getDeleteRecordAction() const = 0;
    virtual QAction* getAddRecordAction() const = 0;
    virtual QAction* getMainPropertySetAction() const = 0;
    virtual QAction* getPropertySetAction() const = 0;
    virtual QAction* getSamplePropertySetAction() const = 0;
    virtual QAction* getCalcAction() const = 0;
    virtual QAction* getClearDataAction() const = 0;
    virtual QAction* getSortAction() const = 0;
    virtual QAction* getEndSampleEditAction() const = 0;
    virtual QAction* getReportAction() const = 0;

    virtual void setLabMode(const KV_Lab_Modes& mode) = 0;
    virtual const KV_Lab_Modes& getLabMode() const = 0;
    virtual void setLabPage(const int& page) = 0;
    virtual const int& getLabPage() const = 0;
    virtual void setCurrentSample(const std::wstring& name) = 0;
    virtual const KV_Modes& getMode() const = 0;
    virtual void setMode(const KV_Modes& mode) = 0;
    /// Back to no module and no selections (the sample name, the laboratory selections 4 and 5,
    /// the IGE selection and the column flag stay); every undo history is dropped.
    virtual void resetViewState() = 0;
    virtual void setLabSelection4(const int& value) = 0;
    virtual void setLabSelection5(const int& value) = 0;
    /// Marks the open stratigraphic column as changed, so that the host asks before ending its work.
    virtual void setColumnModified(bool modified) = 0;
    /// The IGE module's selection; not part of the view state.
    virtual void setIgeSelection(const int& value) = 0;
    virtual const int& getStaticSelection() const = 0;
    virtual void setStaticSelection(const int& value) = 0;
    virtual const int& getStaticSubSelection() const = 0;
    virtual void setStaticSubSelection(const int& value) = 0;
    virtual void setChemistryFlag(bool on) = 0;
    /// Whether the optional section editor's library loads; every call tries again.
    virtual bool isSectionEditorAvailable() = 0;
};

} // namespace kv
