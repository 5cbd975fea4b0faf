#pragma once

#include <QString>

#include <optional>
#include <string>

namespace kv {

// Where the project files of the session lie: the place of an opened file below the projects
// folder and free names for new files.

/// The name of every new project before its folder is chosen.
extern const QString kNewProjectFileName; ///< "KVRXXXX.KVR"

/// A project's folder below the projects folder and its file name, as the project stores them.
struct ProjectPlace
{
    QString folder; ///< "/"-separated, empty for a file directly in the projects folder
    QString fileName;
};

/// The place of `path` when it lies below `projectsFolder` (links resolved); none otherwise.
std::optional<ProjectPlace> placeBelow(const QString& projectsFolder, const QString& path);

/// `path` when no file lies there, else the first free one of "<stem>_2.<suffix>",
/// "<stem>_3.<suffix>"... beside it (the stem ends before the last ".").
QString firstFreeName(const QString& path);

/// `stored` (a file name, perhaps with folders before it) with its last part replaced by `fileName`.
std::wstring withFileName(const std::wstring& stored, const QString& fileName);

} // namespace kv
