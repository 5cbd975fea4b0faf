#pragma once

#include "base/command.h"
#include "constants/codes.h"
#include "ui/rows/row_entry.h"

#include <vector>

class QAbstractItemModel;

namespace kv {

class CommonTableController;
class KVTable;

/// Moves the dragged row of a table before the row it was dropped on. Undo puts the rows back in
/// their order before the move.
///
/// No row can go to the top, onto itself or below the last row: construction (an empty list, a
/// drop below the last row) and redo (the rest) refuse such a move with MException.
class MoveDragAndDropRecordCommand : public MUndoRedoCommand
{
public:
    /// `entries` is the working list of the drag, its dragged row marked 1; `dropRow` the row of
    /// that list that the dragged row goes before.
    MoveDragAndDropRecordCommand(CommonTableController* controller, const KV_Modes& mode,
                                 std::vector<RowEntry> entries, std::vector<TextRow>* rows,
                                 QAbstractItemModel* model, KVTable* view, int dropRow);

    void redo() override;
    void undo() override;

private:
    /// Shows `entries` as the table's rows.
    void showEntries(const std::vector<RowEntry>& entries);

    CommonTableController* controller_ = nullptr;
    KV_Modes mode_ = KV_Modes::None;
    std::vector<RowEntry> entries_;
    std::vector<RowEntry> entriesBefore_;
    std::vector<TextRow>* rows_ = nullptr;
    QAbstractItemModel* model_ = nullptr;
    KVTable* view_ = nullptr;
    /// Places in the list before the move; -1 for none.
    int draggedPlace_ = -1;
    int targetPlace_ = -1;
};

} // namespace kv
