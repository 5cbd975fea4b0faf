/*
 * Fills an installed workbook template with the rows of the coordinates list and saves it as the
 * project's sheet. writeCoordinateSheet runs generate, which checks the rows and the template,
 * makes the folder, opens the template and lets writeSheet fill and save it. Failures travel up as
 * exceptions and end in writeCoordinateSheet, which turns them into the message it returns.
 */
#include "plugins/pointsheet/coordinate_sheet.h"

#include "base/mexception.h"
#include "constants/captions.h"
#include "model/project/file/project_save_target.h"
#include "platform/workbook/workbook.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace kv {

const QString kCoordinateSheetFileName = QStringLiteral("Ведомость координат.xlsx");

namespace {

const QString kTemplateFolder = QStringLiteral("/Tables/ListCoord/");
const QString kLoadingStatus = QStringLiteral("Загрузка шаблона...");
const QString kWritingStatus = QStringLiteral("Запись...");
const QString kWrittenStatus = QStringLiteral("Ведомость координат записана: ");

const std::wstring kNoPointsMessage = L"Данные по для режима <Ведомости координат> не заданы!";
const std::wstring kTemplateMissingMessage = L"Файл шаблона: ";
const std::wstring kTemplateMissingEnding = L" не найден!\nПроверьте правильность установки Kelvora!";
const std::wstring kFolderMessage = L"Ошибка при создании каталога!";
const std::wstring kNoInterfaceMessage = L"Неизвестная ошибка при получении интерфейса!";
const std::wstring kGenerationMessage = L"Неизвестная ошибка при генерации отчетного документа!";

// The name's index counts from 0 within a row's texts, while the sheet's rows and columns below
// count from 1. The first text of the first row goes to B4, and its name, text 1, to C4.
constexpr int kNameCell = 1;
constexpr int kFirstListRow = 4;
constexpr int kFirstListColumn = 2; // B

// An area object fills columns B to F, any other layout B to L. The split must stay the same as in
// coordinateSheetTemplate, which picks the "Square" or "Lines" template by the same test.
int cellsPerRow(DesignObjectType layout)
{
    return layout == DesignObjectType::Area ? 5 : 11;
}

// One named row is enough for a report; the unnamed rows are then written along with it. A row too
// short to have a name cell counts as unnamed.
bool holdsAPoint(const std::vector<TextRow>& rows)
{
    return std::any_of(rows.begin(), rows.end(),
                       [](const TextRow& row) { return row.size() > kNameCell && !row[kNameCell].empty(); });
}

/// Creates the project's folder when missing; only that one level, as the projects folder exists.
void makeTargetFolder(const QString& target)
{
    const QDir folder = QFileInfo(target).dir();
    if (!folder.exists() && !QDir().mkdir(folder.path()))
        throw MException(kFolderMessage);
}

/// The template's workbook; whatever keeps it from being read is told as one message.
Workbook openTemplate(const QString& path)
{
    try {
        Workbook book = Workbook::open(path);
        // The result is dropped: the call is here so that a failure to get the first sheet is told
        // with this function's message and not later, during the writing.
        book.sheet(0);
        return book;
    } catch (const MException&) {
        // Only an MException is replaced here. Other exceptions pass on to writeCoordinateSheet,
        // which answers with kGenerationMessage.
        throw MException(kNoInterfaceMessage);
    }
}

void fillSheet(Worksheet sheet, const CoordinateSheetOrder& order,
               const CoordinateSheetProgressReport& report)
{
    const int cells = cellsPerRow(order.layout);
    // The total counts cells, the empty ones included: three rows of an area object make 15. The
    // first report says 0 of 15 and one more follows each cell, so short rows still bring the
    // count to its end.
    CoordinateSheetProgress progress{kWritingStatus, 0, static_cast<int>(order.rows.size()) * cells};
    report(progress);
    int row = kFirstListRow;
    for (const TextRow& texts : order.rows) {
        // A row shorter than the layout leaves its missing cells empty; a longer one is cut.
        for (int j = 0; j < cells; ++j) {
            const QString text =
                j < static_cast<int>(texts.size()) ? QString::fromStdWString(texts[j]) : QString();
            sheet.setText({row, kFirstListColumn + j}, text);
            ++progress.done;
            report(progress);
        }
        ++row;
    }
}

/// Fills and saves; a failure the workbook layer names keeps its message, except a failed save,
/// which like any other failure of the writing is "Неизвестная ошибка!".
void writeSheet(Workbook& book, const CoordinateSheetOrder& order,
                const CoordinateSheetProgressReport& report)
{
    try {
        fillSheet(book.sheet(0), order, report);
        book.save(order.target);
    } catch (const MException& error) {
        if (error.code() == faultCode(WorkbookFault::NotSaved))
            throw MException(kUnknownErrorMessage);
        throw;
    } catch (...) {
        // Exceptions thrown by the report callback during the filling arrive here as well, unless
        // they are an MException.
        throw MException(kUnknownErrorMessage);
    }
}

std::optional<std::wstring> generate(const CoordinateSheetOrder& order,
                                     const CoordinateSheetProgressReport& report)
{
    if (!holdsAPoint(order.rows))
        return kNoPointsMessage;
    const QString templatePath = coordinateSheetTemplate(order.dataFolder, order.layout, order.language);
    if (!QFileInfo(templatePath).isFile())
        return kTemplateMissingMessage + QDir::toNativeSeparators(templatePath).toStdWString() +
               kTemplateMissingEnding;
    // The folder is made only after both checks, so a list without points or a missing template
    // leaves no new folder behind.
    makeTargetFolder(order.target);
    // Loading has no steps to count and stands at 0 of 1; fillSheet then starts a count of its
    // own.
    report({kLoadingStatus, 0, 1});
    Workbook book = openTemplate(templatePath);
    writeSheet(book, order, report);
    return std::nullopt;
}

} // namespace

// Any language but Russian gets the "Ukr" template. cleanPath folds the double slash that appears
// when dataFolder ends with one: "C:/data/" gives "C:/data/Tables/ListCoord/Square_Rus.xlsx".
QString coordinateSheetTemplate(const QString& dataFolder, DesignObjectType layout, Language language)
{
    const QString shape =
        layout == DesignObjectType::Area ? QStringLiteral("Square") : QStringLiteral("Lines");
    const QString tongue = language == Language::Russian ? QStringLiteral("Rus") : QStringLiteral("Ukr");
    return QDir::cleanPath(dataFolder + kTemplateFolder + shape + u'_' + tongue + QStringLiteral(".xlsx"));
}

QString coordinateSheetTarget(const QString& projectPath, const std::wstring& folder)
{
    // An exception from here does not pass through writeCoordinateSheet, as the target is worked
    // out before an order is written. The caller has to handle it.
    return projectSaveTarget(projectPath, folder, kCoordinateSheetFileName.toStdWString());
}

std::optional<std::wstring> writeCoordinateSheet(const CoordinateSheetOrder& order,
                                                 const CoordinateSheetProgressReport& report)
{
    try {
        return generate(order, report);
    } catch (const MException& error) {
        return error.getMessage();
    } catch (...) {
        return kGenerationMessage;
    }
}

QString coordinateSheetWrittenStatus(const QString& target)
{
    return kWrittenStatus + QDir::toNativeSeparators(target);
}

} // namespace kv
