// Binding a profile record to its drawing with the mouse: a grid row waits for a pick, the canvas
// admits only what fits it, a press on the canvas binds the row, the clear button unbinds it, and
// the hint, the readout and the view follow. Real presses on a real canvas of a drawing of texts,
// a scale tick and a ground line in one block.

#include "constants/profile_grid.h"
#include "constants/profile_texts.h"
#include "model/entities/gl_block.h"
#include "model/entities/gl_polyline.h"
#include "model/entities/gl_text.h"
#include "plugins/crossview/modes/section_mode_fixture.h"
#include "plugins/crossview/profiles/profile_items.h"
#include "plugins/crossview/profiles/profile_mode_window.h"
#include "plugins/crossview/profiles/profile_module.h"
#include "support/find_controls.h"
#include "support/window_input.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QOpenGLWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QWheelEvent>

namespace kv::test {
namespace {

// In drawing units. onText() derives its pick point from it, so texts of another height would need
// their own offset.
constexpr float kTextHeight = 8;

/// One block of a profile drawing: picket texts, two scale marks 100 units apart, a vertical tick
/// and a ground line, with the ids a test picks by.
struct ProfileDrawing
{
    Id block = newId();
    Id picketDigits = newId();  // "12"
    Id picketWritten = newId(); // "12+35.40"
    Id picketWords = newId();   // "слева 3м"
    Id scaleLow = newId();      // "0"
    Id scaleHigh = newId();     // "100"
    Id tick = newId();          // from (150, 40) to (150, 140)
    Id ground = newId();
    GLObjectList entities;

    // The ids are ready here, as member initialisers run before the body. Every part is given the
    // block's id, and the block is the only top-level entity, which entity() relies on when it
    // casts the front one.
    ProfileDrawing()
    {
        const SpacePoint black{0, 0, 0};
        const auto text = [&](const Id& id, const wchar_t* value, float x, float y) {
            return makeRef<GLTextDB>(id, value, SpacePoint{x, y, 0}, kTextHeight, black, 0.0f, block);
        };
        GLObjectList parts{text(picketDigits, L"12", 20, 180), text(picketWritten, L"12+35.40", 120, 180),
                           text(picketWords, L"слева 3м", 240, 180), text(scaleLow, L"0", 100, 10),
                           text(scaleHigh, L"100", 200, 10)};
        parts.push_back(makeRef<GLPolyLineDB>(tick, std::vector<SpacePoint>{{150, 40, 0}, {150, 140, 0}},
                                              black, 1.0f, false, LineType::KeepsPattern, block));
        parts.push_back(makeRef<GLPolyLineDB>(
            ground,
            std::vector<SpacePoint>{{10, 60, 0}, {100, 80, 0}, {200, 70, 0}, {300, 90, 0}, {390, 75, 0}},
            black, 1.0f, false, LineType::KeepsPattern, block));
        entities.push_back(makeRef<GLBlockDB>(block, std::move(parts), Id(), L"GLBlockDB"));
    }

    // Returns a reference, so an unknown id throws instead of giving null, and the test fails
    // where the wrong id was asked for.
    GLObjectDB& entity(const Id& id) const
    {
        for (const Ref<GLObjectDB>& part : static_cast<GLBlockDB&>(*entities.front()).getEntities())
            if (part->getId() == id)
                return *part;
        throw std::runtime_error("no such entity");
    }
    /// A point inside the text's box, right of and above its anchor.
    SpacePoint onText(const Id& id) const
    {
        // A third of the height to the right and half of it up: "12", anchored at (20, 180), is
        // picked at about (22.7, 184).
        const SpacePoint at = static_cast<GLTextDB&>(entity(id)).getPosition();
        return {at.x + kTextHeight / 3, at.y + kTextHeight / 2, 0};
    }
};

/// A drawing point where nothing lies.
const SpacePoint kEmptySpot{350, 140, 0};

// A copy of what a row shows, so a state taken before a pick can be compared with the one after
// it.
struct Bound
{
    std::wstring value;
    bool bound;
};

// A missing row gives the value "<no row>" and counts as unbound, so a comparison fails with
// readable text instead of a crash. Bound means that the row's value id is not null, whatever its
// text says.
Bound stateOf(const ProfilePropertyGridItem* row)
{
    return {row ? row->getText().second : L"<no row>", row && !row->getValueId().isNull()};
}

class ProfilePicking : public ::testing::Test
{
protected:
    // Tests call this themselves, since the mode decides which project is built. It can run
    // several times in one test and uses `drawing` as it stands at that moment. The first record
    // is selected at once, so that the grid has rows to click.
    void open(KV_Modes mode = KV_Modes::LongitudinalProfile)
    {
        project_ = profileProject(mode, drawing.entities);
        bench_ = std::make_unique<ProfileModeWindow>(*project_, mode);
        bench_->select(bench_->records().front().get());
    }
    ProfileModeWindow& bench() { return *bench_; }
    ProfileModeController& controller() { return bench_->controller(); }
    void pickAt(const SpacePoint& point, Qt::MouseButton button = Qt::LeftButton)
    {
        bench_->clickAt(point, button);
    }
    /// The drawing's block as the project holds it, its entities marked.
    bool blockSelected() const
    {
        // The drawing may be held as a longitudinal or a cross profile, so both lists are
        // searched. The first part stands for the whole block, and a block found in neither list
        // counts as not selected.
        for (const Ref<GLObjectDB>& top : bench_->project().getProfileEntities())
            if (top->getId() == drawing.block)
                return static_cast<const GLBlockDB&>(*top).getEntities().front()->isSelected();
        for (const Ref<GLObjectDB>& top : bench_->project().getCrossProfileEntities())
            if (top->getId() == drawing.block)
                return static_cast<const GLBlockDB&>(*top).getEntities().front()->isSelected();
        return false;
    }

    ProfileDrawing drawing;

private:
    // Declared before bench_, so that at the end of a test the window is destroyed before the
    // project it was built on.
    Ref<DBProject> project_;
    std::unique_ptr<ProfileModeWindow> bench_;
};

TEST_F(ProfilePicking, APickedPicketTextIsCompletedToAWholePicketAndBindsTheRow)
{
    const struct
    {
        KV_Modes mode;
        // A pointer to member, not an id: the drawing is made anew for each case, with new ids, so
        // an id stored in the table would match nothing.
        Id ProfileDrawing::*text;
        std::wstring value;
    } cases[] = {
        {KV_Modes::LongitudinalProfile, &ProfileDrawing::picketDigits, L"12+00.00"},
        {KV_Modes::LongitudinalProfile, &ProfileDrawing::picketWritten, L"12+35.40"},
        // A cross profile's picket is read out of its caption first.
        {KV_Modes::CrossProfile, &ProfileDrawing::picketWords, L"3+00.00"},
    };
    for (const auto& c : cases) {
        // A new drawing for each case, so that a block marked by the case before cannot satisfy
        // blockSelected().
        drawing = ProfileDrawing();
        open(c.mode);
        bench().clickRow(ProfileRole::StartPicket);
        EXPECT_EQ(controller().getPickState(), ProfilePick::forRows(ProfileRole::StartPicket));
        pickAt(drawing.onText(drawing.*c.text));
        const ProfilePropertyGridItem* row = bench().gridRow(ProfileRole::StartPicket);
        EXPECT_EQ(row->getText().second, c.value);
        // A picket row is bound to the controller's section guid, not to the id of the text that
        // was picked. A typed picket gets the same id, as a later test shows.
        EXPECT_EQ(row->getValueId(), controller().getSectionGuid());
        EXPECT_TRUE(blockSelected());
        // One text is enough for a picket, so the pick ends by itself, unlike a scale, which waits
        // for a second text.
        EXPECT_EQ(controller().getPickState(), ProfilePick{});
    }
}

TEST_F(ProfilePicking, APressThatHitsNothingLeavesTheWaitingRowAndThePickAsTheyWere)
{
    open();
    for (const ProfileRole role :
         {ProfileRole::ReliefBlock, ProfileRole::StartPicket, ProfileRole::StartPicketX,
          ProfileRole::StartElevation, ProfileRole::HorizontalScale}) {
        // Compared with the row's own earlier text, as the roles start from different values: a
        // picket, a coordinate and a scale each have their own.
        const Bound before = stateOf(bench().gridRow(role));
        bench().clickRow(role);
        pickAt(kEmptySpot);
        const Bound after = stateOf(bench().gridRow(role));
        EXPECT_EQ(after.value, before.value) << int(role);
        EXPECT_FALSE(after.bound) << int(role);
        // The row still waits after the miss, so a user can press again without clicking the row a
        // second time.
        EXPECT_EQ(controller().getPickState(), ProfilePick::forRows(role));
    }
}

TEST_F(ProfilePicking, TheReliefRowKeepsThePickedBlockUntilItsClearButtonUnbindsIt)
{
    open();
    bench().clickRow(ProfileRole::ReliefBlock);
    // The line goes from (200, 70) to (300, 90), so half way, at x = 250, it passes y = 80.
    pickAt({250, 80, 0}); // on the ground line between two vertices
    ProfilePropertyGridItem* row = bench().gridRow(ProfileRole::ReliefBlock);
    EXPECT_EQ(row->getText().second, kCurveChosenValue);
    // The press hits the ground line, yet the row keeps the id of the block that holds it.
    EXPECT_EQ(row->getValueId(), drawing.block);
    EXPECT_TRUE(blockSelected());

    bench().pressClear(ProfileRole::ReliefBlock);
    // Looked up again, so that the checks do not rest on a row pointer from before the clear.
    row = bench().gridRow(ProfileRole::ReliefBlock);
    EXPECT_EQ(row->getText().second, kCurveNotChosenValue);
    EXPECT_TRUE(row->getValueId().isNull());
    EXPECT_FALSE(blockSelected());
}

TEST_F(ProfilePicking, AScaleTakesTwoTextsAndItsClearButtonSetsItTo1To100)
{
    open();
    bench().clickRow(ProfileRole::HorizontalScale);
    pickAt(drawing.onText(drawing.scaleLow));
    // One text gives no distance, so the row still shows its starting value and goes on waiting.
    EXPECT_EQ(stateOf(bench().gridRow(ProfileRole::HorizontalScale)).value, L"1:10000");
    EXPECT_EQ(controller().getPickState(), ProfilePick::forRows(ProfileRole::HorizontalScale));

    // Marks 0 and 100 a hundred units apart: a unit a metre, 100 a picket.
    pickAt(drawing.onText(drawing.scaleHigh));
    ProfilePropertyGridItem* row = bench().gridRow(ProfileRole::HorizontalScale);
    EXPECT_EQ(row->getText().second, L"1:1000");
    EXPECT_FALSE(row->getValueId().isNull());
    // The points gathered by the two presses are dropped once the scale is worked out, so a later
    // pick starts from none.
    EXPECT_TRUE(row->getNamedPoints().empty());
    EXPECT_EQ(controller().getPickState(), ProfilePick{});

    bench().pressClear(ProfileRole::HorizontalScale);
    row = bench().gridRow(ProfileRole::HorizontalScale);
    // Clearing does not bring back the 1:10000 the row started with: it writes 1:100 and removes
    // the binding.
    EXPECT_EQ(row->getText().second, L"1:100");
    EXPECT_TRUE(row->getValueId().isNull());
}

TEST_F(ProfilePicking, ACoordinateRowTakesTheEndOfATickUnderThePointer)
{
    open();
    bench().clickRow(ProfileRole::StartElevationY);
    // The upper end of the tick, which runs from (150, 40) to (150, 140). The row is for a Y, so
    // it takes 140 and leaves the 150 aside.
    pickAt({150, 140, 0});
    const ProfilePropertyGridItem* row = bench().gridRow(ProfileRole::StartElevationY);
    EXPECT_EQ(row->getText().second, L"140.00000");
    EXPECT_FALSE(row->getValueId().isNull());

    bench().pressClear(ProfileRole::StartElevationY);
    // The cleared value is written as "0.0", not with the five decimals of a picked coordinate.
    EXPECT_EQ(stateOf(bench().gridRow(ProfileRole::StartElevationY)).value, L"0.0");
    EXPECT_FALSE(stateOf(bench().gridRow(ProfileRole::StartElevationY)).bound);
}

TEST_F(ProfilePicking, WellsArePickedOneByOneUntilTheClearButtonEmptiesTheRow)
{
    open(KV_Modes::CrossProfile);
    controller().placeWells({wellAt(L"1", 60, 100), wellAt(L"2", 260, 100)}, {});
    bench().clickRow(ProfileRole::FaultBoreholes);
    // The third press falls on the first well again. The row still lists "1" and "2" once each, so
    // a repeated pick neither adds a well twice nor takes it out.
    for (const float x : {62.0f, 262.0f, 62.0f})
        pickAt({x, 110, 0});
    ProfilePropertyGridItem* row = bench().gridRow(ProfileRole::FaultBoreholes);
    EXPECT_EQ(row->getLinkedRecords(), (std::vector<std::wstring>{L"1", L"2"}));
    EXPECT_EQ(row->getText().second, kBoreholesChosenValue);
    EXPECT_FALSE(row->getValueId().isNull());
    // Wells have no fixed number, so the row goes on waiting after each of them. The clear button
    // ends the pick as well as emptying the row.
    EXPECT_EQ(controller().getPickState(), ProfilePick::forRows(ProfileRole::FaultBoreholes));

    bench().pressClear(ProfileRole::FaultBoreholes);
    row = bench().gridRow(ProfileRole::FaultBoreholes);
    EXPECT_TRUE(row->getLinkedRecords().empty());
    EXPECT_EQ(row->getText().second, kBoreholesNotChosenValue);
    EXPECT_TRUE(row->getValueId().isNull());
    EXPECT_EQ(controller().getPickState(), ProfilePick{});

    // Placing the wells again frees the views: the hover does not outlive them.
    bench().clickRow(ProfileRole::FaultBoreholes);
    bench().moveTo({62, 110, 0});
    // Asserted, because without a hovered view here the null check after the wells are replaced
    // would prove nothing.
    ASSERT_NE(controller().SectionProfileCommonController::getHoveredView(), nullptr);
    controller().placeWells({wellAt(L"1", 60, 100)}, {});
    EXPECT_EQ(controller().SectionProfileCommonController::getHoveredView(), nullptr);
    // The second well stood here before it was left out of the new placement, so the press must
    // find nothing.
    pickAt({262, 110, 0});
    EXPECT_TRUE(bench().gridRow(ProfileRole::FaultBoreholes)->getLinkedRecords().empty());
}

// The three flags tell the rows apart: relief takes neither texts nor ends, pickets and scales
// take texts, coordinates take the ends of vertical lines. The long polyline is admitted for all
// six roles listed.
TEST_F(ProfilePicking, TheCanvasAdmitsWhatTheWaitingRowTakes)
{
    open();
    const Id ground = drawing.ground;
    const struct
    {
        ProfileRole role;
        bool text;
        bool ends;
        bool polyline;
    } cases[] = {
        {ProfileRole::ReliefBlock, false, false, true},    {ProfileRole::StartPicket, true, false, true},
        {ProfileRole::StartPicketX, false, true, true},    {ProfileRole::EndPicket, true, false, true},
        {ProfileRole::StartElevationY, false, true, true}, {ProfileRole::VerticalScale, true, false, true},
    };
    for (const auto& c : cases) {
        // Made current without a click, as what the canvas admits follows the grid's current row.
        bench().grid()->setCurrentIndex(bench().gridIndex(c.role));
        EXPECT_EQ(controller().checkDrawMode(DrawCheck::Text, {}), c.text) << int(c.role);
        EXPECT_EQ(controller().checkDrawMode(DrawCheck::VerticalEnds, {}), c.ends) << int(c.role);
        EXPECT_EQ(controller().checkDrawMode(DrawCheck::LongPolyline, ground), c.polyline) << int(c.role);
    }
    // Without a current row only the naming of a window picks, and then anything.
    bench().grid()->setCurrentIndex({});
    EXPECT_FALSE(controller().checkDrawMode(DrawCheck::Text, {}));

    // A break's curve must lie in a block that some window has as its relief.
    ProfileItemTree fault = makeFaultItems(L"Сброс: 0");
    controller().setItems(fault.rows);
    // The rows were exchanged beneath the view, so it is reset before an index of the new rows is
    // made current.
    bench().grid()->reset();
    bench().grid()->setCurrentIndex(bench().gridIndex(ProfileRole::FaultCurve));
    // The loop above only made rows current and picked nothing, so no window has a relief yet and
    // the ground line is refused.
    EXPECT_FALSE(controller().checkDrawMode(DrawCheck::LongPolyline, ground));
    InformRecord& window = *bench().project().getProfileInforms().front();
    // Set directly on the window's row, without a pick, so that the relief binding is the one
    // thing that changes between the two checks.
    findProfileRow(window.getRows(), ProfileRole::ReliefBlock)->setValueId(drawing.block);
    EXPECT_TRUE(controller().checkDrawMode(DrawCheck::LongPolyline, ground));
}

TEST_F(ProfilePicking, TheRightButtonConfirmsThePickAndEndsItWhileEscapeEndsItAlone)
{
    open();
    bench().clickRow(ProfileRole::StartPicket);
    pickAt(drawing.onText(drawing.picketWritten), Qt::RightButton);
    EXPECT_EQ(stateOf(bench().gridRow(ProfileRole::StartPicket)).value, L"12+35.40");
    EXPECT_EQ(controller().getPickState(), ProfilePick{});

    bench().clickRow(ProfileRole::EndPicket);
    // The hint is looked for only after the pointer has moved over the canvas with a row waiting.
    bench().moveTo(drawing.onText(drawing.picketDigits));
    auto* hint = bench().canvas()->findChild<ProfileInformWidget*>();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text().toStdWString(), profileHintText(int(ProfileRole::EndPicket)));
    saveScreenshot(bench().canvas()->window(), QStringLiteral("profile_pick_hint"));
    // Escape is handled on the release of the key. The event goes straight to the controller, so
    // the test does not depend on which widget has the focus.
    QKeyEvent escape(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    controller().keyReleaseEvent(&escape);
    EXPECT_EQ(controller().getPickState(), ProfilePick{});
    EXPECT_FALSE(hint->isVisible());
    // The pointer was over the text "12" when Escape came, yet the row keeps the zero picket:
    // hovering alone writes nothing.
    EXPECT_EQ(stateOf(bench().gridRow(ProfileRole::EndPicket)).value, kZeroPicketText);
}

TEST_F(ProfilePicking, ATypedPicketCountsAsBoundAndATypedMarkDoesNot)
{
    open();
    controller().setItemValue(bench().gridIndex(ProfileRole::StartPicket), L"5+20.00");
    // The decimal comma is kept as typed: the row shows "120,5", not a number written out anew.
    controller().setItemValue(bench().gridIndex(ProfileRole::StartElevation), L"120,5");
    EXPECT_EQ(bench().gridRow(ProfileRole::StartPicket)->getValueId(), controller().getSectionGuid());
    EXPECT_TRUE(bench().gridRow(ProfileRole::StartElevation)->getValueId().isNull());
    EXPECT_EQ(stateOf(bench().gridRow(ProfileRole::StartElevation)).value, L"120,5");
}

TEST_F(ProfilePicking, TheScaleListsFollowTheModeAndAChoiceSetsOnlyTheValue)
{
    open();
    const QModelIndex vertical = bench().gridIndex(ProfileRole::VerticalScale);
    EXPECT_EQ(controller().getEditorChoices(vertical),
              QStringList({"1:10", "1:50", "1:100", "1:200", "1:500", "1:1000", "1:2000"}));
    EXPECT_TRUE(controller().getEditorChoices(bench().gridIndex(ProfileRole::StartPicket)).isEmpty());
    // Positions count from 0, so 4 is the fifth entry, 1:500.
    controller().choiceActivated(vertical, 4);
    EXPECT_EQ(stateOf(bench().gridRow(ProfileRole::VerticalScale)).value, L"1:500");
    // The list has seven entries, 0 to 6, so 7 lies just past its end. The value is then the bare
    // "1:" with no number after it, and the row stays unbound.
    controller().choiceActivated(vertical, 7);
    EXPECT_EQ(stateOf(bench().gridRow(ProfileRole::VerticalScale)).value, L"1:");
    EXPECT_FALSE(stateOf(bench().gridRow(ProfileRole::VerticalScale)).bound);
}

TEST_F(ProfilePicking, TheReadoutShowsThePicketUnderThePointerOrWhyItCannot)
{
    open();
    QAction* readout = bench().action(kPickPointCaption);
    ASSERT_NE(readout, nullptr);
    EXPECT_TRUE(chooseAction(readout));
    // The readout is a pick state of its own, started by the action and not by a grid row.
    EXPECT_EQ(controller().getPickState(), ProfilePick::readout());
    // The record is not filled in: the reader says what it lacks and the readout ends.
    const QStringList messages = messagesDuring([&] { bench().moveTo(kEmptySpot); });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(controller().getPickState(), ProfilePick{});
}

TEST_F(ProfilePicking, AFitShowsTheWholeDrawingThoughItIsWiderThanTheCanvas)
{
    open();
    controller().zoomToExtents();
    const QRect canvas(0, 0, ProfileModeWindow::kWidth, ProfileModeWindow::kHeight);
    // The outermost points of the drawing: the ground line runs from x = 10 to 390, the scale
    // texts stand at y = 10, and the upper texts reach 180 plus their height of 8, which is 188.
    for (const SpacePoint& corner : {SpacePoint{10, 10, 0}, SpacePoint{390, 188, 0}})
        EXPECT_TRUE(canvas.contains(bench().pixelOf(corner))) << corner.x << ", " << corner.y;
}

TEST_F(ProfilePicking, TheWheelStepIsKeptInTheProjectAndAFitStartsItAgainInMemoryOnly)
{
    open();
    // Turns the wheel over the middle of the canvas, handing the event to the controller directly.
    // A delta of 120 is one notch.
    const auto wheel = [&](int delta) {
        const QPointF at(QPoint(ProfileModeWindow::kWidth / 2, ProfileModeWindow::kHeight / 2));
        QWheelEvent event(at, bench().canvas()->mapToGlobal(at.toPoint()), {}, {0, delta}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        controller().wheelEvent(&event);
    };
    wheel(120);
    wheel(120);
    // Each notch forward counts one down, so two of them make -2.
    EXPECT_EQ(bench().project().getProfileZoom(), -2);
    controller().zoomToExtents();
    EXPECT_EQ(bench().project().getProfileZoom(), -2);
    // One notch back gives 1, not -1: the fit had set the step in memory to 0 while the project
    // still held -2, and the project takes the new step only now.
    wheel(-120);
    EXPECT_EQ(bench().project().getProfileZoom(), 1);

    bench().moveTo({20, 20, 0});
    // After a move of the pointer the project holds the same view rectangle as the controller.
    EXPECT_EQ(bench().project().getProfileViewRect(), *controller().getViewRect());
}

// The record grid of the real module: the row the keys make current waits for the pick, its hint
// names it, and the pick binds it. A row without a pick of its own ends the pick. The same in both
// profiles: after the start picket's two rows and the next caption comes the end picket of a window
// and the lowest mark of a cross profile, each of which takes a text.
class PickByKeys : public ::testing::TestWithParam<KV_Modes>
{};

// Walks the grid with the Down key from the start picket to the next row that takes a text,
// checking the hint at each step, then picks. It uses the module in the main window, not the bench
// of the tests above, so keys and presses pass through the real widgets.
TEST_P(PickByKeys, ThePickAndItsHintFollowTheRowTheKeysMakeCurrent)
{
    const KV_Modes mode = GetParam();
    const bool cross = mode == KV_Modes::CrossProfile;
    const ProfileDrawing drawing;
    const Ref<DBProject> project = profileProject(mode, drawing.entities);
    // Set before the module is built, as only this object type has the profile tabs.
    project->setTypeObject(kRoadObjectType);
    ProfileModule module(*project);
    ASSERT_TRUE(module.opened());
    module.show(mode);
    module.clickRecord(mode, 0);
    QTreeView* grid = module.grid(mode);
    QOpenGLWidget* canvas = module.canvas(mode);
    // The drawing's texts stand some tens of pixels high on the canvas fitted to the drawing.
    const SpacePoint text = drawing.onText(drawing.picketDigits);
    // The hint of the module the main window loaded, a class of its own copy of the sources.
    const auto hint = [canvas]() -> QWidget* {
        for (QWidget* child : canvas->findChildren<QWidget*>())
            if (child->inherits("kv::ProfileInformWidget"))
                return child;
        return nullptr;
    };
    // The hint is looked up on each call, and all must hold: it exists, is visible and carries the
    // text of the role. A missing hint counts as not shown instead of crashing.
    const auto hintShows = [&hint](ProfileRole role) {
        const QLabel* label = hint() ? hint()->findChild<QLabel*>() : nullptr;
        return label && hint()->isVisible() && label->text().toStdWString() == profileHintText(int(role));
    };
    // Child 0 is the first row under the caption. The second, the picket's X, is where the first
    // Down leads.
    const QModelIndex start = module.gridRow(mode, QString::fromStdWString(kStartPicketCaption), 0);
    const QModelIndex target = cross ? module.gridRow(mode, QString::fromStdWString(kMinimumMarkCaption), 0)
                                     : module.gridRow(mode, QString::fromStdWString(kEndPicketCaption), 0);
    ASSERT_TRUE(start.isValid() && target.isValid());

    module.clickRow(mode, start);
    module.cursor().move(canvas, module.cursor().pixelOf(canvas, text.x, text.y));
    ASSERT_NE(hint(), nullptr);
    EXPECT_TRUE(hintShows(ProfileRole::StartPicket));
    const auto down = [&] {
        EXPECT_TRUE(test::key(grid, Qt::Key_Down));
        QApplication::processEvents();
    };
    down();
    EXPECT_TRUE(hintShows(ProfileRole::StartPicketX)) << "the hint names the row the keys made current";
    saveScreenshot(module.widget()->window(), QStringLiteral("profile_pick_follows_keys_") +
                                                  QString::fromStdString(profileModeName({mode, 0})));
    down(); // the caption of the next rows, which takes no pick
    EXPECT_FALSE(hint()->isVisible());
    down();
    // Asserted, as the checks after it make sense only when the keys have arrived at the row found
    // by its caption.
    ASSERT_EQ(grid->currentIndex(), target);
    const ProfileRole targetRole = cross ? ProfileRole::StartElevation : ProfileRole::EndPicket;
    // The hint was hidden on the caption row, so the pointer moves over the text again before the
    // hint is checked.
    module.cursor().move(canvas, module.cursor().pixelOf(canvas, text.x, text.y));
    EXPECT_TRUE(hintShows(targetRole));

    module.pickAt(mode, text.x, text.y);
    // The same text "12" is read by the rule of the row: a mark keeps "12", while a picket is
    // completed to "12+00.00".
    EXPECT_EQ(target.siblingAtColumn(1).data().toString(),
              cross ? QStringLiteral("12") : QStringLiteral("12+00.00"));
    // The start picket was clicked first but is no longer current, so the pick must leave it at
    // zero.
    EXPECT_EQ(start.siblingAtColumn(1).data().toString(), QString::fromStdWString(kZeroPicketText));
    EXPECT_FALSE(hint()->isVisible());
}

// The walk runs once for each profile, and profileModeName puts the mode into the test's name, as
// it does for the screenshot above.
INSTANTIATE_TEST_SUITE_P(BothProfiles, PickByKeys,
                         ::testing::Values(KV_Modes::LongitudinalProfile, KV_Modes::CrossProfile),
                         profileModeName);

} // namespace
} // namespace kv::test
