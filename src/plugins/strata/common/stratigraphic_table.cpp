/*
 * Lays out a column table and turns its input events into calls on the controller's actions.
 * Mouse, key and resize handlers let the base class act first and then call the actions or refit
 * the ground column. Without actions the table still scrolls and selects, but has no context menu.
 * The free functions take plain Qt views, so another table can share the sizes and tool tips.
 */
#include "plugins/strata/common/stratigraphic_table.h"

#include "plugins/strata/common/stratigraphic_addition_controller.h"
#include "plugins/strata/common/stratigraphic_table_model.h"
#include "ui/hatches/ground_hatch.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QToolTip>

#include <algorithm>
#include <array>

namespace kv {

namespace {

constexpr int kMarkerWidth = 30;
constexpr int kGroundWidth = 700;
/// The least the ground description keeps on a narrow screen; the tool tip tells it whole.
constexpr int kNarrowGroundWidth = 200;
/// Rows hold the pictures whole, with a line of the grid to spare.
constexpr int kRowHeight = kHatchSize.height() + 2;

} // namespace

StratigraphicTable::StratigraphicTable(StratigraphicTableModel* model, StratigraphicTableActions* actions,
                                       QWidget* parent)
    : KVTable(parent), model_(model), actions_(actions)
{
    model_->setParent(this);
    setModel(model_);
    sizeStratigraphicColumns(*this, kMarkerWidth);
    setTabLeavesAtEnds(true); // on to the side panel
}

void sizeStratigraphicColumns(QTableView& table, int firstWidth)
{
    // The picture columns hold their pictures whole, with the margins the style keeps around them.
    const int margins = 2 * (table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1);
    // In the order of `StratigraphicTableColumn`. With a style margin of 2, `margins` is 2 * (2 +
    // 1) = 6, so a picture 140 pixels wide would get a column of 146.
    const std::array<int, kStratigraphicColumnCount> widths{firstWidth, kIndexPictureSize.width() + margins,
                                                            kGroundWidth, kHatchSize.width() + margins};
    for (int column = 0; column < kStratigraphicColumnCount; ++column)
        table.setColumnWidth(column, widths[std::size_t(column)]);
    table.verticalHeader()->setDefaultSectionSize(kRowHeight);
}

void fitGroundColumn(QTableView& table)
{
    const auto ground = int(StratigraphicTableColumn::Ground);
    int others = 0;
    for (int column = 0; column < kStratigraphicColumnCount; ++column)
        if (column != ground)
            others += table.columnWidth(column);
    // The ground column takes what the other three leave. If they need 330 pixels, a viewport of
    // 900 gives it 570, one of 400 gives the minimum of 200, and one of 1500 the maximum of 700.
    table.setColumnWidth(ground,
                         std::clamp(table.viewport()->width() - others, kNarrowGroundWidth, kGroundWidth));
}

void StratigraphicTable::mousePressEvent(QMouseEvent* event)
{
    KVTable::mousePressEvent(event);
    if (actions_)
        actions_->onTablePressed();
}

void StratigraphicTable::mouseDoubleClickEvent(QMouseEvent* event)
{
    KVTable::mouseDoubleClickEvent(event);
    if (actions_)
        actions_->onCellActivated();
}

void StratigraphicTable::keyPressEvent(QKeyEvent* event)
{
    // The base class sees the key first, so an action runs after any change the base makes to the
    // current cell.
    KVTable::keyPressEvent(event);
    if (!actions_)
        return;
    switch (event->key()) {
    case Qt::Key_Space:
        actions_->onSpacePressed();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        actions_->onCellActivated();
        break;
    default:
        break;
    }
}

void StratigraphicTable::mouseMoveEvent(QMouseEvent* event)
{
    QToolTip::hideText();
    KVTable::mouseMoveEvent(event);
}

void StratigraphicTable::contextMenuEvent(QContextMenuEvent* event)
{
    if (actions_)
        actions_->showTableMenu(this, event->globalPos());
}

void StratigraphicTable::resizeEvent(QResizeEvent* event)
{
    KVTable::resizeEvent(event);
    fitGroundColumn(*this);
}

bool StratigraphicTable::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return KVTable::viewportEvent(event);
    // Tool-tip events end here: returning true keeps the base class from handling the same event
    // again.
    showCellToolTip(*this, *static_cast<QHelpEvent*>(event));
    return true;
}

void showCellToolTip(QAbstractItemView& view, const QHelpEvent& event)
{
    // The event's position is in viewport coordinates, which `indexAt` expects; the tip itself is
    // placed by the global position. Empty space below the rows gives an invalid index and no tip.
    const QModelIndex index = view.indexAt(event.pos());
    if (index.isValid())
        QToolTip::showText(event.globalPos(), index.data(Qt::ToolTipRole).toString(), &view);
}

} // namespace kv
