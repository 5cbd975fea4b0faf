/*
 * Defines the fixed Russian and Ukrainian texts of a sheet's title block and of a static-probing
 * heading; the extern declarations of the included header give these constants external linkage,
 * without which each would stay private to this source file.
 */
#include "constants/stamps.h"

namespace kv {

const std::wstring kStampChangeCaptionRu = L"Изм.";
const std::wstring kStampChangeCaptionUa = L"Ізм.";
const std::wstring kStampCountCaptionRu = L"Кол.";
const std::wstring kStampCountCaptionUa = L"Кіл.";
const std::wstring kStampSheetCaptionRu = L"Лист";
const std::wstring kStampSheetCaptionUa = L"Арк.";
// Both languages read the same here, yet each keeps its own constant, unlike the date caption,
// which has a single one.
const std::wstring kStampDocumentCaptionRu = L"№ док.";
const std::wstring kStampDocumentCaptionUa = L"№ док.";
const std::wstring kStampSignatureCaptionRu = L"Подпись";
const std::wstring kStampSignatureCaptionUa = L"Підпис";
const std::wstring kStampDateCaption = L"Дата";
const std::wstring kStampSignatureDateCaptionRu = L"Подп. и дата";
const std::wstring kStampSignatureDateCaptionUa = L"Підп. і дата";
const std::wstring kStampMasterCopyInventoryCaptionRu = L"Инв.№ подл.";
const std::wstring kStampMasterCopyInventoryCaptionUa = L"Інв.№ орг.";
const std::wstring kStampReplacedInventoryCaptionRu = L"Взам.инв.№";
const std::wstring kStampReplacedInventoryCaptionUa = L"Зам.інв.№";
const std::wstring kStampDevelopedCaptionRu = L"Разработал";
const std::wstring kStampDevelopedCaptionUa = L"Авт.розд.";
const std::wstring kStampPerformedCaptionRu = L"Выполнил";
const std::wstring kStampPerformedCaptionUa = L"Виконав";
const std::wstring kStampVerifiedCaptionRu = L"Проверил";
const std::wstring kStampVerifiedCaptionUa = L"Перевірив";
const std::wstring kStampStageCaptionRu = L"Стадия";
const std::wstring kStampStageCaptionUa = L"Стадія";
// Russian repeats the word of kStampSheetCaptionRu, but Ukrainian has the full word where
// kStampSheetCaptionUa is abbreviated, so the two pairs cannot be merged.
const std::wstring kStampSheetNumberCaptionRu = L"Лист";
const std::wstring kStampSheetNumberCaptionUa = L"Аркуш";
const std::wstring kStampSheetsCaptionRu = L"Листов";
const std::wstring kStampSheetsCaptionUa = L"Аркушів";
const std::wstring kProbingPointTitleRu = L"Точка статического зондирования № ";
const std::wstring kProbingPointTitleUa = L"Точка статичного зондування № ";
// The numbered places must mean the same in both languages: %2 is the rig in each.
const std::wstring kProbingPointSubtitleRu = L"Отметка устья %1; Установка: %2; Дата: %3";
const std::wstring kProbingPointSubtitleUa = L"Відмітка устя: %1; Установка: %2; Дата: %3";

} // namespace kv
