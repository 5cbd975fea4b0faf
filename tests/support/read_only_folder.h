#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QFile>
#include <QString>

namespace kv::test {

/// While it lives, the folder is read-only: nothing can be created, renamed or removed in it. Root
/// passes over permissions, so for root the right to do that is also dropped from the effective
/// set of this thread, and taken back at the end.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString& folder) : folder_(folder), saved_(QFile::permissions(folder))
    {
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser);
        if (geteuid() == 0 && readCapabilities()) {
            __user_cap_data_struct lowered[2] = {capabilities_[0], capabilities_[1]};
            lowered[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
            dropped_ = writeCapabilities(lowered);
        }
    }
    ~ReadOnlyFolder()
    {
        if (dropped_)
            writeCapabilities(capabilities_);
        QFile::setPermissions(folder_, saved_);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    bool readCapabilities()
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return syscall(SYS_capget, &header, capabilities_) == 0;
    }
    static bool writeCapabilities(__user_cap_data_struct* data)
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return syscall(SYS_capset, &header, data) == 0;
    }

    QString folder_;
    QFile::Permissions saved_;
    __user_cap_data_struct capabilities_[2]{};
    bool dropped_ = false;
};

} // namespace kv::test
