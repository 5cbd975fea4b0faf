#include "ui/kv_table.h"

#include "ui/key_presses.h"

#include <QKeyEvent>

namespace kv {

KVTable::KVTable(QWidget* parent) : QTableView(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    viewport()->setAttribute(Qt::WA_Hover);
    viewport()->setMouseTracking(true);
    connect(this, &KVTable::signalEditCell, this, &KVTable::editCell, Qt::DirectConnection);
    followKeyPresses();
}

bool KVTable::event(QEvent* event)
{
    if (event->type() == QEvent::KeyRelease && !pressedWithin(this, static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    return QTableView::event(event);
}

bool KVTable::focusNextPrevChild(bool next)
{
    const QModelIndex current = currentIndex();
    if (tabLeavesAtEnds_ && tabKeyNavigation() && model() && current.isValid()) {
        const int rows = model()->rowCount(rootIndex()), columns = model()->columnCount(rootIndex());
        const bool atEnd = next ? current.row() == rows - 1 && current.column() == columns - 1
                                : current.row() == 0 && current.column() == 0;
        // The view itself would wrap round to the other end of the table.
        if (atEnd && state() != QAbstractItemView::EditingState)
            return QWidget::focusNextPrevChild(next);
    }
    return QTableView::focusNextPrevChild(next);
}

void KVTable::editCell(const QModelIndex& index)
{
    setCurrentIndex(index);
    // A cell whose editor is open already stays as it is.
    const bool open = state() == QAbstractItemView::EditingState && currentIndex() == index;
    if (!open && (index.flags() & Qt::ItemIsEditable))
        edit(index);
}

} // namespace kv
