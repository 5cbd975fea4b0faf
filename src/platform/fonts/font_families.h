#pragma once

#include <QFont>
#include <QString>

#include <vector>

namespace kv {

/// A family that the program's labels or drawings name, and the family of this platform that
/// stands in for it where the named one is not installed. The faces measure the drawings' texts
/// without a display; they are empty for a family that only the windows show.
struct FontStandIn
{
    QString named;
    QString standIn;
    QString regularFile;
    QString boldFile;
};

/// Every family that the program names, each once.
const std::vector<FontStandIn>& fontStandIns();

/// The row of `named` (in any case); null for a family that the program does not name.
const FontStandIn* fontStandIn(const QString& named);

/// Decides once, for every family of the table, the family that shows it: the named one where
/// this platform has it, its stand-in otherwise. Left to itself, the font matcher answers a
/// missing family with whatever it likes best, a symbol font on some desktops. Needs the
/// application object; the program calls it at start-up, and the first `shownFamily` otherwise.
void resolveFontFamilies();

/// The family that shows `family` on screen; a family outside the table is given back as it is.
QString shownFamily(const QString& family);

/// `family` at `pointSize` points, in the family that shows it.
QFont shownFont(const QString& family, int pointSize);

} // namespace kv
