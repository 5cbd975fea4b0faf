/*
 * Converts between the project's consistency entries and the text rows of one point, and decides
 * where Enter leads. Loading and storing mirror each other except for rows without a depth: the
 * placeholder row that loading adds for a point with no entries is dropped again on storing.
 */
#include "consistency_rows.h"

#include "constants/consistency_states.h"
#include "geology/db_project_controller.h"
#include "model/project/idb_project.h"

namespace kv {

TextRow makeNewConsistencyRow()
{
    return {std::wstring(), consistencyStateText(kDefaultConsistencyState)};
}

bool consistencyRowCounts(const TextRow& row)
{
    return !row.empty() && !row[kConsistencyDepthColumn].empty();
}

std::vector<TextRow> consistencyRowsOf(const ConsistencyTable& table, const std::wstring& pointName)
{
    std::vector<TextRow> rows;
    const auto [first, last] = table.equal_range(PointRows{pointName});
    for (auto entry = first; entry != last; ++entry)
        rows.push_back({entry->first.second, consistencyStateText(entry->second)});
    if (rows.empty())
        rows.push_back(makeNewConsistencyRow());
    return rows;
}

void storeConsistencyRows(IDBProject& project, const std::wstring& pointName,
                          const std::vector<TextRow>& rows)
{
    // Removal comes first, since the loop just adds: a depth deleted or changed in the rows would
    // otherwise stay in the project.
    DBProjectController(&project).removeConsistencyOf(pointName);
    for (const TextRow& row : rows)
        if (consistencyRowCounts(row))
            project.addConsistency({pointName, row[kConsistencyDepthColumn]},
                                   consistencyStateCode(row[kConsistencyStateColumn]));
}

ConsistencyEnterStep consistencyEnterStep(const std::vector<TextRow>& rows, int row, int column, bool editing)
{
    using Step = ConsistencyEnterStep;
    if (column == kConsistencyDepthColumn)
        return editing ? Step{Step::OpenCell, row, kConsistencyStateColumn} : Step{Step::Stay, row, column};
    // With no rows last is -1, so a state cell stays put. With three rows, Enter on the state of
    // row 0 opens the depth of row 1; on row 2 it appends row 3 if row 2 has a depth.
    const int last = int(rows.size()) - 1;
    if (row < 0 || row > last)
        return {Step::Stay, row, column};
    if (row < last)
        return {Step::OpenCell, row + 1, kConsistencyDepthColumn};
    if (consistencyRowCounts(rows[std::size_t(row)]))
        return {Step::AppendRow, row + 1, kConsistencyDepthColumn};
    return {Step::RefuseEmpty, row, kConsistencyDepthColumn};
}

} // namespace kv
