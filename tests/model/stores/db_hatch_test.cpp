/*
 * Writes pattern tables to bytes in memory, reads them back through the file factory, and then
 * repeats this with real files through loadHatchLibrary. The two levels fail differently: the
 * factory raises exceptions on damaged bytes, while the loader also returns an empty reference
 * when the file is of another kind.
 */
#include "base/mexception.h"
#include "model/stores/db_hatch.h"
#include "platform/files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

namespace kv {
namespace {

// The cast keeps the low byte, so values wrap: with seed 1, byte 36 is 253 and byte 37 is 260 -
// 256 = 4. Different seeds below 256 give masks that differ in all their bytes.
HatchMask patternOf(std::uint8_t seed)
{
    HatchMask mask{};
    for (std::size_t i = 0; i < mask.size(); ++i)
        mask[i] = static_cast<std::uint8_t>(seed + i * 7);
    return mask;
}

// The negative code checks that the sign survives writing and reading.
const HatchMasks kMasks{{8, patternOf(1)}, {33, patternOf(2)}, {-5, patternOf(3)}};

std::string hatchFile(const HatchMasks& masks)
{
    std::ostringstream out;
    writeHatchFile(out, masks);
    return out.str();
}

Ref<DBHatch> readBack(const std::string& bytes)
{
    return DBFromHatchFilev100Factory(QStringLiteral("hatch.dat"), bytes).create();
}

TEST(HatchLibrary, FindsEachPatternByItsGroundCode)
{
    const std::string bytes = hatchFile(kMasks);
    // 12 bytes of name and number, a 4-byte count, then three records of a 4-byte code and a
    // 128-byte mask: 412 bytes.
    EXPECT_EQ(bytes.size(), 12u + 4u + 3u * (4u + 128u));
    const Ref<DBHatch> hatch = readBack(bytes);
    EXPECT_EQ(hatch->getMasks(), kMasks);
    const IDBHatch& library = *hatch;
    ASSERT_NE(library.findMask(33), nullptr);
    EXPECT_EQ(*library.findMask(33), patternOf(2));
    EXPECT_EQ(library.findMask(27), nullptr);
    EXPECT_EQ(library.findMask(999), nullptr);
}

TEST(HatchLibrary, ADamagedFileIsRefused)
{
    const std::string bytes = hatchFile(kMasks);
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        SCOPED_TRACE(size);
        // Bytes that end inside the header raise the standard exception; later cuts raise
        // MException. A caller of the factory has to expect both.
        if (size < kHatchFileHeaderSize) {
            EXPECT_THROW(readBack(bytes.substr(0, size)), std::out_of_range);
        } else {
            EXPECT_THROW(readBack(bytes.substr(0, size)), MException);
        }
    }
    std::string negative = bytes;
    // The count starts at byte 12; four FF bytes make it -1.
    negative.replace(12, 4, "\xFF\xFF\xFF\xFF");
    EXPECT_THROW(readBack(negative), MException);
    // The number after the name is 0x63, or 99, here. The explicit length 16 is needed because the
    // literal contains zero bytes, at which a plain conversion would stop.
    EXPECT_THROW(readBack(std::string("HatchDB\0\x63\0\0\0\0\0\0\0", 16)), MException);
}

TEST(HatchLibrary, LoadingNeedsTheFileAndGivesNoStoreForAnotherKind)
{
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("hatch.dat"));
    try {
        loadHatchLibrary(path);
        ADD_FAILURE() << "loaded a missing file";
    } catch (const MException& e) {
        EXPECT_EQ(e.getMessage(), L"Нет файла штриховок.\nПроверьте правильность установки Kelvora!");
    }

    saveFile(path, hatchFile(kMasks));
    EXPECT_EQ(loadHatchLibrary(path)->getMasks(), kMasks);
    // The same valid bytes under another extension give an empty reference, so the file name takes
    // part in the choice as well as the content.
    const QString otherExtension = home.filePath(QStringLiteral("hatch.txt"));
    saveFile(otherExtension, hatchFile(kMasks));
    EXPECT_FALSE(loadHatchLibrary(otherExtension));

    saveFile(path, std::string("IgkPresetDB\0\x64\0\0\0", 16));
    EXPECT_FALSE(loadHatchLibrary(path));
    // These 7 bytes end inside the header. The loader reports that as an MException with its own
    // message, not as the out_of_range the factory raises.
    saveFile(path, "HatchDB");
    try {
        loadHatchLibrary(path);
        ADD_FAILURE() << "loaded a file shorter than its header";
    } catch (const MException& e) {
        EXPECT_EQ(e.getMessage(), L"Неизвестная ошибка при чтении файла штрихок!");
    }
}

} // namespace
} // namespace kv
