/*
 * Checks the plain and the numbered rock name tables for their exact codes, wording and line
 * layout in Russian and Ukrainian. Most numbered names are not spelled out here: runningNumber
 * gives the number, the plain table gives the name, and the two joined must equal the entry. Names
 * that do not follow this rule are listed as exceptions and checked by other means.
 */
#include "constants/rocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace kv {
namespace {

constexpr Language kRu = Language::Russian;
constexpr Language kUa = Language::Ukrainian;

// The codes keep the iteration order of the table, so the result is ascending only as long as the
// table sorts by language and then by code.
std::vector<int> codesOf(const TermTable& table, Language language)
{
    std::vector<int> codes;
    for (const auto& entry : table)
        if (entry.first.first == language)
            codes.push_back(entry.first.second);
    return codes;
}

TEST(Rocks, PlainNamesHoldEveryCodeInBothLanguages)
{
    // 190 is 95 codes in each of two languages; a wrong size ends the test here.
    ASSERT_EQ(kRockNames.size(), 190u);
    const auto russian = codesOf(kRockNames, kRu);
    EXPECT_EQ(russian.size(), 95u);
    EXPECT_EQ(russian, codesOf(kRockNames, kUa));
    EXPECT_TRUE(std::is_sorted(russian.begin(), russian.end()));
    // Russian entries come first in iteration, Ukrainian after them.
    EXPECT_EQ(kRockNames.begin()->first, TermKey(kRu, 1));
    EXPECT_EQ(kRockNames.rbegin()->first, TermKey(kUa, 999));

    const std::set<int> codes(russian.begin(), russian.end());
    // The groups hold 38, 6, 8, 12, 8 and 22 codes, which with 999 makes the 95 expected above.
    const auto inGroups = [](int code) {
        return (code >= 1 && code <= 38) || (code >= 101 && code <= 106) || (code >= 201 && code <= 208) ||
               (code >= 301 && code <= 312) || (code >= 401 && code <= 408) || (code >= 501 && code <= 522) ||
               code == 999;
    };
    // Starting at -1 and ending at 1000 also tests the gaps between the groups, such as 0, 39 and
    // 107.
    for (int code = -1; code <= 1000; ++code)
        EXPECT_EQ(codes.contains(code), inGroups(code)) << code;
}

TEST(Rocks, PlainNamesThatAreEasyToGetWrong)
{
    EXPECT_EQ(kRockNames.at({kUa, 301}), L"Лава кислого складу");
    EXPECT_EQ(kRockNames.at({kUa, 408}), L"Сланець глинистий, філіт");
    EXPECT_EQ(kRockNames.at({kRu, 999}), L"Не определен");
    EXPECT_EQ(kRockNames.at({kUa, 999}), L"Не визначено");
    EXPECT_EQ(kRockNames.at({kRu, 402}), L"Гнейс (1)");
    EXPECT_EQ(kRockNames.at({kRu, 403}), L"Гнейс (2)");
    EXPECT_EQ(kRockNames.at({kUa, 402}), L"Гнейс");
    EXPECT_EQ(kRockNames.at({kUa, 403}), L"Гнейс");
    EXPECT_EQ(kRockNames.at({kRu, 511}), L"Затофованность");
    EXPECT_EQ(kRockNames.at({kUa, 15}), L"Кам'яна сіль");
    // A language value outside the enumeration must find nothing, rather than fall back to one of
    // the two languages.
    EXPECT_FALSE(kRockNames.contains({static_cast<Language>(2), 1}));
    EXPECT_FALSE(kRockNames.contains({static_cast<Language>(-1), 1}));
}

TEST(Rocks, NumberedNamesHaveNoEntryForNone)
{
    ASSERT_EQ(kRockNamesNumbered.size(), 188u);
    auto plainCodes = codesOf(kRockNames, kRu);
    // Dropping the last element removes 999 only because the codes ascend. Without it in either
    // language, 190 entries become 188.
    plainCodes.pop_back(); // 999
    EXPECT_EQ(codesOf(kRockNamesNumbered, kRu), plainCodes);
    EXPECT_EQ(codesOf(kRockNamesNumbered, kUa), plainCodes);
    EXPECT_FALSE(kRockNamesNumbered.contains({kRu, 999}));
    EXPECT_FALSE(kRockNamesNumbered.contains({kUa, 999}));
}

/// The running number of a code within its group, as the chooser writes it in front of the name.
std::wstring runningNumber(int code)
{
    // Groups 300 and 400 number some names in two levels, so the remainder will not do: 306 would
    // give 6 where the name starts with 2.1.
    static const std::map<int, std::wstring> irregular = {
        {301, L"1.1"}, {302, L"1.2"}, {303, L"1.3"}, {304, L"1.4"}, {305, L"1.5"},
        {306, L"2.1"}, {307, L"2.2"}, {308, L"2.3"}, {309, L"2.4"}, {310, L"2.5"},
        {311, L"3"},   {312, L"4"},   {401, L"1"},   {402, L"2.1"}, {403, L"2.2"},
        {404, L"3"},   {405, L"4"},   {406, L"5"},   {407, L"6"},   {408, L"7"},
    };
    const auto found = irregular.find(code);
    // Elsewhere the last two digits are the number: 13 gives "13", 106 gives "6" and 522 gives
    // "22".
    return found != irregular.end() ? found->second : std::to_wstring(code % 100);
}

TEST(Rocks, NumberedNamesAreTheRunningNumberAndThePlainName)
{
    // Where the two tables differ beyond the number, they differ on purpose.
    const std::set<TermKey> ownWording = {{kRu, 101}, {kRu, 102}, {kRu, 103}, {kRu, 104},
                                          {kRu, 105}, {kUa, 101}, {kUa, 102}, {kUa, 103},
                                          {kUa, 104}, {kUa, 105}, {kRu, 403}, {kRu, 408}};
    for (const auto& [key, numbered] : kRockNamesNumbered) {
        if (ownWording.contains(key))
            continue;
        // For Ukrainian 13 this joins "13", ". " and "Вапняк". A numbered key without a plain name
        // would make at() throw.
        EXPECT_EQ(numbered, runningNumber(key.second) + L". " + kRockNames.at(key))
            << static_cast<int>(key.first) << " " << key.second;
    }
    // Russian 403 has no dot after its number and 408 spells the last word with a double letter,
    // so neither can be derived from the plain name.
    EXPECT_EQ(kRockNamesNumbered.at({kRu, 403}), L"2.2 Гнейс (2)");
    EXPECT_EQ(kRockNamesNumbered.at({kUa, 403}), L"2.2. Гнейс");
    EXPECT_EQ(kRockNamesNumbered.at({kRu, 408}), L"7. Сланец глинистый, филлит");
    EXPECT_EQ(kRockNames.at({kRu, 408}), L"Сланец глинистый, филит");
    EXPECT_EQ(kRockNamesNumbered.at({kUa, 13}), L"13. Вапняк");
}

TEST(Rocks, MultiLineNumberedNamesKeepTheirLayout)
{
    for (const Language language : {kRu, kUa}) {
        for (int code = 101; code <= 105; ++code) {
            const std::wstring& text = kRockNamesNumbered.at({language, code});
            SCOPED_TRACE(code);
            std::size_t breaks = 0;
            // The search resumes one past the last break; resuming at the break itself would find
            // it forever.
            for (std::size_t at = text.find(L'\n'); at != std::wstring::npos; at = text.find(L'\n', at + 1)) {
                ++breaks;
                EXPECT_EQ(text[at - 1], L' ');
                EXPECT_EQ(text.substr(at + 1, 4), L"    ");
                // Together with the line above, this demands exactly four blanks of indent, not at
                // least four.
                EXPECT_NE(text[at + 5], L' ');
            }
            // A text without breaks would skip the loop and pass unchecked, so at least one break
            // is required.
            EXPECT_GE(breaks, 1u);
        }
    }
    // Both iterators must come from the same string, which holds because at() returns a reference
    // to the stored text.
    EXPECT_EQ(
        std::count(kRockNamesNumbered.at({kRu, 101}).begin(), kRockNamesNumbered.at({kRu, 101}).end(), L'\n'),
        3);
    // Runs of blanks inside a line belong to the stored text, so collapsing them would fail here.
    EXPECT_NE(kRockNamesNumbered.at({kUa, 101}).find(L"пилуваті    і глинисті"), std::wstring::npos);
    EXPECT_NE(kRockNamesNumbered.at({kUa, 102}).find(L"виробництва     (хвости"), std::wstring::npos);
}

TEST(Rocks, TwelveNumberedNamesReadTheSameInBothLanguages)
{
    std::vector<int> same;
    for (const int code : codesOf(kRockNamesNumbered, kRu))
        if (kRockNamesNumbered.at({kRu, code}) == kRockNamesNumbered.at({kUa, code}))
            same.push_back(code);
    EXPECT_EQ(same, (std::vector<int>{6, 8, 18, 21, 22, 30, 31, 35, 311, 312, 404, 407}));
}

} // namespace
} // namespace kv
