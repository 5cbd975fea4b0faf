/*
 * Undoable edits of one profile mode: its record list, the breaks inside a window and the loaded
 * drawing. An edit of the records builds a new list from the current one, stores it through the
 * member pointers in the mode's traits, and then asks the live controller, if there is one, to
 * show a suitable row. Breaks sit inside their window, so the break commands rewrite the window's
 * objects first and store the record list after. Undo relies on the state its redo left behind, so
 * the two have to alternate as they do on an undo stack.
 */
#include "plugins/crossview/profiles/profile_commands.h"

#include "model/project/idb_project.h"
#include "plugins/crossview/profiles/profile_controller.h"

#include <algorithm>
#include <functional>
#include <map>

namespace kv {
namespace {

// Compares by address, not by id or content, and keeps the order of the rest. A record that is not
// in the list leaves an equal copy.
InformRecordList without(const InformRecordList& records, const InformRecord* record)
{
    InformRecordList rest;
    rest.reserve(records.size());
    for (const Ref<InformRecord>& entry : records)
        if (entry.get() != record)
            rest.push_back(entry);
    return rest;
}

// Gives `records.size()` for a record that is not in the list; `insertedAt` takes that as the end.
std::size_t positionOf(const InformRecordList& records, const InformRecord* record)
{
    const auto found = std::find_if(records.begin(), records.end(),
                                    [&](const Ref<InformRecord>& entry) { return entry.get() == record; });
    return static_cast<std::size_t>(found - records.begin());
}

/// `records` with `record` at `position` (at the end when the list has become shorter).
InformRecordList insertedAt(const InformRecordList& records, const Ref<InformRecord>& record,
                            std::size_t position)
{
    // The record is taken out first, so inserting one that is already listed moves it instead of
    // doubling it. With [A, B, C] and B at position 1, removal gives [A, C] and insertion at 1
    // gives [A, B, C] again.
    InformRecordList result = without(records, record.get());
    // The clamp keeps the iterator in range: position 5 in a list of two inserts at index 2, the
    // end.
    result.insert(result.begin() + static_cast<std::ptrdiff_t>(std::min(position, result.size())), record);
    return result;
}

// The pointer is borrowed from the list, and null for an empty list.
InformRecord* lastOf(const InformRecordList& records)
{
    return records.empty() ? nullptr : records.back().get();
}

} // namespace

std::shared_ptr<ProfileModeController*> profileControllerSlot(KV_Modes mode)
{
    // The map owns the slots and the commands hold weak pointers to them, so a command that
    // outlives the map at program exit gets null from `lock()` instead of a dangling slot.
    static std::map<KV_Modes, std::shared_ptr<ProfileModeController*>> byMode;
    auto& slot = byMode[mode];
    if (!slot)
        slot = std::make_shared<ProfileModeController*>(nullptr);
    return slot;
}

// ---- ProfileRecordCommand ----

ProfileRecordCommand::ProfileRecordCommand(const ProfileModeTraits& traits, IDBProject* project)
    : traits_(traits), project_(project), controller_(profileControllerSlot(traits.mode))
{}

// Null in three cases: the slot has expired, the slot is empty, or its controller works on another
// project. Callers then leave the display alone.
ProfileModeController* ProfileRecordCommand::liveController() const
{
    const auto slot = controller_.lock();
    ProfileModeController* controller = slot ? *slot : nullptr;
    // A controller of another project would show records that are not these.
    return controller && controller->getProject() == project_ ? controller : nullptr;
}

// `traits_` is a reference and `project_` a plain pointer, so both must outlive the command.
const InformRecordList& ProfileRecordCommand::records() const
{
    return (project_->*traits_.records)();
}

void ProfileRecordCommand::storeRecords(const InformRecordList& records) const
{
    (project_->*traits_.setRecords)(records);
}

// Searches the top level of the mode's records only; breaks inside windows are not found here.
InformRecord* ProfileRecordCommand::findWindow(const Id& id) const
{
    for (const Ref<InformRecord>& record : records())
        if (record->getId() == id)
            return record.get();
    return nullptr;
}

// `current` may be null: the commands pass the result of `lastOf`, which is null once the list is
// empty.
void ProfileRecordCommand::showCurrent(InformRecord* current) const
{
    if (ProfileModeController* controller = liveController())
        controller->showRecordChange(current);
}

// ---- records ----

AddInformCommand::AddInformCommand(const ProfileModeTraits& traits, IDBProject* project,
                                   Ref<InformRecord> record)
    : ProfileRecordCommand(traits, project), record_(std::move(record))
{}

void AddInformCommand::redo()
{
    applied_ = true;
    // The size is taken before the insertion. If the record is already among three, position 3 is
    // clamped to 2 after its removal, and it still ends up last.
    storeRecords(insertedAt(records(), record_, records().size()));
    showCurrent(record_.get());
}

void AddInformCommand::undo()
{
    applied_ = false;
    storeRecords(without(records(), record_.get()));
    // `records()` is read again after the store, so the row shown comes from the shortened list.
    showCurrent(lastOf(records()));
}

// The position has to be read here, while the record is still listed; after `redo` it could not be
// found. It is initialised after `record_`, which by then has taken over the moved parameter.
DelInformCommand::DelInformCommand(const ProfileModeTraits& traits, IDBProject* project,
                                   Ref<InformRecord> record)
    : ProfileRecordCommand(traits, project), record_(std::move(record)),
      position_(positionOf(records(), record_.get()))
{}

void DelInformCommand::redo()
{
    applied_ = true;
    storeRecords(without(records(), record_.get()));
    showCurrent(lastOf(records()));
}

void DelInformCommand::undo()
{
    applied_ = false;
    // The remembered index is valid because undo runs on the list that `redo` left, with this one
    // record missing.
    storeRecords(insertedAt(records(), record_, position_));
    showCurrent(record_.get());
}

// ---- breaks ----

AddFaultInformCommand::AddFaultInformCommand(const ProfileModeTraits& traits, IDBProject* project,
                                             Ref<InformRecord> window, Ref<InformRecord> fault)
    : ProfileRecordCommand(traits, project), window_(std::move(window)), fault_(std::move(fault))
{}

void AddFaultInformCommand::redo()
{
    applied_ = true;
    window_->setObjects(ProfileModeController::renumberBreaks(
        insertedAt(window_->getObjects(), fault_, window_->getObjects().size())));
    // The window was changed in place, so the list stored here names the same records as before;
    // the store still goes through the mode's setter.
    storeRecords(records());
    showCurrent(fault_.get());
}

void AddFaultInformCommand::undo()
{
    applied_ = false;
    window_->setObjects(ProfileModeController::renumberBreaks(without(window_->getObjects(), fault_.get())));
    storeRecords(records());
    // The wells are unmarked through the break itself, which `fault_` keeps alive although the
    // window no longer lists it.
    if (ProfileModeController* controller = liveController())
        controller->unmarkFaultWells(*fault_);
    showCurrent(window_.get());
}

DelFaultInformCommand::DelFaultInformCommand(const ProfileModeTraits& traits, IDBProject* project,
                                             Ref<InformRecord> fault)
    : ProfileRecordCommand(traits, project), fault_(std::move(fault))
{
    // The window is found by the break's owner id, not held. Without it `position_` stays 0 and is
    // not used as long as the window is missing, because redo and undo return early.
    if (const InformRecord* window = findWindow(fault_->getOwnerId()))
        position_ = positionOf(window->getObjects(), fault_.get());
}

void DelFaultInformCommand::redo()
{
    // Set before the window is looked up, so `isApplied()` follows the undo stack even when there
    // is nothing to change.
    applied_ = true;
    InformRecord* window = findWindow(fault_->getOwnerId());
    if (!window)
        return;
    window->setObjects(ProfileModeController::renumberBreaks(without(window->getObjects(), fault_.get())));
    storeRecords(records());
    if (ProfileModeController* controller = liveController())
        controller->unmarkFaultWells(*fault_);
    // Selection falls to the last remaining break, or to the window once its last break is gone.
    InformRecord* last = lastOf(window->getObjects());
    showCurrent(last ? last : window);
}

void DelFaultInformCommand::undo()
{
    applied_ = false;
    InformRecord* window = findWindow(fault_->getOwnerId());
    if (!window)
        return;
    // Renumbering follows the insertion, so the names match the restored order: with the second of
    // three breaks back at index 1, the third returns to index 2.
    window->setObjects(
        ProfileModeController::renumberBreaks(insertedAt(window->getObjects(), fault_, position_)));
    storeRecords(records());
    showCurrent(fault_.get());
}

// ---- the drawing ----

SwapProfileModelCommand::SwapProfileModelCommand(const ProfileModeTraits& traits, IDBProject* project,
                                                 Drawing oldDrawing, Drawing newDrawing)
    : ProfileRecordCommand(traits, project), old_(std::move(oldDrawing)), new_(std::move(newDrawing)),
      oldRecords_(records())
{}

// `oldRecords_` was filled in the constructor, so the command must be created while the project
// still holds the records of the old drawing; this step empties them.
void SwapProfileModelCommand::redo()
{
    applied_ = true;
    store(new_);
    std::invoke(traits_.clearRecords, project_);
    // The controller is told last, when the project already holds the new drawing and no records.
    if (ProfileModeController* controller = liveController())
        controller->showExchangedDrawing(new_.path);
}

void SwapProfileModelCommand::undo()
{
    applied_ = false;
    store(old_);
    // The records go back after the drawing they refer to, and before the controller is told to
    // show it.
    storeRecords(oldRecords_);
    if (ProfileModeController* controller = liveController())
        controller->showExchangedDrawing(old_.path);
}

// Entities, path and view rectangle change together here. The records are left to the callers,
// since redo clears them and undo restores them.
void SwapProfileModelCommand::store(const Drawing& drawing) const
{
    (project_->*traits_.setEntities)(drawing.entities);
    (project_->*traits_.setFile)(drawing.path);
    (project_->*traits_.setViewRect)(drawing.viewRect);
}

} // namespace kv
