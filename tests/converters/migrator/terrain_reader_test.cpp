/*
 * Checks how readTerrainModel brings the terrain model of an old project into a DBProjectProxy:
 * the path from the header and the entities of the model file. Each test joins a header to a
 * model, either inline or inside an embedded RAR or package archive, and readTerrain wraps the
 * bytes in the storages the reader expects. Failures must surface as the one message for a damaged
 * project. Successful and failed unpacking alike must leave the current folder's contents
 * unchanged.
 */
#include "constants/old_format.h"
#include "converters/migrator/drawing_storages.h"
#include "model/entities/gl_line.h"
#include "platform/storage/archive_entry.h"
#include "platform/text.h"
#include "platform/workbook/package.h"

#include "old_drawings.h"

#include <gtest/gtest.h>

#include <cstring>

namespace kv {
namespace {

using test::compoundPair;
using test::compoundStorage;
using test::entityAs;
using test::int32Bytes;
using test::OldModelBuilder;
using test::ScratchCurrentFolder;
using test::sectionStorage;

const std::wstring kModelPath = L"C:\\Проекты\\рельеф.dwg";

/// A model file holding one line, in the layout of `version`.
std::string oneLineModel(int version)
{
    OldModelBuilder model;
    model.reals({0, 0, 0, 0, 0, 0, 0, 0}).int32(1).lineEntity(0, 0, 5, 5, 1).int32(0);
    // The older layout ends in 8 zero bytes and the later one in 12, so a reader that took the
    // wrong branch would be four bytes out.
    if (version < 102)
        model.bytes(int32Bytes({0})).int32(0); // two empty string lists (16-bit counts), no planes
    else
        model.int32(0).int32(0).int32(0);
    return model.data();
}

std::string header(int version, std::int32_t archiveKind)
{
    return test::terrainHeader(version, archiveKind, kModelPath);
}

DBProjectProxy readTerrain(int version, const std::string& data)
{
    // The version record and the data record sit side by side in the terrain storage. The 102
    // passed to the reader is the same for all cases, so only the version in the record varies.
    const CompoundStorage section = sectionStorage(
        {compoundStorage(kOldTerrainModelData, {compoundPair(kRecordVersionName, int32Bytes({version, 0})),
                                                compoundPair(kRecordDataName, data)})});
    DBProjectProxy project;
    readTerrainModel(section, project, 102);
    return project;
}

/// The user's own files of the names the older program used, which must survive a conversion.
void putUsersFiles(ScratchCurrentFolder& folder)
{
    for (const char* name : {"model.dat", "model.zip", "model.rar", "Rar.exe"})
        folder.put(QString::fromLatin1(name), QByteArray("the user's own ") + name);
}

TEST(TerrainReader, AnInlineModelFollowsTheHeaderOfTheOlderVersions)
{
    // Neither 0 nor -1 announces an archive in these versions, whereas 103 with kind 1 carries one
    // in the next test.
    const std::pair<int, std::int32_t> cases[] = {{100, 0}, {101, -1}, {103, 0}};
    for (const auto& [version, archiveKind] : cases) {
        const DBProjectProxy project =
            readTerrain(version, header(version, archiveKind) + oneLineModel(version));
        EXPECT_EQ(project.terrainModelFile, kModelPath) << version;
        ASSERT_EQ(project.terrainModelEntities.size(), 1u) << version;
        EXPECT_EQ(entityAs<GLLineDB>(project.terrainModelEntities, 0).getEnd(), (SpacePoint{5, 5, 0}));
    }
}

TEST(TerrainReader, EmbeddedArchivesAreUnpackedInMemoryLeavingTheFolderAlone)
{
    ScratchCurrentFolder folder;
    putUsersFiles(folder);
    // The listing is taken after the user's files are in place, so a file added or removed by the
    // reader would show.
    const QStringList before = folder.contents();
    struct Case
    {
        int version;
        std::int32_t archiveKind;
        std::string archive;
    };
    // Version 103 needs kind 1 for an archive, but 104 and 105 embed one whatever the kind says,
    // here 0 and 7. The name matches regardless of case and after either kind of slash, and
    // entries that precede the model are passed over.
    const Case cases[] = {
        {103, 1, test::buildStoredRar4({{"readme.txt", "x"}, {"Model\\MODEL.DAT", oneLineModel(103)}})},
        {104, 0, writePackageBytes({{"model.dat", oneLineModel(104)}})},
        // Only the last name component counts, so a path out of the folder reaches nothing.
        {105, 7, writePackageBytes({{"../../model.zip", "x"}, {"../../Model.Dat", oneLineModel(105)}})},
    };
    for (const Case& c : cases) {
        const DBProjectProxy project =
            readTerrain(c.version, header(c.version, c.archiveKind) + test::embeddedArchive(c.archive));
        EXPECT_EQ(project.terrainModelFile, kModelPath) << c.version;
        EXPECT_EQ(project.terrainModelEntities.size(), 1u) << c.version;
    }
    // An empty model file holds no records.
    const DBProjectProxy empty =
        readTerrain(104, header(104, 0) + test::embeddedArchive(writePackageBytes({{"model.dat", ""}})));
    // The path comes from the header, so it is set even when the model has nothing in it.
    EXPECT_EQ(empty.terrainModelFile, kModelPath);
    EXPECT_TRUE(empty.terrainModelEntities.empty());
    EXPECT_EQ(folder.contents(), before);
}

/// A stored RAR archive whose file head claims `size` unpacked bytes for its one file.
std::string rarClaiming(std::uint32_t size)
{
    const std::string name = "model.dat";
    std::string archive = test::buildStoredRar4({{name, oneLineModel(104)}});
    constexpr std::size_t kFileBlock = 7 + 13; // after the marker and the main block
    // The checksum (2 bytes), type (1), flags (2), head size (2) and packed size (4) come first,
    // which puts the unpacked size at 11 in the block and at 31 in the archive.
    std::memcpy(archive.data() + kFileBlock + 11, &size, sizeof size);
    // The checksum covers the head without its own two bytes: 32 - 2 + 9 for the name makes 39
    // bytes. It must be computed after the size is patched, or the head would fail its checksum
    // before the claim is looked at.
    const std::uint32_t headCrc = test::crc32Of(archive.substr(kFileBlock + 2, 30 + name.size())) & 0xFFFF;
    archive[kFileBlock] = static_cast<char>(headCrc & 0xFF);
    archive[kFileBlock + 1] = static_cast<char>(headCrc >> 8);
    return archive;
}

TEST(TerrainReader, MissingFilesBadArchivesAndHugeOutputAreDamage)
{
    // The claim alone is refused, before anything is unpacked.
    try {
        // The claim of 2147483647 bytes exceeds the limit of 1073741824. The archive reader is
        // called directly because readTerrain reports only the general damage message, which would
        // hide the cause.
        readArchiveFile(rarClaiming(0x7FFFFFFF), L"model.dat", std::size_t(1) << 30);
        ADD_FAILURE() << "the claim was not refused";
    } catch (const ArchiveDamage& damage) {
        EXPECT_NE(damage.getMessage().find(L"larger than allowed"), std::wstring::npos);
    }

    ScratchCurrentFolder folder;
    putUsersFiles(folder);
    const QStringList before = folder.contents();
    std::string cutModel = oneLineModel(104);
    // One byte less cuts into the last count, so a sound archive still delivers a damaged model.
    cutModel.pop_back();
    // The last two entries write the archive's length by hand: a negative one, and 1000 with only
    // five bytes behind it.
    const std::string damaged[] = {
        test::embeddedArchive(writePackageBytes({{"../model.txt", oneLineModel(104)}})),
        test::embeddedArchive(test::buildStoredRar4({{"model.dat", oneLineModel(104)}}, true)),
        test::embeddedArchive(rarClaiming(0x7FFFFFFF)),
        test::embeddedArchive("no archive at all"),
        test::embeddedArchive(writePackageBytes({{"model.dat", cutModel}})),
        int32Bytes({-1}),
        int32Bytes({1000}) + "short",
    };
    for (const std::string& data : damaged) {
        try {
            readTerrain(104, header(104, 0) + data);
            ADD_FAILURE() << "no damage";
        } catch (const KVException& failure) {
            EXPECT_EQ(failure.getMessage(), kOldProjectDamagedError);
        }
    }
    EXPECT_EQ(folder.contents(), before);
}

TEST(TerrainReader, OtherVersionsAreNamedAndLeftOut)
{
    // These lie just outside 100 to 105. The data itself is a valid model of version 100, so the
    // version number alone makes the reader leave it out, with a note on standard error and no
    // exception.
    for (const int version : {99, 106}) {
        testing::internal::CaptureStderr();
        const DBProjectProxy project = readTerrain(version, header(100, 0) + oneLineModel(100));
        EXPECT_NE(testing::internal::GetCapturedStderr().find("STORAGE_DIGIT_TERR_MODEL_DATA"),
                  std::string::npos);
        EXPECT_TRUE(project.terrainModelFile.empty());
        EXPECT_TRUE(project.terrainModelEntities.empty());
    }
}

} // namespace
} // namespace kv
