/*
 * Turns a drag and drop of a table row into one undoable command. beginDrag copies the rows and
 * marks the dragged one; finishDrop passes that marked copy, together with the controller's live
 * rows, to the move command. The state stays in this object rather than in the MIME data, so the
 * drop must reach the same instance that began the drag.
 */
#include "ui/rows/drag_drop_controller.h"

#include "base/mexception.h"
#include "ui/coded_message.h"
#include "ui/common_table_controller.h"
#include "ui/kv_widget.h"
#include "ui/rows/move_drag_and_drop_record_command.h"

#include <QMimeData>
#include <QModelIndex>

namespace kv {

std::vector<RowEntry> makeRowEntries(const std::vector<TextRow>& rows)
{
    std::vector<RowEntry> entries;
    entries.reserve(rows.size());
    for (const TextRow& row : rows)
        entries.push_back({row, 0});
    return entries;
}

std::vector<TextRow> makeRowsFromEntries(const std::vector<RowEntry>& entries)
{
    std::vector<TextRow> rows;
    rows.reserve(entries.size());
    for (const RowEntry& entry : entries)
        rows.push_back(entry.row);
    return rows;
}

void markDraggedRow(std::vector<RowEntry>& entries, int draggedRow)
{
    for (int row = 0; row < int(entries.size()); ++row)
        entries[row].marker = row == draggedRow ? 1 : 0;
}

QMimeData* makeRowDragData(const QString& mimeType)
{
    auto* data = new QMimeData;
    // Even an empty payload registers the format, so a drop target can recognise the type.
    data->setData(mimeType, QByteArray());
    return data;
}

int dropRowOf(int row, const QModelIndex& parent, int rowCount)
{
    // With row -1, a drop onto row 3 gives 3, and a drop on empty space under eight rows gives 8.
    if (row != -1)
        return row;
    return parent.isValid() ? parent.row() : rowCount;
}

void DragDropController::beginDrag(const std::vector<TextRow>& rows, int draggedRow)
{
    dragging_ = true;
    entries_ = makeRowEntries(rows);
    markDraggedRow(entries_, draggedRow);
}

void DragDropController::finishDrop(CommonTableController& controller, const KV_Modes& mode, int dropRow)
{
    if (!dragging_)
        return;
    // Cleared before the command runs, so a move that throws still ends the drag.
    dragging_ = false;
    try {
        controller.executeCommand(makeRef<MoveDragAndDropRecordCommand>(
            &controller, mode, entries_, &controller.getRows(), controller.getTableModel(),
            controller.getTableView(), dropRow));
    } catch (const MException& error) {
        showCodedMessage(mode, error.getMessage(), controller.getOwnerWidget(), QMessageBox::Warning);
    }
}

} // namespace kv
