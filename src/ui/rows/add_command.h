#pragma once

#include "base/command.h"
#include "constants/codes.h"
#include "geology/row_texts.h"

#include <vector>

class QAbstractItemModel;

namespace kv {

class CommonTableController;

/// Adds a row to a module table: redo inserts it before the anchor row, undo takes it out again.
/// The project is not touched; the module stores its rows later.
class AddCommand : public MUndoRedoCommand
{
public:
    /// `anchorPlace` is the anchor's place in `rows` and `anchorRow` its texts; an empty anchor
    /// appends the row at the end, and so does an anchor that is no longer there.
    AddCommand(CommonTableController* controller, const KV_Modes& mode, std::vector<TextRow>* rows,
               QAbstractItemModel* model, TextRow addedRow, TextRow anchorRow, int anchorPlace);

    void redo() override;
    void undo() override;

private:
    void switchRecordActionsOff();

    CommonTableController* controller_ = nullptr;
    KV_Modes mode_ = KV_Modes::None;
    std::vector<TextRow>* rows_ = nullptr;
    QAbstractItemModel* model_ = nullptr;
    TextRow addedRow_;
    TextRow anchorRow_;
    int anchorPlace_ = -1;
    /// Where redo put the row; undo takes out the row there.
    int addedPlace_ = -1;
};

} // namespace kv
