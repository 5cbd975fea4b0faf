/*
 * Builds a read-only table of the studies that exist for each point of a project. The controller
 * collects the answers in its constructor and keeps them as rows of text, the model reads those
 * rows by reference, and the table shows them. Changes made to the project later therefore do not
 * reach a dialog that is already open.
 */
#include "app/session/study_dialog.h"

#include <QHeaderView>
#include <QVBoxLayout>

#include <array>

namespace kv {

namespace {

// Entry n heads cell n of a row: 0 is the name, and 1 to 7 follow the order of the checks below.
const std::array<QString, StudyController::kColumnCount> kHeaders{
    QStringLiteral("Имя\nточки"),
    QStringLiteral("Литология"),
    QStringLiteral("Пробы"),
    QStringLiteral("Уровень\nводы"),
    QStringLiteral("Консистенция"),
    QStringLiteral("Статическое\nзондирование"),
    QStringLiteral("Общая\nпросадочность"),
    QStringLiteral("Химический\nанализ"),
};

const QString kTitle = QStringLiteral("Исследования для комплексных точек");
constexpr int kColumnWidth = 150;

using Check = bool (DBProjectController::*)(const std::wstring&) const;

// Columns 1 to 7, in order.
constexpr std::array<Check, StudyController::kColumnCount - 1> kChecks{
    &DBProjectController::hasLithology,   &DBProjectController::hasSamples,
    &DBProjectController::hasWaterLevels, &DBProjectController::hasConsistency,
    &DBProjectController::hasProbeEntry,  &DBProjectController::hasSubsidence,
    &DBProjectController::hasChemistry,
};

} // namespace

const std::wstring StudyController::kTick = L"√";

StudyController::StudyController(IDBProject* project) : DBProjectController(project)
{
    if (!project)
        return;
    for (const auto& point : project->getPoints()) {
        Row row{point.first};
        // The name is cell 0, so seven checks complete the eight cells. A missing study still adds
        // an empty cell, or the later ticks would move one column left.
        for (Check check : kChecks)
            row.push_back((this->*check)(point.first) ? kTick : std::wstring());
        rows_.push_back(std::move(row));
    }
}

StudyModel::StudyModel(const StudyController& controller, QObject* parent)
    : QAbstractTableModel(parent), controller_(controller)
{}

int StudyModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(controller_.rows().size());
}

int StudyModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : StudyController::kColumnCount;
}

QVariant StudyModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return QString::fromStdWString(controller_.rows().at(index.row()).at(index.column()));
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    default:
        return {};
    }
}

QVariant StudyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // The range test guards the unchecked array access below.
    if (orientation == Qt::Vertical || section < 0 || section >= StudyController::kColumnCount)
        return QString();
    return kHeaders[section];
}

StudyTable::StudyTable(QAbstractItemModel* model, QWidget* parent) : KVTable(parent)
{
    // The model comes first because a header without columns has nothing to resize. Eight columns
    // of 150 take 1200 of the dialog's 1250 pixels.
    setModel(model);
    for (int column = 0; column < StudyController::kColumnCount; ++column)
        setColumnWidth(column, kColumnWidth);
}

StudyDialog::StudyDialog(IDBProject* project, QWidget* parent)
    : QDialog(parent), controller_(std::make_unique<StudyController>(project)),
      model_(std::make_unique<StudyModel>(*controller_))
{
    setWindowFlags(windowFlags() | Qt::Dialog);
    setWindowTitle(kTitle);
    resize(1250, 700);
    setModal(true);
    table_ = new StudyTable(model_.get(), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
}

// The table is a child and goes first, before the model it shows.
StudyDialog::~StudyDialog()
{
    // Members are destroyed before the base class deletes the child widgets, so the table would
    // otherwise outlive its model. Deleting a child also detaches it from its parent, so it is not
    // deleted twice.
    delete table_;
}

} // namespace kv
