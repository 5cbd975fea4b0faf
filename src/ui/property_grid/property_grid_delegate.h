#pragma once

#include <QPen>
#include <QStyledItemDelegate>

namespace kv {

class PropertyGridController;

/// Paints the grid lines of a property grid and makes, loads and commits the editor of each row
/// kind. Nothing opens, loads or commits while the controller says the grid is not editable.
class PropertyGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    PropertyGridDelegate(PropertyGridController* controller, QWidget* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    /// The combo box of kind 11, the date editor and the slider take the whole row (the slider less
    /// its first 20 pixels); the others their cell.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

private:
    PropertyGridController* controller_;
    QPen gridPen_;
};

} // namespace kv
