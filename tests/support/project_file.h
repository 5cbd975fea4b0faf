#pragma once

#include "model/project/db_project.h"
#include "model/project/file/project_file_writer.h"

#include <QString>
#include <QTemporaryDir>

namespace kv::test {

/// Saves the project in `folder` under its own file name and answers the file's path, for a window
/// that opens it as a user would.
inline QString writeProjectIn(const QTemporaryDir& folder, const DBProject& project)
{
    const QString path = folder.filePath(QString::fromStdWString(project.getFileName()));
    saveProjectFile(path, project);
    return path;
}

} // namespace kv::test
