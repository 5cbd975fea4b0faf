/*
 * Inserts one row into the module's row vector and takes it out again, with the views told of each
 * change. redo records the place it used, and undo starts from that place to find the row.
 */
#include "ui/rows/add_command.h"

#include "ui/common_table_controller.h"
#include "ui/rows/layout_change.h"
#include "ui/rows/row_place.h"

namespace kv {

AddCommand::AddCommand(CommonTableController* controller, const KV_Modes& mode, std::vector<TextRow>* rows,
                       QAbstractItemModel* model, TextRow addedRow, TextRow anchorRow, int anchorPlace)
    : controller_(controller), mode_(mode), rows_(rows), model_(model), addedRow_(std::move(addedRow)),
      anchorRow_(std::move(anchorRow)), anchorPlace_(anchorPlace)
{}

void AddCommand::redo()
{
    {
        const LayoutChange change(model_);
        const int anchor = anchorRow_.empty() ? -1 : findRowPlace(*rows_, anchorPlace_, anchorRow_);
        // An anchor found at 2 puts the new row at 2 and pushes the anchor to 3; without an
        // anchor, five rows give place 5, the end.
        addedPlace_ = anchor < 0 ? int(rows_->size()) : anchor;
        rows_->insert(rows_->begin() + addedPlace_, addedRow_);
    }
    // Runs after the inner block, so the views have already received layoutChanged.
    switchRecordActionsOff();
}

void AddCommand::undo()
{
    {
        const LayoutChange change(model_);
        const int added = findRowPlace(*rows_, addedPlace_, addedRow_);
        if (added >= 0)
            rows_->erase(rows_->begin() + added);
    }
    switchRecordActionsOff();
}

void AddCommand::switchRecordActionsOff()
{
    if (controller_)
        controller_->setRecordActionsEnabled(mode_, false);
}

} // namespace kv
