/*
 * Reads the whole project file into memory, then passes its bytes and name to the v104 factory,
 * whose create() gives the returned project.
 */
#include "project_file.h"

#include "model/project/file/db_from_file_v104_factory.h"

#include <QFile>

#include <stdexcept>

namespace kv::bench {

Ref<DBProject> readProject(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path);
    const QByteArray bytes = file.readAll();
    return makeRef<DBFromFilev104Factory>(file.fileName(), bytes.toStdString())->create();
}

} // namespace kv::bench
