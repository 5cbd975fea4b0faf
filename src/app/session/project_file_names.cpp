/*
 * Turns project file paths into the parts a project stores and finds names that are not taken.
 * Only the file system is consulted; no file is created or renamed here.
 */
#include "app/session/project_file_names.h"

#include "platform/files.h"

#include <QDir>
#include <QFileInfo>

namespace kv {

const QString kNewProjectFileName = QStringLiteral("KVRXXXX.KVR");

namespace {

/// The path with links resolved where it exists, else only cleaned.
QString resolved(const QString& path)
{
    const QFileInfo info(path);
    // canonicalFilePath is empty for a path that does not exist, hence the fallback to the cleaned
    // absolute path.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace

std::optional<ProjectPlace> placeBelow(const QString& projectsFolder, const QString& path)
{
    const QString root = resolved(projectsFolder);
    const QString file = resolved(path);
    // The added slash keeps a sibling out: with root "/data/kv", the file "/data/kv2/a.KVR" does
    // not match.
    if (!file.startsWith(root + QLatin1Char('/')))
        return std::nullopt;
    const QString relative = QDir(root).relativeFilePath(file);
    const QFileInfo info(relative);
    const QString folder = info.path();
    return ProjectPlace{folder == QStringLiteral(".") ? QString() : folder, info.fileName()};
}

QString firstFreeName(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return path;
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int number = 2;; ++number) {
        // Only the last suffix is split off: "a.b.KVR" becomes "a.b_2.KVR", then "a.b_3.KVR".
        QString candidate =
            info.dir().filePath(info.completeBaseName() + QStringLiteral("_%1").arg(number) + suffix);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

std::wstring withFileName(const std::wstring& stored, const QString& fileName)
{
    const std::size_t slash = stored.find_last_of(L"/\\");
    // The separator is kept as stored, so "x\old.KVR" with "new.KVR" gives "x\new.KVR".
    const std::wstring folders = slash == std::wstring::npos ? std::wstring() : stored.substr(0, slash + 1);
    return folders + fileName.toStdWString();
}

} // namespace kv
