#pragma once

#include "base/command.h"
#include "base/geometry.h"
#include "constants/codes.h"
#include "model/entities/gl_object.h"
#include "model/profiles/inform_record.h"

#include <cstddef>
#include <memory>
#include <string>

namespace kv {

class ProfileModeController;
struct IDBProject;
struct ProfileModeTraits;

/// The slot through which the commands of a profile mode reach the controller of that mode: the
/// controller fills it while it lives and empties it when it goes. The slot itself lives as long as
/// the program, so a command made before the module closed finds the controller of the module
/// opened again.
std::shared_ptr<ProfileModeController*> profileControllerSlot(KV_Modes mode);

/// What the record commands share: the mode's stores in the project and the way to the open
/// controller. Without an open controller of the mode over the same project a command changes the
/// project alone; with one it also shows the change (list, grid, marks, actions).
///
/// The commands hold what they add or remove by reference, so whichever side does not hold a
/// record or drawing keeps it alive for the other, and nothing is freed twice.
class ProfileRecordCommand : public MUndoRedoCommand
{
public:
    bool isApplied() const { return applied_; }

protected:
    ProfileRecordCommand(const ProfileModeTraits& traits, IDBProject* project);

    /// The controller of the mode while it is open over this project; null otherwise.
    ProfileModeController* liveController() const;
    const InformRecordList& records() const;
    void storeRecords(const InformRecordList& records) const;
    /// The project's window whose id is `id`; null when there is none.
    InformRecord* findWindow(const Id& id) const;
    /// Shows `current` as the selected record in the open controller, if any.
    void showCurrent(InformRecord* current) const;

    const ProfileModeTraits& traits_;
    IDBProject* project_;
    bool applied_ = true;

private:
    std::weak_ptr<ProfileModeController*> controller_;
};

/// Adds a record (a window or a cross profile) at the end of the mode's records.
class AddInformCommand : public ProfileRecordCommand
{
public:
    AddInformCommand(const ProfileModeTraits& traits, IDBProject* project, Ref<InformRecord> record);
    void redo() override;
    void undo() override;

private:
    Ref<InformRecord> record_;
};

/// Deletes a record; undo puts it back at the place it had.
class DelInformCommand : public ProfileRecordCommand
{
public:
    DelInformCommand(const ProfileModeTraits& traits, IDBProject* project, Ref<InformRecord> record);
    void redo() override;
    void undo() override;

private:
    Ref<InformRecord> record_;
    std::size_t position_ = 0;
};

/// Appends a break to a window of the longitudinal profile.
class AddFaultInformCommand : public ProfileRecordCommand
{
public:
    AddFaultInformCommand(const ProfileModeTraits& traits, IDBProject* project, Ref<InformRecord> window,
                          Ref<InformRecord> fault);
    void redo() override;
    void undo() override;

private:
    Ref<InformRecord> window_;
    Ref<InformRecord> fault_;
};

/// Deletes a break of a window; the breaks after it move up and are named after their new places.
/// Undo puts it back at its place with its name. A break whose window is not in the project
/// changes nothing.
class DelFaultInformCommand : public ProfileRecordCommand
{
public:
    DelFaultInformCommand(const ProfileModeTraits& traits, IDBProject* project, Ref<InformRecord> fault);
    void redo() override;
    void undo() override;

private:
    Ref<InformRecord> fault_;
    std::size_t position_ = 0;
};

/// Exchanges the loaded profile drawing of a mode (its entities, path and view) for another. The
/// new drawing comes without records: the mode's records are emptied, and undo brings back the
/// records the project held, with the drawing, path and view they were bound to.
class SwapProfileModelCommand : public ProfileRecordCommand
{
public:
    struct Drawing
    {
        GLObjectList entities;
        std::wstring path;
        PlaneRect viewRect;
    };

    /// Created applied: the first redo puts `newDrawing` into the project.
    SwapProfileModelCommand(const ProfileModeTraits& traits, IDBProject* project, Drawing oldDrawing,
                            Drawing newDrawing);
    void redo() override;
    void undo() override;

private:
    void store(const Drawing& drawing) const;

    Drawing old_;
    Drawing new_;
    InformRecordList oldRecords_;
};

/// The cross profiles exchange their drawing with the same command and their own table.
using SwapProfileCrossModelCommand = SwapProfileModelCommand;

} // namespace kv
