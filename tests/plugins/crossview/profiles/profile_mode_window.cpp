/*
 * Drives one profile mode through its real widgets and builds the projects, wells and text blocks
 * to run it on. The shell holds the project for the whole life of the window object, while open()
 * builds a controller with its canvas, list, grid and tool bars over it and close() tears these
 * down, so a module can be reopened on the same data. Input goes in as mouse events on the
 * widgets, with drawing points first turned into canvas pixels through the controller's current
 * projection. Results are read back from the item models and the project. Between close() and the
 * next open() the widget pointers are stale and must not be used.
 */
#include "plugins/crossview/profiles/profile_mode_window.h"
#include "support/window_input.h"

#include "model/entities/gl_block.h"
#include "model/entities/gl_text.h"
#include "model/project/idb_project.h"
#include "plugins/crossview/profiles/profile_items.h"
#include "ui/property_grid/property_grid.h"
#include "ui/property_grid/property_grid_delegate.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <functional>

namespace kv::test {

ProfileModeWindow::ProfileModeWindow(const DBProject& project, KV_Modes mode) : mode_(mode), shell_(project)
{
    open();
}

ProfileModeWindow::~ProfileModeWindow()
{
    // Member destruction alone would delete the controller while the list and the grid still hold
    // their models; close() detaches them first. After an explicit close() this call does nothing.
    close();
}

const InformRecordList& ProfileModeWindow::records() const
{
    // The traits hold a pointer to the project's member function that returns the mode's records,
    // so the call below reads the live list, not a copy kept here.
    const ProfileModeTraits& traits =
        mode_ == KV_Modes::CrossProfile ? kCrossProfileTraits : kLongitudinalProfileTraits;
    return (project().*traits.records)();
}

// Expects a closed window: on an open one, the assignment to controller_ would destroy the old
// controller while the old list and grid are still attached to it.
void ProfileModeWindow::open()
{
    IKelvoraController* central = &shell_.fixture().controller();
    if (mode_ == KV_Modes::CrossProfile)
        controller_ = std::make_unique<SectionProfileCrossController>(central);
    else
        controller_ = std::make_unique<SectionProfileController>(central);
    window_ = std::make_unique<QWidget>();
    auto* layout = new QHBoxLayout(window_.get());
    auto* left = new QVBoxLayout;
    layout->addLayout(left);
    tools_ = new QToolBar(window_.get());
    controller_->buildToolBar(tools_);
    left->addWidget(tools_);
    canvas_ = new CanvasWidget(controller_.get(), window_.get());
    // pixelOf() scales by these same constants, so the layout must not be free to stretch the
    // canvas.
    canvas_->setFixedSize(kWidth, kHeight);
    left->addWidget(canvas_);
    controller_->attachCanvas(canvas_);
    recordTools_ = new QToolBar(window_.get());
    controller_->buildRecordToolBar(recordTools_);
    left->addWidget(recordTools_);
    list_ = new ProfileListView(controller_.get(), window_.get());
    left->addWidget(list_);
    ProfileModeController* profile = controller_.get();
    QObject::connect(list_, &QTreeView::clicked,
                     [profile](const QModelIndex& index) { profile->showProfileProperties(index); });
    QObject::connect(list_, &QTreeView::doubleClicked,
                     [profile](const QModelIndex& index) { profile->showRecordText(index); });
    QObject::connect(list_, &QTreeView::activated,
                     [profile](const QModelIndex& index) { profile->updateWindowRecordItem(index); });
    grid_ = new PropertyGrid(profile, new ProfilePropertyGridModel(profile, window_.get()),
                             new PropertyGridDelegate(profile, window_.get()), window_.get());
    controller_->setGridView(grid_);
    layout->addWidget(grid_);
    window_->show();
    // The window has to be on screen before the canvas is asked about OpenGL and the view is
    // fitted; the events processed at the end let the pending repaint happen before a test sends
    // input.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    EXPECT_TRUE(canvas_->openGlProblem().isEmpty()) << canvas_->openGlProblem().toStdString();
    controller_->zoomToExtents();
    QApplication::processEvents();
}

// The controller goes first: it deletes its display lists in the canvas's context. The list and
// the grid, which ask it for their rows, let go of it before.
void ProfileModeWindow::close()
{
    if (!controller_)
        return;
    list_->setModel(nullptr);
    grid_->setModel(nullptr);
    controller_.reset();
    // Deletes the canvas, list, grid and tool bars too, as they are children of the window.
    window_.reset();
}

QAction* ProfileModeWindow::action(const std::wstring& caption) const
{
    // The main tool bar is searched first, so it wins if both bars have an action of the same
    // caption.
    for (QToolBar* bar : {tools_, recordTools_})
        for (QAction* action : bar->actions())
            if (action->text() == QString::fromStdWString(caption))
                return action;
    return nullptr;
}

void ProfileModeWindow::select(const InformRecord* record)
{
    const QModelIndex index = controller_->indexOfRecord(record);
    // A failed ASSERT leaves only this function; the calling test goes on with the failure
    // recorded.
    ASSERT_TRUE(index.isValid());
    list_->scrollTo(index);
    EXPECT_TRUE(test::clickAt(list_->viewport(), list_->visualRect(index).center()));
}

QPoint ProfileModeWindow::pixelOf(const SpacePoint& point) const
{
    const ViewProjection projection = controller_->currentProjection();
    const QVector3D n = projection.projection.map(QVector3D(point.x, point.y, 0));
    // Maps the projected range -1..1 to pixels and flips y, since widget rows count downwards. For
    // example, a projected (0.5, 0.5) gives x = 1.5 / 2 * 640 = 480 and y = 400 - 1.5 / 2 * 400 =
    // 100.
    return {int(std::lround((n.x() + 1) / 2 * kWidth)),
            int(std::lround(kHeight - (n.y() + 1) / 2 * kHeight))};
}

void ProfileModeWindow::clickAt(const SpacePoint& point, Qt::MouseButton button)
{
    const QPoint at = pixelOf(point);
    // The test:: prefix is required: inside the class the plain name finds the member function,
    // which hides the free one.
    EXPECT_TRUE(test::moveTo(canvas_, at));
    EXPECT_TRUE(test::clickAt(canvas_, at, button));
    QApplication::processEvents();
}

void ProfileModeWindow::moveTo(const SpacePoint& point)
{
    EXPECT_TRUE(test::moveTo(canvas_, pixelOf(point)));
}

QModelIndex ProfileModeWindow::gridIndex(ProfileRole role) const
{
    const QAbstractItemModel* model = grid_->model();
    // Depth first, a row before its children, so the first match is the topmost in tree order. It
    // is a std::function because the lambda has to call itself by name.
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

ProfilePropertyGridItem* ProfileModeWindow::gridRow(ProfileRole role) const
{
    return profileRow(PropertyGridController::itemOf(gridIndex(role)));
}

void ProfileModeWindow::clickRow(ProfileRole role)
{
    const QModelIndex index = gridIndex(role);
    ASSERT_TRUE(index.isValid()) << "no row of role " << int(role);
    // Scrolling also expands collapsed parents, and it must come before visualRect(), which gives
    // an empty rectangle for a row that is not laid out.
    grid_->scrollTo(index);
    EXPECT_TRUE(test::clickAt(grid_->viewport(), grid_->visualRect(index).center()));
}

void ProfileModeWindow::pressClear(ProfileRole role)
{
    // The editor opens in column 1, while gridIndex() returns column 0.
    const QModelIndex index = gridIndex(role).siblingAtColumn(1);
    grid_->setCurrentIndex(index);
    grid_->edit(index);
    QToolButton* clear = nullptr;
    for (QToolButton* button : grid_->viewport()->findChildren<QToolButton*>())
        if (button->isVisible() && button->toolTip() == QString::fromStdWString(profileHintText(1)))
            clear = button;
    ASSERT_NE(clear, nullptr) << "no clear button on the row of role " << int(role);
    EXPECT_TRUE(test::click(clear));
}

std::vector<std::wstring> ProfileModeWindow::listRows() const
{
    std::vector<std::wstring> rows;
    QAbstractItemModel* model = list_->model();
    // Reads two levels only, each record followed by its direct children.
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex record = model->index(row, 0);
        rows.push_back(record.data().toString().toStdWString());
        for (int child = 0; child < model->rowCount(record); ++child)
            rows.push_back(L"  " + model->index(child, 0, record).data().toString().toStdWString());
    }
    return rows;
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
    ProfileItemTree tree = cross ? makeCrossItems() : makeWindowItems();
    auto record = makeRef<InformRecord>(mode, newId(), newId(), InformLink{}, std::move(tree.rows),
                                        std::move(tree.links), std::wstring(), Id());
    (project.get()->*(cross ? &DBProject::addCrossProfileInform : &DBProject::addProfileInform))(record);
    return project;
}

WellSource wellAt(const std::wstring& name, float x, float y)
{
    WellSource source;
    source.pointName = name;
    source.layers[name] = {
        WellLayerCell{L"2.00", {x, y + 20, 0}, {x + 4, y + 20, 0}, {x, y, 0}, {x + 4, y, 0}}};
    return source;
}

std::string profileModeName(const testing::TestParamInfo<KV_Modes>& info)
{
    // GoogleTest accepts only letters, digits and underscores in these names, and they must be
    // unique within a suite.
    return info.param == KV_Modes::CrossProfile ? "Cross" : "Longitudinal";
}

Ref<GLObjectDB> textBlock(const std::vector<std::pair<std::wstring, SpacePoint>>& texts)
{
    // Made before the texts because each of them carries the id of its block.
    const Id blockId = newId();
    GLObjectList entities;
    for (const auto& [text, at] : texts)
        entities.push_back(makeRef<GLTextDB>(newId(), text, at, 2.5f, SpacePoint{}, 0.0f, blockId));
    return makeRef<GLBlockDB>(blockId, std::move(entities), Id{}, L"GLBlockDB");
}

const GLTextDB* findText(const IDBProject& project, KV_Modes mode, const std::wstring& text, int skip)
{
    const GLObjectList& blocks =
        mode == KV_Modes::CrossProfile ? project.getCrossProfileEntities() : project.getProfileEntities();
    for (const Ref<GLObjectDB>& block : blocks)
        if (const auto* entities = dynamic_cast<const GLBlockDB*>(block.get()))
            for (const Ref<GLObjectDB>& entity : entities->getEntities())
                if (const auto* found = dynamic_cast<const GLTextDB*>(entity.get()))
                    if (found->getText() == text && skip-- == 0)
                        return found;
    return nullptr;
}

} // namespace kv::test
