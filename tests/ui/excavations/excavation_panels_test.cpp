// The side panels of the excavation plan, driven with the mouse and keys against a plan that records
// what they ask of it.

#include "platform/fonts/font_families.h"
#include "ui/excavations/excavation_panels.h"
#include "ui/excavations/excavation_plan.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <string>
#include <vector>

namespace kv::test {
namespace {

/// A plan with a few points of each kind that records every request of the panels.
class RecordingPlan : public IExcavationPlan
{
public:
    // One string per request, in the order received. Tests that look at a single step clear it
    // first; the placement test does not, so it also relies on the panels asking nothing while
    // they are built.
    std::vector<std::wstring> calls;
    // Indexed like `models` and the tabs: 0 boreholes, 1 static points, 2 pits. The views are not
    // owned, and an entry stays null until the panel hands over its view.
    QWidget* listViews[3] = {};
    QStandardItemModel models[3];

    // The lists get 2, 1 and 3 rows, so the last row has a different index in each (1, 0 and 2)
    // and a request sent to the wrong list shows up.
    RecordingPlan()
    {
        const QStringList codes[] = {
            {QStringLiteral("Скв. 1"), QStringLiteral("Скв. 2")},
            {QStringLiteral("ТСЗ. 7")},
            {QStringLiteral("Шурф 5"), QStringLiteral("Шурф 6"), QStringLiteral("Шурф 8")}};
        for (int list = 0; list < 3; ++list)
            for (const QString& code : codes[list]) {
                auto* row = new QStandardItem(code);
                // Keeps a double click on the row from opening an in-place editor, as the tests
                // use that gesture to choose a point.
                row->setEditable(false);
                models[list].appendRow(row);
            }
    }

    void setLocationMode(const int& placement) override { record(L"placement ", placement); }
    // The text is kept exactly as passed, so a test can tell "3" from "3.0".
    void setDiameterFromText(const std::wstring& text) override { calls.push_back(L"diameter " + text); }
    void setTextHeightFromText(const std::wstring& text) override { calls.push_back(L"height " + text); }
    // Returns the same prefilled model on every call, which lets the list test compare addresses.
    QStandardItemModel* fillBoreholeModel() override { return &models[0]; }
    QStandardItemModel* fillStaticPointModel() override { return &models[1]; }
    QStandardItemModel* fillNounModel() override { return &models[2]; }
    void setBoreholeListView(QWidget* view) override { listViews[0] = view; }
    void setStaticPointListView(QWidget* view) override { listViews[1] = view; }
    void setNounListView(QWidget* view) override { listViews[2] = view; }
    void activateBoreholeItem(const QModelIndex& index) override { record(L"borehole ", index.row()); }
    void activateStaticPointItem(const QModelIndex& index) override { record(L"static point ", index.row()); }
    void activateNounItem(const QModelIndex& index) override { record(L"pit ", index.row()); }

private:
    // Joins prefix and number without a separator, so callers end the prefix with a space: "pit "
    // and 2 give "pit 2".
    void record(const std::wstring& what, int value) { calls.push_back(what + std::to_wstring(value)); }
};

/// The panels in a side panel of their own, shown.
struct PanelsWindow
{
    // Declared before the window so that it is destroyed after it: the panels hold a pointer to
    // the plan and the views show models that live inside it.
    RecordingPlan plan;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    // This and the panels below are children of the window, which deletes them; the raw pointers
    // are only for access.
    ExcavationEntityList* lists = new ExcavationEntityList(&plan, window.get());
    ExcavationLocation* location = new ExcavationLocation(&plan, window.get());
    ExcavationParameters* parameters = new ExcavationParameters(&plan, window.get());
    ExcavationConversions* legend = new ExcavationConversions(window.get());
    ExcavationPositionLabel* label = new ExcavationPositionLabel(window.get());

    PanelsWindow()
    {
        auto* layout = new QVBoxLayout(window.get());
        for (QWidget* panel : std::initializer_list<QWidget*>{lists, location, parameters, legend, label})
            layout->addWidget(panel);
        label->setMinimumHeight(32);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Finds a radio button by its exact visible text, or returns null, which callers must check
    // before clicking.
    QRadioButton* choice(const QString& text) const
    {
        for (auto* button : location->findChildren<QRadioButton*>())
            if (button->text() == text)
                return button;
        return nullptr;
    }
};

TEST(ExcavationPanels, ListsShowThePlansPointsAndADoubleClickShowsOne)
{
    PanelsWindow panels;
    auto* tabs = panels.lists->findChild<QTabWidget*>();
    ASSERT_TRUE(tabs);
    EXPECT_EQ(panels.lists->findChild<QGroupBox*>()->title(), QStringLiteral("Поиск примитивов модели"));
    EXPECT_EQ(tabs->tabPosition(), QTabWidget::South);
    const QString titles[] = {QStringLiteral("Скважины"), QStringLiteral("ТСЗ"), QStringLiteral("Шурфы")};
    // The expected request for the last row of each list, numbered from 0.
    const std::wstring choices[] = {L"borehole 1", L"static point 0", L"pit 2"};
    for (int list = 0; list < 3; ++list) {
        EXPECT_EQ(tabs->tabText(list), titles[list]);
        // Brings the list's page to the front, so that currentWidget() below is its view and the
        // view is visible to the mouse.
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(list).center());
        auto* view = qobject_cast<QAbstractItemView*>(tabs->currentWidget());
        ASSERT_TRUE(view);
        EXPECT_EQ(panels.plan.listViews[list], view);
        EXPECT_EQ(view->model(), &panels.plan.models[list]);
        EXPECT_LE(view->height(), 100);

        const int row = panels.plan.models[list].rowCount() - 1;
        const QPoint onRow = view->visualRect(panels.plan.models[list].index(row, 0)).center();
        panels.plan.calls.clear();
        // Aims two pixels above the viewport's bottom edge, in the row's column. This tests empty
        // space only while the rows do not fill the viewport, so adding many rows to the models
        // would change what is hit.
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                           QPoint(onRow.x(), view->viewport()->height() - 2));
        EXPECT_TRUE(panels.plan.calls.empty()) << "a double click below the rows chooses nothing";
        // The single click makes this the pressed row before the double click arrives. The one
        // request expected afterwards also shows that a single click chooses nothing.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, onRow);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, onRow);
        ASSERT_EQ(panels.plan.calls.size(), 1u) << view->viewport()->height() << " " << onRow.y();
        EXPECT_EQ(panels.plan.calls[0], choices[list]);
    }
}

TEST(ExcavationPanels, PlacementChoiceAsksThePlanEveryTime)
{
    PanelsWindow panels;
    QRadioButton* plan = panels.choice(QStringLiteral("плановое"));
    QRadioButton* schematic = panels.choice(QStringLiteral("схематическое"));
    ASSERT_TRUE(plan && schematic);
    EXPECT_TRUE(plan->isChecked());

    QTest::mouseClick(schematic, Qt::LeftButton);
    EXPECT_TRUE(schematic->isChecked());
    EXPECT_FALSE(plan->isChecked());
    // Clicking the choice that is already checked must ask again. A panel that reacted only to a
    // change of the checked state would give two requests here instead of three.
    QTest::mouseClick(schematic, Qt::LeftButton);
    QTest::mouseClick(plan, Qt::LeftButton);
    EXPECT_EQ(panels.plan.calls, (std::vector<std::wstring>{L"placement 1", L"placement 1", L"placement 0"}));
}

TEST(ExcavationPanels, SizesStepFromTwoToTen)
{
    PanelsWindow panels;
    // The order of the spin boxes matters: the first must be the diameter and the second the text
    // height, to match `operations`.
    const auto spins = panels.parameters->findChildren<QSpinBox*>();
    ASSERT_EQ(spins.size(), 2);
    const std::wstring operations[] = {L"diameter ", L"height "};
    for (int row = 0; row < 2; ++row) {
        QSpinBox* spin = spins[row];
        QLineEdit* shown = nullptr;
        // Looks for the read-only field beside the spin box. A spin box has a line edit of its
        // own, but that one's parent is the spin box, so the parent test leaves it out; sharing a
        // parent also makes the two vertical centres comparable.
        for (QLineEdit* field : panels.parameters->findChildren<QLineEdit*>())
            if (field->isReadOnly() && field->parentWidget() == spin->parentWidget() &&
                field->geometry().center().y() == spin->geometry().center().y())
                shown = field;
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->text(), QStringLiteral("2.0"));
        EXPECT_EQ(spin->value(), 2);

        panels.plan.calls.clear();
        // The value is already at the minimum of 2, so stepping down must send no request.
        QTest::keyClick(spin, Qt::Key_Down);
        EXPECT_TRUE(panels.plan.calls.empty());
        QTest::keyClick(spin, Qt::Key_Up);
        EXPECT_EQ(shown->text(), QStringLiteral("3.0"));
        ASSERT_EQ(panels.plan.calls.size(), 1u);
        EXPECT_EQ(panels.plan.calls[0], operations[row] + L"3");
        // From 3, seven of the ten steps change the value, up to 10, and the last three meet the
        // maximum. With the earlier step to 3 that makes the 8 requests checked below.
        for (int step = 0; step < 10; ++step)
            QTest::keyClick(spin, Qt::Key_Up);
        EXPECT_EQ(shown->text(), QStringLiteral("10.0"));
        EXPECT_EQ(panels.plan.calls.back(), operations[row] + L"10");
        EXPECT_EQ(panels.plan.calls.size(), 8u);
    }
}

TEST(ExcavationPanels, PlacementLabelNamesThePlacement)
{
    PanelsWindow panels;
    EXPECT_EQ(panels.label->text(), QStringLiteral("Плановое расположение выработок"));
    EXPECT_EQ(panels.label->font().family(), shownFamily(QStringLiteral("Impact")))
        << "the family that stands in for the label's own where this platform lacks it";
    EXPECT_EQ(panels.label->font().pointSize(), 10);
    // Goes to the schematic text and back, so both branches are checked on a label that already
    // shows the other text.
    setLabelByFlag(panels.label, 1);
    EXPECT_EQ(panels.label->text(), QStringLiteral("Схематическое расположение выработок"));
    setLabelByFlag(panels.label, 0);
    EXPECT_EQ(panels.label->text(), QStringLiteral("Плановое расположение выработок"));
    EXPECT_EQ(panels.label->palette().color(panels.label->foregroundRole()),
              QColor(QStringLiteral("darkred")));
}

/// The colour of the legend picture at a point given in drawing units of a symbol of size 2,
/// centred in the 32-pixel picture that shows 2.4 units.
QColor legendColour(const QImage& picture, double x, double y)
{
    // For the 32-pixel picture this is 32 / 2.4, about 13.33 pixels per unit.
    const double pixelsPerUnit = picture.width() / 2.4;
    // Moves the origin from the centre to the top left corner and turns y downwards. For (0.4,
    // 0.4) that is 1.6 * 13.33 and 0.8 * 13.33, cut to pixel (21, 10). Both coordinates must stay
    // inside -1.2 to 1.2 to hit the picture.
    return picture.pixelColor(int((x + 1.2) * pixelsPerUnit), int((1.2 - y) * pixelsPerUnit));
}

TEST(ExcavationPanels, LegendShowsThePlansSymbols)
{
    PanelsWindow panels;
    const auto labels = panels.legend->findChildren<QLabel*>();
    // Captions and pictures alternate: 0 and 2 are texts, 1 and 3 the pictures that belong to
    // them.
    ASSERT_EQ(labels.size(), 4);
    EXPECT_EQ(labels[0]->text(), QStringLiteral("Скважина"));
    EXPECT_EQ(labels[2]->text(), QStringLiteral("Шурф"));
    const QImage borehole = labels[1]->pixmap(Qt::ReturnByValue).toImage();
    const QImage pit = labels[3]->pixmap(Qt::ReturnByValue).toImage();
    ASSERT_EQ(borehole.size(), QSize(32, 32));
    ASSERT_EQ(pit.size(), QSize(32, 32));

    // The borehole: a blue dot in the centre and a blue ring on the edge, nothing between them.
    EXPECT_EQ(legendColour(borehole, 0, 0), QColor(Qt::blue));
    EXPECT_EQ(legendColour(borehole, 0.9, 0), QColor(Qt::blue));
    EXPECT_EQ(legendColour(borehole, 0, -0.9), QColor(Qt::blue));
    // Zero alpha means the gap is transparent, not painted white, so the panel's background shows
    // through.
    EXPECT_EQ(legendColour(borehole, 0.55, 0).alpha(), 0);
    // The pit: black border, white above the diagonal, black below it.
    EXPECT_EQ(legendColour(pit, 0.9, 0.2), QColor(Qt::black));
    EXPECT_EQ(legendColour(pit, 0.4, 0.4), QColor(Qt::white));
    EXPECT_EQ(legendColour(pit, -0.4, -0.4), QColor(Qt::black));
    // This point lies below the middle and is still white, and its mirror image above the middle
    // is black. The pair tells a diagonal from upper left to lower right apart from a plain
    // horizontal split, which the two points before would also pass.
    EXPECT_EQ(legendColour(pit, 0.5, -0.2), QColor(Qt::white));
    EXPECT_EQ(legendColour(pit, -0.5, 0.2), QColor(Qt::black));
}

TEST(ExcavationPanels, PictureOfTheSidePanel)
{
    PanelsWindow panels;
    // Saving an image does not create missing folders, so the folder has to exist first.
    QDir().mkpath(QStringLiteral(KV_SCREENSHOT_FOLDER));
    // Only the writing of the file is checked; the look of the panels is left to whoever opens the
    // picture.
    EXPECT_TRUE(panels.window->grab().save(QStringLiteral(KV_SCREENSHOT_FOLDER "/excavation_panels.png")));
}

} // namespace
} // namespace kv::test
