/*
 * Deletes a row of the coordinates list together with the point it names, and brings both back on
 * undo. Redo and undo each run the base command for the row, then the point command if there is
 * one, and then announce the result.
 */
#include "plugins/pointsheet/delete_list_coord_command.h"

#include "model/host/ikelvora_controller.h"
#include "ui/listcoord/list_coord_common_controller.h"

namespace kv {

DeleteListCoordCommand::DeleteListCoordCommand(ListCoordCommonController* controller,
                                               std::vector<TextRow>* rows, QAbstractItemModel* model,
                                               const TextRow& deletedRow, const TextRow& followingRow,
                                               int deletedPlace)
    : DeleteCommand(controller, rows, model, deletedRow, followingRow, deletedPlace), controller_(controller)
{
    const std::wstring name = deletedRow.size() > ListCoordCommonController::kNameColumn
                                  ? deletedRow[ListCoordCommonController::kNameColumn]
                                  : std::wstring();
    // Without a project or a name there is no point to delete, and the command changes the list's
    // row alone.
    if (IDBProject* project = controller->getProject(); project && !name.empty())
        deletePoint_ = makeRef<DeletePointCommand>(*project, name);
}

void DeleteListCoordCommand::redo()
{
    DeleteCommand::redo();
    // The point command got its name in the constructor, so it does not need the row that has just
    // left the list.
    if (deletePoint_)
        deletePoint_->redo();
    announce();
}

void DeleteListCoordCommand::undo()
{
    DeleteCommand::undo();
    if (deletePoint_)
        deletePoint_->undo();
    announce();
}

void DeleteListCoordCommand::announce()
{
    // Called after both parts are done, so that whoever is notified finds row and point in
    // agreement. The list's own controls are refreshed even without a central controller.
    if (IKelvoraController* central = controller_->getCentralController())
        central->notify();
    controller_->fillComplexPointsAlt();
    controller_->setRecordActionsEnabled(controller_->getMode(), false);
}

} // namespace kv
