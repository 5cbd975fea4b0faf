#include "ui/change_command.h"

#include "constants/captions.h"
#include "ui/kv_table.h"
#include "ui/rows/layout_change.h"

#include <QAbstractItemModel>

namespace kv {

ChangeCommand::ChangeCommand(CommonController* controller, std::vector<TextRow>* rows,
                             QAbstractItemModel* model, KVTable* view, const TextRow& oldRow,
                             const TextRow& newRow, int kind, int editedRow)
    : controller_(controller), kind_(kind), rows_(rows), model_(model), view_(view), oldRow_(oldRow),
      newRow_(newRow), editedRow_(editedRow)
{
    if (editedRow_ == kCurrentRow && view_)
        editedRow_ = view_->currentIndex().row();
}

void ChangeCommand::redo()
{
    const bool first = !ran_;
    ran_ = true;
    if (detached_)
        return;
    if (replaceRow(oldRow_, newRow_, first)) {
        announceChange();
    } else if (!first && rows_ && rows_->empty()) {
        // The edit was made on the new row that a table shows once it is loaded without rows; its
        // deletions redone, the table has none, and the edit brings its row back.
        editedRow_ = 0;
        {
            const LayoutChange change(model_);
            rows_->push_back(newRow_);
        }
        announceChange();
    } else if (!first) {
        detached_ = true;
    }
}

void ChangeCommand::undo()
{
    if (detached_)
        return;
    if (replaceRow(newRow_, oldRow_, false))
        announceChange();
    else
        detached_ = true;
}

bool ChangeCommand::replaceRow(const TextRow& from, const TextRow& to, bool mayBeDone)
{
    if (!rows_)
        return false;
    if (!rowMatches(editedRow_, from)) {
        // Only the first run may find its result written by the caller. Later, a row equal to the
        // result in the edited place (a blank row come in above) says nothing of the row itself.
        if (mayBeDone && rowMatches(editedRow_, to))
            return false;
        const int found = findRow(from);
        if (found < 0)
            return false;
        editedRow_ = found;
    }
    (*rows_)[editedRow_] = to;
    return true;
}

int ChangeCommand::findRow(const TextRow& texts) const
{
    for (int row = 0; row < int(rows_->size()); ++row)
        if (rowMatches(row, texts))
            return row;
    return -1;
}

bool ChangeCommand::rowMatches(int row, const TextRow& texts) const
{
    if (row < 0 || row >= int(rows_->size()))
        return false;
    TextRow cells = (*rows_)[row];
    for (std::wstring& cell : cells)
        if (cell == kCharacterD6)
            cell.clear();
    return textVectorsEqual(cells, texts);
}

void ChangeCommand::announceChange()
{
    if (view_) {
        emit view_->signalClearCalcStatus();
        if (model_) {
            const QModelIndex current = view_->currentIndex();
            emit model_->dataChanged(current, current);
        }
    }
    if (model_)
        emit model_->layoutChanged();
}

} // namespace kv
