/*
 * Runs the file helpers against real files in a temporary folder that is deleted when each test
 * ends. Reading is checked by the exception or the bytes it yields, while creating and copying
 * report failure through their return value. Cyrillic names run through the folder cases, so paths
 * must survive the conversion to wide strings.
 */
#include "app/file_functions.h"
#include "base/mexception.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace kv::test {
namespace {

std::wstring pathIn(const QTemporaryDir& folder, const char* name)
{
    return folder.filePath(QString::fromUtf8(name)).toStdWString();
}

void write(const std::wstring& path, const QByteArray& bytes)
{
    // The file closes when this goes out of scope, so the bytes are on disk before the caller
    // reads them.
    QFile file(QString::fromStdWString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(FileFunctions, ReadingTellsMissingAndEmptyFilesApart)
{
    QTemporaryDir folder;
    struct Case
    {
        const char* name;
        QByteArray bytes;
        const wchar_t* failure;
    };
    // A one-byte file is reported as empty just like a zero-byte one; the two bytes of "HD" below
    // are the shortest content shown to load.
    for (const Case& c : {Case{"one.dat", "H", L"Empty file "}, Case{"none.dat", {}, L"Empty file "}}) {
        write(pathIn(folder, c.name), c.bytes);
        std::vector<char> data;
        try {
            readFileOrThrow(pathIn(folder, c.name), data);
            ADD_FAILURE() << c.name;
        } catch (const MException& error) {
            EXPECT_EQ(error.getMessage(), c.failure + pathIn(folder, c.name));
        }
    }
    std::vector<char> data;
    EXPECT_THROW(readFileOrThrow(pathIn(folder, "absent.dat"), data), MException);
    write(pathIn(folder, "two.dat"), "HD");
    EXPECT_TRUE(readFileOrThrow(pathIn(folder, "two.dat"), data));
    EXPECT_EQ(data, (std::vector<char>{'H', 'D'}));
}

TEST(FileFunctions, FoldersAndCopies)
{
    QTemporaryDir folder;
    EXPECT_TRUE(createDirectory(pathIn(folder, "Проекты")));
    EXPECT_FALSE(createDirectory(pathIn(folder, "Проекты"))) << "it exists";
    EXPECT_FALSE(createDirectory(pathIn(folder, "нет/ниже"))) << "its parent is missing";

    write(pathIn(folder, "a.KVR"), "first");
    // The target starts longer than the source, 14 bytes against 5, so a copy that failed to
    // truncate would leave a tail after "first".
    write(pathIn(folder, "b.KVR"), "second, longer");
    EXPECT_TRUE(copyFile(pathIn(folder, "a.KVR"), pathIn(folder, "b.KVR")));
    QFile copy(QString::fromStdWString(pathIn(folder, "b.KVR")));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("first"));
    EXPECT_FALSE(copyFile(pathIn(folder, "absent.KVR"), pathIn(folder, "c.KVR")));
    EXPECT_FALSE(copyFile(pathIn(folder, "a.KVR"), pathIn(folder, "нет/c.KVR")));

    // The name may be a wildcard: a.KVR and b.KVR match here, and nothing matches *.old.
    EXPECT_TRUE(pathExists(pathIn(folder, "*.KVR")));
    EXPECT_FALSE(pathExists(pathIn(folder, "*.old")));
    EXPECT_EQ(toUpper(L"проект.kvr"), L"ПРОЕКТ.KVR");
}

} // namespace
} // namespace kv::test
