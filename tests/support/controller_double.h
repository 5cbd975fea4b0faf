/*
 * Stands in for the controller with fixed answers: setters and commands have empty bodies, pointer
 * getters return null, and the rest return empty, None, zero or false. No call changes what a
 * later call returns, so calls may come in any order.
 */
#pragma once

#include "model/host/ikelvora_controller.h"

#include <string>

namespace kv::test {

/// A central controller that holds nothing: it has no project, settings or actions, and forgets
/// what it is told. A test double derives from it and overrides only what its test looks at.
class ControllerDouble : public IKelvoraController
{
public:
    // The observer is not stored, so notify reaches nobody and an observer may be destroyed
    // without detaching.
    void attach(IMObserver*) override {}
    void detach(IMObserver*) override {}
    void setEnabled(bool) override {}
    void notify() override {}

    // Code that runs against this double must cope with null here, or the derived double must
    // override the getter.
    IKVUndoRedo* getUndoRedo() override { return nullptr; }
    void undo() override {}
    void redo() override {}
    ISettings* getSettings() override { return nullptr; }
    IDBProject* getProject() override { return nullptr; }
    IDBHatch* getHatch() override { return nullptr; }
    IDBIgkPreset* getIgkPreset() override { return nullptr; }

    void setCurrentPoint(const std::wstring&) override {}
    // The interface returns a reference, so the value has to live in a member; the reference is
    // valid while the double lives.
    const std::wstring& getCurrentPoint() const override { return noPoint_; }
    ViewState getViewState() const override { return {}; }

    QAction* getDeleteRecordAction() const override { return nullptr; }
    QAction* getAddRecordAction() const override { return nullptr; }
    QAction* getMainPropertySetAction() const override { return nullptr; }
    QAction* getPropertySetAction() const override { return nullptr; }
    QAction* getSamplePropertySetAction() const override { return nullptr; }
    QAction* getCalcAction() const override { return nullptr; }
    QAction* getClearDataAction() const override { return nullptr; }
    QAction* getSortAction() const override { return nullptr; }
    QAction* getEndSampleEditAction() const override { return nullptr; }
    QAction* getReportAction() const override { return nullptr; }

    // The argument is dropped: after any call getLabMode still returns None. A double that needs
    // the value back overrides both setter and getter.
    void setLabMode(const KV_Lab_Modes&) override {}
    const KV_Lab_Modes& getLabMode() const override { return labMode_; }
    void setLabPage(const int&) override {}
    const int& getLabPage() const override { return zero_; }
    void setCurrentSample(const std::wstring&) override {}
    const KV_Modes& getMode() const override { return mode_; }
    void setMode(const KV_Modes&) override {}
    void resetViewState() override {}
    void setLabSelection4(const int&) override {}
    void setLabSelection5(const int&) override {}
    void setColumnModified(bool) override {}
    void setIgeSelection(const int&) override {}
    const int& getStaticSelection() const override { return zero_; }
    void setStaticSelection(const int&) override {}
    const int& getStaticSubSelection() const override { return zero_; }
    void setStaticSubSelection(const int&) override {}
    void setChemistryFlag(bool) override {}
    bool isSectionEditorAvailable() override { return false; }

private:
    // Private and never written after construction, so a derived double keeps its own storage for
    // other values.
    std::wstring noPoint_;
    KV_Lab_Modes labMode_ = KV_Lab_Modes::None;
    KV_Modes mode_ = KV_Modes::None;
    // Shared by getLabPage, getStaticSelection and getStaticSubSelection, which therefore return
    // references to the same int.
    int zero_ = 0;
};

} // namespace kv::test
