#include "constants/old_format.h"

namespace kv {

const std::wstring kOldProjectReadError = L"Ошибка при чтении проекта!";
const std::wstring kOldProjectDamagedError =
    L"Неизвестная ошибка при конвертации проекта.\nВозможно проект запорчен !!!";
const std::wstring kOldProjectOldFormatError =
    L"Неизвестная ошибка при конвертации проекта.\nВозможно старый формат файла проекта !!!";
const std::wstring kOldProjectConvertError =
    L"Ошибка при конвертации проекта или при сохранение базы проекта !";
const std::wstring kProfileModelDamagedError = L"Модель профиля запорчена!";
const std::wstring kCrossProfileModelDamagedError = L"Модель поперечного профиля запорчена!";
const std::wstring kUuidError = L"Can't create UUID";
const std::wstring kUnknownCreationError = L"Unknown error during creation of database";
const std::wstring kProjectConverterTitle = L"Kelvora Convertor";
const std::wstring kColumnConverterTitle = L"Kelvora Convertor Column";

const std::wstring kProjectVersionStream = L"VERSION_PROJECT";
const std::wstring kProjectStorage = L"STORAGE_PRJ";
const std::wstring kProjectDataStorage = L"PRJ_DATA";
const std::wstring kOldProjectExtension = L"KVR";
const std::wstring kRecordVersionName = L"STORAGE_VER";
const std::wstring kRecordDataName = L"STORAGE_DATA";

} // namespace kv
