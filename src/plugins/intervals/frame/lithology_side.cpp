/*
 * Shows the stored layers of the central controller's current point as a two-column table. The
 * table's constructor makes the model and registers both with the LithologySideController;
 * refreshView() then rebuilds the controller's rows, and the model reads them straight from there
 * without a copy of its own. A reload leaves at least one row, so index (0, 0) exists afterwards.
 */
#include "plugins/intervals/frame/lithology_side.h"

#include "constants/intervals.h"
#include "model/host/ikelvora_controller.h"
#include "ui/rows/layout_change.h"

#include <QHeaderView>

namespace kv {
LithologySideController::LithologySideController(IKelvoraController* controller)
    : CommonTableController(controller)
{
    // Gives the model one row of two empty texts to show before the first reload.
    getRows().push_back(TextRow(2));
}

void LithologySideController::setCurrentName(const QString&)
{
    refreshView();
}

// The inner block ends the LayoutChange before the view's current cell is set, so the view picks
// from the finished rows. Without a project or central controller the result is the single blank
// row.
void LithologySideController::refreshView()
{
    {
        const LayoutChange change(getTableModel());
        std::vector<TextRow>& rows = getRows();
        rows.clear();
        const IDBProject* project = CommonTableController::getProject();
        const IKelvoraController* central = getCentralController();
        if (project && central) {
            const auto [begin, end] =
                project->getLithology().equal_range(PointRows{central->getCurrentPoint()});
            // The key is (point, depth) and the value (IGE, description); the description is left
            // out here.
            for (auto layer = begin; layer != end; ++layer)
                rows.push_back({layer->first.second, layer->second.first});
        }
        if (rows.empty())
            rows.push_back(TextRow(2));
    }
    if (KVTable* view = getTableView())
        view->setCurrentIndex(getTableModel()->index(0, 0));
}

LithologySideModel::LithologySideModel(LithologySideController* controller, QObject* parent)
    : QAbstractTableModel(parent), controller_(controller)
{}

int LithologySideModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : int(controller_->getRows().size());
}

int LithologySideModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant LithologySideModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return QString::fromStdWString(controller_->getRows()[index.row()][index.column()]);
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignHCenter | Qt::AlignVCenter);
    return {};
}

QVariant LithologySideModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Rows carry no numbers.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QString();
    return section == 0 ? kDepthColumnTitle : kIgeColumnTitle;
}

Qt::ItemFlags LithologySideModel::flags(const QModelIndex& index) const
{
    return QAbstractTableModel::flags(index);
}

LithologySideTable::LithologySideTable(LithologySideController* controller, QWidget* parent) : KVTable(parent)
{
    auto* model = new LithologySideModel(controller, this);
    setModel(model);
    controller->setTableModel(model);
    controller->setTableView(this);
    horizontalHeader()->setStretchLastSection(true);
}

} // namespace kv
