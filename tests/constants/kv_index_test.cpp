/*
 * Checks the two maps that turn stored bytes into characters and back. Bytes from 0x21 to 0x7A and
 * from 0x84 to 0x9F are kept with their own value as the character code; others have no entry.
 */
#include "constants/kv_index.h"

#include <gtest/gtest.h>

#include <optional>

namespace kv {
namespace {

TEST(KVIndex, KeepsExactlyTheTwoRunsOfCodes)
{
    // The runs hold 90 and 28 codes, which makes 118.
    EXPECT_EQ(kKVIndexCodeMap.size(), 118u);
    struct Case
    {
        int byte;
        bool kept;
    };
    // The cases sit on both sides of each edge, since a shifted limit would show there first.
    const Case cases[] = {
        {0x00, false}, {0x20, false}, {0x21, true}, {0x41, true}, {0x7A, true},  {0x7B, false},
        {0x83, false}, {0x84, true},  {0x95, true}, {0x9F, true}, {0xA0, false}, {0xFF, false},
    };
    for (const auto& c : cases) {
        const auto found = kKVIndexCodeMap.find(static_cast<std::uint8_t>(c.byte));
        ASSERT_EQ(found != kKVIndexCodeMap.end(), c.kept) << c.byte;
        if (c.kept) {
            EXPECT_EQ(found->second, static_cast<wchar_t>(c.byte)) << c.byte;
        }
    }
}

// Turns a miss into an empty optional, so a dropped character cannot be confused with a byte
// value.
std::optional<int> byteOf(wchar_t character)
{
    const auto found = kKVIndexByteMap.find(character);
    return found == kKVIndexByteMap.end() ? std::nullopt : std::optional<int>(found->second);
}

TEST(KVIndex, WritesEachKeptCharacterAsTheByteOfItsCode)
{
    EXPECT_EQ(kKVIndexByteMap.size(), 118u);
    EXPECT_EQ(byteOf(L'A'), 0x41);
    EXPECT_EQ(byteOf(L'z'), 0x7A);
    EXPECT_EQ(byteOf(L'\u0084'), 0x84);
    EXPECT_EQ(byteOf(L'\u009F'), 0x9F);
    // U+2022 must not be cut to its low byte: that would be 0x22, which lies in the first run.
    for (const wchar_t dropped : {L' ', L'{', L'\u0083', L'\u00A0', L'Г', L'\u2022'})
        EXPECT_EQ(byteOf(dropped), std::nullopt) << static_cast<int>(dropped);
}

TEST(KVIndex, EveryKeptCharacterSurvivesWritingAndReading)
{
    // Both directions are needed: one alone would not notice a surplus entry in the other map.
    for (const auto& [byte, character] : kKVIndexCodeMap)
        EXPECT_EQ(kKVIndexByteMap.at(character), byte);
    for (const auto& [character, byte] : kKVIndexByteMap)
        EXPECT_EQ(kKVIndexCodeMap.at(byte), character);
}

} // namespace
} // namespace kv
