/*
 * Exercises the store of calculated sections through its public calls: each test builds a result
 * holding just a ruler, files it under a name, makes that name current, and reads the ruler back
 * with find() after an operation. The ruler calls act on the section whose name is current, so the
 * order of setCurrentName() and the operation matters. Expected numbers follow from one fixture,
 * whose marks run from 101 down to 95.
 */
#include "geology/section/section_results.h"

#include "base/mexception.h"

#include <gtest/gtest.h>

#include <functional>

namespace kv {
namespace {

SectionCalcResult withRuler(const Ruler& ruler)
{
    SectionCalcResult result;
    result.ruler = ruler;
    return result;
}

// Inserting and making current are separate steps; the ruler operations need both to change
// anything.
SectionResults resultsWithSection(const std::wstring& name)
{
    SectionResults results;
    results.insert(name, withRuler(buildRulerMarks(100.0f, 95.3f, 2))); // marks 101 .. 95, bottom 87
    results.setCurrentName(name);
    return results;
}

// Returns an empty text when nothing is thrown, so a comparison with an expected message also
// fails if the action succeeds. Exceptions of other types pass through to the test.
std::wstring messageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const MException& e) {
        return e.getMessage();
    }
    return {};
}

TEST(SectionExtentTest, HighestMouthAndLowestBottom)
{
    EXPECT_EQ(computeSectionExtent({}).top, 0);
    const SectionExtent e = computeSectionExtent({{L"120.5", 10}, {L"118", 25}});
    EXPECT_FLOAT_EQ(e.top, 120.5f);
    // The lowest bottom comes from the lower mouth: 118 - 25 = 93, against 120.5 - 10 = 110.5.
    EXPECT_FLOAT_EQ(e.bottom, 93);
    const SectionExtent unread = computeSectionExtent({{L"-1", 0}, {L"нет", 2}}); // Z counts as 0
    EXPECT_FLOAT_EQ(unread.top, 0);
    EXPECT_FLOAT_EQ(unread.bottom, -2);
    // Both mouths lie below zero, so a maximum that started from 0 would give the wrong top.
    const SectionExtent below = computeSectionExtent({{L"-4", 3}, {L"-6", 1}});
    EXPECT_FLOAT_EQ(below.top, -4);
    EXPECT_FLOAT_EQ(below.bottom, -7);
}

TEST(SectionResultsTest, AnExistingResultIsNotReplaced)
{
    SectionResults results = resultsWithSection(L"I-I");
    EXPECT_FALSE(results.insert(L"I-I", {}));
    EXPECT_EQ(results.find(L"I-I")->ruler.marks.size(), 7u);
    EXPECT_EQ(results.find(L"II-II"), nullptr);
}

TEST(SectionResultsTest, RulerOperationsNeedACurrentSection)
{
    SectionResults results = resultsWithSection(L"I-I");
    results.setCurrentName(L"");
    const std::function<void()> operations[] = {
        [&] { results.addRulerMarkAbove(2); },
        [&] { results.addRulerMarkBelow(2); },
        [&] {
            // The list is not empty, so the missing name is the one reason left for the message.
            results.buildRuler(0, 0, {{L"100", 5}}, 2);
        },
        [&] { results.setRulerPosition(3); },
    };
    for (const auto& op : operations)
        EXPECT_EQ(messageOf(op), L"Наименование разреза не задано!");
    results.setRuler({}); // no name check, and no result to change
    EXPECT_EQ(results.find(L"I-I")->ruler.marks.size(), 7u);
}

TEST(SectionResultsTest, RulerOperationsChangeTheCurrentResult)
{
    SectionResults results = resultsWithSection(L"I-I");
    results.addRulerMarkAbove(2);
    results.addRulerMarkBelow(2);
    const Ruler& ruler = results.find(L"I-I")->ruler;
    EXPECT_EQ(ruler.marks.size(), 9u);
    EXPECT_FLOAT_EQ(ruler.top, 105);
    EXPECT_FLOAT_EQ(ruler.bottom, 85);
    results.setRulerPosition(-3);
    EXPECT_FLOAT_EQ(results.find(L"I-I")->ruler.bottom, -3);

    // Another current section without a result: nothing changes, nothing fails.
    results.setCurrentName(L"II-II");
    results.addRulerMarkAbove(2);
    EXPECT_EQ(results.find(L"I-I")->ruler.marks.size(), 9u);
}

TEST(SectionResultsTest, RebuiltRulerStandsOnZero)
{
    SectionResults results = resultsWithSection(L"I-I");
    // Both values at or below zero: the group's extent is used (top 100, bottom 95.3).
    results.buildRuler(-12, -3, {{L"100", 4.7f}}, 2);
    const Ruler& ruler = results.find(L"I-I")->ruler;
    EXPECT_FLOAT_EQ(ruler.bottom, 0);
    EXPECT_FLOAT_EQ(ruler.top, 101 - 87);
    // The first mark is the lowest by elevation; sorted as text, "100.0" would come before "95.0".
    EXPECT_EQ(ruler.marks.begin()->first, L"95.0");
    // Lowering moves y but not the elevation: the bottom goes from 87 to 0 and this mark from 89
    // to 2, still standing for 95.
    EXPECT_FLOAT_EQ(ruler.marks.begin()->second.y, 2);
    EXPECT_FLOAT_EQ(ruler.marks.begin()->second.elevation, 95);

    results.buildRuler(10, 12, {{L"100", 4.7f}}, 1); // given values: marks 13 .. 10
    EXPECT_EQ(results.find(L"I-I")->ruler.marks.rbegin()->first, L"13.0");
    EXPECT_EQ(results.find(L"I-I")->ruler.marks.size(), 4u);

    EXPECT_EQ(messageOf([&] { results.buildRuler(0, 0, {}, 2); }), L"Список скважин для разоеза пуст: I-I");
}

TEST(SectionResultsTest, LoweringPutsEveryBottomAtZeroOnce)
{
    SectionResults results = resultsWithSection(L"I-I");
    results.insert(L"II-II", withRuler(buildRulerMarks(10, 5, 1)));
    results.lowerToRulerBottom();
    for (const auto& [name, result] : results.all()) {
        EXPECT_FLOAT_EQ(result.ruler.bottom, 0);
        // Looking up the mark's elevation must give its own y, so the marks have to move together
        // with the bottom.
        EXPECT_FLOAT_EQ(getDrawingYAt(result.ruler.marks, result.ruler.marks.begin()->second.elevation),
                        result.ruler.marks.begin()->second.y);
    }
    EXPECT_FLOAT_EQ(results.find(L"I-I")->ruler.marks.begin()->second.y, 2);
    // The bottom is already 0, so a second call has nothing left to subtract.
    results.lowerToRulerBottom();
    EXPECT_FLOAT_EQ(results.find(L"I-I")->ruler.marks.begin()->second.y, 2);
}

} // namespace
} // namespace kv
