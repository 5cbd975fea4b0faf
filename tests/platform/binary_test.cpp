/*
 * Writes values through the binary write functions into a string stream and reads them back with
 * ByteReader. Fields carry no type marks, so the reads must follow the order of the writes
 * exactly. Some stored bytes are checked directly as well, since a round trip alone would not
 * notice a changed layout.
 */
#include "platform/binary.h"

#include "base/mexception.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>

namespace kv {
namespace {

TEST(Binary, EveryFieldReadsBackAsWritten)
{
    std::ostringstream out;
    writeByte(out, 0xFE);
    writeBool(out, true);
    writeBool(out, false);
    writeInt32(out, -2);
    writeUInt32(out, 0x80000000u);
    writeFloat(out, 430000.5f);
    writeFloat(out, -std::numeric_limits<float>::infinity());
    writeString(out, L"Супесь");
    // Raw bytes are stored without a length, so the reader has to be told to take 2.
    writeBytes(out, std::string("\0\x98", 2));

    const std::string bytes = out.str();
    // Offset 3 is past one byte and two booleans; -2 is stored as FE FF FF FF.
    EXPECT_EQ(bytes.substr(3, 4), std::string("\xFE\xFF\xFF\xFF", 4)); // little-endian
    ByteReader reader(bytes);
    EXPECT_EQ(reader.readByte(), 0xFE);
    EXPECT_TRUE(reader.readBool());
    EXPECT_FALSE(reader.readBool());
    EXPECT_EQ(reader.readInt32(), -2);
    EXPECT_EQ(reader.readUInt32(), 0x80000000u);
    EXPECT_EQ(reader.readFloat(), 430000.5f);
    EXPECT_EQ(reader.readFloat(), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(reader.readSizedString(), L"Супесь");
    EXPECT_EQ(reader.readBytes(2), std::string("\0\x98", 2));
    EXPECT_TRUE(reader.atEnd());
}

TEST(Binary, PointsAndIdsReadBackAsWritten)
{
    std::ostringstream out;
    writePoint(out, {1.5f, -2, 1e30f});
    const Id id = idFromText(L"0f8fad5b-d9cb-469f-a165-70867728950e");
    writeId(out, id);
    writeId(out, Id{});
    writeString(out, L"");

    const std::string bytes = out.str();
    // The point takes 12 bytes and the text length 4, so the first id starts at 16. It ends at 52,
    // and after another length the second starts at 56.
    EXPECT_EQ(bytes.substr(16, 36), "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(bytes.substr(56, 36), "00000000-0000-0000-0000-000000000000");
    ByteReader reader(bytes);
    EXPECT_EQ(reader.readPoint(), (SpacePoint{1.5f, -2, 1e30f}));
    EXPECT_EQ(reader.readId(), id);
    EXPECT_TRUE(reader.readId().isNull());
    EXPECT_TRUE(reader.readId().isNull()); // an empty text
    EXPECT_TRUE(reader.atEnd());
}

// Two entries of 4 bytes fill the eight exactly and pass, while three would need 12. Nine entries
// of size 0 are refused too, although their product is 0, so an entry size of zero does not
// disable the check.
TEST(Binary, ACountIsRefusedWhenItsEntriesCannotFit)
{
    struct Case
    {
        std::int32_t count;
        std::size_t entrySize;
        bool readable;
    };
    // Eight bytes follow the count.
    const Case cases[] = {
        {2, 4, true}, {3, 4, false}, {0, 132, true}, {-1, 1, false}, {9, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << c.count << ", entries of " << c.entrySize);
        std::ostringstream out;
        writeInt32(out, c.count);
        writeBytes(out, std::string(8, '\0'));
        ByteReader reader(out.str());
        if (c.readable) {
            EXPECT_EQ(reader.readCount(c.entrySize), static_cast<std::size_t>(c.count));
        } else {
            EXPECT_THROW(reader.readCount(c.entrySize), MException);
        }
    }
}

} // namespace
} // namespace kv
