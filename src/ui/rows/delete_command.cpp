/*
 * Takes one row out of the module's row vector and returns it on undo, updating the stored place
 * each time so that the next search starts from where the row last was.
 */
#include "ui/rows/delete_command.h"

#include "ui/rows/layout_change.h"
#include "ui/rows/row_place.h"

#include <algorithm>

namespace kv {

DeleteCommand::DeleteCommand(CommonTableController* controller, std::vector<TextRow>* rows,
                             QAbstractItemModel* model, TextRow deletedRow, TextRow followingRow,
                             int deletedPlace)
    : controller_(controller), rows_(rows), model_(model), deletedRow_(std::move(deletedRow)),
      followingRow_(std::move(followingRow)), deletedPlace_(deletedPlace)
{}

void DeleteCommand::redo()
{
    const int found = findRowPlace(*rows_, deletedPlace_, deletedRow_);
    removed_ = found >= 0;
    if (!removed_)
        return;
    deletedPlace_ = found;
    const LayoutChange change(model_);
    rows_->erase(rows_->begin() + deletedPlace_);
}

void DeleteCommand::undo()
{
    if (!removed_)
        return;
    const int size = int(rows_->size());
    // Erasing row 2 moved its follower from 3 to 2, so the search starts at the deleted place
    // itself.
    int place = followingRow_.empty() ? size : findRowPlace(*rows_, deletedPlace_, followingRow_);
    // Clamped to stay a valid insert position: place 4 with three rows left becomes 3, the end.
    if (place < 0)
        place = std::min(deletedPlace_, size);
    deletedPlace_ = place;
    removed_ = false;
    const LayoutChange change(model_);
    rows_->insert(rows_->begin() + deletedPlace_, deletedRow_);
}

} // namespace kv
