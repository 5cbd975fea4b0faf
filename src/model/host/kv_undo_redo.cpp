#include "model/host/kv_undo_redo.h"

#include <algorithm>

namespace kv {

void MUndoRedoManager::execute(Ref<IMCommand> command)
{
    // Run first: a command that refuses (a row move that cannot be made, say) changes no history.
    command->redo();
    push(std::move(command));
}

void MUndoRedoManager::takeOver(MUndoRedoManager& other)
{
    done_ = std::move(other.done_);
    undone_ = std::move(other.undone_);
    other.clear();
}

void MUndoRedoManager::clear()
{
    done_.clear();
    undone_.clear();
}

void MUndoRedoManager::add(Ref<IMCommand> command)
{
    push(std::move(command));
}

void MUndoRedoManager::push(Ref<IMCommand> command)
{
    undone_.clear();
    while (done_.size() >= depthLimit_ && !done_.empty())
        done_.pop_back();
    done_.push_front(std::move(command));
}

bool MUndoRedoManager::undo()
{
    if (done_.empty())
        return false;
    done_.front()->undo();
    undone_.push_front(std::move(done_.front()));
    done_.pop_front();
    return !done_.empty();
}

bool MUndoRedoManager::redo()
{
    if (undone_.empty())
        return false;
    undone_.front()->redo();
    done_.push_front(std::move(undone_.front()));
    undone_.pop_front();
    return !undone_.empty();
}

void KVUndoRedo::execute(const ViewState& state, Ref<IMCommand> command)
{
    historyOf(state).execute(std::move(command));
}

void KVUndoRedo::add(const ViewState& state, Ref<IMCommand> command)
{
    historyOf(state).add(std::move(command));
}

bool KVUndoRedo::undo(const ViewState& state)
{
    MUndoRedoManager* history = find(state);
    return history && history->undo();
}

bool KVUndoRedo::redo(const ViewState& state)
{
    MUndoRedoManager* history = find(state);
    return history && history->redo();
}

bool KVUndoRedo::canUndo(const ViewState& state) const
{
    const MUndoRedoManager* history = find(state);
    return history && history->canUndo();
}

bool KVUndoRedo::canRedo(const ViewState& state) const
{
    const MUndoRedoManager* history = find(state);
    return history && history->canRedo();
}

void KVUndoRedo::forgetPoint(const std::wstring& name)
{
    // Entries are emptied, never erased: a command may be running in one of them.
    for (auto& [state, history] : histories_)
        if (!name.empty() && state.pointName == name)
            history.clear();
}

void KVUndoRedo::forgetState(const ViewState& state)
{
    if (MUndoRedoManager* history = find(state))
        history->clear();
}

void KVUndoRedo::forgetMode(KV_Modes mode)
{
    for (auto& [state, history] : histories_)
        if (state.mode == mode)
            history.clear();
}

void KVUndoRedo::renamePoint(const std::wstring& from, const std::wstring& to)
{
    if (from == to)
        return;
    forgetPoint(to);
    for (auto& [state, history] : histories_) {
        if (state.pointName != from)
            continue;
        ViewState renamed = state;
        renamed.pointName = to;
        if (MUndoRedoManager* target = find(renamed))
            target->takeOver(history);
        else
            state = renamed;
    }
}

void KVUndoRedo::clear()
{
    histories_.clear();
}

std::size_t KVUndoRedo::doneCount(const ViewState& state) const
{
    const MUndoRedoManager* history = find(state);
    return history ? history->doneCount() : 0;
}

MUndoRedoManager* KVUndoRedo::find(const ViewState& state)
{
    return const_cast<MUndoRedoManager*>(std::as_const(*this).find(state));
}

const MUndoRedoManager* KVUndoRedo::find(const ViewState& state) const
{
    const auto entry = std::find_if(histories_.begin(), histories_.end(),
                                    [&](const auto& item) { return item.first == state; });
    return entry == histories_.end() ? nullptr : &entry->second;
}

MUndoRedoManager& KVUndoRedo::historyOf(const ViewState& state)
{
    if (MUndoRedoManager* history = find(state))
        return *history;
    return histories_.emplace_back(state, MUndoRedoManager(kDepthLimit)).second;
}

} // namespace kv
