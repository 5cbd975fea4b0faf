/*
 * Shows the controller's text rows to the table view and passes edits and drops back. The model
 * holds no rows of its own, so the controller has to outlive its use and must bracket an append
 * with beginAppendRow and endAppendRow. A drag reports its start through mimeData and its target
 * through dropMimeData, and the controller handles the move between them.
 */
#include "ui/listcoord/list_coord_model.h"

#include "ui/listcoord/list_coord_common_controller.h"
#include "ui/rows/drag_drop_controller.h"

#include <QMimeData>

namespace kv {

const QString ListCoordModel::kMimeType = QStringLiteral("kelvora/listcoord.record");

ListCoordModel::ListCoordModel(ListCoordCommonController* controller, QObject* parent)
    : QAbstractTableModel(parent), controller_(controller)
{}

int ListCoordModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : int(controller_->getRows().size());
}

int ListCoordModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : controller_->getColumnCount();
}

QVariant ListCoordModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    // A row index past the end throws here, whereas a missing cell in a short row reads as empty
    // text.
    const TextRow& row = controller_->getRows().at(index.row());
    return index.column() < int(row.size()) ? QString::fromStdWString(row[index.column()]) : QString();
}

QVariant ListCoordModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Without this, the base class would number the rows.
    if (orientation == Qt::Vertical)
        return QString();
    return controller_->getColumnTitle(section);
}

bool ListCoordModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid())
        return false;
    if (!controller_->setCellData(index.row(), index.column(), value.toString().toStdWString()))
        return false;
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags ListCoordModel::flags(const QModelIndex& index) const
{
    // Drops between rows or below the last one are offered to the invalid root index, so it has to
    // accept them.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    Qt::ItemFlags flags =
        Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    if (controller_->isEditableColumn(index.column()))
        flags |= Qt::ItemIsEditable;
    return flags;
}

QStringList ListCoordModel::mimeTypes() const
{
    return {kMimeType};
}

QMimeData* ListCoordModel::mimeData(const QModelIndexList& indexes) const
{
    // One dragged row arrives as several indexes, one per column, and the first is enough to name
    // it.
    controller_->beginDrag(indexes.isEmpty() ? QModelIndex() : indexes.first());
    return makeRowDragData(kMimeType);
}

bool ListCoordModel::dropMimeData(const QMimeData*, Qt::DropAction action, int row, int,
                                  const QModelIndex& parent)
{
    if (action == Qt::IgnoreAction)
        return true;
    // Qt passes row -1 for a drop directly on a cell, so the parent and the row count go along to
    // settle the target row.
    controller_->finishDrop(dropRowOf(row, parent, rowCount()));
    return true;
}

Qt::DropActions ListCoordModel::supportedDropActions() const
{
    // The model does not override removeRows, so the removal that the view attempts after a move
    // takes no row out.
    return Qt::MoveAction;
}

Qt::DropActions ListCoordModel::supportedDragActions() const
{
    return Qt::MoveAction;
}

void ListCoordModel::beginAppendRow(int row)
{
    beginInsertRows(QModelIndex(), row, row);
}

void ListCoordModel::endAppendRow()
{
    endInsertRows();
}

} // namespace kv
