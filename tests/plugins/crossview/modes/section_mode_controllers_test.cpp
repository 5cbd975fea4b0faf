// The two mode controllers as twins: where each keeps its plan's view in the project, its labels,
// its background and its tool bar.

#include "constants/section_texts.h"
#include "model/host/isettings.h"
#include "plugins/crossview/modes/section_mode_fixture.h"
#include "support/window_input.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QToolBar>
#include <QWheelEvent>

namespace kv::test {
namespace {

// Both points take the default mouth elevation "100" and the two default layers of makeSite, so
// they differ only in name and plan position.
Ref<DBProject> twoBoreholes()
{
    return makeSite({{L"1", ExcavationKind::Borehole, 10, 10}, {L"2", ExcavationKind::Borehole, 40, 20}});
}

/// The two modes and where the project keeps the view of each.
struct ModeCase
{
    KV_Modes mode;
    // Member pointers of the interface let one loop body serve both modes. The operator .* binds
    // weaker than a call, hence the parentheses around `object.*pointer` wherever these are used.
    const PlaneRect& (IDBProject::*viewRect)() const;
    void (IDBProject::*setViewRect)(const PlaneRect&);
    const int& (IDBProject::*zoom)() const;
    // Added to the top right corner of the anchor to give the position of the build target label.
    QPoint labelOffset;
};

// The order counts: a test below takes the opposite mode by index, with Section at 0 and
// TerrainSection at 1.
const ModeCase kModes[] = {
    {KV_Modes::Section,
     &IDBProject::getSectionViewRect,
     &IDBProject::setSectionViewRect,
     &IDBProject::getSectionZoom,
     {-285, -10}},
    {KV_Modes::TerrainSection,
     &IDBProject::getTerrainSectionViewRect,
     &IDBProject::setTerrainSectionViewRect,
     &IDBProject::getTerrainSectionZoom,
     {-275, 0}},
};

// Gives a controller without a canvas, so the view it reports is not the work of a resize, a
// refresh or a fit.
std::unique_ptr<SectionController> makeController(IKelvoraController* central, KV_Modes mode)
{
    if (mode == KV_Modes::TerrainSection)
        return std::make_unique<SectionDmmController>(central);
    return std::make_unique<SectionController>(central);
}

TEST(SectionModes, AStoredViewIsRestoredOnlyWhenAllItsNumbersArePositive)
{
    for (const ModeCase& c : kModes) {
        Ref<DBProject> site = twoBoreholes();
        SectionModeWindow window(*site);
        IKelvoraController* central = &window.shell().fixture().controller();
        (window.project().*c.setViewRect)({10, 0, 100, 50});
        // One number that is not positive refuses the whole rectangle: here only the second is 0.
        EXPECT_NE(*makeController(central, c.mode)->getViewRect(), (PlaneRect{10, 0, 100, 50}))
            << int(c.mode);
        (window.project().*c.setViewRect)({10, 20, 100, 50});
        // A new controller is made after each store, because the one above was created while the
        // project held the refused rectangle.
        const auto restored = makeController(central, c.mode);
        EXPECT_EQ(*restored->getViewRect(), (PlaneRect{10, 20, 100, 50})) << int(c.mode);
        // The last two numbers are a size and not a second corner: {10, 20, 100, 50} gives 100 by
        // 50, where corners would give 90 by 30.
        EXPECT_EQ(restored->getViewSize(), (PlanePoint{100, 50})) << int(c.mode);
    }
}

TEST(SectionModes, EachModeKeepsItsPlansViewInTheProjectAndAFitResetsOnlyTheZoomInMemory)
{
    for (const ModeCase& c : kModes) {
        SectionModeWindow window(*twoBoreholes(), c.mode);
        const ModeCase& other = c.mode == KV_Modes::Section ? kModes[1] : kModes[0];
        // Copied by value on purpose. The getter returns a reference into the project, and a
        // reference kept here would be compared with itself below and always match.
        const PlaneRect otherView = (window.project().*other.viewRect)();

        const QPoint at(200, 150);
        // From a pixel aside: the pointer rests at `at` from the mode before, and a move to where it
        // already is reaches no widget.
        EXPECT_TRUE(moveTo(window.canvas(), at + QPoint(1, 0)));
        EXPECT_TRUE(moveTo(window.canvas(), at));
        EXPECT_EQ((window.project().*c.viewRect)(), *window.controller().getViewRect()) << int(c.mode);
        EXPECT_EQ((window.project().*other.viewRect)(), otherView) << "the other mode's view stays";

        // The angle delta counts eighths of a degree, so -120 is one 15 degree notch of an
        // ordinary wheel, turned towards the user. It has to bring the step to 1 in both modes.
        QWheelEvent wheel(QPointF(at), QPointF(window.canvas()->mapToGlobal(at)), {}, {0, -120}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        window.controller().wheelEvent(&wheel);
        EXPECT_EQ((window.project().*c.zoom)(), 1) << int(c.mode);
        EXPECT_EQ(window.controller().getZoomStep(), 1);

        // The zoom step lives in two places, the controller and the project. The fit sets the
        // first back to 0, so from here on the two differ by design.
        window.controller().fitView();
        EXPECT_EQ(window.controller().getZoomStep(), 0);
        EXPECT_EQ((window.project().*c.zoom)(), 1) << "the project keeps the last wheel step";
    }
}

TEST(SectionModes, TheLabelsTellThePlacementAndTheBuildTargetWhereEachModeShowsThem)
{
    for (const ModeCase& c : kModes) {
        SectionModeWindow window(*twoBoreholes(), c.mode);
        SectionController& controller = window.controller();
        // The anchor and the label are children of the window but live on the stack. Declared
        // after it, they are destroyed first and take themselves off its child list, so the parent
        // never deletes them.
        QWidget anchor(window.window());
        anchor.setGeometry(10, 20, 600, 300);
        QLabel target(window.window());
        // The place and update calls take no arguments, so the anchor and the label must be handed
        // over before them.
        controller.setLabelAnchor(&anchor);
        controller.showBuildTargetLabel(&target);
        controller.placeBuildTargetLabel();
        controller.updateBuildTargetLabel();
        // QRect counts its right edge as left + width - 1, so the anchor's top right corner is
        // (609, 20). The label then stands at (324, 10) in the Section mode and at (334, 20) in
        // the TerrainSection mode.
        EXPECT_EQ(target.pos(), anchor.geometry().topRight() + c.labelOffset) << int(c.mode);
        EXPECT_EQ(target.size(), QSize(500, 60));
        EXPECT_EQ(target.text(), QStringLiteral("Формирование разрезов:  CAD"));
        window.settings().set(kIsSectionEditorActivated, true);
        // The text is read from the setting during this call, so the update is repeated after the
        // flag changes.
        controller.updateBuildTargetLabel();
        EXPECT_EQ(target.text(), QStringLiteral("Формирование разрезов:  Редактор"));
        // The first text check of each round expects the flag to be off.
        window.settings().set(kIsSectionEditorActivated, false);
    }

    SectionModeWindow window(*twoBoreholes());
    QLabel placement;
    window.controller().setPlacementLabel(&placement);
    // Mode 1 goes first and 0 second, so both texts have to come from a call and neither can be
    // left over from the other.
    window.controller().setLocationMode(1);
    EXPECT_EQ(placement.text(), QStringLiteral("Схематическое расположение выработок"));
    window.controller().setLocationMode(0);
    EXPECT_EQ(placement.text(), QStringLiteral("Плановое расположение выработок"));
}

TEST(SectionModes, TheBackgroundIsBlackUntilTheSettingsChooseAColour)
{
    SectionModeWindow window(*twoBoreholes());
    window.settings().set(kBackgroundSection, 1);
    window.settings().set(kChooseBackgroundSectionColor, 51, 102, 255);
    // The colour stays in the settings while the switch returns to 0. Black must therefore follow
    // from the switch and not from a missing colour.
    window.settings().set(kBackgroundSection, 0);
    window.controller().applyBackground();
    EXPECT_EQ(window.controller().getBackgroundColor(), (SpacePoint{0, 0, 0}));

    window.settings().set(kBackgroundSection, 1);
    window.settings().set(kChooseBackgroundSectionColor, 51, 102, 255);
    window.controller().applyBackground();
    // Each channel is divided by 255: 51 gives 0.2, 102 gives 0.4 and 255 gives 1.
    EXPECT_EQ(window.controller().getBackgroundColor(), (SpacePoint{0.2f, 0.4f, 1.0f}));
}

TEST(SectionModes, TheTerrainModeAddsItsReliefSwitchToTheToolBar)
{
    for (const ModeCase& c : kModes) {
        SectionModeWindow window(*twoBoreholes(), c.mode);
        QToolBar bar;
        window.controller().createToolBarActions(&bar);
        QStringList texts;
        for (const QAction* action : bar.actions()) {
            texts << action->text();
            EXPECT_FALSE(action->icon().isNull()) << action->text().toStdString();
        }
        QStringList expected{QStringLiteral("Зуммирование до границ модели"),
                             QStringLiteral("Зуммирование рамкой")};
        if (c.mode == KV_Modes::TerrainSection)
            expected << QStringLiteral("Показать рельеф");
        // The whole list is compared, which fixes the order of the actions as well as their
        // presence.
        EXPECT_EQ(texts, expected);
        EXPECT_EQ(bar.iconSize(), QSize(16, 16));
        if (c.mode != KV_Modes::TerrainSection)
            continue;
        // The cast holds because the fixture creates a SectionDmmController for exactly this mode,
        // and the other mode has left the round above.
        auto& terrain = static_cast<SectionDmmController&>(window.controller());
        // The relief switch is the last action, as the expected list shows.
        QAction* relief = bar.actions().back();
        EXPECT_TRUE(relief->isCheckable());
        EXPECT_FALSE(terrain.isReliefShown());
        // Triggering a checkable action flips its state, so the first call turns the relief on and
        // the second turns it off again.
        relief->trigger();
        EXPECT_TRUE(terrain.isReliefShown());
        relief->trigger();
        EXPECT_FALSE(terrain.isReliefShown());
    }
}

} // namespace
} // namespace kv::test
