/*
 * Tests the order that point names, name-and-depth pairs and sounding entries use as map keys. One
 * list of awkward names feeds an exhaustive check of the ordering axioms, then maps that must hold
 * every name once. The pair tests build on the name order and add depths, which compare as numbers
 * where they read as numbers. The entry test shows that a sounding is found by its point name
 * whatever its other fields hold.
 */
#include "model/point_order.h"
#include "model/records.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kv {
namespace {

// Names a coordinates list accepts and that broke the earlier order: cycles ("2", "10", "1a"), names
// that collapsed into one key ("1" and "01", "1_1" and "1_2"), names that threw ("_", "").
const std::vector<std::wstring> kAwkwardNames = {
    L"2",  L"10",  L"1a",  L"01", L"1",    L"1_1",        L"1_2",         L"_",   L"",
    L"0",  L" 5",  L"5",   L"-3", L"Скв1", L"Скв10",      L"Скв2",        L"B10", L"B1",
    L"B2", L"1.5", L"-",   L"+1", L"00",   L"-0",         L"99999999999", L"²",   L"ё1",
    L"1 ", L"Ω",   L"1e5", L"й",  L"ґ2",   L"2147483647", L"-2147483648", L" ",   L"007",
};

/// Checks the axioms of a strict weak ordering over every pair and triple of `items`, and that two
/// items are equivalent exactly when `sameKey` says so.
template <class T, class Less, class SameKey>
void expectStrictWeakOrder(const std::vector<T>& items, Less less, SameKey sameKey)
{
    const auto equivalent = [&](const T& a, const T& b) { return !less(a, b) && !less(b, a); };
    for (const T& a : items) {
        EXPECT_FALSE(less(a, a));
        for (const T& b : items) {
            EXPECT_FALSE(less(a, b) && less(b, a));
            EXPECT_EQ(equivalent(a, b), sameKey(a, b));
            // Transitivity needs triples, so the cost is cubic: the 36 awkward names make 46,656
            // triples. A cycle such as 2 before 10, 10 before 1a and 1a before 2 passes the pair
            // checks and fails here.
            for (const T& c : items) {
                EXPECT_TRUE(!(less(a, b) && less(b, c)) || less(a, c));
                EXPECT_TRUE(!(equivalent(a, b) && equivalent(b, c)) || equivalent(a, c));
            }
        }
    }
}

TEST(PointOrder, IsAStrictTotalOrderOverAwkwardNames)
{
    // With equal_to as the key test, names that read as the same number, such as "5" and " 5",
    // must still be ordered one way or the other.
    expectStrictWeakOrder(kAwkwardNames, pointNameLess, std::equal_to<std::wstring>());
}

TEST(PointOrder, MapKeepsEveryNameOnce)
{
    std::map<std::wstring, int, PointNameLess> points;
    for (const auto& name : kAwkwardNames)
        points.emplace(name, 0);
    // emplace leaves an existing entry alone, so a value still 0 afterwards proves that the second
    // round found the name instead of adding it again.
    for (const auto& name : kAwkwardNames)
        points.emplace(name, 1);
    EXPECT_EQ(points.size(), std::set<std::wstring>(kAwkwardNames.begin(), kAwkwardNames.end()).size());
    for (const auto& name : kAwkwardNames)
        EXPECT_EQ(points.at(name), 0);
    // The lookup passes a string view, which does not convert to std::wstring implicitly, so it
    // compiles because the comparator accepts views as well.
    EXPECT_NE(points.find(std::wstring_view(L"01")), points.end());
}

TEST(PointOrder, NumbersFirstByValueThenTextThenAllOthersByText)
{
    std::vector<std::wstring> names = {L"Скв1", L"10",          L"_",   L"1_2", L"B10", L"2",
                                       L"1a",   L"01",          L"1_1", L" 5",  L"",    L"-3",
                                       L"1",    L"99999999999", L"0",   L"B2",  L"B1",  L"1.5"};
    std::sort(names.begin(), names.end(), PointNameLess());
    // "01" goes before "1", and "1.5" before "1_1", since equal leading numbers fall back to the
    // text; the space in " 5" does not keep it from counting as 5.
    const std::vector<std::wstring> expected = {
        L"-3", L"0", L"01", L"1", L"1.5", L"1_1", L"1_2", L"2", L" 5", L"10",
        // A name with a letter, without a number or beyond the integers is ordered as text.
        L"", L"1a", L"99999999999", L"B1", L"B10", L"B2", L"_", L"Скв1"};
    EXPECT_EQ(names, expected);
}

TEST(PointOrder, CountsLettersOfAnyScriptUnderTheCLocale)
{
    // Copied into a string because a later setlocale call may overwrite the text the returned
    // pointer refers to.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    for (const wchar_t* name : {L"Скв1", L"ё", L"ї2", L"Ω", L"é3", L"x", L"Z9"})
        EXPECT_TRUE(containsLetter(name)) << testing::PrintToString(std::wstring(name));
    for (const wchar_t* name : {L"12", L"1_2", L"-3", L"²", L" 5.0", L"", L"№1"})
        EXPECT_FALSE(containsLetter(name)) << testing::PrintToString(std::wstring(name));
    EXPECT_TRUE(pointNameLess(L"10", L"Скв1"));
    EXPECT_TRUE(pointNameLess(L"Скв10", L"Скв2"));
    // The locale belongs to the whole process, so it is put back for the tests that run after; the
    // checks above are EXPECT, which do not leave the test early.
    std::setlocale(LC_ALL, saved.c_str());
}

struct KeyCase
{
    TextPair before;
    TextPair after;
};

TEST(TextPairOrder, PointsInPointOrderThenDepthsAsNumbers)
{
    const KeyCase cases[] = {
        {{L"2", L"3.0"}, {L"10", L"1.5"}},   // 2 before 10 as numbers
        {{L"B1", L"1.0"}, {L"B10", L"0.5"}}, // names with letters as text
        {{L"5", L"2.0"}, {L"5", L"10.0"}},   // depths as numbers, not as texts
        {{L"0", L"1.0"}, {L"5", L"1.0"}},    // 0 is a number like any other
        {{L"5", L"1,5"}, {L"5", L"1.75"}},   // a comma reads as the point
        {{L"5", L"-1"}, {L"5", L"0"}},
        {{L"5", L"99"}, {L"5", L""}},     // a depth that is no number follows the numbers
        {{L"5", L""}, {L"5", L"abc"}},    // and those by text
        {{L"7", L"abc"}, {L"8", L"0.1"}}, // the point decides first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.before.first + L"/" + c.before.second));
        EXPECT_TRUE(c.before < c.after);
        EXPECT_FALSE(c.after < c.before);
    }
}

TEST(TextPairOrder, EqualDepthsAreOneKeyAndNothingThrows)
{
    // "1e999" is left out of the number classes below, so it counts as text here, while "3.5м"
    // reads as 3.5 despite the unit.
    const std::vector<std::wstring> depths = {L"2", L"2.0", L"2,0", L"02", L"1.5", L"1,5",   L"10",
                                              L"",  L"abc", L"-",   L"-0", L"0",   L"1e999", L"3.5м"};
    // The depths that read as the same number.
    const std::map<std::wstring, int> numberClass = {{L"2", 2},   {L"2.0", 2}, {L"2,0", 2}, {L"02", 2},
                                                     {L"1.5", 1}, {L"1,5", 1}, {L"10", 3},  {L"-0", 0},
                                                     {L"0", 0},   {L"3.5м", 4}};
    std::vector<TextPair> keys;
    for (const wchar_t* name : {L"1", L"01", L"_", L"Скв1"}) {
        for (const auto& depth : depths)
            keys.push_back({name, depth});
    }
    const auto sameKey = [&](const TextPair& a, const TextPair& b) {
        if (a.first != b.first)
            return false;
        const auto ca = numberClass.find(a.second), cb = numberClass.find(b.second);
        if (ca != numberClass.end() && cb != numberClass.end())
            return ca->second == cb->second;
        return a.second == b.second;
    };
    expectStrictWeakOrder(keys, std::less<TextPair>(), sameKey);

    std::map<TextPair, int> table;
    for (const auto& key : keys)
        table.emplace(key, 0);
    // Five of the 14 depths repeat a number already there: three more spellings of 2, one more of
    // 1.5 and one more of 0. That leaves 9 keys for each of 4 names, 36 in all.
    EXPECT_EQ(table.size(), 4u * (depths.size() - 5));
    EXPECT_EQ(table.count({L"1", L"2.000"}), 1u);
}

TEST(TripleTextEntryOrder, KeyedByThePointNameAlone)
{
    const TripleTextEntry first{L"5", 0, L"", L"01.01.2019"};
    const TripleTextEntry sameName{L"5", 1, L"rig", L"02.02.2020"};
    EXPECT_FALSE(first < sameName);
    EXPECT_FALSE(sameName < first);
    EXPECT_TRUE((TripleTextEntry{L"2", 0, L"", L""}) < (TripleTextEntry{L"10", 0, L"", L""}));
    EXPECT_TRUE((TripleTextEntry{L"0", 0, L"", L""}) < (TripleTextEntry{L"1", 0, L"", L""}));

    std::map<TripleTextEntry, int> soundings;
    for (const auto& name : kAwkwardNames)
        soundings.emplace(TripleTextEntry{name, 0, L"", L"01.01.2019"}, 0);
    // "5" is already among the awkward names, so this insert changes nothing and the lookup below
    // yields 0, though the other fields differ.
    soundings.emplace(sameName, 1);
    EXPECT_EQ(soundings.size(), std::set<std::wstring>(kAwkwardNames.begin(), kAwkwardNames.end()).size());
    EXPECT_EQ(soundings.at(sameName), 0);
}

} // namespace
} // namespace kv
