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
    if (index.flags() & Qt::ItemIsEditable)
        edit(index);
}

} // namespace kv
