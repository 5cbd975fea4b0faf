#include "ui/index_font.h"

#include "platform/fonts/drawing_fonts.h"

#include <QFontDatabase>

namespace kv {

bool registerIndexFont(const QString& path)
{
    // Qt would list a second copy under the same family; a failed try may be made good later.
    static bool registered = false;
    if (!registered)
        registered = QFontDatabase::addApplicationFont(path.isEmpty() ? indexFontPath() : path) >= 0;
    return registered;
}

} // namespace kv
