/*
 * Turns the edits, keys, clicks and drags of the coordinates table into changes of the shared
 * rows. A typed text goes from `setCellData` through the name checks to `pushPointChange`, which
 * runs the change as a command; when that fails the old row comes back. The message of a refusal
 * is shown later, once the view has finished its commit, and `refused_` makes the next Enter or
 * Escape stay put. The record actions follow the current cell and are set again after clicks, key
 * steps and insertions.
 */
#include "plugins/pointsheet/list_coord_controller.h"

#include "base/mexception.h"
#include "model/project/idb_project.h"
#include "plugins/pointsheet/change_point_command.h"
#include "plugins/pointsheet/delete_list_coord_command.h"
#include "ui/coded_message.h"
#include "ui/kv_table.h"
#include "ui/kv_widget.h"
#include "ui/listcoord/list_coord_model.h"

#include <QTimer>

namespace kv {

namespace {

/// Columns whose texts are numbers: X, Y, elevation and the four texts along the route.
bool isNumberColumn(int column)
{
    // Column 5 lies between the two ranges, so its text is kept as typed, while texts for 4 and 6
    // are normalized.
    return (column >= 2 && column <= 4) || (column >= 6 && column <= 9);
}

} // namespace

ListCoordController::ListCoordController(const KV_Modes& mode, IKelvoraController* controller)
    : ListCoordCommonController(mode, controller)
{}

bool ListCoordController::setCellData(int row, int column, const std::wstring& value)
{
    std::vector<TextRow>& rows = getRows();
    if (row < 0 || row >= int(rows.size()) || column < 0 || column >= int(rows[row].size()))
        return false;
    const std::wstring text = isNumberColumn(column) ? normalizeDecimalText(value) : value;
    // Must be copied before the cell is written: the command takes it as the old state, and a
    // failed command restores the row from it.
    const TextRow oldRow = rows[row];
    if (column == kNameColumn) {
        // A point keeps its name: the name cell is never emptied.
        if (text.empty() && !oldRow[column].empty())
            return false;
        // The row itself is left out of the search, so typing the name "12" again in its own row
        // passes, while "12" in another row is refused before the list is touched.
        if (!text.empty() && isNameTaken(text, row)) {
            refuse(row, L"Комплексная точка (" + text + L") уже есть в списке!");
            return false;
        }
    }
    rows[row][column] = text;
    return pushPointChange(oldRow, rows[row], row);
}

bool ListCoordController::isNameTaken(const std::wstring& name, int row) const
{
    const std::vector<TextRow>& rows = getRows();
    for (int other = 0; other < int(rows.size()); ++other)
        if (other != row && rows[other].size() > kNameColumn && rows[other][kNameColumn] == name)
            return true;
    return false;
}

bool ListCoordController::pushPointChange(const TextRow& oldRow, const TextRow& newRow, int row)
{
    // An edit that changes nothing succeeds without a command and so leaves no empty step to undo.
    if (textVectorsEqual(oldRow, newRow))
        return true;
    IDBProject* project = getProject();
    // Without a project the new text stays in the list, but no command is run for it.
    if (!project)
        return true;
    try {
        executeCommand(makeRef<ChangePointCommand>(this, *project, &getRows(), getTableModel(),
                                                   getTableView(), newRow, oldRow, row));
    } catch (const MException& error) {
        // The project refused the new name: the row shows the old one again.
        getRows()[row] = oldRow;
        refuse(row, error.getMessage());
        return false;
    }
    if (KVWidget* widget = getOwnerWidget())
        emit widget->signalUpdateMode();
    return true;
}

void ListCoordController::warn(const std::wstring& text) const
{
    showCodedMessage(getMode(), text, getOwnerWidget(), QMessageBox::Warning);
}

void ListCoordController::refuse(int row, const std::wstring& message)
{
    // Set at once and not in the delayed part, because the key that committed the text may be
    // handled before the timer fires.
    refused_ = true;
    KVTable* view = getTableView();
    if (!view) {
        warn(message);
        return;
    }
    // A refusal comes while the view commits its editor, which the view still uses afterwards: the
    // message box, whose own event loop would let the editor go, waits until the commit is over.
    QTimer::singleShot(0, view, [this, view, row, message] {
        // The table is the timer's context object, so the call is dropped if the table is
        // destroyed first. The reset and the cleared flag come before the row's editor is opened
        // again, otherwise the reset would close the new one.
        warn(message);
        view->reset();
        setEditing(false);
        editIncompleteFirstRow(row);
    });
}

QModelIndex ListCoordController::currentIndex() const
{
    const KVTable* view = getTableView();
    return view ? view->currentIndex() : QModelIndex();
}

void ListCoordController::onCellDoubleClicked(const QModelIndex& index)
{
    ListCoordCommonController::onCellDoubleClicked(index);
    updateRecordActions();
}

void ListCoordController::onSelectCell()
{
    selectCurrentRow();
}

void ListCoordController::onMousePress()
{
    selectCurrentRow();
}

void ListCoordController::selectCurrentRow()
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    // In the reduced list a row with an empty text does not become the selected one; the record
    // actions then depend on the current column alone.
    if (isReduced() && hasEmptyText(getRows().at(current.row()))) {
        updateRecordActions();
        return;
    }
    // With an editor open the row is still recorded as selected, but the flag is false and the
    // record actions go off.
    setSelectionFlag(!getTableView()->isEditorOpen());
    setSelectedRow(current.row());
    setRecordActionsEnabled(getMode(), getSelectionFlag());
}

void ListCoordController::onEnterKey()
{
    // Reads and clears the flag in one step: one refusal swallows one key, and the next Enter
    // walks on as usual.
    if (std::exchange(refused_, false))
        return;
    if (!getTableView())
        return;
    editNextCell(currentIndex());
    setEditing(true);
    updateRecordActions();
}

void ListCoordController::onEscapeKey()
{
    onEnterKey();
}

void ListCoordController::onDeleteKey()
{
    const QModelIndex current = currentIndex();
    // The label cells keep their label: it stands for a code of the point.
    if (!current.isValid() || !isEditableColumn(current.column()))
        return;
    // Goes the same way as a typed text, so clearing a cell is a command too and a filled name is
    // left as it is.
    setCellData(current.row(), current.column(), {});
    emit getTableModel()->dataChanged(current, current);
}

void ListCoordController::editNextCell(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const int lastColumn = getColumnCount() - 1;
    int row = index.row();
    int column = index.column();
    // From the last column the walk goes to the name of the next row. With three rows, leaving row
    // 1 leads to row 2; leaving row 2 appends row 3 if row 2 has a name, otherwise it warns and
    // returns to the name of row 2.
    if (column == lastColumn) {
        column = kNameColumn;
        if (row + 1 < int(getRows().size())) {
            ++row;
        } else if (!getRows()[row][kNameColumn].empty()) {
            appendNewRow();
            ++row;
        } else {
            warn(L"Комплексная точка должна быть задана!");
        }
    } else if (isEditing()) {
        // The step to the right is taken only while editing: the first Enter on a resting cell
        // opens that very cell.
        ++column;
    }
    if (column == kBoreholeColumn)
        ++column;
    emit getTableView()->signalEditCell(getTableModel()->index(row, column));
}

void ListCoordController::updateRecordActions()
{
    const QModelIndex current = currentIndex();
    if (current.isValid())
        setRecordActionsEnabled(getMode(), !isEditableColumn(current.column()));
}

void ListCoordController::beginDrag(const QModelIndex& index)
{
    // A drag that starts outside the rows is passed on as row -1.
    drag_.beginDrag(getRows(), index.isValid() ? index.row() : -1);
}

void ListCoordController::finishDrop(int row)
{
    drag_.finishDrop(*this, getMode(), row);
}

void ListCoordController::addRecord()
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    addSelectedRecords(getMode(), makeNewRow(), current.row());
    selectCurrentRow();
}

void ListCoordController::deletePoint(int row)
{
    std::vector<TextRow>& rows = getRows();
    if (row < 0 || row >= int(rows.size()))
        return;
    // Copied before the command changes the list; for the last row it is an empty row, as the
    // command expects.
    const TextRow following = row + 1 < int(rows.size()) ? rows[row + 1] : TextRow{};
    try {
        executeCommand(
            makeRef<DeleteListCoordCommand>(this, &rows, getTableModel(), rows[row], following, row));
    } catch (const MException&) {
        warn(L"Ошибка при удалении записи!");
    }
}

bool ListCoordController::storePoints()
{
    IDBProject* project = getProject();
    if (!project)
        return true;
    // The table is emptied and refilled in the order of the list, so the rows must hold everything
    // to be kept. Rows named "A", "" and "B" leave two points, A and B.
    project->clearPoints();
    for (const TextRow& row : getRows())
        if (row.size() > kNameColumn && !row[kNameColumn].empty())
            project->addPoint(row[kNameColumn], makePointEntry(row));
    return true;
}

} // namespace kv
