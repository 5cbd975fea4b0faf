/*
 * Fills a project with points and lithology rows and checks the answers DBProjectController reads
 * from them. The controller works on the project behind the pointer it was given, so rows that a
 * test adds later are visible to the same queries object. Lookups are by exact point name, while
 * depths and coordinates are stored as text and read as numbers. A missing point or unreadable
 * number gives a neutral answer such as zero, an empty text or a null pointer, and a controller
 * without a project answers the same way.
 */
#include "geology/db_project_controller.h"

#include "project_fixture.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

// Points whose names sort next to each other ("1", "1a", "10") and a name that is no number, so a
// query that strays into a neighbour's rows shows.
class DBProjectControllerTest : public testing::Test
{
protected:
    DBProjectControllerTest()
    {
        IDBProject& p = *holder.get();
        p.addPoint(L"1",
                   makePoint(ExcavationKind::Borehole, L"10.5", L"20.25", L"151.3", ProfileKind::Cross));
        p.addPoint(L"1a", makePoint(ExcavationKind::Pit, L"0", L"0", L"abc"));
        p.addPoint(L"10", makePoint(ExcavationKind::StaticPoint, L"-3", L"4,5", L""));
        p.addPoint(L"С-2", PointEntry{ExcavationKind::Virtual, {}}); // no coordinate row

        // Depths are text, and as text 12.0 comes before 2.0 while "?" comes after both. Taking
        // the last row of point 1 in text order would therefore miss its greatest depth, 12.
        for (const auto& [point, depth, ige] : {std::tuple{L"1", L"0.5", L"1"},
                                                {L"1", L"2.0", L"2а"},
                                                {L"1", L"12.0", L"3"},
                                                {L"1", L"?", L"9"},
                                                {L"10", L"30.0", L"4"},
                                                {L"1a", L"1.0", L"5"},
                                                {L"С-2", L"глубина", L"6"}})
            p.addLithology({point, depth}, {ige, L""});
    }

    ProjectHolder holder;
    // Must follow the holder, whose project it takes during construction. It is built before the
    // constructor body adds any rows, so its answers have to come from the project at call time
    // and not from a copy made at the start.
    DBProjectController queries{holder.get()};
};

TEST_F(DBProjectControllerTest, PointCoordinatesKindsAndProfiles)
{
    const struct
    {
        const wchar_t* name;
        float x, y, z;
        ExcavationKind kind;
        ProfileKind profile;
    } cases[] = {
        {L"1", 10.5f, 20.25f, 151.3f, ExcavationKind::Borehole, ProfileKind::Cross},
        {L"1a", 0, 0, 0, ExcavationKind::Pit, ProfileKind::Both},          // Z is no number
        {L"10", -3, 4, 0, ExcavationKind::StaticPoint, ProfileKind::Both}, // "4,5" reads as 4
        {L"С-2", 0, 0, 0, ExcavationKind::Virtual, ProfileKind::None},     // no row
        {L"01", 0, 0, 0, ExcavationKind::Borehole, ProfileKind::None},     // missing
        {L"", 0, 0, 0, ExcavationKind::Borehole, ProfileKind::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "point " << c.name);
        EXPECT_EQ(queries.getPointX(c.name), c.x);
        EXPECT_EQ(queries.getPointY(c.name), c.y);
        EXPECT_EQ(queries.getPointZ(c.name), c.z);
        EXPECT_EQ(queries.getExcavationKind(c.name), c.kind);
        // Going by the types compared here, getPointProfileKind yields the excavation kind, and
        // getPointTypeFlag on the next line yields the profile kind.
        EXPECT_EQ(queries.getPointProfileKind(c.name), c.kind);
        EXPECT_EQ(queries.getPointTypeFlag(c.name), c.profile);
    }
    // The same query has to work through the interface as well as through the concrete class.
    const IDBProjectController& base = queries;
    EXPECT_EQ(base.getPointZ(L"1"), 151.3f);
}

TEST_F(DBProjectControllerTest, LithologyDepthsOfOnePoint)
{
    EXPECT_EQ(queries.getLithologyValue(L"1"), 12.f) << "the greatest depth, not the unreadable last row";
    EXPECT_EQ(queries.getLithologyFirstValue(L"1"), 0.5f);
    EXPECT_EQ(queries.getLithologyValue(L"1a"), 1.f);
    EXPECT_EQ(queries.getLithologyValue(L"С-2"), 0.f);
    EXPECT_EQ(queries.getLithologyFirstValue(L"С-2"), 0.f);
    EXPECT_EQ(queries.getLithologyValue(L"2"), 0.f);
    EXPECT_EQ(queries.getLithologyFirstValue(L"2"), 0.f);

    // Depths match by value within a small tolerance: "2" finds the row "2.0", and so does
    // 2.000001, which differs from 2 even in single precision, while 2.1 finds nothing. An
    // unreadable depth matches no row, even when its text equals the stored one, as with "?".
    // Depth 30.0 exists only at point 10, so asking for it at point 1 gives an empty name.
    const struct
    {
        const wchar_t* point;
        const wchar_t* depth;
        const wchar_t* ige;
    } cases[] = {
        {L"1", L"2", L"2а"},       {L"1", L"2.000001", L"2а"}, {L"1", L"12.0", L"3"}, {L"1", L"2.1", L""},
        {L"1", L"30.0", L""},      {L"10", L"30", L"4"},       {L"1", L"?", L""},     {L"1", L"", L""},
        {L"С-2", L"глубина", L""}, {L"missing", L"1.0", L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(queries.findLithologyAtDepth(c.point, c.depth), c.ige) << c.point << " at " << c.depth;
}

TEST_F(DBProjectControllerTest, WhetherAPointHasDataInEachTable)
{
    IDBProject& p = *holder.get();
    p.addSample({L"10", L"1.0"}, SampleKind::Monolith);
    p.addWaterLevel({L"10", L"3.0"}, {});
    p.addConsistency({L"10", L"2.0"}, 3);
    p.setSubsidence({{L"10", {{1, L"0.5"}}}});
    p.addChemistry({L"10", L"4.0"}, {});

    // Only point 10 got rows above. The other names share its beginning or are empty, so a lookup
    // by prefix or by range would give a wrong true.
    for (const wchar_t* name : {L"10", L"1", L"1a", L"100", L""}) {
        SCOPED_TRACE(testing::Message() << "point " << name);
        // Compared as std::wstring because comparing two wchar_t pointers would compare addresses,
        // not text.
        const bool isTen = std::wstring(name) == L"10";
        EXPECT_EQ(queries.hasSamples(name), isTen);
        EXPECT_EQ(queries.hasWaterLevels(name), isTen);
        EXPECT_EQ(queries.hasConsistency(name), isTen);
        EXPECT_EQ(queries.hasSubsidence(name), isTen);
        EXPECT_EQ(queries.hasChemistry(name), isTen);
    }
    EXPECT_TRUE(queries.hasLithology(L"1a"));
    EXPECT_FALSE(queries.hasLithology(L"100"));
}

TEST_F(DBProjectControllerTest, LaboratoryRecordOfASample)
{
    LabSampleData data;
    data.number = 417;
    holder.get()->addLabSample({L"1", L"2.0"}, data);

    const LabSampleData* found = queries.findLabData({L"1", L"2.0"});
    // ASSERT stops the test here on a null pointer, before the next line reads through it.
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->number, 417);
    EXPECT_EQ(queries.findLabData({L"1", L"3.0"}), nullptr);
    EXPECT_EQ(queries.findLabData({L"10", L"2.0"}), nullptr);
}

TEST_F(DBProjectControllerTest, SoundingsByPointKindAndRig)
{
    IDBProject& p = *holder.get();
    // Three readings with rising values in the first text slot, so the last value, 7.8, cannot be
    // confused with the first.
    SoundingReadings readings(3);
    readings[0].texts[0] = L"0.2";
    readings[1].texts[0] = L"0.4";
    readings[2].texts[0] = L"7.8";
    p.addSounding({L"1", 1, L"Установка-1", L"12.05.2021"}, readings);
    p.addSounding({L"10", 0, L"", L"01.01.2019"}, {});

    // Sections ask with an empty rig and a fixed date: only the point and the kind decide.
    EXPECT_FALSE(queries.hasSounding({L"1", 0, L"", L"01.01.2019"})) << "kind 1 must not pass for kind 0";
    EXPECT_TRUE(queries.hasSounding({L"1", 1, L"", L"01.01.2019"}));
    // The stored sounding has an empty rig and another date; neither affects the answer.
    EXPECT_TRUE(queries.hasProbeEntryOfKind({L"10", 0, L"другая", L"02.02.2020"}));
    EXPECT_FALSE(queries.hasProbeEntryOfKind({L"10", 1, L"", L""}));
    EXPECT_FALSE(queries.hasProbeEntryOfKind({L"1a", 0, L"", L""}));

    EXPECT_TRUE(queries.hasProbeEntry(L"1"));
    EXPECT_TRUE(queries.hasProbeEntry(L"10"));
    EXPECT_FALSE(queries.hasProbeEntry(L"1a"));

    EXPECT_TRUE(queries.hasProbeEntryOfRig(L"Установка-1"));
    EXPECT_TRUE(queries.hasProbeEntryOfRig(L"")) << "the sounding of point 10 names no rig";
    // Rig names are matched with regard to case, and the next check shows that a point name does
    // not pass for a rig.
    EXPECT_FALSE(queries.hasProbeEntryOfRig(L"установка-1"));
    EXPECT_FALSE(queries.hasProbeEntryOfRig(L"1"));

    EXPECT_EQ(queries.getLastProbeValue(L"1", 1), 7.8f);
    EXPECT_EQ(queries.getLastProbeValue(L"1", 0), 0.f);
    EXPECT_EQ(queries.getLastProbeValue(L"10", 0), 0.f) << "a sounding without readings";
    EXPECT_EQ(queries.getLastProbeValue(L"1a", 0), 0.f);
}

// Setting a value drops the entry of the same kind and appends the new one, so the order changes:
// kinds 1, 2 followed by a new value for kind 1 leave 2, 1. On a point that already has a list, an
// empty text only drops the entry; on a point without one, the empty text is stored.
TEST_F(DBProjectControllerTest, SubsidenceValueReplacesTheSameKind)
{
    queries.setSubsidenceValue(L"1", {1, L""});
    EXPECT_EQ(holder.get()->getSubsidence().at(L"1"), (std::vector<SubsidenceValue>{{1, L""}}))
        << "a new point gets its list even with an empty text";

    queries.setSubsidenceValue(L"10", {1, L"0.2"});
    queries.setSubsidenceValue(L"10", {2, L"0.3"});
    queries.setSubsidenceValue(L"10", {1, L"0.4"});
    EXPECT_EQ(holder.get()->getSubsidence().at(L"10"),
              (std::vector<SubsidenceValue>{{2, L"0.3"}, {1, L"0.4"}}));

    queries.setSubsidenceValue(L"10", {2, L""});
    EXPECT_EQ(holder.get()->getSubsidence().at(L"10"), (std::vector<SubsidenceValue>{{1, L"0.4"}}));
}

TEST(DBProjectControllerWithoutProjectTest, AnswersAsForAMissingPoint)
{
    DBProjectController queries(nullptr);
    EXPECT_EQ(queries.getProject(), nullptr);
    EXPECT_EQ(queries.getPointZ(L"1"), 0.f);
    EXPECT_EQ(queries.getPointX(L"1"), 0.f);
    // Borehole is also the kind reported for a name missing from an open project, so this answer
    // alone does not prove that a point exists.
    EXPECT_EQ(queries.getExcavationKind(L"1"), ExcavationKind::Borehole);
    EXPECT_EQ(queries.getPointTypeFlag(L"1"), ProfileKind::None);
    EXPECT_EQ(queries.getLithologyValue(L"1"), 0.f);
    EXPECT_EQ(queries.findLithologyAtDepth(L"1", L"1.0"), L"");
    EXPECT_FALSE(queries.hasLithology(L"1"));
    EXPECT_FALSE(queries.hasChemistry(L"1"));
    EXPECT_EQ(queries.findLabData({L"1", L"1.0"}), nullptr);
    EXPECT_FALSE(queries.hasProbeEntry(L"1"));
    EXPECT_FALSE(queries.hasProbeEntryOfRig(L""));
    EXPECT_FALSE(queries.hasSounding({L"1", 0, L"", L"01.01.2019"}));
    EXPECT_EQ(queries.getLastProbeValue(L"1", 0), 0.f);
    // The calls that change data have nothing to return; the test passes if they come back without
    // touching the null project.
    queries.setSubsidenceValue(L"1", {1, L"0.1"});
    queries.removeSamplesOf(L"1");
    queries.removeSoundingOf(L"1");
    queries.removeSectionReliefOf(L"1");
    queries.removeSubsidenceOf(L"1");
    queries.removeChemistryOf(L"1");
}

} // namespace
} // namespace kv
