#pragma once

#include "platform/binary.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>

namespace kv {

// Fields of the project file shared by its reader and writer.

/// The eleven letters and the zero byte that open a project file, then its version.
inline constexpr std::string_view kProjectFileMagic{"KelvoraData\0", 12};
inline constexpr std::int32_t kProjectFileVersion = 104;
inline constexpr std::size_t kProjectHeaderSize = 16;

/// True when the 16 bytes at `offset` are the magic field and version 104; advances `offset` past
/// them. Fewer than 16 bytes there throw std::out_of_range, not MException, so that a file too short
/// to be a project is told apart from a damaged project.
bool isCurrentProjectHeader(std::string_view bytes, std::size_t& offset);

/// A geological-index text: the index font's codes, one byte a character. Each character up to
/// U+00FF is stored as the byte of its value and the others are dropped; the count is of the bytes
/// kept.
void writeIndexText(std::ostream& out, std::wstring_view text);
/// The record of `writeIndexText`, decoded through the index font's code map; bytes without a
/// character there are dropped.
std::wstring readIndexText(ByteReader& reader);

/// The smallest stored text: its count alone.
inline constexpr std::size_t kTextMinimumSize = 4;

/// The element count of `entries`, then each entry as `writeEntry` puts it, in the given order,
/// repeated keys included.
template <class Entries, class WriteEntry>
void writeCounted(std::ostream& out, const Entries& entries, WriteEntry writeEntry)
{
    writeInt32(out, static_cast<std::int32_t>(std::size(entries)));
    for (const auto& entry : entries)
        writeEntry(out, entry);
}

} // namespace kv
