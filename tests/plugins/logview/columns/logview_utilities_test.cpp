// The module's small helpers: folder parts of paths, the forced removal of files, the 8-bit texts.

#include "plugins/logview/logview_utilities.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace kv {
namespace {

// The cut falls after the last separator of either kind, and a separator that ends the path is not
// counted, so a folder yields its own parent. A bare name, a lone root and an empty path come back
// unchanged.
TEST(LogviewUtilities, ParentPathKeepsTheFolderWithItsSeparator)
{
    const struct
    {
        const wchar_t* path;
        const wchar_t* parent;
    } cases[] = {
        {L"/home/user/Колонка 1.dxf", L"/home/user/"},
        {L"C:\\Проекты\\Участок\\", L"C:\\Проекты\\"},
        {L"/home/user/", L"/home/"},
        {L"a/b\\c", L"a/b\\"},
        {L"Колонка.dxf", L"Колонка.dxf"},
        {L"/", L"/"},
        {L"", L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parentPath(c.path), c.parent) << QString::fromWCharArray(c.path).toStdString();
}

TEST(LogviewUtilities, ARemovedFileIsGoneEvenWhenItWasReadOnly)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Колонка 1.dxf.lock"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("locked");
    file.close();
    // Takes the write permission away, which on Windows is enough to make a plain removal fail.
    ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner));
    EXPECT_TRUE(removeFileForced(path.toStdWString()));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(removeFileForced(path.toStdWString())) << "a missing file is not removed";
}

TEST(LogviewUtilities, EightBitTextsEndAtTheirFirstZero)
{
    // The bytes are Cyrillic in code page 1251, one byte per letter.
    EXPECT_EQ(ansiToWide(""), L"");
    EXPECT_EQ(ansiToWide("\xca\xee\xeb\xee\xed\xea\xe0"), L"Колонка");
    // The explicit length 3 carries the zero and the byte behind it into the call; a plain literal
    // would already end at the zero.
    EXPECT_EQ(ansiToWide(std::string_view("1\0\xe0", 3)), L"1");
    const TextEntry entry = makeTextEntry("\xd1\xea\xe2. 1", 7);
    EXPECT_EQ(entry.text, L"Скв. 1");
    EXPECT_EQ(entry.value, 7);
}

} // namespace
} // namespace kv
