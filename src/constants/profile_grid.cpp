/*
 * Defines the row captions and the initial value text that the header declares for a profile's
 * property grid.
 */
#include "constants/profile_grid.h"

namespace kv {

const std::wstring kProfileCharacteristicsCaption = L"Характеристики";
const std::wstring kProfileReliefBlockCaption = L"Блок, содержащий рельеф профиля";
const std::wstring kBoreholeChoiceCaption = L"Выбор скважин:";
const std::wstring kOneByOneCaption = L"по одной";
const std::wstring kStartPicketCaption = L"Начальный пикет профиля:";
const std::wstring kEndPicketCaption = L"Конечный пикет профиля:";
const std::wstring kInCadCoordinatesCaption = L"В координатах CAD";
const std::wstring kMinimumMarkCaption = L"Минимальная отметка вертикальной шкалы профиля:";
const std::wstring kProfileScalesCaption = L"Масштабы профиля:";
const std::wstring kVerticalScaleRowCaption = L"вертикальный";
const std::wstring kHorizontalScaleRowCaption = L"горизонтальный";
const std::wstring kGeologyScaleRowCaption = L"геологии";
const std::wstring kBoreholeBindingCaption = L"Привязка скважин";
// Starts with a space because it is joined straight onto the binding caption, giving "Привязка
// скважин к сбросу".
const std::wstring kToFaultSuffix = L" к сбросу";
// A text rather than a number, with a point as the decimal separator whatever the locale.
const std::wstring kZeroCoordinateText = L"0.0";

} // namespace kv
