/*
 * Shows the controller's rows as a table and carries the user's edits, keys, clicks and drags back
 * to it. The model holds no rows of its own: it reads the controller's vector and passes writes,
 * flags and drops on to the controller. The delegate opens the editor that the column description
 * asks for, remembers what it opened on and writes back only a changed, acceptable text. The table
 * ties them together: on Return it first commits the open editor and lets the controller move on
 * only if no edit was refused. Model, delegate and table belong to one controller, which must
 * outlive their use of it.
 */
#include "plugins/intervals/frame/interval_views.h"

#include "constants/intervals.h"
#include "plugins/intervals/frame/interval_controller.h"
#include "ui/enter_value_validator.h"
#include "ui/rows/drag_drop_controller.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace kv {

// ---- Model ----

IntervalModel::IntervalModel(IntervalController* controller, QObject* parent)
    : QAbstractTableModel(parent), controller_(controller)
{}

int IntervalModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : int(controller_->getRows().size());
}

int IntervalModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : controller_->description().columnCount();
}

QVariant IntervalModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        const TextRow& row = controller_->getRows()[index.row()];
        // A row may be shorter or longer than the column list. A missing cell reads as empty text,
        // and texts beyond the last column are out of reach here because of the check above, so
        // kept texts stay hidden.
        return index.column() < int(row.size()) ? QString::fromStdWString(row[index.column()]) : QString();
    }
    return controller_->cellData(index, role);
}

QVariant IntervalModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Rows carry no numbers.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QString();
    return controller_->description().columns[section].title;
}

bool IntervalModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid())
        return false;
    // Qt does not support exceptions passing through its event handling, and views call setData
    // from there, so whatever the controller throws ends here.
    try {
        return controller_->setCellValue(index.row(), index.column(), value);
    } catch (...) {
        return true;
    }
}

Qt::ItemFlags IntervalModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return QAbstractTableModel::flags(index);
    return controller_->cellFlags(index, QAbstractTableModel::flags(index));
}

QStringList IntervalModel::mimeTypes() const
{
    const QString& type = controller_->description().mimeType;
    return type.isEmpty() ? QStringList{} : QStringList{type};
}

// The controller is told which row is being dragged; the drag data is built from the type alone.
// Only the first index counts, since selecting a whole row yields one index for each of its cells.
// An empty list reaches the controller as an invalid index.
QMimeData* IntervalModel::mimeData(const QModelIndexList& indexes) const
{
    if (!controller_->description().movesRows())
        return nullptr;
    controller_->beginDrag(indexes.isEmpty() ? QModelIndex() : indexes.first());
    return makeRowDragData(controller_->description().mimeType);
}

bool IntervalModel::dropMimeData(const QMimeData*, Qt::DropAction action, int row, int,
                                 const QModelIndex& parent)
{
    // By Qt's convention an ignored drop counts as handled, and nothing is moved.
    if (action == Qt::IgnoreAction)
        return true;
    if (!controller_->description().movesRows())
        return false;
    controller_->finishDrop(dropRowOf(row, parent, rowCount()));
    return true;
}

Qt::DropActions IntervalModel::supportedDropActions() const
{
    return controller_->description().movesRows() ? Qt::MoveAction : Qt::IgnoreAction;
}

void IntervalModel::appendRow(const TextRow& row)
{
    // The new row's index equals the count before the insertion: with 3 rows it is 3. The
    // controller's vector may grow only between the begin and end calls, because attached views
    // rely on these to keep their indexes in step with rowCount.
    const int place = rowCount();
    beginInsertRows(QModelIndex(), place, place);
    controller_->getRows().push_back(row);
    endInsertRows();
    emit layoutChanged();
}

// ---- Delegate ----

namespace {

// What the editor shows now, in the cell's own form; compared with what it opened on, it tells
// whether the user changed anything.
QString editorText(const QWidget* editor)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(editor))
        return line->text();
    if (const auto* box = qobject_cast<const QComboBox*>(editor))
        return box->currentText();
    if (const auto* date = qobject_cast<const QDateTimeEdit*>(editor))
        return date->date().toString(kDateCellFormat);
    return {};
}

// Name of the dynamic property in which an editor carries its own opening text from setEditorData
// to setModelData, so the delegate needs no table of open editors.
const char* const kOpenedOn = "intervalOpenedOn";

// The text is taken by value because validate receives a reference and may change it. An
// intermediate, half-typed text is refused too; without a validator every text passes.
bool isAcceptable(const QValidator* validator, QString text)
{
    int position = 0;
    return !validator || validator->validate(text, position) == QValidator::Acceptable;
}

} // namespace

IntervalDelegate::IntervalDelegate(IntervalController* controller, QObject* parent)
    : QItemDelegate(parent), controller_(controller)
{}

QWidget* IntervalDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex& index) const
{
    const auto& columns = controller_->description().columns;
    if (index.column() < 0 || index.column() >= int(columns.size()))
        return nullptr;
    const IntervalColumn& column = columns[index.column()];
    QWidget* editor = nullptr;
    switch (column.editor) {
    case CellEditor::Depth:
    case CellEditor::Word: {
        auto* line = new QLineEdit(parent);
        // The line edit is the validator's parent, so the validator goes when the editor does.
        line->setValidator(new EnterValueValidator(
            column.editor == CellEditor::Depth ? kDepthPattern : kIgeNamePattern, line));
        editor = line;
        break;
    }
    case CellEditor::Choice: {
        auto* box = new QComboBox(parent);
        box->addItems(column.choices);
        editor = box;
        break;
    }
    case CellEditor::Date: {
        auto* date = new QDateTimeEdit(parent);
        date->setDisplayFormat(kDateCellFormat);
        date->setCalendarPopup(true);
        editor = date;
        break;
    }
    case CellEditor::None:
        return nullptr;
    }
    // Both pointers are taken before the view moves the focus into the new editor; afterwards the
    // field that had it could no longer be found. A field is remembered only if it lies inside the
    // area given to keepFocusIn, so an editor opened from elsewhere keeps the focus.
    openEditor_ = editor;
    QWidget* focused = parent->window()->focusWidget();
    focusBefore_ = focusArea_ && focusArea_->isAncestorOf(focused) ? focused : nullptr;
    return editor;
}

void IntervalDelegate::returnFocus()
{
    // Taking the field out of focusBefore_ makes each opening return the focus at most once: a
    // second call finds null and stops.
    const QPointer<QWidget> field = std::exchange(focusBefore_, nullptr);
    if (!field || !openEditor_)
        return;
    // A line edit that loses the focus drops its selection; the text the view selected on opening
    // stays selected, so that what the user types once there replaces it.
    auto* line = qobject_cast<QLineEdit*>(openEditor_.data());
    // The selection has to be read before setFocus, which clears it. A start of -1 means that
    // nothing was selected, or that the editor is no line edit, and then nothing is restored.
    const int selectionStart = line ? line->selectionStart() : -1;
    const int selectionLength = line ? line->selectedText().size() : 0;
    // setFocus delivers the focus-out event before it returns, so raising the flag around this one
    // call is enough for eventFilter to recognise it.
    returningFocus_ = true;
    field->setFocus(Qt::OtherFocusReason);
    returningFocus_ = false;
    if (line && selectionStart >= 0)
        line->setSelection(selectionStart, selectionLength);
}

bool IntervalDelegate::eventFilter(QObject* object, QEvent* event)
{
    // Losing the focus closes an editor, committing it; not when the focus only goes back.
    if (returningFocus_ && event->type() == QEvent::FocusOut)
        return false;
    return QItemDelegate::eventFilter(object, event);
}

void IntervalDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QString text = index.data(Qt::EditRole).toString();
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        // A stored text the pattern refuses (from an older project) opens an empty editor, which
        // writes nothing unless the user types.
        line->setText(isAcceptable(line->validator(), text) ? text : QString());
    } else if (auto* box = qobject_cast<QComboBox*>(editor)) {
        // A text missing from the choices leaves the box on the item it already shows. That item
        // is then recorded as the opening text, so closing the editor untouched keeps the stored
        // text.
        const int found = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (found >= 0)
            box->setCurrentIndex(found);
    } else if (auto* date = qobject_cast<QDateTimeEdit*>(editor)) {
        const QDate stored = QDate::fromString(text, kDateCellFormat);
        // An empty or unreadable date opens on today, yet the cell stays as it was unless the user
        // picks another date.
        date->setDate(stored.isValid() ? stored : QDate::currentDate());
    }
    // This must come last: it records what the editor really shows, including any substitute
    // chosen above, and not the cell's text. Recording the cell's text would make a mere opening
    // and closing look like an edit.
    editor->setProperty(kOpenedOn, editorText(editor));
}

// Writes only a real change. If a cell holding 2.50 is opened and closed, the texts match and the
// model is not called; if the text is changed to something the pattern does not fully accept, it
// is dropped and the cell keeps 2.50.
void IntervalDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const
{
    const QString text = editorText(editor);
    if (text == editor->property(kOpenedOn).toString())
        return;
    if (const auto* line = qobject_cast<const QLineEdit*>(editor);
        line && !isAcceptable(line->validator(), text))
        return;
    model->setData(index, text, Qt::EditRole);
}

void IntervalDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

// ---- Table ----

IntervalTable::IntervalTable(IntervalController* controller, QWidget* parent)
    : KVTable(parent), controller_(controller)
{
    if (controller_->description().movesRows()) {
        setAcceptDrops(true);
        setDropIndicatorShown(true);
        // With overwriting on, Qt drops onto existing cells and clears the cells a move came from;
        // rows here are to be placed between others.
        setDragDropOverwriteMode(false);
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setDragDropMode(QAbstractItemView::DragDrop);
    }
    model_ = new IntervalModel(controller_, this);
    delegate_ = new IntervalDelegate(controller_, this);
    setModel(model_);
    // A view does not take ownership of its delegate; the parent given on construction keeps it
    // alive as long as the table.
    setItemDelegate(delegate_);
    // After the view's own opening of the cell, which gives the editor the focus.
    connect(
        this, &KVTable::signalEditCell, this, [this] { delegate_->returnFocus(); }, Qt::DirectConnection);
    // The controller must know model and view before editCell, and fitColumns needs the model set,
    // since the header has no sections without one.
    controller_->setIntervalModel(model_);
    controller_->setTableView(this);
    horizontalHeader()->setStretchLastSection(true);
    fitColumns();
    controller_->editCell(0);
}

namespace {

/// The width of the column's cell editor when it shows its longest value whole; 0 for a column of
/// line edits, whose texts are no longer than the title.
int editorWidth(const IntervalColumn& column, const QFont& font)
{
    // The editors built here are never shown; they exist only to be asked for their size hint in
    // the table's font, and are destroyed on return.
    switch (column.editor) {
    case CellEditor::Choice: {
        QComboBox box;
        box.setFont(font);
        box.addItems(column.choices);
        return box.sizeHint().width();
    }
    case CellEditor::Date: {
        QDateTimeEdit date;
        date.setFont(font);
        date.setDisplayFormat(kDateCellFormat);
        date.setCalendarPopup(true);
        return date.sizeHint().width();
    }
    default:
        return 0;
    }
}

} // namespace

void IntervalTable::fitColumns()
{
    QHeaderView* header = horizontalHeader();
    const auto& columns = controller_->description().columns;
    int total = 0;
    for (int column = 0; column < header->count() && column < int(columns.size()); ++column) {
        // The widest of three needs wins: with a current width of 100, a title needing 80 and a
        // combo box needing 130, the column gets 130.
        const int needed = std::max({header->sectionSize(column), header->sectionSizeHint(column),
                                     editorWidth(columns[column], font())});
        // The last column stretches over what is left; the table keeps room for it.
        if (column + 1 < header->count())
            header->resizeSection(column, needed);
        total += needed;
    }
    const int rowHeader = verticalHeader()->isVisible() ? verticalHeader()->sizeHint().width() : 0;
    // The minimum leaves room for the vertical scroll bar even while it is hidden, so its
    // appearance does not squeeze the columns. Columns of 100 and 130, no row header, a bar of 17
    // and a frame of 1 give 230 + 0 + 17 + 2 = 249.
    setMinimumWidth(total + rowHeader + verticalScrollBar()->sizeHint().width() + 2 * frameWidth());
}

// Returns true if no editor was open or the controller refused nothing. The commit runs through
// the delegate and model and reports no result here, so refusals are detected by the counter: 4
// before and 5 after means this edit was refused.
bool IntervalTable::commitOpenEditor()
{
    // A guarded pointer, because committing may destroy the editor; closeEditor must then be
    // skipped.
    const QPointer<QWidget> editor = delegate_->openEditor();
    if (!editor || state() != QAbstractItemView::EditingState)
        return true;
    const int refusedBefore = controller_->refusedEdits();
    commitData(editor);
    if (editor)
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    return controller_->refusedEdits() == refusedBefore;
}

void IntervalTable::keepFocusIn(QWidget* area)
{
    delegate_->keepFocusIn(area);
}

bool IntervalTable::isEditorOpenAt(const QModelIndex& index) const
{
    return state() == QAbstractItemView::EditingState && currentIndex() == index;
}

void IntervalTable::keyPressEvent(QKeyEvent* event)
{
    KVTable::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Space:
        controller_->handleSpaceKey();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The edit is stored before the controller moves, so it works with the new text. After a
        // refusal it is not called, and the current cell stays where it is.
        if (commitOpenEditor())
            controller_->handleEnterKey();
        break;
    case Qt::Key_Delete:
        controller_->clearCurrentCell();
        break;
    default:
        break;
    }
}

void IntervalTable::keyReleaseEvent(QKeyEvent* event)
{
    KVTable::keyReleaseEvent(event);
    // Holding a key down produces release events as well, marked as auto-repeat; skipping them
    // makes one long press of Escape cancel once.
    if (event->key() == Qt::Key_Escape && !event->isAutoRepeat())
        controller_->cancelEdit();
}

void IntervalTable::mousePressEvent(QMouseEvent* event)
{
    KVTable::mousePressEvent(event);
    // The base class goes first, so its own handling of the press is done when the controller
    // acts. A press below the last row gives the controller an invalid index.
    controller_->handleMousePress(indexAt(event->pos()));
}

void IntervalTable::mouseDoubleClickEvent(QMouseEvent* event)
{
    KVTable::mouseDoubleClickEvent(event);
    controller_->handleDoubleClick();
}

void IntervalTable::contextMenuEvent(QContextMenuEvent* event)
{
    controller_->showContextMenu(this, event->globalPos());
}

} // namespace kv
