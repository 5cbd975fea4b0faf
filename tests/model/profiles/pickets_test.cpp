/*
 * Pins down how picket texts such as 12+34.56 turn into numbers and back. A picket counts as a
 * hundred metres, so the metres after the plus are divided by 100 and added. One table drives both
 * reading and normalizing, plain row numbers are checked apart, and the last test closes the loop
 * by writing numbers as text and reading such text back.
 */
#include "model/profiles/pickets.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(Pickets, ReadAsPicketsPlusMetresOverAHundred)
{
    struct Case
    {
        const wchar_t* text;
        // Empty for text that is no picket; normalizing then has to hand the text back unchanged.
        std::optional<double> pickets;
        const wchar_t* normal;
    };
    const Case cases[] = {
        {L"12+34.56", 12.3456, L"12.3456"},
        {L"12+34.5", 12.345, L"12.345"},
        // One-digit metres: 5 m past picket 12, not 50 m.
        {L"12+5", 12.05, L"12.05"},
        {L"12+05.5", 12.055, L"12.055"},
        {L"12+5.5", 12.055, L"12.055"},
        {L"0+00", 0.0, L"0"},
        {L"0+00.00", 0.0, L"0"},
        {L"12+", 12.0, L"12"},
        {L"12+150", 13.5, L"13.5"},
        {L" 3+50", 3.5, L"3.5"},
        // The editors take a decimal comma.
        {L"12+34,56", 12.3456, L"12.3456"},
        // Without "+" the text already is a number of pickets.
        {L"12.5", 12.5, L"12.5"},
        {L"12,354", 12.354, L"12.354"},
        {L"7", 7.0, L"7"},
        {L"ПК", std::nullopt, L"ПК"},
        {L"+50", std::nullopt, L"+50"},
        {L"", std::nullopt, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case #" << (&c - cases));
        const std::optional<double> pickets = readPicket(c.text);
        // Must be an ASSERT: it leaves the test on a mismatch, so the code below never
        // dereferences an empty expectation.
        ASSERT_EQ(pickets.has_value(), c.pickets.has_value());
        if (pickets) {
            EXPECT_DOUBLE_EQ(*pickets, *c.pickets);
        }
        EXPECT_EQ(normalizePicketText(c.text), c.normal);
    }
}

TEST(Pickets, RowNumbersTakeADecimalComma)
{
    EXPECT_DOUBLE_EQ(*readProfileNumber(L"120,5"), 120.5);
    EXPECT_DOUBLE_EQ(*readProfileNumber(L" -350.25"), -350.25);
    // Letters after the number are ignored, but text with no leading number gives no value.
    EXPECT_DOUBLE_EQ(*readProfileNumber(L"3.5м"), 3.5);
    EXPECT_FALSE(readProfileNumber(L"отм").has_value());
}

TEST(Pickets, WrittenForm)
{
    // The two digits after the point become whole metres and the rest their fraction: 12.3456
    // splits into 12, 34 and 56.
    const std::vector<std::pair<std::wstring, std::wstring>> cases{
        {L"12.3456", L"12+34.56"},
        {L"0.0000", L"0+00.00"},
        {L"105.0500", L"105+05.00"},
        // Never made from a number with four decimals, but neither throws.
        {L"12.3", L"12+3"},
        {L"12", L"12+"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(formatPicketText(number), text) << text.size();

    EXPECT_EQ(picketText(12.5), L"12+50.00");
    EXPECT_EQ(picketText(12.3456), L"12+34.56");
    // Both metre fields keep two digits, so 7+05.30 reads as 7.053 and comes back with its zeros.
    for (const std::wstring text : {L"7+05.30", L"0+00.00", L"120+99.99", L"12+05.50"})
        EXPECT_EQ(picketText(*readPicket(text)), text);
}

} // namespace
} // namespace kv
