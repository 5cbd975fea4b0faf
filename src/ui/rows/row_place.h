#pragma once

#include "geology/row_texts.h"

#include <vector>

namespace kv {

/// Where a command's row is now: `expected` when that place still holds `texts`, otherwise the first
/// row equal to them (the rows above were changed by hand since), -1 when there is none. So a command
/// acts on the row it was made for even when an equal row lies above it.
int findRowPlace(const std::vector<TextRow>& rows, int expected, const TextRow& texts);

/// The same for rows of any kind, told equal by `same`.
template <class Row, class Same>
int findRowPlace(const std::vector<Row>& rows, int expected, const Row& row, Same same)
{
    if (expected >= 0 && expected < int(rows.size()) && same(rows[std::size_t(expected)], row))
        return expected;
    for (int place = 0; place < int(rows.size()); ++place)
        if (same(rows[std::size_t(place)], row))
            return place;
    return -1;
}

} // namespace kv
