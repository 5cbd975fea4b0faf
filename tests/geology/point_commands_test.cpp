/*
 * Checks that renaming or deleting a point reaches every table that refers to it and can be undone
 * and redone exactly. fillSite builds a site in which one chosen name appears throughout, so a
 * rename can be compared with a site filled with the new name from the start. Commands run through
 * KVUndoRedo, and project states are compared by the bytes the project writer produces, which
 * covers tables no single check mentions. Refused renames must throw and leave both the project
 * and the history as they were.
 */
#include "geology/point_commands.h"

#include "base/mexception.h"
#include "model/host/kv_undo_redo.h"
#include "model/profiles/inform_record.h"
#include "model/project/file/project_file_writer.h"
#include "project_fixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kv {
namespace {

const std::wstring kNumberedSection = L"Разрез: 5 - 5'";
const std::wstring kOtherSection = L"Разрез: 1 - 1'";

// Fixed ids make two separately filled sites serialize to the same bytes. Adding 10 keeps the
// suffix at two digits, so the last group has its twelve: fixedId(3) ends in 13. This holds for n
// from 0 to 89.
Id fixedId(int n)
{
    return idFromText(L"00000000-0000-0000-0000-0000000000" + std::to_wstring(10 + n));
}

/// A row of assigned boreholes and the record links that name it.
Ref<ProfilePropertyGridItem> boreholesRow(int id, const std::vector<std::wstring>& names)
{
    auto row = makeRef<ProfilePropertyGridItem>(
        PropertyGridItem(fixedId(id), {L"Скважины", L""}, PropertyEditorKind::Checkable, {}, Id{}),
        static_cast<std::int32_t>(ProfileRole::FaultBoreholes));
    row->setLinkedRecords(names);
    return row;
}

Ref<InformRecord> record(KV_Modes kind, int id, const Ref<ProfilePropertyGridItem>& boreholes,
                         const Id& owner = {})
{
    // The link refers to the row by id, so both are added together or not at all. A null row gives
    // a record with no borehole list.
    std::vector<InformRecordLink> links;
    PropertyGridItemList rows;
    if (boreholes) {
        links.push_back({ProfileRole::FaultBoreholes, boreholes->getId()});
        rows.push_back(boreholes);
    }
    return makeRef<InformRecord>(kind, fixedId(id), fixedId(0), InformLink{}, rows, links, L"", owner);
}

/// A site of three points with `name` in every table that refers to a point, beside "7" and "3". The
/// section names are the same whatever `name` is: one of them carries the number 5.
void fillSite(IDBProject& p, const std::wstring& name)
{
    for (const std::wstring& point : {name, std::wstring(L"7"), std::wstring(L"3")}) {
        p.addPoint(point, makePoint(ExcavationKind::Borehole, L"10.0", L"20.0", L"130.5"));
        for (const wchar_t* depth : {L"1.0", L"2.5"}) {
            p.addLithology({point, depth}, {L"ИГЭ-1", L"суглинок"});
            p.addSample({point, depth}, SampleKind::Bulk);
            p.addWaterLevel({point, depth}, {2015, 6, 1, WaterLevelKind::Steady, 2});
            p.addConsistency({point, depth}, 4);
            LabSampleData lab;
            lab.number = 41;
            p.addLabSample({point, depth}, lab);
            p.addChemistry({point, depth}, ChemistryAnalysis{{L"7.2"}});
        }
        p.addSounding({point, 1, L"Установка", L"01.01.2019"}, SoundingReadings(2));
        p.addIgkColumn(L"Колонка: " + point, point);
    }
    p.setSubsidence({{name, {{1, L"0.1"}}}, {L"7", {{1, L"0.2"}}}});
    // The name stands at the first end, then at the second, then at neither, so both halves of the
    // key are covered and one relief has to stay unchanged.
    p.addSectionRelief({name, L"7"}, {{L"1.0", L"0.5"}});
    p.addSectionRelief({L"3", name}, {{L"2.0", L"0.7"}});
    p.addSectionRelief({L"7", L"3"}, {{L"3.0", L"0.9"}});

    // In the lines and their parameters the name also changes places, first in one section and
    // second in another, so handling only the start or only the end would show.
    p.addSectionLine(kNumberedSection, {{L"7", 1}, {name, 2}});
    p.addSectionLineParams(kNumberedSection, {name, L"7", 0, 40, 130.5f, 128.f});
    p.addSectionLine(kOtherSection, {{name, 1}, {L"3", 2}});
    p.addSectionLineParams(kOtherSection, {L"3", name, 0, 25, 127.f, 130.5f});
    p.addTerrainSectionLine(kNumberedSection, {{L"3", 1}, {name, 2}});
    p.addTerrainSectionLineParams(kNumberedSection, {L"3", name, 0, 30, 127.f, 130.5f});

    // A window whose breaks name the point too, and cross-profile records past the first.
    auto window = record(KV_Modes::LongitudinalProfile, 1, boreholesRow(2, {L"7", name}));
    // The breaks carry the window's id as owner and sit inside it, not in the project's own list,
    // so a command has to descend into the window's objects to find them.
    window->addObject(record(KV_Modes::LongitudinalProfile, 3, boreholesRow(4, {name}), window->getId()));
    window->addObject(
        record(KV_Modes::LongitudinalProfile, 5, boreholesRow(6, {L"3", name}), window->getId()));
    p.addProfileInform(window);
    p.addProfileInform(record(KV_Modes::LongitudinalProfile, 7, boreholesRow(8, {name})));
    // A record without a borehole row comes first; a command has to pass over it and still reach
    // the two behind it.
    p.addCrossProfileInform(record(KV_Modes::CrossProfile, 9, nullptr));
    p.addCrossProfileInform(record(KV_Modes::CrossProfile, 10, boreholesRow(11, {name})));
    p.addCrossProfileInform(record(KV_Modes::CrossProfile, 12, boreholesRow(13, {L"7", name})));
}

// Two projects count as equal when they would be saved as the same bytes. The tests compare with
// EXPECT_TRUE, so a failure prints the short message and not two whole files.
std::string bytesOf(const IDBProject& project)
{
    std::ostringstream out;
    writeProjectFile(out, project);
    return out.str();
}

ViewState coordinatesState()
{
    ViewState state;
    state.mode = KV_Modes::Coordinates;
    return state;
}

// The history is declared after the holder and so is destroyed before it, together with its
// commands, which were given a reference to the project. The original bytes are taken after the
// site is filled and are what a full undo must restore.
class PointCommandsTest : public testing::Test
{
protected:
    PointCommandsTest()
    {
        fillSite(project(), L"5");
        original = bytesOf(project());
    }

    IDBProject& project() const { return *holder.get(); }

    void execute(Ref<IMCommand> command) { undoRedo.execute(state, std::move(command)); }

    // The command is both built and executed inside EXPECT_THROW, so the refusal may come from
    // either step. The bytes are taken afresh on each call because the calling test has already
    // changed the project.
    template <class Command>
    void expectRefused(const std::wstring& oldName, const std::wstring& newName)
    {
        // Copies the name character by character into a narrow string, which is only readable for
        // ASCII names such as those passed here.
        SCOPED_TRACE(testing::Message() << "to " << std::string(newName.begin(), newName.end()));
        const std::string before = bytesOf(project());
        EXPECT_THROW(execute(makeRef<Command>(project(), oldName, newName)), MException);
        EXPECT_TRUE(bytesOf(project()) == before) << "the saved project differs";
    }

    ProjectHolder holder;
    std::string original;
    KVUndoRedo undoRedo;
    ViewState state = coordinatesState();
};

TEST_F(PointCommandsTest, RenameGivesTheSiteAsIfTypedWithTheNewName)
{
    ProjectHolder expected;
    fillSite(*expected.get(), L"12");

    execute(makeRef<RenamePointCommand>(project(), L"5", L"12"));
    const std::string renamed = bytesOf(project());
    EXPECT_TRUE(renamed == bytesOf(*expected.get())) << "the saved project differs";

    // Where the bytes differ, these tell which table went astray.
    const IDBProject& p = project();
    EXPECT_TRUE(p.getSectionLines().contains(kNumberedSection)) << "section names never change";
    EXPECT_EQ(p.getSectionLines().at(kOtherSection).front().excavation, L"12");
    EXPECT_EQ(p.getTerrainSectionLineParams().at(kNumberedSection).endName, L"12");
    EXPECT_TRUE(p.getSectionReliefs().contains(TextPair{L"3", L"12"}));
    EXPECT_EQ(p.getIgkColumns().at(L"Колонка: 12"), L"12");
    // The last object of the window is the second break, whose list was 3 and 5. Only the second
    // entry may change, and the order must stay.
    const InformRecord& lastBreak = *p.getProfileInforms().front()->getObjects().back();
    EXPECT_EQ(lastBreak.findLinkedRow(ProfileRole::FaultBoreholes)->getLinkedRecords(),
              (std::vector<std::wstring>{L"3", L"12"}));
    EXPECT_EQ(
        p.getCrossProfileInforms().back()->findLinkedRow(ProfileRole::FaultBoreholes)->getLinkedRecords(),
        (std::vector<std::wstring>{L"7", L"12"}));

    undoRedo.undo(state);
    EXPECT_TRUE(bytesOf(project()) == original) << "the saved project differs";
    // Redo followed by a second undo shows that the command can run again after being reversed,
    // not just once.
    undoRedo.redo(state);
    EXPECT_TRUE(bytesOf(project()) == renamed) << "the saved project differs";
    undoRedo.undo(state);
    EXPECT_TRUE(bytesOf(project()) == original) << "the saved project differs";
}

TEST_F(PointCommandsTest, RenameTouchesOnlyTheEntriesFoundAtConstruction)
{
    execute(makeRef<RenamePointCommand>(project(), L"5", L"12"));
    // An edit made after the rename, in another table position, survives its undo.
    project().addLithology({L"7", L"9.0"}, {L"ИГЭ-2", L""});
    // Putting back a saved copy of the whole table would return the rows of point 5 but lose the
    // row (7, 9.0) added since; undo has to work entry by entry.
    undoRedo.undo(state);
    EXPECT_TRUE(project().getLithology().contains(TextPair{L"7", L"9.0"}));
    EXPECT_TRUE(project().getLithology().contains(TextPair{L"5", L"1.0"}));
}

TEST_F(PointCommandsTest, DeleteRemovesEveryEntryOfThePointAndUndoReturnsThem)
{
    execute(makeRef<DeletePointCommand>(project(), L"5"));
    const IDBProject& p = project();
    // Serves the tables whose key is a pair with the point name first. The others are checked
    // separately below.
    const auto named = [](const auto& table) {
        return std::any_of(table.begin(), table.end(), [](const auto& e) { return e.first.first == L"5"; });
    };
    EXPECT_FALSE(p.getPoints().contains(L"5"));
    EXPECT_FALSE(named(p.getLithology()));
    EXPECT_FALSE(named(p.getSamples()));
    EXPECT_FALSE(named(p.getWaterLevels()));
    EXPECT_FALSE(named(p.getConsistency()));
    EXPECT_FALSE(named(p.getLabSamples()));
    EXPECT_FALSE(named(p.getChemistry()));
    // One sounding was added for each of the three points, so two remain.
    EXPECT_EQ(p.getSoundings().size(), 2u);
    EXPECT_FALSE(p.getIgkColumns().contains(L"Колонка: 5"));
    EXPECT_FALSE(p.getSubsidence().contains(L"5"));
    // The reliefs (5, 7) and (3, 5) go, and (7, 3) stays.
    EXPECT_EQ(p.getSectionReliefs().size(), 1u) << "both reliefs of the point go, at either end";
    EXPECT_TRUE(p.getSectionReliefs().contains(TextPair{L"7", L"3"}));
    EXPECT_EQ(p.getSectionLines().at(kOtherSection).front().excavation, L"5")
        << "the sections keep the point";
    // Three points with two depths each make six rows; deleting one point leaves four.
    EXPECT_EQ(p.getLithology().size(), 4u) << "the other points keep their rows";

    const std::string deleted = bytesOf(project());
    undoRedo.undo(state);
    EXPECT_TRUE(bytesOf(project()) == original) << "the saved project differs";
    undoRedo.redo(state);
    EXPECT_TRUE(bytesOf(project()) == deleted) << "the saved project differs";
    undoRedo.undo(state);
    EXPECT_TRUE(bytesOf(project()) == original) << "the saved project differs";
}

TEST_F(PointCommandsTest, RenameDeleteAndTheirUndoComeBackToTheStart)
{
    // The steps depend on each other: the name 5 is free for the last rename only because the
    // first one gave it up. Undo therefore has to run in reverse order, returning 5 to 7 before 12
    // becomes 5 again.
    execute(makeRef<RenamePointCommand>(project(), L"5", L"12"));
    execute(makeRef<DeletePointCommand>(project(), L"12"));
    execute(makeRef<RenamePointCommand>(project(), L"7", L"5"));
    const std::string end = bytesOf(project());
    // undo returns false once nothing is left to reverse, which ends the loop; redo does the same
    // below.
    while (undoRedo.undo(state)) {
    }
    EXPECT_TRUE(bytesOf(project()) == original) << "the saved project differs";
    while (undoRedo.redo(state)) {
    }
    EXPECT_TRUE(bytesOf(project()) == end) << "the saved project differs";
}

TEST_F(PointCommandsTest, RefusedRenameChangesNothingAndKeepsTheHistory)
{
    // The first rename stays done and the second is undone, so the history holds a step in each
    // direction and point 7 has its old name back.
    execute(makeRef<RenamePointCommand>(project(), L"3", L"30"));
    execute(makeRef<RenamePointCommand>(project(), L"7", L"70"));
    undoRedo.undo(state);
    // One edit to undo and one to redo; a refused command must keep both.
    project().addLithology({L"9", L"1.0"}, {L"ИГЭ-1", L""}); // data left under a name with no point
    project().addSectionRelief({L"8", L"7"}, {});            // the relief (5, 7) would become it
    // Each name is refused for its own reason: 7 is an existing point, the empty text is no name,
    // 9 still has a lithology row, and with 8 the relief (5, 7) would collide with (8, 7).
    for (const wchar_t* taken : {L"7", L"", L"9", L"8"})
        expectRefused<RenamePointCommand>(L"5", taken);
    EXPECT_TRUE(undoRedo.canRedo(state));
    EXPECT_TRUE(undoRedo.canUndo(state));
    // Having canRedo return true is not enough; the step itself must still work after four
    // refusals.
    undoRedo.redo(state);
    EXPECT_TRUE(project().getPoints().contains(L"70"));
}

// Neither case throws, although 5 is already taken, so these renames must be recognized as doing
// nothing before the check for a taken name can refuse them.
TEST_F(PointCommandsTest, RenameFromNoNameOrToItselfLeavesTheProject)
{
    for (const wchar_t* oldName : {L"", L"5"}) {
        execute(makeRef<RenamePointCommand>(project(), oldName, L"5"));
        EXPECT_TRUE(bytesOf(project()) == original) << "the saved project differs";
    }
}

} // namespace
} // namespace kv
