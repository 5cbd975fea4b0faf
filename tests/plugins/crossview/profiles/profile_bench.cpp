/*
 * Builds a profile controller of either mode over a project opened in the main window shell, wires
 * it to a canvas, a record list and a property grid, and drives these with synthetic mouse events.
 * Drawing points become widget pixels through the current projection, while grid rows are found by
 * role and clicked where they are shown. The constructor zooms to the drawing only after the
 * window is exposed, and later pixel lookups follow the view of that moment. A separate helper
 * makes a project to open, with or without a record.
 */
#include "plugins/crossview/profiles/profile_bench.h"

#include "base/id.h"
#include "plugins/crossview/profiles/profile_items.h"
#include "ui/property_grid/property_grid_delegate.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QTest>

#include <cmath>
#include <functional>

namespace kv::test {

ProfileBench::ProfileBench(const DBProject& project, KV_Modes mode) : shell_(project)
{
    IKelvoraController* central = &shell_.fixture().controller();
    if (mode == KV_Modes::CrossProfile)
        controller_ = std::make_unique<SectionProfileCrossController>(central);
    else
        controller_ = std::make_unique<SectionProfileController>(central);
    window_ = std::make_unique<QWidget>();
    auto* layout = new QHBoxLayout(window_.get());
    canvas_ = new CanvasWidget(controller_.get(), window_.get());
    // pixelOf scales by these same constants, so a canvas stretched by the layout would put clicks
    // off their drawing points.
    canvas_->setFixedSize(kWidth, kHeight);
    controller_->attachCanvas(canvas_);
    list_ = new ProfileListView(controller_.get(), window_.get());
    auto* model = new ProfilePropertyGridModel(controller_.get(), window_.get());
    grid_ = new PropertyGrid(controller_.get(), model,
                             new PropertyGridDelegate(controller_.get(), window_.get()), window_.get());
    controller_->setGridView(grid_);
    for (QWidget* part : std::initializer_list<QWidget*>{canvas_, list_, grid_})
        layout->addWidget(part);
    window_->show();
    // EXPECT is used because ASSERT returns from the function, which a constructor does not allow;
    // a failure is recorded and the set-up goes on.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    EXPECT_TRUE(canvas_->openGlProblem().isEmpty()) << canvas_->openGlProblem().toStdString();
    controller_->zoomToExtents();
    QApplication::processEvents();
}

// The controller goes first: it deletes its display lists in the widget's context.
ProfileBench::~ProfileBench()
{
    controller_.reset();
    window_.reset();
}

QPoint ProfileBench::pixelOf(const SpacePoint& point) const
{
    const ViewProjection projection = controller_->currentProjection();
    const QVector3D n = projection.projection.map(QVector3D(point.x, point.y, 0));
    // Normalised coordinates run from -1 to 1 with y upwards, while widget pixels count y
    // downwards: (0, 0) gives pixel (320, 200) and (-1, 1) gives (0, 0).
    return {int(std::lround((n.x() + 1) / 2 * kWidth)),
            int(std::lround(kHeight - (n.y() + 1) / 2 * kHeight))};
}

void ProfileBench::moveTo(const QPoint& at)
{
    QMouseEvent move(QEvent::MouseMove, at, canvas_->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(canvas_, &move);
}

void ProfileBench::clickAt(const QPoint& at, Qt::MouseButton button)
{
    moveTo(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, canvas_->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(canvas_, &press);
    // A release reports the buttons still held after it, so the button is named as the cause and
    // the held set is empty.
    QMouseEvent release(QEvent::MouseButtonRelease, at, canvas_->mapToGlobal(at), button, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(canvas_, &release);
}

QModelIndex ProfileBench::gridIndex(ProfileRole role) const
{
    const QAbstractItemModel* model = grid_->model();
    // Depth first: a row is tested before its children, and its children before the next sibling,
    // so the topmost matching row wins. std::function lets the lambda call itself.
    const std::function<QModelIndex(const QModelIndex&)> search = [&](const QModelIndex& parent) {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            if (profileRoleOf(PropertyGridController::itemOf(index)) == int(role))
                return index;
            if (const QModelIndex found = search(index); found.isValid())
                return found;
        }
        return QModelIndex();
    };
    return search({});
}

ProfilePropertyGridItem* ProfileBench::gridRow(ProfileRole role) const
{
    return profileRow(PropertyGridController::itemOf(gridIndex(role)));
}

void ProfileBench::clickRow(ProfileRole role)
{
    const QModelIndex index = gridIndex(role);
    ASSERT_TRUE(index.isValid()) << "no row of role " << int(role);
    // visualRect is in viewport coordinates, so a row scrolled out of view would be clicked
    // outside the viewport.
    grid_->scrollTo(index);
    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, Qt::NoModifier, grid_->visualRect(index).center());
}

void ProfileBench::chooseFirstRecord()
{
    const QModelIndex first = list_->model()->index(0, 0);
    ASSERT_TRUE(first.isValid());
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, Qt::NoModifier, list_->visualRect(first).center());
}

Ref<DBProject> profileProject(KV_Modes mode, const GLObjectList& drawing, bool withRecord)
{
    auto project = makeRef<DBProject>();
    project->setFileName(L"Профиль.KVR");
    project->setFolder(L"Профиль");
    const bool cross = mode == KV_Modes::CrossProfile;
    (project.get()->*(cross ? &DBProject::setCrossProfileEntities : &DBProject::setProfileEntities))(drawing);
    if (!withRecord)
        return project;
    // The mode picks both the tree and the setter, so the record lands beside the drawing of the
    // same mode.
    ProfileItemTree tree = cross ? makeCrossItems() : makeWindowItems();
    auto record = makeRef<InformRecord>(mode, newId(), newId(), InformLink{}, std::move(tree.rows),
                                        std::move(tree.links), std::wstring(), Id());
    (project.get()->*(cross ? &DBProject::addCrossProfileInform : &DBProject::addProfileInform))(record);
    return project;
}

} // namespace kv::test
