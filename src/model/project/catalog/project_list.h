#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

namespace kv {

// The project list of the projects folder, without widgets: what the list module shows and what
// the benchmark times.

/// The folder "Проекты" of the setting "projectPath" that the list shows. An empty setting throws
/// MException "Fatal Error...".
QString projectListFolder(const std::wstring& projectPath);

/// How the list names a project.
enum class ProjectListMode {
    FileNames,
    Codes,
};

/// One project file of the list. Each row keeps its own path, so projects with equal names or
/// equal codes stay apart.
struct ProjectListEntry
{
    QString path;
    QString name;
    /// The last change, in UTC, in the default locale's short date and time format.
    QString modified;
    /// The size in bytes; empty when the file cannot be opened.
    QString size;
};

/// The code of a file that is not a project of the current version. The main program converts an
/// older project in place and reads its code; it gives an empty text for anything else.
using OlderProjectCode = std::function<std::wstring(const QString& path)>;

/// Called once for each file as the list is built.
using ListStep = std::function<void()>;

/// Every file with the extension ".KVR", in any case, in `folder` and all its subfolders, in the
/// order the folder gives them.
QStringList findProjectFiles(const QString& folder);

/// The project code of a file: read from its header when it is a current project, else asked of
/// `olderCode`.
std::wstring projectCodeOf(const QString& path, const OlderProjectCode& olderCode);

/// The rows of the files found by `findProjectFiles`, named by file name or by project code.
/// `olderCode` is asked only in code mode and only for files that are not current projects.
std::vector<ProjectListEntry> listProjects(const QStringList& files, ProjectListMode mode,
                                           const OlderProjectCode& olderCode, const ListStep& step = {});

} // namespace kv
