/*
 * Translates the codes of the ground-water table into their texts and back. Each reverse map is
 * computed from its forward map, so a new symbol or number is entered once. The four functions
 * look a value up and answer a miss with an empty text or a default code instead of a failure. The
 * maps are initialised in the order written here, so a forward map has to stay above its reverse.
 */
#include "constants/water_levels.h"

#include "constants/table_builders.h"

namespace kv {

const std::map<WaterLevelKind, std::wstring> kWaterKindSymbols{
    {WaterLevelKind::Appeared, L"(П)"},
    {WaterLevelKind::Steady, L"(У)"},
    {WaterLevelKind::Confined, L"(Н)"},
    {WaterLevelKind::Spring, L"(Р)"},
};
// Relies on the symbols being different: if two kinds shared one, only the kind with the lower
// enum value could be found by it.
const std::map<std::wstring, WaterLevelKind> kWaterKindBySymbol = invertMap(kWaterKindSymbols);
const std::map<WaterLevelKind, std::wstring> kWaterKindNames{
    {WaterLevelKind::Appeared, L"Появившийся"},
    {WaterLevelKind::Steady, L"Установившийся"},
    {WaterLevelKind::Confined, L"Напорный"},
    {WaterLevelKind::Spring, L"Родник"},
};

namespace {

std::map<int, std::wstring> horizonTexts()
{
    // Number 0 shows a letter, so the text "0" is in neither map; waterNumberCode still answers 0
    // for it, but as a miss.
    std::map<int, std::wstring> texts{{0, L"В"}};
    for (int number = 1; number <= 10; ++number)
        texts.emplace(number, std::to_wstring(number));
    return texts;
}

} // namespace

const std::map<int, std::wstring> kWaterHorizonTexts = horizonTexts();
const std::map<std::wstring, int> kWaterHorizonByText = invertMap(kWaterHorizonTexts);

std::wstring waterKindText(WaterLevelKind kind)
{
    const auto found = kWaterKindSymbols.find(kind);
    return found == kWaterKindSymbols.end() ? std::wstring() : found->second;
}

WaterLevelKind waterKindCode(std::wstring_view text)
{
    // The match is exact, brackets included: a bare letter without them gives kDefaultWaterKind.
    const auto found = kWaterKindBySymbol.find(std::wstring(text));
    return found == kWaterKindBySymbol.end() ? kDefaultWaterKind : found->second;
}

std::wstring waterNumberText(int number)
{
    const auto found = kWaterHorizonTexts.find(number);
    return found == kWaterHorizonTexts.end() ? std::wstring() : found->second;
}

int waterNumberCode(std::wstring_view text)
{
    const auto found = kWaterHorizonByText.find(std::wstring(text));
    // A result of 0 has two meanings: the text of horizon 0, or a text outside the table such as
    // "11".
    return found == kWaterHorizonByText.end() ? 0 : found->second;
}

const std::wstring kWaterLevelsTitle = L"Уровни воды";
const std::wstring kWaterLegendTitle = L"Условные обозначения";
const std::wstring kWaterEmptyRowAddMessage = L"Нельзя добавить <пустую> запись";

} // namespace kv
