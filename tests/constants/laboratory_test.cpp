/*
 * Checks the laboratory tables: property names and symbols by code, lists of default records,
 * decimal steps with their reverse maps, and captions. Small helpers build the expected code
 * sequences from runs, so a list is compared as a whole and in order. Several tests compare tables
 * with each other, since names, steps and captions repeat the same codes or texts in more than one
 * place.
 */
#include "constants/laboratory.h"

#include "constants/term_table_checks.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kv {
namespace {

constexpr Language kRu = Language::Russian;
constexpr Language kUa = Language::Ukrainian;

// Keeps the order of the records and any repeats, so comparing the result also checks the
// sequence.
std::vector<int> codesOf(const std::vector<LabCodeValue>& records)
{
    std::vector<int> codes;
    for (const auto& record : records)
        codes.push_back(record.code);
    return codes;
}

// Both ends are included: run(0, 3) gives 0, 1, 2, 3. A last code below the first gives an empty
// list.
std::vector<int> run(int first, int last)
{
    std::vector<int> codes;
    for (int code = first; code <= last; ++code)
        codes.push_back(code);
    return codes;
}

/// The unit after the last comma, or empty when the name has none.
std::wstring unitOf(const std::wstring& name)
{
    // Looks for a comma followed by a blank, from the right, so earlier commas in a name do no
    // harm: "…грунтов, д.е." gives "д.е.".
    const auto comma = name.rfind(L", ");
    return comma == std::wstring::npos ? std::wstring{} : name.substr(comma + 2);
}

TEST(Laboratory, PropertyNamesCoverEveryCodeInBothLanguages)
{
    EXPECT_EQ(kLabPropertyNames.size(), 136u);
    EXPECT_TRUE(test::isFullyBilingual(kLabPropertyNames));
    const auto codes = test::codesOf(kLabPropertyNames, kRu);
    // The codes are copied into a vector so that they can be compared with the sequence from run.
    EXPECT_EQ(std::vector<int>(codes.begin(), codes.end()), run(0, 67));
    EXPECT_EQ(kLabPropertyNames.count({kUa, 68}), 0u);
    // Keys sort by language and then by code, so the entry after Russian 44 is Russian 45.
    EXPECT_EQ(std::next(kLabPropertyNames.find({kRu, 44}))->second,
              L"Коэффициент истираемости крупнообломочных грунтов, д.е.");
}

// A unit that differs between the languages would change the meaning of a value, so only two
// differences are let through: "д.е." becomes "д.о.", and code 15 has its own unit.
TEST(Laboratory, UkrainianNamesKeepTheUnitOfTheRussianName)
{
    for (int code = 0; code <= 67; ++code) {
        const auto russian = unitOf(kLabPropertyNames.at({kRu, code}));
        const auto ukrainian = unitOf(kLabPropertyNames.at({kUa, code}));
        if (russian == L"д.е.") {
            EXPECT_EQ(ukrainian, L"д.о.") << code;
        } else if (code != 15) { // the one name whose unit the vocabulary translates: "м/доба"
            EXPECT_EQ(ukrainian, russian) << code;
        }
    }
    EXPECT_EQ(kLabPropertyNames.at({kUa, 29}), L"Вологість набухання, д.о.");
    EXPECT_EQ(kLabPropertyNames.at({kUa, 15}), L"Коефіціент фільтpації, м/доба");
}

// The escapes stand for the Latin letters p, c and a among Cyrillic text. They look the same as
// the Cyrillic ones but compare as different, so retyping a name on a Cyrillic keyboard would
// break exact matches.
TEST(Laboratory, NamesKeepTheirLatinLookAlikes)
{
    EXPECT_EQ(kLabPropertyNames.at({kRu, 0}), L"Влажность грунта п\u0070и\u0070одная");
    EXPECT_NE(kLabPropertyNames.at({kRu, 10}).find(L"г/\u0063м3"), std::wstring::npos);
    EXPECT_TRUE(kLabPropertyNames.at({kUa, 56}).ends_with(L"\u0061/м2"));
    EXPECT_NE(kLabPropertyNames.at({kRu, 61}).find(L"одноосн.\u0063ж."), std::wstring::npos);
}

TEST(Laboratory, CodeListsSplitTheStatisticalCodes)
{
    EXPECT_EQ(kCodeListA, (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 27, 28, 43}));
    EXPECT_EQ(kCodeListB.size(), 32u);
    // Works on a copy, because joining and sorting would otherwise change the order the first list
    // is checked for.
    auto both = kCodeListA;
    both.insert(both.end(), kCodeListB.begin(), kCodeListB.end());
    std::sort(both.begin(), both.end());
    // 13 and 32 codes make 45, which is the 46 codes from 0 to 45 without 41.
    auto expected = run(0, 45);
    expected.erase(std::find(expected.begin(), expected.end(), 41));
    EXPECT_EQ(both, expected); // no code twice, none missing but 41
    EXPECT_EQ(kCodeList1To18, run(1, 18));
}

// The expected lists are joined from runs in the order the records must have, which is not always
// ascending: in kLabDefaultsAll the codes 36 to 40 come before 16 to 18.
TEST(Laboratory, DefaultPropertyLists)
{
    // Joins the parts as given, without sorting or dropping repeats, so a code listed twice would
    // stay visible.
    const auto cat = [](std::initializer_list<std::vector<int>> parts) {
        std::vector<int> codes;
        for (const auto& part : parts)
            codes.insert(codes.end(), part.begin(), part.end());
        return codes;
    };
    // The 13 codes shared by the four frozen or complete lists that use them; 27 plastic codes
    // plus these give the 40 of the plastic frozen list.
    const auto frozen = cat({run(19, 28), {41, 43, 44}});
    const struct
    {
        const std::vector<LabCodeValue>* list;
        std::vector<int> codes;
    } cases[]{
        {&kLabDefaultValues0To67, run(0, 67)},
        {&kLabDefaultsPlastic, cat({run(0, 18), run(29, 35), {42}})},
        {&kLabDefaultsPlasticFrozen, cat({run(0, 18), run(29, 35), {42}, frozen})},
        {&kLabDefaultsNonPlasticFrozen, cat({{0, 1, 2}, run(5, 11), run(14, 28), {41, 43, 44}})},
        {&kLabDefaultsAll, cat({run(0, 15), run(36, 40), run(16, 18), run(29, 35), {42}, frozen})},
        {&kLabDefaultsRockFrozen, cat({{0, 1, 2, 5, 15}, run(36, 40), frozen})},
        {&kLabDefaultsNonPlastic, cat({{0, 1, 2}, run(5, 11), run(14, 18)})},
    };
    // Runs parallel to the cases by position, so a new case needs its size at the same place. The
    // sizes are written out to catch a mistake in the joined runs themselves.
    const size_t sizes[]{68, 27, 40, 28, 45, 23, 15};
    for (const auto& c : cases) {
        // The distance from the start of the array is the index of the case, and it names the
        // failing list in the output.
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(codesOf(*c.list), c.codes);
        EXPECT_EQ(c.list->size(), sizes[&c - cases]);
        for (const auto& record : *c.list) {
            EXPECT_TRUE(record.flag);
            EXPECT_TRUE(record.value.empty());
            EXPECT_EQ(record.range, std::make_pair(0, 999));
        }
    }
    // Sorted, the 45 codes must be 0 to 44 without gaps, which shows that no code is repeated in
    // the complete list.
    auto all = codesOf(kLabDefaultsAll);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, run(0, 44));
}

TEST(Laboratory, SymbolsWithFontGlyphs)
{
    EXPECT_EQ(kLabPropertySymbols.size(), 68u);
    EXPECT_EQ(kLabPropertySymbols.at(1), std::wstring(1, L'\u0095'));
    // Characters are listed one by one so that a letter after the code cannot be taken as part of
    // the escape.
    EXPECT_EQ(kLabPropertySymbols.at(11), (std::wstring{L'\u0095', L'n', L'/', L'v'}));
    EXPECT_EQ(kLabPropertySymbols.at(5), (std::wstring{L'\u0095', L'd'})); // not the code point U+095D
    EXPECT_EQ(kLabPropertySymbols.at(31), (std::wstring{L'\u0087', L'0'}));
    EXPECT_EQ(kLabPropertySymbols.at(42), (std::wstring{L'\u00A2', L'f', L'h'}));
    // Two codes may share a symbol, so a symbol cannot be turned back into its code.
    EXPECT_EQ(kLabPropertySymbols.at(8), kLabPropertySymbols.at(43));
    EXPECT_EQ(kLabPropertySymbols.at(16), kLabPropertySymbols.at(17));
    // These codes are present with an empty symbol, unlike 68, which has no entry; at() would
    // throw if one were missing.
    for (int code = 46; code <= 67; ++code)
        EXPECT_TRUE(kLabPropertySymbols.at(code).empty()) << code;
    EXPECT_EQ(kLabPropertySymbols.count(68), 0u);
}

TEST(Laboratory, SubsidenceKindsAndUnits)
{
    EXPECT_TRUE(test::isFullyBilingual(kSubsidenceTestKinds));
    const auto codes = test::codesOf(kSubsidenceTestKinds, kRu);
    // The kinds start at 21, so they cannot serve as positions counted from 0.
    EXPECT_EQ(std::vector<int>(codes.begin(), codes.end()), run(21, 25));
    EXPECT_EQ(kSubsidenceTestKinds.at({kRu, 23}), L"Определение просадочности методом <двух> кривых");
    EXPECT_EQ(kCompressionUnitNames.count(0), 0u);
    EXPECT_EQ(kCompressionUnitNames.at(2), L"мм");
}

// Three series number decimal texts by step. The longer two have reverse maps keyed by the exact
// text, so "0.175" and "0.1750" are different keys although the number is the same.
TEST(Laboratory, DecimalStepsAndTheirExactReverse)
{
    EXPECT_EQ(kDecimalStepTexts40.size(), 40u);
    EXPECT_EQ(kDecimalStepTexts38.size(), 38u);
    EXPECT_EQ(kDecimalStepTexts14.size(), 14u);
    // Reading every text back to its own step also proves the texts of a series distinct, as two
    // equal ones could return only one step.
    for (const auto& [step, text] : kDecimalStepTexts40)
        EXPECT_EQ(kDecimalStepByText40.at(text), step);
    for (const auto& [step, text] : kDecimalStepTexts38)
        EXPECT_EQ(kDecimalStepByText38.at(text), step);
    // The same value has another step in each series: 14 under "0.175" in the longer one, 13 under
    // "0.1750" in the shorter. A text must be looked up in the map of its own series.
    EXPECT_EQ(kDecimalStepByText40.at(L"0.175"), 14);
    EXPECT_EQ(kDecimalStepByText38.count(L"0.175"), 0u);
    EXPECT_EQ(kDecimalStepByText38.at(L"0.1750"), 13);
    EXPECT_EQ(kDecimalStepByText40.at(L"1.00"), 38);
    EXPECT_EQ(kDecimalStepByText38.at(L"1.0"), 37);
    EXPECT_EQ(kDecimalStepByText38.count(L"0.0"), 0u);
    EXPECT_EQ(kDecimalStepTexts40.at(0), kZeroText);
    EXPECT_EQ(kDecimalStepTexts40.at(8), kOneTenthText);
    EXPECT_EQ(kDecimalStepTexts14.at(1), L"0.0025");
    // The shorter series is the longer one moved by a step, but for two texts.
    for (int step = 0; step < 38; ++step)
        if (step != 13 && step != 37) {
            EXPECT_EQ(kDecimalStepTexts38.at(step), kDecimalStepTexts40.at(step + 1)) << step;
        }
}

TEST(Laboratory, DefaultRecordListsFollowTheSteps)
{
    // The size is asserted before the loop because indexing a vector past its end is not checked.
    ASSERT_EQ(kLabDefaultTriples0To39.size(), 40u);
    ASSERT_EQ(kLabDefaultTexts0To37.size(), 38u);
    ASSERT_EQ(kLabDefaultRows0To13.size(), 14u);
    for (int code = 0; code < 40; ++code) {
        // Only the code is set, so the stored records must equal a default-made one in their other
        // compared members, and each code must equal its position.
        LabCodeTriple expected;
        expected.code = code;
        EXPECT_EQ(kLabDefaultTriples0To39[code], expected);
    }
    EXPECT_EQ(kLabDefaultTexts0To37.back().code, 37);
    EXPECT_EQ(kLabDefaultRows0To13.back().code, 13);
    EXPECT_TRUE(kLabDefaultTableRows.empty());
}

// One table holds two kinds of text: items 0 to 37 are steps that read the same in both languages,
// and items 38 to 43 are captions that are translated.
TEST(Laboratory, PressureStepsAndStrengthCaptions)
{
    const auto& table = kLabPressureAndStrengthTexts;
    ASSERT_EQ(table.size(), 88u);
    // With 88 entries, two languages of 44 items, the first and last keys show that Russian sorts
    // before Ukrainian.
    EXPECT_EQ(table.begin()->first, TermKey(Language::Russian, 0));
    EXPECT_EQ(table.rbegin()->first, TermKey(Language::Ukrainian, 43));
    for (int item = 0; item <= 43; ++item) {
        const std::wstring& russian = table.at({Language::Russian, item});
        const std::wstring& ukrainian = table.at({Language::Ukrainian, item});
        // Compares two truth values, so it fails both when a step differs between the languages
        // and when a caption was left untranslated.
        EXPECT_EQ(russian == ukrainian, item <= 37) << item;
        const auto breaks = std::count(russian.begin(), russian.end(), L'\n');
        // Only the captions 38 to 40 are split, into two lines; the other items must stay on one.
        EXPECT_EQ(breaks, item >= 38 && item <= 40 ? 1 : 0) << item;
    }
    // Items 13 and 37 use the spellings of the 38-step series, "0.1750" and "1.0", at the same
    // step numbers.
    EXPECT_EQ(table.at({Language::Russian, 13}), L"0.1750");
    EXPECT_EQ(table.at({Language::Ukrainian, 37}), L"1.0");
    EXPECT_EQ(table.at({Language::Russian, 41}), kFrictionAngleCaptionRu);
    EXPECT_EQ(table.at({Language::Ukrainian, 41}), kFrictionAngleCaptionUa);
    EXPECT_EQ(kFrictionAngleCaptionUa, L"Кут внутрішнього тертя, градус");
}

} // namespace
} // namespace kv
