/*
 * Defines the file names and the Russian message texts that the header declares extern, so that
 * each exists once in the program.
 */
#include "constants/strata.h"

namespace kv {

const std::wstring kColumnFolderName = L"Stratigraphic";
// Must stay in upper case and without a dot: it is compared with a suffix turned to upper case,
// which a lower-case value could never equal.
const std::wstring kColumnFileSuffix = L"STR";

const std::wstring kHatchSvgError = L"Неизвестная ошибка при создании SVG файла штриховки!";
const std::wstring kIndexSvgError = L"Неизвестная ошибка при создании SVG файла геоиндекса!";
const std::wstring kDeleteRecordError = L"Ошибка при удалении записи!";
const std::wstring kDuplicateRecordError = L"В колонке не должно быть одинаковых записей!";

const std::wstring kIgeIndexMissingWarning = L"Всем наименованием ИГЭ необходимо присвоить геоиндексы!";
const std::wstring kSortColumnEmptyWarning =
    L"Выбранная стратиграфическая колонка пустая. Сортировка не возможна!";
// The two literals join into one string; the "\n" at the seam is the message's only line break.
const std::wstring kSortIndexMissingWarning =
    L"В выбранной стратиграфической колонке нет всех геоиндексов, присвоенных наименованиям ИГЭ!\n"
    L"Сортировка не возможна!";
const std::wstring kMoveEmptyIgeWarning = L"Перемещение пустой записи не возможно!";
const std::wstring kMoveAcrossIndexWarning =
    L"Перемещение записей ИГЭ возможно ТОЛЬКО внутри одного геоиндекса!";

} // namespace kv
