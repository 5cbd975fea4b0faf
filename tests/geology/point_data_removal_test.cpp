/*
 * Removes a point's data from an in-memory project through a controller, table by table, and
 * compares what is left with a second project that was filled alike and then left alone. Results
 * are read both through the controller's queries and straight from the project's tables, so the
 * two views have to agree. Point names must match as whole texts, which is why the neighbour's
 * name begins with the removed one. Reliefs and columns go one a call, so clearing a point that
 * has several takes repeated calls.
 */
#include "geology/db_project_controller.h"

#include "project_fixture.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

// Two points with data in every table a deleted point leaves; "1" is removed, "10" must stay whole.
class PointDataRemovalTest : public testing::Test
{
protected:
    PointDataRemovalTest()
    {
        fill(*holder.get());
        fill(*untouched.get());
    }

    // Runs for both holders so that they start equal. Data that a single test needs is added in
    // that test, as the extra column further down is.
    static void fill(IDBProject& p)
    {
        // "1" is a prefix of "10", so a removal that matched only the start of a name would take
        // both points. With two depths each, the tables keyed by point and depth get four rows,
        // two for each point.
        for (const wchar_t* point : {L"1", L"10"}) {
            for (const wchar_t* depth : {L"1.0", L"2.5"}) {
                p.addSample({point, depth}, SampleKind::Bulk);
                p.addWaterLevel({point, depth}, {2015, 6, 1, WaterLevelKind::Steady, 2});
                p.addConsistency({point, depth}, 4);
                p.addLabSample({point, depth}, LabSampleData{});
                p.addChemistry({point, depth}, ChemistryAnalysis{});
            }
            p.addSounding({point, 0, L"Установка", L"01.01.2019"}, SoundingReadings(2));
            p.addSectionLine(point, {{point, 1}});
            p.addSectionLineParams(point, {point, point, 0, 10, 1.f, 2.f});
            p.addIgkColumn(std::wstring(L"Колонка: ") + point, point);
        }
        p.setSubsidence({{L"1", {{1, L"0.1"}}}, {L"10", {{1, L"0.2"}}}});
        // Point "1" is an end of the first two reliefs; the third joins "10" and "3" and must
        // outlive the removal of "1".
        p.addSectionRelief({L"10", L"1"}, {{L"1.0", L"0.5"}});
        p.addSectionRelief({L"1", L"3"}, {{L"2.0", L"0.7"}});
        p.addSectionRelief({L"10", L"3"}, {{L"3.0", L"0.9"}});
    }

    // Calls each removal once, so one of the two reliefs of "1" is still there afterwards.
    void removeEverythingOf(const std::wstring& point)
    {
        queries.removeSamplesOf(point);
        queries.removeWaterLevelsOf(point);
        queries.removeConsistencyOf(point);
        queries.removeLabSamplesOf(point);
        queries.removeSoundingOf(point);
        queries.removeSectionLineOf(point);
        queries.removeSectionLineParamsOf(point);
        queries.removeSectionReliefOf(point);
        queries.removeIgkColumnOf(point);
        queries.removeSubsidenceOf(point);
        queries.removeChemistryOf(point);
    }

    ProjectHolder holder;
    // Built from holder, so it must stay declared after it: members are initialised in the order
    // of their declaration.
    DBProjectController queries{holder.get()};
    ProjectHolder untouched;
};

TEST_F(PointDataRemovalTest, EveryTableLosesThePointAndKeepsItsNeighbour)
{
    removeEverythingOf(L"1");
    const IDBProject& p = *holder.get();

    EXPECT_FALSE(queries.hasSamples(L"1"));
    EXPECT_FALSE(queries.hasWaterLevels(L"1"));
    EXPECT_FALSE(queries.hasConsistency(L"1"));
    EXPECT_EQ(queries.findLabData({L"1", L"1.0"}), nullptr);
    EXPECT_FALSE(queries.hasChemistry(L"1")) << "analyses at every depth go";
    EXPECT_FALSE(queries.hasProbeEntry(L"1"));
    EXPECT_FALSE(p.getSectionLines().contains(L"1"));
    EXPECT_FALSE(p.getSectionLineParams().contains(L"1"));
    EXPECT_FALSE(p.getIgkColumns().contains(L"Колонка: 1"));
    EXPECT_FALSE(queries.hasSubsidence(L"1"));

    const IDBProject& old = *untouched.get();
    // Takes the expected row count from the unchanged project. As "1" may have no rows left, the
    // whole table's size must equal the rows of "10", two out of four.
    const auto rowsOfTen = [](const auto& table) {
        std::size_t count = 0;
        for (const auto& [key, value] : table)
            count += key.first == L"10" ? 1 : 0;
        return count;
    };
    EXPECT_EQ(p.getSamples().size(), rowsOfTen(old.getSamples()));
    EXPECT_EQ(p.getWaterLevels().size(), rowsOfTen(old.getWaterLevels()));
    EXPECT_EQ(p.getConsistency().size(), rowsOfTen(old.getConsistency()));
    EXPECT_EQ(p.getLabSamples().size(), rowsOfTen(old.getLabSamples()));
    EXPECT_EQ(p.getChemistry().size(), rowsOfTen(old.getChemistry()));
    EXPECT_EQ(p.getWaterLevels().at({L"10", L"2.5"}), old.getWaterLevels().at({L"10", L"2.5"}));
    EXPECT_TRUE(queries.hasProbeEntry(L"10"));
    EXPECT_EQ(p.getSectionLines().at(L"10"), old.getSectionLines().at(L"10"));
    EXPECT_EQ(p.getSectionLineParams().at(L"10"), old.getSectionLineParams().at(L"10"));
    EXPECT_EQ(p.getIgkColumns().at(L"Колонка: 10"), L"10");
    EXPECT_EQ(p.getSubsidence().at(L"10"), old.getSubsidence().at(L"10"));
}

TEST_F(PointDataRemovalTest, ReliefAndColumnGoOneAtATime)
{
    // One relief a call, whichever end of it the point is: (10, 1) holds it second, (1, 3) first.
    const IDBProject& p = *holder.get();
    const auto reliefsOfOne = [&p] {
        return (p.findSectionRelief(L"1", L"10") ? 1 : 0) + (p.findSectionRelief(L"1", L"3") ? 1 : 0);
    };
    ASSERT_EQ(reliefsOfOne(), 2);
    queries.removeSectionReliefOf(L"1");
    EXPECT_EQ(reliefsOfOne(), 1);
    queries.removeSectionReliefOf(L"1");
    EXPECT_EQ(reliefsOfOne(), 0);
    EXPECT_EQ(p.getSectionReliefs().size(), 1u);
    EXPECT_NE(p.findSectionRelief(L"3", L"10"), nullptr);

    // A second column for the same point makes three in all. The first call takes "Колонка: 1",
    // the next one takes the added column, and the column of "10" is left.
    holder.get()->addIgkColumn(L"Колонка: 1а", L"1");
    queries.removeIgkColumnOf(L"1");
    EXPECT_EQ(p.getIgkColumns().size(), 2u);
    EXPECT_FALSE(p.getIgkColumns().contains(L"Колонка: 1"));
    queries.removeIgkColumnOf(L"1");
    EXPECT_EQ(p.getIgkColumns().size(), 1u);
}

TEST_F(PointDataRemovalTest, RemovingAMissingPointChangesNothing)
{
    // Neither name has rows. The empty one must not work as a wildcard that matches every point.
    removeEverythingOf(L"2");
    removeEverythingOf(L"");
    const IDBProject& p = *holder.get();
    const IDBProject& old = *untouched.get();
    EXPECT_EQ(p.getSamples(), old.getSamples());
    EXPECT_EQ(p.getWaterLevels(), old.getWaterLevels());
    EXPECT_EQ(p.getConsistency(), old.getConsistency());
    EXPECT_EQ(p.getLabSamples(), old.getLabSamples());
    EXPECT_EQ(p.getSoundings(), old.getSoundings());
    EXPECT_EQ(p.getSectionLines(), old.getSectionLines());
    EXPECT_EQ(p.getSectionReliefs(), old.getSectionReliefs());
    EXPECT_EQ(p.getIgkColumns(), old.getIgkColumns());
    EXPECT_EQ(p.getSubsidence(), old.getSubsidence());
    EXPECT_EQ(p.getChemistry(), old.getChemistry());
}

} // namespace
} // namespace kv
