#pragma once

#include "geology/point_commands.h"
#include "ui/rows/delete_command.h"

namespace kv {

class ListCoordCommonController;

/// Deletes a row of the coordinates list and its point with all the point's data; undo returns
/// both. The open modules reload after either.
class DeleteListCoordCommand : public DeleteCommand
{
public:
    /// `deletedPlace` is the row's place in `rows`; `followingRow` the row below it, empty for the
    /// last. A row without a name takes no data with it.
    DeleteListCoordCommand(ListCoordCommonController* controller, std::vector<TextRow>* rows,
                           QAbstractItemModel* model, const TextRow& deletedRow, const TextRow& followingRow,
                           int deletedPlace);

    void redo() override;
    void undo() override;

private:
    void announce();

    ListCoordCommonController* controller_;
    Ref<DeletePointCommand> deletePoint_;
};

} // namespace kv
