/*
 * Checks that numbers are read from the start of a wide string, up to the first character that
 * does not fit, and that text without a number or with one out of range gives no value. The result
 * must not depend on the process's locale.
 */
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <clocale>

namespace kv {
namespace {

struct FloatCase
{
    const wchar_t* text;
    std::optional<float> expected;
};

TEST(Numbers, ReadsTheLongestNumericPrefix)
{
    // A comma ends the number, and an exponent without digits is left unread, so "2e" gives 2.
    // "1e999" is too large for a float and gives nothing.
    const FloatCase cases[] = {
        {L"12,5", 12.0f},     {L"3.5м", 3.5f},        {L"  -0.25", -0.25f},   {L"+7", 7.0f},
        {L"1e3", 1000.0f},    {L"2e", 2.0f},          {L"5.", 5.0f},          {L".5", 0.5f},
        {L"1.5e-2x", 0.015f}, {L"", std::nullopt},    {L"abc", std::nullopt}, {L"-", std::nullopt},
        {L".", std::nullopt}, {L"inf", std::nullopt}, {L"nan", std::nullopt}, {L"1e999", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "text #" << (&c - cases));
        const auto value = readFloat(c.text);
        ASSERT_EQ(value.has_value(), c.expected.has_value());
        if (value) {
            EXPECT_FLOAT_EQ(*value, *c.expected);
        }
    }
}

TEST(Numbers, IgnoresTheLocale)
{
    // The returned pointer may become invalid at the next setlocale call, so the name is copied
    // before the locale changes.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    // Both locales write a decimal comma. Where neither is installed, the checks are skipped.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "ru_RU.UTF-8")) {
        EXPECT_EQ(readDouble(L"2.75"), 2.75);
        EXPECT_EQ(readDouble(L"2,75"), 2.0);
    }
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(Numbers, IntegersStopAtThePointAndRejectOverflow)
{
    EXPECT_EQ(readInt(L" 12.7"), 12);
    EXPECT_EQ(readInt(L"-3abc"), -3);
    EXPECT_EQ(readInt(L"2147483647"), 2147483647);
    EXPECT_EQ(readInt(L"2147483648"), std::nullopt);
    EXPECT_EQ(readInt(L"a1"), std::nullopt);
    EXPECT_EQ(readFloatOr(L"x", -1.0f), -1.0f);
}

} // namespace
} // namespace kv
