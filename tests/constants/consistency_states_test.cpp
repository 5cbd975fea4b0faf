/*
 * Checks the lookup between consistency codes 0 to 7 and their texts in both directions, then the
 * fallbacks for input outside that range.
 */
#include "constants/consistency_states.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(ConsistencyStates, EveryCodeGoesToItsTextAndBack)
{
    ASSERT_EQ(kConsistencyStateTexts.size(), 8u);
    ASSERT_EQ(kConsistencyStateCodes.size(), 8u);
    // An unknown text reads back as 0, so a broken text for codes 1 to 7 shows up here as a
    // mismatch.
    for (int code = 0; code <= 7; ++code)
        EXPECT_EQ(consistencyStateCode(consistencyStateText(code)), code) << code;
    EXPECT_EQ(consistencyStateText(kDefaultConsistencyState), L"Твердая (Маловлажная)");
    // The stored misspelling is the text users know.
    EXPECT_EQ(consistencyStateText(7), L"Текучая (Насыщеная водой)");
}

TEST(ConsistencyStates, UnknownCodesAndTextsFallBack)
{
    for (int code : {-1, 8, 255})
        EXPECT_EQ(consistencyStateText(code), L"") << code;
    // Matching is exact: a lower-case first letter or one trailing blank already makes the text
    // unknown.
    for (const wchar_t* text : {L"", L"мягкопластичная", L"Мягкопластичная ", L"Soft"})
        EXPECT_EQ(consistencyStateCode(text), 0) << text;
}

} // namespace
} // namespace kv
