#pragma once

#include <QString>

#include <functional>
#include <stdexcept>
#include <string>

namespace kv {

// Copying, renaming and deleting the projects of the projects folder. A project conventionally lies
// in its own folder named like its file ("Alpha/Alpha.KVR"); the projects folder itself is never
// renamed or removed.

/// What a copy or rename came to. The values are those of the buttons of the question that the
/// project list answers with; the list reloads on `Done`.
enum class ProjectChange : int {
    Done = 1024,
    NothingToDo = 4194304,
    SameName = -1,
    TargetExists = -2,
};

/// A file operation that the file system refused. Whatever it had changed is undone before it is
/// thrown; the project list reports it as an unknown error.
class ProjectFileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Stores a new project code in the file at the path; the main program's code writer.
using ProjectCodeWriter = std::function<void(const QString& path, const std::wstring& code)>;

/// The message with which a rename onto another project is refused.
extern const std::wstring kProjectExistsMessage;

/// Copies the project at `path` as `newFileName` into the folder named like its own folder with the
/// old base name replaced by the new one. An equal file name gives `SameName`, an existing target
/// folder `TargetExists` (a project directly in the projects folder always finds it). The copy's
/// header names its new folder and file.
ProjectChange copyProject(const QString& projectsFolder, const QString& path, const QString& newFileName);

/// Renames the project at `path` to `newFileName` together with its own folder, and stores
/// `newCode` when it is not empty and differs from `oldCode`. A target file or folder that exists
/// already is refused with MException `kProjectExistsMessage` before anything changes.
ProjectChange renameProject(const QString& projectsFolder, const QString& path, const QString& newFileName,
                            const std::wstring& oldCode, const std::wstring& newCode,
                            const ProjectCodeWriter& writeCode);

/// What the delete command removes.
enum class DeleteScope {
    File,
    Folder,
};

/// Removes the project file, or its whole folder. The folder is removed only when it is the
/// project's own folder: never the projects folder, and never a folder that holds another project;
/// then only the file goes. Returns what was removed. An empty path or a missing file throws
/// MException.
DeleteScope deleteProject(const QString& projectsFolder, const QString& path, DeleteScope scope);

} // namespace kv
