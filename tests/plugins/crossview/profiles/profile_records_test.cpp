// The records of the two profile modes: the rows a new record gets, the tree the record list
// shows, windows named from the drawing's texts by a click on the canvas, the breaks with their
// numbers, the refusals, and the record actions that follow the selected record.

#include "constants/profile_grid.h"
#include "constants/profile_texts.h"
#include "constants/section_texts.h"
#include "model/entities/gl_block.h"
#include "plugins/crossview/modes/section_mode_fixture.h"
#include "plugins/crossview/profiles/profile_items.h"
#include "plugins/crossview/profiles/profile_mode_window.h"
#include "support/find_controls.h"
#include "support/window_input.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <set>

namespace kv::test {
namespace {

using Role = ProfileRole;

QString q(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

/// One line a row, "depth|caption|value|kind|role", depth first.
void outline(const PropertyGridItemList& rows, int depth, std::vector<std::wstring>& lines)
{
    // A row is written before its children, so the lines read like the grid from top to bottom.
    // Lines are appended to the caller's vector, which is not cleared first. For example,
    // "2|Начальный пикет профиля:||0|0" is a row at depth 2 with an empty value, kind 0 and role
    // 0.
    for (const Ref<PropertyGridItem>& row : rows) {
        lines.push_back(std::to_wstring(depth) + L"|" + row->getText().first + L"|" + row->getText().second +
                        L"|" + std::to_wstring(int(row->getKind())) + L"|" +
                        std::to_wstring(profileRoleOf(row.get())));
        outline(row->getChildren(), depth + 1, lines);
    }
}

// Starts the walk at depth 0 with an empty vector. Row ids are left out of the text, so trees made
// at different times, or read back from a file, can be compared by what they show.
std::vector<std::wstring> outline(const PropertyGridItemList& rows)
{
    std::vector<std::wstring> lines;
    outline(rows, 0, lines);
    return lines;
}

// Flattens the tree while checking that each row names its parent as owner; the top rows must
// carry the `owner` passed in. The checks don't stop the walk, so one wrong owner still lets the
// remaining rows be collected. The pointers don't own the rows and are valid only while the tree
// lives.
void collectRows(const PropertyGridItemList& rows, const Id& owner, std::vector<const PropertyGridItem*>& all)
{
    for (const Ref<PropertyGridItem>& row : rows) {
        EXPECT_EQ(row->getOwnerId(), owner);
        all.push_back(row.get());
        collectRows(row->getChildren(), row->getId(), all);
    }
}

// One expected tree: its maker, the outline of its rows and the roles of its links in link order.
// The maker is a plain function pointer without parameters, so a maker that takes an argument
// needs a small wrapper.
struct TreeCase
{
    const char* name;
    ProfileItemTree (*make)();
    std::vector<std::wstring> rows;
    std::vector<int> links;
};

// Fits makeFaultItems, which takes the break's name, to the parameterless pointer in TreeCase.
ProfileItemTree faultTree()
{
    return makeFaultItems(L"Сброс: 3");
}

// Rows of role 0 are captions and have no link. In the window and the cross profile all other
// roles are linked, in the order of their rows. The break differs: its first row, role 14, holds
// the name and is missing from the links. The cross profile has no end picket (6, 7) and no
// geology scale (13), and its horizontal scale starts at 1:100 instead of 1:10000.
const std::vector<TreeCase> kTrees = {
    {"window",
     &makeWindowItems,
     {
         L"0|Характеристики|Нет окна профиля|0|2",
         L"1|Блок, содержащий рельеф профиля|Кривая не выбрана|3|3",
         L"2|Начальный пикет профиля:||0|0",
         L"3||0+00.00|8|4",
         L"3|В координатах CAD|0.0|3|5",
         L"2|Конечный пикет профиля:||0|0",
         L"3||0+00.00|8|6",
         L"3|В координатах CAD|0.0|3|7",
         L"2|Минимальная отметка вертикальной шкалы профиля:||0|0",
         L"3||0.0|4|8",
         L"3|В координатах CAD|0.0|3|9",
         L"2|Масштабы профиля:||0|0",
         L"3|вертикальный|1:100|7|11",
         L"3|горизонтальный|1:10000|7|12",
         L"3|геологии|1:100|6|13",
     },
     {2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13}},
    {"break",
     &faultTree,
     {
         L"0|Характеристики|Сброс: 3|0|14",
         L"1|Выбор скважин:|Кривая не выбрана|3|15",
         L"1|Привязка скважин к сбросу||1|17",
         L"2|Выбор скважин:||0|0",
         L"3|по одной|Скважины не выбранны|3|18",
     },
     {15, 17, 18}},
    {"cross profile",
     &makeCrossItems,
     {
         L"0|Характеристики|Нет окна профиля|0|2",
         L"1|Блок, содержащий рельеф профиля|Кривая не выбрана|3|3",
         L"2|Начальный пикет профиля:||0|0",
         L"3||0+00.00|8|4",
         L"3|В координатах CAD|0.0|3|5",
         L"2|Минимальная отметка вертикальной шкалы профиля:||0|0",
         L"3||0.0|4|8",
         L"3|В координатах CAD|0.0|3|9",
         L"2|Масштабы профиля:||0|0",
         L"3|вертикальный|1:100|7|11",
         L"3|горизонтальный|1:100|7|12",
         L"1|Привязка скважин||1|17",
         L"2|Привязка скважин||0|0",
         L"3|по одной|Скважины не выбранны|3|18",
     },
     {2, 3, 4, 5, 8, 9, 11, 12, 17, 18}},
};

TEST(ProfileItemTrees, RowsAndLinksOfEachRecordKind)
{
    for (const TreeCase& tree : kTrees) {
        SCOPED_TRACE(tree.name);
        const ProfileItemTree made = tree.make();
        EXPECT_EQ(outline(made.rows), tree.rows);
        std::vector<int> roles;
        for (const InformRecordLink& link : made.links) {
            // The order is kept as well as the roles, because the comparison after the loop is
            // between sequences: a link added in another place fails even if the same roles are
            // present.
            roles.push_back(int(link.kind));
            // Each link names the row that plays its role.
            EXPECT_EQ(profileRoleOf(findRowById(made.rows, link.rowId)), int(link.kind));
        }
        EXPECT_EQ(roles, tree.links);
        std::vector<const PropertyGridItem*> rows;
        // The rows at the top have no parent, so they are expected to carry a null owner.
        collectRows(made.rows, Id{}, rows);
        // A set drops equal ids, so the two sizes match only if no id occurs twice in the tree.
        // Links and owners refer to rows by id and would be ambiguous otherwise.
        std::set<Id> ids;
        for (const PropertyGridItem* row : rows)
            ids.insert(row->getId());
        EXPECT_EQ(ids.size(), rows.size());
    }
}

TEST(ProfileItemTrees, TwoTreesShareNoRow)
{
    // Both trees come from the same maker, so their outlines are equal and only the ids can tell
    // them apart. A maker that handed out fixed or cached rows would let a link of one record find
    // a row of another.
    const ProfileItemTree first = makeWindowItems();
    const ProfileItemTree second = makeWindowItems();
    for (const InformRecordLink& link : first.links)
        EXPECT_EQ(findRowById(second.rows, link.rowId), nullptr);
}

TEST(ProfileItemTrees, ScaleListsByModeAndRole)
{
    using Texts = std::vector<std::wstring>;
    // The lists depend on the mode as well as the role: the vertical scale has seven choices in a
    // longitudinal profile and two in a cross profile. A role without a scale, or one the mode
    // doesn't use, gives an empty list.
    const struct
    {
        KV_Modes mode;
        Role role;
        Texts texts;
    } cases[] = {
        {KV_Modes::LongitudinalProfile,
         Role::VerticalScale,
         {L"1:10", L"1:50", L"1:100", L"1:200", L"1:500", L"1:1000", L"1:2000"}},
        {KV_Modes::LongitudinalProfile,
         Role::HorizontalScale,
         {L"1:100", L"1:200", L"1:500", L"1:1000", L"1:2000", L"1:5000", L"1:10000", L"1:20000"}},
        {KV_Modes::LongitudinalProfile, Role::GeologyScale, {L"1:10", L"1:50", L"1:100", L"1:200", L"1:500"}},
        {KV_Modes::CrossProfile, Role::VerticalScale, {L"1:100", L"1:200"}},
        {KV_Modes::CrossProfile, Role::HorizontalScale, {L"1:100", L"1:200"}},
        {KV_Modes::CrossProfile, Role::GeologyScale, {}},
        {KV_Modes::LongitudinalProfile, Role::StartPicket, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.role));
        EXPECT_EQ(profileScaleChoiceTexts(c.mode, int(c.role)), c.texts);
        // Runs one step past both ends of the list. With seven texts the positions are -1 to 7:
        // position 2 gives "1:100", while -1 and 7 give the bare prefix "1:". An empty list is
        // still asked for -1 and 0. The size is cast to int because -1 compared with an unsigned
        // size would become a huge number and the loop would not run.
        for (int position = -1; position <= int(c.texts.size()); ++position)
            EXPECT_EQ(profileScaleChoiceText(c.mode, int(c.role), position),
                      position >= 0 && position < int(c.texts.size()) ? c.texts[std::size_t(position)]
                                                                      : L"1:");
    }
}

TEST(ProfileItemTrees, HintsByKey)
{
    EXPECT_EQ(profileHintText(1), L"Очистить выбранные данные");
    EXPECT_EQ(profileHintText(2), L"Наименование окна профиля");
    EXPECT_EQ(profileHintText(18), L"Выберите скважины слева направо для формирования разреза");
    // A key without a hint gives an empty string, including 0 and the key just after the last one
    // that has a text here.
    for (int silent : {0, 10, 13, 14, 17, 19})
        EXPECT_EQ(profileHintText(silent), L"") << silent;
}

// ---- the records in the real main window ----

/// The drawing's captions: "ПК10" and "ПК1" in one block, another "ПК10" in a second.
Ref<DBProject> siteWithCaptions(KV_Modes mode)
{
    Ref<DBProject> site =
        makeSite({{L"1", ExcavationKind::Borehole, 0, 0}, {L"2", ExcavationKind::Borehole, 10, 0}});
    // The two "ПК10" are different texts in different blocks, so a test can pick the same name
    // from another place. "ПК1" is the beginning of "ПК10", which separates a comparison of whole
    // names from one of prefixes. The positions are at least 30 units apart, so that a click on
    // one text is meant for that text alone.
    const GLObjectList drawing{textBlock({{L"ПК10", {10, 10, 0}}, {L"ПК1", {10, 40, 0}}}),
                               textBlock({{L"ПК10", {80, 10, 0}}})};
    // Each mode has its own drawing in the project. The tests read it back through the entities
    // member of the controller's traits, so they need not repeat this choice.
    if (mode == KV_Modes::CrossProfile)
        site->setCrossProfileEntities(drawing);
    else
        site->setProfileEntities(drawing);
    return site;
}

/// A point inside the text, where a click picks it.
SpacePoint insideOf(const GLTextDB& text)
{
    // The text's position is a corner of it, so the point is moved 0.5 to the right and half the
    // text's height up. A text at (10, 40) of height 4 would be clicked at (10.5, 42).
    return {text.getPosition().x + 0.5f, text.getPosition().y + text.getHeight() / 2, 0};
}

// Runs its tests once for each profile mode against a real window on the captioned site. A test
// calls add() to create a record that waits for its name, then name() to click a text on the
// canvas; both return the messages shown meanwhile, so an empty list means that nothing was
// refused.
class ProfileRecordsTest : public testing::TestWithParam<KV_Modes>
{
protected:
    ProfileRecordsTest() : site_(siteWithCaptions(GetParam())), window_(*site_, GetParam()) {}

    ProfileModeController& controller() { return window_.controller(); }
    QStringList add()
    {
        // The inner check only says that the action could be chosen. A refusal comes after that,
        // as a message, and is left to the caller to judge.
        return messagesDuring([this] { EXPECT_TRUE(chooseAction(window_.action(kCreateInformCaption))); });
    }
    /// Picks the text for the window being named.
    QStringList name(const std::wstring& text, int skip = 0)
    {
        // `skip` passes over that many matches: name(L"ПК10", 1) clicks the "ПК10" of the second
        // block. If the text isn't found the test has already failed, so the empty list returned
        // then can't pass for an accepted name.
        const GLTextDB* caption = findText(window_.project(), GetParam(), text, skip);
        EXPECT_NE(caption, nullptr);
        return caption ? messagesDuring([&] { window_.clickAt(insideOf(*caption)); }) : QStringList();
    }
    bool enabled(const std::wstring& caption)
    {
        // A missing action is reported as a failure of its own. Without that,
        // EXPECT_FALSE(enabled(...)) would pass for an action that doesn't exist.
        QAction* action = window_.action(caption);
        EXPECT_NE(action, nullptr) << q(caption).toStdString();
        return action && action->isEnabled();
    }

    // Must stay declared before window_: members are initialised in the order of declaration, and
    // the window is built from *site_.
    Ref<DBProject> site_;
    ProfileModeWindow window_;
};

TEST_P(ProfileRecordsTest, NamingRefusesOnlyAnEqualName)
{
    ASSERT_TRUE(add().isEmpty());
    // Creating a record starts the pick of its name at once, which is why name() can click the
    // canvas without any step in between.
    EXPECT_EQ(controller().getPickState(), ProfilePick::forRows(ProfileRole::WindowName));
    EXPECT_EQ(window_.listRows(), std::vector<std::wstring>{kNewRecordName});
    EXPECT_TRUE(name(L"ПК10").isEmpty());

    const InformRecord& first = *window_.records().front();
    EXPECT_EQ(first.getHeader().first, findText(window_.project(), GetParam(), L"ПК10")->getId());
    // The block that holds the text names the window's drawing.
    EXPECT_EQ(first.getHeader().second,
              (window_.project().*controller().traits().entities)().front()->getId());
    // The name is also written to the value of the record's first row, which showed "Нет окна
    // профиля" when the row was made.
    EXPECT_EQ(first.getRows().front()->getText().second, L"ПК10");

    // A name that another merely starts with is a name of its own.
    ASSERT_TRUE(add().isEmpty());
    EXPECT_TRUE(name(L"ПК1").isEmpty());
    EXPECT_EQ(window_.listRows(), (std::vector<std::wstring>{L"ПК10", L"ПК1"}));

    ASSERT_TRUE(add().isEmpty());
    // This click picks the second "ПК10", a text with another id in another block. It is refused
    // all the same, so names are compared by their text and not by the text object they come from.
    EXPECT_EQ(name(L"ПК10", 1), QStringList{"Профиль ПК10 уже существует!"});
    EXPECT_EQ(window_.listRows(), (std::vector<std::wstring>{L"ПК10", L"ПК1", kNewRecordName}));
    // The refused click left no text id in the header, so the record still counts as waiting for
    // its name and the next add() must be refused.
    EXPECT_TRUE(window_.records().back()->getHeader().first.isNull());

    // Only one window can wait for its name.
    EXPECT_EQ(add(), QStringList{q(kNewProfileExistsMessage)});
    // The refused creation added no record: two named ones and the waiting one remain.
    EXPECT_EQ(window_.records().size(), 3u);
}

TEST_P(ProfileRecordsTest, AFitKeepsTheGridOnTheRecordTheListShows)
{
    add();
    name(L"ПК10");
    add();
    name(L"ПК1");
    const InformRecord* first = window_.records().front().get();
    // The second record was created and named last, so selecting the first makes the selected
    // record and the last one differ. Only then can the check after the fit tell which of them the
    // grid follows.
    window_.select(first);
    EXPECT_TRUE(chooseAction(window_.action(kZoomPicketsCaption)));
    // The grid edits the record the user sees, not the last one.
    ASSERT_FALSE(controller().getItems().empty());
    EXPECT_EQ(controller().getItems().front(), first->getRows().front());
}

TEST_P(ProfileRecordsTest, ADoubleClickNamesTheWindowAgain)
{
    // Goes through the list's viewport at the middle of the record's row, so the row must be
    // visible in the list. It sends the same mouse input as a user would, not a call to the
    // controller.
    const auto doubleClick = [this](const InformRecord* record) {
        const QModelIndex row = controller().indexOfRecord(record);
        EXPECT_TRUE(
            test::doubleClickAt(window_.list()->viewport(), window_.list()->visualRect(row).center()));
    };
    add();
    const InformRecord* window = window_.records().front().get();
    // A text the pointer passed over names nothing, nor does the list's own activation: only a
    // press on the canvas does.
    window_.moveTo(insideOf(*findText(window_.project(), GetParam(), L"ПК1")));
    // Makes sure that the pointer really rests on a text. If nothing were hovered, the activation
    // below would have no text to take and the check on the names would prove nothing.
    ASSERT_NE(controller().digitalModel()->getHoveredView(), nullptr);
    int activations = 0;
    QObject::connect(window_.list(), &QTreeView::activated, [&activations] { ++activations; });
    window_.list()->setFocus();
    // The Return key makes the list emit activated for its current row. The counter shows that the
    // signal did come, so the unchanged name is due to the controller and not to a key press that
    // got lost.
    EXPECT_TRUE(test::key(window_.list(), Qt::Key_Return));
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(window_.listRows(), std::vector<std::wstring>{kNewRecordName});
    EXPECT_TRUE(name(L"ПК10").isEmpty());

    window_.select(window);
    // Selecting a record that has a name leaves no pick pending; a default ProfilePick stands for
    // that. The double click is therefore what starts the naming in the next lines.
    EXPECT_EQ(controller().getPickState(), ProfilePick{});
    doubleClick(window);
    EXPECT_EQ(controller().getPickState(), ProfilePick::forRows(ProfileRole::WindowName));
    // Its own name does not stand in its way.
    EXPECT_TRUE(name(L"ПК10").isEmpty());
    // No second double click is needed: the pick of the name stays on after a name was accepted,
    // and a further click on another text replaces it.
    EXPECT_TRUE(name(L"ПК1").isEmpty());
    EXPECT_EQ(window_.listRows(), std::vector<std::wstring>{L"ПК1"});
}

TEST_P(ProfileRecordsTest, AClickMarksTheBlocksOfItsRecordOnly)
{
    add();
    name(L"ПК10");
    add();
    name(L"ПК1");
    const GLObjectList& drawing = (window_.project().*controller().traits().entities)();
    // Reads the first entity of each block as a sign for the whole block. The cast is to a
    // reference, so an object in the drawing that isn't a block throws instead of being skipped.
    const auto marked = [&drawing] {
        std::vector<bool> states;
        for (const Ref<GLObjectDB>& block : drawing)
            states.push_back(dynamic_cast<const GLBlockDB&>(*block).getEntities().front()->isSelected());
        return states;
    };
    // Both records are named from the first block; the first has its relief in the second.
    const InformRecord* first = window_.records().front().get();
    // Binds the relief row to the second block, so the first record refers to two blocks: the one
    // that holds its name and the one with its relief.
    findProfileRow(first->getRows(), Role::ReliefBlock)->setValueId(drawing.back()->getId());
    window_.select(first);
    EXPECT_EQ(marked(), (std::vector<bool>{true, true}));
    window_.select(window_.records().back().get());
    // The second record has no relief and its name lies in the first block. That block stays
    // marked and the mark on the other one must be taken off, so a selection replaces the earlier
    // marks and doesn't add to them.
    EXPECT_EQ(marked(), (std::vector<bool>{true, false}));
}

TEST_P(ProfileRecordsTest, ActionsFollowTheSelectedRecord)
{
    const bool longitudinal = GetParam() == KV_Modes::LongitudinalProfile;
    // The action that depends on a record and exists in this mode: a break in the longitudinal
    // profile, ticking all records in the cross profile. Without any record both are disabled,
    // like deletion.
    const std::wstring& second = longitudinal ? kCreateFaultCaption : kSelectAllInformsCaption;
    EXPECT_TRUE(enabled(kCreateInformCaption));
    EXPECT_FALSE(enabled(kDeleteInformCaption));
    EXPECT_FALSE(enabled(second));

    add();
    name(L"ПК10");
    EXPECT_TRUE(enabled(kDeleteInformCaption));
    EXPECT_TRUE(enabled(second));
    saveScreenshot(window_.window(), longitudinal ? "profile_records_longitudinal" : "profile_records_cross");
    // The rest is about breaks, whose actions the cross profile doesn't have; enabled() would
    // report them as missing.
    if (!longitudinal)
        return;
    EXPECT_FALSE(enabled(kDeleteFaultCaption));
    EXPECT_TRUE(chooseAction(window_.action(kCreateFaultCaption)));
    // The new break is selected: only its deletion is offered.
    EXPECT_TRUE(enabled(kDeleteFaultCaption));
    EXPECT_FALSE(enabled(kCreateInformCaption));
    EXPECT_FALSE(enabled(kDeleteInformCaption));
    EXPECT_FALSE(enabled(kCreateFaultCaption));
    window_.select(window_.records().front().get());
    EXPECT_TRUE(enabled(kCreateInformCaption));
    EXPECT_TRUE(enabled(kDeleteInformCaption));
    EXPECT_TRUE(enabled(kCreateFaultCaption));
    EXPECT_FALSE(enabled(kDeleteFaultCaption));
}

INSTANTIATE_TEST_SUITE_P(BothModes, ProfileRecordsTest,
                         testing::Values(KV_Modes::LongitudinalProfile, KV_Modes::CrossProfile),
                         profileModeName);

// Tests of breaks, which exist in the longitudinal mode only, so the mode is fixed and not a
// parameter.
class ProfileBreaksTest : public testing::Test
{
protected:
    ProfileBreaksTest() : site_(siteWithCaptions(KV_Modes::LongitudinalProfile)), window_(*site_, Mode) {}
    static constexpr KV_Modes Mode = KV_Modes::LongitudinalProfile;

    ProfileModeController& controller() { return window_.controller(); }
    // Creates a window without naming it, so it can be called once in a test: a second window is
    // refused while the first waits for its name. The window is selected anew before each break,
    // because a new break becomes the selected record and creating a break is disabled there.
    InformRecord& addWindow(int breaks)
    {
        EXPECT_TRUE(chooseAction(window_.action(kCreateInformCaption)));
        InformRecord& window = *window_.records().back();
        for (int i = 0; i < breaks; ++i) {
            window_.select(&window);
            EXPECT_TRUE(chooseAction(window_.action(kCreateFaultCaption)));
        }
        return window;
    }
    /// The names of the window's breaks and the values of their name rows.
    static std::vector<std::wstring> faultNames(const InformRecord& window)
    {
        std::vector<std::wstring> names;
        for (const Ref<InformRecord>& fault : window.getObjects()) {
            // The name is kept twice, in the record and in its name row, and both must change
            // together when breaks are numbered. The row is used without a null check, so a break
            // must have one.
            EXPECT_EQ(findProfileRow(fault->getRows(), Role::FaultName)->getText().second, fault->getName());
            names.push_back(fault->getName());
        }
        return names;
    }

    Ref<DBProject> site_;
    ProfileModeWindow window_;
};

TEST_F(ProfileBreaksTest, BreaksAreListedUnderTheirWindow)
{
    InformRecord& window = addWindow(3);
    EXPECT_EQ(faultNames(window), (std::vector<std::wstring>{L"Сброс: 0", L"Сброс: 1", L"Сброс: 2"}));
    // A level of the tree is shown by two leading spaces, so breaks are told from windows by their
    // indent.
    EXPECT_EQ(window_.listRows(),
              (std::vector<std::wstring>{kNewRecordName, L"  Сброс: 0", L"  Сброс: 1", L"  Сброс: 2"}));
    const InformRecord* last = window.getObjects().back().get();
    EXPECT_EQ(last->getOwnerId(), window.getId());
    EXPECT_EQ(last->getHeader().type, InformRecordKind::Fault);
    EXPECT_EQ(last->getKind(), Mode);

    const QModelIndex index = controller().indexOfRecord(last);
    ASSERT_TRUE(index.isValid());
    // The row counts within the parent and not down the whole list: the last of three breaks is
    // the fourth line shown, but row 2 under its window.
    EXPECT_EQ(index.row(), 2);
    EXPECT_EQ(ProfileModeController::recordOf(index.parent()), &window);
    EXPECT_EQ(controller().findParentRecord(last->getOwnerId()), &window);
    EXPECT_EQ(controller().findChildRecords(window.getId()).size(), 3u);
    EXPECT_EQ(controller().getRecordRow(&window), 0);
    // A null record gives row 0, the same as the first window, so the number alone doesn't tell
    // the two apart.
    EXPECT_EQ(controller().getRecordRow(nullptr), 0);
}

TEST_F(ProfileBreaksTest, WindowsAndBreaksComeBackFromTheProjectFile)
{
    InformRecord& window = addWindow(2);
    const Ref<DBProject> saved = window_.shell().saveAndReadBack();
    ASSERT_NE(saved, nullptr);
    ASSERT_EQ(saved->getProfileInforms().size(), 1u);
    const InformRecord& read = *saved->getProfileInforms().front();
    // The id must survive saving, because the breaks name their window by it in their owner id.
    EXPECT_EQ(read.getId(), window.getId());
    EXPECT_EQ(outline(read.getRows()), outline(window.getRows()));
    // Links hold the ids of rows, which the outline leaves out, so they are compared separately. A
    // reader that made new ids for them would fail here even with equal outlines.
    EXPECT_EQ(read.getLinks(), window.getLinks());
    ASSERT_EQ(read.getObjects().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const InformRecord& fault = *read.getObjects()[i];
        EXPECT_EQ(fault.getName(), window.getObjects()[i]->getName());
        EXPECT_EQ(fault.getOwnerId(), window.getId());
        EXPECT_EQ(fault.getHeader().type, InformRecordKind::Fault);
        EXPECT_EQ(outline(fault.getRows()), outline(window.getObjects()[i]->getRows()));
        EXPECT_EQ(fault.getLinks(), window.getObjects()[i]->getLinks());
    }
}

TEST_F(ProfileBreaksTest, DeletingABreakNumbersTheOthersAgain)
{
    InformRecord& window = addWindow(3);
    const Ref<InformRecord> first = window.getObjects().front();
    window_.select(first.get());
    EXPECT_EQ(messagesDuring([this] { EXPECT_TRUE(chooseAction(window_.action(kDeleteFaultCaption))); },
                             QMessageBox::Yes),
              QStringList{q(kDeleteFaultQuestion)});
    // The former "Сброс: 1" and "Сброс: 2" move up to 0 and 1, in the record names and in the name
    // rows, which faultNames compares.
    EXPECT_EQ(faultNames(window), (std::vector<std::wstring>{L"Сброс: 0", L"Сброс: 1"}));
    EXPECT_EQ(window.getObjects().size(), 2u);
    window_.select(window.getObjects().back().get());
    EXPECT_FALSE(chooseAction(window_.action(kCreateFaultCaption)))
        << "a break is selected: it is offered no break";
    window_.select(&window);
    EXPECT_TRUE(chooseAction(window_.action(kCreateFaultCaption)));
    // With two breaks left the new one gets the number 2. Had the others kept 1 and 2, a number
    // taken from their count would have given a second "Сброс: 2".
    EXPECT_EQ(faultNames(window), (std::vector<std::wstring>{L"Сброс: 0", L"Сброс: 1", L"Сброс: 2"}));
}

TEST_F(ProfileBreaksTest, RefusalsLeaveTheRecords)
{
    InformRecord& window = addWindow(1);
    InformRecord* fault = window.getObjects().front().get();
    // The actions' own refusals, which read the list's current row: the row is set directly and the
    // actions alone are triggered, apart from their tool buttons (those follow a click on a row).
    const auto press = [this](const std::wstring& caption,
                              QMessageBox::StandardButton answer = QMessageBox::Ok) {
        return messagesDuring([&] { window_.action(caption)->trigger(); }, answer);
    };
    // An invalid index leaves the list without a current row, so both deletions ask for a record
    // of their own kind to be chosen.
    window_.list()->setCurrentIndex({});
    EXPECT_EQ(press(kDeleteInformCaption), QStringList{q(kChooseProfileWindowMessage)});
    EXPECT_EQ(press(kDeleteFaultCaption), QStringList{q(kChooseFaultMessage)});
    window_.list()->setCurrentIndex(controller().indexOfRecord(fault));
    EXPECT_EQ(press(kDeleteInformCaption), QStringList{q(kChooseWindowNotFaultMessage)});
    window_.list()->setCurrentIndex(controller().indexOfRecord(&window));
    EXPECT_EQ(press(kDeleteFaultCaption), QStringList{q(kChooseFaultNotWindowMessage)});
    // The record has the right kind this time, so a question comes instead of a refusal. The
    // answer No must leave the window and its break in place, as the sizes below show.
    EXPECT_EQ(press(kDeleteInformCaption, QMessageBox::No), QStringList{q(kDeleteProfileWindowQuestion)});
    ASSERT_EQ(window_.records().size(), 1u);
    EXPECT_EQ(window.getObjects().size(), 1u);
}

TEST(ProfileModeStartTest, TheGridShowsTheLastRecordAndOnlyAPositiveViewIsRestored)
{
    // The stored rectangle is taken over only if its first two values are both above zero: -5 in
    // the first or 0 in the second is enough for the controller to start with another view.
    const struct
    {
        PlaneRect stored;
        bool restored;
    } cases[] = {
        {PlaneRect(5, 10, 100, 50), true},
        {PlaneRect(-5, 10, 100, 50), false},
        {PlaneRect(5, 0, 100, 50), false},
    };
    for (const auto& c : cases) {
        Ref<DBProject> site = profileProject(KV_Modes::LongitudinalProfile, {});
        // Set before the controller is made, since the view is restored while it is constructed.
        site->setProfileViewRect(c.stored);
        IntervalShell shell(*site);
        const InformRecord& last = *shell.fixture().controller().getProject()->getProfileInforms().back();
        SectionProfileController controller(&shell.fixture().controller());
        // Compares the outcome of an equality with the expected flag, so one line covers both the
        // restored and the rejected rectangles.
        EXPECT_EQ(*controller.getViewRect() == c.stored, c.restored);
        EXPECT_EQ(controller.getItems(), last.getRows());
        EXPECT_EQ(controller.getSectionGuid(), last.getSectionId());
    }
}

/// The texts of the actions of the menu that `show` opens; the menu is closed.
QStringList menuDuring(const std::function<void()>& show)
{
    QStringList texts;
    // The timer is started before the menu opens, because `show` is expected to block until the
    // menu is closed. The callback runs inside the menu's own event loop, reads the texts and
    // closes the popup, which lets `show` return. The callback writes to a local list by
    // reference, so `show` must not return before it has run.
    QTimer::singleShot(50, [&texts] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            for (QAction* action : popup->actions())
                texts << action->text();
            popup->close();
        }
    });
    show();
    return texts;
}

TEST_P(ProfileRecordsTest, MenusListTheActionsOfTheirToolBars)
{
    const bool longitudinal = GetParam() == KV_Modes::LongitudinalProfile;
    QStringList records{q(kCreateInformCaption), q(kDeleteInformCaption)};
    QStringList canvas{q(kZoomPicketsCaption), q(kZoomWindowCaption)};
    if (longitudinal) {
        records << q(kCreateFaultCaption) << q(kDeleteFaultCaption);
        canvas << q(kPickPointCaption);
    } else {
        records << q(kSelectAllInformsCaption);
    }
    // Added after the branch because the lists are compared in order: picking a point stands
    // between the zoom actions and the boreholes, and only in the longitudinal mode.
    canvas << q(kPlaceBoreholesCaption) << q(kDrawGeologyCaption);
    QWidget* parent = window_.window();
    EXPECT_EQ(menuDuring([&] { controller().showRecordMenu(parent, parent->mapToGlobal(QPoint(20, 20))); }),
              records);
    EXPECT_EQ(menuDuring([&] { controller().showTabMenu(parent, parent->mapToGlobal(QPoint(20, 20))); }),
              canvas);
}

TEST(ProfileCrossRecordsTest, TickingAllMarksEveryRecord)
{
    ProfileModeWindow window(*siteWithCaptions(KV_Modes::CrossProfile), KV_Modes::CrossProfile);
    QAction* tickAll = window.action(kSelectAllInformsCaption);
    ASSERT_NE(tickAll, nullptr);
    EXPECT_TRUE(tickAll->isCheckable());
    EXPECT_EQ(window.action(kCreateFaultCaption), nullptr);
    EXPECT_EQ(window.action(kPickPointCaption), nullptr);
    EXPECT_TRUE(chooseAction(window.action(kCreateInformCaption)));
    // The first record needs its name before the second can be created. The second is left
    // unnamed, which doesn't keep it from being ticked.
    window.clickAt(insideOf(*findText(window.project(), KV_Modes::CrossProfile, L"ПК10")));
    EXPECT_TRUE(chooseAction(window.action(kCreateInformCaption)));
    const auto ticks = [&window] {
        std::vector<bool> flags;
        for (const Ref<InformRecord>& record : window.records())
            flags.push_back(record->isFlagSet());
        return flags;
    };
    EXPECT_EQ(ticks(), (std::vector<bool>{false, false}));
    EXPECT_TRUE(chooseAction(tickAll));
    EXPECT_TRUE(tickAll->isChecked());
    EXPECT_EQ(ticks(), (std::vector<bool>{true, true}));
    // The flags of the records are not enough: the list's model must report the second record as
    // checked too, or the user would see an empty box.
    EXPECT_EQ(window.list()->model()->index(1, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    // The same action, now unchecked, takes the ticks off all records again.
    EXPECT_TRUE(chooseAction(tickAll));
    EXPECT_EQ(ticks(), (std::vector<bool>{false, false}));
    // A cross profile has no breaks.
    window.controller().addBreak();
    // The controller is called directly since this mode has no action for it. The call must leave
    // the record without a break.
    EXPECT_TRUE(window.records().back()->getObjects().empty());
}

} // namespace
} // namespace kv::test
