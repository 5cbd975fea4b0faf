#include "plugins/logview/logview_utilities.h"

#include <QString>

namespace kv {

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
