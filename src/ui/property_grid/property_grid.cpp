/*
 * Sets up the tree view and connects its clicks, activation and change of current row to the
 * controller. The controller must outlive the view's signals, as the connections hold its bare
 * pointer.
 */
#include "ui/property_grid/property_grid.h"

#include "ui/property_grid/property_grid_controller.h"
#include "ui/property_grid/property_grid_delegate.h"
#include "ui/property_grid/property_grid_model.h"

#include <QHeaderView>
#include <QItemSelectionModel>

namespace kv {

PropertyGrid::PropertyGrid(PropertyGridController* controller, PropertyGridModel* model,
                           PropertyGridDelegate* delegate, QWidget* parent)
    : QTreeView(parent)
{
    header()->hide();
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setIndentation(10);
    setEditTriggers(DoubleClicked);
    // The view doesn't take ownership of the delegate, which has to live as long as the view uses
    // it.
    setItemDelegate(delegate);
    // Without a controller the view just shows the model, unexpanded.
    if (!controller) {
        setModel(model);
        return;
    }
    controller->setModel(model);
    controller->setView(this);
    setModel(model);
    expandAll();
    connect(this, &QTreeView::clicked, this,
            [controller](const QModelIndex& index) { controller->itemClicked(index); });
    connect(this, &QTreeView::activated, this,
            [controller](const QModelIndex& index) { controller->itemActivated(index); });
    connect(this, &QTreeView::doubleClicked, this,
            [controller](const QModelIndex& index) { controller->itemDoubleClicked(index); });
    // Must follow setModel(), which creates the selection model. Setting another model later would
    // replace it and leave this connection behind.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [controller](const QModelIndex& current) { controller->viewCurrentChanged(current); });
}

} // namespace kv
