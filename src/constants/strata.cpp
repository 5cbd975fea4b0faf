#include "constants/strata.h"

namespace kv {

const std::wstring kColumnFolderName = L"Stratigraphic";
const std::wstring kColumnFileSuffix = L"STR";

const std::wstring kHatchSvgError = L"Неизвестная ошибка при создании SVG файла штриховки!";
const std::wstring kIndexSvgError = L"Неизвестная ошибка при создании SVG файла геоиндекса!";
const std::wstring kDeleteRecordError = L"Ошибка при удалении записи!";
const std::wstring kDuplicateRecordError = L"В колонке не должно быть одинаковых записей!";

} // namespace kv
