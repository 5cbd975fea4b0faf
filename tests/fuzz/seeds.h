#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kv::fuzz {

/// A small valid file of a reader's kind, made by our own writers or the tests' builders.
struct Seed
{
    std::string name;
    std::string bytes;
};

/// The seeds of the reader `reader` (a name of `readers()`). The workbook's seed is made from the
/// skeleton workbook under `sourceFolder`, the repository's top folder.
std::vector<Seed> seedsOf(std::string_view reader, const std::string& sourceFolder);

} // namespace kv::fuzz
