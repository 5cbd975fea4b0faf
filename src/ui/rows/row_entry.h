#pragma once

#include "geology/row_texts.h"

namespace kv {

/// A table row in the working list of a row move, with its marker: 1 for the row being dragged,
/// 0 for the others.
struct RowEntry
{
    TextRow row;
    int marker = 0;

    friend bool operator==(const RowEntry&, const RowEntry&) = default;
};

} // namespace kv
