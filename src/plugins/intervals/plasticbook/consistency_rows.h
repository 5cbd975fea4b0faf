#pragma once

#include "geology/row_texts.h"
#include "model/project/project_records.h"

#include <string>
#include <vector>

namespace kv {

struct IDBProject;

// The rows of the consistency table over the project's consistency entries: a row is
// [depth text, state text], and the project keeps (point, depth) -> state code.

enum ConsistencyColumn : int {
    kConsistencyDepthColumn = 0,
    kConsistencyStateColumn = 1,
    kConsistencyColumnCount = 2
};

/// An empty depth and the default state.
TextRow makeNewConsistencyRow();

/// A row is stored when it has a depth; its state alone is not an entry.
bool consistencyRowCounts(const TextRow& row);

/// The point's entries as rows, in depth order; one new row when it has none.
std::vector<TextRow> consistencyRowsOf(const ConsistencyTable& table, const std::wstring& pointName);

/// Replaces the point's entries by the rows that count, so that a deleted row is gone from the project
/// too. A state text the table does not know is stored as code 0.
void storeConsistencyRows(IDBProject& project, const std::wstring& pointName,
                          const std::vector<TextRow>& rows);

/// Where Enter takes the editor from a cell of the consistency table.
struct ConsistencyEnterStep
{
    enum Kind {
        Stay,       ///< the depth cell outside edit mode keeps the editor
        OpenCell,   ///< open (row, column)
        AppendRow,  ///< add a new row at the end and open its depth cell
        RefuseEmpty ///< the last row has no depth: no new row, its depth cell opens again
    };
    Kind kind = Stay;
    int row = 0;
    int column = 0;

    friend bool operator==(const ConsistencyEnterStep&, const ConsistencyEnterStep&) = default;
};

/// Enter walks along the row: depth, then state, then the next row's depth, adding a row after the
/// last one when that has a depth.
ConsistencyEnterStep consistencyEnterStep(const std::vector<TextRow>& rows, int row, int column,
                                          bool editing);

} // namespace kv
