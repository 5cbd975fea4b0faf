#include "platform/binary.h"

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

} // namespace
} // namespace kv
