/*
 * Supports a sheet build from the lookup of its template to the clean-up after a failed write.
 * Paths are built by joining with "/", colour channels become fractions, and two wrappers guard
 * the connection and the write. Nothing is kept between calls: what has to be undone comes in as
 * the caller's `release`, which the wrappers run before the failure passes on.
 */
#include "plugins/sheets/sheet_output.h"

#include "base/mexception.h"
#include "cad/cad_controller.h"
#include "constants/backgrounds.h"
#include "constants/cad_codes.h"
#include "constants/section_drawing.h"
#include "plugins/sheets/section/section_sheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kv {

QString languageTemplatePath(const QString& folder, Language language, const QString& russian,
                             const QString& ukrainian)
{
    switch (language) {
    case Language::Russian:
        return folder + QLatin1Char('/') + russian;
    case Language::Ukrainian:
        return folder + QLatin1Char('/') + ukrainian;
    }
    // Reached when `language` matches no case; `requireTemplate` turns this empty path into its
    // exception without looking at the disk.
    return {};
}

QString requireTemplate(const QString& folder, Language language, const QString& russian,
                        const QString& ukrainian)
{
    QString path = languageTemplatePath(folder, language, russian, ukrainian);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        throw MException(kTemplateFilePrefix + path.toStdWString() + kTemplateMissingSuffix);
    return path;
}

void makeOutputFolder(const QString& folder, const std::wstring& failure)
{
    // `mkpath` also succeeds when the folder already exists, so a repeated build into the same
    // folder passes.
    if (!QDir().mkpath(folder))
        throw MException(failure);
}

void removeLockFiles(const QString& folder, const std::wstring& title)
{
    // The dot is added here: title "A" with an entry "x" names "A.x". A file that is absent or
    // cannot be removed is passed over, as the result of `remove` is ignored.
    const std::wstring stem = title + L".";
    for (const std::wstring& extension : kCadLockFileExtensions)
        QFile::remove(inFolder(folder, stem + extension));
}

QString inFolder(const QString& folder, const std::wstring& fileName)
{
    return folder + QLatin1Char('/') + QString::fromStdWString(fileName);
}

SpacePoint sheetColour(const std::array<int, 3>& rgb)
{
    // Divided as floats: 51 gives 0.2, while whole-number division would turn each channel below
    // 255 into 0. Values outside 0..255 are not clamped.
    return {float(rgb[0]) / 255.f, float(rgb[1]) / 255.f, float(rgb[2]) / 255.f};
}

SpacePoint backgroundColour(int code)
{
    const auto found = kSoilColors.find(code);
    if (found == kSoilColors.end())
        return {0, 0, 0};
    return sheetColour({found->second.red, found->second.green, found->second.blue});
}

void connectShowingProgress(CADController& cad, SheetProgress& progress, const std::function<void()>& release)
{
    progress.show();
    progress.setRange(0, 1);
    progress.setText(kCadConnectingText);
    // On success the progress stays visible for the steps that follow. The bare `throw` keeps the
    // type of the original exception.
    try {
        cad.connect();
    } catch (...) {
        release();
        progress.hide();
        throw;
    }
}

void runSheetWrite(const std::function<void()>& write, const std::function<void(bool unknown)>& release)
{
    // The MException handler has to stand before the catch-all, or its specific message would be
    // lost to the general one.
    try {
        write();
    } catch (const MException&) {
        release(false);
        throw;
    } catch (...) {
        release(true);
        throw MException(kWriteUnknownError);
    }
}

} // namespace kv
