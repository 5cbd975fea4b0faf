#pragma once

#include <QString>

#include <cstdint>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace kv::test {

// Single-bit damage at random positions, drawn from a seed so that every case can be replayed.

/// One bit changed at one byte position.
struct BitFlip
{
    std::size_t position = 0;
    int bit = 0;

    std::string applied(std::string bytes) const
    {
        bytes[position] = static_cast<char>(bytes[position] ^ (1 << bit));
        return bytes;
    }
    std::string describe(std::uint64_t seed) const
    {
        std::ostringstream text;
        text << "seed " << seed << ", byte " << position << ", bit " << bit;
        return text.str();
    }
};

/// `count` flips, each at one of `positions`.
inline std::vector<BitFlip> seededFlips(const std::vector<std::size_t>& positions, std::uint64_t seed,
                                        int count)
{
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<std::size_t> position(0, positions.size() - 1);
    std::uniform_int_distribution<int> bit(0, 7);
    std::vector<BitFlip> flips;
    for (int i = 0; i < count; ++i) {
        const std::size_t at = positions[position(random)];
        flips.push_back({at, bit(random)});
    }
    return flips;
}

/// The number in the environment variable `name`, or `fallback`: a longer run sets the count of
/// flips and the seed from outside.
inline std::uint64_t numberFromEnvironment(const char* name, std::uint64_t fallback)
{
    bool ok = false;
    const std::uint64_t value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

/// Applies the seeded flips at `positions` of `whole` (seed from KV_FLIP_SEED, their number from
/// `countVariable`) one at a time, each to a fresh copy, and prints how many ended in each way that
/// `convertsWholeOrRefuses(damaged, flip, label)` returned ("whole", "refused"...).
template <typename Check>
void flipSeeded(const std::string& whole, const std::vector<std::size_t>& positions,
                const char* countVariable, std::uint64_t defaultCount, Check convertsWholeOrRefuses)
{
    const std::uint64_t seed = numberFromEnvironment("KV_FLIP_SEED", 27);
    const auto flips =
        seededFlips(positions, seed, static_cast<int>(numberFromEnvironment(countVariable, defaultCount)));
    std::map<std::string, int> ends;
    for (const BitFlip& flip : flips)
        ++ends[convertsWholeOrRefuses(flip.applied(whole), flip, flip.describe(seed))];
    std::cout << "flips " << flips.size();
    for (const auto& [end, count] : ends)
        std::cout << ", " << end << " " << count;
    std::cout << ", seed " << seed << std::endl;
}

} // namespace kv::test
