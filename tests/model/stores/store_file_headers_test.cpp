/*
 * Feeds byte strings to the two header checks, which report whether magic text and version match
 * and advance the caller's offset. A wrong header gives false, while too few bytes throw
 * std::out_of_range.
 */
#include "model/stores/db_hatch.h"
#include "model/stores/igk_preset_file.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kv {
namespace {

TEST(StoreFileHeaders, CheckMagicAndVersionAndMovePastTheHeader)
{
    struct Case
    {
        std::string bytes;
        bool isHatch;
        bool isPreset;
    };
    // The lengths are explicit because the strings contain zero bytes. The case ending in 0x01
    // shows that the high byte of the version counts too.
    const Case cases[] = {
        {std::string("HatchDB\0\x64\0\0\0", 12), true, false},
        {std::string("HatchDBX\x64\0\0\0", 12), true, false}, // the byte after the text is not checked
        {std::string("HatchDB\0\x65\0\0\0", 12), false, false},
        {std::string("HatchDb\0\x64\0\0\0", 12), false, false},
        {std::string("IgkPresetDB\0\x64\0\0\0", 16), false, true},
        {std::string("IgkPresetDB\0\x64\0\0\x01", 16), false, false},
        {std::string("KelvoraData\0\x68\0\0\0", 16), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        // Two leading bytes prove that reading starts at the offset: 2 + 12 = 14 for a hatch
        // header, 2 + 16 = 18 for a preset header, matched or not.
        const std::string bytes = "xx" + c.bytes;
        std::size_t offset = 2;
        EXPECT_EQ(isHatchFileHeader(bytes, offset), c.isHatch);
        EXPECT_EQ(offset, 14u);
        offset = 2;
        if (c.bytes.size() < kIgkPresetFileHeaderSize) {
            EXPECT_THROW(isIgkPresetFileHeader(bytes, offset), std::out_of_range);
        } else {
            EXPECT_EQ(isIgkPresetFileHeader(bytes, offset), c.isPreset);
            EXPECT_EQ(offset, 18u);
        }
    }
    // From offset 1 only 11 of the 12 bytes remain.
    std::size_t offset = 1;
    EXPECT_THROW(isHatchFileHeader(std::string("HatchDB\0\x64\0\0\0", 12), offset), std::out_of_range);
}

} // namespace
} // namespace kv
