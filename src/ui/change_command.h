#pragma once

#include "base/command.h"
#include "geology/row_texts.h"

#include <vector>

class QAbstractItemModel;

namespace kv {

class CommonController;
class KVTable;

/// The undoable edit of one row of a module table: redo puts the new row in the place of the old one,
/// undo puts the old row back.
///
/// It acts on the row that was edited, so an equal row elsewhere (two blank rows, say) is never
/// touched. Only when that row no longer holds the expected texts does it look for them by content:
/// rows above it may have come and gone since (an undone deletion, a reload in depth order). A
/// command whose row is gone (an incomplete row that a save dropped) stays without effect: its redo
/// must not change the blank row that took the row's place, which later edits were made on. A redo
/// that finds the table without rows (its deletions redone, where a reload had shown the new row the
/// edit was made on) brings its row back.
/// A cell holding `kCharacterD6` (a study mark) counts as empty when rows are compared.
class ChangeCommand : public MUndoRedoCommand
{
public:
    /// The edited row of the view's current index.
    static constexpr int kCurrentRow = -1;

    /// `editedRow` is the row's place in `rows`; kCurrentRow takes the row of the view's current
    /// index. When the caller already wrote `newRow` there, the first redo changes nothing.
    ChangeCommand(CommonController* controller, std::vector<TextRow>* rows, QAbstractItemModel* model,
                  KVTable* view, const TextRow& oldRow, const TextRow& newRow, int kind,
                  int editedRow = kCurrentRow);

    void redo() override;
    void undo() override;

    CommonController* getController() const { return controller_; }
    int getKind() const { return kind_; }
    /// The place of the row the command acts on; -1 when it has none.
    int getEditedRow() const { return editedRow_; }

private:
    /// Puts `to` in the place of `from`; true when a row changed. `mayBeDone`: an edited row that
    /// already shows `to` was written by the caller, so nothing is left to do.
    bool replaceRow(const TextRow& from, const TextRow& to, bool mayBeDone);
    int findRow(const TextRow& texts) const;
    bool rowMatches(int row, const TextRow& texts) const;
    void announceChange();

    CommonController* controller_ = nullptr;
    int kind_ = 0;
    std::vector<TextRow>* rows_ = nullptr;
    QAbstractItemModel* model_ = nullptr;
    KVTable* view_ = nullptr;
    TextRow oldRow_;
    TextRow newRow_;
    int editedRow_ = kCurrentRow;
    bool ran_ = false;
    /// Whether the edited row was found gone, by an undo or a later redo.
    bool detached_ = false;
};

} // namespace kv
