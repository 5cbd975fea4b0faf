/*
 * Defines the message texts of the automation layer; they are built during static initialization,
 * so initializers in other source files must not count on them.
 */
#include "platform/automation/messages.h"

namespace kv {

const std::wstring kArrayAccessError = L"Ошибка доступа к массиву!";
const std::wstring kPrimitiveArrayCreateError = L"Ошибка создания массива примитивов!";
const std::wstring kPrimitiveCreateError = L"Ошибка создания примитива!";
const std::wstring kPointArrayCreateError = L"Ошибка создания массива точек!";
const std::wstring kPointCreateError = L"Ошибка создания точки!";
// Both CLSID texts end in a space because the ProgID is appended directly.
const std::wstring kClsidInvalidText = L"The registered CLSID for the ProgID is invalid: ";
const std::wstring kClsidWriteErrorText = L"An error occurred writing the CLSID to the registry ";

} // namespace kv
