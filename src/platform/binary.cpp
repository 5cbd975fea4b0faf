/*
 * Writes numbers, texts, points and ids to a stream as bare little-endian fields and reads them
 * back from a buffer. Nothing in the stream says which field comes next, so a reader has to call
 * the read methods in the order of the matching writes. On the way out the 32-bit values meet in
 * writeUInt32; on the way in every read goes through take, which alone checks the bounds and moves
 * position_.
 */
#include "platform/binary.h"

#include "base/mexception.h"
#include "platform/text.h"

#include <algorithm>
#include <bit>

namespace kv {

namespace {

const std::wstring kDamagedFileError = L"Файл повреждён: данные обрываются раньше, чем указано в нём";

} // namespace

void writeByte(std::ostream& out, std::uint8_t value)
{
    out.put(static_cast<char>(value));
}

void writeBool(std::ostream& out, bool value)
{
    writeByte(out, value ? 1 : 0);
}

void writeUInt32(std::ostream& out, std::uint32_t bits)
{
    // Shifting keeps the byte order the same on any host: 0x12345678 goes out as 78 56 34 12.
    const char bytes[4] = {static_cast<char>(bits & 0xFF), static_cast<char>((bits >> 8) & 0xFF),
                           static_cast<char>((bits >> 16) & 0xFF), static_cast<char>((bits >> 24) & 0xFF)};
    out.write(bytes, sizeof bytes);
}

void writeInt32(std::ostream& out, std::int32_t value)
{
    writeUInt32(out, static_cast<std::uint32_t>(value));
}

void writeFloat(std::ostream& out, float value)
{
    writeUInt32(out, std::bit_cast<std::uint32_t>(value));
}

void writeBytes(std::ostream& out, std::string_view bytes)
{
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void writeSizedString(std::ostream& out, std::wstring_view text)
{
    writeInt32(out, static_cast<std::int32_t>(text.size()));
    writeBytes(out, toNarrowString(text));
}

void writeString(std::ostream& out, std::wstring_view text)
{
    writeSizedString(out, text);
}

void writePoint(std::ostream& out, const SpacePoint& point)
{
    writeFloat(out, point.x);
    writeFloat(out, point.y);
    writeFloat(out, point.z);
}

void writeId(std::ostream& out, const Id& id)
{
    writeString(out, idToText(id));
}

// The check comes before the move, so a take that throws leaves position_ where it was. The view
// points into bytes_ and must not outlive the reader.
std::string_view ByteReader::take(std::size_t count)
{
    if (count > remaining())
        throw MException(kDamagedFileError);
    const std::string_view piece = std::string_view(bytes_).substr(position_, count);
    position_ += count;
    return piece;
}

std::uint8_t ByteReader::readByte()
{
    return static_cast<std::uint8_t>(take(1)[0]);
}

std::uint32_t ByteReader::readUInt32()
{
    const std::string_view b = take(4);
    std::uint32_t value = 0;
    // The highest byte is stored last, so the loop runs backwards; the unsigned char cast stops a
    // byte such as 0xFF from spreading its sign over the upper bits.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(b[static_cast<std::size_t>(i)]);
    return value;
}

std::int32_t ByteReader::readInt32()
{
    return static_cast<std::int32_t>(readUInt32());
}

bool ByteReader::readBool()
{
    return readByte() != 0;
}

float ByteReader::readFloat()
{
    return std::bit_cast<float>(readUInt32());
}

std::size_t ByteReader::readCount(std::size_t minimumEntrySize)
{
    const std::int32_t count = readInt32();
    // Entries of no size are bounded by the bytes left all the same, so no count allocates freely.
    const std::size_t entrySize = std::max<std::size_t>(minimumEntrySize, 1);
    // Dividing what is left avoids the overflow a product could bring: with 100 bytes left and
    // entries of 12, a count of 8 passes and 9 throws.
    if (count < 0 || static_cast<std::size_t>(count) > remaining() / entrySize)
        throw MException(kDamagedFileError);
    return static_cast<std::size_t>(count);
}

std::string ByteReader::readBytes(std::size_t count)
{
    return std::string(take(count));
}

std::wstring ByteReader::readSizedString()
{
    // A count is unsigned on reading: a negative one is as damaged as one past the end.
    const std::uint32_t count = readUInt32();
    return fromNarrowString(take(count));
}

SpacePoint ByteReader::readPoint()
{
    SpacePoint point;
    point.x = readFloat();
    point.y = readFloat();
    point.z = readFloat();
    return point;
}

Id ByteReader::readId()
{
    return idFromText(readSizedString());
}

} // namespace kv
