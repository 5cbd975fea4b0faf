/*
 * Implements adding, changing and deleting a row as reversible edits on the controller's row
 * vector. Each command remembers a place and a copy of the row, and looks the row up by both
 * before replacing or removing it. When the lookup fails, the rows stay unchanged.
 */
#include "plugins/layerchart/stratigraphic_row_commands.h"

#include "plugins/strata/common/stratigraphic_row_place.h"
#include "ui/rows/layout_change.h"

#include <algorithm>

namespace kv {

namespace {

/// `place` as an insertion point: the end for -1 and for a place past the last row.
int insertionPlace(const std::vector<StratigraphicRow>& rows, int place)
{
    // With 3 rows, -1 and 5 both become 3, while 1 stays 1.
    return place < 0 ? int(rows.size()) : std::min(place, int(rows.size()));
}

} // namespace

AddStratigraphicCommand::AddStratigraphicCommand(std::vector<StratigraphicRow>* rows,
                                                 QAbstractItemModel* model, StratigraphicRow addedRow,
                                                 int place)
    : rows_(rows), model_(model), addedRow_(std::move(addedRow)), place_(place)
{}

void AddStratigraphicCommand::redo()
{
    const LayoutChange change(model_);
    // The resolved place is stored, so undo searches from a real position even if the command was
    // made with -1.
    place_ = insertionPlace(*rows_, place_);
    rows_->insert(rows_->begin() + place_, addedRow_);
}

void AddStratigraphicCommand::undo()
{
    const LayoutChange change(model_);
    const int found = findStratigraphicRow(*rows_, place_, addedRow_);
    if (found >= 0)
        rows_->erase(rows_->begin() + found);
}

ChangeStratigraphicCommand::ChangeStratigraphicCommand(std::vector<StratigraphicRow>* rows,
                                                       QAbstractItemModel* model, StratigraphicRow oldRow,
                                                       StratigraphicRow newRow, int place)
    : rows_(rows), model_(model), oldRow_(std::move(oldRow)), newRow_(std::move(newRow)), place_(place)
{}

void ChangeStratigraphicCommand::redo()
{
    // Only the first run may find the new row already written. Going on to replace then would
    // search for an old row that has been overwritten.
    const bool written =
        !ran_ && place_ >= 0 && place_ < int(rows_->size()) && isSameRow((*rows_)[place_], newRow_);
    ran_ = true;
    if (written) {
        const LayoutChange change(model_);
        return;
    }
    replace(oldRow_, newRow_);
}

void ChangeStratigraphicCommand::undo()
{
    replace(newRow_, oldRow_);
}

void ChangeStratigraphicCommand::replace(const StratigraphicRow& from, const StratigraphicRow& to)
{
    const LayoutChange change(model_);
    const int found = findStratigraphicRow(*rows_, place_, from);
    if (found < 0)
        return;
    // The place found is kept, so the next undo or redo starts from where the row is now.
    place_ = found;
    (*rows_)[place_] = to;
}

DeleteStratigraphicCommand::DeleteStratigraphicCommand(std::vector<StratigraphicRow>* rows,
                                                       QAbstractItemModel* model, StratigraphicRow deletedRow,
                                                       int place)
    : rows_(rows), model_(model), deletedRow_(std::move(deletedRow)), place_(place)
{}

void DeleteStratigraphicCommand::redo()
{
    const LayoutChange change(model_);
    const int found = findStratigraphicRow(*rows_, place_, deletedRow_);
    // Records whether anything was taken out; otherwise undo would insert a row that the column
    // had not lost.
    removed_ = found >= 0;
    if (removed_) {
        place_ = found;
        rows_->erase(rows_->begin() + place_);
    }
}

void DeleteStratigraphicCommand::undo()
{
    const LayoutChange change(model_);
    if (!removed_)
        return;
    removed_ = false;
    // Deleting row 2 of 3 leaves 2 rows, and min(2, 2) puts it back at the end. The limit also
    // covers a vector that has become shorter.
    place_ = insertionPlace(*rows_, place_);
    rows_->insert(rows_->begin() + place_, deletedRow_);
}

} // namespace kv
