#pragma once

#include "base/command.h"
#include "base/mobject.h"
#include "model/host/view_state.h"

namespace kv {

/// The undo service: one history of commands per view state.
class IKVUndoRedo
{
public:
    virtual ~IKVUndoRedo() = default;

    /// Runs the command (its redo) and, when that succeeds, keeps it as the newest edit of the
    /// state's history and ends that history's redo path. A command that throws is not kept and
    /// leaves the history as it was; the exception reaches the caller.
    virtual void execute(const ViewState& state, Ref<IMCommand> command) = 0;
    /// Keeps a command whose change the caller has already made, as execute would.
    virtual void add(const ViewState& state, Ref<IMCommand> command) = 0;
    /// Undoes the newest edit; false when there was none, otherwise whether edits remain.
    virtual bool undo(const ViewState& state) = 0;
    /// Redoes the last undone edit; false when there was none, otherwise whether undone ones remain.
    virtual bool redo(const ViewState& state) = 0;
    virtual bool canUndo(const ViewState& state) const = 0;
    virtual bool canRedo(const ViewState& state) const = 0;
    /// The histories of the point `from` become those of `to`, so that its edits follow a rename.
    /// Histories that `to` held belong to a point that no longer exists and are dropped, since
    /// their commands would act on the rows of another point.
    virtual void renamePoint(const std::wstring& from, const std::wstring& to) = 0;
    /// Drops the histories of the point `name`: a new point takes a name that no point held, and
    /// the edits left under it belong to a point that is gone.
    virtual void forgetPoint(const std::wstring& name) = 0;
    /// Drops the history of the state: its commands point at rows that are rebuilt or gone.
    virtual void forgetState(const ViewState& state) = 0;
    /// Drops the histories of every state of the module: their commands point at the rows of a
    /// module window that is gone.
    virtual void forgetMode(KV_Modes mode) = 0;
};

} // namespace kv
