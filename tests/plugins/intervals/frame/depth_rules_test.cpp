/*
 * Checks the rules for a depth typed into an interval table and the interval that a list of depth
 * texts spans. A typed depth must lie strictly between the nearest filled depths above and below
 * its row, and must not pass the borehole's bottom when one is given. Both functions compare
 * depths as numbers, though they are handed texts.
 */
#include "plugins/intervals/frame/depth_rules.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

// Builds one row per text; the second cell is filler, as the verdicts depend on the depth column.
std::vector<TextRow> depths(std::initializer_list<const wchar_t*> texts)
{
    std::vector<TextRow> rows;
    for (const wchar_t* text : texts)
        rows.push_back({text, L"x"});
    return rows;
}

TEST(DepthRules, JudgeTheTypedDepthAgainstTheOtherRows)
{
    struct Case
    {
        const char* what;
        std::vector<TextRow> rows;
        // Index of the row being typed into; its text in `rows` is the old depth, which the
        // verdict ignores.
        int row;
        const wchar_t* depth;
        // Without a value there is no bottom to measure against, unlike 0.0, which is a real
        // limit.
        std::optional<float> borehole;
        DepthVerdict verdict;
    };
    const std::optional<float> none;
    // Empty rows are skipped in both directions: with 1.0, two empty rows and 3.0, typing into row
    // 1 accepts 2.5 but refuses 3.5. The borehole's limit is inclusive, so 10.0 passes a bottom of
    // 10.0 and 10.5 does not. It applies only when some row above has a depth, which is why 9.0
    // passes a bottom of 2.0 in the first row.
    const Case cases[] = {
        {"the first row has no borehole rule", depths({L"", L""}), 0, L"9.0", 2.0f, DepthVerdict::Accepted},
        {"deeper than the row above", depths({L"2.0", L""}), 1, L"2.5", none, DepthVerdict::Accepted},
        {"equal to the row above", depths({L"2.0", L""}), 1, L"2.0", none, DepthVerdict::NotDeeper},
        {"above the row above", depths({L"2.0", L""}), 1, L"1.5", none, DepthVerdict::NotDeeper},
        {"equal as a number to a row below", depths({L"2.0", L"", L"5.0"}), 1, L"5.00", none,
         DepthVerdict::NotDeeper},
        {"equal to a row below, in the first row", depths({L"", L"5.0"}), 0, L"5.0", none,
         DepthVerdict::NotDeeper},
        {"deeper than the row below", depths({L"2.0", L"", L"5.0"}), 1, L"7.0", none,
         DepthVerdict::NotDeeper},
        {"between the rows above and below", depths({L"2.0", L"", L"5.0"}), 1, L"4.9", none,
         DepthVerdict::Accepted},
        {"the first row deeper than the second", depths({L"2.4", L"4.5"}), 0, L"5.0", none,
         DepthVerdict::NotDeeper},
        {"the first row above the second", depths({L"2.4", L"4.5"}), 0, L"2.3", none, DepthVerdict::Accepted},
        {"an empty row below: the nearest depth further down", depths({L"1.0", L"", L"", L"3.0"}), 1, L"3.5",
         none, DepthVerdict::NotDeeper},
        {"an empty row below, above further down", depths({L"1.0", L"", L"", L"3.0"}), 1, L"2.5", none,
         DepthVerdict::Accepted},
        {"an empty row above: the nearest depth further up", depths({L"4.0", L"", L""}), 2, L"3.0", none,
         DepthVerdict::NotDeeper},
        {"an empty row above, deeper than further up", depths({L"4.0", L"", L""}), 2, L"4.5", none,
         DepthVerdict::Accepted},
        {"no depth above at all: treated as the first", depths({L"", L"", L""}), 2, L"1.0", 0.0f,
         DepthVerdict::Accepted},
        {"the row's own old depth does not count", depths({L"2.0", L"3.0"}), 1, L"3.0", none,
         DepthVerdict::Accepted},
        {"at the borehole's bottom", depths({L"1.0", L""}), 1, L"10.0", 10.0f, DepthVerdict::Accepted},
        {"below the borehole's bottom", depths({L"1.0", L""}), 1, L"10.5", 10.0f,
         DepthVerdict::BelowBorehole},
        {"a stored text that is no number counts as 0", depths({L"abc", L""}), 1, L"0.5", none,
         DepthVerdict::Accepted},
    };
    for (const Case& c : cases)
        EXPECT_EQ(judgeDepth(c.rows, c.row, c.depth, c.borehole), c.verdict) << c.what;
}

TEST(DepthRules, TheIntervalComparesNumbersNotTexts)
{
    // Ordered as texts, "3.0" would come after "12.0" and be taken for the bottom.
    const auto interval = depthInterval({L"12.0", L"0.5", L"3.0"});
    // Stops the test here if there is no interval, since the next lines dereference it.
    ASSERT_TRUE(interval);
    EXPECT_EQ(interval->first, L"0.5");
    EXPECT_EQ(interval->second, L"12.0");
    EXPECT_FALSE(depthInterval({}));
}

} // namespace
} // namespace kv
