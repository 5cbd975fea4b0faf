/*
 * Decodes numbers, texts and list counts from a byte string held in memory, moving one position
 * forward as it goes. The number and byte reads go through take, the one place that checks a size
 * against the bytes left before advancing, while list counts and counted texts are also checked
 * against the rest before their contents are read. Fields have no tags, so callers must read them
 * in exactly the order in which they were stored.
 */
#include "converters/common/record_reader.h"

#include "converters/common/kv_exception.h"
#include "platform/text.h"

#include <bit>
#include <cstring>

namespace kv {

namespace {

constexpr std::uint16_t kWideTextMark = 0xFFFE;
constexpr std::uint8_t kWordLength = 0xFF;

// Copies through memcpy because a field may start at any offset, where a direct cast could be
// misaligned; the assertion stops a build for a big-endian machine.
template <typename T>
T littleEndian(const char* bytes)
{
    T value;
    std::memcpy(&value, bytes, sizeof value);
    static_assert(std::endian::native == std::endian::little, "the older files are little-endian");
    return value;
}

/// UTF-16 code units as a wide text; an unpaired surrogate becomes "?".
std::wstring fromUtf16(const char* units, std::size_t count)
{
    std::wstring text;
    text.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const char32_t unit = littleEndian<std::uint16_t>(units + 2 * i);
        const bool high = unit >= 0xD800 && unit < 0xDC00;
        const bool low = unit >= 0xDC00 && unit < 0xE000;
        // A valid pair takes two units and yields one character: 0xD83D, 0xDE00 gives 0x10000 +
        // 0xF400 + 0x200 = 0x1F600.
        if (high && i + 1 < count) {
            const char32_t next = littleEndian<std::uint16_t>(units + 2 * (i + 1));
            if (next >= 0xDC00 && next < 0xE000) {
                text.push_back(static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00)));
                ++i;
                continue;
            }
        }
        text.push_back(high || low ? L'?' : static_cast<wchar_t>(unit));
    }
    return text;
}

} // namespace

const char* RecordReader::take(std::size_t count)
{
    // Comparing with the rest, not adding to the position, cannot overflow; a failed read leaves
    // the position where it was.
    if (count > remaining())
        throwDamaged();
    const char* start = bytes_.data() + position_;
    position_ += count;
    return start;
}

std::uint8_t RecordReader::readByte()
{
    return static_cast<std::uint8_t>(*take(1));
}

std::uint16_t RecordReader::readUInt16()
{
    return littleEndian<std::uint16_t>(take(2));
}

std::int32_t RecordReader::readInt32()
{
    return littleEndian<std::int32_t>(take(4));
}

std::uint32_t RecordReader::readUInt32()
{
    return littleEndian<std::uint32_t>(take(4));
}

float RecordReader::readFloat()
{
    return littleEndian<float>(take(4));
}

double RecordReader::readDouble()
{
    return littleEndian<double>(take(8));
}

std::string RecordReader::readBytes(std::size_t count)
{
    return std::string(take(count), count);
}

std::size_t RecordReader::readCount(std::size_t minimumRecordSize)
{
    const std::int32_t count = readInt32();
    if (count < 0)
        throwDamaged(); // no list holds fewer than no records
    if (count == 0)
        return 0;
    const auto records = static_cast<std::size_t>(count);
    // Dividing avoids an overflowing product: with 100 bytes left and a minimum of 8, 12 records
    // pass and 13 throw.
    if (minimumRecordSize > 0 && records > remaining() / minimumRecordSize)
        throwDamaged();
    return records;
}

void RecordReader::expectEnd() const
{
    if (!atEnd())
        throwDamaged();
}

std::string RecordReader::readRawText()
{
    const std::int32_t count = readInt32();
    if (count < 0)
        throwDamaged();
    std::string text = readBytes(static_cast<std::size_t>(count));
    // The position is already past all the counted bytes, so the cut does not shift the next
    // field.
    if (const auto nul = text.find('\0'); nul != std::string::npos)
        text.resize(nul);
    return text;
}

std::string RecordReader::readLine()
{
    const std::size_t end = bytes_.find('\n', position_);
    if (end == std::string::npos)
        throwDamaged();
    std::string line = readBytes(end - position_);
    take(1);
    return line;
}

std::uint64_t RecordReader::readCountedLength()
{
    const std::uint8_t length = readByte();
    if (length < kWordLength)
        return length;
    // Bytes FF 2C 01 give 0x012C, a length of 300.
    const std::uint16_t word = readUInt16();
    if (word < kWideTextMark)
        return word;
    if (word == kWideTextMark)
        throwDamaged(); // a second mark
    // 0xFFFF: a 32-bit length follows.
    const std::uint32_t longer = readUInt32();
    if (longer > static_cast<std::uint32_t>(INT32_MAX))
        throwDamaged(); // a negative length
    return longer;
}

std::string RecordReader::readCountedText()
{
    const std::size_t start = position_;
    // The second read runs only after 0xFF, so the probe consumes one or three bytes; without the
    // mark they are part of the length and must be read again.
    const bool wide = readByte() == kWordLength && readUInt16() == kWideTextMark;
    if (!wide)
        position_ = start;
    const std::uint64_t length = readCountedLength();
    // UTF-16 takes two bytes a character, so six bytes left allow a length of at most 3.
    if (length > (wide ? remaining() / 2 : remaining()))
        throwDamaged();
    const auto characters = static_cast<std::size_t>(length);
    if (!wide)
        return readBytes(characters);
    return toNarrowString(fromUtf16(take(2 * characters), characters));
}

} // namespace kv
