/*
 * Checks the parts beneath the samples table without a window: the text codes of sample kinds,
 * reading and storing one point's rows, the numbering of laboratory records, and the edits that
 * add, move or delete a sample. An edit changes samples and laboratory records together, and the
 * records are renumbered when one is added, moved or removed. Reverting is checked against the
 * project's bytes taken before the edit, so the old, unordered numbers have to come back too.
 */
#include "plugins/intervals/testbook/sample_edit.h"
#include "plugins/intervals/testbook/sample_rows.h"

#include "model/project/file/project_fixture.h"
#include "plugins/intervals/testbook/samples_fixture.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

using test::labNumbers;
using test::projectBytes;

TEST(SampleCodes, NameEveryKindAndKeepUnknownOnes)
{
    for (const SampleKind kind : {SampleKind::Disturbed, SampleKind::Monolith, SampleKind::Bulk})
        EXPECT_EQ(sampleKindOf(sampleCode(kind)), kind);
    EXPECT_EQ(sampleCode(SampleKind::Monolith), L"Монолит (М)");
    // 200 is no named kind, so its code is the number itself as text; the store test below turns
    // that text back into the same kind.
    EXPECT_EQ(sampleCode(static_cast<SampleKind>(200)), L"200");
    // A label counts only in full: without its "(М)" the text reads as Disturbed.
    EXPECT_EQ(sampleKindOf(L"Монолит"), SampleKind::Disturbed);
}

TEST(SampleRows, AreThePointsSamplesInDepthOrder)
{
    auto project = makeRef<DBProject>();
    // The deeper sample is added first, and as text "10.0" would sort before "2.5", so the
    // expected order needs depths compared as numbers. Point 10 shows that a point's name must
    // match whole: its sample may not appear among those of point 1.
    project->addSample({L"1", L"10.0"}, SampleKind::Bulk);
    project->addSample({L"1", L"2.5"}, SampleKind::Monolith);
    project->addSample({L"10", L"1.0"}, SampleKind::Disturbed);
    const std::vector<TextRow> expected{{L"2.5", L"Монолит (М)"}, {L"10.0", L"Валовая (В)"}};
    EXPECT_EQ(sampleTableAccess()->rowsOf(*project, L"1"), expected);
    EXPECT_TRUE(sampleTableAccess()->rowsOf(*project, L"2").empty());
}

TEST(SampleRows, StoreReplacesOnlyThePointsSamplesAndKeepsUnknownKinds)
{
    auto project = makeRef<DBProject>();
    project->addSample({L"1", L"1.0"}, SampleKind::Bulk);
    project->addSample({L"2", L"1.0"}, SampleKind::Bulk);
    project->addSample({L"2", L"3.0"}, static_cast<SampleKind>(200));
    project->addSample({L"3", L"1.0"}, SampleKind::Bulk);

    // Point 2 loses 1.0, which the new rows lack, gains 0.5, and keeps 3.0 with kind 200, although
    // that kind arrives as text.
    sampleTableAccess()->replaceRowsOf(*project, L"2", {{L"0.5", L"Монолит (М)"}, {L"3.0", L"200"}});
    const SampleTable expected{{{L"1", L"1.0"}, SampleKind::Bulk},
                               {{L"2", L"0.5"}, SampleKind::Monolith},
                               {{L"2", L"3.0"}, static_cast<SampleKind>(200)},
                               {{L"3", L"1.0"}, SampleKind::Bulk}};
    EXPECT_EQ(project->getSamples(), expected);
}

TEST(LabNumbers, RunFromOneInTableOrder)
{
    LabSampleTable records{{{L"2", L"5.0"}, {}}, {{L"1", L"3.0"}, {}}, {{L"1", L"10.0"}, {}}};
    // A number already there must be overwritten, not continued from: the first record goes from
    // 40 to 1.
    records.begin()->second.number = 40;
    renumberLabSamples(records);
    std::vector<int> numbers;
    for (const auto& [key, record] : records)
        numbers.push_back(record.number);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));
}

/// A project whose laboratory records are not numbered in order, as another module may leave them.
Ref<DBProject> projectWithRecords()
{
    // The full project brings a record at point 2, depth 1.5. With the one added at 4.0 the table
    // holds two, so the numbers run to 3 after an addition, to 2 after a move and to 1 after a
    // deletion.
    Ref<DBProject> project = test::fullProject();
    project->addSample({L"2", L"4.0"}, SampleKind::Monolith);
    LabSampleData second;
    second.number = 9;
    second.text = L"второй";
    project->addLabSample({L"2", L"4.0"}, second);
    return project;
}

TEST(SampleEdits, AddingGivesTheSampleARecordOfTheDefaults)
{
    Ref<DBProject> project = projectWithRecords();
    const std::string before = projectBytes(*project);
    SampleEdit edit = SampleEdit::adding(*project, L"2", L"2.5", SampleKind::Monolith);
    edit.apply(*project);

    EXPECT_EQ(project->getSamples().at({L"2", L"2.5"}), SampleKind::Monolith);
    const LabSampleData& record = project->getLabSamples().at({L"2", L"2.5"});
    EXPECT_EQ(record.values, project->getLabDefaultValues());
    EXPECT_TRUE(record.text.empty());
    EXPECT_EQ(labNumbers(*project), (std::vector<int>{1, 2, 3}));
    const std::string after = projectBytes(*project);

    edit.revert(*project);
    EXPECT_EQ(projectBytes(*project), before);
    // The same edit object is applied again, as a redo does, so reverting must leave it able to
    // repeat its work.
    edit.apply(*project);
    EXPECT_EQ(projectBytes(*project), after);
}

TEST(SampleEdits, AddingWithoutDefaultsLeavesTheLaboratoryAlone)
{
    Ref<DBProject> project = projectWithRecords();
    project->setLabDefaultValues({});
    const LabSampleTable records = project->getLabSamples();
    SampleEdit edit = SampleEdit::adding(*project, L"2", L"2.5", SampleKind::Bulk);
    edit.apply(*project);
    EXPECT_EQ(project->getSamples().at({L"2", L"2.5"}), SampleKind::Bulk);
    // The whole table is compared, numbers included: the 9 stays, so nothing is renumbered when no
    // record is added.
    EXPECT_EQ(project->getLabSamples(), records);
}

TEST(SampleEdits, AddingKeepsARecordAlreadyAtTheDepth)
{
    Ref<DBProject> project = projectWithRecords();
    // Only the samples go; the laboratory records stay, which leaves a record at 4.0 without a
    // sample. Reverting may then remove the sample but not that record, as it was there before the
    // edit.
    project->setSamples({});
    const std::string before = projectBytes(*project);
    SampleEdit edit = SampleEdit::adding(*project, L"2", L"4.0", SampleKind::Bulk);
    edit.apply(*project);
    EXPECT_EQ(project->getLabSamples().at({L"2", L"4.0"}).text, L"второй");
    edit.revert(*project);
    EXPECT_EQ(projectBytes(*project), before);
}

TEST(SampleEdits, MovingTakesTheRecordAlong)
{
    Ref<DBProject> project = projectWithRecords();
    // A copy, because the edit takes the record away from this depth.
    const LabSampleData moved = project->getLabSamples().at({L"2", L"1.5"});
    const std::string before = projectBytes(*project);
    SampleEdit edit = SampleEdit::moving(L"2", L"1.5", L"3.0", SampleKind::Disturbed);
    edit.apply(*project);

    EXPECT_FALSE(project->getSamples().contains({L"2", L"1.5"}));
    EXPECT_EQ(project->getSamples().at({L"2", L"3.0"}), SampleKind::Disturbed);
    EXPECT_FALSE(project->getLabSamples().contains({L"2", L"1.5"}));
    LabSampleData expected = moved;
    // The number is the one field that may change: 3.0 comes before the other record's 4.0, so the
    // moved record is first.
    expected.number = 1;
    EXPECT_EQ(project->getLabSamples().at({L"2", L"3.0"}), expected);
    EXPECT_EQ(labNumbers(*project), (std::vector<int>{1, 2}));

    edit.revert(*project);
    EXPECT_EQ(projectBytes(*project), before);
}

TEST(SampleEdits, ChangingTheKindKeepsTheRecord)
{
    Ref<DBProject> project = projectWithRecords();
    // A change of kind is a move to the same depth, so the record must not be lost when the old
    // and new keys are equal.
    SampleEdit edit = SampleEdit::moving(L"2", L"4.0", L"4.0", SampleKind::Bulk);
    edit.apply(*project);
    EXPECT_EQ(project->getSamples().at({L"2", L"4.0"}), SampleKind::Bulk);
    EXPECT_EQ(project->getLabSamples().at({L"2", L"4.0"}).text, L"второй");
}

TEST(SampleEdits, DeletingTakesTheRecordAndUndoRestoresBoth)
{
    Ref<DBProject> project = projectWithRecords();
    const std::string before = projectBytes(*project);
    SampleEdit edit = SampleEdit::deleting(L"2", L"1.5");
    edit.apply(*project);

    EXPECT_FALSE(project->getSamples().contains({L"2", L"1.5"}));
    EXPECT_FALSE(project->getLabSamples().contains({L"2", L"1.5"}));
    EXPECT_EQ(labNumbers(*project), (std::vector<int>{1}));
    EXPECT_EQ(project->getSamples().size(), 2u); // the other point's sample and the second one stay

    edit.revert(*project);
    EXPECT_EQ(projectBytes(*project), before);
}

} // namespace
} // namespace kv
