#include "plugins/logview/logview_utilities.h"

#include "platform/text.h"

#include <QFile>
#include <QString>

namespace kv {

std::wstring ansiToWide(std::string_view text)
{
    // A zero byte ends the text, as it ends a C string.
    return fromNarrowString(text.substr(0, text.find('\0')));
}

TextEntry makeTextEntry(std::string_view text, int value)
{
    return {ansiToWide(text), value};
}

std::wstring parentPath(std::wstring_view path)
{
    if (path.size() < 2)
        return std::wstring(path);
    const std::size_t separator = path.find_last_of(L"/\\", path.size() - 2);
    return std::wstring(separator == std::wstring_view::npos ? path : path.substr(0, separator + 1));
}

bool removeFileForced(const std::wstring& path)
{
    QFile file(QString::fromStdWString(path));
    if (!file.exists())
        return false;
    file.setPermissions(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    file.resize(0);
    return file.remove();
}

QSurfaceFormat logviewSurfaceFormat()
{
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    format.setSamples(32);
    return format;
}

QStandardItem* newReadOnlyItem(const std::wstring& text)
{
    auto* item = new QStandardItem(QString::fromStdWString(text));
    item->setEditable(false);
    return item;
}

} // namespace kv
