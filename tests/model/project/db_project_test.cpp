/*
 * Checks the project object as an in-memory store: its defaults, how its tables take and lose
 * entries, and what its queries answer. The tables share a pattern in which add keeps an existing
 * entry and reports false, while set replaces the whole table. Keys have their own idea of
 * equality, for depths and soundings for example, and several tests depend on that. The last tests
 * cover how long drawing records are held by reference count, and that the section editor reads
 * the project's current lines.
 */
#include "model/profiles/inform_record.h"
#include "model/project/db_project.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv {
namespace {

TEST(DBProject, NewProjectHasTheDefaultsOfAnEmptyProject)
{
    // Declared const, so every getter used below has to work on a project that cannot be modified.
    const DBProject project;
    EXPECT_EQ(project.getFileName(), L"");
    EXPECT_EQ(project.getCode(), L"");
    EXPECT_EQ(project.getName(), L"");
    EXPECT_EQ(project.getFolder(), L"");
    EXPECT_EQ(project.getTypeObject(), 1);
    EXPECT_EQ(project.getGranGostLaboratory(), 1);
    EXPECT_EQ(project.getHeaderOptionB(), 0);

    EXPECT_FALSE(project.getLabOptionA());
    EXPECT_EQ(project.getLabOptionB(), 0);
    EXPECT_EQ(project.getLabOptionC(), 0);
    EXPECT_EQ(project.getCompressionInputUnit(), 1);
    EXPECT_EQ(project.getLabNumbers(), (LabNumbers{2.5f, 2.5f, 0.f}));
    EXPECT_FALSE(project.getSoundingFlagA());
    EXPECT_FALSE(project.getSoundingFlagB());
    EXPECT_EQ(project.getSoundingGraphOptions(), (SoundingGraphOptions{0, 2, 0, 0}));
    EXPECT_FALSE(project.getStratigraphicOption());
    EXPECT_FALSE(project.getSectionFlag());
    EXPECT_FALSE(project.getTerrainSectionFlag());

    // Collected in the order section, terrain section, profile, cross profile, with lines, hatch,
    // text and graph in each. The cross profile has no graph layer here, which makes 4 + 4 + 4 + 3
    // = 15 names.
    const std::vector<std::wstring> layers{
        project.getSectionLinesLayer(),        project.getSectionHatchLayer(),
        project.getSectionTextLayer(),         project.getSectionGraphLayer(),
        project.getTerrainSectionLinesLayer(), project.getTerrainSectionHatchLayer(),
        project.getTerrainSectionTextLayer(),  project.getTerrainSectionGraphLayer(),
        project.getProfileLinesLayer(),        project.getProfileHatchLayer(),
        project.getProfileTextLayer(),         project.getProfileGraphLayer(),
        project.getCrossProfileLinesLayer(),   project.getCrossProfileHatchLayer(),
        project.getCrossProfileTextLayer()};
    // The section and the terrain section have the same four default names, so the first four
    // entries appear twice.
    EXPECT_EQ(layers,
              (std::vector<std::wstring>{L"Разрез_линии", L"Разрез_штриховка", L"Разрез_текст",
                                         L"Разрез_график", L"Разрез_линии", L"Разрез_штриховка",
                                         L"Разрез_текст", L"Разрез_график", L"Продольный_геология_линии",
                                         L"Продольный_геология_штриховка", L"Продольный_геология_текст",
                                         L"Продольный_геология_график", L"Поперечный_геология_линии",
                                         L"Поперечный_геология_штриховка", L"Поперечный_геология_текст"}));

    EXPECT_EQ(project.getSectionZoom(), 0);
    EXPECT_EQ(project.getTerrainSectionViewOffset(), PlanePoint{});
    EXPECT_EQ(project.getProfileViewRect(), PlaneRect{});
    EXPECT_EQ(project.getCrossProfileZoom(), 0);

    const DateFilter filter = project.getWaterLevelsDateFilter();
    // The nine fields are laid out as one list, so a failure prints all of them together. The last
    // three are hour, minute and second, making the default time 10:10:00.
    EXPECT_EQ(std::vector<int>({filter.researchYear, filter.researchMonth, filter.researchDay,
                                filter.databaseYear, filter.databaseMonth, filter.databaseDay,
                                filter.databaseHour, filter.databaseMinute, filter.databaseSecond}),
              (std::vector<int>{2018, 1, 1, 2018, 1, 1, 10, 10, 0}));

    EXPECT_TRUE(project.getPoints().empty());
    EXPECT_TRUE(project.getLithology().empty());
    EXPECT_TRUE(project.getLabDefaultValues().empty());
    EXPECT_TRUE(project.getSoundings().empty());
    EXPECT_TRUE(project.getTerrainModelEntities().empty());
    EXPECT_TRUE(project.getProfileInforms().empty());
    EXPECT_TRUE(project.getStratigraphicIges().empty());
    EXPECT_TRUE(project.isStratigraphicIndexEmpty());
}

// Each add reports whether the entry was stored. On false the table still holds the first value,
// so a caller who wants to overwrite cannot use add; the checks after each pair confirm that the
// old value survived.
TEST(DBProject, AddKeepsTheEntryAlreadyThere)
{
    DBProject project;
    EXPECT_TRUE(project.addPoint(L"12", {ExcavationKind::Pit, {}}));
    EXPECT_FALSE(project.addPoint(L"12", {ExcavationKind::Borehole, {}}));
    // Point names are compared as whole texts, so "12a" is a different point from "12" and is
    // added.
    EXPECT_TRUE(project.addPoint(L"12a", {ExcavationKind::Virtual, {}}));
    EXPECT_EQ(project.getPoints().at(L"12").kind, ExcavationKind::Pit);
    EXPECT_EQ(project.getPoints().size(), 2u);

    // "2" and "2.0" are one depth of one point.
    EXPECT_TRUE(project.addLithology({L"1", L"2"}, {L"ИГЭ-1", L""}));
    // Depths are compared by their value and not by their spelling, so this key equals the one
    // already stored, and looking up "2" still gives the first layer.
    EXPECT_FALSE(project.addLithology({L"1", L"2.0"}, {L"ИГЭ-2", L""}));
    EXPECT_EQ(project.getLithology().at({L"1", L"2"}).first, L"ИГЭ-1");

    EXPECT_TRUE(project.addWaterLevel({L"1", L"3"}, {15, 6, 1, WaterLevelKind::Steady, 2}));
    EXPECT_FALSE(project.addWaterLevel({L"1", L"3"}, {2020, 1, 1, WaterLevelKind::Appeared, 0}));
    // The year stays 15 as it was given; storing it does not expand it to four digits.
    EXPECT_EQ(project.getWaterLevels().at({L"1", L"3"}).year, 15);

    // One sounding per point, whatever its kind.
    EXPECT_TRUE(project.addSounding({L"5", 1, L"", L"01.01.2019"}, {{}}));
    // Kind, rig and date all differ from the first sounding, yet the call is refused because the
    // point "5" is the same. The kind and the single value checked next both come from the first
    // call.
    EXPECT_FALSE(project.addSounding({L"5", 0, L"rig", L"01.01.2020"}, {}));
    EXPECT_EQ(project.getSoundings().begin()->first.kind, 1);
    EXPECT_EQ(project.getSoundings().begin()->second.size(), 1u);

    StratigraphicParam first;
    first.order2 = 3;
    EXPECT_TRUE(project.addStratigraphicIge(L"ИГЭ-1", first));
    EXPECT_FALSE(project.addStratigraphicIge(L"ИГЭ-1", StratigraphicParam{}));
    // Had the second call replaced the entry, the order would have fallen back from 3 to the
    // default.
    EXPECT_EQ(project.getIgeStratigraphicOrder(L"ИГЭ-1"), 3);

    EXPECT_TRUE(project.addIgkColumn(L"Колонка: 1", L"1"));
    EXPECT_FALSE(project.addIgkColumn(L"Колонка: 1", L"2"));
    EXPECT_TRUE(project.addIgkColumn(L"Колонка: 1а", L"3"));
    EXPECT_EQ(project.getIgkColumns(), (IgkColumnTable{{L"Колонка: 1", L"1"}, {L"Колонка: 1а", L"3"}}));

    // Rigs are a list: every one is appended.
    ProbeCalibration rig;
    rig.rigName = L"A";
    project.addProbeCalibration(rig);
    project.addProbeCalibration(rig);
    EXPECT_EQ(project.getProbeCalibrations().size(), 2u);
}

// The set methods do not merge. The entry under ("1", "1") has to disappear although the new table
// does not mention it, and an empty table clears everything.
TEST(DBProject, SetReplacesTheWholeTable)
{
    DBProject project;
    project.addLithology({L"1", L"1"}, {L"ИГЭ-1", L""});
    project.setLithology(LithologyTable{{{L"2", L"4"}, {L"ИГЭ-2", L"x"}}});
    EXPECT_EQ(project.getLithology(), (LithologyTable{{{L"2", L"4"}, {L"ИГЭ-2", L"x"}}}));

    project.addChemistry({L"1", L"1"}, {});
    // An empty table is a valid argument and has the effect of a clear.
    project.setChemistry({});
    EXPECT_TRUE(project.getChemistry().empty());

    project.addSectionLine(L"Разрез: 1-1", {{L"1", 1}, {L"2", 2}});
    project.setSectionLines(SectionLineTable{{L"Разрез: 2-2", {{L"3", 1}}}});
    EXPECT_EQ(project.getSectionLines().size(), 1u);
    EXPECT_EQ(project.getSectionLines().at(L"Разрез: 2-2").front().excavation, L"3");
}

TEST(DBProject, RemovalsEmptyOnlyWhatTheyName)
{
    DBProject project;
    // Four points with three depths each give 12 entries. The names "12a" and "120" begin with
    // "12", so a removal that compared only the beginning would take them as well.
    for (const wchar_t* point : {L"12", L"12a", L"120", L"С-2"})
        for (const wchar_t* depth : {L"1", L"2", L"глубина"})
            project.addLithology({point, depth}, {L"ИГЭ-1", L""});
    project.removeLithologyOf(L"12");
    project.removeLithologyOf(L"нет");
    // Removing "12" takes its three entries, 12 - 3 = 9, and the unknown point takes none and
    // raises no error.
    EXPECT_EQ(project.getLithology().size(), 9u);
    // The depth that is no number has to go with the others; a removal relying on numeric depths
    // could miss it.
    EXPECT_EQ(project.getLithology().count({L"12", L"глубина"}), 0u);
    EXPECT_EQ(project.getLithology().count({L"12a", L"1"}), 1u);

    project.addSectionLine(L"Разрез: 1-1", {});
    // Both tables hold a line of the same name, so clearing one must leave the other's entry in
    // place.
    project.addTerrainSectionLine(L"Разрез: 1-1", {});
    project.clearSectionLines();
    EXPECT_TRUE(project.getSectionLines().empty());
    EXPECT_EQ(project.getTerrainSectionLines().size(), 1u);
    project.clearTerrainSectionLines();
    EXPECT_TRUE(project.getTerrainSectionLines().empty());
}

// A relief is stored under an ordered pair of excavations. The search tries the pair as given and
// then the reversed one, and gives null if neither exists.
TEST(DBProject, ReliefsByHandKeepEveryPairAndAreFoundInEitherOrder)
{
    DBProject project;
    const ReliefSteps toB{{L"5", L"0.5"}};
    const ReliefSteps toC{{L"7", L"-1"}};
    EXPECT_TRUE(project.addSectionRelief({L"А", L"Б"}, toB));
    EXPECT_TRUE(project.addSectionRelief({L"А", L"В"}, toC)); // a second relief from the same excavation
    EXPECT_FALSE(project.addSectionRelief({L"А", L"Б"}, toC));
    EXPECT_EQ(project.getSectionReliefs().size(), 2u);

    const auto* found = project.findSectionRelief(L"Б", L"А");
    ASSERT_NE(found, nullptr);
    // The result carries the key as it was stored, А before Б, although the search asked for Б and
    // А. A caller can tell from this that the steps belong to the opposite direction; they are not
    // turned round.
    EXPECT_EQ(found->first, (TextPair{L"А", L"Б"}));
    EXPECT_EQ(found->second, toB);
    EXPECT_EQ(project.findSectionRelief(L"Б", L"В"), nullptr);

    // Stored both ways, each direction is found as given.
    EXPECT_TRUE(project.addSectionRelief({L"Б", L"А"}, toC));
    // With both directions stored, the exact match has to come before the reversed one. Otherwise
    // this search could return toB.
    EXPECT_EQ(project.findSectionRelief(L"Б", L"А")->second, toC);
    EXPECT_EQ(project.findSectionRelief(L"А", L"Б")->second, toB);
}

TEST(DBProject, StratigraphicQueriesAnswerForMissingIges)
{
    DBProject project;
    // Missing IGEs do not throw: the ground code falls back to 999, the background code to 777 and
    // the order to 0.
    EXPECT_EQ(project.getIgeGroundCode(L"ИГЭ-1"), 999);
    EXPECT_EQ(project.getIgeBackgroundCode(L"ИГЭ-1"), 777);
    EXPECT_EQ(project.getIgeStratigraphicOrder(L"ИГЭ-1"), 0);

    StratigraphicParam param;
    param.order1 = 1;
    param.order2 = 2;
    param.order3 = 3;
    param.groundCode = 27;
    param.backgroundCode = 5;
    project.addStratigraphicIge(L"ИГЭ-1", param);
    project.addStratigraphicIge(L"ИГЭ-2", StratigraphicParam{});
    EXPECT_EQ(project.getIgeGroundCode(L"ИГЭ-1"), 27);
    EXPECT_EQ(project.getIgeBackgroundCode(L"ИГЭ-1"), 5);
    // The order reported is order2. The three orders are set to 1, 2 and 3 so that a mix-up would
    // show in the result.
    EXPECT_EQ(project.getIgeStratigraphicOrder(L"ИГЭ-1"), 2);
    // This IGE exists but has never been given a code, and it answers just as a missing one does.
    EXPECT_EQ(project.getIgeGroundCode(L"ИГЭ-2"), 999);

    // A picture alone is no index; any one of the eleven texts is.
    param.index.picture = {1, 2, 3};
    project.setStratigraphicIges({{L"ИГЭ-1", param}});
    EXPECT_TRUE(project.isStratigraphicIndexEmpty());
    // Each element is a pointer to one text member of the index, so every text is tried alone
    // while the others stay empty.
    for (auto text : kColumnLayerIndexTexts) {
        StratigraphicParam indexed;
        indexed.index.*text = L"Q";
        // The entry without texts comes first and the indexed one second, so a check that looked
        // only at the first entry would wrongly report an empty index.
        project.setStratigraphicIges({{L"ИГЭ-1", param}, {L"ИГЭ-2", indexed}});
        EXPECT_FALSE(project.isStratigraphicIndexEmpty());
    }
    project.clearStratigraphicIges();
    EXPECT_TRUE(project.getStratigraphicIges().empty());
}

// Records are shared through counted references: every list that holds a record adds one to its
// count, and clearing the list or destroying the project gives it back. A count that stays too
// high here would mean a leaked record.
TEST(DBProject, SharesItsDrawingRecordsAndReleasesThemWhenDone)
{
    const auto plane =
        makeRef<GLPlaneDB>(Id{}, SpacePoint{0, 0, 0}, SpacePoint{1, 0, 0}, SpacePoint{0, 1, 0}, SpacePoint{});
    // Makes a new record with its own id on each call, so first and second are separate objects.
    const auto makeRecord = [] {
        return makeRef<InformRecord>(KV_Modes::LongitudinalProfile, newId(), Id{}, InformLink{},
                                     PropertyGridItemList{}, std::vector<InformRecordLink>{}, L"Окно", Id{});
    };
    const auto first = makeRecord();
    const auto second = makeRecord();
    {
        DBProject project;
        project.setTerrainModelPlanes({plane});
        project.setProfileEntities({plane});
        project.addProfileInform(first);
        project.addProfileInform(second);
        project.addCrossProfileInform(second);
        // One reference is the local variable, and the terrain planes and the profile entities
        // hold one each: 1 + 1 + 1 = 3.
        EXPECT_EQ(plane->refCount(), 3);
        EXPECT_EQ(project.getProfileInforms(), (InformRecordList{first, second}));
        EXPECT_EQ(project.getCrossProfileInforms(), (InformRecordList{second}));

        project.clearProfileInforms();
        EXPECT_TRUE(project.getProfileInforms().empty());
        EXPECT_EQ(first->refCount(), 1);
        // The second record was in both inform lists. Its count goes from 3 to 2 when the profile
        // list is cleared, because the cross profile still holds it.
        EXPECT_EQ(second->refCount(), 2);
    }
    // The project has been destroyed at the end of the block, so only the local references are
    // left.
    EXPECT_EQ(plane->refCount(), 1);
    EXPECT_EQ(second->refCount(), 1);
}

TEST(DBProject, SectionEditorReadsTheCurrentSectionLines)
{
    DBProject project;
    // Taken while the project has no lines yet. The lines added afterwards must still be visible
    // through it, so the editor cannot work on a copy made at this point.
    const IDBSectionEditor& editor = project.getSectionEditorData();
    project.addSectionLine(L"Разрез: 1-1", {{L"1", 1}, {L"2", 2}});
    project.addTerrainSectionLine(L"Разрез: 1-1", {{L"3", 1}});
    EXPECT_EQ(editor.collectFirstGroup(L"Разрез: 1-1"),
              (SectionLineTable{{L"Разрез: 1-1", {{L"1", 1}, {L"2", 2}}}}));
    // The same name exists in both tables with different excavations, which shows that the second
    // group reads the terrain section lines and the first group the ordinary ones.
    EXPECT_EQ(editor.collectSecondGroup(L"Разрез: 1-1"), (SectionLineTable{{L"Разрез: 1-1", {{L"3", 1}}}}));
    // An unknown name gives an empty table and no exception.
    EXPECT_TRUE(editor.collectFirstGroup(L"Разрез: 2-2").empty());
}

} // namespace
} // namespace kv
