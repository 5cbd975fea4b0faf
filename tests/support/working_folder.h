#pragma once

#include <QDir>
#include <QString>

namespace kv::test {

/// The program's working folder for a while, as when it is started from another folder than the
/// project's; the earlier one comes back at the end of the scope.
class WorkingFolder
{
public:
    explicit WorkingFolder(const QString& folder) : previous_(QDir::currentPath())
    {
        QDir::setCurrent(folder);
    }
    ~WorkingFolder() { QDir::setCurrent(previous_); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    QString previous_;
};

} // namespace kv::test
