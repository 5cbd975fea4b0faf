/*
 * Reads single files out of ZIP and RAR archives held in memory and checks the three possible
 * outcomes: the file's bytes, nothing when no file has that name, and ArchiveDamage when the
 * archive cannot be relied on. The archives are built in memory too, with the same content in both
 * formats, so one loop puts the same questions to each.
 */
#include "platform/storage/archive_entry.h"

#include "platform/workbook/package.h"

#include <QDir>

#include "support/rar_builder.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

// Well above the model's size, so only the test that passes 1000 instead meets the limit.
constexpr std::size_t kLimit = 1 << 20;

std::string modelBytes()
{
    // Gives 13890 bytes: 10 numbers of two characters with their semicolon, 90 of three, 900 of
    // four and 2000 of five.
    std::string bytes;
    for (int i = 0; i < 3000; ++i)
        bytes += std::to_string(i) + ";";
    return bytes;
}

struct Archive
{
    const char* label;
    std::string bytes;
};

/// The same three files as ZIP and as RAR 4, the model file in a folder and in capitals.
std::vector<Archive> archives()
{
    const std::string model = modelBytes();
    return {
        {"zip",
         writePackageBytes({{"readme.txt", "x"}, {"../../out/MODEL.DAT", model}, {"model.dat.bak", "y"}})},
        {"rar",
         test::buildStoredRar4({{"readme.txt", "x"}, {"..\\out\\Model.Dat", model}, {"model.dat.bak", "y"}})},
    };
}

TEST(ArchiveFile, UnpacksTheFileOfThatNameInMemoryAlone)
{
    // Listed before and after the reads, so a file unpacked into the working directory would show
    // up.
    const QStringList before = QDir::current().entryList(QDir::AllEntries | QDir::Hidden);
    for (const Archive& archive : archives()) {
        // The entry is found by the last part of its path, without regard to case or to the kind
        // of slash; "model.dat.bak" must not match.
        EXPECT_EQ(readArchiveFile(archive.bytes, L"model.dat", kLimit), modelBytes()) << archive.label;
        EXPECT_EQ(readArchiveFile(archive.bytes, L"README.TXT", kLimit), std::optional<std::string>("x"))
            << archive.label;
        EXPECT_FALSE(readArchiveFile(archive.bytes, L"profile.dat", kLimit)) << archive.label;
        EXPECT_FALSE(readArchiveFile(archive.bytes, L"out", kLimit)) << archive.label; // a folder is no file
    }
    EXPECT_EQ(QDir::current().entryList(QDir::AllEntries | QDir::Hidden), before);
}

TEST(ArchiveFile, AFileBeyondTheLimitOrWithABadChecksumIsDamage)
{
    for (const Archive& archive : archives())
        EXPECT_THROW(readArchiveFile(archive.bytes, L"model.dat", 1000), ArchiveDamage) << archive.label;
    ASSERT_EQ(test::crc32Of("123456789"), 0xCBF43926u); // the check value of CRC-32
    const std::string broken = test::buildStoredRar4({{"model.dat", modelBytes()}}, true);
    EXPECT_THROW(readArchiveFile(broken, L"model.dat", kLimit), ArchiveDamage);
    std::string zip = writePackageBytes({{"model.dat", modelBytes()}});
    zip[zip.size() / 2] ^= 0x55; // inside the deflated data
    EXPECT_THROW(readArchiveFile(zip, L"model.dat", kLimit), ArchiveDamage);
}

TEST(ArchiveFile, NoArchiveAndCutArchivesGiveDamageOrNothingNeverWrongBytes)
{
    for (const std::string& bytes :
         {std::string(), std::string("not an archive at all"), std::string(100, '\0')})
        EXPECT_THROW(readArchiveFile(bytes, L"model.dat", kLimit), ArchiveDamage);
    for (const Archive& archive : archives())
        for (std::size_t length = 1; length < archive.bytes.size(); length += 211) {
            // Three outcomes are accepted for a cut archive: damage, no such file, or the complete
            // model. A shortened model returned as if it were whole fails the test.
            try {
                const auto read = readArchiveFile(archive.bytes.substr(0, length), L"model.dat", kLimit);
                if (read) {
                    EXPECT_EQ(*read, modelBytes()) << archive.label << " cut at " << length;
                }
            } catch (const ArchiveDamage&) {
            }
        }
}

} // namespace
} // namespace kv
