/*
 * Opens the OLE log for writing and reads such a log back as a list of texts.
 */
#include "platform/automation/ole_log.h"
#include "platform/binary.h"

#include "platform/files.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>

namespace kv {

std::ofstream openOleLog(const QString& fileName)
{
    const QString folder = dataHome();
    std::ofstream log;
    if (QDir().mkpath(folder)) {
        const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + fileName);
        // Binary mode keeps the sizes inside the records true, since no byte is translated on
        // writing.
        log.open(path.constData(), std::ios::binary | std::ios::trunc);
    }
    return log;
}

std::vector<std::wstring> readOleLog(const QString& path)
{
    ByteReader reader(readFile(path));
    std::vector<std::wstring> entries;
    while (!reader.atEnd())
        entries.push_back(reader.readSizedString());
    return entries;
}

} // namespace kv
