/*
 * Runs the IGE window: it loads the project's elements into rows, lets the user sort them, drag
 * units onto them or choose their ground, and stores them back. Drops and ground choices go
 * through the central undo list as commands, while sorting replaces the rows directly. Both raise
 * `ige_.revision`, which `storeRows` compares with the last stored and last warned revision. The
 * chosen column is shown beside the elements and serves as the source of dragged units and of the
 * sorting order. Both tables keep a placeholder row when they have nothing to show.
 */
#include "plugins/unitchart/stratigraphic_ige_controller.h"

#include "constants/strata.h"
#include "model/host/ikelvora_controller.h"
#include "model/host/ikv_undo_redo.h"
#include "model/project/idb_project.h"
#include "plugins/strata/common/stratigraphic_column_list_common_controller.h"
#include "plugins/unitchart/stratigraphic_ige_commands.h"
#include "plugins/unitchart/stratigraphic_ige_widget.h"
#include "ui/coded_message.h"
#include "ui/kv_widget.h"

#include <QAbstractItemView>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <stdexcept>

namespace kv {
namespace {

// The same place as `StratigraphicTableColumn::Ground`.
constexpr int kGroundColumn = 2;

/// The row the column table shows while no column with units is chosen.
StratigraphicRow placeholderColumnRow()
{
    return {};
}

/// The eleven texts of an index: equal for the same index.
using IndexTexts = std::array<std::wstring, kColumnLayerIndexTexts.size()>;

IndexTexts textsOf(const ColumnLayerRecord& index)
{
    IndexTexts texts;
    // Reads each text through its member pointer; the resulting arrays compare text by text, which
    // lets them serve as map keys.
    for (std::size_t part = 0; part < texts.size(); ++part)
        texts[part] = index.*kColumnLayerIndexTexts[part];
    return texts;
}

} // namespace

StratigraphicIgeController::StratigraphicIgeController(IKelvoraController* controller,
                                                       StratigraphicColumnListCommonController* columnList)
    : CentralControllerContext(controller), CommonController(this), RollCommonController(controller),
      project_(controller->getProject()), columnList_(columnList), pictures_(controller)
{
    // The column table has its placeholder from the start, before any column is opened.
    columnRows_.push_back(placeholderColumnRow());
}

// ---- The IGE rows and the project ----

StratigraphicIgeRow StratigraphicIgeController::storedRow(const std::wstring& name,
                                                          const StratigraphicParam& param) const
{
    return {param.order1, name, pictures_.makeRow(param)};
}

void StratigraphicIgeController::loadRows()
{
    ige_.rows.clear();
    if (project_) {
        // Entries written elsewhere may repeat a place: those load by their second place, then by
        // name, which is the map's own order.
        std::vector<std::pair<const std::wstring*, const StratigraphicParam*>> entries;
        // Pointers are sorted instead of the entries, so no hatch picture is copied. They lead
        // into the project's map and are used up before anything could change it.
        for (const auto& [name, param] : project_->getStratigraphicIges())
            entries.emplace_back(&name, &param);
        // Places (2, 1), (1, 5) and (1, 2) load as (1, 2), (1, 5), (2, 1). The sort must be stable
        // for full ties to stay in name order.
        std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
            return std::pair(a.second->order1, a.second->order2) <
                   std::pair(b.second->order1, b.second->order2);
        });
        for (const auto& [name, param] : entries)
            ige_.rows.push_back(storedRow(*name, *param));
    }
    // Runs after the stored rows are in, so known elements keep their places and new ones follow
    // them.
    appendNewIges();
    if (ige_.rows.empty())
        ige_.rows.emplace_back();
    ige_.refresh();
}

void StratigraphicIgeController::appendNewIges()
{
    if (!project_)
        return;
    // Only names missing here are added. A listed element stays even if the lithology no longer
    // names it.
    std::set<std::wstring> listed;
    for (const StratigraphicIgeRow& row : ige_.rows)
        listed.insert(row.igeName);
    std::vector<std::wstring> added;
    for (std::wstring& name : getLithologyIgeNames())
        if (!name.empty() && !listed.count(name))
            added.push_back(std::move(name));
    // Returning here leaves the placeholder in place when there is nothing to put in its stead.
    if (added.empty())
        return;
    // The placeholder of a project without elements goes when the first ones come.
    std::erase_if(ige_.rows, [](const StratigraphicIgeRow& row) { return row.igeName.empty(); });
    for (std::wstring& name : added) {
        StratigraphicIgeRow row;
        // Counted after the placeholder is gone: with three rows present the new one gets 4, in an
        // empty table 1.
        row.rowNumber = int(ige_.rows.size()) + 1;
        row.igeName = std::move(name);
        ige_.rows.push_back(std::move(row));
    }
    ige_.refresh();
}

bool StratigraphicIgeController::storeRows()
{
    if (!project_)
        return true;
    const auto named = [](const StratigraphicIgeRow& row) { return !row.igeName.empty(); };
    // Complete means at least one named row and no named row without an index. The placeholder
    // alone is therefore not complete, and the project's entries stay as they are.
    const bool complete = std::any_of(ige_.rows.begin(), ige_.rows.end(), named) &&
                          std::none_of(ige_.rows.begin(), ige_.rows.end(),
                                       [&named](const auto& row) { return named(row) && hasNoIndex(row); });
    if (!complete) {
        // The drawings need every element's index, so nothing is stored; the user hears of it once
        // for changes of theirs that the project then lacks.
        if (ige_.revision != storedRevision_ && ige_.revision != warnedRevision_) {
            warnedRevision_ = ige_.revision;
            warn(kIgeIndexMissingWarning);
        }
        return true;
    }
    // Reached only when every named row can be written, since the old entries are gone from here
    // on.
    project_->clearStratigraphicIges();
    int place = 0;
    for (StratigraphicIgeRow& row : ige_.rows) {
        if (!named(row))
            continue;
        // Nameless rows take no number, so the stored places run from 1 without gaps. The same
        // number fills the first three fields of the entry.
        row.rowNumber = ++place;
        const StratigraphicRow& unit = row.unit;
        project_->addStratigraphicIge(row.igeName,
                                      {place, place, place, unit.index, unit.groundCode, unit.featureCode,
                                       unit.backgroundCode, unit.hatchIsSvg, unit.hatchPicture});
    }
    storedRevision_ = ige_.revision;
    return true;
}

void StratigraphicIgeController::sortByColumn()
{
    // All checks come before the first change, so a refused sort leaves the rows and the revision
    // as they were.
    if (std::any_of(ige_.rows.begin(), ige_.rows.end(), hasNoIndex))
        return warn(kIgeIndexMissingWarning);
    const DBStratigraphicColumn* column = chosenColumn();
    if (!column || column->getRecords().empty())
        return warn(kSortColumnEmptyWarning);
    // An index that several units share places its elements once, at its first unit.
    std::map<IndexTexts, std::size_t> firstUnit;
    const auto& records = column->getRecords();
    for (std::size_t place = 0; place < records.size(); ++place)
        firstUnit.emplace(textsOf(records[place].index), place);
    std::vector<std::pair<std::size_t, const StratigraphicIgeRow*>> ranked;
    for (const StratigraphicIgeRow& row : ige_.rows) {
        const auto found = firstUnit.find(textsOf(row.unit.index));
        if (found == firstUnit.end())
            return warn(kSortIndexMissingWarning);
        ranked.emplace_back(found->second, &row);
    }
    // Stable, so elements that share an index keep their order among themselves: elements A1, B1,
    // A2 become A1, A2, B1.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<StratigraphicIgeRow> sorted;
    for (const auto& [place, row] : ranked) {
        // `ranked` points into `ige_.rows`, so the rows are copied here and the old vector is
        // replaced only after the loop.
        sorted.push_back(*row);
        sorted.back().selected = false;
    }
    ige_.rows = std::move(sorted);
    ++ige_.revision;
    ige_.refresh();
}

// ---- Drag and drop ----

bool StratigraphicIgeController::beginIgeDrag(const QModelIndex& index)
{
    dragSource_ = DragSource::IgeRow;
    if (!index.isValid())
        return true;
    if (index.row() >= int(ige_.rows.size()))
        return false;
    // Marks exactly one row, because the drop takes the first marked row as the one dragged.
    for (StratigraphicIgeRow& row : ige_.rows)
        row.selected = false;
    ige_.rows[index.row()].selected = true;
    return true;
}

bool StratigraphicIgeController::beginColumnDrag(const QModelIndex& index)
{
    dragSource_ = DragSource::ColumnRow;
    DBStratigraphicColumn* column = chosenColumn();
    // The placeholder row carries no unit to drag.
    if (!index.isValid() || !column || index.row() >= int(column->getRecords().size()))
        return false;
    // The mark goes on the column's own records, where `CopyStratigraphicCommand` looks for it at
    // the drop. A table row and its record share the same place because `refreshRows` builds the
    // rows in record order.
    auto& records = column->getRecords();
    for (StratigraphicColumnRecord& record : records)
        record.selected = 0;
    records[index.row()].selected = 1;
    return true;
}

void StratigraphicIgeController::dropOnIgeRow(int target)
{
    switch (dragSource_) {
    case DragSource::IgeRow: {
        const auto& rows = ige_.rows;
        const auto marked =
            std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row.selected; });
        const bool inside = target >= 0 && target < int(rows.size());
        // The order matters: an empty search result and a target outside the rows are ruled out
        // before either is read. Elements change places only within one index, so dragging an
        // element onto one with another index is refused.
        if (rows.size() < 2 || marked == rows.end() || !inside ||
            !marked->unit.index.equals(rows[target].unit.index))
            return warn(rows.size() < 2 ? kMoveEmptyIgeWarning : kMoveAcrossIndexWarning);
        execute(makeRef<SwapStratigraphicIgeCommand>(&ige_, *marked, rows[target]));
        break;
    }
    case DragSource::ColumnRow:
        // No checks are needed here: the command itself turns a missing column, an unmarked column
        // or an unfit target into a change of nothing.
        execute(makeRef<CopyStratigraphicCommand>(pictures_, &ige_, chosenColumn(), target));
        break;
    case DragSource::None:
        return;
    }
    dragSource_ = DragSource::None;
}

// ---- The tables ----

void StratigraphicIgeController::onIgeDoubleClick()
{
    if (!roll_ || !ige_.view)
        return;
    const bool onGround = ige_.view->currentIndex().column() == kGroundColumn;
    emit roll_->signalEnableChooseGround(onGround);
    // `show` loads the chooser at once and again whenever another row becomes current. A double
    // click on any other column ends this following.
    if (onGround)
        shownRow_.show([roll = roll_] { emit roll->signalSetCurrentChoosedGround(); });
    else
        shownRow_.hide();
}

void StratigraphicIgeController::showContextMenu(QWidget* table, const QPoint& position) const
{
    showHostTableMenu(getCentralController(), table, position);
}

void StratigraphicIgeController::refreshColumnTable() const
{
    if (!columnModel_)
        return;
    const QModelIndex current = columnView_ ? columnView_->currentIndex() : QModelIndex();
    // The model reports nothing by itself, so these signals are what makes the views read the
    // rebuilt rows.
    emit columnModel_->dataChanged(current, current);
    emit columnModel_->layoutChanged();
}

// ---- The column list's and the ground chooser's slots ----

void StratigraphicIgeController::refreshRows(bool)
{
    // The rows are rebuilt from the open column whatever the argument says; a column without
    // records, like no column at all, ends with the placeholder.
    columnRows_.clear();
    if (const DBStratigraphicColumn* column = chosenColumn())
        for (const StratigraphicColumnRecord& record : column->getRecords())
            columnRows_.push_back(pictures_.makeRow(record));
    if (columnRows_.empty())
        columnRows_.push_back(placeholderColumnRow());
    refreshColumnTable();
}

const StratigraphicIgeRow* StratigraphicIgeController::currentIgeRow() const
{
    const int row = ige_.view ? ige_.view->currentIndex().row() : -1;
    // Null without a view, a current cell or a row at that place. The pointer holds only until the
    // rows are next rebuilt.
    return row >= 0 && row < int(ige_.rows.size()) ? &ige_.rows[row] : nullptr;
}

int StratigraphicIgeController::getGroundCode() const
{
    // The three getters read the current row's codes and give 0 when there is none.
    const StratigraphicIgeRow* row = currentIgeRow();
    return row ? row->unit.groundCode : 0;
}

int StratigraphicIgeController::getFeatureCode() const
{
    const StratigraphicIgeRow* row = currentIgeRow();
    return row ? row->unit.featureCode : 0;
}

int StratigraphicIgeController::getBackgroundCode() const
{
    const StratigraphicIgeRow* row = currentIgeRow();
    return row ? row->unit.backgroundCode : 0;
}

void StratigraphicIgeController::applyGround(const std::vector<std::uint8_t>& hatchSvg)
{
    const StratigraphicIgeRow* current = currentIgeRow();
    if (!current)
        throw std::out_of_range("no current IGE row");
    if (current->igeName.empty())
        return; // the placeholder takes no unit
    // `currentIgeRow` gives a const row, so its offset from the start of the vector leads to the
    // writable one.
    StratigraphicIgeRow& row = ige_.rows[current - ige_.rows.data()];
    // A copy taken before the row is written; the command needs it to restore the old unit on
    // undo.
    const StratigraphicIgeRow oldRow = row;
    StratigraphicIgeRow newRow = row;
    StratigraphicRow& unit = newRow.unit;
    unit.groundCode = ground_.getChosenGroundCode();
    unit.featureCode = ground_.getChosenFeatureCode();
    unit.backgroundCode = ground_.getChosenBackgroundCode();
    unit.hatchIsSvg = 1;
    unit.hatchPicture = hatchSvg;
    // Comes after the codes and the picture are set, since the description and the hatch pixmap
    // are made from them.
    pictures_.showGround(unit);
    // The row is written before the command runs, so the command's first redo no longer finds a
    // changed row under its old value and would not raise the revision; it is raised here instead.
    assignIgeRow(row, newRow);
    ++ige_.revision;
    execute(makeRef<ChangeStratigraphicIgeCommand>(&ige_, oldRow, newRow));
}

// ---- Helpers ----

DBStratigraphicColumn* StratigraphicIgeController::chosenColumn() const
{
    // Null without a column list or an open column, which each caller has to allow for.
    return columnList_ ? columnList_->getOpenColumn() : nullptr;
}

void StratigraphicIgeController::warn(const std::wstring& text) const
{
    showCodedMessage(KV_Modes::StratigraphicColumn, text, ige_.view, QMessageBox::Warning);
}

void StratigraphicIgeController::execute(Ref<IMCommand> command)
{
    IKelvoraController* central = getCentralController();
    // The menus are updated after the command has run, so they can reflect the new state of the
    // undo list.
    central->getUndoRedo()->execute(central->getViewState(), std::move(command));
    if (widget_)
        emit widget_->signalUpdateMenus();
}

} // namespace kv
