#include "ui/kv_table.h"

namespace kv {

KVTable::KVTable(QWidget* parent) : QTableView(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    viewport()->setAttribute(Qt::WA_Hover);
    viewport()->setMouseTracking(true);
    connect(this, &KVTable::signalEditCell, this, &KVTable::editCell, Qt::DirectConnection);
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
