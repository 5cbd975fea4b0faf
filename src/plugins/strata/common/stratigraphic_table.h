#pragma once

#include "ui/kv_table.h"

class QHelpEvent;

namespace kv {

class StratigraphicTableModel;

/// What a column table hands to the controller of its module. The column editor acts on them; the
/// IGE column's table has none.
class StratigraphicTableActions
{
public:
    /// A mouse button went down on the table.
    virtual void onTablePressed() = 0;
    /// A double click, Return or Enter on the current cell.
    virtual void onCellActivated() = 0;
    virtual void onSpacePressed() = 0;
    virtual void showTableMenu(QWidget* table, const QPoint& globalPosition) = 0;

protected:
    ~StratigraphicTableActions() = default;
};

/// The table of a column's rows, read-only: the marker box, the index picture, the ground
/// description and the hatch picture. Hovering a cell shows the row's ground description; moving
/// the mouse hides it.
class StratigraphicTable : public KVTable
{
    Q_OBJECT

public:
    /// Takes over `model`. `actions` may be null.
    StratigraphicTable(StratigraphicTableModel* model, StratigraphicTableActions* actions, QWidget* parent);

    StratigraphicTableModel* getModel() const { return model_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    /// On a narrow screen the ground description gives up room, so that the hatch stays in view.
    void resizeEvent(QResizeEvent* event) override;

private:
    StratigraphicTableModel* model_;
    StratigraphicTableActions* actions_;
};

/// Sizes the four columns of a column table, or of the IGE table, whose first column is
/// `firstWidth` wide: the pictures whole, the ground description 700 pixels, rows that hold the
/// pictures.
void sizeStratigraphicColumns(QTableView& table, int firstWidth);
/// On a narrow screen the ground description gives up room, down to 200 pixels, so that the hatch
/// stays in view; from the table's resize event.
void fitGroundColumn(QTableView& table);

/// Shows the tool tip of the cell under a tool-tip event of the view's viewport; both column modules'
/// tables show a row's ground description so.
void showCellToolTip(QAbstractItemView& view, const QHelpEvent& event);

} // namespace kv
