#pragma once

#include "geology/db_project_controller.h"
#include "ui/kv_table.h"

#include <QAbstractTableModel>
#include <QDialog>

#include <memory>
#include <string>
#include <vector>

namespace kv {

/// Which kinds of study the project holds for each complex point: one row per point, in the order
/// of the points table, the name and then a tick or an empty text per kind.
class StudyController : public DBProjectController
{
public:
    using Row = std::vector<std::wstring>;

    static constexpr int kColumnCount = 8;
    /// The tick of a kind of study the point has.
    static const std::wstring kTick;

    explicit StudyController(IDBProject* project);

    const std::vector<Row>& rows() const { return rows_; }

private:
    std::vector<Row> rows_;
};

/// The studies table over the controller's rows; nothing is editable.
class StudyModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit StudyModel(const StudyController& controller, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const StudyController& controller_;
};

/// The studies table; it adds nothing to the keys and mouse of the table base.
class StudyTable : public KVTable
{
    Q_OBJECT

public:
    StudyTable(QAbstractItemModel* model, QWidget* parent);
};

/// "Исследования для комплексных точек": the studies of the open project as they are when it opens;
/// it changes nothing.
class StudyDialog : public QDialog
{
    Q_OBJECT

public:
    /// The host passes the open project and the main window.
    StudyDialog(IDBProject* project, QWidget* parent);
    ~StudyDialog() override;

    StudyTable* table() const { return table_; }

private:
    std::unique_ptr<StudyController> controller_;
    std::unique_ptr<StudyModel> model_;
    StudyTable* table_ = nullptr;
};

} // namespace kv
