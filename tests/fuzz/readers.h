#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace kv::fuzz {

// Every reader of bytes that come from outside, entered the way a user's file reaches it. The
// libFuzzer targets and the test of the kept inputs share these entries. A reader may refuse its
// bytes only as it promises to (an MException, a null result); anything else escapes, so that the
// fuzzer reports it.

/// What a reader made of the bytes.
enum class Outcome {
    Read,   ///< taken as a file of its kind
    Refused ///< refused, as the reader promises for bytes that are no such file or a damaged one
};

using Entry = Outcome (*)(const std::uint8_t* data, std::size_t size);

Outcome fuzzProjectFile(const std::uint8_t* data, std::size_t size);
Outcome fuzzColumnFile(const std::uint8_t* data, std::size_t size);
Outcome fuzzPresetFile(const std::uint8_t* data, std::size_t size);
Outcome fuzzHatchLibrary(const std::uint8_t* data, std::size_t size);
Outcome fuzzDxf(const std::uint8_t* data, std::size_t size);
Outcome fuzzWorkbook(const std::uint8_t* data, std::size_t size);
Outcome fuzzMetafile(const std::uint8_t* data, std::size_t size);
Outcome fuzzOldProject(const std::uint8_t* data, std::size_t size);
Outcome fuzzOldColumn(const std::uint8_t* data, std::size_t size);
/// The drawing model of an older project: the first byte chooses the model and its version
/// (kOldModelLayouts), the rest is the model file.
Outcome fuzzOldModel(const std::uint8_t* data, std::size_t size);

/// A reader by the name of its folder of kept inputs and of its fuzz target.
struct Reader
{
    std::string_view name;
    Entry entry;
};

/// All ten, in a fixed order.
std::span<const Reader> readers();
/// The reader of that name; null when there is none.
const Reader* findReader(std::string_view name);

/// Makes what the readers need of the program (a Qt application for the pictures, quiet messages)
/// once, before the first entry.
void prepareReaders(int& argc, char** argv);

} // namespace kv::fuzz
