#include "model/profiles/pickets.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(Pickets, NormalizedText)
{
    const std::vector<std::pair<std::wstring, std::wstring>> cases{
        {L"12+34.5", L"12.345"},
        {L"12+34.56", L"12.3456"},
        {L"0+00", L"0.00"},
        {L"12.5", L"125"},
        {L"", L""},
        {L"7", L"7"},
    };
    for (const auto& [text, normal] : cases)
        EXPECT_EQ(normalizePicketText(text), normal) << normal.size();
}

TEST(Pickets, WrittenForm)
{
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
}

TEST(Pickets, ReadAsANumberOfPickets)
{
    EXPECT_FLOAT_EQ(*readPicket(L"12+34.56"), 12.3456f);
    EXPECT_FLOAT_EQ(*readPicket(L"0+05"), 0.05f);
    EXPECT_FLOAT_EQ(*readPicket(L" 3+50"), 3.5f);
    EXPECT_FALSE(readPicket(L"ПК").has_value());
    EXPECT_FALSE(readPicket(L"").has_value());

    EXPECT_EQ(picketText(12.5), L"12+50.00");
    EXPECT_EQ(picketText(12.3456), L"12+34.56");
    for (const std::wstring text : {L"7+05.30", L"0+00.00", L"120+99.99"})
        EXPECT_EQ(picketText(*readPicket(text)), text);
}

} // namespace
} // namespace kv
