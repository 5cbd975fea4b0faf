#include "platform/files.h"

#include "base/mexception.h"
#include "platform/text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sstream>

namespace kv {

namespace {

const std::wstring kSaveError = L"Не удалось сохранить файл: ";
const std::wstring kReadError = L"Не удалось прочитать файл: ";
// As many links as the system itself follows before it gives up on a loop.
constexpr int kMaxLinkHops = 40;

[[noreturn]] void fail(const std::wstring& message, const QString& path, const QString& reason = {})
{
    std::wstring text = message + path.toStdWString();
    if (!reason.isEmpty())
        text += L" (" + reason.toStdWString() + L")";
    throw MException(text);
}

bool holdsBytes(const QString& path, const std::string& bytes)
{
    try {
        return readFile(path) == bytes;
    } catch (const MException&) {
        return false;
    }
}

[[noreturn]] void failWithErrno(const QString& path)
{
    fail(kSaveError, path, QString::fromLocal8Bit(std::strerror(errno)));
}

bool writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written == 0)
            errno = EIO;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// The new content of a file while it is written: a file without a name in the target's folder,
/// which vanishes with the process when a save is cut short, or, where the system has no such
/// files, the pending file itself. It is named the pending file only once it is whole.
class UnnamedOrPending
{
public:
    UnnamedOrPending(const QString& folder, const QString& pending) : pending_(QFile::encodeName(pending))
    {
        // The file is named later through its entry under /proc, which a bare root may lack.
        if (::access("/proc/self/fd", X_OK) == 0)
            descriptor_ =
                ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (descriptor_ < 0) {
            named_ = true;
            descriptor_ =
                ::open(pending_.constData(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0666);
        }
    }
    ~UnnamedOrPending()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        if (named_ && !renamed_)
            ::unlink(pending_.constData());
    }
    UnnamedOrPending(const UnnamedOrPending&) = delete;
    UnnamedOrPending& operator=(const UnnamedOrPending&) = delete;

    bool isOpen() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }
    const char* pendingPath() const { return pending_.constData(); }

    /// Gives the whole new file the pending name, in place of what an earlier, killed save left there.
    bool linkAsPending()
    {
        if (named_)
            return true;
        ::unlink(pending_.constData());
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(descriptor_);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, pending_.constData(), AT_SYMLINK_FOLLOW) != 0)
            return false;
        named_ = true;
        return true;
    }
    void renamed() { renamed_ = true; }

private:
    QByteArray pending_;
    int descriptor_ = -1;
    bool named_ = false;
    bool renamed_ = false;
};

} // namespace

QString pendingSaveName(const QString& path)
{
    const QFileInfo info(path);
    return info.dir().filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".saving"));
}

QString saveTarget(const QString& path)
{
    QString target = path;
    for (int hops = 0; hops < kMaxLinkHops; ++hops) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            return target;
        target = info.symLinkTarget();
    }
    fail(kSaveError, path, QString::fromLocal8Bit(std::strerror(ELOOP)));
}

void saveFile(const QString& path, std::string_view bytes)
{
    const QString target = saveTarget(path);
    const QFileInfo info(target);
    if (!QDir().mkpath(info.absolutePath()))
        fail(kSaveError, path);
    if (info.exists() && !info.isWritable())
        fail(kSaveError, path, QString::fromLocal8Bit(std::strerror(EACCES)));
    const QString pending = pendingSaveName(target);
    UnnamedOrPending file(info.absolutePath(), pending);
    if (!file.isOpen())
        failWithErrno(path);
    // Permissions the file had before survive its replacement.
    struct stat old = {};
    if (::stat(QFile::encodeName(target).constData(), &old) == 0)
        ::fchmod(file.descriptor(), old.st_mode & 07777);
    if (!writeAll(file.descriptor(), bytes) || ::fdatasync(file.descriptor()) != 0)
        failWithErrno(path);
    // Only now does the new file get a name: the fixed pending one, which a save killed at this very
    // moment leaves behind and the next save of the file takes over, and then the target's.
    if (!file.linkAsPending() || ::rename(file.pendingPath(), QFile::encodeName(target).constData()) != 0)
        failWithErrno(path);
    file.renamed();
}

void saveFileWith(const QString& path, const std::function<void(std::ostream&)>& writer)
{
    std::ostringstream content;
    writer(content);
    saveFile(path, content.view());
}

std::string readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(kReadError, path, file.errorString());
    // Read straight into the string: large drawings are read this way, and a copy would double
    // their memory for a moment.
    std::string bytes(static_cast<std::size_t>(std::max<qint64>(file.size(), 0)), '\0');
    const qint64 read = file.read(bytes.data(), static_cast<qint64>(bytes.size()));
    if (read < 0 || file.error() != QFileDevice::NoError)
        fail(kReadError, path, file.errorString());
    bytes.resize(static_cast<std::size_t>(read));
    // A file that grows while it is read, or one whose size is not known, such as a pipe.
    while (!file.atEnd()) {
        const QByteArray rest = file.read(1 << 20);
        if (file.error() != QFileDevice::NoError)
            fail(kReadError, path, file.errorString());
        if (rest.isEmpty())
            break;
        bytes.append(rest.constData(), static_cast<std::size_t>(rest.size()));
    }
    return bytes;
}

QString makeOldCopy(const QString& path)
{
    const QFileInfo info(path);
    std::string bytes;
    try {
        bytes = readFile(path);
    } catch (const MException&) {
        return {};
    }
    // Only the last suffix gives way, so that "X.2019.KVR" and "X.2020.KVR" keep copies of their own.
    const QString base = info.dir().filePath(info.completeBaseName() + QStringLiteral(".old"));
    for (int number = 0;; ++number) {
        QString candidate = number == 0 ? base : base + QString::number(number);
        if (QFileInfo::exists(candidate)) {
            if (holdsBytes(candidate, bytes))
                return candidate;
            continue;
        }
        // A copy that fails or differs is not trusted; the name is left to the next attempt.
        if (QFile::copy(path, candidate) && holdsBytes(candidate, bytes))
            return candidate;
        return {};
    }
}

} // namespace kv
