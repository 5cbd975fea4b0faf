/*
 * Keeps the list of column files, the one open column and the editor's rows in step. Opening a
 * file replaces the open column and then has the rows rebuilt from it; storing goes the other way,
 * from the rows into the column's records. Before rows are lost, the rows are compared with those
 * records, and mayDropRows() decides only when they differ. Closing empties the column, rebuilds
 * the rows and only then releases it. A name accepted in a dialog waits in `newName_` until a
 * rename or a creation uses it.
 */
#include "plugins/strata/common/stratigraphic_column_list_common_controller.h"

#include "base/mexception.h"
#include "model/host/ikelvora_controller.h"
#include "plugins/strata/common/column_name_dialog.h"
#include "plugins/strata/common/stratigraphic_column_files.h"
#include "plugins/strata/common/stratigraphic_common_controller.h"
#include "ui/coded_message.h"
#include "ui/enter_value_validator.h"
#include "ui/kv_widget.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QStatusBar>

#include <algorithm>

namespace kv {

namespace {

const QString kDeleteTitle = QStringLiteral("Удаление файла колонки");
const QString kDeleteQuestion = QStringLiteral(
    "Это действие приведет к полной утрате файла колонки.\nВы действительно хотите удалить колонку?");
const std::wstring kEmptyNameError = L"Delete column file: Empty column path name...";
const std::wstring kDeleteError = L"Delete column file: Unknown Error...";
const std::wstring kRenameError = L"Не удалось переименовать файл колонки!";
const std::wstring kInvalidNameError = L"Недопустимые символы в имени файла или расширении !!!";
const std::wstring kNameTakenError = L"Колонка с таким именем уже существует!";
const std::wstring kNoColumnError = L"Invalid database";
// Appended to each accepted name; the listing itself takes the suffix in any letter case.
const QString kColumnFileSuffixLower = QStringLiteral(".str");
constexpr int kStatusTimeoutMs = 2000;

void showStatus(const QString& text)
{
    // The first main window found shows the text; without one the text is dropped.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<QMainWindow*>(widget)) {
            window->statusBar()->showMessage(text, kStatusTimeoutMs);
            return;
        }
    }
}

// `layerNumber` and `selected` keep their defaults, because they are not taken from the row;
// storeRowsInColumn() has the layers numbered afterwards.
StratigraphicColumnRecord recordOf(const StratigraphicRow& row)
{
    StratigraphicColumnRecord record;
    record.index = row.index;
    record.groundCode = row.groundCode;
    record.featureCode = row.featureCode;
    record.backgroundCode = row.backgroundCode;
    record.hatchIsSvg = row.hatchIsSvg;
    record.hatchPicture = row.hatchPicture;
    return record;
}

/// The row would be saved as the record: every stored field but the stratum number, which the
/// save derives from the indexes.
bool isStoredAs(const StratigraphicRow& row, const StratigraphicColumnRecord& record)
{
    StratigraphicColumnRecord stored = recordOf(row);
    // Borrowing both fields from the record makes the whole-record comparison ignore them: against
    // a record numbered 3, the copy gets 3 too, and only the index, codes and hatch decide.
    stored.layerNumber = record.layerNumber;
    stored.selected = record.selected;
    return stored == record;
}

} // namespace

// The model starts empty and is filled by getListModel(). The view, the module widget and the
// rows' controller arrive later through setters, so they are checked for null before they are
// used; `controller` is not, and must be valid.
StratigraphicColumnListCommonController::StratigraphicColumnListCommonController(
    IKelvoraController* controller, KV_Modes mode)
    : controller_(controller), mode_(mode), model_(std::make_unique<QStandardItemModel>()),
      converterPath_(defaultColumnConverter())
{}

// Defined here because the header only declares QStandardItemModel, and the unique_ptr needs the
// complete type to delete it.
StratigraphicColumnListCommonController::~StratigraphicColumnListCommonController() = default;

void StratigraphicColumnListCommonController::setStratigraphicController(
    StratigraphicCommonController* controller)
{
    stratigraphicController_ = controller;
}

void StratigraphicColumnListCommonController::setListView(QAbstractItemView* view)
{
    view_ = view;
}

void StratigraphicColumnListCommonController::setModuleWidget(KVWidget* widget)
{
    moduleWidget_ = widget;
}

void StratigraphicColumnListCommonController::setConverterPath(const QString& path)
{
    converterPath_ = path;
}

QStandardItemModel* StratigraphicColumnListCommonController::getListModel()
{
    refreshColumnList();
    return model_.get();
}

void StratigraphicColumnListCommonController::refreshColumnList()
{
    // Clearing the model deletes its items, so the pointers in `items_` must go with them. No
    // caller may use an item pointer it took before this call.
    model_->clear();
    items_.clear();
    const QStringList names = listColumnFiles();
    for (int row = 0; row < names.size(); ++row) {
        auto* item = new QStandardItem(names[row]);
        item->setCheckable(true);
        // Item texts serve as file names when paths are built, so they must not be edited in
        // place; renaming goes through the dialog.
        item->setEditable(false);
        item->setCheckState(Qt::Unchecked);
        // The model takes ownership of the item; `items_` only borrows it.
        model_->setItem(row, 0, item);
        items_.append(item);
    }
}

void StratigraphicColumnListCommonController::openColumnFile(const QString& name)
{
    try {
        // The result stays in a local until the read has succeeded, so a throw or a null result
        // leaves `openColumn_` untouched.
        Ref<DBStratigraphicColumn> column =
            openStratigraphicColumn(columnFilePath(name), converterPath_, showStatus);
        if (!column)
            return;
        // The column must be in place before refreshRows(true), which rebuilds the rows from it.
        openColumn_ = std::move(column);
        if (stratigraphicController_)
            stratigraphicController_->refreshRows(true);
    } catch (const MException& error) {
        showWarning(error.getMessage());
    }
}

void StratigraphicColumnListCommonController::onColumnClicked(const QModelIndex& index)
{
    QStandardItem* item = model_->itemFromIndex(index);
    if (!item)
        return;
    // Both a check and a click on another item's text leave the open column; a click on the open
    // column's own checked item reads its file again, which drops the edits by the user's choice.
    const bool opens = item->checkState() == Qt::Checked;
    const bool rereads = opens && isOpenColumn(item);
    // Opening also asks about rows typed without a column, closing only about the open column's
    // edits. With A open and edited, checking B gives `opens` true and `rereads` false, so
    // mayOpenColumn() asks.
    if (!rereads && !(opens ? mayOpenColumn() : mayLeaveOpenColumn())) {
        // The click may already have toggled the box, so a refusal derives the mark from the open
        // column: in the example above B is unchecked again.
        item->setCheckState(isOpenColumn(item) ? Qt::Checked : Qt::Unchecked);
        return;
    }
    if (item->checkState() == Qt::Checked) {
        controller_->setMode(mode_);
        uncheckOthers(item);
        openColumnFile(item->text());
    } else {
        resetColumnView();
    }
    updateMenus();
}

void StratigraphicColumnListCommonController::openSelectedColumn()
{
    QStandardItem* item = currentItem();
    // The item is tested first, so no question appears when there is nothing to open. A refusal
    // returns before the item is checked.
    if (!item || !mayOpenColumn())
        return;
    item->setCheckState(Qt::Checked);
    openColumnFile(item->text());
}

void StratigraphicColumnListCommonController::deleteSelectedColumn()
{
    QMessageBox question(QMessageBox::Warning, kDeleteTitle, kDeleteQuestion,
                         QMessageBox::Yes | QMessageBox::No, view_);
    // Pressing Enter at once therefore deletes nothing.
    question.setDefaultButton(QMessageBox::No);
    if (question.exec() != QMessageBox::Yes)
        return;
    try {
        const QStandardItem* item = currentItem();
        if (!item)
            return;
        const QString name = item->text();
        if (name.isEmpty())
            throw MException(kEmptyNameError);
        // Deleting another file closes the open column too; its own edits go with its file.
        if (!isOpenColumn(item) && !mayLeaveOpenColumn())
            return;
        if (!QFile::remove(columnFilePath(name)))
            throw MException(kDeleteError);
        // Reached only once the file is gone; a failed removal throws past both calls, so the list
        // is not refreshed and the column stays open.
        refreshColumnList();
        resetColumnView();
    } catch (const MException& error) {
        showWarning(error.getMessage());
    } catch (...) {
        showWarning(kDeleteError);
    }
}

void StratigraphicColumnListCommonController::renameColumnFile()
{
    QStandardItem* item = currentItem();
    if (!item)
        return;
    // Remembered so that a refusal to leave the open column can put the mark back.
    const Qt::CheckState wasChecked = item->checkState();
    item->setCheckState(Qt::Checked);
    const QString oldName = item->text();
    RenameColumnFile dialog(this, oldName);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Every rename closes the open column; its edits are saved under the old name first, so that
    // a renamed open column keeps them.
    if (!mayLeaveOpenColumn()) {
        item->setCheckState(wasChecked);
        return;
    }
    // Both names carry their suffix, and the comparison heeds letter case: "A.STR" renamed with
    // the text "A" gives "A.str", which differs, so the file is renamed. QFile::rename does not
    // overwrite an existing file but returns false.
    if (newName_ != oldName && !newName_.isEmpty() &&
        !QFile::rename(columnFilePath(oldName), columnFilePath(newName_)))
        showWarning(kRenameError);
    // Runs after a failed or unchanged rename too. It deletes the items, so `item` must not be
    // used from here on.
    refreshColumnList();
    resetColumnView();
}

bool StratigraphicColumnListCommonController::acceptColumnName(const QString& text,
                                                               const QString& currentName)
{
    // The pattern is built once. Being anchored, it must match the whole text, so a single
    // character outside the class refuses the name, and the plus refuses an empty one.
    static const QRegularExpression word(
        QRegularExpression::anchoredPattern(storableWordClass() + QLatin1Char('+')));
    if (!word.match(text).hasMatch()) {
        showWarning(kInvalidNameError);
        return false;
    }
    const QString name = text + kColumnFileSuffixLower;
    if (isColumnNameTaken(name, currentName)) {
        showWarning(kNameTakenError);
        return false;
    }
    // Set only after both checks, so a refused text leaves the earlier name in place. The text
    // "clay" is kept as "clay.str".
    newName_ = name;
    return true;
}

void StratigraphicColumnListCommonController::resetColumnView()
{
    // Cleared while the column is still open, so that the rebuild below makes the rows from an
    // empty column. Only the records in memory go; the file is not touched.
    if (openColumn_)
        openColumn_->clearRecords();
    controller_->resetViewState();
    // The reset leaves no module current; the host saves and updates only the current one, and
    // the rows' commands are kept under its number.
    controller_->setMode(mode_);
    if (stratigraphicController_) {
        stratigraphicController_->refreshRows(true);
        stratigraphicController_->disableChoosers();
    }
    // The table now shows the emptied column; closing it keeps a later save or autosave from
    // writing that emptiness over the file.
    releaseOpenColumn();
    updateMenus();
}

void StratigraphicColumnListCommonController::storeRowsInColumn()
{
    if (!openColumn_)
        throw MException(kNoColumnError);
    openColumn_->clearRecords();
    if (stratigraphicController_) {
        for (const StratigraphicRow& row : *stratigraphicController_->getRows())
            openColumn_->addRecord(recordOf(row));
    }
    // Numbering comes last, once all records are in, since recordOf() sets no layer numbers.
    openColumn_->numberLayers();
}

bool StratigraphicColumnListCommonController::hasUnsavedRows() const
{
    if (!openColumn_ || !stratigraphicController_)
        return false;
    // A column without records needs its own case: its one empty row against no records would
    // differ in length and pass for an edit. There a single default row gives false, while two
    // rows give true.
    const std::vector<StratigraphicRow>& rows = *stratigraphicController_->getRows();
    const std::vector<StratigraphicColumnRecord>& records = openColumn_->getRecords();
    // A column without records is shown as one empty row.
    if (records.empty())
        return !(rows.size() == 1 && isStoredAs(rows.front(), StratigraphicColumnRecord{}));
    // Length and order count as well as content: three rows against two records, or two differing
    // rows swapped, are unsaved edits.
    return !std::ranges::equal(rows, records, isStoredAs);
}

bool StratigraphicColumnListCommonController::hasRowsWithoutColumn() const
{
    if (openColumn_ || !stratigraphicController_)
        return false;
    // Rows equal to a default record do not count, and an empty list gives false; one row with a
    // single stored field changed gives true.
    return !std::ranges::all_of(*stratigraphicController_->getRows(), [](const StratigraphicRow& row) {
        return isStoredAs(row, StratigraphicColumnRecord{});
    });
}

bool StratigraphicColumnListCommonController::mayLeaveOpenColumn()
{
    return !hasUnsavedRows() || mayDropRows();
}

bool StratigraphicColumnListCommonController::mayOpenColumn()
{
    // At most one of the two tests can be true, since one needs an open column and the other needs
    // none. With a typed row and no column, this goes on to mayDropRows(), while
    // mayLeaveOpenColumn() returns true at once.
    return !(hasUnsavedRows() || hasRowsWithoutColumn()) || mayDropRows();
}

void StratigraphicColumnListCommonController::createOpenColumn()
{
    // The column exists only in memory until it is saved, and the rows are not refreshed here.
    openColumn_ = makeRef<DBStratigraphicColumn>(newName_.toStdWString());
}

void StratigraphicColumnListCommonController::releaseOpenColumn()
{
    openColumn_.reset();
}

void StratigraphicColumnListCommonController::updateMenus()
{
    if (moduleWidget_)
        emit moduleWidget_->signalUpdateMenus();
}

void StratigraphicColumnListCommonController::showWarning(const std::wstring& text) const
{
    // The message carries this module's code whatever `mode_` is.
    showCodedMessage(KV_Modes::StratigraphicColumns, text, view_, QMessageBox::Warning);
}

QStandardItem* StratigraphicColumnListCommonController::currentItem() const
{
    // An invalid current index gives null as well, so callers need only one check.
    return view_ ? model_->itemFromIndex(view_->currentIndex()) : nullptr;
}

bool StratigraphicColumnListCommonController::isOpenColumn(const QStandardItem* item) const
{
    // The comparison is exact, letter case and suffix included, so it relies on the column's name
    // being its file name, the form createOpenColumn() gives it.
    return openColumn_ && item->text().toStdWString() == openColumn_->getName();
}

void StratigraphicColumnListCommonController::uncheckOthers(const QStandardItem* kept)
{
    // Changes only the marks; the open column is not closed by this.
    for (QStandardItem* item : items_) {
        if (item != kept)
            item->setCheckState(Qt::Unchecked);
    }
}

} // namespace kv
