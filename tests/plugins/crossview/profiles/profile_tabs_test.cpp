// The two profile tabs of the section module in the real main window: which projects have them,
// the module number they set, the folding docks (the terrain page's too), the load panel and the
// layer names of each mode.

#include "constants/settings_keys.h"
#include "plugins/crossview/modes/section_mode_fixture.h"
#include "plugins/crossview/profiles/profile_module.h"
#include "support/window_input.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QOpenGLWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>
#include <QTreeView>

namespace kv::test {
namespace {

// The default type makes a road project, the only kind here that has the profile tabs. Other types
// are passed to show that the tabs are then absent.
Ref<DBProject> roadSite(int objectType = kRoadObjectType)
{
    Ref<DBProject> project = makeSite({{L"1", ExcavationKind::Borehole, 100, 200, L"120.5"},
                                       {L"2", ExcavationKind::Borehole, 160, 200, L"119.0"}});
    project->setTypeObject(objectType);
    return project;
}

// Icons have no comparison of their own, so they are drawn at 16 pixels and compared as images.
// The icon comes from the widget's own style, so the expected picture matches whatever style the
// test runs under.
QImage arrow(const QWidget* widget, QStyle::StandardPixmap pixmap)
{
    return widget->style()->standardIcon(pixmap).pixmap(16).toImage();
}

constexpr KV_Modes kProfileModes[] = {KV_Modes::LongitudinalProfile, KV_Modes::CrossProfile};

TEST(ProfileTabsTest, OnlyARoadProjectHasTheProfileTabsAndEachSetsItsModuleNumber)
{
    // The tabs that a project of any tested type has. The profile tabs of a road project come
    // after them, so the index 0 used below is a section tab.
    const QStringList sections{"Без использования ЦММ", "С использованием ЦММ"};
    for (const int type : {0, 1}) {
        ProfileModule module(*roadSite(type));
        ASSERT_TRUE(module.opened());
        EXPECT_EQ(tabTexts(module.modes()), sections) << "object type " << type;
    }

    ProfileModule module(*roadSite());
    ASSERT_TRUE(module.opened());
    EXPECT_EQ(tabTexts(module.modes()), (sections + QStringList{"Продольный профиль", "Поперечный профиль"}));
    // The section mode comes last, so it is reached from a profile tab. The check then shows that
    // the number is set back, and not merely that it was never changed.
    for (const KV_Modes mode : {KV_Modes::LongitudinalProfile, KV_Modes::CrossProfile, KV_Modes::Section}) {
        if (mode == KV_Modes::Section) {
            module.modes()->tabBar()->setCurrentIndex(0);
        } else {
            ASSERT_TRUE(module.show(mode));
        }
        QApplication::processEvents();
        EXPECT_EQ(module.mode(), mode);
    }
}

/// The tool tip that the user sees with the pointer resting on `widget`; empty when none shows.
QString toolTipShownOver(QWidget* widget)
{
    // Hides a tip left from an earlier widget, which would otherwise be taken for this one's. The
    // pointer then moves twice, to a neighbouring pixel and back to the centre, so that the widget
    // gets a real move even if the pointer already rested there. The tip appears after a delay, so
    // the wait lasts up to three seconds.
    QToolTip::hideText();
    test::moveTo(widget, widget->rect().center() + QPoint(1, 0));
    test::moveTo(widget, widget->rect().center());
    const bool shown = QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000);
    const QString text = shown ? QToolTip::text() : QString();
    QToolTip::hideText();
    return text;
}

// Every panel that folds, on the tab of every mode, folds and comes back by the user's clicks on
// the same arrow; folded, nothing lies over the arrow and it still shows its tool tip.
TEST(ProfileTabsTest, EveryPanelThatFoldsComesBackByItsArrowInEveryMode)
{
    ProfileModule module(*roadSite());
    ASSERT_TRUE(module.opened());
    // Qt by default shows tool tips only for widgets of the active window, so without this the
    // tips below might never appear.
    ASSERT_TRUE(test::activate(module.widget()));
    QTabBar* modes = module.modes()->tabBar();
    int folding = 0;
    for (int index = 0; index < modes->count(); ++index) {
        SCOPED_TRACE(modes->tabText(index).toStdString());
        ASSERT_TRUE(test::clickAt(modes, modes->tabRect(index).center()));
        QApplication::processEvents();
        ASSERT_EQ(module.modes()->currentIndex(), index);
        for (QDockWidget* dock : module.modes()->widget(index)->findChildren<QDockWidget*>()) {
            QWidget* titleBar = dock->titleBarWidget();
            // A dock without a title bar widget, or with one that has no button, doesn't fold and
            // is skipped.
            auto* fold = titleBar ? titleBar->findChild<QPushButton*>() : nullptr;
            if (!fold)
                continue;
            // Counted so that the test can't pass by finding nothing to fold: the total is one
            // panel on the terrain page and two on each of the two profile tabs, 1 + 2 * 2 = 5.
            ++folding;
            SCOPED_TRACE(dock->objectName().toStdString());
            QWidget* panel = dock->widget();
            ASSERT_TRUE(panel);
            const bool bottom = dock->allowedAreas() == Qt::BottomDockWidgetArea;
            // The arrow points to where a click will send the panel. A bottom dock shows a down
            // arrow while open and an up arrow once folded; a side dock uses right and left.
            const auto [shownArrow, foldedArrow] =
                bottom ? std::pair{QStyle::SP_ArrowDown, QStyle::SP_ArrowUp}
                       : std::pair{QStyle::SP_ArrowRight, QStyle::SP_ArrowLeft};
            const QString tip = bottom ? QStringLiteral("Показать/скрыть информационные записи")
                                       : QStringLiteral("Показать/скрыть");
            EXPECT_EQ(toolTipShownOver(fold), tip);

            // The second round starts from a panel that has already been folded and opened once,
            // so it fails if the first round left a size, an icon or a widget in a state that
            // can't fold again.
            for (int round = 0; round < 2; ++round) {
                SCOPED_TRACE(round);
                ASSERT_TRUE(test::click(fold));
                QApplication::processEvents();
                EXPECT_FALSE(panel->isVisible());
                EXPECT_EQ(fold->icon().pixmap(16).toImage(), arrow(fold, foldedArrow));
                // A folded dock shrinks but keeps room for its arrow: at the bottom at least 20
                // pixels of height, at the side no more than 45 of width.
                if (bottom) {
                    EXPECT_GE(dock->height(), 20);
                } else {
                    EXPECT_LE(dock->width(), 45);
                }
                // Asks which widget is on top at the arrow's centre. A click sent straight to the
                // button could work even if another widget covered it, but the user could not
                // reach it then.
                const QWidget* top = QApplication::widgetAt(fold->mapToGlobal(fold->rect().center()));
                EXPECT_EQ(top, fold) << "the folded arrow lies under "
                                     << (top ? top->metaObject()->className() : "nothing");
                EXPECT_EQ(toolTipShownOver(fold), tip);

                ASSERT_TRUE(test::click(fold));
                QApplication::processEvents();
                // The dock must hold the same panel object as before, not a new one, and give it
                // back its size: at most 250 high at the bottom, exactly 500 wide at the side.
                EXPECT_EQ(dock->widget(), panel);
                EXPECT_TRUE(panel->isVisible());
                EXPECT_EQ(fold->icon().pixmap(16).toImage(), arrow(fold, shownArrow));
                if (bottom) {
                    EXPECT_LE(dock->height(), 250);
                } else {
                    EXPECT_EQ(dock->width(), 500);
                }
            }
        }
    }
    // The terrain page's side panel, and each profile tab's records and side panel.
    EXPECT_EQ(folding, 5);
}

TEST(ProfileTabsTest, LoadingIsOfferedOnlyOnceADrawingIsChosen)
{
    Ref<DBProject> project = roadSite();
    // Only the cross profile gets a drawing, so one project covers both outcomes: the longitudinal
    // tab has nothing to load and the cross tab has.
    project->setCrossProfileFile(L"/чертежи/Поперечники.dxf");
    ProfileModule module(*project);
    ASSERT_TRUE(module.opened());
    for (const auto& [mode, offered] :
         {std::pair{KV_Modes::LongitudinalProfile, false}, {KV_Modes::CrossProfile, true}}) {
        // Shown before the checks because a widget on a hidden tab never counts as visible, and
        // the check on the progress group would pass without meaning anything.
        module.show(mode);
        QPushButton* load = module.button(mode, QStringLiteral("Загрузить"));
        ASSERT_TRUE(load);
        EXPECT_EQ(load->isEnabled(), offered) << int(mode);
        // The drawing's label names the drawing, or says there is none.
        const QString shown =
            offered ? QStringLiteral("/чертежи/Поперечники.dxf") : QStringLiteral("Модель не задана");
        const QList<QLabel*> labels = module.tab(mode)->findChildren<QLabel*>();
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](QLabel* label) {
            return label->text() == shown;
        })) << int(mode);
        // The progress of a load stays hidden until a load shows it.
        for (QGroupBox* group : module.tab(mode)->findChildren<QGroupBox*>())
            if (group->title().isEmpty()) {
                // The progress group is recognised by its empty title, so another untitled group
                // on the tab would fall under this check as well.
                EXPECT_FALSE(group->isVisible());
            }
    }
}

TEST(ProfileTabsTest, ALayerNameTypedIsStoredAtOnceForItsModeAndTheCrossProfileKeepsNoGraphLayer)
{
    ProfileModule module(*roadSite());
    ASSERT_TRUE(module.opened());
    IDBProject& project = module.project();
    // Read before anything is typed, to prove later that typing on one tab left these names alone.
    const std::wstring crossLines = project.getCrossProfileLinesLayer();
    const std::wstring graph = project.getProfileGraphLayer();

    /// The layer edits of the tab, top to bottom: lines, hatches, texts, graph.
    const auto layerEdits = [&module](KV_Modes mode) {
        // The edits are found by the class name of their parent, and their order is the order in
        // which the children were created. The indices below rely on it: 0 is lines, 2 is texts
        // and 3 is graph.
        QList<QLineEdit*> edits;
        for (QLineEdit* edit : module.tab(mode)->findChildren<QLineEdit*>())
            if (edit->parentWidget()->inherits("kv::SectionLayerNames"))
                edits << edit;
        return edits;
    };
    const auto type = [](QLineEdit* edit, const QString& text) {
        // The cursor goes to the end first, so the typed text extends the name already there
        // instead of landing inside it.
        edit->setFocus();
        EXPECT_TRUE(test::key(edit, Qt::Key_End));
        EXPECT_TRUE(test::type(edit, text));
    };

    module.show(KV_Modes::LongitudinalProfile);
    QList<QLineEdit*> edits = layerEdits(KV_Modes::LongitudinalProfile);
    ASSERT_EQ(edits.size(), 4);
    type(edits[0], QStringLiteral("_1"));
    // The edit still has the focus here, so the name was stored with the key strokes and didn't
    // wait for the editing to finish.
    EXPECT_EQ(QString::fromStdWString(project.getProfileLinesLayer()), edits[0]->text());
    EXPECT_EQ(project.getCrossProfileLinesLayer(), crossLines);

    module.show(KV_Modes::CrossProfile);
    edits = layerEdits(KV_Modes::CrossProfile);
    ASSERT_EQ(edits.size(), 4);
    // The cross tab does have the fourth edit, filled with a name that begins with "Продольный".
    // What is typed into it must not reach the project's graph layer, while the texts edit of the
    // same tab is stored.
    EXPECT_EQ(edits[3]->text(), QStringLiteral("Продольный_геология_график"));
    type(edits[3], QStringLiteral("_2"));
    EXPECT_EQ(project.getProfileGraphLayer(), graph);
    type(edits[2], QStringLiteral("_3"));
    EXPECT_EQ(QString::fromStdWString(project.getCrossProfileTextLayer()), edits[2]->text());
}

TEST(ProfileTabsTest, AChangedBackgroundReachesTheCanvasOfBothProfiles)
{
    ProfileModule module(*roadSite());
    ASSERT_TRUE(module.opened());
    // The settings are changed after the module has opened, and the signal comes once both are
    // set, so the canvases must pick up a change made while they exist.
    testSettings().set(kBackgroundSection, 1);
    testSettings().set(kChooseBackgroundSectionColor, 0, 128, 255);
    emit module.widget()->signalUpdateSetup();
    for (const KV_Modes mode : kProfileModes) {
        module.show(mode);
        QOpenGLWidget* canvas = module.canvas(mode);
        ASSERT_TRUE(canvas);
        // The frame is read from the canvas itself and judged by its middle pixel, which works
        // because the project has no drawing that could cover it.
        const QImage frame = canvas->grabFramebuffer();
        EXPECT_EQ(frame.pixelColor(frame.width() / 2, frame.height() / 2), QColor(0, 128, 255)) << int(mode);
    }
}

TEST(ProfileTabsTest, OnAWindowTooNarrowForTheCaptionsTheGridStillShowsItsValuesWhole)
{
    ProfileModule module(*roadSite());
    ASSERT_TRUE(module.opened());
    QWidget* window = module.widget()->window();
    for (const KV_Modes mode : kProfileModes) {
        ASSERT_TRUE(module.show(mode));
        QTreeView* grid = module.grid(mode);
        ASSERT_TRUE(grid);
        // The wide window comes first and gives the captions their full 500 pixels, the width that
        // the narrow one can't afford.
        ASSERT_TRUE(resizeWindow(window, {1880, 1000}));
        EXPECT_EQ(grid->columnWidth(0), 500);

        ASSERT_TRUE(resizeWindow(window, {1366, 768}));
        // Proves that the window is narrow enough for the case: under 740 pixels a caption column
        // of 500 would leave the values less than 240. The captions must then give way, but not
        // below 250.
        ASSERT_LT(grid->viewport()->width(), 500 + 240) << "the captions' full width leaves no room";
        EXPECT_GE(grid->viewport()->width() - grid->columnWidth(0), 240);
        EXPECT_GE(grid->columnWidth(0), 250);
        // Column 1 of the first child under the top row, the value of the relief block. It must be
        // narrower than the space left beside the captions, or the grid would cut it short.
        const QModelIndex curve = grid->model()->index(0, 1, grid->model()->index(0, 0));
        const QString value = curve.data().toString();
        ASSERT_FALSE(value.isEmpty());
        EXPECT_LT(grid->fontMetrics().horizontalAdvance(value),
                  grid->viewport()->width() - grid->columnWidth(0))
            << value.toStdString();
    }
}

TEST(ProfileTabsTest, TabsAndTheirSideRollsAsTheUserSeesThem)
{
    ProfileModule module(*roadSite());
    ASSERT_TRUE(module.opened());
    for (const auto& [mode, name] : {std::pair{KV_Modes::LongitudinalProfile, "profile_tab"},
                                     {KV_Modes::CrossProfile, "cross_profile_tab"}}) {
        QWidget* tab = module.show(mode);
        ASSERT_TRUE(tab);
        saveScreenshot(module.widget(), QString::fromLatin1(name));
        for (QScrollArea* area : tab->findChildren<QScrollArea*>())
            if (area->inherits("kv::SectionProfileRoll")) {
                // Takes the widget inside the scroll area and not the area, so parts that are
                // scrolled out of view are in the picture too.
                saveScreenshot(area->widget(), QString::fromLatin1(name) + QStringLiteral("_roll"));
                // The progress of a load, as a load shows it.
                for (QGroupBox* group : area->widget()->findChildren<QGroupBox*>())
                    if (group->title().isEmpty())
                        group->show();
                saveScreenshot(area->widget(), QString::fromLatin1(name) + QStringLiteral("_loading"));
            }
        // Folding comes after the other pictures because both panels stay folded from here on. The
        // docks are looked up by object name and used without a null check, so renaming one breaks
        // this loop.
        for (const char* dock : {"profileRecordPanel", "profileSidePanel"})
            EXPECT_TRUE(click(tab->findChild<QDockWidget*>(QString::fromLatin1(dock))
                                  ->titleBarWidget()
                                  ->findChild<QPushButton*>()));
        QApplication::processEvents();
        saveScreenshot(module.widget(), QString::fromLatin1(name) + QStringLiteral("_folded"));
    }
}

} // namespace
} // namespace kv::test
