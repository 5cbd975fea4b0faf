/*
 * Shows a coordinates list and forwards its keys, mouse presses and side-panel choices to the
 * controller. The base class handles an event first, so the controller acts on the selection and
 * texts that result. usualWidths_ holds the preferred column widths, at least as wide as the
 * titles; in the reduced list a resize queues one fit, which narrows the columns from these widths
 * when the viewport is too small. The full list keeps its widths and scrolls instead.
 */
#include "ui/listcoord/list_coord_table.h"

#include "ui/listcoord/list_coord_model.h"
#include "ui/listcoord/list_coord_table_delegate.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>
#include <numeric>

#include <span>

namespace kv {

namespace {

/// Column widths of the reduced list of an area object and of the full list of a linear one.
constexpr int kReducedWidths[] = {100, 100, 150, 150, 300};
constexpr int kFullWidths[] = {50, 100, 100, 100, 200, 100, 80, 80, 80, 80, 230};

} // namespace

ListCoordTable::ListCoordTable(ListCoordCommonController* controller, QWidget* parent)
    : KVTable(parent), controller_(controller), model_(new ListCoordModel(controller, this)),
      delegate_(new ListCoordTableDelegate(this))
{
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropOverwriteMode(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    // The model has to be set before the widths, because the header has no sections to measure or
    // resize without it.
    setModel(model_);
    setItemDelegate(delegate_);
    verticalHeader()->setDefaultSectionSize(verticalHeader()->minimumSectionSize() + 6);
    // The controller needs both the model and the view before editIncompleteFirstRow, which
    // returns at once if either is absent.
    controller_->setListModel(model_);
    controller_->setTableView(this);
    setColumnWidths();
    controller_->editIncompleteFirstRow(0);
}

std::vector<int> ListCoordTable::measureUsualWidths() const
{
    // The two arrays differ in length, and each has to hold one width per column of its form, 5 or
    // 11, because the loops over the widths use their length as the column count.
    const std::span<const int> widths =
        controller_->isReduced() ? std::span<const int>(kReducedWidths) : std::span<const int>(kFullWidths);
    // A column is never narrower than its title, which the font of the style may widen.
    std::vector<int> usual;
    usual.reserve(widths.size());
    for (int column = 0; column < int(widths.size()); ++column)
        usual.push_back(std::max(widths[column], horizontalHeader()->sectionSizeHint(column)));
    return usual;
}

void ListCoordTable::setColumnWidths()
{
    usualWidths_ = measureUsualWidths();
    const std::vector<int>& widths = usualWidths_;
    for (int column = 0; column < int(widths.size()); ++column)
        setColumnWidth(column, widths[column]);
    if (!controller_->isReduced())
        return;
    int titles = 0;
    for (int column = 0; column < int(widths.size()); ++column)
        titles += horizontalHeader()->sectionSizeHint(column);
    // Only the reduced list gets this minimum, so that its column titles fit side by side next to
    // the scroll bar.
    setMinimumWidth(titles + verticalScrollBar()->sizeHint().width() + 2 * frameWidth() +
                    (verticalHeader()->isVisible() ? verticalHeader()->width() : 0));
}

void ListCoordTable::fitColumnsToRoom()
{
    const std::vector<int>& usual = usualWidths_;
    std::vector<int> widths = usual;
    const int usualTotal = std::accumulate(usual.begin(), usual.end(), 0);
    const int room = viewport()->width();
    if (room < usualTotal) {
        std::vector<int> least(usual.size());
        // The least width shows the title and the measured cell texts, but is capped at the usual
        // width, so the difference taken below is never negative.
        for (int column = 0; column < int(usual.size()); ++column)
            least[column] = std::min(usual[column], std::max(horizontalHeader()->sectionSizeHint(column),
                                                             sizeHintForColumn(column)));
        const int leastTotal = std::accumulate(least.begin(), least.end(), 0);
        // Each column gives up the same share of what it has beyond its least width.
        const double share =
            usualTotal == leastTotal
                ? 1.0
                : std::clamp(double(room - leastTotal) / (usualTotal - leastTotal), 0.0, 1.0);
        // With usual widths 100, 100, 150, 150, 300 and least widths 60, 60, 90, 90, 100, a room
        // of 600 gives a share of (600 - 400) / (800 - 400) = 0.5 and columns of 80, 80, 120, 120,
        // 200. Fractions are cut, so rounding cannot push the total past the room.
        for (int column = 0; column < int(usual.size()); ++column)
            widths[column] = least[column] + int(share * (usual[column] - least[column]));
    }
    for (int column = 0; column < int(widths.size()); ++column)
        if (columnWidth(column) != widths[column])
            setColumnWidth(column, widths[column]);
}

QSize ListCoordTable::viewportSizeHint() const
{
    QSize hint = KVTable::viewportSizeHint();
    // Room for the scroll bar whether it shows yet or not: a list that grows by a row must not
    // then narrow its columns.
    if (controller_->isReduced())
        hint.setWidth(std::accumulate(usualWidths_.begin(), usualWidths_.end(), 0) +
                      (verticalHeader()->isVisible() ? verticalHeader()->width() : 0) +
                      verticalScrollBar()->sizeHint().width());
    return hint;
}

// The columns follow the room once the resizes of a layout pass are over: each change of a width
// lays the window out again, and a hidden table would measure all its rows, not those in view.
void ListCoordTable::resizeEvent(QResizeEvent* event)
{
    KVTable::resizeEvent(event);
    // While a fit is waiting, further resizes add no second one; the waiting fit reads the
    // viewport width when it runs.
    if (!controller_->isReduced() || fitPending_)
        return;
    fitPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the fit, so that a resize caused by the new widths can queue another
            // one.
            fitPending_ = false;
            if (isVisible())
                fitColumnsToRoom();
        },
        Qt::QueuedConnection);
}

void ListCoordTable::commitOpenEditor()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    // The view places its editors directly in the viewport, so a focus widget with another parent
    // is not taken for the open editor.
    QWidget* editor = QApplication::focusWidget();
    if (!editor || editor->parentWidget() != viewport())
        return;
    // The text has to be committed first, since closing with NoHint does not store it.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void ListCoordTable::slotTypeExcavation(ExcavationKind kind)
{
    controller_->setExcavationKind(kind);
}

void ListCoordTable::slotTypeBorehole(BoreholeCategory category)
{
    controller_->setBoreholeCategory(category);
}

void ListCoordTable::slotTypeBoreholeOnProfile(ProfileKind kind)
{
    controller_->setProfileKind(kind);
}

void ListCoordTable::slotElevationType(ElevationKind kind)
{
    // The kind has to be set first, because both the header and the measuring below read the
    // elevation title that depends on it.
    controller_->setElevationKind(kind);
    emit model_->headerDataChanged(Qt::Horizontal, 0, model_->columnCount() - 1);
    usualWidths_ = measureUsualWidths();
}

void ListCoordTable::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // The open editor is committed before the key is handled, so onEnterKey finds the typed text
    // already handed to the model.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        commitOpenEditor();
    KVTable::keyPressEvent(event);
    switch (key) {
    case Qt::Key_Space:
        controller_->onSelectCell();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        controller_->onEnterKey();
        break;
    case Qt::Key_Delete:
        controller_->onDeleteKey();
        break;
    default:
        break;
    }
}

void ListCoordTable::keyReleaseEvent(QKeyEvent* event)
{
    KVTable::keyReleaseEvent(event);
    // Auto-repeat is skipped so that holding the key down calls the controller only once, on the
    // real release. KVTable::event has already dropped a release whose press went elsewhere, such
    // as to a menu.
    if (event->key() == Qt::Key_Escape && !event->isAutoRepeat())
        controller_->onEscapeKey();
}

void ListCoordTable::mousePressEvent(QMouseEvent* event)
{
    KVTable::mousePressEvent(event);
    // The base class has already moved the current cell and selection to the pressed row.
    controller_->onMousePress();
}

void ListCoordTable::mouseDoubleClickEvent(QMouseEvent* event)
{
    KVTable::mouseDoubleClickEvent(event);
    // A double click beside the cells gives an invalid index, which the controller's base form
    // ignores.
    controller_->onCellDoubleClicked(indexAt(event->pos()));
}

void ListCoordTable::contextMenuEvent(QContextMenuEvent* event)
{
    controller_->showContextMenu(this, event->globalPos());
}

} // namespace kv
