/*
 * Decides when two IGE rows are the same and uses that test to find a row by value; also
 * overwrites rows in place and tells the table to show them again.
 */
#include "plugins/unitchart/stratigraphic_ige_row.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>

#include <algorithm>

namespace kv {

bool isSameIgeRow(const StratigraphicIgeRow& a, const StratigraphicIgeRow& b)
{
    return a.igeName == b.igeName && isSameRow(a.unit, b.unit);
}

bool hasNoIndex(const StratigraphicIgeRow& row)
{
    return std::all_of(kColumnLayerIndexTexts.begin(), kColumnLayerIndexTexts.end(),
                       [&row](auto part) { return (row.unit.index.*part).empty(); });
}

void assignIgeRow(StratigraphicIgeRow& target, const StratigraphicIgeRow& value)
{
    // The copy below overwrites the mark as well, so it is saved first and put back.
    const bool selected = target.selected;
    target = value;
    target.selected = selected;
}

int StratigraphicIgeRows::find(const StratigraphicIgeRow& value) const
{
    const auto found = std::find_if(rows.begin(), rows.end(), [&value](const StratigraphicIgeRow& row) {
        return isSameIgeRow(row, value);
    });
    return found == rows.end() ? -1 : int(found - rows.begin());
}

void StratigraphicIgeRows::refresh() const
{
    if (!model)
        return;
    // Without a view the index stays invalid, and the layout signal alone makes attached views
    // read the rows again.
    const QModelIndex current = view ? view->currentIndex() : QModelIndex();
    emit model->dataChanged(current, current);
    emit model->layoutChanged();
}

} // namespace kv
