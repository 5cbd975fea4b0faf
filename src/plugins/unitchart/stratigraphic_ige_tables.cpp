/*
 * Presents the IGE rows and the rows of the chosen column as two Qt tables, and turns drags,
 * double clicks, keys and menu requests into calls on the controller. The IGE model keeps no rows:
 * it reads the controller's vector at each call. A drag starts in mimeData, where the controller
 * notes what is dragged or refuses; a drop on the IGE table then passes on just a target row.
 * Models and views hold plain pointers to the controller, so it must exist for as long as they
 * call it.
 */
#include "plugins/unitchart/stratigraphic_ige_tables.h"

#include "constants/captions.h"
#include "plugins/strata/common/stratigraphic_table.h"
#include "plugins/unitchart/stratigraphic_ige_controller.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QToolTip>

namespace kv {
namespace {

/// The drag data of both tables: the type alone, since the controller knows what is dragged.
const QString kColumnRecordMimeType = QStringLiteral("kelvora/column.record");

constexpr int kColumnCount = 4;
constexpr int kNameWidth = 50;
constexpr int kCentred = Qt::AlignHCenter | Qt::AlignVCenter;

enum IgeColumn : int {
    Name = 0,
    Index = 1,
    Ground = 2,
    Hatch = 3
};

// A null result makes Qt's view give up the drag before it starts, which is how a refusal by the
// controller takes effect. Otherwise the caller takes over the new object.
QMimeData* makeDragData(bool started)
{
    if (!started)
        return nullptr;
    auto* data = new QMimeData;
    // The payload is empty, but the format still has to be present: Qt's default drop check
    // compares the formats of the data with the target model's mimeTypes().
    data->setData(kColumnRecordMimeType, QByteArray());
    return data;
}

// The invalid index stands for the space outside the cells. It takes drops too, so that a row can
// be released below the last one, but there is nothing there to drag.
Qt::ItemFlags dragFlags(Qt::ItemFlags base, const QModelIndex& index)
{
    return index.isValid() ? base | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled
                           : base | Qt::ItemIsDropEnabled;
}

} // namespace

// ---- The IGE table ----

StratigraphicIgeTableModel::StratigraphicIgeTableModel(StratigraphicIgeController* controller,
                                                       QObject* parent)
    : QAbstractTableModel(parent), controller_(controller)
{}

int StratigraphicIgeTableModel::rowCount(const QModelIndex& parent) const
{
    // By Qt's convention a flat table reports no children under a valid cell; the same holds for
    // the column count.
    return parent.isValid() ? 0 : int(controller_->getIgeRows().size());
}

int StratigraphicIgeTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant StratigraphicIgeTableModel::data(const QModelIndex& index, int role) const
{
    const auto& rows = controller_->getIgeRows();
    // The rows belong to the controller and may have become fewer since the view obtained its
    // index, so the row is checked against the present size before it is used.
    if (!index.isValid() || index.row() >= int(rows.size()))
        return {};
    const StratigraphicIgeRow& row = rows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == Name)
            return QString::fromStdWString(row.igeName);
        if (index.column() == Ground)
            return QString::fromStdWString(row.unit.groundDescription);
        return {};
    case Qt::DecorationRole:
    case Qt::SizeHintRole: {
        // The two picture columns answer both roles from one pixmap: a hatch picture of 120 by 40
        // is drawn in column 3 and also asks for a cell of 120 by 40. The name and ground columns
        // give no picture and no hint, which leaves their size to the delegate.
        const QPixmap* picture = index.column() == Index   ? &row.unit.indexPixmap
                                 : index.column() == Hatch ? &row.unit.hatchPixmap
                                                           : nullptr;
        if (!picture)
            return {};
        return role == Qt::DecorationRole ? QVariant(*picture) : QVariant(picture->size());
    }
    case Qt::ToolTipRole:
        return QString::fromStdWString(row.unit.groundDescription);
    case Qt::TextAlignmentRole:
        return index.column() == Ground ? int(Qt::AlignLeft) : kCentred;
    default:
        return {};
    }
}

QVariant StratigraphicIgeTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // The empty string keeps out the row numbers that Qt's base implementation would put in the
    // vertical header.
    if (orientation == Qt::Vertical)
        return QString();
    return section == Name ? QString::fromStdWString(kIgeCaption) : stratigraphicColumnTitle(section);
}

QStringList StratigraphicIgeTableModel::mimeTypes() const
{
    return {kColumnRecordMimeType};
}

QMimeData* StratigraphicIgeTableModel::mimeData(const QModelIndexList& indexes) const
{
    return makeDragData(controller_->beginIgeDrag(indexes.isEmpty() ? QModelIndex() : indexes.first()));
}

bool StratigraphicIgeTableModel::dropMimeData(const QMimeData*, Qt::DropAction action, int row, int,
                                              const QModelIndex& parent)
{
    if (action == Qt::IgnoreAction)
        return true;
    // Qt passes -1 when the drop lands on a cell or outside the cells, and a real row when it
    // lands between two rows. With 5 rows, a drop on the third arrives as -1 with a parent in row
    // 2 and gives 2; a drop below the last has no valid parent and gives 5, one past the end.
    if (row == -1)
        row = parent.isValid() ? parent.row() : rowCount();
    controller_->dropOnIgeRow(row);
    return true;
}

Qt::DropActions StratigraphicIgeTableModel::supportedDropActions() const
{
    // After a move Qt's view asks the source model to remove the dragged rows. This model does not
    // override removeRows, whose default does nothing, so any change to the rows is the
    // controller's work.
    return Qt::MoveAction;
}

Qt::ItemFlags StratigraphicIgeTableModel::flags(const QModelIndex& index) const
{
    return dragFlags(QAbstractTableModel::flags(index), index);
}

StratigraphicIgeTableView::StratigraphicIgeTableView(StratigraphicIgeController* controller, QWidget* parent)
    : KVTable(parent), controller_(controller)
{
    setObjectName(QStringLiteral("igeTable"));
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropOverwriteMode(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setDragDropMode(QAbstractItemView::DragDrop);
    // The view is the model's parent and so deletes it. The model is registered with the
    // controller here, while the view itself is registered by the code that creates it.
    auto* model = new StratigraphicIgeTableModel(controller, this);
    setModel(model);
    controller->setIgeModel(model);
    sizeStratigraphicColumns(*this, kNameWidth);
    setTabLeavesAtEnds(true); // on to the column's table and the side panel
}

void StratigraphicIgeTableView::resizeEvent(QResizeEvent* event)
{
    KVTable::resizeEvent(event);
    fitGroundColumn(*this);
}

void StratigraphicIgeTableView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The controller is given no index and goes by the table's own state, so the base class
    // handles the event first.
    KVTable::mouseDoubleClickEvent(event);
    controller_->onIgeDoubleClick();
}

void StratigraphicIgeTableView::keyPressEvent(QKeyEvent* event)
{
    KVTable::keyPressEvent(event);
    // Return or Enter on a cell opens its panel as a double click does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        controller_->onIgeDoubleClick();
}

void StratigraphicIgeTableView::mouseMoveEvent(QMouseEvent* event)
{
    // A tip describes the cell it was requested for, so it is closed as soon as a move is
    // reported.
    QToolTip::hideText();
    KVTable::mouseMoveEvent(event);
}

void StratigraphicIgeTableView::contextMenuEvent(QContextMenuEvent* event)
{
    controller_->showContextMenu(this, event->globalPos());
}

bool StratigraphicIgeTableView::viewportEvent(QEvent* event)
{
    // Returning true for a tip request ends its handling here; otherwise Qt's view would also show
    // the text of ToolTipRole in its own way.
    if (event->type() != QEvent::ToolTip)
        return KVTable::viewportEvent(event);
    showCellToolTip(*this, *static_cast<QHelpEvent*>(event));
    return true;
}

// ---- The column table ----

StratigraphicIgeColumnModel::StratigraphicIgeColumnModel(StratigraphicIgeController* controller,
                                                         QObject* parent)
    : StratigraphicTableModel(controller, parent), controller_(controller)
{}

QStringList StratigraphicIgeColumnModel::mimeTypes() const
{
    return {kColumnRecordMimeType};
}

// The data looks exactly like that of an IGE drag, so the drop cannot tell the two sources apart
// by it. This call is what lets the controller know that a column row is on its way.
QMimeData* StratigraphicIgeColumnModel::mimeData(const QModelIndexList& indexes) const
{
    return makeDragData(controller_->beginColumnDrag(indexes.isEmpty() ? QModelIndex() : indexes.first()));
}

Qt::DropActions StratigraphicIgeColumnModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

Qt::ItemFlags StratigraphicIgeColumnModel::flags(const QModelIndex& index) const
{
    return dragFlags(StratigraphicTableModel::flags(index), index);
}

StratigraphicTable* makeIgeColumnTable(StratigraphicIgeController* controller, QWidget* parent)
{
    auto* model = new StratigraphicIgeColumnModel(controller, nullptr);
    auto* table = new StratigraphicTable(model, nullptr, parent);
    table->setObjectName(QStringLiteral("columnTable"));
    // A drag passes a single index to the controller, and single selection keeps the user's choice
    // to one row as well.
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setAcceptDrops(false);
    table->setDropIndicatorShown(true);
    table->setDragDropOverwriteMode(false);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setDragDropMode(QAbstractItemView::DragOnly);
    controller->setColumnModel(model);
    controller->setColumnView(table);
    return table;
}

} // namespace kv
