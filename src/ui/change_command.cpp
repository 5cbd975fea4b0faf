#include "ui/change_command.h"

#include "constants/captions.h"
#include "ui/kv_table.h"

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
    if (replaceRow(oldRow_, newRow_))
        announceChange();
}

void ChangeCommand::undo()
{
    if (replaceRow(newRow_, oldRow_))
        announceChange();
}

bool ChangeCommand::replaceRow(const TextRow& from, const TextRow& to)
{
    if (!rows_)
        return false;
    if (!rowMatches(editedRow_, from)) {
        // The edited row already shows the result (the caller wrote it there): nothing to do.
        if (rowMatches(editedRow_, to))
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
