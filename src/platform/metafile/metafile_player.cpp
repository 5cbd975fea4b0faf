#include "platform/metafile/metafile_player.h"

#include "base/mexception.h"
#include "platform/metafile/field_reader.h"
#include "platform/metafile/player.h"

namespace kv {

namespace {

using metafile::failDamaged;
using metafile::FieldReader;

// The header: type (1 in memory, 2 on disk), header size in words (9), version (1.0 or 3.0), the
// size in words, the object count, the largest record and an unused word.
constexpr std::size_t kHeaderSize = 18;
constexpr std::uint16_t kHeaderWords = 9;
constexpr std::size_t kRecordHeaderSize = 6; // size in words (uint32), function (uint16)

/// The header's size and object count are not needed: writers disagree on the size, and the
/// object table grows as objects are made.
void checkHeader(FieldReader& header)
{
    const std::uint16_t type = header.readUInt16();
    const std::uint16_t words = header.readUInt16();
    const std::uint16_t version = header.readUInt16();
    if ((type != 1 && type != 2) || words != kHeaderWords || (version != 0x0100 && version != 0x0300))
        failDamaged();
}

/// Plays the records up to the end record; ends with MException where the bytes are damaged.
void playRecords(FieldReader& reader, QImage& image)
{
    metafile::Player player(image);
    for (;;) {
        const std::uint32_t words = reader.readUInt32();
        const std::uint16_t function = reader.readUInt16();
        if (function == metafile::EndOfFile)
            return;
        if (words < kRecordHeaderSize / 2 || words - kRecordHeaderSize / 2 > reader.remaining() / 2)
            failDamaged();
        FieldReader fields(reader.take(std::size_t(words) * 2 - kRecordHeaderSize));
        player.play(function, fields);
    }
}

} // namespace

QImage playWindowsMetafile(std::span<const std::uint8_t> bytes, const QSize& size)
{
    if (bytes.size() < kHeaderSize || size.isEmpty())
        return {};
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    try {
        FieldReader reader(bytes);
        FieldReader header(reader.take(kHeaderSize));
        checkHeader(header);
        playRecords(reader, image);
    } catch (const MException&) {
        return {};
    }
    return image;
}

} // namespace kv
