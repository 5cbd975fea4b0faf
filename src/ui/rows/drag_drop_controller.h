#pragma once

#include "constants/codes.h"
#include "geology/row_texts.h"
#include "ui/rows/row_entry.h"

#include <QString>

#include <vector>

class QMimeData;
class QModelIndex;

namespace kv {

class CommonTableController;
class KVTable;

/// Each row as an unmarked entry of a move's working list, in order.
std::vector<RowEntry> makeRowEntries(const std::vector<TextRow>& rows);
/// The rows of the entries, in order.
std::vector<TextRow> makeRowsFromEntries(const std::vector<RowEntry>& entries);
/// Marks the entry of `draggedRow` as the one dragged and every other as not; marks nothing when
/// the row is not in the list.
void markDraggedRow(std::vector<RowEntry>& entries, int draggedRow);

/// What a table model hands to a drag of its rows: no payload under the table's MIME type, since
/// the controller keeps the dragged row.
QMimeData* makeRowDragData(const QString& mimeType);
/// The row a drop lands before, as the view reports it: `row`, or when that is -1 (a drop onto a
/// row) the row of `parent`, or below the last row without one.
int dropRowOf(int row, const QModelIndex& parent, int rowCount);

/// The drag state of a table whose rows move by drag and drop: the drag flag and the working list
/// made when the drag starts. The drop moves the dragged row as an undoable command.
class DragDropController
{
public:
    /// Starts a drag of `draggedRow` of `rows`.
    void beginDrag(const std::vector<TextRow>& rows, int draggedRow);
    /// Moves the dragged row before `dropRow` of the controller's rows through the undo service and
    /// ends the drag. A refused move changes nothing and is shown as a warning of the module. Nothing
    /// happens without a drag start of this table.
    void finishDrop(CommonTableController& controller, const KV_Modes& mode, int dropRow);

    bool isDragging() const { return dragging_; }

private:
    bool dragging_ = false;
    std::vector<RowEntry> entries_;
};

} // namespace kv
