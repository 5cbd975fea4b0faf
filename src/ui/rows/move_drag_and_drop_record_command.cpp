/*
 * Moves one row of a table on copies of its entry list. The constructor finds the marked row and
 * keeps the list as it stood; redo builds the new order from that kept list, and undo shows the
 * kept list again. Both end in showEntries, which rewrites the shared rows, notifies the model and
 * turns the record actions off.
 */
#include "ui/rows/move_drag_and_drop_record_command.h"

#include "base/mexception.h"
#include "ui/common_table_controller.h"
#include "ui/kv_table.h"
#include "ui/rows/drag_drop_controller.h"
#include "ui/rows/layout_change.h"

#include <algorithm>

namespace kv {

namespace {

[[noreturn]] void refuseMove()
{
    throw MException(L"Ошибка перемещения записи!");
}

} // namespace

MoveDragAndDropRecordCommand::MoveDragAndDropRecordCommand(
    CommonTableController* controller, const KV_Modes& mode, std::vector<RowEntry> entries,
    std::vector<TextRow>* rows, QAbstractItemModel* model, KVTable* view, int dropRow)
    : controller_(controller), mode_(mode), entries_(std::move(entries)), entriesBefore_(entries_),
      rows_(rows), model_(model), view_(view)
{
    const int count = int(entries_.size());
    if (count == 0 || dropRow >= count || dropRow < -1)
        refuseMove();
    const auto dragged = std::find_if(entries_.begin(), entries_.end(),
                                      [](const RowEntry& entry) { return entry.marker == 1; });
    if (dragged != entries_.end())
        draggedPlace_ = int(dragged - entries_.begin());
    targetPlace_ = dropRow;
}

void MoveDragAndDropRecordCommand::redo()
{
    // A drop row of -1 and a list without a marked row both pass the constructor and are refused
    // here, before the list is touched.
    if (draggedPlace_ < 0 || targetPlace_ < 0 || targetPlace_ == draggedPlace_)
        refuseMove();
    // The target's place once the dragged row is out of the list.
    const int target = targetPlace_ < draggedPlace_ ? targetPlace_ : targetPlace_ - 1;
    if (target == 0)
        refuseMove();
    // Starting from the kept order makes a redo after an undo give the same result. With rows A B
    // C D E, dragged place 1 and drop row 4, the target is 3 and the order becomes A C D B E.
    std::vector<RowEntry> moved = entriesBefore_;
    RowEntry dragged = std::move(moved[draggedPlace_]);
    moved.erase(moved.begin() + draggedPlace_);
    moved.insert(moved.begin() + target, std::move(dragged));
    entries_ = std::move(moved);
    showEntries(entries_);
}

void MoveDragAndDropRecordCommand::undo()
{
    entries_ = entriesBefore_;
    showEntries(entries_);
}

void MoveDragAndDropRecordCommand::showEntries(const std::vector<RowEntry>& entries)
{
    {
        // The inner block ends this guard's life before dataChanged is emitted below.
        const LayoutChange change(model_);
        *rows_ = makeRowsFromEntries(entries);
    }
    if (model_ && view_) {
        const QModelIndex current = view_->currentIndex();
        emit model_->dataChanged(current, current);
    }
    if (controller_)
        controller_->setRecordActionsEnabled(mode_, false);
}

} // namespace kv
