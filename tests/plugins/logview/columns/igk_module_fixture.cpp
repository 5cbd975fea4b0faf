/*
 * Builds a small site project, opens it in the real main window and works the log-column module
 * there with simulated mouse input. The constructor writes the project to a temporary folder,
 * opens it through the workbench and triggers the module's menu action; the other methods need the
 * widget and tabs it finds, so a test checks opened() first. Controls are looked up afresh by
 * caption or object name on the column tab. Plan picking runs through the status text: hovering
 * over the plan reports drawing coordinates, and two such readings turn a site point into a pixel.
 */
#include "plugins/logview/columns/igk_module_fixture.h"
#include "support/find_controls.h"
#include "support/window_input.h"

#include "app/menu_state.h"
#include "support/project_file.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include <cmath>

namespace kv::igktest {

// makeSite refers to point "1" by name for its water level and sample, so that name must stay in
// the list.
const std::vector<SitePoint> kSite{
    {L"1", ExcavationKind::Borehole, 100, 200, L"150.0"},
    {L"2", ExcavationKind::Borehole, 140, 230, L"148.5"},
    {L"Ш 3.1", ExcavationKind::Pit, 120, 260, L"149.0"},
    {L"4", ExcavationKind::StaticPoint, 160, 190, L"147.0"},
};

Ref<DBProject> makeSite()
{
    auto project = makeRef<DBProject>();
    project->setFileName(L"Колонки.KVR");
    project->setFolder(L"Колонки");
    for (const SitePoint& point : kSite) {
        PointRecord at;
        // The default number format keeps six significant digits: 100 becomes "100", but 1234567
        // would become "1.23457e+06", so site coordinates should stay short.
        at.x = QString::number(double(point.x)).toStdWString();
        at.y = QString::number(double(point.y)).toStdWString();
        at.z = point.z;
        project->addPoint(point.name, PointEntry{point.kind, {at}});
        // A static-probing point has no layers, so it leaves the loop before the lithology is
        // added.
        if (point.kind == ExcavationKind::StaticPoint)
            continue;
        project->addLithology({point.name, L"2.0"}, {L"1", L"Суглинок"});
        project->addLithology({point.name, L"6.0"}, {L"2", L"Песок"});
    }
    project->addWaterLevel({L"1", L"3.0"}, {2024, 5, 14, WaterLevelKind::Appeared, 0});
    project->addSample({L"1", L"1.5"}, SampleKind::Monolith);
    // The soil types of the two IGEs, as a build stores them: loam and sand.
    project->addSoundingSoilType(L"1", 1);
    project->addSoundingSoilType(L"2", 3);
    return project;
}

// folder_ is declared before shell_ and so outlives it: the project file stays on disk until the
// window is gone.
IgkModule::IgkModule(const DBProject& project, Settings& settings) : shell_(settings)
{
    shell_.workbench().openProject(test::writeProjectIn(folder_, project).toStdWString());
    EXPECT_TRUE(test::chooseAction(shell_.main().action(MenuEntry::Igk)));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(shell_.window()));
    QTest::qWait(50); // the module window takes its place
    // The module's classes are compiled into the test too, so its widget is told by its class name.
    KVWidget* widget = shell_.main().moduleWidget(KV_Modes::Igk);
    // inherits compares class names, where qobject_cast would compare meta-objects. The
    // static_cast below checks nothing itself, so this test must come first; on a mismatch both
    // pointers stay null and opened() is false.
    if (!widget || !widget->inherits("kv::IgkWidget"))
        return;
    widget_ = static_cast<IgkWidget*>(widget);
    tabs_ = widget_->findChild<QTabWidget*>(QStringLiteral("igkTabs"));
    // Keeps the latest status text, from which drawingPointAt reads the coordinates under the
    // pointer.
    QObject::connect(widget_, &KVWidget::signalShowStatusMessage, widget_,
                     [this](const std::wstring& text) { status_ = QString::fromStdWString(text); });
}

// A missing caption records a failure without stopping the test, and the caller then gets null.
QPushButton* IgkModule::button(const QString& caption) const
{
    for (QPushButton* candidate : columnTab()->findChildren<QPushButton*>())
        if (candidate->text() == caption)
            return candidate;
    ADD_FAILURE() << "no button " << caption.toStdString();
    return nullptr;
}

void IgkModule::click(const QString& caption)
{
    for (QAbstractButton* target : columnTab()->findChildren<QAbstractButton*>())
        if (target->text() == caption) {
            // The click lands near the left edge at half height, for example (5, 12) in a control
            // 24 pixels high, so it hits a check box even when the widget is much wider than its
            // caption.
            EXPECT_TRUE(test::clickAt(target, QPoint(5, target->height() / 2)));
            QApplication::processEvents();
            return;
        }
    ADD_FAILURE() << "no control " << caption.toStdString();
}

QListView* IgkModule::columnList() const
{
    return columnTab()->findChild<QListView*>(QStringLiteral("igkColumnList"));
}

QListView* IgkModule::presetList() const
{
    return columnTab()->findChild<QListView*>(QStringLiteral("igkPresetList"));
}

QStringList IgkModule::rows(const QListView* list)
{
    QStringList texts;
    const QAbstractItemModel* model = list->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        // A row without a check state gives an invalid variant, which converts to 0, the unchecked
        // value, and so gets no "+".
        const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        texts << (checked ? "+" : "") + index.data().toString();
    }
    return texts;
}

void IgkModule::clickRow(QListView* list, int row)
{
    ASSERT_LT(row, list->model()->rowCount());
    // Scrolling comes first because visualRect of a row outside the viewport lies outside it too,
    // and the click would miss.
    list->scrollTo(list->model()->index(row, 0));
    EXPECT_TRUE(test::clickAt(list->viewport(), list->visualRect(list->model()->index(row, 0)).center()));
    QApplication::processEvents();
}

// Does not scroll, so the row must already be in view, as it is after clickRow.
void IgkModule::doubleClickRow(QListView* list, int row)
{
    ASSERT_LT(row, list->model()->rowCount());
    const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
    // A double click arrives after the press and release of its first click.
    EXPECT_TRUE(test::doubleClickAt(list->viewport(), at));
    QApplication::processEvents();
}

void IgkModule::clickCheckBox(QListView* list, int row)
{
    ASSERT_LT(row, list->model()->rowCount());
    const QModelIndex index = list->model()->index(row, 0);
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.rect = list->visualRect(index);
    // Without this feature flag the style reserves no room for the indicator, and there would be
    // no box to aim at.
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
    EXPECT_TRUE(test::clickAt(list->viewport(), box.center()));
    QApplication::processEvents();
}

QOpenGLWidget* IgkModule::plan() const
{
    return columnTab()->findChild<QOpenGLWidget*>(QStringLiteral("igkPlan"));
}

void IgkModule::movePointer(const QPoint& pixel)
{
    EXPECT_TRUE(test::moveTo(plan(), pixel));
    QApplication::processEvents();
}

QPointF IgkModule::drawingPointAt(const QPoint& pixel)
{
    movePointer(pixel);
    const QStringList parts = status_.split(QStringLiteral(", "));
    // Expects text of the form "120.5, 80", which gives (120.5, 80). Any other number of parts
    // fails the test and yields (0, 0).
    EXPECT_EQ(parts.size(), 2) << status_.toStdString();
    return parts.size() == 2 ? QPointF(parts[0].toDouble(), parts[1].toDouble()) : QPointF();
}

QPoint IgkModule::pixelOf(float x, float y)
{
    // The plan draws without rotation, so two pixels and their drawing points fix the mapping.
    const QPoint a(10, 10);
    const QPoint b(plan()->width() - 10, plan()->height() - 10);
    const QPointF pa = drawingPointAt(a);
    const QPointF pb = drawingPointAt(b);
    // The scales are signed, so an axis that runs against the pixels works too. If pixels 10 and
    // 400 read 90 and 285, sx is 390 / 195 = 2 and x = 100 maps to 10 + 10 * 2 = 30. The two
    // readings must differ on both axes.
    const double sx = (b.x() - a.x()) / (pb.x() - pa.x());
    const double sy = (b.y() - a.y()) / (pb.y() - pa.y());
    return {int(std::lround(a.x() + (x - pa.x()) * sx)), int(std::lround(a.y() + (y - pa.y()) * sy))};
}

void IgkModule::pickPoint(const SitePoint& point)
{
    const QPoint at = pixelOf(point.x, point.y);
    // pixelOf leaves the pointer near the lower right corner, so it has to be brought to the
    // symbol before the click.
    movePointer(at);
    EXPECT_TRUE(test::clickAt(plan(), at));
    QApplication::processEvents();
}

void saveScreenshot(QWidget* widget, const QString& name)
{
    const QDir folder(QStringLiteral(KV_SCREENSHOT_DIR));
    // Creates the folder itself with any missing parents, since save does not create folders.
    folder.mkpath(QStringLiteral("."));
    widget->grab().save(folder.filePath(name + QStringLiteral(".png")));
}

} // namespace kv::igktest
