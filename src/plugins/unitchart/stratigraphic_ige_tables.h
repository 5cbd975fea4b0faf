#pragma once

#include "plugins/strata/common/stratigraphic_table_model.h"
#include "ui/kv_table.h"

#include <QAbstractTableModel>

namespace kv {

class StratigraphicIgeController;
class StratigraphicTable;

/// The elements of the IGE table: name, index picture, ground description and hatch picture. A
/// drag carries no data of its own; the controller marks what is dragged when it starts.
class StratigraphicIgeTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    StratigraphicIgeTableModel(StratigraphicIgeController* controller, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    Qt::DropActions supportedDropActions() const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    StratigraphicIgeController* controller_;
};

/// The IGE table: rows are dragged within it and column rows are dropped on it.
class StratigraphicIgeTableView : public KVTable
{
    Q_OBJECT

public:
    StratigraphicIgeTableView(StratigraphicIgeController* controller, QWidget* parent);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    StratigraphicIgeController* controller_;
};

/// The rows of the chosen column as the IGE column shows them: a drag source and nothing else.
class StratigraphicIgeColumnModel : public StratigraphicTableModel
{
    Q_OBJECT

public:
    StratigraphicIgeColumnModel(StratigraphicIgeController* controller, QObject* parent);

    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDropActions() const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    StratigraphicIgeController* controller_;
};

/// The column table of the IGE column, which only lends its rows to drags.
StratigraphicTable* makeIgeColumnTable(StratigraphicIgeController* controller, QWidget* parent);

} // namespace kv
