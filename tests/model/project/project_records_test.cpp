/*
 * Fills the project tables with keys in mixed order and checks how iteration gives them back. The
 * ordering of a table decides both the row order and which keys count as equal, so the tests look
 * for lost rows as well as for sorting. A unique-key container drops a second equal key on emplace
 * without an error, and the sizes, counts and full key lists compared here make such a loss
 * visible.
 */
#include "model/project/project_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv {
namespace {

// Iteration follows the table's own order, so comparing this list checks the order and the number
// of keys together.
template <class Map>
std::vector<std::wstring> keysOf(const Map& map)
{
    std::vector<std::wstring> keys;
    for (const auto& [key, value] : map)
        keys.push_back(key);
    return keys;
}

TEST(ProjectKeyOrder, SectionsFollowTheirNumberAndDistinctNamesStayDistinct)
{
    SectionLineTable lines;
    // The two names for 2-2 differ by one space and share their number. The text then decides, and
    // a space sorts before the digit 2, so the spaced name comes first.
    for (const wchar_t* name : {L"Разрез: 10-10", L"Разрез: 9-9", L"Разрез: 2-2", L"Разрез:2-2", L"Б", L"А"})
        lines.emplace(name, SectionPoints{});
    // Names without a number count as 0; they come first, by text.
    EXPECT_EQ(keysOf(lines), (std::vector<std::wstring>{L"А", L"Б", L"Разрез: 2-2", L"Разрез:2-2",
                                                        L"Разрез: 9-9", L"Разрез: 10-10"}));
}

TEST(ProjectKeyOrder, ColumnsFollowThePointOrderOfTheirNumber)
{
    IgkColumnTable columns;
    for (const wchar_t* name :
         {L"Колонка: 10", L"Колонка: 1а", L"Колонка: 2", L"Колонка: 1", L"Колонка: Б", L"Колонка: А"})
        columns.emplace(name, L"1");
    // Numbers compare by value, so 10 follows 2. 1а is no number and stands behind them with the
    // other names in text order, where the digit 1 precedes А.
    EXPECT_EQ(keysOf(columns), (std::vector<std::wstring>{L"Колонка: 1", L"Колонка: 2", L"Колонка: 10",
                                                          L"Колонка: 1а", L"Колонка: А", L"Колонка: Б"}));
}

TEST(ProjectKeyOrder, TextPairsComparedAsTextsKeepEveryName)
{
    // The per-depth order would read the second name as a depth: "С-2" is no number, and "12" and
    // "12.0" would be one depth. Compared as texts, all of these are keys of their own.
    TerrainReliefTable reliefs;
    const std::vector<TextPair> keys{{L"12", L"С-2"},  {L"12", L"12a"}, {L"12", L"12"},
                                     {L"12", L"12.0"}, {L"12a", L"12"}, {L"С-2", L"12"}};
    for (const auto& key : keys)
        reliefs.emplace(key, std::vector<SpacePoint>{});
    EXPECT_EQ(reliefs.size(), keys.size());
    for (const auto& key : keys)
        EXPECT_EQ(reliefs.count(key), 1u);
}

TEST(ProjectKeyOrder, PointRowsFindEveryRowOfOnePointOnly)
{
    LithologyTable lithology;
    // 012 has the value of 12, and 12a and 120 begin with it, yet none of them may appear in the
    // range for 12.
    for (const wchar_t* point : {L"12", L"12a", L"1", L"120", L"012"})
        for (const wchar_t* depth : {L"10", L"2,5", L"", L"x"})
            lithology.emplace(TextPair{point, depth}, TextPair{L"ИГЭ-1", L""});
    // PointRows names a point without a depth, so one lookup spans rows whose full keys differ.
    // That works while the order keeps the rows of one point next to each other.
    const auto [first, last] = lithology.equal_range(PointRows{L"12"});
    std::vector<std::wstring> depths;
    for (auto it = first; it != last; ++it) {
        EXPECT_EQ(it->first.first, L"12");
        depths.push_back(it->first.second);
    }
    // Depths sort by value, so 2,5 with its decimal comma precedes 10; the empty text and x are no
    // numbers and follow.
    EXPECT_EQ(depths, (std::vector<std::wstring>{L"2,5", L"10", L"", L"x"}));

    ChemistryTable chemistry;
    for (const wchar_t* point : {L"12", L"12a", L"1"})
        for (const wchar_t* depth : {L"1", L"1.0"})
            chemistry.emplace(TextPair{point, depth}, ChemistryAnalysis{});
    // 1 and 1.0 are the same depth by value, yet both rows stay: three points times two depths
    // make 6.
    EXPECT_EQ(chemistry.size(), 6u);
    const auto [c1, c2] = chemistry.equal_range(PointRows{L"12"});
    EXPECT_EQ(std::distance(c1, c2), 2);
}

TEST(ProjectKeyOrder, ProfileReliefsKeepEqualCouplesInFirstNameNumberOrder)
{
    ProfileReliefTable reliefs;
    // The x of the single point, 1 here and 2 in the later row with the same key, tells the two
    // equal rows apart.
    reliefs.emplace(ProfileReliefKey{L"10", 1, L"11", 1}, std::vector<SpacePoint>{{1, 0, 0}});
    reliefs.emplace(ProfileReliefKey{L"9", 1, L"10", 1}, std::vector<SpacePoint>{});
    reliefs.emplace(ProfileReliefKey{L"10", 1, L"11", 1}, std::vector<SpacePoint>{{2, 0, 0}});
    reliefs.emplace(ProfileReliefKey{L"Ш", 3, L"9", 1}, std::vector<SpacePoint>{});
    std::vector<std::wstring> firstNames;
    for (const auto& [key, line] : reliefs)
        firstNames.push_back(key.firstName);
    EXPECT_EQ(firstNames, (std::vector<std::wstring>{L"Ш", L"9", L"10", L"10"}));
    // Equal couples stay in the order they came.
    const auto [first, last] = reliefs.equal_range(ProfileReliefKey{L"10", 1, L"11", 1});
    // Stops the test if a row is missing, because the next checks dereference two rows.
    ASSERT_EQ(std::distance(first, last), 2);
    EXPECT_EQ(first->second.front().x, 1);
    EXPECT_EQ(std::next(first)->second.front().x, 2);
}

TEST(ProjectKeyOrder, StratigraphicIgesAndSoilTypesInPlainTextOrder)
{
    // As text 10 comes before 2, since the character 1 is smaller than 2; 2 precedes 2а, which it
    // begins.
    StratigraphicIgeTable iges{{L"2", {}}, {L"10", {}}, {L"2а", {}}};
    EXPECT_EQ(keysOf(iges), (std::vector<std::wstring>{L"10", L"2", L"2а"}));
    SoundingSoilTypeTable types{{L"2", 0}, {L"10", 1}};
    EXPECT_EQ(keysOf(types), (std::vector<std::wstring>{L"10", L"2"}));
}

} // namespace
} // namespace kv
