/*
 * Builds the rows of the project list from the files on disk and keeps nothing between calls.
 * projectListFolder turns the setting into a folder, findProjectFiles collects the paths, and
 * listProjects makes one row per path in the same order, without sorting. In code mode a row's
 * name comes from projectCodeOf, which may hand the file to olderCode.
 */
#include "model/project/catalog/project_list.h"

#include "base/mexception.h"
#include "model/project/file/project_header.h"
#include "model/project/file/project_save_target.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace kv {

namespace {

const QString kProjectFilter = QStringLiteral("*.kvr");

QString sizeText(const QString& path)
{
    QFile file(path);
    // The failed open keeps an unreadable file (empty text) apart from an empty one ("0").
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::number(file.size());
}

QString modifiedText(const QFileInfo& info)
{
    return QLocale().toString(info.lastModified().toUTC(), QLocale::ShortFormat);
}

} // namespace

QString projectListFolder(const std::wstring& projectPath)
{
    if (projectPath.empty())
        throw MException(L"Fatal Error...");
    return projectsFolderOf(QString::fromStdWString(projectPath));
}

QStringList findProjectFiles(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, {kProjectFilter}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    return files;
}

std::wstring projectCodeOf(const QString& path, const OlderProjectCode& olderCode)
{
    if (const auto header = readProjectHeader(path))
        return header->code;
    // Calling an empty std::function would throw, so a missing olderCode gives an empty code
    // instead.
    return olderCode ? olderCode(path) : std::wstring{};
}

std::vector<ProjectListEntry> listProjects(const QStringList& files, ProjectListMode mode,
                                           const OlderProjectCode& olderCode, const ListStep& step)
{
    std::vector<ProjectListEntry> entries;
    entries.reserve(static_cast<std::size_t>(files.size()));
    for (const QString& path : files) {
        if (step)
            step();
        const QFileInfo info(path);
        // The name is found before the size is read: olderCode may convert the file in place, and
        // the row then shows the size after the conversion.
        const QString name = mode == ProjectListMode::Codes
                                 ? QString::fromStdWString(projectCodeOf(path, olderCode))
                                 : info.fileName();
        entries.push_back({path, name, modifiedText(info), sizeText(path)});
    }
    return entries;
}

} // namespace kv
