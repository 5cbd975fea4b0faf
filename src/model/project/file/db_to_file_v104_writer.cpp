#include "model/project/file/db_to_file_v104_writer.h"

#include "base/mexception.h"
#include "model/project/file/project_file_writer.h"
#include "model/project/file/project_save_target.h"

namespace kv {

DBToFilev104Writer::DBToFilev104Writer(const IDBProject* project, QString projectPath)
    : project_(project), projectPath_(std::move(projectPath))
{
    if (!project_)
        throw MException(L"Invalid database");
}

QString DBToFilev104Writer::target() const
{
    return projectSaveTarget(projectPath_, project_->getFolder(), project_->getFileName());
}

void DBToFilev104Writer::write() const
{
    const QString path = target();
    makeBackupCopy(path);
    saveProjectFile(path, *project_);
}

} // namespace kv
