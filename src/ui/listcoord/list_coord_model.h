#pragma once

#include <QAbstractTableModel>

namespace kv {

class ListCoordCommonController;

/// The table model of a coordinates list over its controller's rows. Rows move by drag and drop;
/// the controller keeps what is dragged.
class ListCoordModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    /// The MIME type of a dragged row of the list.
    static const QString kMimeType;

    explicit ListCoordModel(ListCoordCommonController* controller, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    Qt::DropActions supportedDropActions() const override;
    Qt::DropActions supportedDragActions() const override;

    /// Announce a row appended at `row`, the end of the rows, and its arrival.
    void beginAppendRow(int row);
    void endAppendRow();

private:
    ListCoordCommonController* controller_;
};

} // namespace kv
