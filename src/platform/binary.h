#pragma once

#include "base/geometry.h"
#include "base/id.h"

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace kv {

// The fields of the system's binary files: little-endian integers and floats, one-byte booleans,
// and sized Windows-1251 texts.

void writeByte(std::ostream& out, std::uint8_t value);
/// One byte, 0 or 1.
void writeBool(std::ostream& out, bool value);
void writeInt32(std::ostream& out, std::int32_t value);
void writeUInt32(std::ostream& out, std::uint32_t value);
void writeFloat(std::ostream& out, float value);
void writeBytes(std::ostream& out, std::string_view bytes);
/// The sized 8-bit text record of the binary files and logs: the character count as a 32-bit
/// little-endian integer, then that many Windows-1251 bytes; an empty text is the four zero bytes.
void writeSizedString(std::ostream& out, std::wstring_view text);
/// The text field of the project file; the same record as `writeSizedString`.
void writeString(std::ostream& out, std::wstring_view text);
/// A point (or colour) as its three floats x, y, z.
void writePoint(std::ostream& out, const SpacePoint& point);
/// An id as the text of its 36-character form; the null id as zeros.
void writeId(std::ostream& out, const Id& id);

/// Reads the little-endian fields of a file held in memory. Each read checks what is left, so a
/// count read from a damaged file never reaches past its end: such a read throws MException.
class ByteReader
{
public:
    explicit ByteReader(std::string bytes) : bytes_(std::move(bytes)) {}

    std::uint8_t readByte();
    std::int32_t readInt32();
    std::uint32_t readUInt32();
    /// One byte; any value but 0 is true.
    bool readBool();
    float readFloat();
    /// A 32-bit count of entries that each take at least `minimumEntrySize` bytes. A negative count,
    /// or one whose entries cannot fit in what is left, throws MException before anything is read
    /// or allocated for them; entries of no size are bounded by the bytes left.
    std::size_t readCount(std::size_t minimumEntrySize);
    std::string readBytes(std::size_t count);
    /// The record of `writeSizedString`: a 32-bit count, then that many Windows-1251 bytes.
    std::wstring readSizedString();
    SpacePoint readPoint();
    /// The record of `writeId`; an empty text or one that is no id gives the null id.
    Id readId();

    std::size_t position() const { return position_; }
    std::size_t remaining() const { return bytes_.size() - position_; }
    bool atEnd() const { return remaining() == 0; }

private:
    std::string_view take(std::size_t count);

    std::string bytes_;
    std::size_t position_ = 0;
};

} // namespace kv
