#pragma once

#include "base/lab_records.h"

#include <vector>

namespace kv {

/// Default laboratory values of a rock: the core properties (codes 0, 1, 2, 5, 15) followed by the
/// strength, weathering, softening and soluble-salt properties (36 to 40), each value empty.
extern const std::vector<LabCodeValue> kLabDefaultsRock;

} // namespace kv
