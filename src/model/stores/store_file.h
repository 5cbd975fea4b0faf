#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string_view>

namespace kv {

// The hatch library and the IGK presets share the head of their files: a magic text, zero bytes up
// to the last four bytes of the header, and the format version there as a 32-bit integer.

inline constexpr std::int32_t kStoreFileVersion = 100;

/// Reads `headerSize` bytes at `offset` and moves it past them; true when they begin with `magic`
/// and end with the version 100. Fewer bytes than that throw std::out_of_range, which is not an
/// MException: callers tell a file too short for its header apart from a damaged one.
bool isStoreFileHeader(std::string_view bytes, std::size_t& offset, std::string_view magic,
                       std::size_t headerSize);

void writeStoreFileHeader(std::ostream& out, std::string_view magic, std::size_t headerSize);

/// The stored file's extension in upper case is "DAT": only such files are read as stores.
bool hasStoreFileExtension(const QString& path);

} // namespace kv
