#include "model/project/catalog/project_file_operations.h"

#include "base/mexception.h"
#include "model/project/catalog/project_list.h"
#include "model/project/file/project_header.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <vector>

namespace kv {

const std::wstring kProjectExistsMessage = L"Проект с таким именем уже существует!";

namespace {

const std::wstring kEmptyPathError = L"Delete project file: Empty project path name...";
const std::wstring kMissingFileError = L"Delete project file. Find project file...";

[[noreturn]] void fail(const QString& what)
{
    throw ProjectFileError(what.toStdString());
}

void requireFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        fail(QStringLiteral("%1 is not a file").arg(path));
}

/// Where a project file lies, its links resolved, so that paths compare as text.
struct ProjectPlace
{
    QString file;
    QString folder;
    QString projectsFolder;
    /// The folder holding the file lies below the projects folder; it is never the projects folder.
    bool inOwnFolder = false;
    bool belowProjectsFolder = false;
};

ProjectPlace placeOf(const QString& projectsFolder, const QString& path)
{
    ProjectPlace place;
    place.file = QFileInfo(path).canonicalFilePath();
    place.folder = QFileInfo(place.file).path();
    place.projectsFolder = QFileInfo(projectsFolder).canonicalFilePath();
    const bool known = !place.file.isEmpty() && !place.projectsFolder.isEmpty();
    place.belowProjectsFolder = known && place.file.startsWith(place.projectsFolder + QLatin1Char('/'));
    place.inOwnFolder = place.belowProjectsFolder && place.folder != place.projectsFolder;
    return place;
}

/// The project's own folder with every occurrence of the old base name in its name replaced; any
/// other folder stays as it is, so the projects folder and the folders above are never renamed.
QString targetFolderOf(const ProjectPlace& place, const QString& newFileName)
{
    const QString oldBase = QFileInfo(place.file).baseName();
    if (!place.inOwnFolder || oldBase.isEmpty())
        return place.folder;
    const QFileInfo folder(place.folder);
    return QDir::cleanPath(folder.path() + QLatin1Char('/') +
                           folder.fileName().replace(oldBase, QFileInfo(newFileName).baseName()));
}

/// Undoes the steps taken so far unless `commit` was reached, newest first.
class ChangeLog
{
public:
    ChangeLog() = default;
    ChangeLog(const ChangeLog&) = delete;
    ChangeLog& operator=(const ChangeLog&) = delete;
    ~ChangeLog()
    {
        for (auto undo = undos_.rbegin(); undo != undos_.rend(); ++undo)
            (*undo)();
    }

    void add(std::function<void()> undo) { undos_.push_back(std::move(undo)); }
    void commit() { undos_.clear(); }

private:
    std::vector<std::function<void()>> undos_;
};

/// Makes the header of a current project below the projects folder name the folder and file it now
/// lies in. An older project learns its place when it is converted.
void storeLocation(const QString& projectsFolder, const QString& file)
{
    if (!readProjectHeader(file))
        return;
    const QFileInfo info(file);
    QString folder = QDir(projectsFolder).relativeFilePath(info.path());
    if (folder == QLatin1String("."))
        folder.clear();
    try {
        storeProjectLocation(file, folder.toStdWString(), info.fileName().toStdWString());
    } catch (const MException& error) {
        fail(QString::fromStdWString(error.getMessage()));
    }
}

/// Writes the code through the main program and checks that the file holds it afterwards, since
/// the writer may report no failure.
void storeCode(const QString& file, const std::wstring& code, const ProjectCodeWriter& writeCode)
{
    try {
        writeCode(file, code);
    } catch (...) {
        fail(QStringLiteral("the project code of %1 was not written").arg(file));
    }
    const auto header = readProjectHeader(file);
    if (!header || header->code != code)
        fail(QStringLiteral("the project code of %1 was not written").arg(file));
}

/// Keeps the file's bytes, to be put back when a later step fails.
void keepContent(ChangeLog& changes, const QString& file)
{
    changes.add([file, bytes = readFile(file)] {
        try {
            saveFile(file, bytes);
        } catch (const MException&) {
            // Nothing more can be done; the failure that undoes this is reported.
        }
    });
}

bool holdsOtherProject(const QString& folder, const QString& file)
{
    for (const QString& other : findProjectFiles(folder)) {
        if (QFileInfo(other).canonicalFilePath() != file)
            return true;
    }
    return false;
}

} // namespace

ProjectChange copyProject(const QString& projectsFolder, const QString& path, const QString& newFileName)
{
    requireFile(path);
    if (newFileName == QFileInfo(path).fileName())
        return ProjectChange::SameName;
    const ProjectPlace place = placeOf(projectsFolder, path);
    const QString target = targetFolderOf(place, newFileName);
    if (QFileInfo::exists(target))
        return ProjectChange::TargetExists;
    ChangeLog changes;
    if (!QDir().mkpath(target))
        fail(QStringLiteral("cannot create %1").arg(target));
    changes.add([target] { QDir().rmdir(target); });
    const QString copy = target + QLatin1Char('/') + newFileName;
    if (!QFile::copy(path, copy))
        fail(QStringLiteral("cannot copy %1 to %2").arg(path, copy));
    changes.add([copy] { QFile::remove(copy); });
    if (place.belowProjectsFolder)
        storeLocation(place.projectsFolder, copy);
    changes.commit();
    return ProjectChange::Done;
}

ProjectChange renameProject(const QString& projectsFolder, const QString& path, const QString& newFileName,
                            const std::wstring& oldCode, const std::wstring& newCode,
                            const ProjectCodeWriter& writeCode)
{
    requireFile(path);
    const bool codeChanges = !newCode.empty() && newCode != oldCode;
    if (newFileName.isEmpty() || newFileName == QFileInfo(path).fileName()) {
        if (!codeChanges)
            return ProjectChange::NothingToDo;
        storeCode(path, newCode, writeCode);
        return ProjectChange::Done;
    }
    const ProjectPlace place = placeOf(projectsFolder, path);
    const QString target = targetFolderOf(place, newFileName);
    const bool movesFolder = target != place.folder;
    const QString renamed = place.folder + QLatin1Char('/') + newFileName;
    if ((movesFolder && QFileInfo::exists(target)) || QFileInfo::exists(renamed))
        throw MException(kProjectExistsMessage);

    ChangeLog changes;
    keepContent(changes, place.file);
    if (!QFile::rename(place.file, renamed))
        fail(QStringLiteral("cannot rename %1 to %2").arg(place.file, renamed));
    changes.add([renamed, file = place.file] { QFile::rename(renamed, file); });
    if (movesFolder) {
        if (!QDir().rename(place.folder, target))
            fail(QStringLiteral("cannot rename %1 to %2").arg(place.folder, target));
        changes.add([target, folder = place.folder] { QDir().rename(target, folder); });
    }
    const QString moved = target + QLatin1Char('/') + newFileName;
    if (place.belowProjectsFolder)
        storeLocation(place.projectsFolder, moved);
    if (codeChanges)
        storeCode(moved, newCode, writeCode);
    changes.commit();
    return ProjectChange::Done;
}

DeleteScope deleteProject(const QString& projectsFolder, const QString& path, DeleteScope scope)
{
    if (path.isEmpty())
        throw MException(kEmptyPathError);
    if (!QFileInfo(path).isFile())
        throw MException(kMissingFileError);
    const ProjectPlace place = placeOf(projectsFolder, path);
    if (scope == DeleteScope::Folder && place.inOwnFolder && !holdsOtherProject(place.folder, place.file)) {
        if (!QDir(place.folder).removeRecursively())
            fail(QStringLiteral("cannot remove %1").arg(place.folder));
        return DeleteScope::Folder;
    }
    if (!QFile::remove(path))
        fail(QStringLiteral("cannot remove %1").arg(path));
    return DeleteScope::File;
}

} // namespace kv
