/*
 * Saves a project to the path worked out from the settings and the project's own folder and file
 * name, after backing up what is there.
 */
#include "model/project/file/db_to_file_v104_writer.h"

#include "base/mexception.h"
#include "model/project/file/project_file_writer.h"
#include "model/project/file/project_save_target.h"

namespace kv {

DBToFilev104Writer::DBToFilev104Writer(const IDBProject* project, const ISettings* settings)
    : project_(project), settings_(settings)
{
    if (!project_)
        throw MException(L"Invalid database");
    if (!settings_)
        throw MException(L"Invalid settings");
}

QString DBToFilev104Writer::target() const
{
    const QString projectPath = QString::fromStdWString(settings_->get(kProjectPath));
    return projectSaveTarget(projectPath, project_->getFolder(), project_->getFileName());
}

void DBToFilev104Writer::write() const
{
    const QString path = target();
    // Must come before the save, while the path still holds the previous file.
    makeBackupCopy(path);
    saveProjectFile(path, *project_);
}

} // namespace kv
