#pragma once

#include "constants/codes.h"
#include "constants/settings_keys.h"
#include "geology/row_texts.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kv {

// The report of the coordinates list: the installed template for the kind of object and the report
// language, filled in with the list's rows and saved into the project's folder. Everything the
// template holds stays (title, headings, widths, styles, merged cells); the rows go from B4 on.

/// The sheet's file name in the project's folder.
extern const QString kCoordinateSheetFileName; ///< "Ведомость координат.xlsx"

/// Where a generation stands, for the progress panel.
struct CoordinateSheetProgress
{
    QString status; ///< "Загрузка шаблона..." or "Запись..."
    int done = 0;
    int total = 1;
};
using CoordinateSheetProgressReport = std::function<void(const CoordinateSheetProgress&)>;

/// One coordinates sheet to write.
struct CoordinateSheetOrder
{
    /// The list's rows as the list holds them, unnamed ones included: 5 cells a row for an area
    /// object, 11 for a linear one.
    std::vector<TextRow> rows;
    DesignObjectType layout = DesignObjectType::Area;
    Language language = Language::Russian;
    /// The folder of the installed data, `installedDataFolder()`; the templates lie below it.
    QString dataFolder;
    /// The sheet to write, `coordinateSheetTarget`.
    QString target;
};

/// "<dataFolder>/Tables/ListCoord/" and "Square_Rus.xlsx", "Square_Ukr.xlsx", "Lines_Rus.xlsx" or
/// "Lines_Ukr.xlsx".
QString coordinateSheetTemplate(const QString& dataFolder, DesignObjectType layout, Language language);

/// The sheet beside the project file: "<projectPath>/Проекты/<folder>/Ведомость координат.xlsx".
/// Throws MException for a stored folder that leads outside "Проекты".
QString coordinateSheetTarget(const QString& projectPath, const std::wstring& folder);

/// Writes the sheet: cell j of row i becomes the text of the cell in row i + 4, column B + j, so
/// "007" stays "007"; an empty cell is left without a value. The target is replaced only by a
/// whole new sheet, so any failure leaves the previous one as it was. Answers nothing when the
/// sheet is written, else the message to show; `report` is called at each step and cell.
std::optional<std::wstring> writeCoordinateSheet(const CoordinateSheetOrder& order,
                                                 const CoordinateSheetProgressReport& report);

/// The status bar's text after the sheet was written: it names the file.
QString coordinateSheetWrittenStatus(const QString& target);

} // namespace kv
