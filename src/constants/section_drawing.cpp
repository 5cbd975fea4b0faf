/*
 * Supplies the template names, output file names, drawing texts and progress or error messages for
 * section and column drawings. Names ending in Ru and Ua hold the Russian and Ukrainian variants
 * of one item, and a caller picks between them by language. Template names are QString, while the
 * texts and output names are std::wstring, so joining the two kinds needs a conversion. Many texts
 * are prefixes or suffixes whose outer spaces separate them from the value that is added.
 */
#include "constants/section_drawing.h"

namespace kv {

// Bare file names without a folder, so the caller has to supply the directory. QStringLiteral
// builds the string data at compile time.
const QString kStampTemplateRu = QStringLiteral("Stamp_Rus.dxf");
const QString kStampTemplateUa = QStringLiteral("Stamp_Ukr.dxf");
const QString kLegendTemplateRu = QStringLiteral("Legend_Rus.dxf");
const QString kLegendTemplateUa = QStringLiteral("Legend_Ukr.dxf");
const QString kTitleTemplateRu = QStringLiteral("Title_Rus.dxf");
const QString kTitleTemplateUa = QStringLiteral("Title_Ukr.dxf");

const std::wstring kTitleSheetFileName = L"Разрезы_заглавный_лист.dxf";
// The trailing space parts the word from the section's name, and the extension brings its own dot:
// "Разрез " with "1" and ".dxf" gives "Разрез 1.dxf".
const std::wstring kSectionFilePrefix = L"Разрез ";
const std::wstring kSectionDrawingExtension = L".dxf";
const std::wstring kGeologyFileSuffix = L"_геология";

const std::wstring kSectionLineTitleRu = L"Разрез по линии: ";
const std::wstring kSectionLineTitleUa = L"Розріз по лінії: ";
// The vertical scale follows this prefix and the horizontal one follows kScalesHorizontalPrefix.
// That second prefix has no language variants, and it begins without a space, so a separator has
// to come from the caller.
const std::wstring kScalesVerticalPrefixRu = L"Масштабы: верт. 1: ";
const std::wstring kScalesVerticalPrefixUa = L"Масштаби: верт. 1: ";
const std::wstring kScalesHorizontalPrefix = L"гориз. 1: ";
// The heading is split over two constants to fit two lines; the Russian one continues with
// kExcavationNumbersRu.
const std::wstring kExcavationNamesCaptionRu = L"Наименование и";
const std::wstring kExcavationNamesCaptionUa = L"Найменування і";
const std::wstring kExcavationNumbersRu = L"№№ выработок";
const std::wstring kAbsMarkCaptionUa = L"Абс. відмітка";
const std::wstring kCollarCaptionRu = L"устья, (м)";
const std::wstring kCollarCaptionUa = L"устя, (м)";
const std::wstring kDistanceCaptionRu = L"Расстояние (м)";
const std::wstring kDistanceCaptionUa = L"Відстань (м)";
// The disturbed and undisturbed texts differ only by the prefix "не" in one word, so take care not
// to swap them.
const std::wstring kDisturbedSamplePointRu = L"Точка отбора образца с нарушенной структурой";
const std::wstring kDisturbedSamplePointUa = L"Точка відбору зразка з порушеною структурою";
const std::wstring kUndisturbedSamplePointRu = L"Точка отбора образца с ненарушенной структурой";
const std::wstring kUndisturbedSamplePointUa = L"Точка відбору зразка з непорушеною структурою";
const std::wstring kSteadyWaterLevelCaptionRu = L"Абс. отметка установившегося уровня подземной воды";
const std::wstring kSteadyWaterLevelCaptionUa = L"Абс. відмітка сталого рівня підземної води";
const std::wstring kMeasureDateCaptionUa = L"Дата заміру";

// Kept as ready text, not as a number or a date, so it appears exactly as written, with a decimal
// point and the day first.
const std::wstring kDefaultWaterMarkText = L"8.2";
const std::wstring kDefaultMeasureDate = L"01.01.2019";

const std::wstring kCadConnectingText = L"Подключение к CAD...";
const std::wstring kLegendProgressText = L"Условные обозначения...";
// Goes before the template's name and kTemplateMissingSuffix after it. The line break inside the
// suffix puts the advice on a second line of the message.
const std::wstring kTemplateFilePrefix = L"Файл шаблона: ";
const std::wstring kTemplateMissingSuffix = L" не найден!\nПроверьте правильность установки Kelvora!";
const std::wstring kProfileFileMissingPrefix = L"Нет файла профиля: ";
const std::wstring kWriteUnknownError = L"Неизвестная ошибка при записи данных!";
const std::wstring kWritingText = L"Запись...";
const std::wstring kDrawingWrittenText = L"Чертеж записан: ";
const std::wstring kDrawingsWrittenText = L"Чертежи записаны в папку: ";
const std::wstring kRulerProgressText = L"...Линейка...";
const std::wstring kBoreholesProgressText = L"Скважины...";
// Ends with a colon and a space because the path follows, unlike kColumnFolderCreateError, which
// is a complete sentence.
const std::wstring kFolderCreateError = L"Не удалось создать папку: ";
const std::wstring kTitleSheetCopyError = L"Не удалось скопировать заглавный лист: ";

const QString kMainStampTemplateRu = QStringLiteral("Stamp_Main_Rus.dxf");
const QString kMainStampTemplateUa = QStringLiteral("Stamp_Main_Ukr.dxf");
const QString kCornerStampTemplateRu = QStringLiteral("Stamp_Corner_Rus.dxf");
const QString kCornerStampTemplateUa = QStringLiteral("Stamp_Corner_Ukr.dxf");
// The singular form takes a column's name after its space, whereas kCommonColumnsTitle is complete
// and names the columns together.
const std::wstring kColumnFilePrefix = L"Колонка ";
const std::wstring kCommonColumnsTitle = L"Колонки";
const std::wstring kColumnFolderCreateError = L"Ошибка при создании каталога!";
const std::wstring kCommonColumnsFileError = L"Ошибка при создании общего файла колонок!";
const std::wstring kColumnFileError = L"Ошибка при создании нового файла!";

} // namespace kv
