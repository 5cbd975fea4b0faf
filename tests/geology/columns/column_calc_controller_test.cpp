/*
 * Checks how ColumnCalcController turns boreholes, section lines, stratigraphic records and stored
 * soil types into the conventions column of a section: title cells, a header and rows, one for
 * each IGE. A test fills the project of a ColumnFixture, then reads whole columns through columnOf
 * or a single row through rowOf, and cellOf picks a body cell out of the list. Both fixture calls
 * make a new controller, so tests about what is kept between calculations hold a controller of
 * their own. Body rows grow downwards from y = 0 into negative values, and a rectangle's origin is
 * its lower left corner there. The last two tests call static layout functions without a project.
 */
#include "geology/columns/column_calc_controller.h"

#include "base/mexception.h"
#include "constants/backgrounds.h"
#include "constants/settings_keys.h"
#include "geology/project_fixture.h"
#include "support/default_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace kv {

// GoogleTest finds this by argument-dependent lookup, so it must stand in the namespace of the
// type; inside the unnamed namespace below it would not be found, and failures would print raw
// bytes.
void PrintTo(const PlaneRect& rect, std::ostream* out)
{
    *out << "(" << rect.origin.x << ", " << rect.origin.y << ", " << rect.size.x << " x " << rect.size.y
         << ")";
}

void PrintTo(const SpacePoint& point, std::ostream* out)
{
    *out << "(" << point.x << ", " << point.y << ", " << point.z << ")";
}

namespace {

// The whole label is the key: section lines are stored and columns are looked up under it, prefix
// included.
const std::wstring kSection1 = L"Разрез: 1 - 1'";
const std::wstring kSection2 = L"Разрез: 2 - 2'";

/// The settings a column reads; every other key keeps its default.
class ColumnSettings : public test::DefaultSettings
{
public:
    using DefaultSettings::get;
    // Keys are told apart by address, so a copy of a key would get its default here. The using
    // line above keeps the other overloads of get visible, which the two declared here would
    // otherwise hide.
    int get(const Setting<int>& key) const override
    {
        if (&key == &kReportLanguage)
            return language;
        if (&key == &kConventionsCellHeightSection)
            return rowHeight;
        return key.defaultValue;
    }
    bool get(const Setting<bool>& key) const override
    {
        return &key == &kIsPatternSectionConventionsColor ? conventionsColour : key.defaultValue;
    }

    // The expected texts are Russian for 0 and Ukrainian for 1.
    int language = 0;
    // Height of one body row: with 10 the second row spans y = -20 to -10.
    int rowHeight = 10;
    // When set, a row that takes its ground from the soil type also takes that type's colour from
    // the settings; otherwise its colour stays 0, 0, 0.
    bool conventionsColour = false;
};

/// A unit of the stratigraphic assignment with the given codes and geological index parts.
StratigraphicParam unit(int groundCode, int backgroundCode, const std::wstring& center = L"")
{
    // In the tests 999 as a ground code means no ground and 777 as a background code means no
    // background; an empty centre leaves the record without an index.
    StratigraphicParam param;
    param.groundCode = groundCode;
    param.backgroundCode = backgroundCode;
    param.index.center = center;
    return param;
}

// The limits go in as text under the numbers 3 and 4. The tests pass 45 and 22, a plasticity of
// 23, which must come out as clay.
LabSampleData limits(const std::wstring& liquid, const std::wstring& plastic)
{
    LabSampleData sample;
    sample.values.push_back({3, true, liquid});
    sample.values.push_back({4, true, plastic});
    return sample;
}

// Owns the project and the settings that its controllers refer to, so it has to outlive any
// controller a test makes from it.
struct ColumnFixture
{
    ColumnFixture() { project().setHeaderOptionB(1); } // limits in percent

    IDBProject& project() { return *holder.get(); }

    /// A borehole whose layers end at the given depths.
    void borehole(const std::wstring& name, const std::vector<std::pair<std::wstring, std::wstring>>& layers)
    {
        project().addPoint(name, makePoint(ExcavationKind::Borehole, L"0", L"0", L"100"));
        // A layer is entered under its borehole and its end depth; its top is the end of the layer
        // before it.
        for (const auto& [depth, ige] : layers)
            project().addLithology({name, depth}, {ige, L""});
    }

    void section(const std::wstring& name, const std::vector<std::wstring>& boreholes)
    {
        SectionPoints points;
        // Places on the line count from 1: the size is read before the point is added, so the
        // first borehole gets 1 and the second 2.
        for (const std::wstring& borehole : boreholes)
            points.push_back({borehole, int(points.size()) + 1});
        project().addSectionLine(name, points);
    }

    // The list is returned by value because the controller ends with this call, and a reference
    // into it would dangle. Settings changed between two calls take effect in the second.
    ColumnCellList columnOf(const std::wstring& sectionName)
    {
        ColumnCalcController columns(project(), settings, KV_Modes::Section);
        columns.calcColumn(sectionName);
        return columns.getColumns().at(sectionName);
    }

    // Needs neither a borehole nor a section, since calcColumns takes the IGE names directly.
    ConventionsRow rowOf(const std::wstring& ige)
    {
        return ColumnCalcController(project(), settings, KV_Modes::Section).calcColumns({ige}).at(0);
    }

    ProjectHolder holder;
    ColumnSettings settings;
};

// The result refers into a cell held by the list, so the list must live as long as it is used; a
// temporary list will do within one statement.
template <class Cell>
const Cell& cellOf(const ColumnCellList& cells, IgkColumnType type)
{
    // The code alone is not enough, because a title and a body cell share it: 11 occurs once as
    // Text and once as Entries. A cell of another class makes the cast throw, which fails the
    // test.
    for (const auto& [code, cell] : cells)
        if (code == int(type) && cell->kind == IgkCellKind::Entries)
            return dynamic_cast<const Cell&>(*cell);
    throw std::logic_error("no body cell of the type");
}

// Reduces the list to codes and kinds in their order, so one comparison covers the structure of a
// whole column.
std::vector<std::pair<int, IgkCellKind>> layoutOf(const ColumnCellList& cells)
{
    std::vector<std::pair<int, IgkCellKind>> layout;
    for (const auto& [code, cell] : cells)
        layout.emplace_back(code, cell->kind);
    return layout;
}

TEST(ColumnCalcControllerTest, ColumnWithoutIndicesHasTitlesHeaderAndOneRowAnIge)
{
    ColumnFixture f;
    f.borehole(L"B1", {{L"2.5", L"1"}});
    f.section(kSection1, {L"B1"});
    const ColumnCellList cells = f.columnOf(kSection1);

    using enum IgkCellKind;
    // All titles come first, then the header under code 0, then the bodies in the order of their
    // titles.
    EXPECT_EQ(layoutOf(cells), (std::vector<std::pair<int, IgkCellKind>>{
                                   {11, Text}, {9, Text}, {0, Header}, {11, Entries}, {9, Entries}}));
    EXPECT_EQ(cells[0].second->rect, PlaneRect(0, 0, 35, 30));
    EXPECT_EQ(cells[0].second->text, L"Тип штриховки");
    EXPECT_EQ(cells[1].second->rect, PlaneRect(35, 0, 120, 30));
    EXPECT_EQ(cells[1].second->text, L"Наименования пород и их характеристика");

    const auto& header = dynamic_cast<const IgkCommonHeaderCell&>(*cells[2].second);
    // The header lies under the 30 high titles and spans both: 35 + 120 = 155.
    EXPECT_EQ(header.rect, PlaneRect(0, 30, 155, 10));
    EXPECT_EQ(header.text, L"УСЛОВНЫЕ ОБОЗНАЧЕНИЯ");
    // The joined text is empty just when all three parts are, so one check covers them.
    EXPECT_EQ(header.collarElevation + header.totalDepth + header.verticalScale, L"");

    const auto& hatches = cellOf<IgkHatchCell>(cells, IgkColumnType::SectionHatch);
    ASSERT_EQ(hatches.entries.size(), 1u);
    EXPECT_EQ(hatches.entries[0].label, L"1");
    EXPECT_EQ(hatches.entries[0].rect, PlaneRect(0, -10, 35, 10));
    // IGE 1 has neither a record nor a stored type, so it shows the codes for no ground and no
    // background.
    EXPECT_EQ(hatches.entries[0].hatchCode, 999);
    EXPECT_EQ(hatches.entries[0].backgroundCode, 777);

    const auto& soils = cellOf<IgkGroundCell>(cells, IgkColumnType::Ground);
    ASSERT_EQ(soils.entries.size(), 1u);
    const ColumnLayerBlock& block = soils.entries[0].block;
    // The block runs from its upper left to its lower right corner: it starts at 35, where the
    // hatch part ends, and goes down one row of 10.
    EXPECT_EQ(block.first, (SpacePoint{35, 0, 0}));
    EXPECT_EQ(block.second, (SpacePoint{155, -10, 0}));
    EXPECT_FALSE(block.upperLeft || block.upperRight || block.lowerLeft || block.lowerRight);
    EXPECT_EQ(soils.entries[0].text, L"Не определен");

    f.settings.language = 1;
    EXPECT_EQ(f.columnOf(kSection1)[2].second->text, L"УМОВНІ ПОЗНАЧЕННЯ");
}

TEST(ColumnCalcControllerTest, RowsAreTheIgesOfTheSectionsExcavationsOnceEachInListOrder)
{
    ColumnFixture f;
    // IGE 2 occurs twice in this borehole and again in B2 but must give one row. IGE 10 tells list
    // order from text order, which would put it before 2.
    f.borehole(L"B1", {{L"1.5", L"2"}, {L"3.0", L"10"}, {L"6.0", L"1"}, {L"7.0", L"2"}});
    f.borehole(L"B2", {{L"2.0", L"2"}, {L"4.0", L"3"}});
    f.borehole(L"B3", {{L"2.0", L"99"}}); // on another section only
    f.section(kSection1, {L"B1", L"B2"});
    f.section(kSection2, {L"B3"});
    f.settings.rowHeight = 8;

    const ColumnCalcController columns(f.project(), f.settings, KV_Modes::Section);
    EXPECT_EQ(columns.getSectionIgeNames(kSection1), (std::vector<std::wstring>{L"1", L"2", L"3", L"10"}));
    // An unknown section gives an empty list, not an error.
    EXPECT_EQ(columns.getSectionIgeNames(L"Разрез: 7 - 7'"), std::vector<std::wstring>{});

    const ColumnCellList cells = f.columnOf(kSection1);
    std::vector<std::pair<std::wstring, PlaneRect>> rows;
    for (const HatchEntry& entry : cellOf<IgkHatchCell>(cells, IgkColumnType::SectionHatch).entries)
        rows.emplace_back(entry.label, entry.rect);
    // Row n has its lower edge at -8n, so the fourth, IGE 10, starts at -32.
    EXPECT_EQ(rows, (std::vector<std::pair<std::wstring, PlaneRect>>{{L"1", PlaneRect(0, -8, 35, 8)},
                                                                     {L"2", PlaneRect(0, -16, 35, 8)},
                                                                     {L"3", PlaneRect(0, -24, 35, 8)},
                                                                     {L"10", PlaneRect(0, -32, 35, 8)}}));
    EXPECT_EQ(cellOf<IgkGroundCell>(cells, IgkColumnType::Ground).entries.back().block.second,
              (SpacePoint{155, -32, 0}));

    // A section without excavations, or an unknown one, keeps its titles and header.
    EXPECT_EQ(cellOf<IgkHatchCell>(f.columnOf(L"Разрез: 7 - 7'"), IgkColumnType::SectionHatch).entries.size(),
              0u);

    // The terrain modes read their own section lines.
    f.project().addTerrainSectionLine(kSection1, {{L"B3", 1}});
    // Section 1 now exists in both sets of lines with different boreholes. Getting 99 instead of
    // 1, 2, 3 and 10 shows that the mode chooses the set.
    const ColumnCalcController terrain(f.project(), f.settings, KV_Modes::TerrainSection);
    EXPECT_EQ(terrain.getSectionIgeNames(kSection1), std::vector<std::wstring>{L"99"});
}

// The index part needs an index and a background in the same record; either one alone leaves the
// column with two parts.
TEST(ColumnCalcControllerTest, IndexPartOnlyWhenSomeIgeHasAnIndexOnABackground)
{
    const struct
    {
        const char* name;
        std::optional<StratigraphicParam> record;
        bool index;
    } cases[] = {
        {"no stratigraphic records", std::nullopt, false},
        {"an index without background", unit(27, 777, L"Q"), false},
        {"a background without index", unit(27, 12), false},
        {"an index on a background", unit(27, 12, L"Q"), true},
        // The record need not belong to an IGE of the section.
        {"another IGE's index", unit(999, 110, L"Q"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ColumnFixture f;
        f.borehole(L"B1", {{L"2.5", L"1"}});
        f.section(kSection1, {L"B1"});
        // The record goes to IGE 7, which no layer here has, so even the plain positive case does
        // not depend on the section's own IGE.
        if (c.record)
            f.project().addStratigraphicIge(L"7", *c.record);
        const ColumnCellList cells = f.columnOf(kSection1);

        std::vector<std::pair<int, PlaneRect>> titles;
        for (const auto& [code, cell] : cells)
            if (cell->kind == IgkCellKind::Text)
                titles.emplace_back(code, cell->rect);
        // The index part is 20 wide and comes first, so it moves the hatch title from 0 to 20 and
        // the soil title from 35 to 55.
        const auto expected = c.index ? std::vector<std::pair<int, PlaneRect>>{{1, PlaneRect(0, 0, 20, 30)},
                                                                               {11, PlaneRect(20, 0, 35, 30)},
                                                                               {9, PlaneRect(55, 0, 120, 30)}}
                                      : std::vector<std::pair<int, PlaneRect>>{
                                            {11, PlaneRect(0, 0, 35, 30)}, {9, PlaneRect(35, 0, 120, 30)}};
        EXPECT_EQ(titles, expected);
        // Code 0 is the header, which must widen with the titles: 20 + 35 + 120 = 175 against 155.
        EXPECT_EQ(ColumnCalcController::findKindRect(cells, 0).size.x, c.index ? 175 : 155);
    }
}

TEST(ColumnCalcControllerTest, IndexItemsCarryTheIndexPartsOfTheirIgeOnTheIndexGrid)
{
    ColumnFixture f;
    f.borehole(L"B1", {{L"2.5", L"1"}, {L"4.0", L"2"}});
    f.section(kSection1, {L"B1"});
    // Three parts from different places of the index are set, so a mix-up of places shows in the
    // texts. IGE 2 gets no record.
    StratigraphicParam withIndex = unit(27, 12, L"Q");
    withIndex.index.outerLeftTop = L"a";
    withIndex.index.innerRightBottom = L"IV";
    f.project().addStratigraphicIge(L"1", withIndex);

    const ColumnCellList cells = f.columnOf(kSection1);
    EXPECT_EQ(cells[0].second->text, L"Геоиндекс");
    const std::vector<ColumnLayerItem>& items =
        cellOf<KVIndexCell>(cells, IgkColumnType::GeologicalIndex).items;
    ASSERT_EQ(items.size(), 2u);

    const ColumnLayerItem& first = items[0];
    EXPECT_EQ(first.block.first, (SpacePoint{0, 0, 0}));
    EXPECT_EQ(first.block.second, (SpacePoint{20, -10, 0}));
    // The item carries the index itself as well as the numbered texts made from it.
    EXPECT_TRUE(first.record.equals(withIndex.index));
    // All eleven numbers are filled in first, because the comparison is of whole maps: a part
    // without text must still be present, as an empty string.
    std::map<int, std::wstring> texts;
    for (int number = 1; number <= 11; ++number)
        texts[number] = L"";
    texts[4] = L"a";   // outer left top
    texts[6] = L"Q";   // centre
    texts[11] = L"IV"; // inner right bottom
    EXPECT_EQ(first.texts, texts);

    // Three lines of parts, centred on the row's middle at y = -5.
    EXPECT_EQ(first.rects.size(), 11u);
    // The 20 wide block is divided into places 4 wide, so the left outer part starts at 0, the
    // centre at 8 and the right outer part at 16. Lines are 2 apart: -3, -5 and -7.
    EXPECT_EQ(first.rects.at(4), PlaneRect(0, -3, 4, 2));
    EXPECT_EQ(first.rects.at(6), PlaneRect(8, -5, 4, 2));
    EXPECT_EQ(first.rects.at(9), PlaneRect(16, -7, 4, 2)); // outer right bottom
    // An anchor is the middle of its place across, 0 + 2 = 2 here, at the y of the rectangle's
    // origin.
    EXPECT_EQ(first.anchors.at(4), (SpacePoint{2, -3, 0}));
    EXPECT_EQ(first.anchors.at(6), (SpacePoint{10, -5, 0}));
    EXPECT_EQ(first.anchors.at(9), (SpacePoint{18, -7, 0}));

    // An IGE without a record has empty parts but its block.
    const ColumnLayerItem& second = items[1];
    EXPECT_EQ(second.block.second, (SpacePoint{20, -20, 0}));
    // The second row spans -20 to -10, so its centre lies at -15, one row height below that of the
    // first.
    EXPECT_EQ(second.anchors.at(6), (SpacePoint{10, -15, 0}));
    EXPECT_TRUE(std::ranges::all_of(second.texts, [](const auto& text) { return text.second.empty(); }));
}

// Pins the order of choice for a row: the ground of the IGE's own record first, then the stored
// soil type, then the undetermined type.
TEST(ColumnCalcControllerTest, HatchColourAndSoilTextAreThoseOfTheLayerBodies)
{
    const std::array<int, 3> none{0, 0, 0};
    // ColumnSettings does not override colours, so the controller is expected to see the key's
    // default.
    const QColor loam = kPatternSectionColorLoam.defaultValue;
    const std::array<int, 3> loamColour{loam.red(), loam.green(), loam.blue()};
    // With a ground of its own, a row takes the colour of its background code, here 12, and not
    // that of the settings.
    const RgbColor background = kSoilColors.at(12);
    // In the first case the record's ground 27 wins over the stored clay, which would give 8. In
    // the case with ground 999 the stored loam gives 31, and the record's background 12 is dropped
    // for 777 along with it. A ground that has no name keeps its code, 39, but takes a text for
    // undetermined soil in the chosen language.
    const struct
    {
        const char* name;
        std::optional<StratigraphicParam> record;
        std::optional<SoilType> stored;
        bool conventionsColour;
        int language;
        int hatch;
        int background;
        std::array<int, 3> colour;
        std::wstring text;
    } cases[] = {
        {"a ground of its own", unit(27, 12), SoilType::Clay, true, 0, 27, 12,
         std::array<int, 3>{background.red, background.green, background.blue}, L"Песок средний"},
        {"a ground on no background", unit(8, 777), std::nullopt, true, 1, 8, 777, none, L"Глина"},
        {"the soil type, settings colour", std::nullopt, SoilType::Loam, true, 0, 31, 777, loamColour,
         L"Суглинок"},
        {"the soil type without colour", std::nullopt, SoilType::Loam, false, 0, 31, 777, none, L"Суглинок"},
        {"a record without ground takes the soil type", unit(999, 12), SoilType::Loam, false, 0, 31, 777,
         none, L"Суглинок"},
        {"an undetermined type", std::nullopt, SoilType::Undetermined, true, 0, 999, 777, none,
         L"Не определен"},
        {"no stored type", std::nullopt, std::nullopt, true, 1, 999, 777, none, L"Не визначено"},
        {"a ground without a name", unit(39, 777), std::nullopt, false, 0, 39, 777, none, L"Не определен"},
        {"a ground without a Ukrainian name", unit(39, 777), std::nullopt, false, 1, 39, 777, none,
         L"Не визначенний"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ColumnFixture f;
        // The record and the stored type are entered independently, so a case can have both, one
        // or neither.
        if (c.record)
            f.project().addStratigraphicIge(L"1", *c.record);
        if (c.stored)
            f.project().addSoundingSoilType(L"1", int(*c.stored));
        // The settings must be set before rowOf, which makes its controller and calculates in one
        // go.
        f.settings.conventionsColour = c.conventionsColour;
        f.settings.language = c.language;
        const ConventionsRow row = f.rowOf(L"1");
        EXPECT_EQ(row.hatchCode, c.hatch);
        EXPECT_EQ(row.backgroundCode, c.background);
        EXPECT_EQ(row.colour, c.colour);
        EXPECT_EQ(row.soilText, c.text);
    }
}

TEST(ColumnCalcControllerTest, CellsHoldTheRowsOfTheirIges)
{
    ColumnFixture f;
    f.borehole(L"B1", {{L"1.0", L"1"}, {L"2.0", L"2"}});
    f.section(kSection1, {L"B1"});
    // IGE 1 gets its row from a record and IGE 2 from a stored type, so the cells are compared for
    // both sources.
    f.project().addStratigraphicIge(L"1", unit(24, 12));
    f.project().addSoundingSoilType(L"2", int(SoilType::Sand));

    const ColumnCalcController columns(f.project(), f.settings, KV_Modes::Section);
    // The repeated name gives no third row; the first place of each name counts.
    const std::vector<ConventionsRow> rows = columns.calcColumns({L"1", L"2", L"1"});
    ASSERT_EQ(rows.size(), 2u);
    const ColumnCellList cells = f.columnOf(kSection1);
    const auto& hatches = cellOf<IgkHatchCell>(cells, IgkColumnType::SectionHatch).entries;
    const auto& soils = cellOf<IgkGroundCell>(cells, IgkColumnType::Ground).entries;
    ASSERT_EQ(hatches.size(), 2u);
    ASSERT_EQ(soils.size(), 2u);
    // Rows and entries are compared by position, which works because both lists are in the order
    // 1, 2.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(hatches[i].label, rows[i].ige);
        EXPECT_EQ(hatches[i].hatchCode, rows[i].hatchCode);
        EXPECT_EQ(hatches[i].backgroundCode, rows[i].backgroundCode);
        EXPECT_EQ(hatches[i].colour, rows[i].colour);
        EXPECT_EQ(soils[i].text, rows[i].soilText);
    }
    // Ground 24 names the first soil; the second has its name from the stored sand.
    EXPECT_EQ(soils[0].text, L"Песок крупный");
    EXPECT_EQ(soils[1].text, L"Песок средний");
}

TEST(ColumnCalcControllerTest, ColumnsAreKeptBySectionUntilTheNextCalculation)
{
    ColumnFixture f;
    f.borehole(L"B1", {{L"1.0", L"1"}});
    f.borehole(L"B2", {{L"1.0", L"2"}, {L"2.0", L"3"}});
    f.section(kSection1, {L"B1"});
    f.section(kSection2, {L"B2"});
    ColumnCalcController columns(f.project(), f.settings, KV_Modes::Section);

    columns.calcColumnList({kSection1, kSection2});
    EXPECT_EQ(columns.getColumns().size(), 2u);
    // The answer is a map again, with one entry for a section that was calculated and none for
    // another.
    const ColumnMap found = columns.findColumnEntries(kSection2);
    ASSERT_EQ(found.size(), 1u);
    // This compares pointers, so it holds just when both lists refer to the same cell object; an
    // equal copy would fail.
    EXPECT_EQ(found.begin()->first, kSection2);
    // The answer shares the cells, so a move of the sheet moves the calculated column.
    EXPECT_EQ(found.begin()->second.back().second, columns.getColumns().at(kSection2).back().second);
    EXPECT_TRUE(columns.findColumnEntries(L"Разрез: 7 - 7'").empty());

    // A new calculation replaces all earlier columns, not just the one of its section, so section
    // 2 is gone afterwards.
    columns.calcColumn(kSection1);
    EXPECT_EQ(columns.getColumns().size(), 1u);
    EXPECT_TRUE(columns.findColumnEntries(kSection2).empty());
    columns.releaseCells();
    EXPECT_TRUE(columns.getColumns().empty());
}

// The map gives hatch codes, while the project stores soil types: clay is 8, sand 27, loam 31 and
// undetermined 999.
TEST(ColumnCalcControllerTest, SoilTypeMapAddsTheMissingTypesAndKeepsStoredOnes)
{
    ColumnFixture f;
    f.borehole(L"B1", {{L"2.0", L"1"}, {L"4.0", L"2"}, {L"6.0", L"3"}});
    // Depth 1.0 lies in the first layer, from 0 to 2.0, so the sample belongs to IGE 1. The next
    // one, at 5.0, lies between 4.0 and 6.0 and belongs to IGE 3. IGE 2 has no sample and must
    // come out undetermined.
    f.project().addLabSample({L"B1", L"1.0"}, limits(L"45", L"22")); // a clay
    f.project().addLabSample({L"B1", L"5.0"}, limits(L"45", L"22")); // a clay, but stored as sand
    f.project().addSoundingSoilType(L"3", int(SoilType::Sand));
    f.project().addSoundingSoilType(L"9", int(SoilType::Loam)); // no longer logged
    ColumnCalcController columns(f.project(), f.settings, KV_Modes::Section);

    int notices = 0;
    const auto notice = [&] { ++notices; };
    const std::map<std::wstring, int> codes{{L"1", 8}, {L"2", 999}, {L"3", 27}, {L"9", 31}};
    EXPECT_EQ(columns.buildSoilTypeMap(notice), codes);
    // Two types were missing, those of IGE 1 and 2, yet the notice comes once for the whole run.
    EXPECT_EQ(notices, 1);
    // The call writes what it determined into the project, undetermined included, and leaves the
    // entry of IGE 9, though no layer has it any more.
    const SoundingSoilTypeTable stored{{L"1", int(SoilType::Clay)},
                                       {L"2", int(SoilType::Undetermined)},
                                       {L"3", int(SoilType::Sand)},
                                       {L"9", int(SoilType::Loam)}};
    EXPECT_EQ(f.project().getSoundingSoilTypes(), stored);

    // IGE 2 is now stored as undetermined, which counts as present, so it is not worked out again
    // and no notice is given.
    EXPECT_EQ(columns.buildSoilTypeMap(notice), codes);
    EXPECT_EQ(notices, 1); // nothing left to determine

    // An IGE logged later gets its type too.
    f.project().addLithology({L"B1", L"8.0"}, {L"4", L""});
    // The new layer, from 6.0 to 8.0, has no sample, so it gets the undetermined code, and the
    // missing type brings a second notice.
    EXPECT_EQ(columns.buildSoilTypeMap(notice).at(L"4"), 999);
    EXPECT_EQ(notices, 2);
    // The sample at 5.0 says clay, but a stored type is not overwritten.
    EXPECT_EQ(f.project().getSoundingSoilTypes().at(L"3"), int(SoilType::Sand));
}

TEST(ColumnCalcControllerTest, LaboratoryDataNameTheRowsOnceTheSoilTypesAreStored)
{
    ColumnFixture f;
    f.borehole(L"B1", {{L"2.0", L"1"}, {L"4.0", L"2"}});
    f.section(kSection1, {L"B1"});
    f.project().addLabSample({L"B1", L"1.0"}, limits(L"45", L"22")); // a clay
    ColumnCalcController columns(f.project(), f.settings, KV_Modes::Section);
    // Recalculates the section with the same controller at each call, so the two uses below differ
    // just in what the project has stored in between.
    const auto hatchesAndTexts = [&] {
        columns.calcColumn(kSection1);
        const ColumnCellList& cells = columns.getColumns().at(kSection1);
        std::vector<std::pair<int, std::wstring>> rows;
        const auto& soils = cellOf<IgkGroundCell>(cells, IgkColumnType::Ground).entries;
        const auto& hatches = cellOf<IgkHatchCell>(cells, IgkColumnType::SectionHatch).entries;
        // The soil text is read with at(), so a soil cell with fewer entries than the hatch cell
        // throws instead of reading past its end.
        for (std::size_t i = 0; i < hatches.size(); ++i)
            rows.emplace_back(hatches[i].hatchCode, soils.at(i).text);
        return rows;
    };
    // The calculation itself determines nothing and changes no stored type.
    using Rows = std::vector<std::pair<int, std::wstring>>;
    // The clay sample is already there, but drawing a column looks at stored types alone, so both
    // rows stay undetermined.
    EXPECT_EQ(hatchesAndTexts(), (Rows{{999, L"Не определен"}, {999, L"Не определен"}}));
    EXPECT_TRUE(f.project().getSoundingSoilTypes().empty());

    // Stores clay for IGE 1 and undetermined for IGE 2, so the next column changes in its first
    // row alone. The notice argument may be left out.
    columns.buildSoilTypeMap();
    EXPECT_EQ(hatchesAndTexts(), (Rows{{8, L"Глина"}, {999, L"Не определен"}}));
}

// The type is checked where it is read, so building the map and calculating rows must both fail,
// with the same message naming the IGE.
TEST(ColumnCalcControllerTest, AStoredTypeThatIsNoSoilTypeIsAnError)
{
    ColumnFixture f;
    f.borehole(L"B1", {{L"2.0", L"1"}});
    f.project().addSoundingSoilType(L"1", 7);
    ColumnCalcController columns(f.project(), f.settings, KV_Modes::Section);
    // Each lambda has a type of its own, so both are wrapped in std::function to stand in one
    // list.
    for (const auto& run : {std::function<void()>([&] { columns.buildSoilTypeMap(); }),
                            std::function<void()>([&] { columns.calcColumns({L"1"}); })}) {
        try {
            run();
            // Reached when nothing was thrown; it records a failure and lets the loop go on to the
            // second call.
            ADD_FAILURE() << "no error";
        } catch (const MException& e) {
            EXPECT_EQ(e.getMessage(), L"Недопустимый тип грунта у ИГЭ 1");
        }
    }
}

TEST(ColumnCalcControllerTest, LayersOfAnExcavationStackByTheirDepths)
{
    // The third layer has a word in place of its top depth, so the layout has to cope with text
    // that is no number.
    const std::vector<ColumnLayer> layers{
        {L"1", L"0.0", L"1.5"}, {L"2", L"1.5", L"4.25"}, {L"3", L"глубина", L"1"}};
    const std::vector<IgkLayerText> texts =
        ColumnCalcController::layoutLayerTexts(PlaneRect(30, 0, 10, 50), layers, 10, 10);
    // At 10 units a metre the first layer is 1.5 * 10 = 15 high. The second is (4.25 - 1.5) * 10 =
    // 27.5 and ends at -15 - 27.5 = -42.5. The third is expected 10 high, directly below, at
    // -52.5. These values are exact in a float, so plain equality works.
    EXPECT_EQ(texts, (std::vector<IgkLayerText>{{L"1", PlaneRect(30, -15, 10, 15)},
                                                {L"2", PlaneRect(30, -42.5f, 10, 27.5f)},
                                                {L"3", PlaneRect(30, -52.5f, 10, 10)}}));
}

TEST(ColumnCalcControllerTest, TitleCellsFollowEachOtherAtTheirModulesSizes)
{
    ColumnCellList cells;
    // Each new title gets the list of those before it and is placed at their right end, so cells
    // must be appended in drawing order: 0, then 0 + 20 = 20, then 20 + 10 = 30.
    for (const IgkColumnType type :
         {IgkColumnType::GeologicalIndex, IgkColumnType::Thickness, IgkColumnType::StaticProbingGraph})
        cells.emplace_back(
            int(type), ColumnCalcController::buildTitleCell(KV_Modes::Igk, type, cells, Language::Ukrainian));
    EXPECT_EQ(cells[0].second->rect, PlaneRect(0, 0, 20, 50));
    EXPECT_EQ(cells[1].second->rect, PlaneRect(20, 0, 10, 50));
    // The graph's title is lower than the others but ends at the same edge: 17 + 33 = 50.
    EXPECT_EQ(cells[2].second->rect, PlaneRect(30, 17, 200, 33));
    EXPECT_EQ(cells[2].second->text, L"Графік статичного зондування");
    EXPECT_EQ(cells[2].second->kind, IgkCellKind::Text);

    // A column type that does not belong to the mode gives an empty pointer, so a caller must test
    // the result before using it. The two checks take one such type from each mode.
    EXPECT_FALSE(ColumnCalcController::buildTitleCell(KV_Modes::Section, IgkColumnType::Thickness, {},
                                                      Language::Russian));
    EXPECT_FALSE(ColumnCalcController::buildTitleCell(KV_Modes::Igk, IgkColumnType::SectionHatch, {},
                                                      Language::Russian));
}

} // namespace
} // namespace kv
