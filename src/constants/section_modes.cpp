/*
 * Supplies the Russian texts for renaming a section, for the parameter tree and for a failed
 * drawing; the header's `extern` declarations let other files link to them.
 */
#include "constants/section_modes.h"

namespace kv {

const std::wstring kChangeSectionTitle = L"Изменение наименования разреза";
const std::wstring kChangeSectionCaption = L"Разрез";
const std::wstring kSectionParametersItem = L"Параметры разреза";
const std::wstring kFirstExcavationItem = L"Первая скважина";
const std::wstring kLastExcavationItem = L"Последняя скважина";
const std::wstring kMetresItem = L"Количество метров";
const std::wstring kElevationItem = L"Абсолютная отметка (м)";
const std::wstring kDrawingUnknownError = L"Неизвестная ошибка при генерации отчетного документа!";
// Has no blanks around the hyphen, unlike generated section names.
const std::wstring kNoSectionName = L"0-0'";

} // namespace kv
