#include "ui/rows/row_place.h"

namespace kv {

int findRowPlace(const std::vector<TextRow>& rows, int expected, const TextRow& texts)
{
    if (expected >= 0 && expected < int(rows.size()) && textVectorsEqual(rows[expected], texts))
        return expected;
    for (int row = 0; row < int(rows.size()); ++row)
        if (textVectorsEqual(rows[row], texts))
            return row;
    return -1;
}

} // namespace kv
