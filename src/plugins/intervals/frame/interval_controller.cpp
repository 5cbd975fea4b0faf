/*
 * Keeps the current point's rows in memory and moves them between the project, the table view and
 * undoable commands. A point switch saves the rows under the old name before it loads the new
 * ones. Edits pass through setCellValue, which checks depths and turns a changed row into a
 * command, while a refused depth is reported once the view has finished its commit. The
 * description given to the constructor decides how Enter walks, how rows are marked and which rows
 * are stored.
 */
#include "plugins/intervals/frame/interval_controller.h"

#include "base/mexception.h"
#include "constants/intervals.h"
#include "model/host/ikelvora_controller.h"
#include "plugins/intervals/frame/depth_rules.h"
#include "plugins/intervals/frame/interval_panels.h"
#include "plugins/intervals/frame/interval_views.h"
#include "plugins/intervals/frame/lithology_side.h"
#include "ui/change_command.h"
#include "ui/coded_message.h"
#include "ui/kv_table.h"
#include "ui/kv_widget.h"
#include "ui/main_control.h"
#include "ui/rows/delete_command.h"
#include "ui/rows/layout_change.h"

#include <QBrush>
#include <QComboBox>
#include <QMessageBox>

#include <algorithm>

namespace kv {
namespace {

// The interval tables' row changes carry this kind; it means nothing to the command.
constexpr int kIntervalChangeKind = 99;

} // namespace

IntervalController::IntervalController(IKelvoraController* controller, IntervalDescription description,
                                       std::unique_ptr<IntervalTableAccess> table)
    : CommonTableController(controller), description_(std::move(description)), table_(std::move(table))
{
    // The dates are copied once. The date setters change this copy, and saveToProject writes it
    // back.
    if (IDBProject* project = CommonTableController::getProject())
        dateFilter_ = table_->dateFilter(*project);
    // Virtual dispatch does not reach a derived class from a constructor, so this first row has
    // empty cells even where makeNewRow is overridden. loadRows replaces it once a point is set.
    appendNewRow();
}

IntervalController::~IntervalController() = default;

bool IntervalController::hasCurrentPoint() const
{
    const IKelvoraController* central = getCentralController();
    return central && !central->getCurrentPoint().empty();
}

// ---- The current point ----

void IntervalController::setCurrentName(const QString& name)
{
    // This must come first: it sets pointName_, which updateInterval and warnWithoutLithology read
    // below.
    switchPoint(name.toStdWString());
    onPointShown();
    if (side_)
        side_->refreshView();
    updateInterval();
    if (getOwnerWidget())
        emit getOwnerWidget()->signalUpdateMenus();
    if (description_.showsLithology)
        warnWithoutLithology();
}

void IntervalController::switchPoint(const std::wstring& name)
{
    resetView();
    // Saving has to precede the change of pointName_, because saveToProject files the rows in
    // memory under that name. In the other order the old point's rows would be stored as the new
    // point's.
    saveToProject();
    pointName_ = name;
    if (IKelvoraController* central = getCentralController())
        central->setCurrentPoint(name);
    fillComplexPointsAlt();
    refreshView();
}

void IntervalController::refreshView()
{
    loadRows();
    const QModelIndex first = intervalModel_ ? intervalModel_->index(0, 0) : QModelIndex();
    if (KVTable* view = getTableView())
        view->setCurrentIndex(first);
    // The current cell is set before this call, since announceRows reads it back from the view.
    announceRows();
    if (KVTable* view = getTableView())
        emit view->signalEditCell(first);
    // loadRows leaves edit mode when it loads, so it is entered again here.
    setEditing(true);
}

void IntervalController::loadRows()
{
    if (pointName_.empty())
        return;
    setEditing(false);
    // This object lives to the end of the function, so both the replacement of the rows and the
    // fallback row fall within its scope.
    const LayoutChange change(getTableModel());
    const IDBProject* project = CommonTableController::getProject();
    getRows() = project ? table_->rowsOf(*project, pointName_) : std::vector<TextRow>{};
    // The table needs at least one row, or there would be no cell to type the first depth into.
    if (getRows().empty())
        getRows().push_back(makeNewRow());
}

bool IntervalController::saveToProject()
{
    IDBProject* project = CommonTableController::getProject();
    if (!project)
        return true;
    if (!pointName_.empty() && pointExists(pointName_)) {
        // Unfinished rows are left out of what is stored but stay in memory, so the user can still
        // complete them.
        std::vector<TextRow> stored;
        for (const TextRow& row : getRows())
            if (rowCounts(row))
                stored.push_back(row);
        table_->replaceRowsOf(*project, pointName_, stored);
    }
    // This stands outside the point check: the dates belong to the table and not to a point, and
    // are stored even when no rows were written.
    table_->setDateFilter(*project, dateFilter_);
    return true;
}

void IntervalController::followProject()
{
    IKelvoraController* central = getCentralController();
    IDBProject* project = CommonTableController::getProject();
    if (!central || !project)
        return;
    const PointTable& points = project->getPoints();
    // If the current point is gone, the first one in the table takes its place. A project without
    // points offers no replacement, so the name is left alone.
    if (!points.empty() && !points.count(central->getCurrentPoint()))
        central->setCurrentPoint(points.begin()->first);
    fillComplexPointsAlt();
    const std::wstring& current = central->getCurrentPoint();
    if (!current.empty() && current != pointName_) {
        // A renamed or deleted point takes its name with it: its rows were saved when the module
        // was left, and now belong to the program's current point.
        resetView();
        // pointName_ still holds the former name here. If that point exists its rows are written
        // back; if not, saveToProject skips them.
        saveToProject();
        pointName_ = current;
        if (side_)
            side_->refreshView();
    }
    // The rows are reloaded even when the point is the same, because its entries may have changed
    // in the project.
    loadRows();
    updateInterval();
}

void IntervalController::updateInterval()
{
    const IDBProject* project = CommonTableController::getProject();
    if (!project || !researchPanel_ || pointName_.empty())
        return;
    std::vector<std::wstring> depths;
    // The depths come from the project and not from the rows in memory, so an edit shows in the
    // interval only after it has been saved.
    for (const TextRow& row : table_->rowsOf(*project, pointName_))
        depths.push_back(row.at(0));
    // A point without entries shows empty fields, not the interval of the point before it.
    const auto interval = depthInterval(depths).value_or(std::pair<std::wstring, std::wstring>{});
    researchPanel_->showInterval(QString::fromStdWString(interval.first),
                                 QString::fromStdWString(interval.second));
}

bool IntervalController::pointExists(const std::wstring& name) const
{
    const IDBProject* project = CommonTableController::getProject();
    return project && project->getPoints().count(name);
}

void IntervalController::warnWithoutLithology()
{
    const IDBProject* project = CommonTableController::getProject();
    if (!project)
        return;
    // A project with no lithology at all gets the general message; the one naming the point is
    // kept for projects where other entries exist.
    if (project->getLithology().empty())
        showCodedMessage(mode(), kProjectWithoutLithologyText, getOwnerWidget(), QMessageBox::Warning);
    else if (!hasLithology(pointName_))
        showCodedMessage(mode(), kPointWithoutLithologyText + pointName_, getOwnerWidget(),
                         QMessageBox::Warning);
}

void IntervalController::onPointShown() {}

// ---- Rows ----

TextRow IntervalController::makeNewRow() const
{
    // The kept texts follow the shown cells: four columns and two kept texts make a row of six.
    return TextRow(std::size_t(description_.columnCount() + description_.keptTexts));
}

void IntervalController::appendNewRow()
{
    getRows().push_back(makeNewRow());
}

bool IntervalController::rowCounts(const TextRow& row) const
{
    if (row.empty())
        return false;
    // A row with a depth but an empty date counts under the depth rule and does not count under
    // RowRule::Complete.
    return description_.counts == RowRule::Complete ? !hasEmptyCell(row) : !row[0].empty();
}

bool IntervalController::hasEmptyCell(const TextRow& row) const
{
    // The texts kept after the shown cells may be empty: the user sees no cell of theirs.
    const auto shown = row.begin() + std::min<std::ptrdiff_t>(description_.columnCount(), row.size());
    // `shown` is capped at the row's length, so a shorter row is examined as far as it goes and
    // its absent cells are not reported as empty.
    return std::any_of(row.begin(), shown, [](const std::wstring& cell) { return cell.empty(); });
}

// ---- Editing ----

bool IntervalController::setCellValue(int row, int column, const QVariant& value)
{
    std::vector<TextRow>& rows = getRows();
    // The column is checked against the row's own length, not the number of shown columns, so kept
    // texts can be set here too.
    if (row < 0 || row >= int(rows.size()) || column < 0 || column >= int(rows[row].size()))
        return false;
    std::wstring text = value.toString().toStdWString();
    if (text.empty())
        return true;
    if (column == 0) {
        // The depth is normalised before the check, so the text that is judged is also the one
        // that is stored.
        text = normalizeDecimalText(text);
        if (!checkDepthOrder(text, row))
            return false;
    }
    // The row is changed in place below, so its former state must be copied first for the command.
    const TextRow oldRow = rows[row];
    rows[row][column] = text;
    // Retyping the same text creates no command. The new row is passed as a reference into the
    // list, so an override of commitCellChange must copy it before adding or removing rows.
    if (!textVectorsEqual(oldRow, rows[row]))
        commitCellChange(row, oldRow, rows[row]);
    return true;
}

bool IntervalController::checkDepthOrder(const std::wstring& depth, int row)
{
    // An empty optional switches the borehole rule off in judgeDepth; a bottom of 0 would instead
    // refuse positive depths below the first.
    const std::optional<float> bottom =
        description_.limitedByBorehole ? std::optional<float>(getLithologyValue(pointName_)) : std::nullopt;
    const DepthVerdict verdict = judgeDepth(getRows(), row, depth, bottom);
    if (verdict == DepthVerdict::Accepted)
        return true;
    refuseDepth(row, verdict == DepthVerdict::NotDeeper ? kDepthNotDeeperText : kDepthBelowBoreholeText);
    return false;
}

void IntervalController::refuseDepth(int row, const std::wstring& reason)
{
    // This is counted at once and not in the queued call, so the number has already changed when
    // setCellValue returns false.
    ++refusedEdits_;
    KVTable* view = getTableView();
    if (!view)
        return;
    // The view is committing its editor now: it is closed, the warning shown and the cell opened
    // again once the commit is over. The cell keeps the depth it had, so nothing stored is lost.
    QMetaObject::invokeMethod(
        view,
        [this, row, reason] {
            // The reset closes the editor before the modal warning opens. The view is the context
            // object of the queued call, so Qt drops the call if the view is destroyed first.
            resetView();
            warn(reason, getTableView());
            editCell(row);
        },
        Qt::QueuedConnection);
}

void IntervalController::editCell(int row)
{
    if (KVTable* view = getTableView(); view && intervalModel_)
        emit view->signalEditCell(intervalModel_->index(row, 0));
    setEditing(true);
}

void IntervalController::editNextCell(const QModelIndex& index)
{
    KVTable* view = getTableView();
    if (!index.isValid() || !view || !intervalModel_)
        return;
    const int row = index.row();
    const int column = index.column();
    const bool lastRow = row + 1 >= int(getRows().size());
    if (description_.walk == EnterWalk::DownColumn) {
        if (!lastRow)
            emit view->signalEditCell(intervalModel_->index(row + 1, column));
        else
            appendAfterLastRow(row, column);
        return;
    }
    // Within a row, Enter moves on only in edit mode and otherwise opens the current cell. With
    // four columns, column 1 leads to column 2 while editing, and column 3 leads to column 0 of
    // the next row in either mode.
    if (column + 1 < description_.columnCount())
        emit view->signalEditCell(intervalModel_->index(row, isEditing() ? column + 1 : column));
    else if (!lastRow)
        emit view->signalEditCell(intervalModel_->index(row + 1, 0));
    else
        appendAfterLastRow(row, 0);
}

void IntervalController::appendAfterLastRow(int row, int column)
{
    // This is the same test that saving uses, so no row is appended after one that would not be
    // stored. The editor then returns to the depth cell, whichever cell is empty.
    if (!rowCounts(getRows().at(row))) {
        resetView();
        warn(description_.incompleteLastRowText, getTableView());
        editCell(row);
        return;
    }
    // `row` was the last row, so the appended one lies at row + 1.
    intervalModel_->appendRow(makeNewRow());
    emit getTableView()->signalEditCell(intervalModel_->index(row + 1, column));
}

void IntervalController::cancelEdit()
{
    resetView();
}

void IntervalController::clearCurrentCell()
{
    const QModelIndex index = currentIndex();
    if (!index.isValid())
        return;
    // Cells are never emptied from the keyboard: an empty text stores nothing, and rows go with the
    // delete-record action.
    setCellValue(index.row(), index.column(), QString());
    emit getTableModel()->dataChanged(index, index);
}

// ---- Keys and mouse ----

void IntervalController::handleEnterKey()
{
    if (hasCurrentPoint())
        editNextCell(currentIndex());
    // Edit mode is set after editNextCell, which reads the old state: the first Enter opens a cell
    // and the next one moves on.
    setEditing(true);
    if (description_.marking == RowMarking::OnClick)
        updateRecordActions();
}

void IntervalController::handleSpaceKey()
{
    if (description_.marking == RowMarking::OnClick)
        handleRowClick();
    else
        toggleRowSelection();
}

void IntervalController::handleMousePress(const QModelIndex& pressed)
{
    if (description_.marking == RowMarking::OnClick) {
        handleRowClick();
        return;
    }
    if (KVTable* view = getTableView())
        view->clearSelection();
    // A press outside the rows also closes an open editor.
    if (!pressed.isValid())
        resetView();
    setEditing(false);
}

void IntervalController::handleDoubleClick()
{
    const QModelIndex index = currentIndex();
    if (!index.isValid())
        return;
    // A cell that cannot be edited takes its column's default, if there is one. It goes through
    // setCellValue, so it becomes a command just as typed text does.
    if (index.flags() & Qt::ItemIsEditable) {
        setEditing(true);
    } else if (const IntervalColumn& column = description_.columns.at(index.column()); column.fill) {
        setCellValue(index.row(), index.column(), QString::fromStdWString(column.fill()));
    }
    emit getTableModel()->dataChanged(index, index);
    if (description_.marking == RowMarking::OnClick)
        updateRecordActions();
}

// ---- Row marks ----

void IntervalController::selectRow(const QModelIndex& index, bool selected)
{
    // The flag and the row are set before the signals below, because cellFlags and cellData read
    // them when the view asks again.
    setSelectionFlag(selected);
    setSelectedRow(index.row());
    // dataChanged names one cell, but a mark colours a whole row and may lock the others;
    // layoutChanged makes the view refresh the rest.
    if (QAbstractItemModel* model = getTableModel()) {
        emit model->dataChanged(index, index);
        emit model->layoutChanged();
    }
    setRecordActionsEnabled(mode(), selected);
}

void IntervalController::handleRowClick()
{
    const QModelIndex index = currentIndex();
    if (!index.isValid())
        return;
    // A row with an empty shown cell cannot be marked by a click. For a complete row, a click
    // marks it unless the cell's editor is open, in which case the mark is cleared.
    if (hasEmptyCell(getRows().at(index.row())))
        updateRecordActions();
    else
        selectRow(index, !isEditorOpen(index));
}

void IntervalController::toggleRowSelection()
{
    const QModelIndex index = currentIndex();
    if (!index.isValid())
        return;
    // Here a depth is enough to mark a row. The flag is shared by the whole table: with row 2
    // marked, Space on row 4 clears the mark and does not move it.
    if (getRows().at(index.row()).at(0).empty())
        warn(kEmptyRecordChosenText, getTableView());
    else
        selectRow(index, !getSelectionFlag());
}

void IntervalController::updateRecordActions()
{
    const QModelIndex index = currentIndex();
    // The record actions are offered while the cell is locked and withdrawn while it can be
    // edited. Without a current cell they stay as they are.
    if (index.isValid())
        setRecordActionsEnabled(mode(), !(index.flags() & Qt::ItemIsEditable));
}

bool IntervalController::isEditorOpen(const QModelIndex& index) const
{
    const auto* view = qobject_cast<const IntervalTable*>(getTableView());
    return view && view->isEditorOpenAt(index);
}

// ---- Records ----

void IntervalController::addRecord()
{
    const QModelIndex index = currentIndex();
    if (!index.isValid() && description_.marking == RowMarking::Toggle)
        return;
    addSelectedRecords(mode(), makeNewRow(), index.isValid() ? index.row() : -1);
    // The mark is a row number, which the insertion may have shifted to another record, so it is
    // cleared.
    selectRow(index, false);
}

void IntervalController::deleteSelectedRecord()
{
    QMessageBox question(QMessageBox::Warning, description_.messageTitle.value_or(description_.titleWord),
                         QString::fromStdWString(kDeleteRecordQuestion), QMessageBox::Yes | QMessageBox::No,
                         getTableView(), Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // No is the default button, so a stray Enter does not delete the record.
    question.setDefaultButton(QMessageBox::No);
    if (question.exec() != QMessageBox::Yes)
        return;
    const QModelIndex index = currentIndex();
    try {
        // Without a current row, -1 makes makeRowDelete throw, and the handler below shows the
        // failure message.
        deleteRecord(index.isValid() ? index.row() : -1);
        selectRow(index, false);
    } catch (...) {
        warn(kDeleteRecordFailedText, getTableView());
    }
}

void IntervalController::deleteRecord(int row)
{
    pushDelete(row);
}

// ---- Commands ----

void IntervalController::commitCellChange(int row, const TextRow& oldRow, const TextRow& newRow)
{
    pushChange(row, oldRow, newRow);
}

void IntervalController::pushChange(int row, const TextRow& oldRow, const TextRow& newRow)
{
    // setCellValue has already compared the rows; this guard covers derived classes that call
    // pushChange directly.
    if (textVectorsEqual(oldRow, newRow))
        return;
    executeCommand(makeRowChange(row, oldRow, newRow));
}

Ref<IMCommand> IntervalController::makeRowChange(int row, const TextRow& oldRow, const TextRow& newRow)
{
    // The command gets the address of the row list and a row number. loadRows therefore assigns
    // new contents to that list and leaves the list object in place.
    return makeRef<ChangeCommand>(this, &getRows(), getTableModel(), getTableView(), oldRow, newRow,
                                  kIntervalChangeKind, row);
}

void IntervalController::pushDelete(int row)
{
    executeCommand(makeRowDelete(row));
}

Ref<IMCommand> IntervalController::makeRowDelete(int row)
{
    const std::vector<TextRow>& rows = getRows();
    // The range is checked before any row is read, so a bad number ends in an exception the caller
    // can report.
    if (row < 0 || row >= int(rows.size()))
        throw MException(kDeleteRecordFailedText);
    // With three rows, deleting row 1 passes row 2 as the following one, and deleting row 2 passes
    // an empty row.
    const TextRow following = row + 1 < int(rows.size()) ? rows[row + 1] : TextRow{};
    return makeRef<DeleteCommand>(this, &getRows(), getTableModel(), rows[row], following, row);
}

// ---- Row moves ----

void IntervalController::beginDrag(const QModelIndex& index)
{
    drag_.beginDrag(getRows(), index.isValid() ? index.row() : -1);
}

void IntervalController::finishDrop(int row)
{
    drag_.finishDrop(*this, mode(), row);
}

void IntervalController::setIntervalModel(IntervalModel* model)
{
    // The same model is kept twice, typed here for appendRow and generic in the base class, so
    // both must be set together.
    intervalModel_ = model;
    setTableModel(model);
}

// ---- Dates ----

void IntervalController::setResearchDate(const QDate& date)
{
    // This changes the copy held here; the project sees the date at the next saveToProject.
    dateFilter_.researchYear = date.year();
    dateFilter_.researchMonth = date.month();
    dateFilter_.researchDay = date.day();
}

void IntervalController::setDbDate(const QDate& date)
{
    dateFilter_.databaseYear = date.year();
    dateFilter_.databaseMonth = date.month();
    dateFilter_.databaseDay = date.day();
}

void IntervalController::setDbTime(const QTime& time)
{
    dateFilter_.databaseHour = time.hour();
    dateFilter_.databaseMinute = time.minute();
    dateFilter_.databaseSecond = time.second();
}

// ---- What the model shows ----

Qt::ItemFlags IntervalController::cellFlags(const QModelIndex& index, Qt::ItemFlags base) const
{
    Qt::ItemFlags flags = base;
    const bool point = hasCurrentPoint();
    const bool typed = description_.columns.at(index.column()).editor != CellEditor::None;
    // The row is not compared here: with toggled marks, one marked row locks the cells of all
    // rows.
    const bool marked = description_.marking == RowMarking::Toggle && getSelectionFlag();
    if (point && typed && !marked) {
        flags |= Qt::ItemIsEditable;
        if (description_.movesRows())
            flags |= Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    } else if (!point && description_.movesRows()) {
        // Without a point, rows can still be dropped on but not dragged, since no drag flag is
        // added.
        flags |= Qt::ItemIsDropEnabled;
    }
    return flags;
}

QVariant IntervalController::cellData(const QModelIndex& index, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignHCenter | Qt::AlignVCenter);
    // Unlike the lock in cellFlags, the colours apply to the marked row alone.
    const bool marked =
        description_.marking == RowMarking::Toggle && getSelectionFlag() && index.row() == getSelectedRow();
    if (marked && role == Qt::BackgroundRole)
        return QBrush(Qt::blue);
    if (marked && role == Qt::ForegroundRole)
        return QBrush(Qt::white);
    return {};
}

void IntervalController::addExtraPanels(QVBoxLayout*, QWidget*) {}

void IntervalController::warn(const std::wstring& text, QWidget* parent) const
{
    // A table without its own title uses the coded message of its mode; one with a title gets a
    // plain box bearing it.
    if (!description_.messageTitle) {
        showCodedMessage(mode(), text, parent, QMessageBox::Warning);
        return;
    }
    QMessageBox box(QMessageBox::Warning, *description_.messageTitle, QString::fromStdWString(text),
                    QMessageBox::Ok, parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.exec();
}

// ---- Helpers ----

void IntervalController::resetView()
{
    if (KVTable* view = getTableView())
        view->reset();
    setEditing(false);
}

void IntervalController::announceRows()
{
    QAbstractItemModel* model = getTableModel();
    if (!model)
        return;
    const QModelIndex current = currentIndex();
    emit model->dataChanged(current, current);
    emit model->layoutChanged();
}

QModelIndex IntervalController::currentIndex() const
{
    const KVTable* view = getTableView();
    if (!view)
        return {};
    const QModelIndex index = view->currentIndex();
    // The view may still point past the end after a shorter list was loaded. Such an index is
    // treated as no current cell, so callers can use its row with getRows() directly.
    const bool inRows = index.isValid() && index.row() < int(getRows().size());
    return inRows ? index : QModelIndex();
}

} // namespace kv
