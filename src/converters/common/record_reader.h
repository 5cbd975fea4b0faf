#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kv {

// The records of a data stream of the older files come in two encodings. The raw one stores
// 4-byte little-endian numbers and texts as an int32 byte count and the bytes. The archive one
// stores the same numbers, texts as a line ended by "\n" or as a counted text (a length prefix,
// then 8-bit or UTF-16 characters). Texts stay 8-bit, in Windows-1251, as the file holds them.
//
// Every read is checked against what is left of the stream: a read past the end, a line without
// its "\n", a length that is negative or exceeds the rest of the stream throws KVException with
// the damaged-project text before anything is allocated for it.

class RecordReader
{
public:
    explicit RecordReader(std::string bytes) : bytes_(std::move(bytes)) {}

    std::uint8_t readByte();
    std::uint16_t readUInt16();
    std::int32_t readInt32();
    std::uint32_t readUInt32();
    float readFloat();
    double readDouble();
    std::string readBytes(std::size_t count);

    /// The count of a list of records that each take at least `minimumRecordSize` bytes: a
    /// negative count, and one whose records cannot fit in the rest, is damage.
    /// With a minimum of 0 nothing bounds the count, so nothing may be reserved by it.
    std::size_t readCount(std::size_t minimumRecordSize);

    /// A raw text: an int32 byte count, then the bytes; it ends at its first NUL byte.
    std::string readRawText();
    /// An archive line: the bytes up to the next "\n", which is read but not part of the text.
    std::string readLine();
    /// An archive counted text. Its length is one byte; 0xFF means a uint16 follows, and a uint16
    /// of 0xFFFF that a uint32 follows. A uint16 of 0xFFFE marks UTF-16 text, whose length in
    /// characters then follows in the same scheme; it is converted to Windows-1251.
    std::string readCountedText();

    /// Damage unless the stream is read to its end: a list that its count gives as a whole stream
    /// leaves nothing after its last record, so bytes left over show a count that lost records.
    void expectEnd() const;
    /// Leaves the rest of the stream unread: a list that ends at its end mark reads nothing after it.
    void skipRest() { position_ = bytes_.size(); }

    std::size_t position() const { return position_; }
    std::size_t remaining() const { return bytes_.size() - position_; }
    bool atEnd() const { return remaining() == 0; }

private:
    const char* take(std::size_t count);
    std::uint64_t readCountedLength();

    std::string bytes_;
    std::size_t position_ = 0;
};

} // namespace kv
