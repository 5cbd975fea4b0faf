/*
 * Turns the folder and file name stored in a project into paths on disk, and copies an existing
 * file to its backup. projectSaveTarget does the joining and the check against the root;
 * projectFolderPath and, for relative paths, projectFilePath build on it, so they throw for the
 * same folders. Separators are unified by storedPathPart before the stored texts are joined or
 * tested.
 */
#include "model/project/file/project_save_target.h"

#include "base/mexception.h"
#include "platform/files.h"

#include <QDir>
#include <QFileInfo>

namespace kv {

namespace {

const QString kProjectsFolderName = QStringLiteral("Проекты");
const std::wstring kNoFileNameError = L"Не задано имя файла проекта";
const std::wstring kOutsideError = L"Проект нельзя сохранить вне папки проектов: ";

QString storedPathPart(const std::wstring& text)
{
    return QString::fromStdWString(text).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

} // namespace

QString projectsFolderOf(const QString& projectPath)
{
    return QDir::cleanPath(projectPath + QLatin1Char('/') + kProjectsFolderName);
}

QString projectSaveTarget(const QString& projectPath, const std::wstring& folder,
                          const std::wstring& fileName)
{
    const QString name = storedPathPart(fileName);
    if (name.isEmpty())
        throw MException(kNoFileNameError);
    const QString root = projectsFolderOf(projectPath);
    QString target = root + QLatin1Char('/');
    if (!folder.empty())
        target += storedPathPart(folder) + QLatin1Char('/');
    // With the folder "..\x" and the name "a" this gives "<projectPath>/x/a", which lacks the root
    // and is refused.
    target = QDir::cleanPath(target + name);
    // The cleaned path resolves every ".." so a target that leaves the root no longer starts with it.
    if (!target.startsWith(root + QLatin1Char('/')) || QFileInfo(target).fileName().isEmpty())
        throw MException(kOutsideError + target.toStdWString());
    return target;
}

QString projectFolderPath(const QString& projectPath, const std::wstring& folder)
{
    // The name "-" only satisfies the check for an empty name; path() cuts it off again.
    return QFileInfo(projectSaveTarget(projectPath, folder, L"-")).path();
}

QString projectFilePath(const QString& projectPath, const std::wstring& folder, const std::wstring& stored)
{
    const QString path = storedPathPart(stored);
    if (path.isEmpty() || !QFileInfo(path).isRelative())
        return path;
    return QDir::cleanPath(projectFolderPath(projectPath, folder) + QLatin1Char('/') + path);
}

void makeBackupCopy(const QString& target)
{
    const QFileInfo info(target);
    if (!info.exists())
        return;
    // completeBaseName drops just the last suffix, so "a.b.c" is copied to "a.b.bak".
    const QString backup = info.dir().filePath(info.completeBaseName() + QStringLiteral(".bak"));
    // Written like any file, beside the backup and renamed, so a failure keeps the older copy whole.
    saveFile(backup, readFile(target));
}

} // namespace kv
