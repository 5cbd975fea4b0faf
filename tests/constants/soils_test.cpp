/*
 * Checks the soil and rock term tables for their exact codes in both languages, for selected
 * spellings, and for the order of their entries. Shared helpers from term_table_checks.h do the
 * comparison of languages and codes. The reverse map from a soil name to its key is compared as a
 * whole, and lookups of missing keys must fail rather than return a default.
 */
#include "constants/soils.h"

#include "constants/term_table_checks.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

constexpr Language kRu = Language::Russian;
constexpr Language kUa = Language::Ukrainian;

TEST(Soils, EveryTableIsFullyBilingualWithItsCodes)
{
    // Both ends are included, so run(1, 9) yields nine codes.
    const auto run = [](int first, int last) {
        std::set<int> codes;
        for (int code = first; code <= last; ++code)
            codes.insert(code);
        return codes;
    };
    // Codes 39 to 41 are absent, which leaves 49 of 52 per language and 98 entries in all.
    auto rockKinds = run(1, 52);
    for (int absent : {39, 40, 41})
        rockKinds.erase(absent);
    // Of the 27 codes from 0 to 26, 9 and 10 are absent, which leaves 25 per language and 50
    // entries.
    auto grainSizeSoils = run(0, 26);
    grainSizeSoils.erase(9);
    grainSizeSoils.erase(10);
    const struct
    {
        const TermTable* table;
        std::set<int> codes;
    } cases[]{
        {&kSoilGroupNames, run(1, 9)},     {&kSoilTypeNames1To4, run(1, 4)},
        {&kRockKindNames, rockKinds},      {&kFrozenSalineSoilTerms, run(0, 9)},
        {&kRockPropertyTerms, run(0, 27)}, {&kSoilTypeNames, run(0, 4)},
        {&kConsistencyTerms, run(0, 12)},  {&kGrainSizeSoilNames, grainSizeSoils},
    };
    for (const auto& c : cases) {
        // The pointer difference gives the index of the case. It works only because c is a
        // reference into the array; a copy would have an unrelated address.
        SCOPED_TRACE(&c - cases);
        EXPECT_TRUE(test::isFullyBilingual(*c.table));
        EXPECT_EQ(test::codesOf(*c.table, kRu), c.codes);
    }
    EXPECT_EQ(kRockKindNames.size(), 98u);
    EXPECT_EQ(kGrainSizeSoilNames.size(), 50u);
}

TEST(Soils, MissingKeysFailTheStrictLookUp)
{
    // The last code is 12, so 13 is the first one past the end.
    EXPECT_THROW(kConsistencyTerms.at({kRu, 13}), std::out_of_range);
    EXPECT_THROW(kConsistencyTerms.at({static_cast<Language>(2), 0}), std::out_of_range);
    EXPECT_THROW(kConsistencyTerms.at({static_cast<Language>(-1), 0}), std::out_of_range);
    EXPECT_EQ(kSoilGroupNames.count({kRu, 0}), 0u);
    EXPECT_EQ(kRockKindNames.count({kRu, 40}), 0u);
    EXPECT_EQ(kGrainSizeSoilNames.count({kRu, 9}), 0u);
}

TEST(Soils, SoilTypeByNameFindsBothLanguagesAndPrefersRussian)
{
    const std::map<std::wstring, TermKey> expected{
        {L"Супесь", {kRu, 0}},       {L"Супісок", {kUa, 0}},       {L"Суглинок", {kRu, 1}},
        {L"Глина", {kRu, 2}},        {L"Песок", {kRu, 3}},         {L"Пісок", {kUa, 3}},
        {L"Не определен", {kRu, 4}}, {L"Не визначений", {kUa, 4}},
    };
    // Five codes in two languages would give ten names, but "Суглинок" and "Глина" appear once,
    // under the Russian key. The language of a found key therefore does not tell which language
    // the name was written in.
    EXPECT_EQ(kSoilTypeByName, expected);
    EXPECT_EQ(kSoilTypeByName.at(kNotDeterminedUa), (TermKey{kUa, 4}));
    // The lookup is case-sensitive, so a name in lower case is not found.
    EXPECT_EQ(kSoilTypeByName.count(L"супесь"), 0u);
}

TEST(Soils, TextsKeepTheirStoredSpelling)
{
    EXPECT_EQ(kSoilGroupNames.at({kUa, 9}), L"Торф");
    EXPECT_EQ(kRockPropertyTerms.at({kUa, 4}), L"зниженної міцності");
    EXPECT_EQ(kRockPropertyTerms.at({kUa, 15}), L"нерозм'якшувальний");
    EXPECT_EQ(kRockPropertyTerms.at({kUa, 21}), L"неводопроникний");
    EXPECT_EQ(kConsistencyTerms.at({kUa, 5}), L"м'якопластична");
    EXPECT_EQ(kConsistencyTerms.at({kUa, 12}), kConsistencyTerms.at({kRu, 12}));
    EXPECT_EQ(kGrainSizeSoilNames.at({kUa, 19}), L"песчанные частицы грубые");
    EXPECT_EQ(kGrainSizeSoilNames.at({kUa, 3}), L"гравій ( при неокатаних гранях - дресва )");
    // Codes 11 to 26 hold the same text under both languages, so a change to one must be made to
    // the other.
    for (int code = 11; code <= 26; ++code)
        EXPECT_EQ(kGrainSizeSoilNames.at({kUa, code}), kGrainSizeSoilNames.at({kRu, code})) << code;
}

TEST(Soils, RussianEntriesComeFirstInKeyOrder)
{
    EXPECT_EQ(kRockKindNames.begin()->first, (TermKey{kRu, 1}));
    // Position 48 is the 49th and last Russian entry, and the Ukrainian ones start right after it.
    EXPECT_EQ(std::next(kRockKindNames.begin(), 48)->first, (TermKey{kRu, 52}));
    EXPECT_EQ(std::next(kRockKindNames.begin(), 49)->first, (TermKey{kUa, 1}));
}

} // namespace
} // namespace kv
