/*
 * Changes the IGE rows through undoable commands that hold copies of rows instead of places. Each
 * run looks its rows up again with `find`, writes through `assignIgeRow`, raises the revision when
 * contents change and refreshes the tables. Copying a unit from a column is a replacement whose
 * old and new rows are worked out once, at construction.
 */
#include "plugins/unitchart/stratigraphic_ige_commands.h"

#include "model/strata/stratigraphic_column.h"
#include "plugins/strata/common/stratigraphic_addition_controller.h"

#include <algorithm>

#include <utility>

namespace kv {

ChangeStratigraphicIgeCommand::ChangeStratigraphicIgeCommand(StratigraphicIgeRows* rows,
                                                             StratigraphicIgeRow oldRow,
                                                             StratigraphicIgeRow newRow)
    : rows_(rows), oldRow_(std::move(oldRow)), newRow_(std::move(newRow))
{}

void ChangeStratigraphicIgeCommand::redo()
{
    replace(oldRow_, newRow_);
}

void ChangeStratigraphicIgeCommand::undo()
{
    replace(newRow_, oldRow_);
}

void ChangeStratigraphicIgeCommand::replace(const StratigraphicIgeRow& from, const StratigraphicIgeRow& to)
{
    // A row equal to `to` is still written, but the revision stays, so `storeRows` does not take
    // it for a change by the user.
    if (const int place = rows_->find(from); place >= 0) {
        assignIgeRow(rows_->rows[place], to);
        if (!isSameIgeRow(from, to))
            ++rows_->revision;
    }
    rows_->refresh();
}

CopyStratigraphicCommand::CopyStratigraphicCommand(const StratigraphicAdditionController& pictures,
                                                   StratigraphicIgeRows* rows,
                                                   const DBStratigraphicColumn* column, int target)
    : CopyStratigraphicCommand(rows, assignment(pictures, *rows, column, target))
{}

CopyStratigraphicCommand::CopyStratigraphicCommand(StratigraphicIgeRows* rows, Values values)
    : ChangeStratigraphicIgeCommand(rows, std::move(values.oldRow), std::move(values.newRow))
{}

CopyStratigraphicCommand::Values
CopyStratigraphicCommand::assignment(const StratigraphicAdditionController& pictures,
                                     const StratigraphicIgeRows& rows, const DBStratigraphicColumn* column,
                                     int target)
{
    // The bounds are tested before the row is read. The empty result gives the command two equal
    // default rows, so running it puts like for like.
    if (!column || target < 0 || target >= int(rows.rows.size()) || rows.rows[target].igeName.empty())
        return {};
    const auto& records = column->getRecords();
    const auto marked = std::find_if(records.begin(), records.end(),
                                     [](const StratigraphicColumnRecord& record) { return record.selected; });
    if (marked == records.end())
        return {};
    // Both values start as the target row, so the element keeps its name and number and only its
    // unit and mark differ.
    Values values{rows.rows[target], rows.rows[target]};
    values.newRow.selected = false;
    StratigraphicRow& unit = values.newRow.unit;
    if (marked->groundCode != kNoGroundCode || marked->featureCode != kNoFeatureCode) {
        unit = pictures.makeRow(*marked);
    } else {
        // A unit without ground and feature changes only the element's index.
        unit.index = marked->index;
        pictures.showIndex(unit);
    }
    return values;
}

SwapStratigraphicIgeCommand::SwapStratigraphicIgeCommand(StratigraphicIgeRows* rows,
                                                         StratigraphicIgeRow first,
                                                         StratigraphicIgeRow second)
    : rows_(rows), first_(std::move(first)), second_(std::move(second))
{}

void SwapStratigraphicIgeCommand::exchange()
{
    // Both places are looked up before anything is written, since the first assignment already
    // changes what `find` would meet. Rows A and B at 0 and 1 become B and A; the next run finds A
    // at 1 and B at 0 and exchanges them back.
    const int first = rows_->find(first_);
    const int second = rows_->find(second_);
    if (first >= 0 && second >= 0 && first != second) {
        // A copy, because the next line overwrites the first row while the second still needs its
        // contents.
        StratigraphicIgeRow held = rows_->rows[first];
        assignIgeRow(rows_->rows[first], rows_->rows[second]);
        assignIgeRow(rows_->rows[second], held);
        ++rows_->revision;
    }
    rows_->refresh();
}

} // namespace kv
