/*
 * Checks small helpers for the texts of table rows: tidying a typed decimal number, finding empty
 * cells, comparing rows text by text and recognising whole numbers.
 */
#include "geology/row_texts.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(RowTextsTest, NormalizeDecimalText)
{
    // Commas become points, a leading separator gets a 0 before it, and a text without a separator
    // gets ".0" after it. Nothing is validated: "abc" turns into "abc.0", and "-.5" stays because
    // its separator is not first.
    const struct
    {
        std::wstring typed;
        std::wstring stored;
    } cases[] = {
        {L"", L""},       {L"5", L"5.0"},       {L",5", L"0.5"},  {L"2,25", L"2.25"}, {L".", L"0."},
        {L"12.", L"12."}, {L"1,2,3", L"1.2.3"}, {L"-.5", L"-.5"}, {L"abc", L"abc.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(normalizeDecimalText(c.typed), c.stored) << c.typed;
}

TEST(RowTextsTest, EmptyCellsAndEqualRows)
{
    EXPECT_FALSE(hasEmptyText({}));
    EXPECT_FALSE(hasEmptyText({L"1.0", L"ИГЭ-1"}));
    EXPECT_TRUE(hasEmptyText({L"1.0", L""}));
    EXPECT_TRUE(hasEmptyText({L""}));

    EXPECT_TRUE(textVectorsEqual({}, {}));
    EXPECT_TRUE(textVectorsEqual({L"a", L""}, {L"a", L""}));
    EXPECT_FALSE(textVectorsEqual({L"a", L""}, {L"a"}));
    EXPECT_FALSE(textVectorsEqual({L"a", L"b"}, {L"b", L"a"}));
    EXPECT_FALSE(textVectorsEqual({L"2"}, {L"2.0"}));
}

TEST(RowTextsTest, IntegerTexts)
{
    for (const wchar_t* text : {L"0", L"12", L"-3", L"+7", L"007", L"2147483647"})
        EXPECT_TRUE(isIntegerText(text)) << text;
    // The value has to fit a 32-bit int, so 2147483648 fails by one. Blanks and digits of other
    // scripts are refused too.
    for (const wchar_t* text : {L"", L"-", L"2а", L" 5", L"5 ", L"1.0", L"1e3", L"2147483648", L"٣"})
        EXPECT_FALSE(isIntegerText(text)) << text;

    EXPECT_TRUE(allTextsAreIntegers({}));
    EXPECT_TRUE(allTextsAreIntegers({L"10", L"2"}));
    EXPECT_FALSE(allTextsAreIntegers({L"10", L"2а"}));
}

} // namespace
} // namespace kv
