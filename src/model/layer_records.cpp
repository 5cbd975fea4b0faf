#include "model/layer_records.h"

#include <algorithm>

namespace kv {

bool ColumnLayerRecord::equals(const ColumnLayerRecord& other) const
{
    return std::ranges::all_of(kColumnLayerIndexTexts, [&](auto text) { return this->*text == other.*text; });
}

bool compareTextRecords(const ColumnLayerRecord& a, const ColumnLayerRecord& b)
{
    return !a.equals(b);
}

} // namespace kv
