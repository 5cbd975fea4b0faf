/*
 * The fixed-size reads all go through take, which checks the bounds before it moves the position.
 */
#include "platform/metafile/field_reader.h"

#include "base/mexception.h"

namespace kv::metafile {

void failDamaged()
{
    throw MException(L"Damaged metafile");
}

std::span<const std::uint8_t> FieldReader::take(std::size_t count)
{
    // Compared with what is left rather than added to the position, so a huge count cannot wrap.
    if (count > remaining())
        failDamaged();
    const auto taken = bytes_.subspan(position_, count);
    position_ += count;
    return taken;
}

std::uint8_t FieldReader::readByte()
{
    return take(1)[0];
}

std::uint16_t FieldReader::readUInt16()
{
    const auto b = take(2);
    return static_cast<std::uint16_t>(b[0] | b[1] << 8);
}

std::uint32_t FieldReader::readUInt32()
{
    const auto b = take(4);
    // Widened before shifting, since a plain byte would shift as a signed int.
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
           std::uint32_t(b[3]) << 24;
}

} // namespace kv::metafile
