/*
 * Runs the converter program on compound files built in memory and checks its exit code, its error
 * text and the column file it leaves in place of the old one. In the fixture, convert() saves the
 * bytes, runs the program and keeps the path and the errors; converted() reads that path back, so
 * it has to follow a convert() call. The inputs come in two layouts, one storage per row and one
 * stream of records. The last test calls the reader inside the test process to look at its two
 * message sinks apart.
 */
#include "constants/old_format.h"
#include "converters/layermigrator/old_column_file.h"
#include "model/strata/column_file.h"
#include "platform/files.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "support/compound_file_builder.h"
#include "support/converter_process.h"
#include "support/old_column_builder.h"
#include "support/old_record_builder.h"

#include <gtest/gtest.h>

#include <climits>

namespace kv {
namespace {

using test::columnVersionStream;
using test::compoundStorage;
using test::compoundStream;
using test::oldColumnFile;
using test::oldIndexPart;
using test::OldRecordBuilder;
using test::OldRow;
using test::oldRowStorage;
using test::oldStreamColumnFile;
using test::oldStreamRecord;

constexpr std::int32_t kBlack = 0;
// The lowest byte is 255, the next 199 and the third 177, which makes 11651071.
constexpr std::int32_t kColourOf13 = 255 | (199 << 8) | (177 << 16); // listed for 13 and for 19

class LayerMigrator : public testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so no test writes to a directory that
    // was not made.
    void SetUp() override { ASSERT_TRUE(home_.isValid()); }

    /// Puts `bytes` at the file `name` and runs the program on it without a display.
    int convert(const std::string& bytes, const QString& name = QStringLiteral("Песок.str"))
    {
        path_ = home_.filePath(name);
        saveFile(path_, bytes);
        // The program works on the file in place. Its exit code is 1 for a converted file and 0
        // for a refused one, the reverse of the usual convention.
        const test::ConverterExit exit = test::runConverterProgram(QStringLiteral(KV_LAYERMIGRATOR), path_);
        errors_ = exit.errors;
        return exit.code;
    }

    // Reads the disk again at each call, so it shows what the program wrote and not what convert()
    // was given.
    Ref<DBStratigraphicColumn> converted() const { return readStratigraphicColumn(path_, readFile(path_)); }

    QTemporaryDir home_;
    QString path_;
    QString errors_;
};

// Ground and feature code both mean none here, and the background code is 777 beside a listed
// colour. So the result depends on the layout: 777 stays for row storages, while the record stream
// turns it into 13.
const OldRow kSand{"\x41\xC0", "WMF1", 0, 777, kColourOf13, 777, "HATCH"};
const OldRow kClay{"B", "", 12, 3, kBlack, 21, ""};
// The two ways to say none are swapped against kSand, and the code 31 stands although the colour
// is the listed one.
const OldRow kLoam{"C", "P", 777, 0, kColourOf13, 31, "H2"};

TEST_F(LayerMigrator, ConvertsTheRowStoragesBelowTheCountInIndexOrder)
{
    for (const bool archive : {false, true}) {
        SCOPED_TRACE(archive ? "format 1.02" : "format 1.00");
        // Row 1 is missing, and row 2 comes first in the storage. (A row beyond the count is
        // damage: see the damaged names.)
        const std::string file =
            oldColumnFile(columnVersionStream(archive ? 102 : 100, 3),
                          {oldRowStorage(2, kLoam, archive), oldRowStorage(0, kSand, archive)});
        // The count says 3 and rows 0 and 2 are there; the gap must neither fail the conversion
        // nor leave an empty record.
        ASSERT_EQ(convert(file), 1) << errors_.toStdString();
        EXPECT_TRUE(errors_.isEmpty()) << errors_.toStdString();
        const auto column = converted();
        ASSERT_EQ(column->getRecords().size(), 2u);
        const auto& sand = column->getRecords()[0];
        EXPECT_EQ(sand.index.picture, std::vector<std::uint8_t>({'W', 'M', 'F', '1'}));
        EXPECT_EQ(sand.groundCode, 999) << "0 means none";
        EXPECT_EQ(sand.featureCode, 999) << "777 means none";
        EXPECT_EQ(sand.backgroundCode, 777) << "no colour fallback before format 1.03";
        EXPECT_EQ(sand.hatchPicture, std::vector<std::uint8_t>({'H', 'A', 'T', 'C', 'H'}));
        const auto& loam = column->getRecords()[1];
        EXPECT_EQ(loam.groundCode, 999);
        EXPECT_EQ(loam.featureCode, 999);
        EXPECT_EQ(loam.backgroundCode, 31);
    }
}

TEST_F(LayerMigrator, WritesTheIndexBytesAndTheNameAsTheyStand)
{
    ASSERT_EQ(convert(oldColumnFile(columnVersionStream(100, 1), {oldRowStorage(0, kSand, false)})), 1);
    const std::string written = readFile(path_);
    // Header, the name "Песок.str" in Windows-1251, one record: its leading 1, then the first text.
    const std::string name = "\xCF\xE5\xF1\xEE\xEA.str";
    // The explicit length 16 keeps the zero after the 15 characters; without it the string would
    // end before that zero.
    const std::string expected =
        std::string("StratigraphicDB\0", 16) + OldRecordBuilder().int32(101).data() +
        OldRecordBuilder().rawText(name).int32(1).int32(1).rawText(kSand.firstText).data();
    EXPECT_EQ(written.substr(0, expected.size()), expected);
}

TEST_F(LayerMigrator, ARowWithoutItsGroundPartHasNoCodes)
{
    // The last argument leaves out the ground part, so the 12 and 3 of kClay never reach the file
    // and both codes become 999. The background code 21 is stored apart from them and survives.
    ASSERT_EQ(convert(oldColumnFile(columnVersionStream(102, 1), {oldRowStorage(0, kClay, true, false)})), 1);
    const auto column = converted();
    ASSERT_EQ(column->getRecords().size(), 1u);
    EXPECT_EQ(column->getRecords()[0].groundCode, 999);
    EXPECT_EQ(column->getRecords()[0].featureCode, 999);
    EXPECT_EQ(column->getRecords()[0].backgroundCode, 21);
}

TEST_F(LayerMigrator, ConvertsTheRecordStreamWithTheColourFallback)
{
    // Its colour is not in the list, so the fallback finds nothing and the background code stays
    // 777.
    const OldRow unknownColour{"D", "", 5, 6, 0x010203, 777, ""};
    ASSERT_EQ(convert(oldStreamColumnFile(3, oldStreamRecord(kSand) + oldStreamRecord(kClay) +
                                                 oldStreamRecord(unknownColour))),
              1)
        << errors_.toStdString();
    const auto column = converted();
    ASSERT_EQ(column->getRecords().size(), 3u);
    EXPECT_EQ(column->getRecords()[0].backgroundCode, 13) << "a colour listed twice keeps its first code";
    EXPECT_EQ(column->getRecords()[0].hatchPicture, std::vector<std::uint8_t>({'H', 'A', 'T', 'C', 'H'}));
    EXPECT_EQ(column->getRecords()[1].backgroundCode, 21) << "a code of its own stays";
    EXPECT_EQ(column->getRecords()[1].groundCode, 12);
    EXPECT_EQ(column->getRecords()[2].backgroundCode, 777);
    EXPECT_EQ(column->getRecords()[2].featureCode, 6);
}

TEST_F(LayerMigrator, WritesAnEmptyColumnWhenThereAreNoRecords)
{
    // The version stream promises 4 rows but the column storage is empty: missing rows are no
    // damage, even when all are missing.
    const std::string withoutData = test::buildCompoundFile(
        {compoundStream(L"Version_CLF", columnVersionStream(100, 4)), compoundStorage(L"Storage_CLF", {})});
    for (const std::string& file : {oldStreamColumnFile(0, ""), withoutData}) {
        ASSERT_EQ(convert(file), 1) << errors_.toStdString();
        EXPECT_TRUE(converted()->getRecords().empty());
    }
}

TEST_F(LayerMigrator, AColumnThatIsASymbolicLinkIsConvertedInTheFileItNames)
{
    const QString archive = home_.filePath(QStringLiteral("Архив"));
    ASSERT_TRUE(QDir().mkpath(archive));
    const QString target = archive + QStringLiteral("/Песок.str");
    saveFile(target, oldStreamColumnFile(2, oldStreamRecord(kSand) + oldStreamRecord(kClay)));
    path_ = home_.filePath(QStringLiteral("Песок.str"));
    ASSERT_TRUE(QFile::link(target, path_));

    // The program is run directly, because convert() would first save bytes at path_, which is the
    // link here.
    const test::ConverterExit exit = test::runConverterProgram(QStringLiteral(KV_LAYERMIGRATOR), path_);
    ASSERT_EQ(exit.code, 1) << exit.errors.toStdString();
    EXPECT_EQ(QFileInfo(path_).symLinkTarget(), target) << "the link stays";
    EXPECT_EQ(readStratigraphicColumn(target, readFile(target))->getRecords().size(), 2u);
    // Hidden files are listed too, so a temporary file left behind under a dotted name would be
    // seen.
    EXPECT_EQ(QDir(archive).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Песок.str")});
    EXPECT_EQ(QDir(home_.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Песок.str")});
}

TEST_F(LayerMigrator, AFileItCannotConvertIsLeftAsItWas)
{
    const std::string rows = OldRecordBuilder().int32(0).data();
    // Two bytes are missing at the end of the index part, so the picture is shorter than the size
    // stored for it.
    std::string cutPicture = oldIndexPart(kSand, false);
    cutPicture.resize(cutPicture.size() - 2);
    const std::string badPicture = OldRecordBuilder()
                                       .bytes(oldIndexPart({"", "", 0, 0, 0, 0, ""}, false).substr(0, 44))
                                       .int32(-1)
                                       .data();
    struct Case
    {
        const char* what;
        std::string bytes;
        std::wstring message;
        QString name = QStringLiteral("old.STR");
    };
    // Wraps one index stream as row 0 of a version 100 file with a count of 1, so that the damage
    // lies in the index bytes alone.
    const auto withIndex = [](const std::string& index) {
        return oldColumnFile(
            columnVersionStream(100, 1),
            {compoundStorage(L"CLF_DATA_0",
                             {compoundStorage(L"NAME_CLASSF", {compoundStream(L"NAME_CLASSF", index)})})});
    };
    // Cut in half, it is no compound document; whole, it is refused for the name old.STR.old
    // alone.
    const std::string good = oldStreamColumnFile(1, oldStreamRecord(kSand));
    const Case cases[] = {
        {"no compound document", "StratigraphicDB", kOldColumnNotCompoundError},
        {"cut compound document", good.substr(0, good.size() / 2), kOldColumnNotCompoundError},
        {"another identifier", oldColumnFile(columnVersionStream(103, 0, 1), {}), kOldColumnIdentifierError},
        {"version 101", oldColumnFile(columnVersionStream(101, 0), {}), kOldColumnVersionError},
        {"short version stream", oldColumnFile(columnVersionStream(100, 0).substr(0, 12), {}),
         kOldColumnDamagedError},
        {"a huge count of stream records", oldStreamColumnFile(INT_MAX, oldStreamRecord(kSand)),
         kOldColumnDamagedError},
        {"a cut stream record", oldStreamColumnFile(1, oldStreamRecord(kSand).substr(0, 60)),
         kOldColumnDamagedError},
        {"a cut index picture", withIndex(cutPicture), kOldColumnDamagedError},
        {"a negative picture size", withIndex(badPicture), kOldColumnDamagedError},
        {"no version stream", test::buildCompoundFile({compoundStorage(L"Storage_CLF", {})}),
         kInvalidColumnError},
        {"no column storage",
         test::buildCompoundFile({compoundStream(L"Version_CLF", columnVersionStream(100, 0))}),
         kInvalidColumnError},
        {"the copy of an older file", good, kInvalidColumnError, QStringLiteral("old.STR.old")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(convert(c.bytes, c.name), 0);
        EXPECT_TRUE(errors_.contains(QString::fromStdWString(c.message))) << errors_.toStdString();
        EXPECT_EQ(readFile(path_), c.bytes);
        EXPECT_EQ(QDir(home_.path()).entryList(QDir::Files).size(), 1) << "no other file";
        // The cases share one directory. Without the removal, old.STR would still lie beside
        // old.STR.old in the last case and the count of files would be 2.
        QFile::remove(path_);
    }
}

} // namespace
} // namespace kv

namespace kv {
namespace {

TEST(LayerMigratorReader, TellsAFileThatIsNoCompoundDocumentUnderItsOwnSinkAlone)
{
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("Песок.STR"));
    saveFile(path, "StratigraphicDB");
    std::vector<std::wstring> told;
    std::vector<std::wstring> reported;
    // The first call binds the sink for this one message and gives back the reader, which takes
    // the path and the general sink. An empty writer means that nothing is to be written.
    const auto writer = oldColumnFileReader([&](const std::wstring& m) { told.push_back(m); })(
        path, [&](const std::wstring& m) { reported.push_back(m); });
    EXPECT_FALSE(writer);
    EXPECT_EQ(told, std::vector<std::wstring>{kOldColumnNotCompoundError});
    EXPECT_TRUE(reported.empty());
}

} // namespace
} // namespace kv
