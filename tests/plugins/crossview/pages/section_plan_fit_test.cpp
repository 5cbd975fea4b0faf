// The plan of the section module as it first shows a site and after «Зуммирование до границ
// модели»: every symbol with its label inside the canvas, whatever the site's shape and size, in
// both placements, read from the picture of the real plan in the real module window.

#include "app/main_controller.h"
#include "app/main_window.h"
#include "app/menu_state.h"
#include "plugins/intervals/support/interval_shell.h"
#include "support/find_controls.h"
#include "support/plan_checks.h"
#include "support/plan_sites.h"
#include "support/window_input.h"
#include "ui/canvas/canvas_widget.h"
#include "ui/kv_widget.h"
#include "ui/views/symbol_views.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

namespace kv::test {
namespace {

/// The section module opened from its menu entry over a project file of `site`.
class SectionPlan
{
public:
    explicit SectionPlan(const PlanSite& site) : shell_(*makePlanSite(site, L"План.KVR"))
    {
        EXPECT_TRUE(chooseAction(shell_.fixture().main().action(MenuEntry::Section)));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(shell_.fixture().window()));
        QTest::qWait(50); // the module window takes its place
        KVWidget* module = shell_.fixture().main().moduleWidget(KV_Modes::Section);
        auto* modes = module ? module->findChild<QTabWidget*>(QStringLiteral("sectionModes")) : nullptr;
        page_ = modes ? modes->widget(0) : nullptr;
        canvas_ = page_ ? page_->findChild<CanvasWidget*>(QStringLiteral("sectionPlan")) : nullptr;
        plan_ = canvas_ ? dynamic_cast<ExcavationModelController*>(canvas_->controller()) : nullptr;
    }

    bool opened() const { return plan_; }
    ExcavationModelController& plan() const { return *plan_; }
    CanvasWidget* canvas() const { return canvas_; }
    /// Clicks the side panel's placement button captioned `caption`.
    void place(const QString& caption)
    {
        for (QRadioButton* button : page_->findChildren<QRadioButton*>())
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
                    ASSERT_TRUE(click(bar->widgetForAction(action))) << caption.toStdString();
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
    IntervalShell shell_;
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
            section.place(QStringLiteral("схематическое"));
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

} // namespace
} // namespace kv::test
