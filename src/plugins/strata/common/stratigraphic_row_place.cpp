/*
 * Searches through the shared `findRowPlace`, with `isSameRow` deciding which rows count as equal.
 */
#include "plugins/strata/common/stratigraphic_row_place.h"

#include "ui/rows/row_place.h"

namespace kv {

int findStratigraphicRow(const std::vector<StratigraphicRow>& rows, int expected, const StratigraphicRow& row)
{
    return findRowPlace(rows, expected, row, isSameRow);
}

} // namespace kv
