#include "constants/lab_defaults.h"

#include <initializer_list>
#include <utility>

namespace kv {
namespace {

/// Empty default values for runs of codes, each run from its first to its last code.
std::vector<LabCodeValue> emptyValues(std::initializer_list<std::pair<int, int>> runs)
{
    std::vector<LabCodeValue> values;
    for (const auto& [first, last] : runs)
        for (int code = first; code <= last; ++code)
            values.push_back({code, true, {}, {0, 999}});
    return values;
}

} // namespace

const std::vector<LabCodeValue> kLabDefaultsRock = emptyValues({{0, 2}, {5, 5}, {15, 15}, {36, 40}});

} // namespace kv
