#include "constants/classification_texts.h"

namespace kv {

const std::wstring kInvalidMaxDepthMessage = L"Не допустимая максимальная глубина в ";
const std::wstring kUnknownGroundUa = L"Не визначенний";
const std::wstring kNotDeterminedNeuterUa = L"Не визначено";

} // namespace kv
