#pragma once

#include "ui/common_table_controller.h"
#include "ui/kv_table.h"

#include <QAbstractTableModel>

namespace kv {

/// The stored lithology of the program's current point, read-only, beside the samples, consistency
/// and ground-water tables. It shows what was saved: edits of the lithology module not yet saved
/// are not in it.
class LithologySideController : public CommonTableController
{
public:
    explicit LithologySideController(IKelvoraController* controller);

    /// Reloads for the program's current point; `name` is not used.
    void setCurrentName(const QString& name) override;
    /// The rows [depth, IGE] of the current point; one empty row when it has none.
    void refreshView();
};

class LithologySideModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    LithologySideModel(LithologySideController* controller, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    LithologySideController* controller_ = nullptr;
};

class LithologySideTable : public KVTable
{
    Q_OBJECT

public:
    LithologySideTable(LithologySideController* controller, QWidget* parent);
};

} // namespace kv
