#pragma once

#include <QFont>
#include <QFontDatabase>

namespace kv {

/// The font of the program's own labels (the project's name and path, the version, the hints):
/// "Impact" where it is installed, else the application's font. Asked for while missing, "Impact"
/// is answered by fontconfig's fantasy family, which on many desktops is a font of symbols that
/// draws no letter of a name.
inline QFont brandFont(int pointSize)
{
    const QString family = QStringLiteral("Impact");
    QFont font = QFontDatabase().hasFamily(family) ? QFont(family) : QFont();
    font.setPointSize(pointSize);
    return font;
}

} // namespace kv
