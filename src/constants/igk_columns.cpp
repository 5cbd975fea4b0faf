#include "constants/igk_columns.h"

#include "constants/table_builders.h"

#include <initializer_list>

namespace kv {
namespace {

struct TitleRow
{
    IgkColumnType type;
    const wchar_t* russian;
    const wchar_t* ukrainian;
};

TermTable bilingualTitles(std::initializer_list<TitleRow> rows)
{
    TermTable titles;
    for (const auto& row : rows) {
        const int code = static_cast<int>(row.type);
        titles.emplace(TermKey{Language::Russian, code}, row.russian);
        titles.emplace(TermKey{Language::Ukrainian, code}, row.ukrainian);
    }
    return titles;
}

std::map<std::wstring, TermKey> presetColumnTypesByTitle(TermTable titles)
{
    std::erase_if(titles, [](const auto& entry) {
        return entry.first.second == static_cast<int>(IgkColumnType::SectionHatch);
    });
    return invertMap(titles);
}

} // namespace

const TermTable kIgkColumnTitles = bilingualTitles({
    {IgkColumnType::GeologicalIndex, L"Геоиндекс", L"Геоіндекс"},
    {IgkColumnType::Thickness, L"Мощность слоя, м", L"Потужність шару, м"},
    {IgkColumnType::Depth, L"Глубина слоя, м", L"Глибина залягання підошви шару, м"},
    {IgkColumnType::BottomElevation, L"Абсолютная отметка подошвы слоя, м",
     L"Абсолютна відмітка підошви шару, м"},
    {IgkColumnType::LithologicalSection, L"Геолого-литологический разрез", L"Геолого-літологічний розріз"},
    {IgkColumnType::Water, L"Сведения о воде", L"Дані про воду"},
    {IgkColumnType::Samples, L"Сведения о пробах", L"Дані про проби"},
    {IgkColumnType::IgeNumbers, L"Номера ИГЭ", L"Номери ІГЕ"},
    {IgkColumnType::Ground, L"Наименования пород и их характеристика",
     L"Найменування порід та їх характеристика"},
    {IgkColumnType::StaticProbingGraph, L"График статического зондирования", L"Графік статичного зондування"},
    {IgkColumnType::SectionHatch, L"Тип штриховки", L"Тип штрихування"},
});

const std::map<std::wstring, TermKey> kIgkColumnByTitle = presetColumnTypesByTitle(kIgkColumnTitles);

const TermTable kIgkColumnTitlesWrapped = bilingualTitles({
    {IgkColumnType::GeologicalIndex, L"Геоиндекс", L"Геоіндекс"},
    {IgkColumnType::Thickness, L"Мощность слоя, м", L"Потужність шару, м"},
    {IgkColumnType::Depth, L"Глубина слоя, м", L"Глибина залягання\nпідошви шару, м"},
    {IgkColumnType::BottomElevation, L"Абсолютная отметка\nподошвы слоя, м",
     L"Абсолютна відмітка\nпідошви шару, м"},
    {IgkColumnType::LithologicalSection, L"Геолого-\nлитологический\nразрез",
     L"Геолого-\nлітологічний\nрозріз"},
    {IgkColumnType::Water, L"Сведения о воде", L"Дані про воду"},
    {IgkColumnType::Samples, L"Сведения о пробах", L"Дані про проби"},
    {IgkColumnType::IgeNumbers, L"Номера ИГЭ", L"Номери ІГЕ"},
    {IgkColumnType::Ground, L"Наименования пород\nи их характеристика",
     L"Найменування порід\nта їх характеристика"},
    {IgkColumnType::StaticProbingGraph, L"График\nстатического зондирования",
     L"Графік\nстатичного зондування"},
});

} // namespace kv
