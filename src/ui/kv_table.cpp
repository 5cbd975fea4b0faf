#include "ui/kv_table.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace kv {

KVTable::KVTable(QWidget* parent) : QTableView(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    viewport()->setAttribute(Qt::WA_Hover);
    viewport()->setMouseTracking(true);
    connect(this, &KVTable::signalEditCell, this, &KVTable::editCell, Qt::DirectConnection);
}

bool KVTable::releasesOwnKey(const QKeyEvent* event) const
{
    return !event->isAutoRepeat() && !lostToPopup_;
}

void KVTable::focusInEvent(QFocusEvent* event)
{
    // The focus that comes back when the popup closes, or with the window the popup left, keeps
    // the mark; any other way into the table starts afresh.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
        lostToPopup_ = false;
    QTableView::focusInEvent(event);
}

void KVTable::focusOutEvent(QFocusEvent* event)
{
    if (event->reason() == Qt::PopupFocusReason)
        lostToPopup_ = true;
    QTableView::focusOutEvent(event);
}

void KVTable::keyPressEvent(QKeyEvent* event)
{
    lostToPopup_ = false;
    QTableView::keyPressEvent(event);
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
