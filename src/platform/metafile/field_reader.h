#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace kv::metafile {

/// Reads the little-endian fields of one stretch of a metafile in order. A read past its end throws
/// MException, so a length read from damaged bytes never reaches beyond them.
class FieldReader
{
public:
    explicit FieldReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t readByte();
    std::uint16_t readUInt16();
    std::int16_t readInt16() { return static_cast<std::int16_t>(readUInt16()); }
    std::uint32_t readUInt32();
    std::int32_t readInt32() { return static_cast<std::int32_t>(readUInt32()); }
    std::span<const std::uint8_t> take(std::size_t count);

    std::size_t remaining() const { return bytes_.size() - position_; }
    std::span<const std::uint8_t> rest() const { return bytes_.subspan(position_); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

/// Ends the playing of damaged bytes.
[[noreturn]] void failDamaged();

} // namespace kv::metafile
