/*
 * Builds a site project from plain lists of points and layers and puts a section or terrain
 * section controller for it on a visible canvas. Picking goes the way a user's does: a point's
 * name is looked up among the controller's symbols, projected to a pixel and clicked there.
 * Sections are then added and chosen through the controller, and the results are read from the
 * project open in the shell. Window, canvas and controller refer to one another, so the order of
 * setup and teardown matters. A timer answers modal message boxes, which would otherwise hold up
 * the test.
 */
#include "plugins/crossview/modes/section_mode_fixture.h"

#include "support/window_input.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cmath>

namespace kv::test {

Ref<DBProject> makeSite(const std::vector<SitePoint>& points,
                        const std::vector<std::pair<std::wstring, float>>& layers)
{
    auto project = makeRef<DBProject>();
    project->setFileName(L"Разрезы.KVR");
    project->setFolder(L"Разрезы");
    for (const SitePoint& point : points) {
        PointRecord record;
        // QString::number ignores the locale and keeps six significant digits: 10 becomes "10",
        // but 1234567 would become "1.23457e+06".
        record.x = QString::number(double(point.x)).toStdWString();
        record.y = QString::number(double(point.y)).toStdWString();
        record.z = point.z;
        project->addPoint(point.name, PointEntry{point.kind, {record}});
        // A static point gets its coordinates but no layers.
        if (point.kind == ExcavationKind::StaticPoint)
            continue;
        // The bottom depth becomes text with one decimal, 2.0f as "2.0". Bottoms such as 2.01 and
        // 2.04 would therefore give the same pair of name and depth.
        for (const auto& [ige, bottom] : layers)
            project->addLithology({point.name, QString::number(double(bottom), 'f', 1).toStdWString()},
                                  {ige, L""});
    }
    return project;
}

SectionModeWindow::SectionModeWindow(const DBProject& project, KV_Modes mode) : shell_(project)
{
    IKelvoraController* central = &shell_.fixture().controller();
    if (mode == KV_Modes::TerrainSection)
        controller_ = std::make_unique<SectionDmmController>(central);
    else
        controller_ = std::make_unique<SectionController>(central);
    window_ = std::make_unique<QWidget>();
    auto* layout = new QHBoxLayout(window_.get());
    // The window owns the canvas as its parent; canvas_ only points to it.
    canvas_ = new CanvasWidget(controller_.get(), window_.get());
    // pixelOf computes with these constants, so the canvas must not be resized by the layout.
    canvas_->setFixedSize(kWidth, kHeight);
    layout->addWidget(canvas_);
    controller_->setCanvasWidget(canvas_);
    window_->show();
    // show() only requests the window, so its exposure is awaited before the canvas is checked.
    // These checks are not fatal, since a constructor cannot use the ASSERT macros: a failure is
    // recorded and the setup goes on.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    EXPECT_TRUE(canvas_->openGlProblem().isEmpty()) << canvas_->openGlProblem().toStdString();
    controller_->refresh(0);
    controller_->refreshSectionModel();
    controller_->clearSectionModel();
}

// The controller goes first: it deletes its display lists in the widget's context.
SectionModeWindow::~SectionModeWindow()
{
    controller_.reset();
    // Deletes the canvas along with its parent. The shell goes last, with the members, so the
    // project outlives both.
    window_.reset();
}

QPoint SectionModeWindow::pixelOf(const std::wstring& pointName) const
{
    // The first match wins, in the order boreholes, nouns, static points.
    const GLPointSymbolDB* symbol = controller_->findBoreholeByName(pointName);
    if (!symbol)
        symbol = controller_->findNounByName(pointName);
    if (!symbol)
        symbol = controller_->findStaticPointByName(pointName);
    if (!symbol) {
        // The failure is recorded without stopping the test; the caller goes on with pixel (0, 0).
        ADD_FAILURE() << "no symbol of " << QString::fromStdWString(pointName).toStdString();
        return {};
    }
    const ViewProjection projection = controller_->currentProjection();
    const QVector3D n = projection.projection.map(QVector3D(
        symbol->getPosition().x + symbol->getXOffset(), symbol->getPosition().y + symbol->getYOffset(), 0));
    // The projection gives -1 to 1 on both axes, with y upwards, while pixel rows count downwards.
    // The centre (0, 0) falls on pixel (320, 200), and (0.5, 0.5) on (480, 100).
    return {int(std::lround((n.x() + 1) / 2 * kWidth)),
            int(std::lround(kHeight - (n.y() + 1) / 2 * kHeight))};
}

void SectionModeWindow::clickPoint(const std::wstring& pointName)
{
    const QPoint at = pixelOf(pointName);
    EXPECT_TRUE(moveTo(canvas_, at));
    EXPECT_TRUE(clickAt(canvas_, at));
}

QStringList SectionModeWindow::addSection(const std::vector<std::wstring>& pointNames)
{
    for (const std::wstring& name : pointNames)
        clickPoint(name);
    // Only the add itself is watched, so a message box raised by the clicks above would be neither
    // collected nor answered here.
    return messagesDuring([this] { controller_->onAddSection(); });
}

void SectionModeWindow::chooseSection(int number)
{
    const QString name = QString::fromStdWString(sectionFullName(std::to_wstring(number)));
    QStandardItemModel* sections = controller_->refreshSectionModel();
    const QList<QStandardItem*> rows = sections->findItems(name);
    // findItems matches the whole text by default, so section 1 is not confused with 11. A failed
    // ASSERT leaves only this method, and the calling test continues.
    ASSERT_EQ(rows.size(), 1) << name.toStdString();
    controller_->selectSection(rows.front()->index());
    // Despite the name of the call, the model it returns must still hold a row for the section.
    QStandardItemModel* parameters = controller_->clearSectionModel();
    const QList<QStandardItem*> parameterRows = parameters->findItems(name);
    ASSERT_EQ(parameterRows.size(), 1) << name.toStdString();
    controller_->showSectionParameters(parameterRows.front()->index());
}

std::vector<std::wstring> SectionModeWindow::sectionRows() const
{
    std::vector<std::wstring> rows;
    QStandardItemModel* model = controller_->refreshSectionModel();
    for (int row = 0; row < model->rowCount(); ++row)
        rows.push_back(model->item(row)->text().toStdWString());
    return rows;
}

const SectionLineTable& SectionModeWindow::lines() const
{
    // Any mode other than Section reads the terrain table. The result refers to the project's own
    // table, so it shows later changes.
    return *controller_->getMode() == KV_Modes::Section ? project().getSectionLines()
                                                        : project().getTerrainSectionLines();
}

const SectionLineParamsTable& SectionModeWindow::params() const
{
    return *controller_->getMode() == KV_Modes::Section ? project().getSectionLineParams()
                                                        : project().getTerrainSectionLineParams();
}

QStringList tabTexts(const QTabWidget* tabs)
{
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}

QStringList messagesDuring(const std::function<void()>& action, QMessageBox::StandardButton answer,
                           AnswerBy by)
{
    QStringList texts;
    // A QPointer turns null when its box is deleted, so a later box created at the same address is
    // not taken for one already answered.
    QPointer<QMessageBox> answered;
    QTimer timer;
    timer.setInterval(10);
    // While `action` is blocked in a modal box, the box's own event loop keeps this timer running.
    QObject::connect(&timer, &QTimer::timeout, [&texts, &answered, answer, by] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == answered)
            return;
        // The answer is only scheduled below, so the next tick may still find the same box open.
        // Marking it first keeps its text from being listed twice.
        answered = box;
        texts << box->text();
        // As the user answers: a click on the button, or Escape for a box without it.
        if (by == AnswerBy::Return)
            keyLater(box, Qt::Key_Return);
        else if (QAbstractButton* button = box->button(answer))
            clickLater(button);
        else
            keyLater(box, Qt::Key_Escape);
    });
    timer.start();
    action();
    // Handles events that the action has left in the queue before the texts are returned.
    QApplication::processEvents();
    return texts;
}

} // namespace kv::test
