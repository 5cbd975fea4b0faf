/*
 * Checks the elevation ruler: its building from an extent, its growth by a mark at either end, its
 * lowering to zero, and the conversions between elevation and drawing y. Marks are keyed by label,
 * and the label order has to be numeric because the first and last entries are read as the lowest
 * and highest marks. Extents that would give no usable ruler must end in an exception. Expected
 * values are worked out by hand from the extent and the factor.
 */
#include "geology/section/ruler.h"

#include "base/mexception.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace kv {
namespace {

RulerMarks marksOf(std::initializer_list<RulerMark> list)
{
    RulerMarks marks;
    // Uses emplace, so of two marks with the same label the first one stays.
    for (const RulerMark& m : list)
        marks.emplace(rulerLabel(m.elevation), m);
    return marks;
}

TEST(RulerTest, BuildsWholeMetresFromAboveTheTopToBelowTheBottom)
{
    struct Case
    {
        float top, bottom, factor;
        std::wstring highest, lowest;
        std::size_t count;
        float highestY, lowestY, rulerTop, rulerBottom;
        bool raised;
    };
    // The highest mark is the next whole metre strictly above the top, so 100.0 and 100.4 both
    // give 101, drawn at y 101 whatever the factor. Lower marks follow one factor apart: in the
    // first row 101 - 6 * 2 = 89, with the ruler's bottom one factor further down at 87. A top
    // between whole metres raises the ruler's top by one drawing unit, not by the factor, as the
    // last row shows with -2 and -1.
    const Case cases[] = {
        {100.0f, 95.3f, 2, L"101.0", L"95.0", 7, 101, 89, 101, 87, false},
        {100.4f, 99.0f, 1, L"101.0", L"99.0", 3, 101, 99, 102, 98, true},
        {0, 0, 1, L"1.0", L"0.0", 2, 1, 0, 1, -1, false},
        {-2.5f, -4.0f, 10, L"-2.0", L"-4.0", 3, -2, -22, -1, -32, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.top);
        const Ruler r = buildRulerMarks(c.top, c.bottom, c.factor);
        // Stops the test on a wrong count, since the lines below dereference the first and last
        // marks and an empty map has none.
        ASSERT_EQ(r.marks.size(), c.count);
        EXPECT_EQ(r.marks.rbegin()->first, c.highest);
        EXPECT_EQ(r.marks.begin()->first, c.lowest);
        EXPECT_FLOAT_EQ(r.marks.rbegin()->second.y, c.highestY);
        EXPECT_FLOAT_EQ(r.marks.begin()->second.y, c.lowestY);
        EXPECT_FLOAT_EQ(r.top, c.rulerTop);
        EXPECT_FLOAT_EQ(r.bottom, c.rulerBottom);
        EXPECT_EQ(r.topRaised, c.raised);
    }
}

TEST(RulerTest, LabelsOrderAsNumbers)
{
    const RulerMarks marks = marksOf({{11, 3}, {9, 1}, {10, 2}, {-1, 0}});
    std::vector<std::wstring> labels;
    for (const auto& [label, mark] : marks)
        labels.push_back(label);
    // Plain text order would put 10.0 and 11.0 before 9.0, and the last entry would no longer be
    // the highest mark.
    EXPECT_EQ(labels, (std::vector<std::wstring>{L"-1.0", L"9.0", L"10.0", L"11.0"}));
}

TEST(RulerTest, ExtentThatCannotBeDrawnFailsInsteadOfLooping)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // At 1e9 neighbouring floats are 64 apart, so stepping by a metre would not change the value
    // and a loop over metres would not end. NaN also defeats ordinary range comparisons, which are
    // false for it.
    const std::pair<float, float> extents[] = {{nan, 0},  {10, nan},  {inf, 0},    {0, -inf},
                                               {1e9f, 0}, {0, -1e9f}, {100001, 0}, {0, -100001}};
    for (const auto& [top, bottom] : extents) {
        SCOPED_TRACE(testing::Message() << top << " " << bottom);
        try {
            buildRulerMarks(top, bottom, 1);
            // Records the failure without leaving the loop, so the remaining extents are still
            // tried.
            ADD_FAILURE() << "no failure";
        } catch (const MException& e) {
            EXPECT_EQ(e.getMessage(), L"Ошибка расчета разреза!");
        }
    }
    EXPECT_EQ(buildRulerMarks(100000, 99998, 1).marks.size(), 4u); // 100001.0 down to 99998.0
}

TEST(RulerTest, MarkAboveMovesTheTopAndClearsRaised)
{
    // Starts with mark 101 at y 101 and the top raised to 102. The new mark goes one factor above
    // the old one, at 103, and the top one factor above that, at 105.
    Ruler r = buildRulerMarks(100.4f, 99.0f, 2);
    addRulerMarkAbove(r, 2);
    EXPECT_EQ(r.marks.rbegin()->first, L"102.0");
    EXPECT_EQ(r.marks.rbegin()->second, (RulerMark{102, 103}));
    EXPECT_FLOAT_EQ(r.top, 105);
    EXPECT_FALSE(r.topRaised);
}

TEST(RulerTest, MarkBelowLeavesTheBottomOneFactorBelowIt)
{
    Ruler r = buildRulerMarks(100.0f, 98.5f, 2); // marks 101 .. 98, bottom 93
    addRulerMarkBelow(r, 2);
    EXPECT_EQ(r.marks.begin()->first, L"97.0");
    // The new mark takes the y of the former bottom, 93, and the bottom moves down by the factor
    // to 91.
    EXPECT_EQ(r.marks.begin()->second, (RulerMark{97, 93}));
    EXPECT_FLOAT_EQ(r.bottom, 91);
    EXPECT_FLOAT_EQ(r.top, 101);

    // A ruler without marks has nothing to continue from, so both calls leave it as it is.
    Ruler empty;
    addRulerMarkBelow(empty, 2);
    addRulerMarkAbove(empty, 2);
    EXPECT_EQ(empty, Ruler{});
}

TEST(RulerTest, LoweringMovesOnlyTheDrawingY)
{
    const Ruler r = buildRulerMarks(100.0f, 95.3f, 2);
    const Ruler lowered = lowerToBottom(r);
    EXPECT_FLOAT_EQ(lowered.bottom, 0);
    // The bottom was 87, and that amount is taken off each y; the elevations stay.
    EXPECT_FLOAT_EQ(lowered.top, 101 - 87);
    EXPECT_FLOAT_EQ(lowered.marks.begin()->second.y, 89 - 87);
    EXPECT_FLOAT_EQ(lowered.marks.begin()->second.elevation, 95);
    // Both conversions agree with the ruler before lowering, shifted by its bottom.
    for (float e : {95.0f, 97.25f, 100.5f}) {
        // For 97.25 the y is 101 - 3.75 * 2 = 93.5 before lowering and 6.5 after it.
        EXPECT_FLOAT_EQ(getDrawingYAt(lowered.marks, e), getDrawingYAt(r.marks, e) - 87);
        EXPECT_FLOAT_EQ(getElevationAt(lowered.marks, getDrawingYAt(r.marks, e) - 87), e);
    }
    // Lowering a ruler whose bottom is already 0 changes nothing.
    EXPECT_EQ(lowerToBottom(lowered), lowered);
}

TEST(RulerTest, ConvertsElevationsLinearlyBetweenMarks)
{
    const RulerMarks upper = marksOf({{100, 500}, {101, 510}});
    // Below sea level, and with a mark at y 0 after lowering.
    const RulerMarks negative = marksOf({{-3, -20}, {-2, 0}, {-1, 20}});
    struct Case
    {
        const RulerMarks* marks;
        float elevation;
        float y;
    };
    const Case cases[] = {
        {&upper, 100.5f, 505},   {&upper, 100, 500},     {&upper, 101, 510},       // ends belong to the ruler
        {&upper, 99, 0},         {&upper, 101.5f, 0},    {&negative, -2.5f, -10},  // outside: 0
        {&negative, -1.25f, 15}, {&negative, -2, 0},     {&negative, -2.75f, -15}, //
        {&negative, -0.5f, 0},   {&negative, -1.5f, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.elevation);
        EXPECT_NEAR(getDrawingYAt(*c.marks, c.elevation), c.y, 1e-4);
        // A y of 0 can mean outside the ruler as well as a real position, so the way back is
        // checked for 0 just at elevation -2, where a mark really lies there.
        if (c.y != 0 || c.elevation == -2) {
            EXPECT_NEAR(getElevationAt(*c.marks, c.y), c.elevation, 1e-4);
        }
    }
    EXPECT_FLOAT_EQ(getElevationAt(upper, 520), 0);
    // A quarter of the span from y 0 at -2 down to y -20 at -3.
    EXPECT_FLOAT_EQ(getElevationAt(negative, -5), -2.25f);
}

TEST(RulerTest, ReliefBeyondTheRulerContinuesItsEndSpans)
{
    // The spans differ, 10 and 20 units a metre, so the results show which one is continued: 103
    // gives 530 + 20 and 99.5 gives 500 - 5.
    const RulerMarks marks = marksOf({{100, 500}, {101, 510}, {102, 530}});
    EXPECT_FLOAT_EQ(extrapolateDrawingY(marks, 103), 550);
    EXPECT_FLOAT_EQ(extrapolateDrawingY(marks, 99.5f), 495);
    EXPECT_FLOAT_EQ(extrapolateDrawingY(marks, 101.5f), 520);
    // One mark has no span to continue, which gives 0.
    EXPECT_FLOAT_EQ(extrapolateDrawingY(marksOf({{100, 500}}), 103), 0);
}

TEST(RulerTest, ScaleCodesGiveTheirFactors)
{
    // Codes outside 0 to 5 give 0, a factor that would flatten a drawing, so callers must pass a
    // known code.
    const float factors[] = {10, 5, 2, 1, 0.5f, 0.2f, 0, 0};
    const int codes[] = {0, 1, 2, 3, 4, 5, 6, -1};
    for (std::size_t i = 0; i < std::size(codes); ++i)
        EXPECT_FLOAT_EQ(getScaleFactor(codes[i]), factors[i]) << codes[i];
    // The vertical code comes first, the horizontal one second.
    const SectionScales scales{1, 4};
    EXPECT_FLOAT_EQ(scales.verticalFactor(), 5);
    EXPECT_FLOAT_EQ(scales.horizontalFactor(), 0.5f);
}

} // namespace
} // namespace kv
