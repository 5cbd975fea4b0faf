// The excavation plan on the real canvas widget, over a project of real points: the symbols and
// their codes, the fit (also of a long flat site), both placements, hovering and picking with real
// mouse events by module, the pick path across a rebuild, the choice in a list and the marker.

#include "model/project/db_project.h"
#include "support/plan_checks.h"
#include "support/window_input.h"
#include "ui/canvas/canvas_fixture.h"
#include "ui/central_fixture.h"
#include "ui/excavations/excavation_model_controller.h"
#include "ui/excavations/excavation_panels.h"
#include "ui/views/symbol_views.h"

#include <QListView>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kv::test {
namespace {

struct Point
{
    std::wstring name;
    ExcavationKind kind;
    std::wstring x;
    std::wstring y;
};

/// A site of a few boreholes, a static-probing point, pits and a virtual point.
const std::vector<Point> kSite = {
    {L"12", ExcavationKind::Borehole, L"10", L"10"},   {L"3", ExcavationKind::Borehole, L"30", L"40"},
    {L"7", ExcavationKind::StaticPoint, L"50", L"20"}, {L"5", ExcavationKind::Pit, L"70", L"45"},
    {L"В1", ExcavationKind::Virtual, L"60", L"60"},    {L"Шурф 9", ExcavationKind::Pit, L"20", L"60"},
};

/// The plan of `points` on a real canvas of 640 x 400 pixels, with the entity lists beside it.
struct PlanFixture
{
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 400;

    explicit PlanFixture(const std::vector<Point>& points, KV_Modes mode = KV_Modes::Section,
                         int language = 0)
    {
        for (const Point& p : points) {
            PointRecord coordinates;
            coordinates.x = p.x;
            coordinates.y = p.y;
            coordinates.z = L"100";
            project.addPoint(p.name, PointEntry{p.kind, {coordinates}});
        }
        central.project = &project;
        central.settings.reportLanguage = language;
        controller = std::make_unique<ExcavationModelController>(&central, mode);
        window = std::make_unique<QWidget>();
        auto* layout = new QHBoxLayout(window.get());
        widget = new CanvasWidget(controller.get(), window.get());
        widget->setFixedSize(kWidth, kHeight);
        lists = new ExcavationEntityList(controller.get(), window.get());
        layout->addWidget(widget);
        layout->addWidget(lists);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        EXPECT_TRUE(widget->openGlProblem().isEmpty());
        controller->rebuildModel();
    }
    // The controller goes first: it deletes its display lists in the widget's context.
    ~PlanFixture()
    {
        controller.reset();
        window.reset();
    }

    /// The widget pixel of a drawing point in the current view.
    QPoint pixelOf(const PlanePoint& p) const
    {
        const ViewProjection projection = controller->currentProjection();
        const QVector3D n = projection.projection.map(QVector3D(p.x, p.y, 0));
        return {int(std::lround((n.x() + 1) / 2 * kWidth)),
                int(std::lround(kHeight - (n.y() + 1) / 2 * kHeight))};
    }
    GLPointSymbolDB* symbol(const std::wstring& code) const
    {
        for (const auto& record : controller->getRecords())
            if (record->getCode() == code)
                return record.get();
        return nullptr;
    }
    /// Where the symbol of `code` is drawn.
    QPoint pixelOfSymbol(const std::wstring& code) const
    {
        const GLPointSymbolDB* record = symbol(code);
        EXPECT_TRUE(record) << QString::fromStdWString(code).toStdString();
        return pixelOf(
            {record->getPosition().x + record->getXOffset(), record->getPosition().y + record->getYOffset()});
    }

    void send(QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
    /// Moves the pointer onto `at` and clicks there with `button`.
    void click(const QPoint& at, Qt::MouseButton button = Qt::LeftButton)
    {
        send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        send(QEvent::MouseButtonPress, at, button, button);
        send(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    void clickSymbol(const std::wstring& code, Qt::MouseButton button = Qt::LeftButton)
    {
        click(pixelOfSymbol(code), button);
    }
    std::vector<std::wstring> picked() const
    {
        std::vector<std::wstring> codes;
        for (const auto& record : controller->getRecords())
            if (record->isPicked())
                codes.push_back(record->getCode());
        return codes;
    }
    QImage frame() { return widget->grabFramebuffer().convertToFormat(QImage::Format_RGB32); }
    /// Some pixel within `radius` of `at` shows `colour`.
    bool showsNear(const QPoint& at, const SpacePoint& colour, int radius = 3)
    {
        const QImage image = frame();
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                const QPoint p = at + QPoint(dx, dy);
                if (image.rect().contains(p) && isColour(image.pixelColor(p), colour, 0.1f))
                    return true;
            }
        return false;
    }

    DBProject project;
    TestCentral central;
    std::unique_ptr<ExcavationModelController> controller;
    std::unique_ptr<QWidget> window;
    CanvasWidget* widget = nullptr;
    ExcavationEntityList* lists = nullptr;
};

constexpr SpacePoint kBlue{0, 0, 1};
constexpr SpacePoint kRed{1, 0, 0};

void expectRect(const PlaneRect& actual, const PlaneRect& expected)
{
    EXPECT_NEAR(actual.getX(), expected.getX(), 1e-3);
    EXPECT_NEAR(actual.getY(), expected.getY(), 1e-3);
    EXPECT_NEAR(actual.getWidth(), expected.getWidth(), 1e-3);
    EXPECT_NEAR(actual.getHeight(), expected.getHeight(), 1e-3);
}

QStringList rows(QStandardItemModel* model)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->item(row)->text();
    return texts;
}

TEST(ExcavationPlan, SymbolsAndListsFollowThePointsTableInTheReportLanguage)
{
    const std::vector<Point> points = {
        {L"12", ExcavationKind::Borehole, L"12,5", L"7"}, {L"5", ExcavationKind::Pit, L" 3", L"4"},
        {L"8", ExcavationKind::Borehole, L"слово", L"1"}, {L"2", ExcavationKind::StaticPoint, L"1e40", L"1"},
        {L"В1", ExcavationKind::Virtual, L"1", L"1"},     {L"9", ExcavationKind::StaticPoint, L"6", L"6"},
    };
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        PlanFixture plan(points, KV_Modes::Section, language);
        const QString borehole = language == 0 ? QStringLiteral("Скв. ") : QStringLiteral("Сверд. ");
        // Listed in the order of the points table; a point whose coordinates do not read stays listed.
        EXPECT_EQ(rows(plan.controller->fillBoreholeModel()), QStringList({borehole + "8", borehole + "12"}));
        EXPECT_EQ(rows(plan.controller->fillStaticPointModel()), QStringList({"ТСЗ. 2", "ТСЗ. 9"}));
        EXPECT_EQ(rows(plan.controller->fillNounModel()), QStringList({"Шурф 5"}));

        std::vector<std::wstring> codes;
        for (const auto& record : plan.controller->getRecords())
            codes.push_back(record->getCode());
        const std::wstring prefix = borehole.toStdWString();
        EXPECT_EQ(codes, (std::vector<std::wstring>{L"Шурф 5", L"ТСЗ. 9", prefix + L"12"}));
        const GLBoreholeDB* twelve = plan.controller->findBoreholeByName(L"12");
        ASSERT_TRUE(twelve);
        EXPECT_FLOAT_EQ(twelve->getPosition().x, 12); // "12,5" reads as 12
        EXPECT_FLOAT_EQ(twelve->getPosition().y, 7);
        EXPECT_TRUE(plan.controller->findNounByName(L"5"));
        EXPECT_FALSE(plan.controller->findNounByName(L"12")); // another kind
        EXPECT_FALSE(plan.controller->findBoreholeByName(L"8"));
        EXPECT_FALSE(plan.controller->findStaticPointByName(L"2")); // out of the float range
        EXPECT_FLOAT_EQ(plan.controller->getPointPosition(L"9").x, 6);
        EXPECT_FLOAT_EQ(plan.controller->getPointPosition(L"В1").x, 0); // no symbol
    }
}

// Whatever the site's shape, the fit shows every symbol with its label on the canvas.
TEST(ExcavationPlan, TheFitShowsEverySymbolWithItsLabel)
{
    const auto borehole = [](const wchar_t* name, const wchar_t* x, const wchar_t* y) {
        return Point{name, ExcavationKind::Borehole, x, y};
    };
    const std::pair<const char*, std::vector<Point>> cases[] = {
        {"one place", {borehole(L"1", L"10", L"20"), borehole(L"2", L"10", L"20")}},
        {"a horizontal line", {borehole(L"1", L"0", L"5"), borehole(L"2", L"50", L"5")}},
        {"1000 by 20",
         {borehole(L"1", L"500", L"0"), borehole(L"2", L"0", L"20"), borehole(L"3", L"1000", L"5")}},
        {"500 high", {borehole(L"1", L"0", L"300"), borehole(L"2", L"10", L"-200")}},
    };
    for (const auto& [what, points] : cases) {
        SCOPED_TRACE(what);
        PlanFixture plan(points);
        expectWholePlan(*plan.controller, plan.widget);
    }
    // Nothing to fit: the fit of no positions.
    PlanFixture empty({{L"1", ExcavationKind::Borehole, L"x", L"y"}});
    empty.controller->rebuildAndFit({}, false);
    expectRect(*empty.controller->getViewRect(), {-0.3f, -0.3f, 3.6f, 3.6f});
}

// A plan fitted before its canvas has its final size fits again as the canvas takes its shape, until
// the user moves the view.
TEST(ExcavationPlan, TheFitFollowsTheCanvasUntilTheViewIsMoved)
{
    PlanFixture plan(
        {{L"1", ExcavationKind::Borehole, L"0", L"0"}, {L"2", ExcavationKind::Borehole, L"300", L"0"}});
    plan.widget->setFixedSize(PlanFixture::kHeight, PlanFixture::kWidth); // now tall and narrow
    QApplication::processEvents();
    expectWholePlan(*plan.controller, plan.widget);
    plan.controller->pan({10, 0}, {0, 0});
    const PlaneRect moved = *plan.controller->getViewRect();
    plan.widget->setFixedSize(PlanFixture::kWidth, PlanFixture::kHeight);
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(plan.controller->getViewRect()->getX(), moved.getX());
    EXPECT_FLOAT_EQ(plan.controller->getViewRect()->getHeight(), moved.getHeight());
}

// Boreholes in a row across the plan, as a road's are: all of them are in view when the plan opens.
TEST(ExcavationPlan, BoreholesInARowOpenWithEveryOneInView)
{
    PlanFixture plan({{L"1", ExcavationKind::Borehole, L"100", L"200"},
                      {L"2", ExcavationKind::Borehole, L"130", L"200"},
                      {L"3", ExcavationKind::Borehole, L"160", L"200"}});
    plan.frame();
    for (const std::wstring code : {L"Скв. 1", L"Скв. 2", L"Скв. 3"}) {
        const QPoint at = plan.pixelOfSymbol(code);
        EXPECT_TRUE(QRect(0, 0, PlanFixture::kWidth, PlanFixture::kHeight).contains(at))
            << QString::fromStdWString(code).toStdString() << " at " << at.x() << ", " << at.y();
        EXPECT_TRUE(plan.showsNear(at, kBlue, 6)) << QString::fromStdWString(code).toStdString();
    }
}

// A stored view applies while the view is the canvas's first; later only when the caller insists.
TEST(ExcavationPlan, AStoredViewAppliesUntilTheViewHasChanged)
{
    DBProject project;
    PointRecord coordinates;
    coordinates.x = L"10";
    coordinates.y = L"20";
    project.addPoint(L"1", PointEntry{ExcavationKind::Borehole, {coordinates}});
    TestCentral central;
    central.project = &project;
    ExcavationModelController plan(&central, KV_Modes::Section);
    plan.rebuildAndFit({1, 2, 30, 40}, false);
    expectRect(*plan.getViewRect(), {1, 2, 30, 40});
    plan.rebuildAndFit({5, 5, 10, 10}, false);
    expectRect(*plan.getViewRect(), {1, 2, 30, 40});
    plan.rebuildAndFit({5, 5, 10, 10}, true);
    expectRect(*plan.getViewRect(), {5, 5, 10, 10});
    plan.rebuildAndFit({}, true);
    EXPECT_TRUE(plan.getViewRect()->contains({10, 20})); // the fit, about the point
    EXPECT_LT(plan.getViewRect()->getHeight(), 10);
    EXPECT_EQ(plan.chain()->size(), 1u);
}

// A site 1000 units long and 20 high, as a road's: all of it shows in both placements.
TEST(ExcavationPlan, ALongFlatSiteOpensWholeInBothPlacements)
{
    const std::vector<Point> road = {{L"1", ExcavationKind::Borehole, L"500", L"0"},
                                     {L"2", ExcavationKind::Borehole, L"0", L"20"},
                                     {L"3", ExcavationKind::Borehole, L"1000", L"5"}};
    for (const int placement : {0, 1}) {
        SCOPED_TRACE(placement);
        PlanFixture plan(road);
        plan.controller->setLocationMode(placement);
        expectWholePlan(*plan.controller, plan.widget);
    }
}

TEST(ExcavationPlan, TheSchematicRowStandsAtTheViewsCentreAndPlanPlacementRestoresThePositions)
{
    PlanFixture plan(kSite);
    QListView* list = plan.lists->findChild<QListView*>();
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->isEnabled());
    plan.controller->setLocationMode(1);
    EXPECT_FALSE(list->isEnabled());
    const auto& records = plan.controller->getRecords();
    ASSERT_EQ(records.size(), 5u);
    const float x0 = records.front()->getPosition().x;
    const float rowY = records.front()->getPosition().y + records.front()->getYOffset();
    // About the middle of the view, which fits the row with its labels above it.
    EXPECT_NEAR(rowY, plan.controller->getViewRect()->getCenter().y, 2);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const GLPointSymbolDB& r = *records[i];
        EXPECT_FLOAT_EQ(r.getPosition().x + r.getXOffset(), x0 + 10 * float(i));
        EXPECT_FLOAT_EQ(r.getPosition().y + r.getYOffset(), rowY);
    }
    EXPECT_TRUE(plan.showsNear(plan.pixelOfSymbol(records[3]->getCode()), kBlue, 6)); // "Скв. 12"

    plan.controller->setLocationMode(0);
    EXPECT_TRUE(list->isEnabled());
    for (const auto& record : plan.controller->getRecords()) {
        EXPECT_FLOAT_EQ(record->getXOffset(), 0);
        EXPECT_FLOAT_EQ(record->getYOffset(), 0);
    }
}

TEST(ExcavationPlan, HoveringHighlightsTheSymbolUnderThePointer)
{
    PlanFixture plan(kSite);
    plan.send(QEvent::MouseMove, plan.pixelOfSymbol(L"ТСЗ. 7"), Qt::NoButton, Qt::NoButton);
    ASSERT_TRUE(plan.controller->getHoveredView());
    EXPECT_EQ(plan.controller->getHoveredView()->getLabel(), L"ТСЗ. 7");
    EXPECT_TRUE(plan.symbol(L"ТСЗ. 7")->isHighlighted());
    plan.send(QEvent::MouseMove, plan.pixelOf({40, 25}), Qt::NoButton, Qt::NoButton);
    EXPECT_FALSE(plan.controller->getHoveredView());
    EXPECT_FALSE(plan.symbol(L"ТСЗ. 7")->isHighlighted());
}

TEST(ExcavationPlan, SectionClicksBuildAPathOfPointsWhateverTheButton)
{
    PlanFixture plan(kSite, KV_Modes::TerrainSection);
    plan.clickSymbol(L"Скв. 12");
    plan.clickSymbol(L"Шурф 5", Qt::RightButton);
    plan.clickSymbol(L"Скв. 12");
    const auto* path = plan.controller->getPickPath();
    ASSERT_EQ(path->size(), 1u);
    EXPECT_EQ(ExcavationModelController::getEntryNames(*path), std::vector<std::wstring>{L"Шурф 5"});
    EXPECT_EQ(ExcavationModelController::getEntryPointNames(*path), std::vector<std::wstring>{L"5"});
    EXPECT_EQ(plan.picked(), std::vector<std::wstring>{L"Шурф 5"});
    EXPECT_EQ(plan.controller->getPathLine().getPoints().size(), 1u);

    plan.clickSymbol(L"Шурф Шурф 9"); // a pit whose name holds its prefix keeps it in its point name
    EXPECT_EQ(ExcavationModelController::getEntryPointNames(*path),
              (std::vector<std::wstring>{L"5", L"Шурф 9"}));
    // The path line runs through the plan positions, drawn in red over the symbols.
    plan.send(QEvent::MouseMove, plan.pixelOf({5, 5}), Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(plan.showsNear(plan.pixelOf({45, 52.5f}), kRed, 8));

    plan.click(plan.pixelOf({40, 25})); // empty canvas
    EXPECT_EQ(path->size(), 2u);
    plan.controller->clearPickPath();
    EXPECT_TRUE(path->empty());
    EXPECT_TRUE(plan.picked().empty());
    EXPECT_TRUE(plan.controller->getPathLine().getPoints().empty());
}

// A rebuild makes new symbols; those of the path are picked again, so that the next click on one
// takes it out of the path and shows it unpicked.
TEST(ExcavationPlan, ThePickPathSurvivesARebuild)
{
    PlanFixture plan(kSite, KV_Modes::Section);
    plan.clickSymbol(L"Скв. 3");
    plan.clickSymbol(L"ТСЗ. 7");
    plan.controller->setDiameterFromText(L"3");
    EXPECT_EQ(plan.picked(), (std::vector<std::wstring>{L"Скв. 3", L"ТСЗ. 7"}));
    EXPECT_TRUE(plan.controller->hasPickedView());
    plan.controller->setLocationMode(1);
    plan.clickSymbol(L"Скв. 3");
    EXPECT_EQ(plan.picked(), std::vector<std::wstring>{L"ТСЗ. 7"});
    EXPECT_EQ(ExcavationModelController::getEntryPointNames(*plan.controller->getPickPath()),
              std::vector<std::wstring>{L"7"});
    // The path still runs through the plan position, not the schematic row.
    EXPECT_FLOAT_EQ(plan.controller->getPathLine().getPoints().front().x, 50);

    // The report language changed meanwhile: the path follows the new codes.
    plan.controller->setLocationMode(0);
    plan.clickSymbol(L"Скв. 12");
    plan.central.settings.reportLanguage = 1;
    plan.controller->rebuildModel();
    EXPECT_EQ(ExcavationModelController::getEntryNames(*plan.controller->getPickPath()),
              (std::vector<std::wstring>{L"ТСЗ. 7", L"Сверд. 12"}));
    plan.clickSymbol(L"Сверд. 12");
    EXPECT_EQ(plan.controller->getPickPath()->size(), 1u);
}

TEST(ExcavationPlan, TheColumnModuleKeepsOnePickedPoint)
{
    PlanFixture plan(kSite, KV_Modes::Igk);
    plan.clickSymbol(L"Скв. 12");
    EXPECT_EQ(plan.controller->getPickedLabel(), L"Скв. 12");
    plan.clickSymbol(L"Шурф 5");
    EXPECT_EQ(plan.picked(), std::vector<std::wstring>{L"Шурф 5"});
    EXPECT_EQ(plan.controller->getPickedPointName(), L"5");
    EXPECT_TRUE(plan.showsNear(plan.pixelOfSymbol(L"Шурф 5") + QPoint(12, -12), kRed, 10)); // its label
    plan.clickSymbol(L"Шурф 5");                                                            // toggles it off
    EXPECT_FALSE(plan.controller->hasPickedView());
    plan.clickSymbol(L"Шурф 5");
    plan.click(plan.pixelOf({40, 25}));
    EXPECT_TRUE(plan.picked().empty());
    plan.clickSymbol(L"Шурф 5");
    plan.clickSymbol(L"Скв. 3", Qt::RightButton);
    EXPECT_TRUE(plan.picked().empty());
    EXPECT_TRUE(plan.controller->getPickPath()->empty());
    EXPECT_EQ(plan.controller->getPickedLabel(), L"");

    PlanFixture profile(kSite, KV_Modes::LongitudinalProfile);
    profile.clickSymbol(L"Скв. 12");
    EXPECT_TRUE(profile.picked().empty());
}

TEST(ExcavationPlan, StoredNamesPickTheirPoints)
{
    PlanFixture plan(kSite);
    plan.controller->pickViewsByNames({L"5", L"нет", L"12", L"Шурф 9"});
    EXPECT_EQ(plan.picked(), (std::vector<std::wstring>{L"Шурф 5", L"Скв. 12", L"Шурф Шурф 9"}));
    plan.controller->pickViewsByNames({L"3"});
    EXPECT_EQ(plan.picked().size(), 4u); // nothing unpicked
    plan.controller->clearPicked();
    EXPECT_FALSE(plan.controller->hasPickedView());
}

// A double click on a row of the side panel's list enlarges its symbol for half a second.
TEST(ExcavationPlan, AChosenRowEnlargesItsSymbolForAMoment)
{
    PlanFixture plan(kSite);
    auto* tabs = plan.lists->findChild<QTabWidget*>();
    ASSERT_TRUE(tabs);
    const auto chooseRow = [&](int tab, int row) {
        EXPECT_TRUE(clickAt(tabs->tabBar(), tabs->tabBar()->tabRect(tab).center()));
        auto* view = qobject_cast<QAbstractItemView*>(tabs->currentWidget());
        const QPoint at = view->visualRect(view->model()->index(row, 0)).center();
        EXPECT_TRUE(doubleClickAt(view->viewport(), at));
    };
    plan.send(QEvent::MouseMove, plan.pixelOfSymbol(L"Шурф 5"), Qt::NoButton, Qt::NoButton);
    chooseRow(2, 0); // "Шурф 5"
    GLNounDB* pit = plan.controller->findNounByName(L"5");
    ASSERT_TRUE(pit);
    plan.send(QEvent::MouseMove, plan.pixelOf({40, 25}), Qt::NoButton, Qt::NoButton);
    EXPECT_FALSE(pit->isHighlighted()); // the new views took no stale highlight along
    EXPECT_FLOAT_EQ(pit->getSize(), 6);
    EXPECT_TRUE(pit->getColor().equals({0.5f, 0.5f, 1}));
    EXPECT_EQ(plan.controller->chain()->size(), 5u);
    QTest::qWait(ExcavationModelController::kChoiceMilliseconds + 200);
    EXPECT_FLOAT_EQ(pit->getSize(), 2);
    EXPECT_TRUE(pit->getColor().equals(kBlue));

    chooseRow(0, 0); // "Скв. 3"
    EXPECT_FLOAT_EQ(plan.controller->findBoreholeByName(L"3")->getSize(), 6);
    chooseRow(0, 1); // "Скв. 12": the earlier choice is restored at once
    EXPECT_FLOAT_EQ(plan.controller->findBoreholeByName(L"3")->getSize(), 2);
    EXPECT_FLOAT_EQ(plan.controller->findBoreholeByName(L"12")->getSize(), 6);

    // A rebuild within the half second wins; the pending restore changes nothing.
    plan.controller->setDiameterFromText(L"4");
    EXPECT_FALSE(plan.controller->isChoicePending());
    QTest::qWait(ExcavationModelController::kChoiceMilliseconds + 200);
    EXPECT_FLOAT_EQ(plan.controller->findBoreholeByName(L"12")->getSize(), 4);
    plan.controller->setDiameterFromText(L"пять"); // not a number: kept, still rebuilt
    EXPECT_FLOAT_EQ(plan.controller->findBoreholeByName(L"12")->getSize(), 4);
}

TEST(ExcavationPlan, TheMarkerShowsOnlyAPlacedPoint)
{
    PlanFixture plan(kSite);
    const QPoint at = plan.pixelOf({40, 25});
    EXPECT_FALSE(plan.showsNear(at, kRed));
    plan.controller->showMarkerAt({40, 25, 0});
    EXPECT_TRUE(plan.showsNear(at, kRed, 1));
    plan.controller->clearMarker();
    EXPECT_TRUE(plan.controller->getMarker().isAtOrigin());
    plan.controller->showMarkerAt({-5, -7, 0}); // counts as unset
    EXPECT_FALSE(plan.showsNear(at, kRed));
}

// The controller goes with its timers running while its widget stays: nothing fires into it.
TEST(ExcavationPlan, PendingTimersEndWithThePlan)
{
    PlanFixture plan(kSite);
    plan.controller->activateNounItem(plan.controller->fillNounModel()->index(0, 0));
    plan.controller->showMarkerAt({10, 10, 0});
    EXPECT_TRUE(plan.controller->isChoicePending());
    plan.window->hide(); // a hidden canvas asks its controller nothing
    plan.controller.reset();
    QTest::qWait(ExcavationModelController::kChoiceMilliseconds + 200);
    EXPECT_FALSE(plan.window->isVisible());
}

TEST(ExcavationPlan, ScreenshotsOfBothPlacements)
{
    std::vector<Point> site = kSite;
    site.push_back({L"14а", ExcavationKind::Borehole, L"85", L"15"});
    PlanFixture plan(site, KV_Modes::Section);
    plan.clickSymbol(L"Скв. 3");
    plan.clickSymbol(L"Шурф 5");
    QDir().mkpath(KV_SCREENSHOT_FOLDER);
    for (const int placement : {0, 1}) {
        plan.controller->setLocationMode(placement);
        const QImage image = plan.frame();
        EXPECT_TRUE(plan.showsNear(plan.pixelOfSymbol(L"ТСЗ. 7"), kBlue, 6));
        image.save(QDir(KV_SCREENSHOT_FOLDER)
                       .filePath(placement == 0 ? "plan_placement.png" : "plan_schematic.png"));
    }
}

} // namespace
} // namespace kv::test
