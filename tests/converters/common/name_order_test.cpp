/*
 * Checks how names are read as numbers, compared, and kept in a map sorted by that comparison.
 * Names that both start with a nonzero number compare by value, others by bytes. Mixing the two
 * rules makes the order intransitive for some names, so the map tests look at ties, at all pairs
 * and at a cycle, not only at one sorted list.
 */
#include "converters/common/name_order.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace kv {
namespace {

// The literal is split because a hex escape takes every hex digit that follows: "\xE21" would be
// read as one escape.
const std::string kSkv1 = "\xD1\xEA\xE2"
                          "1"; // "Скв1"
const std::string kSkv2 = "\xD1\xEA\xE2"
                          "2"; // "Скв2"
const std::string kSkv10 = "\xD1\xEA\xE2"
                           "10";   // "Скв10"
const std::string k12a = "12\xE0"; // "12а"

TEST(NameOrder, ReadsTheLeadingIntegerAsTheCLibraryDoes)
{
    // Leading blanks and a sign are accepted, and reading stops at the first other character. No
    // number gives 0, and values out of range stop at the limits of int32. The lowest one is
    // written as a subtraction because 2147483648 does not fit an int.
    const std::vector<std::pair<std::string, std::int32_t>> cases = {
        {"12", 12},
        {k12a, 12},
        {"  7x", 7},
        {"-3", -3},
        {"+4", 4},
        {"A1", 0},
        {"", 0},
        {"0", 0},
        {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
    };
    for (const auto& [name, value] : cases)
        EXPECT_EQ(leadingInteger(name), value) << name;
}

TEST(NameOrder, ReadsTheLeadingFloatAsStofDoes)
{
    // Unlike the integer, a missing or too large number gives no value: 1e39 exceeds the largest
    // float. The view of four bytes includes the NUL, where reading stops.
    for (const auto& [text, read] :
         std::vector<std::pair<std::string_view, std::optional<float>>>{{" 2.5m", 2.5f},
                                                                        {"1,5", 1.0f},
                                                                        {"-3e2", -300.0f},
                                                                        {"", std::nullopt},
                                                                        {"abc", std::nullopt},
                                                                        {"1e39", std::nullopt},
                                                                        {std::string_view("7\0 8", 4), 7.0f}})
        EXPECT_EQ(leadingFloat(text), read) << text;
}

TEST(NameOrder, OrdersNamesByValueThenByBytes)
{
    struct Case
    {
        std::string a, b;
        bool less;
    };
    // "9a" comes before "10" because 9 < 10, though its bytes are greater. "A1" reads as 0, so it
    // is compared with "0" by bytes.
    const std::vector<Case> cases = {
        {"9", "10", true},   {"10", "9", false},    {"9a", "10", true},     {"0", "A1", true},
        {"A1", "0", false},  {kSkv1, kSkv10, true}, {kSkv10, kSkv1, false}, {kSkv1, kSkv2, true},
        {"12", k12a, false}, {k12a, "12", false}, // a tie of the same value
        {"A", "\xC0", true},                      // bytes compare unsigned: Cyrillic after Latin
    };
    for (const Case& c : cases)
        EXPECT_EQ(nameOrderLess(c.a, c.b), c.less) << c.a << " < " << c.b;
}

std::vector<std::string> namesInOrder(const NameOrderedMap<int>& map)
{
    std::vector<std::string> names;
    map.forEach([&](const std::string& name, int) { names.push_back(name); });
    return names;
}

TEST(NameOrderedMap, KeepsNamesThatTieAndDropsOnlyIdenticalOnes)
{
    NameOrderedMap<int> map;
    // The value is the map's size before the insertion, thus the position of adding: 0 for "12а",
    // 3 for "12".
    for (const std::string& name :
         {k12a, std::string("1\xE0"), kSkv2, std::string("12"), std::string("1"), kSkv1, std::string("0"),
          std::string("10"), std::string("B"), std::string("9")})
        EXPECT_TRUE(map.insert(name, static_cast<int>(map.size())).second) << name;
    const auto [held, added] = map.insert("12", 99);
    EXPECT_FALSE(added);
    EXPECT_EQ(held, 3); // the first entry of "12" stays
    EXPECT_EQ(*map.find(k12a), 0);
    EXPECT_EQ(map.find("13"), nullptr);
    // Ties keep the order of adding: "12а" came before "12", "1а" before "1".
    EXPECT_EQ(namesInOrder(map),
              (std::vector<std::string>{"0", "1\xE0", "1", "9", "10", k12a, "12", "B", kSkv1, kSkv2}));
}

TEST(NameOrderedMap, AgreesWithTheNameOrderForOrdinaryNames)
{
    const std::vector<std::string> names = {"1",  "2",   "10",   "2\xE1", "0", "00", "A",
                                            "a1", kSkv1, kSkv10, kSkv2,   "",  "-",  "_x"};
    NameOrderedMap<int> map;
    for (const std::string& name : names)
        map.insert(name, 0);
    const auto ordered = namesInOrder(map);
    ASSERT_EQ(ordered.size(), names.size());
    // Neighbours alone would prove little for an intransitive order, so each pair is checked. Ties
    // such as "2" and "2\xE1" pass either way round.
    for (std::size_t i = 0; i < ordered.size(); ++i)
        for (std::size_t j = i + 1; j < ordered.size(); ++j)
            EXPECT_FALSE(nameOrderLess(ordered[j], ordered[i])) << ordered[j] << " before " << ordered[i];
}

TEST(NameOrderedMap, HoldsNamesWhoseOrderRunsInACircle)
{
    // " 10" < "!" < "5" by bytes, yet "5" < " 10" by value: no order satisfies all three.
    ASSERT_TRUE(nameOrderLess(" 10", "!") && nameOrderLess("!", "5") && nameOrderLess("5", " 10"));
    NameOrderedMap<int> map;
    for (const char* name : {" 10", "!", "5", "+10", ","})
        map.insert(name, 0);
    // Only the count is checked, as no sequence could be right for all pairs.
    EXPECT_EQ(namesInOrder(map).size(), 5u);
}

} // namespace
} // namespace kv
