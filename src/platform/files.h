#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace kv {

// Every file is saved by writing a new file beside it and renaming that over the old one, so a
// failure at any moment leaves either the old file or the new one, whole, and never a part.

/// Writes `bytes` to `path` safely, creating its folder when missing. Throws MException when the
/// file cannot be written; the old file, if any, is then left as it was.
void saveFile(const QString& path, std::string_view bytes);

/// Saves what `writer` puts into the stream. When the writer throws, nothing is written and the
/// exception reaches the caller.
void saveFileWith(const QString& path, const std::function<void(std::ostream&)>& writer);

/// The whole content of a file; throws MException when it cannot be read.
std::string readFile(const QString& path);

/// Reads the little-endian fields of a file held in memory. Each read checks what is left, so a
/// count read from a damaged file never reaches past its end: such a read throws MException.
class ByteReader
{
public:
    explicit ByteReader(std::string bytes) : bytes_(std::move(bytes)) {}

    std::uint8_t readByte();
    std::int32_t readInt32();
    std::uint32_t readUInt32();
    std::string readBytes(std::size_t count);
    /// The record of `writeSizedString`: a 32-bit count, then that many Windows-1251 bytes.
    std::wstring readSizedString();

    std::size_t position() const { return position_; }
    std::size_t remaining() const { return bytes_.size() - position_; }
    bool atEnd() const { return remaining() == 0; }

private:
    std::string_view take(std::size_t count);

    std::string bytes_;
    std::size_t position_ = 0;
};

} // namespace kv
