/*
 * Defines two texts; the error text ends in a blank because names follow it directly.
 */
#include "constants/classification_texts.h"

namespace kv {

const std::wstring kInvalidMaxDepthMessage = L"Не допустимая максимальная глубина в ";
const std::wstring kUnknownGroundUa = L"Не визначенний";

} // namespace kv
