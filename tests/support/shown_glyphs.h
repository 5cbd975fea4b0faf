#pragma once

#include <QChar>
#include <QFontDatabase>
#include <QRawFont>
#include <QString>

namespace kv::test {

/// The characters of `text` that `font` does not show as letters: those without a glyph in the
/// face that Qt picks for the font, and every one in a symbol face, which maps the codes of letters
/// and digits to pictures. Spaces need no glyph. The face's writing systems are the font
/// matcher's, since some faces' own tables name none.
inline QString unshownCharacters(const QFont& font, const QString& text)
{
    const QRawFont face = QRawFont::fromFont(font);
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase().writingSystems(face.familyName());
    const bool symbols = systems.contains(QFontDatabase::Symbol);
    const auto covers = [&systems, symbols](QChar character) {
        switch (character.script()) {
        case QChar::Script_Latin:
            return !symbols && systems.contains(QFontDatabase::Latin);
        case QChar::Script_Cyrillic:
            return !symbols && systems.contains(QFontDatabase::Cyrillic);
        default:
            return !symbols;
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
