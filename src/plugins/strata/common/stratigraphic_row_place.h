#pragma once

#include "plugins/strata/common/stratigraphic_row.h"

#include <vector>

namespace kv {

/// Where a command's row is now: `expected` when that place still holds the same row as `row`,
/// otherwise the first same row (the rows were rebuilt under the command), -1 when there is none.
/// So a command acts on the row it was made for even when an equal unit lies above it.
int findStratigraphicRow(const std::vector<StratigraphicRow>& rows, int expected,
                         const StratigraphicRow& row);

} // namespace kv
