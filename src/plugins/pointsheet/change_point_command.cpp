#include "plugins/pointsheet/change_point_command.h"

#include "model/host/ikelvora_controller.h"
#include "model/host/ikv_undo_redo.h"
#include "ui/listcoord/list_coord_common_controller.h"

namespace kv {

namespace {

std::wstring nameOf(const TextRow& row)
{
    return row.size() > ListCoordCommonController::kNameColumn ? row[ListCoordCommonController::kNameColumn]
                                                               : std::wstring();
}

} // namespace

ChangePointCommand::ChangePointCommand(ListCoordCommonController* controller, IDBProject& project,
                                       std::vector<TextRow>* rows, QAbstractItemModel* model, KVTable* view,
                                       const TextRow& newRow, const TextRow& oldRow, int editedRow)
    : ChangeCommand(controller, rows, model, view, oldRow, newRow, 99, editedRow), controller_(controller)
{
    const std::wstring oldName = nameOf(oldRow);
    const std::wstring newName = nameOf(newRow);
    // A new point's first name and an unchanged name rename nothing.
    if (!oldName.empty() && oldName != newName)
        rename_ = makeRef<RenamePointCommand>(project, oldName, newName);
    else if (oldName.empty())
        firstName_ = newName;
}

void ChangePointCommand::redo()
{
    apply(true);
}

void ChangePointCommand::undo()
{
    apply(false);
}

void ChangePointCommand::apply(bool forward)
{
    if (rename_)
        forward ? rename_->redo() : rename_->undo();
    forward ? ChangeCommand::redo() : ChangeCommand::undo();
    if (rename_)
        followName(forward ? rename_->getOldName() : rename_->getNewName(),
                   forward ? rename_->getNewName() : rename_->getOldName());
    else if (forward && !firstName_.empty()) {
        // Only the first run: a redo keeps the edits made under the new point since.
        forgetEditsOf(firstName_);
        firstName_.clear();
    }
    // The side panel's chooser shows the list's names as they are now.
    controller_->fillComplexPointsAlt();
    controller_->setRecordActionsEnabled(controller_->getMode(), false);
}

void ChangePointCommand::forgetEditsOf(const std::wstring& name)
{
    if (IKelvoraController* central = controller_->getCentralController())
        central->getUndoRedo()->forgetPoint(name);
}

void ChangePointCommand::followName(const std::wstring& from, const std::wstring& to)
{
    IKelvoraController* central = controller_->getCentralController();
    if (!central)
        return;
    // The point's edit histories go with its name; left behind, they would act on a later point
    // of the old name.
    central->getUndoRedo()->renamePoint(from, to);
    if (central->getCurrentPoint() == from)
        central->setCurrentPoint(to);
    central->notify();
}

} // namespace kv
