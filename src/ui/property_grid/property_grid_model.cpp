/*
 * Adapts the controller's rows to Qt's item-view interface. Views walk the tree through rowCount,
 * index and parent; data and flags then turn an index back into its row with itemOf. The model
 * stores no rows itself, so an index is usable only while the controller keeps the row it points
 * to. Reading a text and storing an edit both run inside unlessFailing, which turns an exception
 * into a fallback value.
 */
#include "ui/property_grid/property_grid_model.h"

#include "base/mexception.h"
#include "ui/property_grid/property_grid_controller.h"

#include <QFont>
#include <QSize>

#include <exception>

namespace kv {

namespace {

/// The rows whose caption cell is bold and, but for kind 13 and 16, editable too.
bool hasStrongCaption(PropertyEditorKind kind)
{
    switch (kind) {
    case PropertyEditorKind::RowChoice:
    case PropertyEditorKind::Caption:
    case PropertyEditorKind::Date:
    case PropertyEditorKind::ValueCaption:
    case PropertyEditorKind::Slider:
        return true;
    default:
        return false;
    }
}

bool isCaptionEditable(PropertyEditorKind kind)
{
    return hasStrongCaption(kind) && kind != PropertyEditorKind::ValueCaption;
}

constexpr int kRowHeight = 22;

/// What `call` returns, or `fallback` when the controller fails.
template <class Result, class Call>
Result unlessFailing(Result fallback, Call call)
{
    // Views reach this code from Qt's event handling, which an exception must not pass through.
    try {
        return call();
    } catch (const MException&) {
        return fallback;
    } catch (const std::exception&) {
        return fallback;
    }
}

} // namespace

PropertyGridModel::PropertyGridModel(PropertyGridController* controller, QObject* parent)
    : QAbstractItemModel(parent), controller_(controller)
{}

QModelIndex PropertyGridModel::index(int row, int column, const QModelIndex& parent) const
{
    // hasIndex asks rowCount and columnCount, so a null controller or a parent in column 1 is
    // refused here, before controller_ is used below.
    if (!hasIndex(row, column, parent))
        return {};
    const PropertyGridItemList& rows =
        parent.isValid() ? PropertyGridController::itemOf(parent)->getChildren() : controller_->getItems();
    // rowCount takes its number from childCount, not from this list, so the row is checked against
    // the list itself before it becomes a subscript.
    if (row >= int(rows.size()))
        return {};
    return createIndex(row, column, rows[std::size_t(row)].get());
}

QModelIndex PropertyGridModel::parent(const QModelIndex& index) const
{
    const PropertyGridItem* item = PropertyGridController::itemOf(index);
    // A null owner id marks a top-level row, whose parent is the invalid index.
    if (!item || item->getOwnerId().isNull())
        return {};
    PropertyGridItem* parentItem = controller_->findItem(item->getOwnerId());
    const int row = controller_->rowOf(parentItem);
    if (!parentItem || row == -1)
        return {};
    // Children hang from column 0 only, matching rowCount, which gives 0 for a parent in another
    // column.
    return createIndex(row, 0, parentItem);
}

int PropertyGridModel::rowCount(const QModelIndex& parent) const
{
    if (!controller_ || (parent.isValid() && parent.column() != 0))
        return 0;
    return controller_->childCount(parent);
}

int PropertyGridModel::columnCount(const QModelIndex&) const
{
    return 2;
}

QVariant PropertyGridModel::data(const QModelIndex& index, int role) const
{
    if (!controller_)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return unlessFailing(
            QVariant(), [&] { return QVariant(QString::fromStdWString(controller_->getItemText(index))); });
    case Qt::FontRole: {
        const PropertyGridItem* item = PropertyGridController::itemOf(index);
        // Column 1 is bold for every kind, column 0 only for the strong captions: a Date row is
        // bold in both cells, a Checkable row just in column 1.
        if (!item || (index.column() != 1 && !hasStrongCaption(item->getKind())))
            return {};
        QFont font = controller_->getFont();
        font.setWeight(QFont::Bold);
        return font;
    }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft);
    case Qt::SizeHintRole:
        return QSize(0, kRowHeight);
    default:
        return {};
    }
}

bool PropertyGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!controller_ || !index.isValid())
        return false;
    if (role != Qt::EditRole)
        return true;
    return unlessFailing(false,
                         [&] { return controller_->setItemValue(index, value.toString().toStdWString()); });
}

Qt::ItemFlags PropertyGridModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractItemModel::flags(index);
    const PropertyGridItem* item = PropertyGridController::itemOf(index);
    if (!item)
        return flags;
    const PropertyEditorKind kind = item->getKind();
    // A Date row can be edited in both cells, a ValueCaption row only in column 1 and a ReadOnly
    // row in neither.
    if (index.column() == 1) {
        if (kind != PropertyEditorKind::ReadOnly)
            flags |= Qt::ItemIsEditable;
        if (kind == PropertyEditorKind::Checkable)
            flags |= Qt::ItemIsUserCheckable;
    } else if (index.column() == 0 && isCaptionEditable(kind)) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

} // namespace kv
