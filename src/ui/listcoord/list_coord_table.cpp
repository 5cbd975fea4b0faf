#include "ui/listcoord/list_coord_table.h"

#include "ui/listcoord/list_coord_model.h"
#include "ui/listcoord/list_coord_table_delegate.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>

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
    setModel(model_);
    setItemDelegate(delegate_);
    verticalHeader()->setDefaultSectionSize(verticalHeader()->minimumSectionSize() + 6);
    controller_->setListModel(model_);
    controller_->setTableView(this);
    setColumnWidths();
    controller_->editIncompleteFirstRow(0);
}

void ListCoordTable::setColumnWidths()
{
    const std::span<const int> widths =
        controller_->isReduced() ? std::span<const int>(kReducedWidths) : std::span<const int>(kFullWidths);
    // A column is never narrower than its title, which the font of the style may widen.
    for (int column = 0; column < int(widths.size()); ++column)
        setColumnWidth(column, std::max(widths[column], horizontalHeader()->sectionSizeHint(column)));
}

void ListCoordTable::commitOpenEditor()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    QWidget* editor = QApplication::focusWidget();
    if (!editor || editor->parentWidget() != viewport())
        return;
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
    controller_->setElevationKind(kind);
    emit model_->headerDataChanged(Qt::Horizontal, 0, model_->columnCount() - 1);
}

void ListCoordTable::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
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
    if (event->key() == Qt::Key_Escape && !event->isAutoRepeat())
        controller_->onEscapeKey();
}

void ListCoordTable::mousePressEvent(QMouseEvent* event)
{
    KVTable::mousePressEvent(event);
    controller_->onMousePress();
}

void ListCoordTable::mouseDoubleClickEvent(QMouseEvent* event)
{
    KVTable::mouseDoubleClickEvent(event);
    controller_->onCellDoubleClicked(indexAt(event->pos()));
}

void ListCoordTable::contextMenuEvent(QContextMenuEvent* event)
{
    controller_->showContextMenu(this, event->globalPos());
}

} // namespace kv
