// Every control of every settings page can be brought into sight on the screens users have: the
// dialog fits the screen, and what does not fit a page's room scrolls.

#include "dialog_fixture.h"

#include "support/window_input.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>

namespace kv {
namespace {

constexpr int kStaticPage = 9;

/// A control of the page; the scroll bars that bring the page into sight are none.
bool isControl(const QWidget* widget)
{
    if (qobject_cast<const QScrollBar*>(widget))
        return false;
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractItemView*>(widget) || qobject_cast<const QAbstractSlider*>(widget);
}

/// The part of `widget` that shows on the screen, in global coordinates: clipped by every scroll
/// area and parent above it and by the screen's room for windows.
QRect shownPart(QWidget* widget)
{
    QRect shown(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    for (QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget())
        shown &= QRect(parent->mapToGlobal(QPoint(0, 0)), parent->size());
    return shown & widget->screen()->availableGeometry();
}

/// Where the user clicks `bar`'s arrow that scrolls down (`down`) or up.
QPoint arrowOf(QScrollBar* bar, bool down)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    return bar->style()
        ->subControlRect(QStyle::CC_ScrollBar, &option,
                         down ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine, bar)
        .center();
}

/// Clicks the arrows of the scroll bar of every area that holds `widget`, innermost first, until
/// the whole widget shows there, or as much of it as the area's view holds, or the bar goes no
/// further.
void scrollIntoSight(QWidget* widget)
{
    for (QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(parent);
        if (!area || !area->widget() || !area->widget()->isAncestorOf(widget))
            continue;
        QScrollBar* bar = area->verticalScrollBar();
        const int room = area->viewport()->height();
        for (;;) {
            const int top = widget->mapTo(area->viewport(), QPoint(0, 0)).y();
            const int bottom = top + std::min(widget->height(), room);
            const bool down = bottom > room;
            if ((!down && top >= 0) || !bar->isVisible() ||
                bar->value() == (down ? bar->maximum() : bar->minimum()))
                break;
            const int before = bar->value();
            ASSERT_TRUE(test::clickAt(bar, arrowOf(bar, down)));
            QApplication::processEvents();
            ASSERT_NE(bar->value(), before) << "the scroll bar's arrow took no click";
        }
    }
}

/// Whether the user sees the control: all of it, or as much as its scroll area's view can hold.
bool isInSight(QWidget* control)
{
    const QRect shown = shownPart(control);
    QSize room = control->size();
    for (QWidget* parent = control->parentWidget(); parent; parent = parent->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(parent))
            room = room.boundedTo(area->viewport()->size());
    return shown.width() >= room.width() && shown.height() >= room.height();
}

/// The arrow of the tab bar that scrolls its tabs towards `index`; null when the bar has none.
QToolButton* tabArrow(QTabBar* bar, int index)
{
    const Qt::ArrowType towards = bar->tabRect(index).top() < 0 ? Qt::UpArrow : Qt::DownArrow;
    for (QToolButton* arrow : bar->findChildren<QToolButton*>())
        if (arrow->arrowType() == towards && arrow->isVisible())
            return arrow;
    return nullptr;
}

/// Shows the page by a click on its tab, after clicks on the bar's arrow while the tab is out of
/// the bar's sight.
void showPageByClick(QTabWidget* tabs, int index)
{
    QTabBar* bar = tabs->tabBar();
    for (int step = 0; step < tabs->count() && !bar->rect().contains(bar->tabRect(index)); ++step) {
        QToolButton* arrow = tabArrow(bar, index);
        ASSERT_NE(arrow, nullptr) << "tab " << index << " is out of sight";
        ASSERT_TRUE(test::click(arrow));
        QApplication::processEvents();
    }
    ASSERT_TRUE(test::clickAt(bar, bar->tabRect(index).center()));
    QApplication::processEvents();
    ASSERT_EQ(tabs->currentIndex(), index);
}

TEST_F(DialogTest, EveryControlOfEveryPageCanBeScrolledIntoSight)
{
    ProjectHolder holder;
    holder.project->addProbeCalibration(newRig(L"ТЕСТ-K2"));
    controller_.project = holder.project.get();
    openDialog();
    const QRect screen = dialog_->screen()->availableGeometry();
    SCOPED_TRACE(QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()).toStdString());

    for (QAbstractButton* button : dialog_->findChild<QDialogButtonBox*>()->buttons())
        EXPECT_TRUE(isInSight(button)) << button->text().toStdString();
    for (int index = 0; index < tabs()->count(); ++index) {
        SCOPED_TRACE(index);
        showPageByClick(tabs(), index);
        QWidget* page = tabs()->widget(index);
        if (index == kStaticPage) {
            // A rig chosen, so that its fields are filled and enabled.
            auto* rigs = page->findChild<QListView*>();
            ASSERT_NE(rigs, nullptr);
            scrollIntoSight(rigs);
            ASSERT_TRUE(
                test::clickAt(rigs->viewport(), rigs->visualRect(rigs->model()->index(0, 0)).center()));
        }
        int controls = 0;
        for (QWidget* control : page->findChildren<QWidget*>()) {
            if (!isControl(control) || !control->isVisibleTo(page) ||
                control->parentWidget()->inherits("QAbstractSpinBox"))
                continue;
            ++controls;
            scrollIntoSight(control);
            EXPECT_TRUE(isInSight(control))
                << control->metaObject()->className() << " " << control->objectName().toStdString() << " at "
                << control->mapTo(page, QPoint(0, 0)).y();
        }
        EXPECT_GT(controls, 0);
    }
}

/// The script that runs a program on a virtual screen of a given size.
QString displayScript()
{
    const QString source = qEnvironmentVariable("KV_TEST_SOURCE_DIR", QApplication::applicationDirPath() +
                                                                          QStringLiteral("/../.."));
    return source + QStringLiteral("/scripts/with-display");
}

// The check above, on a screen of each size that users have, each in a display of its own.
TEST(SettingsOnEachScreen, EveryControlCanBeScrolledIntoSight)
{
    ASSERT_TRUE(QFileInfo(displayScript()).isExecutable()) << displayScript().toStdString();
    for (const char* screen : {"1366x768", "1600x1000", "1920x1080"}) {
        SCOPED_TRACE(screen);
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KV_SCREEN"), QString::fromLatin1(screen));
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(
            displayScript(),
            {QApplication::applicationFilePath(),
             QStringLiteral("--gtest_filter=DialogTest.EveryControlOfEveryPageCanBeScrolledIntoSight")});
        ASSERT_TRUE(run.waitForFinished(120000));
        const QString output = QString::fromUtf8(run.readAll());
        EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
    }
}

} // namespace
} // namespace kv
