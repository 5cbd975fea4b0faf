/*
 * Turns the project's points into text rows for a coordinates list, and a row back into a point.
 * The constructor settles the reduced or full form and loads the rows; makePointRow and
 * makePointEntry then have to agree on the order of the cells. The current kinds reach new rows
 * and double-clicked label cells through currentLabel. Appended rows are announced to the view
 * only once setListModel has supplied the model.
 */
#include "ui/listcoord/list_coord_common_controller.h"

#include "constants/captions.h"
#include "constants/point_list.h"
#include "model/host/ikelvora_controller.h"
#include "model/point_order.h"
#include "model/project/idb_project.h"
#include "ui/kv_table.h"
#include "ui/listcoord/list_coord_model.h"

#include <set>

namespace kv {

namespace {

/// The full list's cells after the elevation: borehole type, the four route texts, profiles.
constexpr int kRouteTextsColumn = 6;

} // namespace

ListCoordCommonController::ListCoordCommonController(const KV_Modes& mode, IKelvoraController* controller)
    : CommonTableController(controller), mode_(mode)
{
    const IDBProject* project = getProject();
    // This has to be settled before loadRows, because the rows take their length from
    // getColumnCount. Without a project the list is full and starts with one new row.
    reduced_ = project && project->getTypeObject() == 1;
    loadRows();
}

void ListCoordCommonController::loadRows()
{
    std::vector<TextRow>& rows = getRows();
    rows.clear();
    if (const IDBProject* project = getProject())
        for (const auto& [name, point] : project->getPoints())
            rows.push_back(makePointRow(name, point));
    if (rows.empty())
        rows.push_back(makeNewRow());
}

std::vector<std::wstring> ListCoordCommonController::chooserNames() const
{
    // The set sorts the names by PointNameLess and keeps one of those that compare equal. Rows
    // without a name are left out.
    std::set<std::wstring, PointNameLess> names;
    for (const TextRow& row : getRows())
        if (row.size() > kNameColumn && !row[kNameColumn].empty())
            names.insert(row[kNameColumn]);
    return {names.begin(), names.end()};
}

TextRow ListCoordCommonController::makePointRow(const std::wstring& name, const PointEntry& point) const
{
    TextRow row{excavationLabel(point.kind), name};
    // A point keeps one record; should an older file hold more, their texts follow in turn.
    for (const PointRecord& record : point.records) {
        row.insert(row.end(), {record.x, record.y, record.z});
        if (reduced_)
            continue;
        // The order has to match the column constants: borehole type in cell 5, the route texts in
        // 6 to 9 and the profile in 10.
        row.insert(row.end(),
                   {boreholeCategoryLabel(record.boreholeCategory), record.picketNumber, record.picketPlus,
                    record.rightOffset, record.leftOffset, profileKindLabel(record.profileKind)});
    }
    // This only lengthens a row. A point without records has 2 cells and is padded to 5 or 11,
    // while a full row with two records keeps its 2 + 2 * 9 = 20 cells.
    row.resize(std::max<std::size_t>(row.size(), getColumnCount()));
    return row;
}

PointEntry ListCoordCommonController::makePointEntry(const TextRow& row) const
{
    // A cell beyond the end of a short row reads as empty text instead of going out of bounds.
    const auto cell = [&row](int column) { return column < int(row.size()) ? row[column] : std::wstring(); };
    PointEntry point;
    point.kind = pointKindOfLabel(cell(kKindColumn));
    // In the reduced list these fixed values stay, since it has no columns for them; the full list
    // overwrites them from its cells below.
    PointRecord record = makePointRecord(cell(2), cell(3), cell(kElevationColumn),
                                         BoreholeCategory::Geological, {}, {}, {}, {}, ProfileKind::Both);
    if (!reduced_) {
        record.boreholeCategory = boreholeCategoryOfLabel(cell(kBoreholeColumn));
        record.picketNumber = cell(kRouteTextsColumn);
        record.picketPlus = cell(kRouteTextsColumn + 1);
        record.rightOffset = cell(kRouteTextsColumn + 2);
        record.leftOffset = cell(kRouteTextsColumn + 3);
        record.profileKind = profileKindOfLabel(cell(kProfileColumn));
    }
    point.records.push_back(record);
    return point;
}

bool ListCoordCommonController::isEditableColumn(int column) const
{
    if (column < 0 || column >= getColumnCount())
        return false;
    return column != kKindColumn && column != kBoreholeColumn && column != kProfileColumn;
}

QString ListCoordCommonController::getColumnTitle(int column) const
{
    static const std::wstring* const titles[kFullColumnCount] = {
        &kTypeCaption,  &kPointNameCaption,    &kXCaption,          &kYCaption,
        nullptr,        &kBoreholeTypeCaption, &kPicketCaption,     &kPicketPlusCaption,
        &kRightCaption, &kLeftCaption,         &kProfileTypeCaption};
    if (column < 0 || column >= getColumnCount())
        return {};
    // The title table holds a null pointer for this column, so this branch has to come before the
    // table is read.
    if (column == kElevationColumn)
        return QString::fromStdWString(elevationKind_ == ElevationKind::Relative ? kRelativeElevationCaption
                                                                                 : kAbsoluteElevationCaption);
    return QString::fromStdWString(*titles[column]);
}

bool ListCoordCommonController::setCellData(int, int, const std::wstring&)
{
    // This form stores nothing, yet returns true, so ListCoordModel::setData still announces a
    // change. A controller that keeps typed text has to override it.
    return true;
}

void ListCoordCommonController::onCellDoubleClicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    if (isEditableColumn(index.column()))
        setEditing(true);
    // The label is empty for a typed column, so a double click there writes nothing and leaves the
    // text to the editor.
    const std::wstring label = currentLabel(index.column());
    if (!label.empty())
        setCellData(index.row(), index.column(), label);
    // The write above goes to the controller and not through the model's setData, so the view has
    // to be told here.
    if (QAbstractItemModel* model = getTableModel())
        emit model->dataChanged(index, index);
}

std::wstring ListCoordCommonController::currentLabel(int column) const
{
    if (column == kKindColumn)
        return excavationLabel(excavationKind_);
    if (reduced_)
        return {};
    if (column == kBoreholeColumn)
        return boreholeCategoryLabel(boreholeCategory_);
    if (column == kProfileColumn)
        return profileKindLabel(profileKind_);
    return {};
}

TextRow ListCoordCommonController::makeNewRow() const
{
    // A full row gets labels in cells 0, 5 and 10 and empty text in the other eight; a reduced row
    // gets only the label in cell 0.
    TextRow row(getColumnCount());
    for (int column = 0; column < getColumnCount(); ++column)
        row[column] = currentLabel(column);
    return row;
}

void ListCoordCommonController::appendNewRow()
{
    // The index is taken before the row is added: with 3 rows present the new one is row 3. The
    // push has to stand between the two model calls, because Qt expects the row count to change
    // only there.
    const int row = int(getRows().size());
    if (listModel_)
        listModel_->beginAppendRow(row);
    getRows().push_back(makeNewRow());
    if (listModel_)
        listModel_->endAppendRow();
}

void ListCoordCommonController::editIncompleteFirstRow(int row)
{
    if (getRows().empty() || hasEmptyText(getRows().front()) || !getTableView() || !getTableModel())
        return;
    emit getTableView()->signalEditCell(getTableModel()->index(row, kNameColumn));
    setEditing(true);
}

void ListCoordCommonController::setListModel(ListCoordModel* model)
{
    // The typed pointer serves appendNewRow. The table creates the model as its own child, so the
    // controller must not delete it.
    listModel_ = model;
    setTableModel(model);
}

std::wstring ListCoordCommonController::excavationLabel(ExcavationKind kind) const
{
    return pointKindLabel(kind, getContext()->getReportLanguage());
}

void ListCoordCommonController::setCurrentName(const QString& name)
{
    if (IKelvoraController* central = getCentralController())
        central->setCurrentPoint(name.toStdWString());
}

} // namespace kv
