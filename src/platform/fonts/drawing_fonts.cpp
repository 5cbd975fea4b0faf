/*
 * Finds the font files behind a drawing's texts, loads each on first use and hands out references
 * to the loaded fonts. A font name is first sorted into the index font or Times New Roman, then
 * its path is found, then the matching slot is filled or reused. The slots and the path override
 * share one mutex, and the references stay good until the index font's path is set again.
 */
#include "platform/fonts/drawing_fonts.h"

#include "base/mexception.h"
#include "platform/fonts/font_families.h"
#include "platform/fonts/text_layout.h"
#include "platform/paths.h"

#include <QFileInfo>

#include <memory>
#include <mutex>

namespace kv {

namespace {

/// Where Debian and its neighbours put the stand-in of "Times New Roman", each face in its file.
const QStringList kTimesNewRomanFolders{
    QStringLiteral("/usr/share/fonts/truetype/liberation"),
    QStringLiteral("/usr/share/fonts/truetype/liberation2"),
    QStringLiteral("/usr/share/fonts/liberation"),
    QStringLiteral("/usr/share/fonts/TTF"),
};

struct LoadedFonts
{
    std::mutex mutex;
    QString indexPath;
    std::unique_ptr<TrueTypeFont> timesNewRoman;
    std::unique_ptr<TrueTypeFont> timesNewRomanBold;
    std::unique_ptr<TrueTypeFont> index;
};

LoadedFonts& loadedFonts()
{
    // Built on the first call, which the language makes safe when several threads arrive together.
    static LoadedFonts fonts;
    return fonts;
}

bool namesIndexFont(std::wstring_view fontName)
{
    const QString name =
        QString::fromWCharArray(fontName.data(), static_cast<int>(fontName.size())).trimmed();
    const QString family =
        QString::fromWCharArray(kIndexFontFamily.data(), static_cast<int>(kIndexFontFamily.size()));
    // Case and outer blanks do not count: " kvindex.TTF " names the index font too.
    return name.compare(family, Qt::CaseInsensitive) == 0 ||
           name.compare(family + QStringLiteral(".ttf"), Qt::CaseInsensitive) == 0;
}

const TrueTypeFont& loadOnce(std::unique_ptr<TrueTypeFont>& slot, const QString& path, const wchar_t* family)
{
    // The caller holds the mutex. The slot is set only after the font has been read whole, so a
    // failed load leaves it empty and the next call tries again.
    if (!slot) {
        if (path.isEmpty())
            throw MException(std::wstring(L"Не найден шрифт ") + family);
        slot = std::make_unique<TrueTypeFont>(TrueTypeFont::fromFile(path));
    }
    return *slot;
}

} // namespace

QString indexFontPath()
{
    LoadedFonts& fonts = loadedFonts();
    const std::lock_guard lock(fonts.mutex);
    return fonts.indexPath.isEmpty() ? installedDataFolder() + QStringLiteral("/fonts/KVIndex.ttf")
                                     : fonts.indexPath;
}

void setIndexFontPath(const QString& path)
{
    LoadedFonts& fonts = loadedFonts();
    const std::lock_guard lock(fonts.mutex);
    fonts.indexPath = path;
    // The next use reads the new file. References to the old index font, handed out by
    // drawingFont, end here.
    fonts.index.reset();
}

QString timesNewRomanPath(bool bold)
{
    const FontStandIn* standIn = fontStandIn(QStringLiteral("Times New Roman"));
    const QString file = QLatin1Char('/') + (bold ? standIn->boldFile : standIn->regularFile);
    for (const QString& folder : kTimesNewRomanFolders) {
        if (QFileInfo(folder + file).isFile())
            return folder + file;
    }
    return {};
}

const TrueTypeFont& drawingFont(std::wstring_view fontName, bool bold)
{
    const bool index = namesIndexFont(fontName);
    // The path is found before the lock is taken, because indexFontPath locks the same mutex,
    // which is not recursive.
    const QString path = index ? indexFontPath() : timesNewRomanPath(bold);
    LoadedFonts& fonts = loadedFonts();
    const std::lock_guard lock(fonts.mutex);
    if (index)
        return loadOnce(fonts.index, path, L"KVIndex");
    return bold ? loadOnce(fonts.timesNewRomanBold, path, L"Times New Roman Bold")
                : loadOnce(fonts.timesNewRoman, path, L"Times New Roman");
}

float drawingTextWidth(std::wstring_view text, float height)
{
    return static_cast<float>(textAdvance(drawingFont(L"Times New Roman"), text, height));
}

} // namespace kv
