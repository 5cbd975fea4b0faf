#pragma once

#include <QAbstractItemModel>

namespace kv {

class PropertyGridController;

/// Shows a grid controller's tree of rows as a two-column item model; every text comes from the
/// controller and every edit goes to it. An index's internal pointer is its row. Without a
/// controller the model is empty.
class PropertyGridModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    PropertyGridModel(PropertyGridController* controller, QObject* parent);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    /// The cell's text (empty when the controller fails), its font and its fixed height.
    QVariant data(const QModelIndex& index, int role) const override;
    /// Only the edit role stores; false when the controller fails.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    PropertyGridController* getController() const { return controller_; }
    /// The controller replaces its rows within these two calls, so that no view keeps an index
    /// into rows that are gone.
    void beginRowsReplaced() { beginResetModel(); }
    void endRowsReplaced() { endResetModel(); }

private:
    PropertyGridController* controller_;
};

} // namespace kv
