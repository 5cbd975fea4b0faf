/*
 * Runs the IGK column calculation on small projects and compares the cells it yields, down to
 * their coordinates, along with the ordering of column keys and point names. A fixture holds the
 * project, preset store, settings and column state; calculate() builds a fresh controller from
 * them, so data and settings must be in place before it is called. Helpers then pick cells out of
 * the resulting list by type code and kind. In the expected coordinates y grows upwards from 0 at
 * the top of the layers, and the default scale draws one metre as 10 units.
 */
#include "geology/columns/igk_column_calc.h"

#include "base/mexception.h"
#include "constants/settings_keys.h"
#include "geology/project_fixture.h"
#include "support/default_settings.h"

#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

namespace kv {

// Both overloads sit in kv, outside the unnamed namespace, so that googletest can find them by
// argument-dependent lookup and show coordinates in failure messages.
void PrintTo(const PlaneRect& rect, std::ostream* out);
void PrintTo(const SpacePoint& point, std::ostream* out);

namespace {

using enum IgkColumnType;

/// The settings a column calculation reads; every other key keeps its default.
class IgkSettings : public test::DefaultSettings
{
public:
    using DefaultSettings::get;
    // Keys are matched by address, not by value. An override hides the base class's other get
    // overloads, which the using-declaration above brings back into view.
    int get(const Setting<int>& key) const override
    {
        if (&key == &kReportLanguage)
            return language;
        if (&key == &kFormColNumberColIgk)
            return columnsPerRow;
        return key.defaultValue;
    }
    bool get(const Setting<bool>& key) const override
    {
        if (&key == &kIsFormColIgk)
            return commonDrawing;
        if (&key == &kIsColorPatternIgk)
            return soilColours;
        return key.defaultValue;
    }

    int language = 0;
    int columnsPerRow = 5;
    // While this is off, columnsPerRow has no effect and the calculated columns share row 0 and
    // column 0.
    bool commonDrawing = false;
    bool soilColours = false;
};

// The order of `types` becomes the left-to-right order of the columns, on which the expected x
// values depend. The leading true marks the preset as active.
IgkPreset presetOf(const std::vector<IgkColumnType>& types)
{
    IgkPreset preset{true, IgkPresetKind::User, {}};
    for (const IgkColumnType type : types)
        preset.columns.push_back({type, true, false});
    return preset;
}

SoundingReading reading(const std::wstring& depth, const std::wstring& cone, const std::wstring& side)
{
    return {{depth, L"", L"", cone, side}};
}

struct IgkFixture
{
    // Building state from project() works because holder is declared before it. The three value
    // columns are a default that a test replaces by calling usePreset again.
    IgkFixture() : state(&project()) { usePreset(presetOf({Thickness, Depth, BottomElevation})); }

    IDBProject& project() { return *holder.get(); }

    void usePreset(IgkPreset preset)
    {
        // The disabled preset is there so that the calculation has to pick the active one of two.
        // A new store takes effect at the next calculate(), which hands its pointer to a new
        // controller.
        presets = makeRef<DBIgkPreset>(
            IgkPresets{{L"Выключенная", {false, IgkPresetKind::User, {}}}, {L"Рабочая", std::move(preset)}});
    }

    /// A point with its column in the list and layers ending at the given depths.
    void point(const std::wstring& name, const std::vector<std::pair<std::wstring, std::wstring>>& layers,
               ExcavationKind kind = ExcavationKind::Borehole, const std::wstring& collar = L"100")
    {
        // The column is listed under the prefix plus the point name, while columnOf selects it by
        // the bare name. Empty `layers` leave the point without lithology, which the calculation
        // refuses.
        project().addPoint(name, makePoint(kind, L"0", L"0", collar));
        project().addIgkColumn(std::wstring(kIgkColumnPrefix) + name, name);
        for (const auto& [depth, ige] : layers)
            project().addLithology({name, depth}, {ige, L""});
    }

    // The map belongs to calc, so a reference from an earlier call, also one got through columnOf,
    // is no longer valid once this runs again.
    const IgkColumnMap& calculate()
    {
        calc = std::make_unique<IgkColumnCalcController>(project(), settings, presets.get(), state);
        calc->calcIgkColumns();
        return calc->getColumns();
    }

    /// The one column calculated for the current column `name`.
    const ColumnCellList& columnOf(const std::wstring& name)
    {
        state.setCurrentColumn(name);
        const IgkColumnMap& columns = calculate();
        EXPECT_EQ(columns.size(), 1u);
        return columns.begin()->second;
    }

    // Declaration order matters: holder comes before state, which is built from its project, and
    // calc comes last so that it is destroyed before the objects it was given.
    ProjectHolder holder;
    IgkSettings settings;
    Ref<DBIgkPreset> presets;
    ColumnCommonController state;
    std::unique_ptr<IgkColumnCalcController> calc;
};

/// The cells of one type and kind, in list order.
template <class Cell = IgkCell>
std::vector<const Cell*> cellsOf(const ColumnCellList& cells, IgkColumnCode type, IgkCellKind kind)
{
    // A cell with the right code and kind but another class becomes a null entry instead of being
    // left out, so it still counts and callers can tell a wrong class from a missing cell.
    std::vector<const Cell*> found;
    for (const auto& [code, cell] : cells)
        if (code == type && cell->kind == kind)
            found.push_back(dynamic_cast<const Cell*>(cell.get()));
    return found;
}

// Expects exactly one body cell of the type. EXPECT does not stop the function, so at(0) makes an
// empty result throw instead of reading past the end.
template <class Cell>
const Cell& bodyOf(const ColumnCellList& cells, IgkColumnType type)
{
    const auto found = cellsOf<Cell>(cells, int(type), IgkCellKind::Entries);
    EXPECT_EQ(found.size(), 1u);
    EXPECT_NE(found.at(0), nullptr);
    return *found.at(0);
}

// Compares with a tolerance, since float depths such as 4.2 and 1.5 are not exact and neither are
// their scaled differences.
void expectNear(const PlaneRect& actual, const PlaneRect& expected)
{
    for (const auto& [a, e] :
         {std::pair{actual.getX(), expected.getX()}, std::pair{actual.getY(), expected.getY()},
          std::pair{actual.getWidth(), expected.getWidth()},
          std::pair{actual.getHeight(), expected.getHeight()}})
        EXPECT_NEAR(a, e, 1e-4) << testing::PrintToString(actual);
}

std::vector<IgkColumnCode> typesOf(const ColumnCellList& cells)
{
    std::vector<IgkColumnCode> types;
    for (const auto& [code, cell] : cells)
        types.push_back(code);
    return types;
}

TEST(IgkColumnCalc, ValueCellsHeaderAndFramesOfTwoLayers)
{
    IgkFixture f;
    f.point(L"7", {{L"1.5", L"1"}, {L"4.2", L"2"}}, ExcavationKind::Borehole, L"120.30");
    const ColumnCellList& cells = f.columnOf(L"7");

    // The list holds the titles 2, 3 and 4 first, then the header 0, then two value cells per
    // column, and the stamp 12 last.
    EXPECT_EQ(typesOf(cells), (std::vector<IgkColumnCode>{2, 3, 4, 0, 2, 2, 3, 3, 4, 4, 12}));
    struct Case
    {
        IgkColumnType type;
        float x, width;
        std::vector<std::wstring> texts;
    };
    // At 10 units per metre the layer down to 1.5 m is 15 high; the one down to 4.2 m is 27 high
    // with its lower edge at -42. Elevations are collar minus depth: 120.30 - 1.50 = 118.80 and
    // 120.30 - 4.20 = 116.10.
    for (const Case& c : {Case{Thickness, 0, 10, {L"1.50", L"2.70"}}, Case{Depth, 10, 10, {L"1.50", L"4.20"}},
                          Case{BottomElevation, 20, 20, {L"118.80", L"116.10"}}}) {
        const auto titles = cellsOf(cells, int(c.type), IgkCellKind::Text);
        ASSERT_EQ(titles.size(), 1u);
        EXPECT_EQ(titles[0]->rect, PlaneRect(c.x, 0, c.width, 50));
        const auto values = cellsOf(cells, int(c.type), IgkCellKind::Entries);
        ASSERT_EQ(values.size(), 2u);
        expectNear(values[0]->rect, PlaneRect(c.x, -15, c.width, 15));
        expectNear(values[1]->rect, PlaneRect(c.x, -42, c.width, 27));
        EXPECT_EQ(values[0]->text, c.texts[0]);
        EXPECT_EQ(values[1]->text, c.texts[1]);
    }

    const auto* header = cellsOf<IgkCommonHeaderCell>(cells, kIgkHeaderCellType, IgkCellKind::Header).at(0);
    ASSERT_NE(header, nullptr);
    // The header stands on the titles, which reach from 0 to 50, and spans the summed column
    // widths, 10 + 10 + 20 = 40.
    EXPECT_EQ(header->rect, PlaneRect(0, 50, 40, 20));
    EXPECT_EQ(header->text, L"Скважина №: 7");
    EXPECT_EQ(header->verticalScale, L"Масштаб верт.: 1:100");
    EXPECT_EQ(header->collarElevation, L"Отметка устья: 120.30 м");
    EXPECT_EQ(header->totalDepth, L"Общая глубина: 4.20 м");

    // bodyOf takes an IgkColumnType, so the stamp's code is cast here and turned back into an int
    // there. The inner frame runs from the header's top at 70 to 30 below the last layer, -42 - 30
    // = -72. The outer frame lies 5 further out, but 20 on the left.
    const auto& stamp = bodyOf<IgkStampCell>(cells, IgkColumnType(kIgkStampCellType));
    EXPECT_EQ(stamp.innerFrame[0], (SpacePoint{0, 70, 0}));
    EXPECT_EQ(stamp.outerFrame[0], (SpacePoint{-20, 75, 0}));
    EXPECT_EQ(stamp.innerFrame[1].x, 40);
    EXPECT_EQ(stamp.outerFrame[1].x, 45);
    EXPECT_NEAR(stamp.innerFrame[1].y, -72, 1e-4);
    EXPECT_NEAR(stamp.outerFrame[1].y, -77, 1e-4);
}

TEST(IgkColumnCalc, ScaleIndexLanguageAndMissingCollar)
{
    struct Case
    {
        int scaleIndex;
        int language;
        float factor;
        std::wstring scale, collar, depth;
    };
    // The factor is 1000 divided by the scale's denominator: 1:50 gives 20, so the 2 m layer is 40
    // high, and 1:1000 gives 1. Index 7 has no scale: the number is left out of the text and the
    // factor falls back to 10.
    for (const Case& c :
         {Case{0, 0, 20, L"Масштаб верт.: 1:50", L"Отметка устья:  м", L"Общая глубина: 2.00 м"},
          Case{4, 1, 1, L"Масштаб верт.: 1:1000", L"Відмітка устя:  м", L"Повна глибина: 2.00 м"},
          Case{7, 0, 10, L"Масштаб верт.: 1:", L"Отметка устья:  м", L"Общая глубина: 2.00 м"}}) {
        IgkFixture f;
        f.settings.language = c.language;
        f.state.setScaleIndex(c.scaleIndex);
        f.point(L"5", {{L"2", L"1"}}, ExcavationKind::Borehole, L"");
        const ColumnCellList& cells = f.columnOf(L"5");
        EXPECT_EQ(igkVerticalFactor(c.scaleIndex), c.factor);
        const auto* header = cellsOf<IgkCommonHeaderCell>(cells, 0, IgkCellKind::Header).at(0);
        EXPECT_EQ(header->text, c.language == 0 ? L"Скважина №: 5" : L"Свердловина №: 5");
        EXPECT_EQ(header->verticalScale, c.scale);
        // An empty collar prints as nothing, which leaves two spaces before the unit, although the
        // elevation column below counts it as 0.
        EXPECT_EQ(header->collarElevation, c.collar);
        EXPECT_EQ(header->totalDepth, c.depth);
        const auto values = cellsOf(cells, int(BottomElevation), IgkCellKind::Entries);
        ASSERT_EQ(values.size(), 1u);
        EXPECT_EQ(values[0]->text, L"-2.00"); // no collar elevation counts as 0
        EXPECT_EQ(values[0]->rect.getHeight(), 2 * c.factor);
    }
}

TEST(IgkColumnKeys, NumbersThenTextsAndEveryNameIsAKey)
{
    const IgkColumnKeyLess less;
    const auto key = [](std::wstring name, int row = 0, int column = 0) {
        return IgkColumnKey{std::move(name), row, column};
    };
    struct Case
    {
        IgkColumnKey a, b;
    };
    // The pairs are in ascending order and are tested both ways round. Numbers compare by value (2
    // before 10), a letter suffix falls between numbers (1, 1а, 2), and digits inside a text do
    // not count as a number (Скв10 before Скв2). For one name the row decides before the column.
    for (const Case& c :
         {Case{key(L"2"), key(L"10")}, Case{key(L"1"), key(L"1а")}, Case{key(L"1а"), key(L"2")},
          Case{key(L"10"), key(L"Скв")}, Case{key(L"Скв10"), key(L"Скв2")}, Case{key(L"0"), key(L"1")},
          Case{key(L"0"), key(L"00")}, Case{key(L"3", 0, 1), key(L"3", 1, 0)},
          Case{key(L"3", 1, 0), key(L"3", 1, 2)}}) {
        EXPECT_TRUE(less(c.a, c.b)) << c.a.pointName << " " << c.b.pointName;
        EXPECT_FALSE(less(c.b, c.a)) << c.a.pointName << " " << c.b.pointName;
    }

    // Names that a number and a text comparison would order in a circle.
    IgkColumnMap map;
    for (const std::wstring name :
         {L" 3", L"  5", L" !", L"+5", L"-3", L",", L"09", L"5", L"0a", L"1", L"1а", L"1 "})
        map.emplace(key(name), ColumnCellList{});
    // std::map treats two keys as the same when neither is less, so twelve entries show that
    // spellings of one value, such as 5 and +5, stay distinct.
    EXPECT_EQ(map.size(), 12u);
    // An inconsistent comparator could leave neighbours in the map that compare the other way
    // round, which this walk over adjacent pairs would show.
    for (auto a = map.begin(), b = std::next(a); b != map.end(); ++a, ++b)
        EXPECT_FALSE(less(b->first, a->first)) << a->first.pointName << " " << b->first.pointName;
}

// One name that is no number, such as 3а or 12/1, puts the whole list into text order: 10 stays
// before 2, and +0 comes before -1 because '+' has the lower character code. With plain numbers
// throughout, the order is 2, 3, 10.
TEST(IgkColumnKeys, PointNamesSortAsNumbersOnlyWhenAllAre)
{
    // The function takes column names as they are listed and strips the prefix, so the prefix is
    // put on here and the expected names go without it.
    const auto columns = [](std::vector<std::wstring> names) {
        for (std::wstring& name : names)
            name.insert(0, kIgkColumnPrefix);
        return names;
    };
    using Names = std::vector<std::wstring>;
    EXPECT_EQ(IgkColumnCalcController::igkColumnPointNames(columns({L"10", L"2", L"3а"})),
              (Names{L"10", L"2", L"3а"}));
    EXPECT_EQ(IgkColumnCalcController::igkColumnPointNames(columns({L"10", L"2", L"3"})),
              (Names{L"2", L"3", L"10"}));
    EXPECT_EQ(IgkColumnCalcController::igkColumnPointNames(columns({L"-1", L"+0", L"12/1"})),
              (Names{L"+0", L"-1", L"12/1"}));
    EXPECT_EQ(IgkColumnCalcController::igkColumnPointNames({}), Names{});
}

TEST(IgkColumnCalc, AllColumnsStandOnTheGridOfSheetsAndKeepTheCurrentColumnOut)
{
    struct Case
    {
        bool commonDrawing;
        int perRow;
        std::vector<std::pair<int, int>> positions;
    };
    // positions[i] belongs to the i-th name in text order. With three per row the fifth name,
    // index 4, gets row 4 / 3 = 1 and column 4 % 3 = 1. Zero per row puts the columns into a
    // single row.
    for (const Case& c : {Case{true, 3, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}}},
                          Case{true, 1, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
                          Case{true, 0, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}},
                          Case{false, 3, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}}) {
        IgkFixture f;
        f.settings.commonDrawing = c.commonDrawing;
        f.settings.columnsPerRow = c.perRow;
        for (const std::wstring name : {L"10", L"1а", L"2", L"1", L"3"})
            f.point(name, {{L"1", L"1"}});
        // With all columns requested the current column plays no part: its unknown name must
        // neither cut the result down nor be changed by the run.
        f.state.setAllColumns(true);
        f.state.setCurrentColumn(L"Колонка: 1"); // as an older module left it: no point of that name
        const IgkColumnMap& columns = f.calculate();
        std::vector<std::pair<std::wstring, std::pair<int, int>>> keys;
        for (const auto& [key, cells] : columns)
            keys.push_back({key.pointName, {key.row, key.column}});
        // Text order, since "1а" is no number; every point has its column.
        const std::vector<std::wstring> names{L"1", L"10", L"1а", L"2", L"3"};
        std::vector<std::pair<std::wstring, std::pair<int, int>>> expected;
        for (std::size_t i = 0; i < names.size(); ++i)
            expected.push_back({names[i], c.positions[i]});
        // Positions are given out in text order, but the map iterates in key order: at equal
        // positions 2 sorts before 10 as a key and after it as text. Sorting with the map's own
        // comparator makes the two lists comparable.
        std::ranges::sort(expected, [&](const auto& a, const auto& b) {
            return IgkColumnKeyLess()({a.first, a.second.first, a.second.second},
                                      {b.first, b.second.first, b.second.second});
        });
        EXPECT_EQ(keys, expected) << c.commonDrawing << " " << c.perRow;
        EXPECT_EQ(f.state.getCurrentColumn(), L"Колонка: 1");
    }
}

TEST(IgkColumnCalc, WithoutCurrentColumnOrActivePresetOrStore)
{
    IgkFixture f;
    f.point(L"1", {{L"1", L"1"}});
    // No current column has been chosen yet, which gives an empty map and not an exception.
    EXPECT_TRUE(f.calculate().empty());

    // With no active preset in the store the calculation uses an empty standard one, and the
    // column shrinks to its header and stamp.
    f.presets = makeRef<DBIgkPreset>(IgkPresets{{L"Выключенная", {false, IgkPresetKind::User, {}}}});
    EXPECT_EQ(typesOf(f.columnOf(L"1")), (std::vector<IgkColumnCode>{0, 12}));
    EXPECT_EQ(f.calc->getActivePreset(), (IgkPreset{false, IgkPresetKind::Standard, {}}));

    // A null store is accepted at construction, and getActivePreset still answers with the empty
    // preset; it is calcIgkColumns that throws.
    IgkColumnCalcController withoutStore(f.project(), f.settings, nullptr, f.state);
    EXPECT_EQ(withoutStore.getActivePreset(), (IgkPreset{false, IgkPresetKind::Standard, {}}));
    try {
        withoutStore.calcIgkColumns();
        FAIL() << "calculated without a preset store";
    } catch (const MException& e) {
        EXPECT_EQ(e.getMessage(), L"Недоступна база настроек для ИГК!");
    }
}

TEST(IgkColumnCalc, APointWithoutLithologyStopsWithItsKindAndName)
{
    struct Case
    {
        int language;
        ExcavationKind kind;
        std::wstring message;
    };
    // The language changes the abbreviation of the point's kind but not the sentence around it. In
    // language 1 a pit has no abbreviation, which leaves two spaces before the name.
    for (const Case& c : {Case{0, ExcavationKind::Borehole, L"Не допустимая максимальная глубина в Скв. 2"},
                          Case{1, ExcavationKind::Borehole, L"Не допустимая максимальная глубина в Свд. 2"},
                          Case{1, ExcavationKind::Pit, L"Не допустимая максимальная глубина в  2"}}) {
        IgkFixture f;
        f.settings.language = c.language;
        f.point(L"1", {{L"1", L"1"}});
        f.point(L"2", {}, c.kind);
        f.point(L"3", {{L"1", L"1"}});
        f.state.setAllColumns(true);
        f.calc = std::make_unique<IgkColumnCalcController>(f.project(), f.settings, f.presets.get(), f.state);
        try {
            f.calc->calcIgkColumns();
            FAIL() << "calculated a point without lithology";
        } catch (const MException& e) {
            EXPECT_EQ(e.getMessage(), c.message);
        }
        // Column 1 was finished before point 2 threw and stays readable, while point 3 was not
        // reached. ASSERT keeps the next line from dereferencing begin() of an empty map.
        ASSERT_EQ(f.calc->getColumns().size(), 1u);
        EXPECT_EQ(f.calc->getColumns().begin()->first.pointName, L"1");
    }
}

TEST(IgkColumnCalc, SectionWaterSamplesIgesAndGround)
{
    IgkFixture f;
    f.settings.soilColours = true;
    f.usePreset(presetOf({LithologicalSection, Water, Samples, IgeNumbers, Ground}));
    // At 10 units per metre the layer bottoms lie at -10, -30 and -35, the heights that recur in
    // the section, IGE and ground cells.
    f.point(L"4", {{L"1.0", L"1"}, {L"3.0", L"2"}, {L"3.5", L"3"}});
    f.project().addSoundingSoilType(L"1", 3); // sand
    f.project().addSoundingSoilType(L"2", 4); // not determined
    f.project().addSoundingSoilType(L"3", 1); // loam
    f.project().addConsistency({L"4", L"2.0"}, 5);
    f.project().addConsistency({L"4", L"3.5"}, 2);
    // The deeper level is added first, yet the cell must list the levels by depth. The year 19 is
    // printed as 2019, while 2021 stays as it is.
    f.project().addWaterLevel({L"4", L"2.5"}, {19, 5, 3, WaterLevelKind::Appeared, 0});
    f.project().addWaterLevel({L"4", L"1.2"}, {2021, 11, 30, WaterLevelKind::Appeared, 0});
    f.project().addSample({L"4", L"0.5"}, SampleKind::Monolith);
    f.project().addSample({L"4", L"3.2"}, SampleKind::Bulk);
    // Laboratory data is matched to a sample by point and depth: the monolith at 0.5 m gets number
    // 118, and the bulk sample at 3.2 m, which has none, gets 0.
    LabSampleData lab;
    lab.number = 118;
    f.project().addLabSample({L"4", L"0.5"}, lab);
    f.point(L"5", {{L"9", L"1"}}); // other points' rows take no part
    f.project().addWaterLevel({L"5", L"1"}, {2020, 1, 1, WaterLevelKind::Appeared, 0});
    const ColumnCellList& cells = f.columnOf(L"4");

    // Titles at 0, 15, 30, 45, 55; the body 35 units deep.
    const auto& section = bodyOf<IgkSectionCell>(cells, LithologicalSection);
    const QColor sand = kPatternIgkColorSand.defaultValue, loam = kPatternIgkColorLoam.defaultValue;
    // A layer has two hatches, 6 wide, at x 0 and 9; the gap between them holds the consistency
    // strip, 6 + 3 + 6 = 15. The sand and loam layers take their soil colours, and the
    // undetermined one gets code 999 in black.
    const std::vector<std::tuple<int, int, PlaneRect, std::array<int, 3>>> hatches{
        {27, 777, PlaneRect(0, -10, 6, 10), {sand.red(), sand.green(), sand.blue()}},
        {27, 777, PlaneRect(9, -10, 6, 10), {sand.red(), sand.green(), sand.blue()}},
        {999, 777, PlaneRect(0, -30, 6, 20), {0, 0, 0}},
        {999, 777, PlaneRect(9, -30, 6, 20), {0, 0, 0}},
        {31, 777, PlaneRect(0, -35, 6, 5), {loam.red(), loam.green(), loam.blue()}},
        {31, 777, PlaneRect(9, -35, 6, 5), {loam.red(), loam.green(), loam.blue()}}};
    ASSERT_EQ(section.hatches.size(), hatches.size());
    for (std::size_t i = 0; i < hatches.size(); ++i) {
        const HatchEntry& h = section.hatches[i];
        EXPECT_EQ(std::tuple(h.hatchCode, h.backgroundCode, h.rect, h.colour), hatches[i]) << i;
        EXPECT_TRUE(h.label.empty());
    }
    // A strip runs from the previous consistency depth down to its own: 2.0 m ends the first at
    // -20, and 3.5 m makes the second 35 - 20 = 15 high. The layer bounds at 1.0 and 3.0 m do not
    // split them.
    EXPECT_EQ(section.consistency, (std::vector<IgkConsistencyStrip>{{5, PlaneRect(6, -20, 3, 20)},
                                                                     {2, PlaneRect(6, -35, 3, 15)}}));

    const auto& water = bodyOf<IgkWatersCell>(cells, Water);
    EXPECT_EQ(water.rect, PlaneRect(15, -35, 15, 35));
    EXPECT_EQ(water.entries, (std::vector<IgkWaterEntry>{{L"1.2", L"30.11.2021", {15, -12, 0}},
                                                         {L"2.5", L"03.05.2019", {15, -25, 0}}}));

    const auto& samples = bodyOf<IgkTestsCell>(cells, Samples);
    EXPECT_EQ(samples.rect, PlaneRect(30, -35, 15, 35));
    EXPECT_EQ(samples.entries, (std::vector<IgkSampleEntry>{{118, SampleKind::Monolith, L"0.5", {30, -5, 0}},
                                                            {0, SampleKind::Bulk, L"3.2", {30, -32, 0}}}));

    EXPECT_EQ(bodyOf<IgkIgesCell>(cells, IgeNumbers).entries,
              (std::vector<IgkLayerText>{{L"1", PlaneRect(45, -10, 10, 10)},
                                         {L"2", PlaneRect(45, -30, 10, 20)},
                                         {L"3", PlaneRect(45, -35, 10, 5)}}));

    const auto& ground = bodyOf<IgkGroundCell>(cells, Ground);
    ASSERT_EQ(ground.entries.size(), 3u);
    const std::vector<std::wstring> names{L"Песок средний", L"Не определен", L"Суглинок"};
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(ground.entries[i].text, names[i]) << i;
    // The block spans the second layer from 1 m to 3 m and the column's width of 75, from 55 to
    // 130.
    EXPECT_EQ(ground.entries[1].block.first, (SpacePoint{55, -10, 0}));
    EXPECT_EQ(ground.entries[1].block.second, (SpacePoint{130, -30, 0}));
}

TEST(IgkColumnCalc, UnitsGiveCodesIndexAndGroundNames)
{
    IgkFixture f;
    // Soil colours are on to show that they do not reach hatches taken from stratigraphic units,
    // which stay black.
    f.settings.soilColours = true;
    f.usePreset(presetOf({GeologicalIndex, LithologicalSection, Ground}));
    f.point(L"4", {{L"2", L"1"}, {L"4", L"2"}});
    StratigraphicParam unit;
    unit.groundCode = 8;
    unit.backgroundCode = 12;
    unit.index.center = L"Q";
    f.project().addStratigraphicIge(L"1", unit);
    unit.groundCode = 4321; // a code without a name
    unit.index.center.clear();
    f.project().addStratigraphicIge(L"2", unit);
    f.point(L"5", {{L"1", L"3"}});
    f.project().addSoundingSoilType(L"3", 3); // not read: the project has an index
    const ColumnCellList& cells = f.columnOf(L"4");

    const auto& index = bodyOf<KVIndexCell>(cells, GeologicalIndex);
    ASSERT_EQ(index.items.size(), 2u);
    EXPECT_EQ(index.items[0].block.first, (SpacePoint{0, 0, 0}));
    EXPECT_EQ(index.items[0].block.second, (SpacePoint{20, -20, 0}));
    EXPECT_EQ(index.items[1].block.second, (SpacePoint{20, -40, 0}));
    EXPECT_EQ(index.items[0].texts.at(6), L"Q");
    EXPECT_EQ(index.items[1].texts.at(6), L"");

    const auto& section = bodyOf<IgkSectionCell>(cells, LithologicalSection);
    ASSERT_EQ(section.hatches.size(), 4u);
    EXPECT_EQ(std::tuple(section.hatches[0].hatchCode, section.hatches[0].backgroundCode,
                         section.hatches[0].colour),
              std::tuple(8, 12, std::array{0, 0, 0}));
    // With two hatches per layer, entry 2 is the left half of the second layer. The code passes
    // through unchanged although the ground column has no name for it.
    EXPECT_EQ(section.hatches[2].hatchCode, 4321);
    EXPECT_EQ(section.hatches[0].rect, PlaneRect(20, -20, 6, 20));

    const auto& ground = bodyOf<IgkGroundCell>(cells, Ground);
    ASSERT_EQ(ground.entries.size(), 2u);
    EXPECT_EQ(ground.entries[0].text, L"Глина");
    EXPECT_EQ(ground.entries[1].text, L"");

    // No unit and no soil types read: no hatch code, and the name of that.
    const ColumnCellList& other = f.columnOf(L"5");
    EXPECT_EQ(bodyOf<IgkSectionCell>(other, LithologicalSection).hatches.at(0).hatchCode, 999);
    EXPECT_EQ(bodyOf<IgkGroundCell>(other, Ground).entries.at(0).text, L"Не определен");
}

TEST(IgkColumnCalc, GraphCellOnlyForASoundingOfKindZeroOrOne)
{
    struct Case
    {
        std::optional<int> kind;
        bool title, graph;
    };
    // The title depends on a sounding being present, the graph on its kind: kind 2 keeps the title
    // and its width of 200 but has no graph cell.
    for (const Case& c :
         {Case{std::nullopt, false, false}, Case{0, true, true}, Case{1, true, true}, Case{2, true, false}}) {
        IgkFixture f;
        f.usePreset(presetOf({Thickness, StaticProbingGraph, Water}));
        f.point(L"6", {{L"2", L"1"}, {L"5", L"2"}});
        if (c.kind)
            f.project().addSounding({L"6", *c.kind, L"rig", L"01.01.2019"},
                                    {reading(L"1", L"2", L"20"), reading(L"4", L"6", L"40")});
        const ColumnCellList& cells = f.columnOf(L"6");
        const auto titles = cellsOf(cells, int(StaticProbingGraph), IgkCellKind::Text);
        ASSERT_EQ(titles.size(), c.title ? 1u : 0u) << c.kind.value_or(-1);
        // The water column follows the graph's title, or the thickness when there is none.
        const float waterX = c.title ? 210 : 10;
        EXPECT_EQ(cellsOf(cells, int(Water), IgkCellKind::Text).at(0)->rect.getX(), waterX);
        const auto& water = bodyOf<IgkWatersCell>(cells, Water);
        // A point without water levels still gets a cell over the full depth, 5 m * 10 = 50, with
        // no entries in it.
        EXPECT_EQ(water.rect, PlaneRect(waterX, -50, 15, 50));
        EXPECT_TRUE(water.entries.empty());
        const auto graphs = cellsOf<IgkStaticGraphCell>(cells, int(StaticProbingGraph), IgkCellKind::Entries);
        ASSERT_EQ(graphs.size(), c.graph ? 1u : 0u) << c.kind.value_or(-1);
        if (!c.graph)
            continue;
        const IgkStaticGraphCell& graph = *graphs[0];
        // This title is 33 high and not 50, because the graph's frame reaches above the layers:
        // -50 + 67 = 17, which is where the title begins.
        EXPECT_EQ(titles[0]->rect, PlaneRect(10, 17, 200, 33));
        EXPECT_EQ(graph.rect, PlaneRect(10, -50, 200, 67));
        // The anchors lie 10 inside the graph's edges at 10 and 210, and 12 below its bottom, -50
        // - 12 = -62.
        EXPECT_EQ(graph.anchors, (std::array{SpacePoint{20, -62, 0}, SpacePoint{200, -62, 0}}));
        EXPECT_EQ(graph.probe, *c.kind == 0 ? ProbeType::I : ProbeType::II);
        EXPECT_EQ(graph.graph.depthAxis.start, (SpacePoint{10, 0, 0})); // the mouth at the layers' top
        // A marker at each layer bottom the sounding reaches, labelled with its IGE.
        // The bottom at 5 m lies below the sounding's end at 4 m and gets no marker.
        ASSERT_EQ(graph.graph.markers.size(), 1u);
        EXPECT_EQ(graph.graph.markers[0].text, L"1");
        // Depths inside the graph are scaled by its own depthFactor, so the expected heights are
        // derived from that and not from the column's 10 units per metre.
        EXPECT_EQ(graph.graph.markers[0].line.from.y, -2 * graph.graph.depthFactor);
        // The curves run through the readings.
        ASSERT_FALSE(graph.graph.coneCurve.empty());
        const std::vector<SpacePoint>& cone = graph.graph.coneCurve.front();
        ASSERT_EQ(cone.size(), 2u);
        EXPECT_EQ(cone[1].y, -4 * graph.graph.depthFactor);
        // The second reading's cone value, 6, is divided by the axis step and multiplied by the
        // mark spacing, then shifted by 10, the graph's left edge.
        EXPECT_EQ(cone[1].x, 10 + 6 / graph.graph.coneAxis.step * kStaticGraphMarkSpacing);
    }

    // The graph alone, for a point without sounding: an empty header and stamp.
    IgkFixture f;
    f.usePreset(presetOf({StaticProbingGraph}));
    f.point(L"6", {{L"2", L"1"}});
    const ColumnCellList& cells = f.columnOf(L"6");
    EXPECT_EQ(typesOf(cells), (std::vector<IgkColumnCode>{0, 12}));
    // With no titles the header comes first in the list. It keeps its place at 50 and its height
    // of 20, but its width is a sum over no columns, 0.
    EXPECT_EQ(cells[0].second->rect, PlaneRect(0, 50, 0, 20));
    // The layer still sets the depth of the frame: 2 m ends at -20, and 30 below that is -50.
    EXPECT_EQ(bodyOf<IgkStampCell>(cells, IgkColumnType(kIgkStampCellType)).innerFrame,
              (std::array{SpacePoint{0, 70, 0}, SpacePoint{0, -50, 0}}));
}

} // namespace
} // namespace kv
