/*
 * Presents the controller's rows to Qt views without keeping a copy. Each call reads the rows
 * afresh through the controller, so a view sees their present state but must be told when to ask
 * again. `data` goes through `rowAt`, which turns a missing controller or a place outside the rows
 * into null and so into an empty answer.
 */
#include "plugins/strata/common/stratigraphic_table_model.h"

#include "plugins/strata/common/stratigraphic_common_controller.h"

#include <QFont>
#include <QPixmap>

#include <array>

namespace kv {

namespace {

constexpr int kMarkerPointSize = 12;

} // namespace

QString stratigraphicColumnTitle(int column)
{
    static const std::array<QString, kStratigraphicColumnCount> titles{QString(), QStringLiteral("Геоиндекс"),
                                                                       QStringLiteral("Описание грунта"),
                                                                       QStringLiteral("Тип штриховки")};
    // The range is tested before the array is read, so -1 or 4 gives an empty title.
    return column >= 0 && column < kStratigraphicColumnCount ? titles[std::size_t(column)] : QString();
}

StratigraphicTableModel::StratigraphicTableModel(StratigraphicCommonController* controller, QObject* parent)
    : QAbstractTableModel(parent), controller_(controller)
{}

int StratigraphicTableModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no child rows.
    if (parent.isValid() || !controller_)
        return 0;
    return int(controller_->getRows()->size());
}

int StratigraphicTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kStratigraphicColumnCount;
}

const StratigraphicRow* StratigraphicTableModel::rowAt(int row) const
{
    if (!controller_ || row < 0 || row >= int(controller_->getRows()->size()))
        return nullptr;
    // The pointer leads into the controller's own vector, so it must not be kept across a change
    // of the rows.
    return &(*controller_->getRows())[std::size_t(row)];
}

QVariant StratigraphicTableModel::data(const QModelIndex& index, int role) const
{
    const StratigraphicRow* row = index.isValid() ? rowAt(index.row()) : nullptr;
    if (!row)
        return {};
    const auto column = StratigraphicTableColumn(index.column());
    switch (role) {
    case Qt::DisplayRole:
        if (column == StratigraphicTableColumn::Marker)
            return QString(QChar(row->marked ? kMarkerTicked : kMarkerEmpty));
        if (column == StratigraphicTableColumn::Ground)
            return QString::fromStdWString(row->groundDescription);
        return {};
    case Qt::DecorationRole:
        if (column == StratigraphicTableColumn::Index)
            return row->indexPixmap;
        if (column == StratigraphicTableColumn::Hatch)
            return row->hatchPixmap;
        return {};
    case Qt::ToolTipRole:
        // Every column answers with the ground description, so the whole text can be read from any
        // cell of the row.
        return QString::fromStdWString(row->groundDescription);
    case Qt::FontRole:
        if (column == StratigraphicTableColumn::Marker) {
            QFont font;
            font.setPointSize(kMarkerPointSize);
            return font;
        }
        return {};
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft);
    case Qt::SizeHintRole:
        // The size hints follow the pixmaps, so a view that sizes cells by their contents leaves
        // room for the whole picture.
        if (column == StratigraphicTableColumn::Index)
            return row->indexPixmap.size();
        if (column == StratigraphicTableColumn::Hatch)
            return row->hatchPixmap.size();
        return {};
    default:
        return {};
    }
}

QVariant StratigraphicTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Vertical headers get an empty text in place of the row numbers Qt's base model would give.
    return orientation == Qt::Horizontal ? stratigraphicColumnTitle(section) : QString();
}

void StratigraphicTableModel::announceRowChanged(int row)
{
    // One signal spans the row from its first to its last column. The test keeps invalid indexes
    // out of it.
    if (row >= 0 && row < rowCount())
        emit dataChanged(index(row, 0), index(row, kStratigraphicColumnCount - 1));
}

} // namespace kv
