#pragma once

#include <cstdint>
#include <map>

namespace kv {

// Geological-index texts are stored one byte a character. Only 118 characters survive: U+0021 to
// U+007A and U+0084 to U+009F (glyphs of the index font), each as the byte of the same value. A
// character or byte without an entry is dropped, never an error.

/// Byte to character, for reading index texts from project and column files.
extern const std::map<std::uint8_t, wchar_t> kKVIndexCodeMap;

/// Character to byte, the reverse of `kKVIndexCodeMap`, for writing them.
extern const std::map<wchar_t, std::uint8_t> kKVIndexByteMap;

} // namespace kv
