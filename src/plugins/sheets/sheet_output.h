#pragma once

#include "base/geometry.h"
#include "constants/codes.h"

#include <QString>

#include <array>
#include <functional>
#include <string>

namespace kv {

class CADController;
class SheetProgress;

// What the section and the column sheets share around their drawings: the templates of the report
// language, the output folder, the lock files beside earlier drawings and the hatch colours.

/// The template `russian` or `ukrainian` of the report language in `folder`; empty for a language
/// that has none.
QString languageTemplatePath(const QString& folder, Language language, const QString& russian,
                             const QString& ukrainian);
/// `languageTemplatePath` when the file is there; throws MException "Файл шаблона: " + path +
/// " не найден!..." otherwise.
QString requireTemplate(const QString& folder, Language language, const QString& russian,
                        const QString& ukrainian);
/// Makes `folder` with its missing parents; throws MException `failure` when it cannot.
void makeOutputFolder(const QString& folder, const std::wstring& failure);
/// Removes the lock files that a CAD program left beside the drawing `title` in `folder`.
void removeLockFiles(const QString& folder, const std::wstring& title);
/// `fileName` in `folder`, joined with "/".
QString inFolder(const QString& folder, const std::wstring& fileName);

/// A colour of 0..255 a channel as the CAD writer takes it (0..1).
SpacePoint sheetColour(const std::array<int, 3>& rgb);
/// The colour of a background code; none, (0, 0, 0), for a code the table lacks.
SpacePoint backgroundColour(int code);

/// Shows "Подключение к CAD..." and connects `cad`; when that fails, `release` runs, the progress
/// is hidden and the failure passes on.
void connectShowingProgress(CADController& cad, SheetProgress& progress,
                            const std::function<void()>& release);
/// Runs `write`. After a failure `release` runs, told whether the failure was of a kind other than
/// MException, and the failure passes on: an MException as it is, any other as the MException
/// "Неизвестная ошибка при записи данных!".
void runSheetWrite(const std::function<void()>& write, const std::function<void(bool unknown)>& release);

} // namespace kv
