#include "constants/profile_grid.h"

namespace kv {

const std::wstring kProfileCharacteristicsCaption = L"Характеристики";
const std::wstring kProfileReliefBlockCaption = L"Блок, содержащий рельеф профиля";
const std::wstring kBoreholeChoiceCaption = L"Выбор скважин:";
const std::wstring kOneByOneCaption = L"по одной";

} // namespace kv
