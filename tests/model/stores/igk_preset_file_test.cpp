/*
 * Checks the preset file from its bytes up to the user's own copy on disk. The first tests build a
 * file in memory, compare or alter single bytes, and read it back through the factory. The fixture
 * tests then work in a temporary folder, where the writer replaces an existing file, the loader
 * tells other kinds of files from damaged ones, and openUserIgkPresets copies the installed file
 * on first use. Several tests depend on fixed byte offsets into the file made from kPresets, so
 * changing its first preset or the layout means recomputing them.
 */
#include "base/mexception.h"
#include "model/stores/igk_preset_file.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/file_size_limit.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sstream>
#include <stdexcept>
#include <sys/resource.h>

namespace kv {
namespace {

/// Presets with what only a file can bring: a type and a kind the program does not know, a flag
/// byte other than 1, and an empty column list.
const IgkPresets kPresets{
    {L"Моя",
     {.active = true,
      .kind = IgkPresetKind::User,
      .columns = {{IgkColumnType::Depth, false, true}, {static_cast<IgkColumnType>(42), true, true}}}},
    {L"Пустая", {.active = false, .kind = static_cast<IgkPresetKind>(7), .columns = {}}},
    {L"Стандартная",
     {.active = false, .kind = IgkPresetKind::Standard, .columns = {{IgkColumnType::Ground}}}},
};

// The result may contain zero bytes, so it has to be handled by its length and not as a C string.
std::string presetFile(const IgkPresets& presets)
{
    std::ostringstream out;
    writeIgkPresetFile(out, presets);
    return out.str();
}

// Goes through the factory directly, without the file checks and the exception handling of
// loadIgkPresets.
IgkPresets readBack(const std::string& bytes)
{
    return DBFromIgkPresetFilev100Factory(QStringLiteral("igkPreset.dat"), bytes).create()->getPresets();
}

TEST(IgkPresetFile, RoundTripsUnknownTypesKindsAndBothFlags)
{
    const std::string bytes = presetFile(kPresets);
    EXPECT_EQ(readBack(bytes), kPresets);

    // The layout, byte by byte, for the first preset.
    EXPECT_EQ(bytes.substr(0, 20), std::string("IgkPresetDB\0\x64\0\0\0\x03\0\0\0", 20));
    // From byte 20: name length 3, one byte per letter of the name, the active flag at 27, the
    // kind at 28 and the column count 2 at 32. That is 16 bytes, so the columns start at 36.
    EXPECT_EQ(bytes.substr(20, 4 + 3 + 1 + 4 + 4),
              std::string("\x03\0\0\0\xCC\xEE\xFF\x01\x02\0\0\0\x02\0\0\0", 16));
    // A column takes 6 bytes, a 4-byte type and two flags. The second type is 0x2A, the unknown
    // type 42, which must be stored as it is.
    EXPECT_EQ(bytes.substr(36, 12), std::string("\x03\0\0\0\x00\x01\x2A\0\0\0\x01\x01", 12));
}

TEST(IgkPresetFile, AFlagByteOtherThanOneReadsAsSet)
{
    std::string bytes = presetFile(kPresets);
    // 20 + 4 for the length + 3 letters = 27.
    bytes[27] = '\x05'; // the active flag of "Моя"
    // The columns start at 36; 4 bytes of type and one flag come first, which gives 41.
    bytes[41] = '\x02'; // the excluded flag of its first column
    const IgkPresets presets = readBack(bytes);
    EXPECT_TRUE(presets.at(L"Моя").active);
    EXPECT_TRUE(presets.at(L"Моя").columns[0].excluded);
}

TEST(IgkPresetFile, AFileCutAtAnyByteIsRefused)
{
    const std::string bytes = presetFile(kPresets);
    // Tries all lengths below the full one, so a cut inside a number, a name or the last flag is
    // covered too.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        SCOPED_TRACE(size);
        const std::string cut = bytes.substr(0, size);
        if (size < kIgkPresetFileHeaderSize) {
            // Too short for its header: deliberately not an MException.
            EXPECT_THROW(readBack(cut), std::out_of_range);
        } else {
            EXPECT_THROW(readBack(cut), MException);
        }
    }
}

TEST(IgkPresetFile, CountsThatCannotFitAreRefusedBeforeReading)
{
    // -1 is caught by its sign. 1000000000 is a valid positive 32-bit value, so it can only be
    // refused by comparing it with what the file can hold.
    for (const std::int32_t count : {-1, 1000000000}) {
        std::string bytes = presetFile(kPresets);
        // Copies the count in the machine's byte order, which matches the file's low-byte-first
        // layout on little-endian machines.
        bytes.replace(16, 4, std::string(reinterpret_cast<const char*>(&count), 4));
        EXPECT_THROW(readBack(bytes), MException) << count;
        // Starts again from a good file, so that the column count is the one wrong value.
        bytes = presetFile(kPresets);
        bytes.replace(32, 4, std::string(reinterpret_cast<const char*>(&count), 4)); // columns of "Моя"
        EXPECT_THROW(readBack(bytes), MException) << count;
    }
}

// Gives each test its own folder with a valid preset file at path_. The installed and user paths
// are just names at this point; no file exists there until a test makes one.
class PresetFiles : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running without a usable folder.
        ASSERT_TRUE(home_.isValid());
        saveFile(path_, presetFile(kPresets));
    }

    /// The names in the folder; a temporary file left behind shows here.
    QStringList folderEntries() const
    {
        // Hidden files are listed as well, or a leftover whose name starts with a dot would go
        // unnoticed.
        return QDir(home_.filePath(QStringLiteral("igkPreset"))).entryList(QDir::Files | QDir::Hidden);
    }

    // Must stay declared before the paths: members are initialized in declaration order, and the
    // paths are built from this folder.
    QTemporaryDir home_;
    const QString path_ = home_.filePath(QStringLiteral("igkPreset/igkPreset.dat"));
    const QString installed_ = home_.filePath(QStringLiteral("installed/igkPreset/igkPreset.dat"));
    const QString user_ = home_.filePath(QStringLiteral("user/igkPreset/igkPreset.dat"));
};

TEST_F(PresetFiles, TheWriterReplacesTheFileWithTheStore)
{
    DBIgkPreset store(kPresets);
    store.removePreset(L"Пустая");
    IgkPresetFileWriter(&store, path_).write();
    EXPECT_EQ(loadIgkPresets(path_)->getPresets(), store.getPresets());
}

TEST_F(PresetFiles, TheWriterRefusesWithoutAStoreOrAFile)
{
    const DBIgkPreset store(kPresets);
    // Returns the message of the exception, or a fixed text if none came. Both returns must have
    // the same type for the lambda to compile, hence the explicit wstring.
    const auto messageOf = [](const auto& make) {
        try {
            make();
        } catch (const MException& e) {
            return e.getMessage();
        }
        return std::wstring(L"no exception");
    };
    // The constructor itself refuses; write() is never reached in either case.
    EXPECT_EQ(messageOf([&] { IgkPresetFileWriter(nullptr, path_); }), L"Недоступна база настроек для ИГК!");
    const QString absent = home_.filePath(QStringLiteral("absent/igkPreset.dat"));
    EXPECT_EQ(messageOf([&] { IgkPresetFileWriter(&store, absent); }),
              L"Нет файла установок ИГК.\nПроверьте правильность установки Kelvora!");
    // The writer replaces an existing file and must not create one in passing.
    EXPECT_FALSE(QFile::exists(absent));
}

TEST_F(PresetFiles, AFailedWriteRaisesAndLeavesTheOldFile)
{
    // Many presets, so the new file is larger than the system lets this process write (1 KiB).
    DBIgkPreset store;
    // An entry takes at least 36 bytes: 4 for the length, 11 for the name, 9 for flag, kind and
    // count, 12 for two columns. 200 of them exceed 7000 bytes, well over the limit of 1024.
    for (int i = 0; i < 200; ++i)
        store.addPreset(L"Настройка " + std::to_wstring(i), kPresets.at(L"Моя"));
    const IgkPresetFileWriter writer(&store, path_);

    bool threw = false;
    try {
        // Lives only inside the try block, so it is destroyed before the checks below read the
        // files.
        const test::FileSizeLimit limit(1024);
        writer.write();
    } catch (const MException&) {
        threw = true;
    }

    EXPECT_TRUE(threw);
    // The old content must be intact to the byte, and the folder check after it shows that no
    // partial file stayed behind.
    EXPECT_EQ(readFile(path_), presetFile(kPresets));
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("igkPreset.dat")});
}

TEST_F(PresetFiles, LoadingGivesNoStoreForAnotherKindOfFileAndMessagesForTheRest)
{
    EXPECT_EQ(loadIgkPresets(path_)->getPresets(), kPresets);

    const QString otherExtension = home_.filePath(QStringLiteral("igkPreset.bak"));
    saveFile(otherExtension, presetFile(kPresets));
    EXPECT_FALSE(loadIgkPresets(otherExtension));
    // The extension is matched without regard to case, so this name loads while the .bak copy with
    // the same bytes does not.
    const QString upperCase = home_.filePath(QStringLiteral("IGKPRESET.DAT"));
    saveFile(upperCase, presetFile(kPresets));
    EXPECT_TRUE(loadIgkPresets(upperCase));

    // A header with another name is not an error: the loader returns an empty reference and leaves
    // it to the caller to check.
    saveFile(path_, std::string("HatchDB\0\x64\0\0\0\0\0\0\0\0\0\0\0", 20));
    EXPECT_FALSE(loadIgkPresets(path_));

    struct Case
    {
        std::string bytes;
        std::wstring messageStart;
    };
    const Case cases[] = {
        {"IgkPreset", L"Неизвестная ошибка при чтении файла настроек ИГК!"},
        {presetFile(kPresets).substr(0, 30), L"Файл настроек ИГК повреждён: "},
    };
    for (const Case& c : cases) {
        saveFile(path_, c.bytes);
        try {
            loadIgkPresets(path_);
            ADD_FAILURE() << "read a damaged file";
        } catch (const MException& e) {
            EXPECT_TRUE(e.getMessage().starts_with(c.messageStart))
                << QString::fromStdWString(e.getMessage()).toStdString();
        }
    }
    EXPECT_THROW(loadIgkPresets(home_.filePath(QStringLiteral("absent.dat"))), MException);
}

TEST_F(PresetFiles, FirstUseCopiesTheInstalledFileAndLaterUseKeepsTheUsersOwn)
{
    // With neither file present the call fails and must not leave a user file, which a later call
    // would take for the user's own.
    EXPECT_THROW(openUserIgkPresets(installed_, user_), MException);
    EXPECT_FALSE(QFile::exists(user_));

    saveFile(installed_, presetFile(kPresets));
    const Ref<DBIgkPreset> first = openUserIgkPresets(installed_, user_);
    EXPECT_EQ(first->getPresets(), kPresets);
    EXPECT_EQ(readFile(user_), readFile(installed_));

    first->removePreset(L"Пустая");
    IgkPresetFileWriter(first.get(), user_).write();
    // The user file now exists, so it is read as it stands; copying again would bring the removed
    // preset back.
    EXPECT_EQ(openUserIgkPresets(installed_, user_)->getPresets(), first->getPresets());
    // Saving the user's presets must leave the installed file untouched.
    EXPECT_EQ(readFile(installed_), presetFile(kPresets));

    // The user's file is read even when the installed one is gone.
    QFile::remove(installed_);
    EXPECT_EQ(openUserIgkPresets(installed_, user_)->getPresets(), first->getPresets());
}

TEST(PresetFilePaths, TheUsersFileLiesInTheDataHomeAndTheInstalledOneBesideTheProgram)
{
    EXPECT_TRUE(userIgkPresetFilePath().endsWith(QStringLiteral("/kelvora/igkPreset/igkPreset.dat")));
    // The user path also ends in the tail expected of the installed one, so the endings alone
    // would not show that the two files are separate.
    EXPECT_NE(userIgkPresetFilePath(), installedIgkPresetFilePath());
    EXPECT_TRUE(installedIgkPresetFilePath().endsWith(QStringLiteral("/igkPreset/igkPreset.dat")));
}

} // namespace
} // namespace kv
