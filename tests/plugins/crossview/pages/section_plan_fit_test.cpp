// The plan of the section module as it first shows a site and after «Зуммирование до границ
// модели»: every symbol with its label inside the canvas, whatever the site's shape and size, in
// both placements, and on the terrain page with the terrain model and its road axis, read from the
// picture of the real plan in the real module window.

#include "app/main_controller.h"
#include "app/main_window.h"
#include "app/menu_state.h"
#include "model/entities/gl_plane.h"
#include "model/entities/gl_polyline.h"
#include "platform/drawing/dxf.h"
#include "plugins/crossview/modes/section_mode_fixture.h"
#include "plugins/crossview/support/example_project.h"
#include "plugins/crossview/support/terrain_load.h"
#include "plugins/intervals/support/interval_shell.h"
#include "support/find_controls.h"
#include "support/plan_checks.h"
#include "support/plan_sites.h"
#include "support/window_input.h"
#include "ui/canvas/canvas_widget.h"
#include "ui/kv_widget.h"
#include "ui/views/symbol_views.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <limits>

namespace kv::test {
namespace {

/// The section module opened from its menu entry over a project file of `site` or `project`.
class SectionPlan
{
public:
    explicit SectionPlan(const PlanSite& site) : SectionPlan(*makePlanSite(site, L"План.KVR")) {}
    explicit SectionPlan(const DBProject& project) : shell_(project)
    {
        EXPECT_TRUE(chooseAction(shell_.fixture().main().action(MenuEntry::Section)));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(shell_.fixture().window()));
        QTest::qWait(50); // the module window takes its place
        KVWidget* module = shell_.fixture().main().moduleWidget(KV_Modes::Section);
        modes_ = module ? module->findChild<QTabWidget*>(QStringLiteral("sectionModes")) : nullptr;
        showPage(0);
    }

    bool opened() const { return plan_; }
    ExcavationModelController& plan() const { return *plan_; }
    CanvasWidget* canvas() const { return canvas_; }
    QWidget* page() const { return page_; }
    IDBProject& project() { return *shell_.fixture().controller().getProject(); }
    /// Clicks the mode's tab captioned `caption`; the plan is then that page's.
    void turnTo(const QString& caption)
    {
        ASSERT_TRUE(modes_);
        QTabBar* tabs = modes_->tabBar();
        for (int index = 0; index < tabs->count(); ++index)
            if (tabs->tabText(index) == caption) {
                ASSERT_TRUE(clickAt(tabs, tabs->tabRect(index).center()));
                QApplication::processEvents();
                ASSERT_EQ(modes_->currentIndex(), index);
                showPage(index);
                return;
            }
        ADD_FAILURE() << "no tab " << caption.toStdString();
    }
    /// Clicks the page's button captioned `caption`: a placement of the side panel, a push button.
    void press(const QString& caption)
    {
        for (QAbstractButton* button : page_->findChildren<QAbstractButton*>())
            if (button->text() == caption) {
                EXPECT_TRUE(clickInSidePanel(button)) << caption.toStdString() << " is out of reach";
                return;
            }
        ADD_FAILURE() << "no button " << caption.toStdString();
    }
    /// Clicks the plan's tool-bar action captioned `caption`.
    void trigger(const QString& caption)
    {
        for (QToolBar* bar : page_->findChildren<QToolBar*>())
            for (QAction* action : bar->actions())
                if (action->text() == caption) {
                    ASSERT_TRUE(test::click(bar->widgetForAction(action))) << caption.toStdString();
                    QApplication::processEvents();
                    return;
                }
        ADD_FAILURE() << "no action " << caption.toStdString();
    }
    /// Drags the plan with the left button, which pans it.
    void drag(const QPoint& from, const QPoint& to)
    {
        ASSERT_TRUE(dragWithin(canvas_, from, to));
        QApplication::processEvents();
    }

private:
    void showPage(int index)
    {
        page_ = modes_ ? modes_->widget(index) : nullptr;
        canvas_ = page_ ? page_->findChild<CanvasWidget*>(QStringLiteral("sectionPlan")) : nullptr;
        plan_ = canvas_ ? dynamic_cast<ExcavationModelController*>(canvas_->controller()) : nullptr;
    }

    IntervalShell shell_;
    QTabWidget* modes_ = nullptr;
    QWidget* page_ = nullptr;
    CanvasWidget* canvas_ = nullptr;
    ExcavationModelController* plan_ = nullptr;
};

TEST(SectionPlanFit, EverySymbolAndLabelShowsOnFirstViewAndAfterTheFit)
{
    for (const PlanSite& site : planSiteShapes()) {
        SCOPED_TRACE(site.what);
        SectionPlan section(site);
        ASSERT_TRUE(section.opened());
        if (site.placement == 1) {
            section.press(QStringLiteral("схематическое"));
            expectOneRow(section.plan());
        }
        expectWholePlan(section.plan(), section.canvas());
        saveScreenshot(section.canvas(),
                       QStringLiteral("section_plan_") + QString(site.what).replace(' ', '_'));
        // The user moves the plan away; the fit brings the whole site back.
        section.drag(QPoint(20, 20), QPoint(section.canvas()->width() - 20, section.canvas()->height() - 20));
        section.trigger(QStringLiteral("Зуммирование до границ модели"));
        expectWholePlan(section.plan(), section.canvas());
    }
}

// On sites as large as the real ones the drawing sizes of the symbols take less than a pixel at
// the fit: each symbol still shows at its least size, whole with its label inside the canvas, and a
// click on it adds that borehole to the section's path.
TEST(SectionPlanFit, OnLargeSitesEverySymbolShowsLargeEnoughToSeeAndPick)
{
    for (const PlanSite& site : largePlanSites()) {
        SCOPED_TRACE(site.what);
        SectionPlan section(site);
        ASSERT_TRUE(section.opened());
        expectWholePlan(section.plan(), section.canvas());
        expectSymbolsAtLeast(section.plan(), section.canvas(), int(kLeastSymbolPixels));
        saveScreenshot(section.canvas(),
                       QStringLiteral("section_plan_") + QString(site.what).replace(' ', '_'));
        expectEachSymbolPicks(section.plan(), section.canvas(), [&] {
            const std::vector<PickEntry>& path = *section.plan().getPickPath();
            return path.empty() ? std::wstring() : path.back().name;
        });
    }
}

// ---- the terrain page ----

/// The box of the terrain's faces, as the project holds them.
PlaneRect facesBox(const IDBProject& project)
{
    float left = std::numeric_limits<float>::max(), bottom = left, right = -left, top = -left;
    for (const Ref<GLPlaneDB>& face : project.getTerrainModelPlanes())
        for (const SpacePoint& corner : {face->getP1(), face->getP2(), face->getP3()}) {
            left = std::min(left, corner.x), right = std::max(right, corner.x);
            bottom = std::min(bottom, corner.y), top = std::max(top, corner.y);
        }
    return {left, bottom, right - left, top - bottom};
}

/// The terrain model shows whole with the plan: the corners of its faces lie inside the canvas, and
/// so do the ends of its road axis (its polylines), where the axis shows.
void expectWholeTerrain(const ExcavationModelController& plan, QOpenGLWidget* canvas,
                        const IDBProject& project)
{
    const QImage image = canvas->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    const QRect inner = image.rect().adjusted(1, 1, -1, -1);
    ASSERT_FALSE(project.getTerrainModelPlanes().empty());
    const PlaneRect faces = facesBox(project);
    for (const PlanePoint& corner :
         {faces.getCorner00(), faces.getCorner01(), faces.getCorner10(), faces.getCorner11()}) {
        const QPoint at = planPixelOf(plan, canvas, corner);
        EXPECT_TRUE(inner.contains(at))
            << "the terrain's corner " << corner.x << ", " << corner.y << " at " << at.x() << ", " << at.y();
    }
    int axes = 0;
    for (const Ref<GLObjectDB>& record : project.getTerrainModelEntities())
        if (const auto* axis = dynamic_cast<const GLPolyLineDB*>(record.get());
            axis && !axis->getPoints().empty()) {
            ++axes;
            for (const SpacePoint& end : {axis->getPoints().front(), axis->getPoints().back()}) {
                const QPoint at = planPixelOf(plan, canvas, {end.x, end.y});
                EXPECT_TRUE(inner.contains(at)) << "the axis's end " << end.x << ", " << end.y;
                EXPECT_TRUE(showsNear(image, at, 3, isInk)) << "the axis's end " << end.x << ", " << end.y;
            }
        }
    EXPECT_GT(axes, 0) << "the terrain has no road axis";
}

// The example's terrain lies about its boreholes, and its road axis is nearly a line: the fit shows
// both with every borehole, not a strip of the axis's height.
TEST(TerrainPlanFit, TheFitOfTheExampleShowsEveryBoreholeTheTerrainAndTheRoadAxis)
{
    SectionPlan section(*readExampleProject());
    ASSERT_TRUE(section.opened());
    section.turnTo(QStringLiteral("С использованием ЦММ"));
    ASSERT_TRUE(section.opened());
    section.drag(QPoint(20, 20), QPoint(section.canvas()->width() - 20, section.canvas()->height() - 20));
    section.trigger(QStringLiteral("Зуммирование до границ модели"));
    saveScreenshot(section.canvas(), QStringLiteral("terrain_plan_example"));
    expectWholePlan(section.plan(), section.canvas());
    expectWholeTerrain(section.plan(), section.canvas(), section.project());
}

/// A terrain of 6 x 4 cells of 1000 from (2000, 1000) on the level "Рельеф", two faces a cell, and a
/// road axis across it on "Ось" with a tick and a name at each picket.
QString writeLargeTerrain(const QString& path)
{
    using namespace drawing;
    EntityCommon road;
    Drawing drawing = terrainDrawing(
        {2000, 1000, 1000, 6, 4, [](double, double y) { return 149 + y / 1000; }}, L"Ось", road);
    LwPolyline axis;
    axis.vertices = {{2000, 3000}, {8000, 3000}};
    drawing.addEntity(drawing.modelSpace(), makeEntity(axis, road));
    for (int picket = 0; picket <= 6; ++picket) {
        const double x = 2000 + 1000 * picket;
        drawing.addEntity(drawing.modelSpace(), makeEntity(Line{{x, 2980, 0}, {x, 3020, 0}}, road));
        Text name;
        name.text = L"ПК" + std::to_wstring(picket);
        name.position = {x + 10, 3030, 0};
        name.height = 40;
        drawing.addEntity(drawing.modelSpace(), makeEntity(name, road));
    }
    writeDxf(drawing, path);
    return path;
}

// A terrain ten times as wide as the site, loaded on the terrain page: the view after the load and
// the fit show the whole terrain with its axis and every borehole with its label.
TEST(TerrainPlanFit, ATerrainFarLargerThanTheSiteShowsWholeWithTheSiteAfterItsLoadAndAfterTheFit)
{
    const PlanSite site{"a site by the road",
                        {{5000, 3000}, {5150, 3100}, {5300, 2950}, {5450, 3080}, {5600, 3020}}};
    SectionPlan section(site);
    ASSERT_TRUE(section.opened());
    section.turnTo(QStringLiteral("С использованием ЦММ"));
    ASSERT_TRUE(section.opened());
    QTemporaryDir drawings;
    chooseTerrainFile(section.page(), writeLargeTerrain(drawings.filePath(QStringLiteral("Рельеф.dxf"))));
    EXPECT_EQ(messagesDuring([&section] { section.press(QStringLiteral("Загрузить")); }),
              QStringList{QStringLiteral("Выберите уровни, на которых находится рельеф")});
    clickTerrainLevel(section.page(), QStringLiteral("Рельеф"));
    EXPECT_EQ(messagesDuring([&section] { section.press(QStringLiteral("Продолжить")); }), QStringList());
    ASSERT_EQ(section.project().getTerrainModelPlanes().size(), 48u);
    saveScreenshot(section.canvas(), QStringLiteral("terrain_plan_loaded"));
    expectWholePlan(section.plan(), section.canvas());
    expectWholeTerrain(section.plan(), section.canvas(), section.project());

    section.drag(QPoint(20, 20), QPoint(section.canvas()->width() - 20, section.canvas()->height() - 20));
    section.trigger(QStringLiteral("Зуммирование до границ модели"));
    expectWholePlan(section.plan(), section.canvas());
    expectWholeTerrain(section.plan(), section.canvas(), section.project());
}

// The fit of the terrain page counts only the terrain's coordinates above zero: a terrain that lies
// wholly below zero in x, or in both x and y, is left out of it, and the fit shows the site alone.
TEST(TerrainPlanFit, ATerrainWhollyBelowZeroIsLeftOutOfTheFit)
{
    const struct
    {
        const char* where;
        double x, y;
    } cases[] = {{"below zero in x", -8000, 2000}, {"below zero in x and y", -8000, -5000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const PlanSite site{"a site by the road", {{5000, 3000}, {5150, 3100}, {5300, 2950}}};
        SectionPlan section(site);
        ASSERT_TRUE(section.opened());
        section.turnTo(QStringLiteral("С использованием ЦММ"));
        QTemporaryDir drawings;
        const QString path = drawings.filePath(QStringLiteral("Рельеф.dxf"));
        drawing::EntityCommon road;
        writeDxf(terrainDrawing({c.x, c.y, 1000, 6, 4, [](double, double) { return 150.0; }}, L"Ось", road),
                 path);
        chooseTerrainFile(section.page(), path);
        static_cast<void>(messagesDuring([&section] { section.press(QStringLiteral("Загрузить")); }));
        clickTerrainLevel(section.page(), QStringLiteral("Рельеф"));
        static_cast<void>(messagesDuring([&section] { section.press(QStringLiteral("Продолжить")); }));
        ASSERT_EQ(section.project().getTerrainModelPlanes().size(), 48u);
        section.trigger(QStringLiteral("Зуммирование до границ модели"));
        expectWholePlan(section.plan(), section.canvas());
        const PlaneRect faces = facesBox(section.project());
        const QRect shown(planPixelOf(section.plan(), section.canvas(), faces.getCorner00()),
                          planPixelOf(section.plan(), section.canvas(), faces.getCorner11()));
        EXPECT_FALSE(shown.normalized().intersects(section.canvas()->rect()))
            << "the terrain shows at " << shown.x() << ", " << shown.y();
    }
}

} // namespace
} // namespace kv::test
