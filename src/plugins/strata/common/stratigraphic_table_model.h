#pragma once

#include <QAbstractTableModel>
#include <QString>

namespace kv {

class StratigraphicCommonController;
struct StratigraphicRow;

/// The four columns of a column table.
enum class StratigraphicTableColumn : int {
    Marker = 0,
    Index = 1,
    Ground = 2,
    Hatch = 3
};
inline constexpr int kStratigraphicColumnCount = 4;

/// The header of a column table's column; empty for the marker and for a number past the last.
QString stratigraphicColumnTitle(int column);

/// The rows of a column as a table: the marker box, the index picture, the ground description and
/// the hatch picture, read through the controller that owns the rows. It holds no rows and reports
/// no change by itself: whoever changes the rows announces it on the model. Nothing is edited in
/// place. The IGE column derives its drag source from it.
class StratigraphicTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    StratigraphicTableModel(StratigraphicCommonController* controller, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    StratigraphicCommonController* getController() const { return controller_; }

    /// Tells the views that the cells of the row changed; nothing for a row past the last.
    void announceRowChanged(int row);

private:
    const StratigraphicRow* rowAt(int row) const;

    StratigraphicCommonController* controller_;
};

} // namespace kv
