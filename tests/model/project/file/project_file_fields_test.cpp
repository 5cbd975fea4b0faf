/*
 * Checks the parts of saving and loading one at a time: the header check, the index text, the path
 * a project is saved to and the backup copy. The header and text tests work on byte strings in
 * memory, while the path and backup tests use a temporary home folder. Refusals come in two kinds:
 * std::out_of_range for a header that is too short and MException for a save target that is not
 * accepted.
 */
#include "model/project/file/project_file_fields.h"

#include "base/mexception.h"
#include "model/project/file/project_save_target.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

namespace kv {
namespace {

std::string header(std::string_view magic, std::int32_t version)
{
    std::ostringstream out;
    writeBytes(out, magic);
    writeInt32(out, version);
    return out.str();
}

TEST(ProjectHeader, IsTheMagicAndVersion104)
{
    // The offset is set back to 0 before each further call because the check moves it behind the
    // header: 12 bytes of magic and 4 of version make 16.
    std::size_t offset = 0;
    EXPECT_TRUE(isCurrentProjectHeader(header(kProjectFileMagic, 104) + "rest", offset));
    EXPECT_EQ(offset, 16u);
    // The byte after the eleven letters is not looked at.
    offset = 0;
    EXPECT_TRUE(isCurrentProjectHeader(header("KelvoraData!", 104), offset));
    offset = 0;
    EXPECT_FALSE(isCurrentProjectHeader(header(kProjectFileMagic, 103), offset));
    offset = 0;
    // The explicit length keeps the zero byte, at which a plain literal would end.
    EXPECT_FALSE(isCurrentProjectHeader(header(std::string_view("KelvoraDatb\0", 12), 104), offset));
}

TEST(ProjectHeader, TooShortIsNotTheSystemsFailure)
{
    const std::string full = header(kProjectFileMagic, 104);
    for (std::size_t length = 0; length < 16; ++length) {
        std::size_t offset = 0;
        EXPECT_THROW(isCurrentProjectHeader(full.substr(0, length), offset), std::out_of_range);
    }
}

TEST(IndexText, CharactersUpToFFAreTheirBytesAndReadThroughTheFontMap)
{
    // Six of the eight characters are stored, so the text takes 4 + 6 = 10 bytes with its count.
    std::ostringstream out;
    // "Я" and "€" have no byte; U+00C0 and the blank are stored but are not glyphs of the font.
    writeIndexText(out, L"gQЯ\u0095 \u00C0€1");
    const std::string bytes = out.str();
    // The literal is split before the 1 because \xC01 would be read as a single hex escape.
    EXPECT_EQ(bytes, std::string("\x06\0\0\0gQ\x95 \xC0"
                                 "1",
                                 10));
    ByteReader reader(bytes);
    // The characters dropped on reading still use up their bytes, so four come back and the reader
    // stands at the end.
    EXPECT_EQ(readIndexText(reader), L"gQ\u00951");
    EXPECT_TRUE(reader.atEnd());
}

class SaveTarget : public testing::Test
{
protected:
    QTemporaryDir home_;
    QString root() const { return home_.path() + QStringLiteral("/Проекты/"); }
};

TEST_F(SaveTarget, IsTheFolderUnderProjectsOrProjectsItself)
{
    EXPECT_EQ(projectSaveTarget(home_.path(), L"Объект", L"obj.KVR"),
              root() + QStringLiteral("Объект/obj.KVR"));
    EXPECT_EQ(projectSaveTarget(home_.path(), L"", L"obj.KVR"), root() + QStringLiteral("obj.KVR"));
    EXPECT_EQ(projectSaveTarget(home_.path(), L"2019\\Мост", L"obj.KVR"),
              root() + QStringLiteral("2019/Мост/obj.KVR"));
    // The path is resolved before it is judged, so a ".." that stays inside the folder is
    // accepted.
    EXPECT_EQ(projectSaveTarget(home_.path(), L"a/../b", L"obj.KVR"), root() + QStringLiteral("b/obj.KVR"));
}

TEST_F(SaveTarget, OutsideTheProjectsFolderIsRefused)
{
    struct Case
    {
        std::wstring folder;
        std::wstring fileName;
    };
    for (const Case& c : {Case{L"..", L"obj.KVR"}, Case{L"../../etc", L"obj.KVR"},
                          Case{L"..\\..\\x", L"obj.KVR"}, Case{L"a", L"../../obj.KVR"}, Case{L"", L".."},
                          Case{L"", L"."}, Case{L"a", L""}, Case{L"a/../..", L"obj.KVR"}}) {
        EXPECT_THROW(projectSaveTarget(home_.path(), c.folder, c.fileName), MException)
            << QString::fromStdWString(c.folder + L" " + c.fileName).toStdString();
    }
}

TEST_F(SaveTarget, BackupCopyReplacesTheOlderOne)
{
    // Only the last extension gives way: obj.v2.KVR is backed up as obj.v2.bak.
    const QString target = root() + QStringLiteral("Объект/obj.v2.KVR");
    makeBackupCopy(target); // nothing to copy yet
    EXPECT_FALSE(QFile::exists(root() + QStringLiteral("Объект/obj.v2.bak")));
    saveFile(target, "first");
    makeBackupCopy(target);
    saveFile(target, "second");
    makeBackupCopy(target);
    EXPECT_EQ(readFile(root() + QStringLiteral("Объект/obj.v2.bak")), "second");
}

} // namespace
} // namespace kv
