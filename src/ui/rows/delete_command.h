#pragma once

#include "base/command.h"
#include "geology/row_texts.h"

#include <vector>

class QAbstractItemModel;

namespace kv {

class CommonTableController;

/// Deletes a row of a module table: redo takes it out, undo puts it back before the row that
/// followed it. A command that took its row out always returns it, even when the following row has
/// gone since.
class DeleteCommand : public MUndoRedoCommand
{
public:
    /// `deletedPlace` is the row's place in `rows`; `followingRow` the texts of the row below it,
    /// empty for the last row.
    DeleteCommand(CommonTableController* controller, std::vector<TextRow>* rows, QAbstractItemModel* model,
                  TextRow deletedRow, TextRow followingRow, int deletedPlace);

    void redo() override;
    void undo() override;

    CommonTableController* getController() const { return controller_; }

private:
    CommonTableController* controller_ = nullptr;
    std::vector<TextRow>* rows_ = nullptr;
    QAbstractItemModel* model_ = nullptr;
    TextRow deletedRow_;
    TextRow followingRow_;
    int deletedPlace_ = -1;
    /// Whether the last redo found and took out the row, so that undo has one to return.
    bool removed_ = false;
};

} // namespace kv
