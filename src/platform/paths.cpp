/*
 * Builds each path anew from the environment, Qt's standard locations or the kernel's link to the
 * program. The functions share only constant folder names and create nothing on disc.
 */
#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kv {

namespace {

const QString kProductFolder = QStringLiteral("kelvora");
const QString kDefaultProjectsFolder = QStringLiteral("Kelvora");

} // namespace

QString dataHome()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    // A base with a trailing slash, such as `/data/`, first gives `/data//kelvora`, which
    // cleanPath reduces to `/data/kelvora`.
    return QDir::cleanPath(base + QLatin1Char('/') + kProductFolder);
}

QString defaultProjectPath()
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::homePath();
    return QDir::cleanPath(documents + QLatin1Char('/') + kDefaultProjectsFolder);
}

QString installedDataFolder()
{
    // The kernel's link to the running program; unlike QCoreApplication it needs no application object.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

} // namespace kv
