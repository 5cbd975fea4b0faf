/*
 * Keeps the rows of one open stratigraphic column in memory and carries the user's edits of them
 * from the table and side panel into the host's undo history. An index or ground edit takes the
 * current row, writes the new values into it, wraps the old and new copies in a command and hands
 * that to execute, which runs it through the history or directly when there is none. Afterwards
 * the current cell moves on and the matching editor is shown, so index and ground alternate down
 * the column. Commands hold a pointer to the row vector and places in it, so the history has to be
 * dropped before the rows are rebuilt or destroyed.
 */
#include "plugins/layerchart/stratigraphic_controller.h"

#include "constants/modules.h"
#include "constants/strata.h"
#include "model/host/ikelvora_controller.h"
#include "model/host/ikv_undo_redo.h"
#include "model/strata/stratigraphic_column.h"
#include "plugins/layerchart/stratigraphic_roll.h"
#include "plugins/layerchart/stratigraphic_row_commands.h"
#include "plugins/strata/common/stratigraphic_column_list_controller.h"
#include "ui/common_table_controller.h"
#include "ui/kv_widget.h"
#include "ui/rows/layout_change.h"

#include <QMessageBox>

#include <algorithm>

namespace kv {

namespace {

constexpr KV_Modes kMode = KV_Modes::StratigraphicColumns;
const QString kDeleteQuestion = QStringLiteral("Удалить выбранную запись?");

/// The title of the boxes about the rows, which speak of the one column shown.
QString messageTitle()
{
    return QString::fromStdWString(kStratigraphicColumnModuleName);
}

/// The history of the module's edits: the module alone, as the host's undo finds it while the
/// module is current. Named here so that dropping it can never miss a command.
ViewState moduleViewState()
{
    ViewState state;
    state.mode = kMode;
    return state;
}

} // namespace

// A missing list, a missing column and a column without records all give one empty row, so there
// is something to enter data into. The table is attached later, so buildRows runs here with a null
// model_.
StratigraphicController::StratigraphicController(IKelvoraController* controller,
                                                 StratigraphicColumnListController* list)
    : RollCommonController(controller), StratigraphicAdditionController(controller), controller_(controller),
      list_(list)
{
    const DBStratigraphicColumn* column = list_ ? list_->getOpenColumn() : nullptr;
    if (column && !column->getRecords().empty())
        buildRows();
    else
        rows_.emplace_back();
}

StratigraphicController::~StratigraphicController()
{
    // This has to happen while rows_ still exists, because the stored commands point at it.
    forgetHistory();
    if (controller_)
        controller_->setColumnModified(false);
    updateMenus();
}

void StratigraphicController::setTableView(StratigraphicTable* table)
{
    // The model is cached here and copied into each command when it is made, so the table must be
    // set before the first edit for that edit's undo to reach the view.
    table_ = table;
    model_ = table ? table->getModel() : nullptr;
    shownRow_.watch(table);
}

void StratigraphicController::setRoll(StratigraphicRoll* roll)
{
    roll_ = roll;
}

void StratigraphicController::setWidget(KVWidget* widget)
{
    // The pointer is kept and used again in the destructor to update the menus, so the widget has
    // to live at least until then.
    widget_ = widget;
    if (controller_)
        controller_->setColumnModified(true);
    updateMenus();
}

int StratigraphicController::currentRow() const
{
    const int row = table_ ? table_->currentIndex().row() : -1;
    // The table's index is checked against rows_ as well, since the two can differ: with 3 rows,
    // an index at row 3 gives -1 just as no index does. A result of 0 or more also proves that
    // table_ is set.
    return row >= 0 && row < int(rows_.size()) ? row : -1;
}

const StratigraphicRow* StratigraphicController::currentRowData() const
{
    return rowAt(currentRow());
}

// The pointer goes stale as soon as rows are added, removed or rebuilt, so fetch it again after an
// edit.
const StratigraphicRow* StratigraphicController::rowAt(int place) const
{
    return place >= 0 && place < int(rows_.size()) ? &rows_[std::size_t(place)] : nullptr;
}

void StratigraphicController::buildRows()
{
    const DBStratigraphicColumn* column = list_ ? list_->getOpenColumn() : nullptr;
    // Without an open column the present rows stay as they are.
    if (!column)
        return;
    const LayoutChange change(model_);
    rows_.clear();
    // Room for at least one row is reserved, which covers the empty row appended below when the
    // column has no records.
    rows_.reserve(std::max<std::size_t>(column->getRecords().size(), 1));
    for (const StratigraphicColumnRecord& record : column->getRecords())
        rows_.push_back(makeRow(record));
    if (rows_.empty())
        rows_.emplace_back();
}

void StratigraphicController::refreshView()
{
    const LayoutChange change(model_);
    if (model_)
        model_->announceRowChanged(currentRow());
}

void StratigraphicController::makeCurrent(int row, StratigraphicTableColumn column)
{
    if (table_ && model_)
        table_->setCurrentIndex(model_->index(row, int(column)));
}

// With both flags false the tracked row is hidden too. When one is true, the caller starts
// tracking for the editor it has just opened.
void StratigraphicController::enableChoosers(bool index, bool ground)
{
    if (!roll_)
        return;
    emit roll_->signalEnableChooseKVIndex(index);
    emit roll_->signalEnableChooseGround(ground);
    if (!index && !ground)
        shownRow_.hide();
}

void StratigraphicController::showIndexEditor()
{
    enableChoosers(true, false);
    // The editor is made visible first and then told to load the current row, so callers move the
    // current cell before calling this.
    if (roll_)
        shownRow_.show([roll = roll_] { emit roll->signalSetCurrentKVIndex(); });
}

void StratigraphicController::showGroundChooser()
{
    enableChoosers(false, true);
    if (roll_)
        shownRow_.show([roll = roll_] { emit roll->signalSetCurrentChoosedGround(); });
}

void StratigraphicController::refreshRows(bool rebuild)
{
    if (!rebuild)
        return;
    // The history's commands point at places in the rows that are about to be made again.
    forgetHistory();
    buildRows();
    // The view is refreshed before row 0 is made current, so the selection is set on the new rows
    // and the editor then reads from them.
    refreshView();
    makeCurrent(0, StratigraphicTableColumn::Index);
    showIndexEditor();
}

void StratigraphicController::addRow()
{
    // The place is the current row, so with row 2 current the new row becomes row 2 and the old
    // one moves to 3. With -1 the command appends, which also covers a column whose rows were all
    // deleted.
    execute(makeRef<AddStratigraphicCommand>(&rows_, model_, StratigraphicRow{}, currentRow()));
}

void StratigraphicController::deleteSelectedRow()
{
    QMessageBox question(QMessageBox::Warning, messageTitle(), kDeleteQuestion,
                         QMessageBox::Yes | QMessageBox::No, table_);
    // No is the default, so pressing Enter by habit deletes nothing.
    question.setDefaultButton(QMessageBox::No);
    if (question.exec() != QMessageBox::Yes)
        return;
    // The row is read after the dialog closes because exec runs its own event loop, during which
    // the current row may change.
    const int row = currentRow();
    if (row < 0) {
        warn(kDeleteRecordError);
        return;
    }
    execute(makeRef<DeleteStratigraphicCommand>(&rows_, model_, rows_[std::size_t(row)], row));
    refreshView();
}

// The mark is written straight into the row without a command, so toggling it adds no entry to the
// history. Callers must pass a valid row, as there is no range check here.
void StratigraphicController::toggleMarker(int row)
{
    StratigraphicRow& toggled = rows_[std::size_t(row)];
    toggled.marked = !toggled.marked;
    refreshView();
    if (widget_) {
        emit widget_->signalDeleteRecord(kMode, toggled.marked);
        emit widget_->signalAddRecord(kMode, toggled.marked);
    }
}

void StratigraphicController::onTablePressed()
{
    const int row = currentRow();
    // table_ needs no check of its own: currentRow returns -1 without a table.
    if (row >= 0 && table_->currentIndex().column() == int(StratigraphicTableColumn::Marker))
        toggleMarker(row);
}

void StratigraphicController::onSpacePressed()
{
    const int row = currentRow();
    if (row >= 0)
        toggleMarker(row);
}

void StratigraphicController::onCellActivated()
{
    const int row = currentRow();
    if (row < 0)
        return;
    // Activating a cell can enter the editing cycle at either step; the hatch column has no editor
    // and closes both.
    switch (StratigraphicTableColumn(table_->currentIndex().column())) {
    case StratigraphicTableColumn::Marker:
        toggleMarker(row);
        break;
    case StratigraphicTableColumn::Index:
        showIndexEditor();
        break;
    case StratigraphicTableColumn::Ground:
        showGroundChooser();
        break;
    case StratigraphicTableColumn::Hatch:
        enableChoosers(false, false);
        break;
    }
}

void StratigraphicController::showTableMenu(QWidget* table, const QPoint& globalPosition)
{
    showHostTableMenu(controller_, table, globalPosition);
}

int StratigraphicController::getGroundCode() const
{
    const StratigraphicRow* row = currentRowData();
    // Zero is also the answer when no row is current; the two getters below do the same.
    return row ? row->groundCode : 0;
}

int StratigraphicController::getFeatureCode() const
{
    const StratigraphicRow* row = currentRowData();
    return row ? row->featureCode : 0;
}

int StratigraphicController::getBackgroundCode() const
{
    const StratigraphicRow* row = currentRowData();
    return row ? row->backgroundCode : 0;
}

ColumnLayerRecord StratigraphicController::getIndexParts() const
{
    const StratigraphicRow* row = currentRowData();
    ColumnLayerRecord texts;
    if (row) {
        // Copies just the text members in the list, so the picture and its flag keep their
        // defaults in the result.
        for (const auto part : kColumnLayerIndexTexts)
            texts.*part = row->index.*part;
    }
    return texts;
}

// Parts gather in pendingIndex_ and do not reach a row until applyIndex.
void StratigraphicController::setIndexPart(std::wstring ColumnLayerRecord::*part, const std::wstring& text)
{
    pendingIndex_.*part = text;
}

void StratigraphicController::clearIndexParts()
{
    pendingIndex_ = {};
}

// Expects the parts to have been set beforehand. It does not empty pendingIndex_, so a part not
// set again keeps its earlier text until clearIndexParts is called.
void StratigraphicController::applyIndex(const std::vector<std::uint8_t>& indexSvg)
{
    const int place = currentRow();
    if (place < 0)
        return;
    StratigraphicRow& row = rows_[std::size_t(place)];
    // This copy must be taken before the writes below, as row refers directly into rows_ and undo
    // needs the previous content.
    const StratigraphicRow oldRow = row;
    for (const auto part : kColumnLayerIndexTexts)
        row.index.*part = pendingIndex_.*part;
    row.index.pictureIsSvg = 1;
    row.index.picture = indexSvg;
    showIndex(row);
    // The command copies the row here, so every change to it has to come earlier or redo would
    // restore an incomplete row.
    executeChange(oldRow, row, place);
    makeCurrent(place, StratigraphicTableColumn::Ground);
    showGroundChooser();
}

// Refuses a row equal to the one directly above, or one that already occurs twice in the column.
// With rows A, B and an empty third, A is accepted at place 2: B is above and the count is 1. With
// A, B, A, C and an empty fifth, A at place 4 is refused because the count is 2.
bool StratigraphicController::isDuplicate(const StratigraphicRow& row, int place) const
{
    if (place > 0 && isSameRow(row, rows_[std::size_t(place - 1)]))
        return true;
    const auto same = std::count_if(rows_.begin(), rows_.end(),
                                    [&row](const StratigraphicRow& other) { return isSameRow(row, other); });
    return same >= 2;
}

void StratigraphicController::applyGround(const std::vector<std::uint8_t>& hatchSvg)
{
    const int place = currentRow();
    if (place < 0)
        return;
    const StratigraphicRow oldRow = rows_[std::size_t(place)];
    // The new row is built apart from rows_, so a refused duplicate leaves the column and history
    // untouched and the chooser open for another choice.
    StratigraphicRow row;
    row.index = oldRow.index;
    row.indexPixmap = oldRow.indexPixmap;
    row.hatchIsSvg = 1;
    row.hatchPicture = hatchSvg;
    row.backgroundCode = ground_.getChosenBackgroundCode();
    row.groundCode = ground_.getChosenGroundCode();
    row.featureCode = ground_.getChosenFeatureCode();
    showGround(row);
    if (isDuplicate(row, place)) {
        warn(kDuplicateRecordError);
        return;
    }
    rows_[std::size_t(place)] = row;
    executeChange(oldRow, row, place);
    // After the last row gets its ground, an empty one is appended so that place + 1 exists: with
    // 3 rows and place 2, row 3 is created. It is added outside the history, so undoing the ground
    // leaves it there.
    if (place + 1 == int(rows_.size())) {
        {
            const LayoutChange change(model_);
            rows_.emplace_back();
        }
        refreshView();
    }
    makeCurrent(place + 1, StratigraphicTableColumn::Index);
    showIndexEditor();
}

void StratigraphicController::disableChoosers()
{
    enableChoosers(false, false);
    updateMenus();
}

void StratigraphicController::execute(Ref<IMCommand> command)
{
    // With a history, commands are filed under the same state that forgetHistory drops. Without
    // one, the command runs once and is released on return, so the edit cannot be undone.
    if (controller_ && controller_->getUndoRedo())
        controller_->getUndoRedo()->execute(moduleViewState(), std::move(command));
    else
        command->redo();
    updateMenus();
}

void StratigraphicController::executeChange(const StratigraphicRow& oldRow, const StratigraphicRow& newRow,
                                            int place)
{
    execute(makeRef<ChangeStratigraphicCommand>(&rows_, model_, oldRow, newRow, place));
}

void StratigraphicController::forgetHistory()
{
    if (controller_ && controller_->getUndoRedo())
        controller_->getUndoRedo()->forgetState(moduleViewState());
}

void StratigraphicController::updateMenus()
{
    if (widget_)
        emit widget_->signalUpdateMenus();
}

void StratigraphicController::warn(const std::wstring& text) const
{
    QMessageBox box(QMessageBox::Warning, messageTitle(), QString::fromStdWString(text), QMessageBox::Ok,
                    table_);
    box.exec();
}

} // namespace kv
