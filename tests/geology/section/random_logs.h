#pragma once

#include <random>
#include <string>
#include <utility>
#include <vector>

namespace kv::random_logs {

/// A random log: 1 to 12 layers of five IGEs, so that layers repeat and cross between the columns,
/// with depths of two or three decimals.
inline std::vector<std::pair<std::wstring, float>> randomLayers(std::mt19937& random)
{
    static const wchar_t* const kIges[] = {L"a", L"b", L"c", L"d", L"e"};
    std::uniform_int_distribution<int> count(1, 12), ige(0, 4), step(10, 3000), decimals(0, 1);
    std::vector<std::pair<std::wstring, float>> layers;
    float depth = 0;
    for (int i = count(random); i > 0; --i) {
        depth += float(step(random)) / (decimals(random) ? 1000.f : 100.f);
        layers.emplace_back(kIges[ige(random)], depth);
    }
    return layers;
}

} // namespace kv::random_logs
