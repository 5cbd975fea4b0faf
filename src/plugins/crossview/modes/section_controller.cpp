/*
 * Runs the canvas, property grid, tool bar and drawing output of the plain section mode, and
 * extends them with a terrain model for the second mode. The two modes share one implementation
 * and differ by a table of project accessors and offsets, plus a few virtual overrides. View state
 * is read from the project when the controller and its GL canvas start, and is written back as the
 * mouse moves and the wheel turns. Any rebuild goes through `refresh`, which renews the plan
 * first, then the picked points of the shown section, then the grid.
 */
#include "plugins/crossview/modes/section_controller.h"

#include "base/mexception.h"
#include "constants/section_modes.h"
#include "constants/section_texts.h"
#include "constants/settings_keys.h"
#include "model/host/ikelvora_controller.h"
#include "model/host/isettings.h"
#include "model/project/idb_project.h"
#include "platform/automation/ole_log.h"
#include "plugins/crossview/terrain/digital_model_controller.h"
#include "plugins/sheets/status_sheet_progress.h"
#include "ui/excavations/excavation_panels.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QOpenGLWidget>
#include <QToolBar>
#include <QTreeView>
#include <QWheelEvent>

#include <fstream>

namespace kv {

// The project accessors are pointers to members, so the shared controller reads and writes this
// mode's own zoom, offset and view rectangle without branching on the mode. The last value goes to
// `refresh` from `fitView`; this mode's `refresh` ignores its argument, so 0 changes nothing here.
const SectionModeTraits kSectionModeTraits{
    KV_Modes::Section,
    &IDBProject::getSectionZoom,
    &IDBProject::setSectionZoom,
    &IDBProject::getSectionViewOffset,
    &IDBProject::setSectionViewOffset,
    &IDBProject::getSectionViewRect,
    &IDBProject::setSectionViewRect,
    {-285, -10},
    0,
};

// The final 1 matters in this mode: `fitView` passes it to `refresh`, where a non-zero value drops
// the stored view and fits the plan anew.
const SectionModeTraits kTerrainSectionModeTraits{
    KV_Modes::TerrainSection,
    &IDBProject::getTerrainSectionZoom,
    &IDBProject::setTerrainSectionZoom,
    &IDBProject::getTerrainSectionViewOffset,
    &IDBProject::setTerrainSectionViewOffset,
    &IDBProject::getTerrainSectionViewRect,
    &IDBProject::setTerrainSectionViewRect,
    {-275, 0},
    1,
};

namespace {

QString toQ(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

// `parent` owns the action and deletes it. The picture is the fallback icon, used when the icon
// theme has none of the given name.
QAction* makeAction(const QString& picture, const std::wstring& text, QObject* parent)
{
    auto* action =
        new QAction(QIcon::fromTheme(QStringLiteral("document-open"), QIcon(picture)), toQ(text), parent);
    action->setStatusTip(toQ(text));
    return action;
}

/// A stored view is restored only when every one of its numbers is positive.
bool isRestorable(const PlaneRect& rect)
{
    constexpr float kLeast = 1e-5f;
    // The origin is tested as well as the size: a rectangle at x = 0, y = 5 with size 100 by 80 is
    // not restored.
    return rect.getX() > kLeast && rect.getY() > kLeast && rect.getWidth() > kLeast &&
           rect.getHeight() > kLeast;
}

} // namespace

SectionController::SectionController(IKelvoraController* controller)
    : SectionController(controller, kSectionModeTraits)
{}

// The grid items can be made this early because the base class is already constructed and its
// section texts hold their initial values, such as 0-0' for the name.
SectionController::SectionController(IKelvoraController* controller, const SectionModeTraits& traits)
    : SectionCommonController(controller, traits.mode), traits_(traits), project_(controller->getProject())
{
    zoomStep_ = (project_->*traits_.zoom)();
    const PlaneRect stored = (project_->*traits_.viewRect)();
    if (isRestorable(stored)) {
        setViewRect(stored);
        setViewSize({stored.getWidth(), stored.getHeight()});
    }
    parameterItems_ = makeParameterItems();
    setItems(parameterItems_);
}

SectionController::~SectionController() = default;

// The section line is painted after the plan's entities, as `paintSectionLines` expects.
void SectionController::drawScene()
{
    drawEntities();
    paintSectionLines();
}

void SectionController::setLocationMode(const int& placement)
{
    SectionCommonController::setLocationMode(placement);
    if (placementLabel_)
        setLabelByFlag(placementLabel_, placement);
}

void SectionController::refresh(int /*fit*/)
{
    rebuildModel();
    // Must follow the rebuild of the plan, since it picks the shown section's points again in the
    // new model.
    repickShownSection();
    rebuildGrid();
}

// Makes a whole new item tree with new ids instead of updating the old one, so the view has to be
// expanded again after `setItems`.
void SectionController::rebuildGrid()
{
    parameterItems_ = makeParameterItems();
    setItems(parameterItems_);
    if (QTreeView* view = getView())
        view->expandAll();
    refreshCurrent();
}

void SectionController::repaintCanvas()
{
    if (getWidget())
        getWidget()->update();
}

void SectionController::fitView()
{
    // A virtual call: in the terrain mode it runs that class's `refresh`, which takes the argument
    // as a request to fit.
    refresh(traits_.fitArgument);
    clearOffsets();
    if (QOpenGLWidget* widget = getWidget())
        resizeGL(widget->contentsRect().width(), widget->contentsRect().height());
    zoomStep_ = 0;
    repaintCanvas();
}

// Builds a three-level tree: the section name at the root, the first and last excavation below it,
// and metres and elevation under each. The id returned by `add` serves as the parent of the next
// level. The remembered metres ids are cleared first, because every call creates items with fresh
// ids.
PropertyGridItemList SectionController::makeParameterItems()
{
    clearParameterItems();
    PropertyGridItemList roots;
    const auto add = [&](const std::wstring& name, const std::wstring& value, PropertyEditorKind kind,
                         const Id& parent) {
        return addItem(
            roots,
            makeRef<PropertyGridItem>(newId(), PropertyText{name, value}, kind, PropertyGridItemList{}, Id()),
            parent);
    };
    const Id root = add(kSectionParametersItem, *getCurrentSectionName(), PropertyEditorKind::Text, Id());
    const struct
    {
        const std::wstring& caption;
        const std::wstring* excavation;
        const std::wstring* metres;
        const std::wstring* mark;
    } ends[] = {
        {kFirstExcavationItem, getFirstExcavationText(), getFirstMetresText(), getFirstMarkText()},
        {kLastExcavationItem, getLastExcavationText(), getLastMetresText(), getLastMarkText()},
    };
    for (const auto& end : ends) {
        const Id excavation = add(end.caption, *end.excavation, PropertyEditorKind::Text, root);
        // Only the metres item is an integer editor, and only its id is remembered, under the
        // caption of its end of the section.
        rememberParameterItem(end.caption,
                              add(kMetresItem, *end.metres, PropertyEditorKind::Integer, excavation));
        add(kElevationItem, *end.mark, PropertyEditorKind::Text, excavation);
    }
    return roots;
}

std::wstring SectionController::generateDrawing(SectionCalculation& calc, ColumnCalcController* columns)
{
    const bool logging = getSettings()->get(kIsLog);
    std::ofstream log;
    // A log that cannot be opened is not reported: the drawing is written without it.
    if (logging)
        log = openOleLog(toQ(kOleLogFileName));
    std::wstring message;
    try {
        // The progress object and the builder live inside the try block, so both are destroyed
        // before the log, whose address the builder's input carries, is closed below.
        StatusSheetProgress progress(statusPanel_, rollPanel_, mainPanel_);
        SectionDrawingInput input = drawingInput(progress, log.is_open() ? &log : nullptr);
        input.calc = &calc;
        input.columns = columns;
        SectionBuilder builder(std::move(input));
        builder.writeSection();
    } catch (const MException& e) {
        message = e.getMessage();
    } catch (...) {
        // Anything other than an `MException` is turned into a general text, so a failure inside
        // the block reaches the caller as a non-empty message and not as an exception.
        message = kDrawingUnknownError;
    }
    log.close();
    return message;
}

void SectionController::setCurrentName(const QString& name)
{
    currentName_ = name.toStdWString();
    getController()->setCurrentPoint(currentName_);
    fillComplexPointsAlt();
    repaintCanvas();
}

void SectionController::setCanvasWidget(QOpenGLWidget* widget)
{
    setWidget(widget);
}

void SectionController::showBuildTargetLabel(QLabel* label)
{
    buildTargetLabel_ = label;
    if (!label)
        return;
    // The label lies over the top of the page, where the folded side panel keeps its arrow: it
    // only tells, and the pointer reaches what lies under it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->show();
}

// Without an anchor the label stays in its parent's top left corner. With an anchor at (0, 0)
// sized 800 by 600, `topRight()` is (799, 0), so the plain section's offset of (-285, -10) puts
// the label at (514, -10).
void SectionController::placeBuildTargetLabel()
{
    if (!buildTargetLabel_)
        return;
    buildTargetLabel_->setGeometry(0, 0, 500, 60);
    if (labelAnchor_)
        buildTargetLabel_->move(labelAnchor_->geometry().topRight() + traits_.labelOffset);
}

void SectionController::updateBuildTargetLabel()
{
    if (!buildTargetLabel_)
        return;
    // Absent settings count as the CAD target.
    const bool editor = getSettings() && getSettings()->get(kIsSectionEditorActivated);
    buildTargetLabel_->setText(toQ(kSectionOutputLabel + (editor ? kEditorCaption : kCadCaption)));
}

void SectionController::createToolBarActions(QToolBar* toolBar)
{
    toolBar->setIconSize({16, 16});
    fitAction_ = makeAction(QStringLiteral(":/images/screen.png"), kZoomExtentsCaption, toolBar);
    frameAction_ = makeAction(QStringLiteral(":/images/zoom.png"), kZoomWindowCaption, toolBar);
    toolBar->addAction(fitAction_);
    toolBar->addAction(frameAction_);
    // Emptied first, so that a repeated call does not leave the previous tool bar's actions in the
    // context menu.
    modeActions_.clear();
    for (QAction* action : makeModeActions(toolBar)) {
        toolBar->addAction(action);
        modeActions_.emplace_back(action);
    }
    QObject::connect(fitAction_, &QAction::triggered, [this] { fitView(); });
    QObject::connect(frameAction_, &QAction::triggered, [this] { OpenGLController::resetView(); });
}

// The stored offset is applied after the base class's initialisation. `applyBackground` then ends
// in `refresh(0)`, so the plan is also rebuilt here.
void SectionController::initializeGL()
{
    SectionCommonController::initializeGL();
    setScrollOffset((project_->*traits_.offset)());
    applyBackground();
}

// The base class handles the event first, so the offset and rectangle stored in the project are
// those after the move.
void SectionController::mouseMoveEvent(QMouseEvent* event)
{
    SectionCommonController::mouseMoveEvent(event);
    (project_->*traits_.setOffset)(getScrollOffset());
    (project_->*traits_.setViewRect)(*getViewRect());
}

void SectionController::mousePressEvent(QMouseEvent* event)
{
    SectionCommonController::mousePressEvent(event);
}

void SectionController::wheelEvent(QWheelEvent* event)
{
    // The new step is worked out from the event and the previous step, so `zoomStep_` has to be
    // kept between events.
    zoomStep_ = OpenGLController::wheelEvent(event, zoomStep_);
    (project_->*traits_.setZoom)(zoomStep_);
    event->accept();
}

// Offers the tool bar's own actions; adding them to the menu does not transfer ownership. The
// pointers are guarded, so actions destroyed with their tool bar are left out.
void SectionController::showContextMenu(QWidget* parent, const QPoint& globalPosition)
{
    QMenu menu(parent);
    for (QAction* action : {fitAction_.data(), frameAction_.data()})
        if (action)
            menu.addAction(action);
    for (const QPointer<QAction>& action : modeActions_)
        if (action)
            menu.addAction(action);
    menu.exec(globalPosition);
}

void SectionController::applyBackground()
{
    SpacePoint colour{0, 0, 0};
    if (getSettings() && getSettings()->get(kBackgroundSection) != 0) {
        const QColor chosen = getSettings()->get(kChooseBackgroundSectionColor);
        // Colour channels go from 0..255 to 0..1, for example 51 becomes 0.2. Black stays when the
        // setting is off or there are no settings.
        colour = {float(chosen.red()) / 255, float(chosen.green()) / 255, float(chosen.blue()) / 255};
    }
    setBackgroundColor(colour);
    refresh(0);
    repaintCanvas();
}

// ---- the section on the terrain model ----

SectionDmmController::SectionDmmController(IKelvoraController* controller)
    : SectionController(controller, kTerrainSectionModeTraits),
      terrain_(std::make_unique<DigitalModelController>(KV_Modes::TerrainSection, this, controller))
{}

// The release happens in the destructor's body, while `terrain_` still exists; without a canvas
// there is no context to make current and the step is skipped.
SectionDmmController::~SectionDmmController()
{
    // The terrain's display lists go while the canvas can still make its context current.
    if (QOpenGLWidget* canvas = getWidget()) {
        canvas->makeCurrent();
        terrain_->releaseDisplayLists();
        canvas->doneCurrent();
    }
}

void SectionDmmController::fitView()
{
    SectionController::fitView();
}

// The terrain goes first, then the relief overlay if it is switched on, and the plan with the
// section line last.
void SectionDmmController::drawScene()
{
    terrain_->drawModel(*this);
    if (reliefShown_)
        terrain_->drawOverlay(*this);
    SectionController::drawScene();
}

void SectionDmmController::refresh(int fit)
{
    // The fit shows the boreholes with their labels and the terrain model together; otherwise the
    // view kept in the project stays until the user moves it, and without one the plan is fitted.
    terrain_->rebuildViews();
    // An empty rectangle asks for a fit, as `fitView` does with 1; `applyBackground` passes 0 and
    // so keeps the stored view.
    rebuildAndFit(fit != 0 ? PlaneRect() : terrain_->storedView(), false);
    repickShownSection();
    rebuildGrid();
}

void SectionDmmController::setCanvasWidget(QOpenGLWidget* widget)
{
    SectionController::setCanvasWidget(widget);
    terrain_->setCanvas(widget);
}

void SectionDmmController::initializeGL()
{
    SectionController::initializeGL();
    terrain_->setFontListBase(getFontListBase());
    terrain_->setOwnerData(getGlyphMetrics());
}

// Needs no rebuild: `drawScene` reads the flag at the next paint.
void SectionDmmController::setReliefShown(bool shown)
{
    reliefShown_ = shown;
    repaintCanvas();
}

QList<QAction*> SectionDmmController::makeModeActions(QObject* parent)
{
    reliefAction_ = makeAction(QStringLiteral(":/images/relief.png"), kShowReliefCaption, parent);
    reliefAction_->setCheckable(true);
    reliefAction_->setChecked(false);
    // Connected after the initial state is set, so creating the action does not call
    // `setReliefShown`.
    QObject::connect(reliefAction_, &QAction::toggled, [this](bool checked) { setReliefShown(checked); });
    return {reliefAction_};
}

} // namespace kv
