// Every file the user keeps, saved through a symbolic link, as users link a project or a column
// kept elsewhere into the program's folders: the link stays, and the file it points to receives
// the new content.

#include "model/kept_files.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv {
namespace {

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

TEST(LinkedFiles, EveryKeptFileIsSavedThroughItsLink)
{
    for (const test::KeptFile& kept : test::kKeptFiles) {
        if (QString::fromLatin1(kept.name) == QStringLiteral("settings"))
            continue; // the settings are not a file the user moves elsewhere
        SCOPED_TRACE(kept.name);
        QTemporaryDir root;
        const QString link = root.filePath(kept.relativePath);
        const QString elsewhere = root.filePath(QStringLiteral("Архив"));
        const QString target = elsewhere + QLatin1Char('/') + QFileInfo(link).fileName();
        ASSERT_TRUE(QDir().mkpath(elsewhere) && QDir().mkpath(QFileInfo(link).path()));
        kept.writeOld(target);
        const std::string old = readFile(target);
        ASSERT_TRUE(QFile::link(target, link));

        kept.saveNew(root.path(), link);
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), target) << "the link stays";
        EXPECT_NE(readFile(target), old) << "the target received the save";
        EXPECT_EQ(entriesOf(elsewhere), QStringList{QFileInfo(target).fileName()})
            << "nothing left beside it";
        // A project keeps its previous file as a backup beside the file the user opened.
        for (const QString& name : entriesOf(QFileInfo(link).path()))
            EXPECT_TRUE(name == QFileInfo(link).fileName() || name.endsWith(QStringLiteral(".bak")))
                << name.toStdString();
    }
}

TEST(LinkedFiles, ASaveFollowsAChainOfRelativeLinksAndRefusesALoop)
{
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("real")));
    const QString target = root.filePath(QStringLiteral("real/Участок.KVR"));
    saveFile(target, "old");
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_EQ(
        ::symlink("real/Участок.KVR", QFile::encodeName(root.filePath(QStringLiteral("first"))).constData()),
        0);
    ASSERT_EQ(::symlink("first", QFile::encodeName(root.filePath(QStringLiteral("second"))).constData()), 0);
    saveFile(root.filePath(QStringLiteral("second")), "new");
    EXPECT_EQ(readFile(target), "new");
    EXPECT_TRUE(QFileInfo(root.filePath(QStringLiteral("second"))).isSymLink());
    EXPECT_TRUE(QFileInfo(root.filePath(QStringLiteral("first"))).isSymLink());
    EXPECT_EQ(QFile::permissions(target), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ReadUser | QFileDevice::WriteUser);

    const QString loop = root.filePath(QStringLiteral("loop"));
    ASSERT_EQ(::symlink("loop", QFile::encodeName(loop).constData()), 0);
    EXPECT_THROW(saveFile(loop, "new"), MException);
    EXPECT_TRUE(QFileInfo(loop).isSymLink());
}

} // namespace
} // namespace kv
