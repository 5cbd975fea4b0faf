#include "plugins/pointsheet/change_point_command.h"

#include "model/host/ikelvora_controller.h"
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
}

void ChangePointCommand::redo()
{
    if (rename_)
        rename_->redo();
    ChangeCommand::redo();
    if (rename_)
        followName(rename_->getOldName(), rename_->getNewName());
    controller_->setRecordActionsEnabled(controller_->getMode(), false);
}

void ChangePointCommand::undo()
{
    if (rename_)
        rename_->undo();
    ChangeCommand::undo();
    if (rename_)
        followName(rename_->getNewName(), rename_->getOldName());
    controller_->setRecordActionsEnabled(controller_->getMode(), false);
}

void ChangePointCommand::followName(const std::wstring& from, const std::wstring& to)
{
    IKelvoraController* central = controller_->getCentralController();
    if (!central)
        return;
    if (central->getCurrentPoint() == from)
        central->setCurrentPoint(to);
    central->notify();
}

} // namespace kv
