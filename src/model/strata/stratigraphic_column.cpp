/*
 * Gives the units of a column their stratum numbers in one pass from top to bottom, comparing each
 * only with its upper neighbour.
 */
#include "model/strata/stratigraphic_column.h"

namespace kv {

void DBStratigraphicColumn::numberLayers()
{
    int highest = 0;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        if (i > 0 && records_[i].index.equals(records_[i - 1].index)) {
            records_[i].layerNumber = records_[i - 1].layerNumber;
        } else {
            records_[i].layerNumber = ++highest;
        }
    }
}

} // namespace kv
