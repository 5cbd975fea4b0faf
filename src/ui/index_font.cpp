#include "ui/index_font.h"

#include "platform/fonts/drawing_fonts.h"

#include <QFontDatabase>

namespace kv {

bool registerIndexFont(const QString& path)
{
    static const bool registered = QFontDatabase::addApplicationFont(path.isEmpty() ? indexFontPath() : path) >= 0;
    return registered;
}

} // namespace kv
