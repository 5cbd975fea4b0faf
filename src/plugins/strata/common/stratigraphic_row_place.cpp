#include "plugins/strata/common/stratigraphic_row_place.h"

namespace kv {

int findStratigraphicRow(const std::vector<StratigraphicRow>& rows, int expected, const StratigraphicRow& row)
{
    if (expected >= 0 && expected < int(rows.size()) && isSameRow(rows[expected], row))
        return expected;
    for (int place = 0; place < int(rows.size()); ++place)
        if (isSameRow(rows[place], row))
            return place;
    return -1;
}

} // namespace kv
