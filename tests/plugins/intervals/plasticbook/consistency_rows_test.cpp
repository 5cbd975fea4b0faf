/*
 * Checks how one point's consistency entries, kept in the project as state codes under point and
 * depth, become rows of depth and state text, and how edited rows are stored again. The first two
 * tests start from a fixture that fills a new project with entries of three points. The last test
 * needs no project: it gives rows and a cell and compares the step that Return leads to.
 */
#include "plugins/intervals/plasticbook/consistency_rows.h"

#include "model/project/db_project.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

const std::wstring kFirm = L"Твердая (Маловлажная)";
const std::wstring kSoft = L"Мягкопластичная";

struct ProjectWithEntries : ::testing::Test
{
    void SetUp() override
    {
        // Another point on either side, so that a point's entries are told apart from its neighbours'.
        for (const auto& [point, depth, code] : {std::tuple{L"1", L"4.0", 3}, std::tuple{L"2", L"12.0", 5},
                                                 std::tuple{L"2", L"2.5", 2}, std::tuple{L"3", L"1.0", 7}})
            project->addConsistency({point, depth}, code);
    }

    // The search by PointRows spans every depth of the point, so the copy holds its entries and no
    // neighbour's.
    ConsistencyTable entriesOf(const std::wstring& point) const
    {
        ConsistencyTable entries;
        const auto [first, last] = project->getConsistency().equal_range(PointRows{point});
        entries.insert(first, last);
        return entries;
    }

    Ref<DBProject> project = makeRef<DBProject>();
};

TEST_F(ProjectWithEntries, RowsOfAPointFollowDepthAsANumber)
{
    // As plain text "12.0" would come before "2.5"; the expected order holds only when depths
    // compare as numbers.
    EXPECT_EQ(consistencyRowsOf(project->getConsistency(), L"2"),
              (std::vector<TextRow>{{L"2.5", L"Полутвердая"}, {L"12.0", kSoft}}));
    // A point without entries shows one new row; a code a converted project may hold shows no text.
    EXPECT_EQ(consistencyRowsOf(project->getConsistency(), L"4"), (std::vector<TextRow>{{L"", kFirm}}));
    project->addConsistency({L"5", L"1.0"}, 9);
    EXPECT_EQ(consistencyRowsOf(project->getConsistency(), L"5"), (std::vector<TextRow>{{L"1.0", L""}}));
}

TEST_F(ProjectWithEntries, StoringReplacesThePointsEntriesByTheRowsWithADepth)
{
    const struct
    {
        const char* what;
        std::vector<TextRow> rows;
        // What point 2 must hold afterwards. In the first case its old depths 2.5 and 12.0 go, the
        // row without a depth is dropped, and the last state is stored as code 0, the same code an
        // unknown text gets.
        ConsistencyTable stored;
    } cases[] = {
        {"edited rows",
         {{L"3.0", kSoft}, {L"", kFirm}, {L"7.5", L"Без консистенции"}},
         {{{L"2", L"3.0"}, 5}, {{L"2", L"7.5"}, 0}}},
        {"an unknown state", {{L"3.0", L"?"}}, {{{L"2", L"3.0"}, 0}}},
        // Every row deleted, or only the new row left: the point's entries go.
        {"no rows", {}, {}},
        {"only a new row", {{L"", kFirm}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp() runs once per test, so each case empties the table and fills it again by hand;
        // otherwise it would start from the rows stored by the case before.
        project->setConsistency({});
        SetUp();
        storeConsistencyRows(*project, L"2", c.rows);
        EXPECT_EQ(entriesOf(L"2"), c.stored);
        EXPECT_EQ(entriesOf(L"1").size(), 1u);
        EXPECT_EQ(entriesOf(L"3").size(), 1u);
    }
}

TEST(ConsistencyEnter, WalksAlongTheRowAndAddsARowAfterALastRowWithADepth)
{
    using Step = ConsistencyEnterStep;
    const std::vector<TextRow> rows{{L"1.0", kFirm}, {L"2.0", kSoft}};
    const std::vector<TextRow> lastWithoutDepth{{L"1.0", kFirm}, {L"", kFirm}};
    const struct
    {
        const std::vector<TextRow>* rows;
        int row, column;
        bool editing;
        // The expected action with its target row and column. AppendRow names the row to be made,
        // 2 after rows 0 and 1, and a cell past the last row stays where it is.
        Step step;
    } cases[] = {
        {&rows, 0, 0, true, {Step::OpenCell, 0, 1}},
        {&rows, 0, 0, false, {Step::Stay, 0, 0}},
        {&rows, 0, 1, true, {Step::OpenCell, 1, 0}},
        {&rows, 0, 1, false, {Step::OpenCell, 1, 0}},
        {&rows, 1, 1, true, {Step::AppendRow, 2, 0}},
        {&lastWithoutDepth, 1, 1, true, {Step::RefuseEmpty, 1, 0}},
        {&lastWithoutDepth, 1, 0, true, {Step::OpenCell, 1, 1}},
        {&rows, 2, 1, true, {Step::Stay, 2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.column << " " << c.editing);
        EXPECT_EQ(consistencyEnterStep(*c.rows, c.row, c.column, c.editing), c.step);
    }
}

} // namespace
} // namespace kv
