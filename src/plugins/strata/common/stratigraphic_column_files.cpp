#include "plugins/strata/common/stratigraphic_column_files.h"

#include "base/mexception.h"
#include "constants/modules.h"
#include "constants/strata.h"
#include "model/strata/column_file.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>

namespace kv {

namespace {

const std::wstring kConversionError = L"Неизвестная ошибка при конвертации колонки !.";
const std::wstring kReadError = L"Неизвестная ошибка при чтении файла проекта !!!";

const QString kReadingStatus = QStringLiteral("Чтение колонки...");
const QString kConvertingStatus = QStringLiteral("Конвертация колонки...");
const QString kDoneStatus = QStringLiteral("Готово.");

/// A file of the current format; a file too short for the header is left to the reader, which
/// reports it as damaged.
bool isCurrentColumn(const std::string& bytes)
{
    return bytes.size() < kColumnFileHeaderSize || isStratigraphicColumnFile(bytes);
}

void convertOlderColumn(const QString& path, const QString& converter, const ColumnStatus& status)
{
    if (!QFileInfo(converter).isFile())
        throw MException(QDir::toNativeSeparators(converter).toStdWString() + kConverterMissingText);
    // The converter replaces the file with what it could read of it, so it runs only once a copy of
    // the very bytes it replaces lies beside them.
    if (makeOldCopy(path).isEmpty())
        throw MException(kConversionError);
    status(kConvertingStatus);
    // -2 when it could not start, -1 when it crashed; only 1 means that a column was converted.
    if (QProcess::execute(converter, {QStringLiteral("-") + QFileInfo(path).absoluteFilePath()}) != 1)
        throw MException(kConversionError);
}

Ref<DBStratigraphicColumn> readColumn(const QString& path, const QString& converter,
                                      const ColumnStatus& status)
{
    std::string bytes = readFile(path);
    if (!isCurrentColumn(bytes)) {
        convertOlderColumn(path, converter, status);
        bytes = readFile(path);
        if (!isCurrentColumn(bytes))
            throw MException(kConversionError);
    }
    status(kReadingStatus);
    auto column = readStratigraphicColumn(path, bytes);
    status(kDoneStatus);
    return column;
}

} // namespace

QString columnFolder()
{
    return dataHome() + QLatin1Char('/') + QString::fromStdWString(kColumnFolderName);
}

QString columnFilePath(const QString& name)
{
    return columnFolder() + QLatin1Char('/') + name;
}

QString defaultColumnConverter()
{
    return installedDataFolder() + QLatin1Char('/') + kColumnConverterFile;
}

QStringList listColumnFiles()
{
    // Sorted by name as the user reads it; name filters ignore letter case.
    return QDir(columnFolder())
        .entryList({QStringLiteral("*.str")}, QDir::Files, QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
}

bool isColumnNameTaken(const QString& name, const QString& exceptName)
{
    const QStringList names = QDir(columnFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    return std::any_of(names.begin(), names.end(), [&](const QString& existing) {
        return existing != exceptName && existing.compare(name, Qt::CaseInsensitive) == 0;
    });
}

Ref<DBStratigraphicColumn> openStratigraphicColumn(const QString& path, const QString& converter,
                                                   const ColumnStatus& status)
{
    const QFileInfo file(path);
    if (!file.isFile() || file.completeSuffix().toUpper().toStdWString() != kColumnFileSuffix)
        return {};
    try {
        return readColumn(path, converter, status);
    } catch (const MException&) {
        throw;
    } catch (...) {
        throw MException(kReadError);
    }
}

} // namespace kv
