#pragma once

#include <string>

namespace kv {

// Names and messages of the older project and column files that the converters read.

// Messages of the converters.
extern const std::wstring kOldProjectReadError;      // "Ошибка при чтении проекта!"
extern const std::wstring kOldProjectDamagedError;   // the damaged-project text
extern const std::wstring kOldProjectOldFormatError; // the text of a file that is no old project
extern const std::wstring kOldProjectConvertError;   // a failure while converting or saving
extern const std::wstring kProfileModelDamagedError;
extern const std::wstring kCrossProfileModelDamagedError;
extern const std::wstring kUuidError;
extern const std::wstring kUnknownCreationError;
extern const std::wstring kProjectConverterTitle;
extern const std::wstring kColumnConverterTitle;

// The project container and the record-version containers of every data storage.
extern const std::wstring kProjectVersionStream; // "VERSION_PROJECT"
extern const std::wstring kProjectStorage;       // "STORAGE_PRJ"
extern const std::wstring kProjectDataStorage;   // "PRJ_DATA"
extern const std::wstring kOldProjectExtension;  // "KVR", without a dot
extern const std::wstring kRecordVersionName;    // "STORAGE_VER", the storage and its stream
extern const std::wstring kRecordDataName;       // "STORAGE_DATA", the storage and its stream

} // namespace kv
