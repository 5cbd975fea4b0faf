/*
 * Wraps Qt's file classes for callers that hold paths as wide strings, keeping nothing between
 * calls. copyFile, createDirectory and pathExists answer with a bool, and copyFile turns an
 * MException from saving into false. readFileOrThrow reports its failures by MException instead.
 */
#include "app/file_functions.h"

#include "base/mexception.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kv {

namespace {

QString qtPath(const std::wstring& path)
{
    return QString::fromStdWString(path);
}

bool hasWildcard(const QString& name)
{
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

} // namespace

bool copyFile(const std::wstring& from, const std::wstring& to)
{
    QFile source(qtPath(from));
    if (!QFileInfo(qtPath(to)).absoluteDir().exists() || !source.open(QIODevice::ReadOnly))
        return false;
    // The whole source is in memory and checked before saving begins, so a read error leaves the
    // target untouched.
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError)
        return false;
    try {
        saveFile(qtPath(to), std::string_view(bytes.constData(), std::size_t(bytes.size())));
    } catch (const MException&) {
        return false;
    }
    return true;
}

bool createDirectory(const std::wstring& path)
{
    const QFileInfo info(qtPath(path));
    if (info.isDir() || !info.absoluteDir().exists())
        return false;
    return QDir().mkdir(info.absoluteFilePath());
}

bool pathExists(const std::wstring& pattern)
{
    const QFileInfo info(qtPath(pattern));
    if (!hasWildcard(info.fileName()))
        return info.exists();
    // Hidden and system entries count as matches, but "." and ".." do not, or "*" would find
    // something in an empty folder.
    const QDir folder = info.absoluteDir();
    return !folder
                .entryList({info.fileName()},
                           QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                .isEmpty();
}

bool readFileOrThrow(const std::wstring& path, std::vector<char>& data)
{
    QFile file(qtPath(path));
    if (!file.open(QIODevice::ReadOnly))
        throw MException(L"No file " + path);
    if (file.size() < 2)
        throw MException(L"Empty file " + path);
    const QByteArray bytes = file.readAll();
    // A read that falls short of the file's size counts as failed. `data` is replaced only after
    // this test, so it keeps its contents on a throw.
    if (file.error() != QFileDevice::NoError || bytes.size() != file.size())
        throw MException(L"Can't open file " + path);
    data.assign(bytes.begin(), bytes.end());
    return true;
}

std::wstring toUpper(const std::wstring& text)
{
    return QString::fromStdWString(text).toUpper().toStdWString();
}

} // namespace kv
