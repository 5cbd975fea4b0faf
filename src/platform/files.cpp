#include "platform/files.h"

#include "base/mexception.h"
#include "platform/text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <sstream>

namespace kv {

namespace {

const std::wstring kSaveError = L"Не удалось сохранить файл: ";
const std::wstring kReadError = L"Не удалось прочитать файл: ";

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

} // namespace

void saveFile(const QString& path, std::string_view bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        fail(kSaveError, path);
    // QSaveFile writes a temporary file in the same folder, flushes it to disk and renames it over
    // the target only on commit; it never falls back to writing the target in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fail(kSaveError, path, file.errorString());
    const auto size = static_cast<qint64>(bytes.size());
    // A short content stays in the file's buffer until the flush, so a disk that fills up shows only
    // there; commit alone would rename the cut file over the old one.
    if (file.write(bytes.data(), size) != size || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        fail(kSaveError, path, reason);
    }
    if (!file.commit())
        fail(kSaveError, path, file.errorString());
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
    const QString base = info.dir().filePath(info.baseName() + QStringLiteral(".old"));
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
