#pragma once

#include "plugins/strata/common/stratigraphic_row.h"

#include <string>
#include <vector>

class QAbstractItemModel;
class QAbstractItemView;

namespace kv {

/// One engineering-geological element of the open project with the stratigraphic unit assigned to
/// it: the row of the IGE table and the value the project stores under the element's name.
struct StratigraphicIgeRow
{
    /// The element's place in the table (from 1) as last loaded or stored; 0 in an empty row.
    int rowNumber = 0;
    /// Empty in the placeholder row of a project without elements.
    std::wstring igeName;
    /// The unit assigned, as a column table shows it; its marker takes no part here.
    StratigraphicRow unit;
    /// On the row being dragged; never stored, and it stays with the row's place when rows change.
    bool selected = false;
};

/// The same row: name, index (its texts), ground, feature, background and picture kind. The
/// number, pictures, description and drag mark take no part.
bool isSameIgeRow(const StratigraphicIgeRow& a, const StratigraphicIgeRow& b);

/// No text of the unit's index is filled.
bool hasNoIndex(const StratigraphicIgeRow& row);

/// Puts `value` in the place of `target`, keeping the place's drag mark.
void assignIgeRow(StratigraphicIgeRow& target, const StratigraphicIgeRow& value);

/// The rows of the IGE table, shared by the controller, its model and its commands. `revision`
/// counts the user's changes, so that the store can tell whether it would drop any.
struct StratigraphicIgeRows
{
    std::vector<StratigraphicIgeRow> rows;
    int revision = 0;
    QAbstractItemModel* model = nullptr;
    QAbstractItemView* view = nullptr;

    /// The first row that is the same row as `value`; -1 when there is none.
    int find(const StratigraphicIgeRow& value) const;
    /// Has the table show the rows again.
    void refresh() const;
};

} // namespace kv
