#include "base/mexception.h"
#include "platform/binary.h"
#include "platform/files.h"
#include "platform/text.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/file_size_limit.h"
#include "support/small_disk.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace kv {
namespace {

class SafeSave : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        path_ = home_.filePath(QStringLiteral("Участок.KVR"));
        saveFile(path_, oldContent_);
    }

    /// The names in the folder; a temporary file left behind shows here.
    QStringList folderEntries() const { return QDir(home_.path()).entryList(QDir::Files | QDir::Hidden); }

    void expectOldFileWhole() const
    {
        EXPECT_EQ(readFile(path_), oldContent_);
        EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("Участок.KVR")});
    }

    QTemporaryDir home_;
    QString path_;
    const std::string oldContent_ = std::string("KelvoraData\0", 12) + "old project";
};

TEST_F(SafeSave, ReplacesTheFileWhole)
{
    const std::string content(100000, 'x');
    saveFile(path_, content);
    EXPECT_EQ(readFile(path_), content);
    saveFile(path_, "");
    EXPECT_EQ(readFile(path_), "");
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("Участок.KVR")});
}

TEST_F(SafeSave, CreatesAMissingFolder)
{
    const QString nested = home_.filePath(QStringLiteral("kelvora/igkPreset/igkPreset.dat"));
    saveFileWith(nested, [](std::ostream& out) { writeSizedString(out, L"Колонка"); });
    EXPECT_EQ(ByteReader(readFile(nested)).readSizedString(), L"Колонка");
}

TEST_F(SafeSave, AWriterThatFailsPartWayLeavesTheOldFile)
{
    const auto failingWriter = [](std::ostream& out) {
        out << std::string(5000, 'n');
        throw MException(L"Ошибка записи");
    };
    EXPECT_THROW(saveFileWith(path_, failingWriter), MException);
    expectOldFileWhole();
}

TEST_F(SafeSave, AFailedWriteToDiskLeavesTheOldFile)
{
    // The system refuses to let any file of this process grow past 1 KiB, so the write of the new
    // content fails part way, as on a full disk. The limit holds for root as well. A short content
    // fails only when the file's buffer is flushed, a long one already while it is written.
    for (const std::size_t size : {std::size_t(1) << 20, std::size_t(4096)}) {
        SCOPED_TRACE(size);
        bool threw = false;
        try {
            const test::FileSizeLimit limit(1024);
            saveFile(path_, std::string(size, 'n'));
        } catch (const MException& e) {
            threw = true;
            EXPECT_NE(e.getMessage().find(L"Участок.KVR"), std::wstring::npos);
        }
        EXPECT_TRUE(threw);
        expectOldFileWhole();
    }
}

TEST_F(SafeSave, TheNextSaveTakesOverWhatAKilledSaveLeftUnderThePendingName)
{
    // A save killed after naming its whole new file and before the rename leaves that file; the
    // next save replaces it, and the pending name is hidden, in the file's own folder.
    const QString pending = pendingSaveName(path_);
    EXPECT_EQ(pending, home_.filePath(QStringLiteral(".Участок.KVR.saving")));
    saveFile(pending, "the new project of a killed save");
    saveFile(path_, "saved again");
    EXPECT_EQ(readFile(path_), "saved again");
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("Участок.KVR")});
}

TEST_F(SafeSave, WhereFilesCannotBeUnnamedThePendingFileIsWrittenAndNothingIsLeft)
{
    // Over an empty /proc of its own the system offers no way to name a file written unnamed.
    const auto wrong = test::onSmallDisk(QStringLiteral("/proc"), 1, [this]() -> std::string {
        saveFile(path_, "new");
        if (readFile(path_) != "new")
            return "the new content was not saved";
        try {
            const test::FileSizeLimit limit(1024);
            saveFile(path_, std::string(4096, 'n'));
            return "a save cut short passed";
        } catch (const MException&) {
        }
        if (readFile(path_) != "new")
            return "a save cut short changed the file";
        return folderEntries().join(QLatin1Char(' ')).toStdString();
    });
    if (!wrong)
        GTEST_SKIP() << "a file system of the test's own needs root";
    EXPECT_EQ(*wrong, "Участок.KVR");
}

TEST_F(SafeSave, KeepsThePermissionsOfTheFileItReplaces)
{
    ASSERT_TRUE(QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    saveFile(path_, "new");
    const QFile::Permissions userFlags = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    EXPECT_EQ(QFile::permissions(path_) & ~userFlags,
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
}

TEST_F(SafeSave, AFolderThatCannotBeMadeIsAnError)
{
    const QString underAFile = path_ + QStringLiteral("/inner.dat");
    EXPECT_THROW(saveFile(underAFile, "data"), MException);
    expectOldFileWhole();
}

TEST(ReadFile, AMissingFileIsAnError)
{
    QTemporaryDir home;
    EXPECT_THROW(readFile(home.filePath(QStringLiteral("absent.dat"))), MException);
}

TEST(ByteReaderTest, ReadsLittleEndianFields)
{
    ByteReader reader(std::string("\x7F\x01\x02\x03\x04\xFE\xFF\xFF\xFF", 9));
    EXPECT_EQ(reader.readByte(), 0x7F);
    EXPECT_EQ(reader.readUInt32(), 0x04030201u);
    EXPECT_EQ(reader.readInt32(), -2);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_THROW(reader.readByte(), MException);
}

TEST(ByteReaderTest, ACountPastTheEndOfTheFileIsAnError)
{
    struct Case
    {
        std::string bytes;
        bool readable;
    };
    const Case cases[] = {
        {std::string("\x03\0\0\0abc", 7), true},
        {std::string("\x04\0\0\0abc", 7), false},
        {std::string("\xFF\xFF\xFF\xFF"
                     "abc",
                     7),
         false}, // negative as a signed count
        {std::string("\0\0\0\x7F", 4), false},
        {std::string("\x01\0\0", 3), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "case #" << (&c - cases));
        ByteReader reader(c.bytes);
        if (c.readable) {
            EXPECT_EQ(reader.readSizedString(), L"abc");
        } else {
            EXPECT_THROW(reader.readSizedString(), MException);
        }
    }
    ByteReader reader(std::string("abc"));
    EXPECT_THROW(reader.readBytes(4), MException);
    EXPECT_EQ(reader.readBytes(3), "abc");
}

TEST(OldCopy, OnlyTheLastSuffixGivesWayToOld)
{
    QTemporaryDir home;
    const struct
    {
        const char* file;
        const char* copy;
    } cases[] = {
        {"Участок.2019.KVR", "Участок.2019.old"},
        {"X.2019.KVR", "X.2019.old"},
        {"X.2020.KVR", "X.2020.old"}, // not "X.old1" beside the copy of X.2019
        {"Колонка.STR", "Колонка.old"},
        {"Без расширения", "Без расширения.old"},
    };
    for (const auto& c : cases) {
        const QString path = home.filePath(QString::fromUtf8(c.file));
        const std::string bytes = std::string("bytes of ") + c.file;
        saveFile(path, bytes);
        EXPECT_EQ(makeOldCopy(path), home.filePath(QString::fromUtf8(c.copy))) << c.file;
        EXPECT_EQ(readFile(home.filePath(QString::fromUtf8(c.copy))), bytes) << c.file;
    }
}

} // namespace
} // namespace kv
