// The plan of the log-column module: every symbol with its label inside the canvas when the plan
// first shows a site and after «Зуммирование до границ модели», whatever the site's shape, in both
// placements; and a point chosen in a list far from the view, enlarged once the pan has brought it
// into view. Read from the picture of the real plan in the real module window.

#include "plugins/logview/columns/igk_module_fixture.h"
#include "support/plan_checks.h"
#include "support/plan_sites.h"
#include "support/window_input.h"
#include "ui/views/symbol_views.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

namespace kv::igktest {
namespace {

using test::expectWholePlan;
using test::PlanSite;

void place(IgkModule& module, const QString& caption)
{
    for (QRadioButton* button : module.columnTab()->findChildren<QRadioButton*>())
        if (button->text() == caption) {
            EXPECT_TRUE(test::clickInSidePanel(button)) << caption.toStdString() << " is out of reach";
            return;
        }
    ADD_FAILURE() << "no button " << caption.toStdString();
}

void fit(IgkModule& module)
{
    for (QToolBar* bar : module.columnTab()->findChildren<QToolBar*>())
        for (QAction* action : bar->actions())
            if (action->text() == QStringLiteral("Зуммирование до границ модели")) {
                ASSERT_TRUE(test::click(bar->widgetForAction(action)));
                QApplication::processEvents();
                return;
            }
    ADD_FAILURE() << "no fit action";
}

void dragPlan(IgkModule& module, const QPoint& from, const QPoint& to)
{
    ASSERT_TRUE(test::dragWithin(module.plan(), from, to));
    QApplication::processEvents();
}

TEST(IgkPlanFit, EverySymbolAndLabelShowsOnFirstViewAndAfterTheFit)
{
    for (const PlanSite& site : test::planSiteShapes()) {
        SCOPED_TRACE(site.what);
        IgkModule module(*test::makePlanSite(site, L"Колонки.KVR"));
        ASSERT_TRUE(module.opened());
        if (site.placement == 1) {
            place(module, QStringLiteral("схематическое"));
            test::expectOneRow(module.columns());
        }
        expectWholePlan(module.columns(), module.plan());
        saveScreenshot(module.plan(), QStringLiteral("igk_plan_") + QString(site.what).replace(' ', '_'));
        const QSize size = module.plan()->size();
        dragPlan(module, QPoint(20, 20), QPoint(size.width() - 20, size.height() - 20));
        fit(module);
        expectWholePlan(module.columns(), module.plan());
    }
}

// On sites as large as the real ones the drawing sizes of the symbols take less than a pixel at
// the fit: each symbol still shows at its least size, whole with its label inside the canvas, and a
// click on it picks that borehole.
TEST(IgkPlanFit, OnLargeSitesEverySymbolShowsLargeEnoughToSeeAndPick)
{
    for (const PlanSite& site : test::largePlanSites()) {
        SCOPED_TRACE(site.what);
        IgkModule module(*test::makePlanSite(site, L"Колонки.KVR"));
        ASSERT_TRUE(module.opened());
        expectWholePlan(module.columns(), module.plan());
        test::expectSymbolsAtLeast(module.columns(), module.plan(), int(kLeastSymbolPixels));
        saveScreenshot(module.plan(), QStringLiteral("igk_plan_") + QString(site.what).replace(' ', '_'));
        test::expectEachSymbolPicks(module.columns(), module.plan(),
                                    [&] { return module.columns().getPickedLabel(); });
    }
}

// The user pans the wide site until its last borehole is far out of view, then double-clicks its
// row: the plan pans to it, and only then is it drawn three times its size in pale blue, inside the
// canvas, for half a second.
TEST(IgkPlanFit, APointChosenFarFromTheViewIsEnlargedOnceThePanHasBroughtItIntoView)
{
    const PlanSite site = test::planSiteShapes()[3];
    IgkModule module(*test::makePlanSite(site, L"Колонки.KVR"));
    ASSERT_TRUE(module.opened());
    QOpenGLWidget* canvas = module.plan();
    const int width = canvas->width(), height = canvas->height();
    for (int i = 0; i < 3; ++i)
        dragPlan(module, QPoint(10, height / 2), QPoint(width - 10, height / 2));
    IgkController& plan = module.columns();
    GLBoreholeDB* last = plan.findBoreholeByName(L"12");
    ASSERT_TRUE(last);
    ASSERT_FALSE(canvas->rect().contains(test::symbolPixel(plan, canvas, *last))) << "the point is in view";

    QListView* list = nullptr;
    QModelIndexList rows;
    for (QListView* view : module.columnTab()->findChildren<QListView*>())
        if (!list && view->inherits("kv::ExcavationListView") && view->model()->rowCount() > 0) {
            rows = view->model()->match(view->model()->index(0, 0), Qt::DisplayRole,
                                        QStringLiteral("Скв. 12"), 1, Qt::MatchExactly);
            if (!rows.isEmpty())
                list = view;
        }
    ASSERT_TRUE(list) << "no row of the borehole";
    list->scrollTo(rows.front());
    const QPoint row = list->visualRect(rows.front()).center();
    ASSERT_TRUE(test::clickAt(list->viewport(), row));
    ASSERT_TRUE(test::doubleClickAt(list->viewport(), row));

    ASSERT_TRUE(plan.isAnimating()) << "the plan pans to the point";
    const float diameter = plan.getDiameter();
    while (plan.isAnimating()) {
        EXPECT_FLOAT_EQ(last->getSize(), diameter) << "enlarged before the pan has ended";
        QTest::qWait(10);
    }
    EXPECT_FLOAT_EQ(last->getSize(), 3 * diameter);
    const QPoint at = test::symbolPixel(plan, canvas, *last);
    EXPECT_TRUE(canvas->rect().adjusted(20, 20, -20, -20).contains(at)) << at.x() << ", " << at.y();
    const QImage image = canvas->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(test::showsNear(image, at, 6, test::isChosenBlue));
    EXPECT_TRUE(QTest::qWaitFor([&] { return last->getSize() == diameter; },
                                ExcavationModelController::kChoiceMilliseconds + 500));
}

} // namespace
} // namespace kv::igktest
