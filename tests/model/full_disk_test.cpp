// Every file the user keeps, saved onto a disk that fills up during the write: a real small file
// system of its own, where the write fails with ENOSPC. The save must say so, the old file must
// stay as it was, and no unfinished new file may be left beside it.

#include "base/mexception.h"
#include "model/kept_files.h"
#include "platform/files.h"
#include "support/small_disk.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace kv {
namespace {

using test::KeptFile;
using test::kKeptFiles;

/// What is wrong after the failed save; empty when nothing is.
std::string failedSave(const QString& root, const KeptFile& kept)
{
    const QString path = root + QLatin1Char('/') + kept.relativePath;
    QDir().mkpath(QFileInfo(path).path());
    kept.writeOld(path);
    const std::string old = readFile(path);
    if (!test::fillLeaving(root + QStringLiteral("/filler"), kept.room))
        return "the disk could not be filled";
    bool saved = false;
    try {
        saved = kept.saveNew(root, path);
    } catch (const MException&) {
    }
    std::string wrong;
    if (saved)
        wrong += "the save reported success; ";
    if (readFile(path) != old)
        wrong += "the old file changed; ";
    // A project keeps its previous file as a backup before it writes the new one.
    const QFileInfo info(path);
    const QString backup = info.completeBaseName() + QStringLiteral(".bak");
    for (const QString& name : QDir(info.path()).entryList(QDir::Files | QDir::Hidden)) {
        if (name == info.fileName())
            continue;
        if (name != backup || readFile(info.dir().filePath(name)) != old)
            wrong += "left " + name.toStdString() + "; ";
    }
    return wrong;
}

TEST(FullDisk, EveryKeptFileStaysWholeAndTheFailureIsReported)
{
    for (const KeptFile& kept : kKeptFiles) {
        SCOPED_TRACE(kept.name);
        QTemporaryDir disk;
        const std::optional<std::string> wrong =
            test::onSmallDisk(disk.path(), 4, [&] { return failedSave(disk.path(), kept); });
        if (!wrong)
            GTEST_SKIP() << "a file system of the test's own needs root";
        EXPECT_EQ(*wrong, "");
    }
}

} // namespace
} // namespace kv
