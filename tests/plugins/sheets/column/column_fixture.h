#pragma once

#include "../sheet/sheet_fixture.h"

#include "geology/columns/igk_cells.h"
#include "plugins/sheets/column/column_sheet.h"

#include <map>

namespace kv::columntest {

/// The settings of a column write: the report language, the projects path and the flags a test
/// turns; every other key answers its default.
struct ColumnSettings : test::DefaultSettings
{
    using test::DefaultSettings::get;
    int language = 0;
    std::wstring projectPath;
    std::map<const Setting<bool>*, bool> flags;
    int sheetsPerRow = 2;

    bool get(const Setting<bool>& key) const override
    {
        const auto found = flags.find(&key);
        return found == flags.end() ? key.defaultValue : found->second;
    }
    int get(const Setting<int>& key) const override
    {
        if (&key == &kReportLanguage)
            return language;
        return &key == &kFormColNumberColIgk ? sheetsPerRow : key.defaultValue;
    }
    std::wstring get(const Setting<std::wstring>& key) const override
    {
        return &key == &kProjectPath ? projectPath : key.defaultValue;
    }
};

/// The sheet's frames of a column `width` wide and `depth` metres deep at 10 units a metre.
inline Ref<IgkStampCell> stampCell(float width, float depth)
{
    const float bottom = -depth * 10;
    return makeRef<IgkStampCell>(
        std::array<SpacePoint, 2>{SpacePoint{-20, 75, 0}, SpacePoint{width + 5, bottom - 35, 0}},
        std::array<SpacePoint, 2>{SpacePoint{0, 70, 0}, SpacePoint{width, bottom - 30, 0}});
}

/// A column as the calculation gives it, made by hand at 1:100 (10 units a metre), 5 m deep in
/// three layers (0-1.5, 1.5-4, 4-5): thickness, depth and elevation from x 0 to 40, the section
/// from 40 to 55, water to 70, samples to 85, IGE numbers to 95 and the soils to 170 (the second
/// without a name). The first layer is hatched in its own red, the second has a ground without a pattern,
/// the third takes the colour of its background code 12. The consistency strip holds a code 3
/// (a line) over 0-2 m and a code 4 (a hatch) below.
inline ColumnCellList handMadeColumn(const std::wstring& point)
{
    ColumnCellList cells;
    const struct
    {
        IgkColumnType type;
        float x;
        float width;
        const wchar_t* title;
    } titles[] = {
        {IgkColumnType::Thickness, 0, 10, L"Мощность слоя, м"},
        {IgkColumnType::Depth, 10, 10, L"Глубина слоя, м"},
        {IgkColumnType::BottomElevation, 20, 20, L"Абсолютная отметка подошвы слоя, м"},
        {IgkColumnType::LithologicalSection, 40, 15, L"Геолого-литологический разрез"},
        {IgkColumnType::Water, 55, 15, L"Сведения о воде"},
        {IgkColumnType::Samples, 70, 15, L"Сведения о пробах"},
        {IgkColumnType::IgeNumbers, 85, 10, L"Номера ИГЭ"},
        {IgkColumnType::Ground, 95, 75, L"Наименования пород и их характеристика"},
    };
    for (const auto& t : titles)
        cells.push_back(
            {int(t.type), makeRef<IgkCell>(PlaneRect(t.x, 0, t.width, 50), t.title, IgkCellKind::Text)});

    auto header =
        makeRef<IgkCommonHeaderCell>(PlaneRect(0, 50, 170, 20), L"Скважина №: " + point, IgkCellKind::Header);
    header->verticalScale = L"Масштаб верт.: 1:100";
    header->collarElevation = L"Отметка устья: 150.00 м";
    header->totalDepth = L"Общая глубина: 5.00 м";
    cells.push_back({kIgkHeaderCellType, header});

    const struct
    {
        float top;
        float bottom;
        const wchar_t* thickness;
        const wchar_t* depth;
        const wchar_t* elevation;
    } layers[] = {{0, 1.5f, L"1.50", L"1.50", L"148.50"},
                  {1.5f, 4, L"2.50", L"4.00", L"146.00"},
                  {4, 5, L"1.00", L"5.00", L"145.00"}};
    const std::pair<IgkColumnType, float> values[] = {
        {IgkColumnType::Thickness, 0}, {IgkColumnType::Depth, 10}, {IgkColumnType::BottomElevation, 20}};
    for (const auto& [type, x] : values)
        for (const auto& layer : layers) {
            const wchar_t* text = type == IgkColumnType::Thickness ? layer.thickness
                                  : type == IgkColumnType::Depth   ? layer.depth
                                                                   : layer.elevation;
            const float width = type == IgkColumnType::BottomElevation ? 20 : 10;
            cells.push_back({int(type), makeRef<IgkCell>(PlaneRect(x, -layer.bottom * 10, width,
                                                                   (layer.bottom - layer.top) * 10),
                                                         text, IgkCellKind::Entries)});
        }

    std::vector<HatchEntry> hatches;
    const struct
    {
        int ground;
        int background;
        std::array<int, 3> colour;
    } grounds[] = {{8, 777, {255, 0, 0}}, {999, 777, {0, 0, 0}}, {10, 12, {0, 0, 0}}};
    for (std::size_t i = 0; i < 3; ++i)
        for (const float x : {40.f, 49.f})
            hatches.push_back(
                {L"", grounds[i].ground, grounds[i].background,
                 PlaneRect(x, -layers[i].bottom * 10, 6, (layers[i].bottom - layers[i].top) * 10),
                 grounds[i].colour});
    cells.push_back(
        {int(IgkColumnType::LithologicalSection),
         makeRef<IgkSectionCell>(hatches, std::vector<IgkConsistencyStrip>{{3, PlaneRect(46, -20, 3, 20)},
                                                                           {4, PlaneRect(46, -50, 3, 30)}})});
    cells.push_back(
        {int(IgkColumnType::Water),
         makeRef<IgkWatersCell>(PlaneRect(55, -50, 15, 50),
                                std::vector<IgkWaterEntry>{{L"2.5", L"15.06.2026", {55, -25, 0}}})});
    cells.push_back(
        {int(IgkColumnType::Samples),
         makeRef<IgkTestsCell>(PlaneRect(70, -50, 15, 50),
                               std::vector<IgkSampleEntry>{{12, SampleKind::Monolith, L"1.0", {70, -10, 0}},
                                                           {0, SampleKind::Disturbed, L"3.2", {70, -32, 0}},
                                                           {0, SampleKind::Bulk, L"4.5", {70, -45, 0}}})});
    cells.push_back({int(IgkColumnType::IgeNumbers),
                     makeRef<IgkIgesCell>(std::vector<IgkLayerText>{{L"1", PlaneRect(85, -15, 10, 15)},
                                                                    {L"2", PlaneRect(85, -40, 10, 25)},
                                                                    {L"3", PlaneRect(85, -50, 10, 10)}})});
    auto ground = makeRef<IgkGroundCell>(PlaneRect(), L"", IgkCellKind::Entries);
    const wchar_t* const soils[] = {L"Суглинок тугопластичный", L"", L"Песок средней крупности"};
    for (std::size_t i = 0; i < 3; ++i) {
        SoilEntry entry;
        entry.block.first = {95, -layers[i].top * 10, 0};
        entry.block.second = {170, -layers[i].bottom * 10, 0};
        entry.text = soils[i];
        ground->entries.push_back(entry);
    }
    cells.push_back({int(IgkColumnType::Ground), ground});
    cells.push_back({kIgkStampCellType, stampCell(170, 5)});
    return cells;
}

} // namespace kv::columntest
