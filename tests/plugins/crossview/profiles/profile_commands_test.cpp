// The undoable edits of the profile records and drawings: adding and deleting records and breaks,
// exchanging the loaded drawing, each undone and redone through the host's history, also after the
// module was closed and opened again.

#include "constants/profile_texts.h"
#include "model/entities/gl_block.h"
#include "model/host/ikv_undo_redo.h"
#include "plugins/crossview/modes/section_mode_fixture.h"
#include "plugins/crossview/profiles/profile_commands.h"
#include "plugins/crossview/profiles/profile_mode_window.h"
#include "support/find_controls.h"

#include <gtest/gtest.h>

#include <QAction>

namespace kv::test {
namespace {

using Rows = std::vector<std::wstring>;

const std::vector<std::wstring> kCaptions{L"ПК1", L"ПК2", L"ПК3"};

// Makes a site with one borehole and a drawing of one text block, its three captions placed at y
// 10, 40 and 70 so that a click can tell them apart. The drawing and its file name go to the
// project fields of the given mode.
Ref<DBProject> siteWithCaptions(KV_Modes mode)
{
    Ref<DBProject> site = makeSite({{L"1", ExcavationKind::Borehole, 0, 0}});
    std::vector<std::pair<std::wstring, SpacePoint>> texts;
    for (std::size_t i = 0; i < kCaptions.size(); ++i)
        texts.push_back({kCaptions[i], {10, 10 + 30 * float(i), 0}});
    const GLObjectList drawing{textBlock(texts)};
    if (mode == KV_Modes::CrossProfile) {
        site->setCrossProfileEntities(drawing);
        site->setCrossProfileFile(L"Поперечники.dxf");
    } else {
        site->setProfileEntities(drawing);
        site->setProfileFile(L"Профиль.dxf");
    }
    return site;
}

// Runs each test in both profile modes. The site is declared before the window because members are
// built in that order and the window is constructed from the site.
class ProfileCommandsTest : public testing::TestWithParam<KV_Modes>
{
protected:
    ProfileCommandsTest() : site_(siteWithCaptions(GetParam())), window_(*site_, GetParam()) {}

    ProfileModeController& controller() { return window_.controller(); }
    const ProfileModeTraits& traits()
    {
        return GetParam() == KV_Modes::CrossProfile ? kCrossProfileTraits : kLongitudinalProfileTraits;
    }
    IDBProject& project() { return window_.project(); }
    /// Adds a record and names it with the caption.
    InformRecord& addNamed(const std::wstring& caption)
    {
        EXPECT_TRUE(chooseAction(window_.action(kCreateInformCaption)));
        window_.clickAt(centreOf(caption));
        // The click after the action gives the new record its name. An added record goes to the
        // end of the list, which is why the last one is returned.
        return *window_.records().back();
    }
    // A point on the caption's text, offset from its position by 0.5 in x and 1.2 in y: a text at
    // (10, 10) is clicked at (10.5, 11.2). A missing caption is recorded as a failure and yields
    // the default point, since ASSERT cannot be used in a function that returns a value.
    SpacePoint centreOf(const std::wstring& caption)
    {
        const GLTextDB* text = findText(project(), GetParam(), caption);
        EXPECT_NE(text, nullptr);
        return text ? SpacePoint{text->getPosition().x + 0.5f, text->getPosition().y + 1.2f, 0}
                    : SpacePoint{};
    }
    bool enabled(const std::wstring& caption) { return window_.action(caption)->isEnabled(); }
    InformRecord* current() { return controller().currentRecord(); }

    Ref<DBProject> site_;
    ProfileModeWindow window_;
};

TEST_P(ProfileCommandsTest, UndoingTheOnlyAdditionShowsTheDefaultTree)
{
    EXPECT_TRUE(chooseAction(window_.action(kCreateInformCaption)));
    ASSERT_EQ(window_.records().size(), 1u);
    // Holding the record across the undo lets the later checks tell that redo brings back this
    // very object and not a new one with equal rows.
    const Ref<InformRecord> added = window_.records().front();
    EXPECT_EQ(current(), added.get());
    EXPECT_EQ(controller().getItems(), added->getRows());

    window_.undo();
    EXPECT_TRUE(window_.records().empty());
    EXPECT_TRUE(window_.listRows().empty());
    EXPECT_EQ(controller().getItems(), controller().getDefaultItems());
    EXPECT_EQ(current(), nullptr);
    EXPECT_FALSE(enabled(kDeleteInformCaption));

    window_.redo();
    ASSERT_EQ(window_.records().size(), 1u);
    EXPECT_EQ(window_.records().front(), added);
    EXPECT_EQ(current(), added.get());
    EXPECT_EQ(controller().getItems(), added->getRows());
    EXPECT_TRUE(enabled(kDeleteInformCaption));
}

TEST_P(ProfileCommandsTest, UndoneDeletionReturnsToItsPlace)
{
    for (const std::wstring& caption : kCaptions)
        addNamed(caption);
    ASSERT_EQ(window_.listRows(), kCaptions);
    // The middle record is deleted because one merely appended on undo would give ПК1, ПК3, ПК2;
    // only reinsertion at index 1 restores the caption order.
    InformRecord* middle = window_.records()[1].get();
    window_.select(middle);
    messagesDuring([this] { EXPECT_TRUE(chooseAction(window_.action(kDeleteInformCaption))); },
                   QMessageBox::Yes);
    EXPECT_EQ(window_.listRows(), (Rows{L"ПК1", L"ПК3"}));

    window_.undo();
    EXPECT_EQ(window_.listRows(), kCaptions);
    EXPECT_EQ(window_.records()[1].get(), middle);
    // The record that came back is the selected one, and the actions offer what it allows.
    EXPECT_EQ(current(), middle);
    EXPECT_EQ(controller().getItems(), middle->getRows());
    EXPECT_TRUE(enabled(kDeleteInformCaption));

    window_.redo();
    EXPECT_EQ(window_.listRows(), (Rows{L"ПК1", L"ПК3"}));
}

TEST_P(ProfileCommandsTest, DeletingTheLastRecordLeavesNothingToDelete)
{
    addNamed(L"ПК1");
    window_.select(window_.records().front().get());
    messagesDuring([this] { EXPECT_TRUE(chooseAction(window_.action(kDeleteInformCaption))); },
                   QMessageBox::Yes);
    EXPECT_TRUE(window_.records().empty());
    EXPECT_EQ(controller().getItems(), controller().getDefaultItems());
    EXPECT_FALSE(enabled(kDeleteInformCaption));
    // The third action depends on the mode: selecting all records in the cross profile, adding a
    // break in the longitudinal one. Neither has anything to work on once the list is empty, while
    // creating stays possible.
    EXPECT_FALSE(
        enabled(GetParam() == KV_Modes::CrossProfile ? kSelectAllInformsCaption : kCreateFaultCaption));
    EXPECT_TRUE(enabled(kCreateInformCaption));
}

TEST_P(ProfileCommandsTest, CommandsOutliveTheModule)
{
    addNamed(L"ПК1");
    addNamed(L"ПК2");
    // Between close and open the undo runs with no module, so the command must change the project
    // alone; the reopened list then shows what the project holds.
    window_.close();
    window_.undo(); // the naming is no edit: this undoes the second addition
    EXPECT_EQ(window_.records().size(), 1u);

    window_.open();
    EXPECT_EQ(window_.listRows(), Rows{L"ПК1"});
    // The redone record is listed as ПК2 without another click: the name stays on the record while
    // it is out of the project.
    window_.redo();
    EXPECT_EQ(window_.listRows(), (Rows{L"ПК1", L"ПК2"}));
    EXPECT_EQ(current(), window_.records().back().get());
    window_.undo();
    window_.undo();
    EXPECT_TRUE(window_.listRows().empty());
    EXPECT_EQ(controller().getItems(), controller().getDefaultItems());
}

TEST_P(ProfileCommandsTest, ExchangingTheDrawingKeepsWhatComesBack)
{
    addNamed(L"ПК1");
    const InformRecordList records = window_.records();
    const GLObjectList oldEntities = (project().*traits().entities)();
    const std::wstring oldPath = (project().*traits().file)();
    // A rectangle with known values is set first, so that the view restored by undo can be told
    // from the new one.
    const PlaneRect oldRect(1, 2, 30, 40);
    (project().*traits().setViewRect)(oldRect);

    SwapProfileModelCommand::Drawing next{
        {textBlock({{L"ПК9", {5, 5, 0}}})}, L"Новый.dxf", PlaneRect(5, 6, 70, 80)};
    // Copied before next is moved into the command below; afterwards next must not be relied on.
    const GLObjectList newEntities = next.entities;
    IKelvoraController& central = window_.shell().fixture().controller();
    // Execute performs the exchange at once and enters it in the history. Neither Drawing is given
    // the records here, yet undo has to bring them back, so the command must keep them itself.
    central.getUndoRedo()->execute(
        central.getViewState(),
        makeRef<SwapProfileModelCommand>(traits(), &project(),
                                         SwapProfileModelCommand::Drawing{oldEntities, oldPath, oldRect},
                                         std::move(next)));
    EXPECT_TRUE(window_.records().empty());
    EXPECT_TRUE(window_.listRows().empty());
    EXPECT_EQ((project().*traits().entities)(), newEntities);
    EXPECT_EQ((project().*traits().file)(), L"Новый.dxf");
    EXPECT_EQ((project().*traits().viewRect)(), PlaneRect(5, 6, 70, 80));
    EXPECT_EQ(controller().getItems(), controller().getDefaultItems());

    window_.undo();
    EXPECT_EQ(window_.records(), records);
    EXPECT_EQ(window_.listRows(), Rows{L"ПК1"});
    EXPECT_EQ((project().*traits().entities)(), oldEntities);
    EXPECT_EQ((project().*traits().file)(), oldPath);
    EXPECT_EQ((project().*traits().viewRect)(), oldRect);

    // Closed, the module leaves the exchange to the project.
    window_.close();
    window_.redo();
    EXPECT_TRUE(window_.records().empty());
    EXPECT_EQ((project().*traits().file)(), L"Новый.dxf");
    window_.undo();
    EXPECT_EQ(window_.records(), records);
}

INSTANTIATE_TEST_SUITE_P(BothModes, ProfileCommandsTest,
                         testing::Values(KV_Modes::LongitudinalProfile, KV_Modes::CrossProfile),
                         profileModeName);

class ProfileBreakCommandsTest : public testing::Test
{
protected:
    ProfileBreakCommandsTest()
        : site_(siteWithCaptions(KV_Modes::LongitudinalProfile)), window_(*site_, kMode)
    {}
    static constexpr KV_Modes kMode = KV_Modes::LongitudinalProfile;

    /// A window named by the caption, with its breaks. The last window is selected first, as a
    /// selected break offers no new window.
    InformRecord& windowWithBreaks(int count, const std::wstring& caption = kCaptions.front())
    {
        if (!window_.records().empty())
            window_.select(window_.records().back().get());
        EXPECT_TRUE(chooseAction(window_.action(kCreateInformCaption)));
        const GLTextDB* text = findText(window_.project(), kMode, caption);
        window_.clickAt({text->getPosition().x + 0.5f, text->getPosition().y + 1.2f, 0});
        InformRecord& window = *window_.records().back();
        // The window is selected again before each addition, so that every break goes under it
        // whatever the last step left current.
        for (int i = 0; i < count; ++i) {
            window_.select(&window);
            EXPECT_TRUE(chooseAction(window_.action(kCreateFaultCaption)));
        }
        return window;
    }

    Ref<DBProject> site_;
    ProfileModeWindow window_;
};

// A break's number follows its position in the window. Of 0, 1 and 2 the first is deleted, so the
// former 1 and 2 are listed as 0 and 1; undo puts the break back at index 0 and the others return
// to 1 and 2.
TEST_F(ProfileBreakCommandsTest, UndoneBreakDeletionReturnsWithItsNumber)
{
    InformRecord& window = windowWithBreaks(3);
    const InformRecordList before = window.getObjects();
    window_.select(before.front().get());
    messagesDuring([this] { EXPECT_TRUE(chooseAction(window_.action(kDeleteFaultCaption))); },
                   QMessageBox::Yes);
    EXPECT_EQ(window_.listRows(), (Rows{L"ПК1", L"  Сброс: 0", L"  Сброс: 1"}));
    EXPECT_EQ(window.getObjects()[0], before[1]);

    window_.undo();
    EXPECT_EQ(window.getObjects(), before);
    EXPECT_EQ(window_.listRows(), (Rows{L"ПК1", L"  Сброс: 0", L"  Сброс: 1", L"  Сброс: 2"}));
    EXPECT_EQ(window_.controller().currentRecord(), before.front().get());
    EXPECT_TRUE(window_.action(kDeleteFaultCaption)->isEnabled());
    EXPECT_EQ(window_.controller().getItems(), before.front()->getRows());
    EXPECT_EQ(before.front()->getRows().front()->getText().second, L"Сброс: 0");

    window_.redo();
    EXPECT_EQ(window.getObjects().size(), 2u);
    EXPECT_EQ(before[2]->getName(), L"Сброс: 1");
}

// Two breaks are added and one is undone. The selection must move from the vanished break to its
// window, which is what makes adding possible and deleting not.
TEST_F(ProfileBreakCommandsTest, UndoingABreakAdditionSelectsItsWindow)
{
    InformRecord& window = windowWithBreaks(2);
    window_.undo();
    EXPECT_EQ(window.getObjects().size(), 1u);
    EXPECT_EQ(window_.controller().currentRecord(), &window);
    EXPECT_TRUE(window_.action(kCreateFaultCaption)->isEnabled());
    EXPECT_FALSE(window_.action(kDeleteFaultCaption)->isEnabled());
    window_.redo();
    EXPECT_EQ(window_.listRows(), (Rows{L"ПК1", L"  Сброс: 0", L"  Сброс: 1"}));
}

TEST_F(ProfileBreakCommandsTest, ABreakMarksItsOwnWells)
{
    // Each window's first break is "Сброс: 0"; the wells it marks are those bound to it.
    InformRecord& first = windowWithBreaks(1, L"ПК1");
    InformRecord& second = windowWithBreaks(1, L"ПК2");
    // Binds a well by name to the window's first break, writing straight to the record's row, so
    // the undo at the end of the test meets the deletion and not this binding.
    const auto bind = [](const InformRecord& window, const std::wstring& well) {
        findProfileRow(window.getObjects().front()->getRows(), ProfileRole::FaultBoreholes)
            ->setLinkedRecords({well});
    };
    bind(first, L"1");
    bind(second, L"2");
    ProfileModeController& controller = window_.controller();
    controller.placeWells({wellAt(L"1", 20, 20), wellAt(L"2", 60, 20)}, {});
    // Reads the wells from the controller on each call, in their order there, so the first flag is
    // for well 1 and the second for well 2.
    const auto picked = [&controller] {
        std::vector<bool> states;
        for (const Ref<GLWellDB>& well : controller.getWells())
            states.push_back(well->isAnyPicked());
        return states;
    };

    const Ref<InformRecord> fault = second.getObjects().front();
    // Both breaks carry the same name, so a lookup by name could mark well 1 or both; {false,
    // true} comes out only if the selected break itself decides.
    window_.select(fault.get());
    EXPECT_EQ(picked(), (std::vector<bool>{false, true}));
    messagesDuring([this] { EXPECT_TRUE(chooseAction(window_.action(kDeleteFaultCaption))); },
                   QMessageBox::Yes);
    // Deletion must also drop the mark of the break that is gone, or its well would stay picked
    // with no break to explain it.
    EXPECT_EQ(picked(), (std::vector<bool>{false, false}));
    EXPECT_FALSE(controller.getWells().back()->isAnySelected());

    // Undo makes the break current again, and its well's mark has to return with it.
    window_.undo();
    EXPECT_EQ(controller.currentRecord(), fault.get());
    EXPECT_EQ(picked(), (std::vector<bool>{false, true}));
}

} // namespace
} // namespace kv::test
