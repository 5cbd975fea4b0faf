#pragma once

#include "model/host/ikv_undo_redo.h"

#include <cstddef>
#include <deque>
#include <utility>

namespace kv {

/// One history: the done commands and the undone ones, the newest of each at the front.
class MUndoRedoManager
{
public:
    explicit MUndoRedoManager(std::size_t depthLimit) : depthLimit_(depthLimit) {}

    /// Takes over the commands of `other`, which is left without any; its own are dropped.
    void takeOver(MUndoRedoManager& other);
    /// Drops every command.
    void clear();

    void execute(Ref<IMCommand> command);
    void add(Ref<IMCommand> command);
    bool undo();
    bool redo();
    bool canUndo() const { return !done_.empty(); }
    bool canRedo() const { return !undone_.empty(); }
    std::size_t doneCount() const { return done_.size(); }

private:
    void push(Ref<IMCommand> command);

    std::size_t depthLimit_;
    std::deque<Ref<IMCommand>> done_;
    std::deque<Ref<IMCommand>> undone_;
};

/// The undo service of the running program.
class KVUndoRedo final : public IKVUndoRedo
{
public:
    /// The most edits a history keeps; the oldest is forgotten first.
    static constexpr std::size_t kDepthLimit = 1000;

    void execute(const ViewState& state, Ref<IMCommand> command) override;
    void add(const ViewState& state, Ref<IMCommand> command) override;
    bool undo(const ViewState& state) override;
    bool redo(const ViewState& state) override;
    bool canUndo(const ViewState& state) const override;
    bool canRedo(const ViewState& state) const override;
    void renamePoint(const std::wstring& from, const std::wstring& to) override;
    void forgetPoint(const std::wstring& name) override;
    void forgetState(const ViewState& state) override;
    void forgetMode(KV_Modes mode) override;
    /// How many edits the history of the state can undo.
    std::size_t doneCount(const ViewState& state) const;

    /// Drops every history and with it every command.
    void clear();

private:
    MUndoRedoManager* find(const ViewState& state);
    const MUndoRedoManager* find(const ViewState& state) const;
    MUndoRedoManager& historyOf(const ViewState& state);

    // Told apart by all fields of their state. A deque keeps a history in place while a command
    // that runs in it opens another one.
    std::deque<std::pair<ViewState, MUndoRedoManager>> histories_;
};

} // namespace kv
