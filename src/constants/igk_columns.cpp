#include "constants/igk_columns.h"

#include "constants/table_builders.h"

namespace kv {
namespace {

constexpr int code(IgkColumnType type)
{
    return static_cast<int>(type);
}

std::map<std::wstring, TermKey> presetColumnTypesByTitle(TermTable titles)
{
    std::erase_if(titles, [](const auto& entry) {
        return entry.first.second == static_cast<int>(IgkColumnType::SectionHatch);
    });
    return invertMap(titles);
}

} // namespace

const TermTable kIgkColumnTitles = termTable({
    {code(IgkColumnType::GeologicalIndex), L"Геоиндекс", L"Геоіндекс"},
    {code(IgkColumnType::Thickness), L"Мощность слоя, м", L"Потужність шару, м"},
    {code(IgkColumnType::Depth), L"Глубина слоя, м", L"Глибина залягання підошви шару, м"},
    {code(IgkColumnType::BottomElevation), L"Абсолютная отметка подошвы слоя, м",
     L"Абсолютна відмітка підошви шару, м"},
    {code(IgkColumnType::LithologicalSection), L"Геолого-литологический разрез",
     L"Геолого-літологічний розріз"},
    {code(IgkColumnType::Water), L"Сведения о воде", L"Дані про воду"},
    {code(IgkColumnType::Samples), L"Сведения о пробах", L"Дані про проби"},
    {code(IgkColumnType::IgeNumbers), L"Номера ИГЭ", L"Номери ІГЕ"},
    {code(IgkColumnType::Ground), L"Наименования пород и их характеристика",
     L"Найменування порід та їх характеристика"},
    {code(IgkColumnType::StaticProbingGraph), L"График статического зондирования",
     L"Графік статичного зондування"},
    {code(IgkColumnType::SectionHatch), L"Тип штриховки", L"Тип штрихування"},
});

const std::map<std::wstring, TermKey> kIgkColumnByTitle = presetColumnTypesByTitle(kIgkColumnTitles);

const TermTable kIgkColumnTitlesWrapped = termTable({
    {code(IgkColumnType::GeologicalIndex), L"Геоиндекс", L"Геоіндекс"},
    {code(IgkColumnType::Thickness), L"Мощность слоя, м", L"Потужність шару, м"},
    {code(IgkColumnType::Depth), L"Глубина слоя, м", L"Глибина залягання\nпідошви шару, м"},
    {code(IgkColumnType::BottomElevation), L"Абсолютная отметка\nподошвы слоя, м",
     L"Абсолютна відмітка\nпідошви шару, м"},
    {code(IgkColumnType::LithologicalSection), L"Геолого-\nлитологический\nразрез",
     L"Геолого-\nлітологічний\nрозріз"},
    {code(IgkColumnType::Water), L"Сведения о воде", L"Дані про воду"},
    {code(IgkColumnType::Samples), L"Сведения о пробах", L"Дані про проби"},
    {code(IgkColumnType::IgeNumbers), L"Номера ИГЭ", L"Номери ІГЕ"},
    {code(IgkColumnType::Ground), L"Наименования пород\nи их характеристика",
     L"Найменування порід\nта їх характеристика"},
    {code(IgkColumnType::StaticProbingGraph), L"График\nстатического зондирования",
     L"Графік\nстатичного зондування"},
});

const std::wstring kNoIgkPresetStore = L"Недоступна база настроек для ИГК!";

} // namespace kv
