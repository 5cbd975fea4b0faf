/*
 * Joins the projects path, the fixed projects folder and the project's own folder into one path,
 * and takes the file name separately.
 */
#include "geology/project_info.h"

#include "constants/modules.h"
#include "model/project/idb_project.h"
#include "platform/text.h"

#include <QDir>

namespace kv {

ProjectInfoTexts describeProjectLocation(const QString& projectsPath, const IDBProject* project)
{
    if (!project)
        return {};
    QDir folder(QDir(projectsPath).filePath(kProjectsFolderName));
    const QString projectFolder = QString::fromStdWString(project->getFolder());
    if (!projectFolder.isEmpty())
        folder.setPath(folder.filePath(projectFolder));
    const QString fileName = QString::fromStdWString(getFileName(project->getFileName()));
    // A relative projects path is resolved against the current directory; `cleanPath` then removes
    // redundant "." and ".." parts.
    return {fileName, QDir::cleanPath(folder.absolutePath())};
}

} // namespace kv
