/*
 * Looks up a row of texts through the template search, with textVectorsEqual as the comparison.
 */
#include "ui/rows/row_place.h"

namespace kv {

int findRowPlace(const std::vector<TextRow>& rows, int expected, const TextRow& texts)
{
    return findRowPlace(rows, expected, texts, textVectorsEqual);
}

} // namespace kv
