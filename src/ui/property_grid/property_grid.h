#pragma once

#include <QTreeView>

namespace kv {

class PropertyGridController;
class PropertyGridDelegate;
class PropertyGridModel;

/// The two-column tree of a property grid, without header, edited by a double click. It wires
/// itself into its controller.
class PropertyGrid : public QTreeView
{
    Q_OBJECT

public:
    PropertyGrid(PropertyGridController* controller, PropertyGridModel* model, PropertyGridDelegate* delegate,
                 QWidget* parent);
};

} // namespace kv
