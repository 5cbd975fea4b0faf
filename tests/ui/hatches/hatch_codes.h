#pragma once

#include <vector>

namespace kv {

/// Every ground type code with a pattern and every feature code with a mark, ascending.
inline std::vector<int> codesFrom(std::initializer_list<std::pair<int, int>> runs)
{
    std::vector<int> codes;
    for (const auto& [first, last] : runs) {
        for (int code = first; code <= last; ++code) {
            codes.push_back(code);
        }
    }
    return codes;
}

inline const std::vector<int> kGroundCodes =
    codesFrom({{1, 38}, {101, 106}, {201, 208}, {301, 312}, {401, 408}});
inline const std::vector<int> kFeatureCodes = codesFrom({{501, 522}});

} // namespace kv
