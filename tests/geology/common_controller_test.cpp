/*
 * Builds a small project of three points and asks a CommonController about it: point names,
 * elevation texts, distances, labels and the IGE names of the lithology. The controller reaches
 * the project and the report language through a context, so the tests steer it by changing that
 * context. sortIgeNames is tested on its own with plain lists, and a later test checks the same
 * ordering through the controller. The last test runs it with no project and with no context.
 */
#include "geology/common_controller.h"
#include "geology/ige_name_order.h"

#include "project_fixture.h"

#include <gtest/gtest.h>

#include <QDir>

namespace kv {
namespace {

class CommonControllerTest : public testing::Test
{
protected:
    CommonControllerTest()
    {
        IDBProject& p = *holder.get();
        p.addPoint(L"10", makePoint(ExcavationKind::Borehole, L"3e19", L"4e19", L"120.50"));
        p.addPoint(L"2", makePoint(ExcavationKind::Pit, L"0", L"0", L"99.1"));
        p.addPoint(L"Б", makePoint(ExcavationKind::Borehole, L"3", L"4", L""));
        context.project = holder.get();
    }

    ProjectHolder holder;
    // Declared after the holder, so it is destroyed first and its project pointer does not outlive
    // the project.
    TestContext context;
};

TEST_F(CommonControllerTest, PointNamesTextsAndDistances)
{
    const CommonController controller(&context);
    EXPECT_EQ(controller.getProject(), holder.get());
    // Plain text order would put 10 before 2; numbers are expected by value, ahead of names that
    // are not numbers.
    EXPECT_EQ(controller.getPointNames(), (std::vector<std::wstring>{L"2", L"10", L"Б"}));
    EXPECT_EQ(controller.getPointZText(L"10"), L"120.50") << "as typed";
    EXPECT_EQ(controller.getPointZText(L"Б"), L"");
    EXPECT_EQ(controller.getPointZText(L"20"), L"");

    // Point 2 lies at (0, 0) and Б at (3, 4), so the distance is the root of 9 + 16, exactly 5.
    EXPECT_EQ(controller.calcPointDistance(L"2", L"Б"), 5.f);
    EXPECT_EQ(controller.calcPointDistance(L"Б", L"missing"), 5.f) << "a missing point lies at 0, 0";
    // Squared, these coordinates overflow single precision.
    EXPECT_FLOAT_EQ(controller.calcPointDistance(L"10", L"2"), 5e19f);
}

TEST_F(CommonControllerTest, ExcavationLabelsInTheReportLanguage)
{
    const CommonController controller(&context);
    EXPECT_EQ(controller.getLocalizedTerm(1), L"Скв.");
    EXPECT_EQ(controller.getLocalizedTerm(3), L"Шурф");
    context.language = Language::Ukrainian; // read at every call, as the settings change
    EXPECT_EQ(controller.getLocalizedTerm(1), L"Свд.");
    EXPECT_EQ(controller.getLocalizedTerm(3), L"");
    // The low eight bits of 257 equal 1, so a code narrowed to a byte would give the label of code
    // 1.
    for (int code : {0, 5, -1, 257})
        EXPECT_EQ(controller.getLocalizedTerm(code), L"") << code;
}

// One name without a leading integer switches the whole list to text order: beside ИГЭ-1, 10 comes
// before 2. Otherwise the integer decides first and the text after it breaks ties, as in 3, 3а,
// 3б. Duplicates stay in the list.
TEST(IgeNameOrderTest, ByLeadingIntegerWhenEveryNameHasOne)
{
    const struct
    {
        std::vector<std::wstring> names;
        std::vector<std::wstring> sorted;
    } cases[] = {
        {{L"10", L"2а", L"2", L"1", L"2", L"10"}, {L"1", L"2", L"2а", L"10"}},
        {{L"3б", L"3а", L"12", L"3"}, {L"3", L"3а", L"3б", L"12"}},
        {{L"10", L"2", L"ИГЭ-1"}, {L"10", L"2", L"ИГЭ-1"}},
        {{L"2", L""}, {L"", L"2"}},
        {{L"99999999999", L"2"}, {L"2", L"99999999999"}}, // too large to be an integer: text order
        {{}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sortIgeNames(c.names), c.sorted);
}

TEST_F(CommonControllerTest, LithologyIgeNamesOnceEachInOrder)
{
    IDBProject& p = *holder.get();
    // The first entry spells out std::tuple so that the element type can be deduced; the bare
    // braces after it convert to that type.
    for (const auto& [point, depth, ige] : {std::tuple{L"2", L"1.0", L"10"},
                                            {L"2", L"2.0", L"2а"},
                                            {L"10", L"1.0", L"2"},
                                            {L"10", L"3.0", L"2а"},
                                            {L"Б", L"1.0", L"1"}})
        p.addLithology({point, depth}, {ige, L""});
    const CommonController controller(&context);
    // Five rows hold four different names, since 2а occurs at two points.
    EXPECT_EQ(controller.getLithologyIgeNames(), (std::vector<std::wstring>{L"1", L"2", L"2а", L"10"}));
}

TEST(CommonControllerWithoutProjectTest, WorksWithNoProjectOpen)
{
    TestContext context; // the column editor runs so
    for (IControllerContext* given :
         {static_cast<IControllerContext*>(&context), static_cast<IControllerContext*>(nullptr)}) {
        const CommonController controller(given);
        EXPECT_EQ(controller.getProject(), nullptr);
        EXPECT_TRUE(controller.getPointNames().empty());
        EXPECT_EQ(controller.getPointZText(L"1"), L"");
        EXPECT_EQ(controller.calcPointDistance(L"1", L"2"), 0.f);
        EXPECT_TRUE(controller.getLithologyIgeNames().empty());
        EXPECT_EQ(controller.getPointZ(L"1"), 0.f);
    }
    EXPECT_EQ(CommonController(&context).getLocalizedTerm(1), L"Скв.");
}

} // namespace
} // namespace kv
