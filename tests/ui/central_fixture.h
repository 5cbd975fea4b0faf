/*
 * Stands in for the central controller, its settings and its undo service, so that a panel can be
 * tested without the real ones. A test fills the public fields first, the panel reads them through
 * the overridden getters, and the test then looks at what was recorded. The settings and the undo
 * service live inside the controller, so the pointers it hands out are valid only as long as it
 * is.
 */
#pragma once

#include "model/host/ikelvora_controller.h"
#include "model/host/ikv_undo_redo.h"
#include "model/host/isettings.h"
#include "support/controller_double.h"
#include "support/default_settings.h"

#include <map>
#include <string>
#include <vector>

namespace kv {

/// Settings that hold only the projects path and the report language.
class TestSettings : public test::DefaultSettings
{
public:
    using DefaultSettings::get;

    std::wstring projectPath;
    int reportLanguage = 0;

    // The key is recognised by its address, not its content: a copy of kReportLanguage would get
    // the default value.
    int get(const Setting<int>& key) const override
    {
        return &key == &kReportLanguage ? reportLanguage : key.defaultValue;
    }
    std::wstring get(const Setting<std::wstring>& key) const override
    {
        return &key == &kProjectPath ? projectPath : key.defaultValue;
    }
};

/// An undo service that runs each command and remembers the view states it got.
class TestUndoRedo : public IKVUndoRedo
{
public:
    // Filled together with `commands`, so that equal indexes belong to the same call.
    std::vector<ViewState> states;
    std::vector<Ref<IMCommand>> commands;

    void execute(const ViewState& state, Ref<IMCommand> command) override
    {
        command->redo();
        states.push_back(state);
        commands.push_back(std::move(command));
    }
    // Records the command without running it, unlike execute, so the change must already have been
    // made by the caller.
    void add(const ViewState& state, Ref<IMCommand> command) override
    {
        states.push_back(state);
        commands.push_back(std::move(command));
    }
    // Nothing is undone from here; a test can call undo on an entry of `commands` itself.
    bool undo(const ViewState&) override { return false; }
    bool redo(const ViewState&) override { return false; }
    bool canUndo(const ViewState&) const override { return false; }
    bool canRedo(const ViewState&) const override { return false; }
    void renamePoint(const std::wstring&, const std::wstring&) override {}
    void forgetPoint(const std::wstring&) override {}
    void forgetState(const ViewState&) override {}
    void forgetMode(KV_Modes) override {}
};

/// The central controller as far as the side panels use it; it counts the current-point changes.
class TestCentral : public test::ControllerDouble
{
public:
    // Not owned, and null until a test sets it, as are the two actions below.
    IDBProject* project = nullptr;
    TestSettings settings;
    TestUndoRedo undoRedo;
    std::wstring currentPoint;
    std::vector<std::wstring> setPoints;
    ViewState viewState;
    QAction* deleteAction = nullptr;
    QAction* addAction = nullptr;

    IKVUndoRedo* getUndoRedo() override { return &undoRedo; }
    ISettings* getSettings() override { return &settings; }
    IDBProject* getProject() override { return project; }

    void setCurrentPoint(const std::wstring& name) override
    {
        currentPoint = name;
        // A name set twice in a row is recorded twice, which lets a test notice needless changes.
        setPoints.push_back(name);
    }
    const std::wstring& getCurrentPoint() const override { return currentPoint; }
    ViewState getViewState() const override { return viewState; }

    QAction* getDeleteRecordAction() const override { return deleteAction; }
    QAction* getAddRecordAction() const override { return addAction; }
};

} // namespace kv
