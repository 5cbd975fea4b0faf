#pragma once

#include "geology/row_texts.h"

#include <vector>

namespace kv {

/// Where a command's row is now: `expected` when that place still holds `texts`, otherwise the first
/// row equal to them (the rows above were changed by hand since), -1 when there is none. So a command
/// acts on the row it was made for even when an equal row lies above it.
int findRowPlace(const std::vector<TextRow>& rows, int expected, const TextRow& texts);

} // namespace kv
