#pragma once

#include <QChar>
#include <QFontDatabase>
#include <QRawFont>
#include <QString>

namespace kv::test {

/// The characters of `text` that `font` does not show as letters: those without a glyph in the
/// face that Qt picks for the font, and the letters of a script that face does not cover (a
/// symbol face maps Latin codes to pictures). Spaces need no glyph.
inline QString unshownCharacters(const QFont& font, const QString& text)
{
    const QRawFont face = QRawFont::fromFont(font);
    const QList<QFontDatabase::WritingSystem> systems = face.supportedWritingSystems();
    const auto covers = [&systems](QChar character) {
        switch (character.script()) {
        case QChar::Script_Latin:
            return systems.contains(QFontDatabase::Latin);
        case QChar::Script_Cyrillic:
            return systems.contains(QFontDatabase::Cyrillic);
        default:
            return !systems.contains(QFontDatabase::Symbol) || systems.size() > 1;
        }
    };
    QString unshown;
    for (const QChar character : text) {
        if (!character.isSpace() && (!face.supportsCharacter(character) || !covers(character)))
            unshown += character;
    }
    return unshown;
}

} // namespace kv::test
