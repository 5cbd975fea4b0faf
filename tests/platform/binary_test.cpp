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
    writeBytes(out, std::string("\0\x98", 2));

    const std::string bytes = out.str();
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
    EXPECT_EQ(bytes.substr(16, 36), "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(bytes.substr(56, 36), "00000000-0000-0000-0000-000000000000");
    ByteReader reader(bytes);
    EXPECT_EQ(reader.readPoint(), (SpacePoint{1.5f, -2, 1e30f}));
    EXPECT_EQ(reader.readId(), id);
    EXPECT_TRUE(reader.readId().isNull());
    EXPECT_TRUE(reader.readId().isNull()); // an empty text
    EXPECT_TRUE(reader.atEnd());
}

TEST(Binary, CountsThatTheBytesLeftCannotHoldAreRefused)
{
    const auto countThenBytes = [](std::int32_t count, std::size_t following) {
        std::ostringstream out;
        writeInt32(out, count);
        writeBytes(out, std::string(following, '\0'));
        return out.str();
    };
    struct Case
    {
        std::int32_t count;
        std::size_t elementSize;
        std::size_t following;
        bool accepted;
    };
    for (const Case& c :
         {Case{3, 4, 12, true}, Case{3, 4, 11, false}, Case{0, 4, 0, true}, Case{-1, 4, 100, false},
          Case{std::numeric_limits<std::int32_t>::max(), 12, 100, false}, Case{5, 0, 0, true}}) {
        ByteReader reader(countThenBytes(c.count, c.following));
        if (c.accepted)
            EXPECT_EQ(reader.readCount(c.elementSize), static_cast<std::size_t>(c.count));
        else
            EXPECT_THROW(reader.readCount(c.elementSize), MException) << c.count << " " << c.following;
    }
}

} // namespace
} // namespace kv
