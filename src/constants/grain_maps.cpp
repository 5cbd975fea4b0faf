#include "constants/grain_maps.h"

#include "constants/table_builders.h"

namespace kv {

const std::map<int, int> kFractionIdentity = identityMap(1, 16);

} // namespace kv
