#pragma once

#include "ui/listcoord/list_coord_common_controller.h"
#include "ui/rows/drag_drop_controller.h"

namespace kv {

/// The controller of the coordinates list module: every row edit is an undoable command, and a
/// point's new name or its deletion reaches every project table at once. The rows themselves are
/// written into the points table by `storePoints`.
class ListCoordController : public ListCoordCommonController
{
public:
    ListCoordController(const KV_Modes& mode, IKelvoraController* controller);

    /// Refuses a name that another row has and the emptying of a name: the cell keeps its text.
    bool setCellData(int row, int column, const std::wstring& value) override;
    void onCellDoubleClicked(const QModelIndex& index) override;
    void onSelectCell() override;
    void onEnterKey() override;
    void onEscapeKey() override;
    void onDeleteKey() override;
    void onMousePress() override;
    void beginDrag(const QModelIndex& index) override;
    void finishDrop(int row) override;

    /// Opens the editor of the cell after `index`: along the row, then at the name of the next row,
    /// appending a row after the last one when that has a name.
    void editNextCell(const QModelIndex& index);
    /// The host's record actions are on while a label cell is current.
    void updateRecordActions();
    /// The record actions after a Space or a click: on while a complete row is selected.
    void selectCurrentRow();

    /// Inserts a new row before the current one.
    void addRecord();
    /// Deletes the row with its point and all the point's data.
    void deletePoint(int row);
    /// Rebuilds the points table from the rows that have a name.
    bool storePoints();

private:
    /// The table's current cell; invalid without a table.
    QModelIndex currentIndex() const;
    /// Runs the edit of `row` from `oldRow` to `newRow` as a command; false when it was refused, and
    /// the row then shows `oldRow` again.
    bool pushPointChange(const TextRow& oldRow, const TextRow& newRow, int row);
    bool isNameTaken(const std::wstring& name, int row) const;
    /// Shows a warning of the module.
    void warn(const std::wstring& text) const;
    /// Refuses the text typed into `row`: shows `message`, then opens the row's name again.
    void refuse(int row, const std::wstring& message);

    DragDropController drag_;
    /// Set when an edit was refused, so the key that committed it does not walk on.
    bool refused_ = false;
};

} // namespace kv
