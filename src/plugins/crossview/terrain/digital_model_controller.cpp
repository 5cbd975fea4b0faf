/*
 * Loads a terrain model from a CAD drawing into the project, and turns the records the project
 * keeps for a section or profile mode into views drawn through display lists. A load takes two
 * calls: loadModel opens the drawing and lists its levels, then applyModel reads it with the
 * ticked levels and hands a SwapDigitModelCommand to the undo service. The command writes the
 * project first and then calls back into the controller, which refills the level rows and rebuilds
 * its chains from the project. The chains follow the project only when they are rebuilt, so a
 * change of its records needs a rebuild after it. In the profile modes a pointer move sets the
 * hovered view and a press acts on that view, so the move has to come first.
 */
#include "plugins/crossview/terrain/digital_model_controller.h"

#include "base/mexception.h"
#include "constants/section_texts.h"
#include "constants/settings_keys.h"
#include "model/entities/gl_arc.h"
#include "model/entities/gl_line.h"
#include "model/entities/gl_polygon.h"
#include "model/entities/gl_polyline.h"
#include "model/entities/gl_spline.h"
#include "model/entities/gl_text.h"
#include "model/host/ikelvora_controller.h"
#include "model/host/ikv_undo_redo.h"
#include "model/host/isettings.h"
#include "model/project/file/project_save_target.h"
#include "model/project/idb_project.h"
#include "ui/canvas/view_canvas_controller.h"
#include "ui/coded_message.h"
#include "ui/input_gate.h"
#include "ui/kv_widget.h"
#include "ui/property_grid/property_grid_texts.h"
#include "ui/views/geometric_views.h"
#include "ui/views/view_factory.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMouseEvent>
#include <QStandardItemModel>

#include <algorithm>
#include <limits>

namespace kv {

namespace {

// modeRecords returns this by reference when there is no project or the mode has no drawing, so it
// has to outlive the call.
const GLObjectList kNoRecords;
const PlaneRect kNoViewRect{0, 0, 0, 0};

// The path is shortened to this fixed width, whatever width the label has at the moment.
constexpr float kFileLabelWidth = 200;
const SpacePoint kWhite{1, 1, 1};
const SpacePoint kBlack{0, 0, 0};
const SpacePoint kHighlightColour{1, 0.52f, 0.52f};
const SpacePoint kSelectedColour{1, 0, 0};

/// The kinds of drawing record the terrain and profile drawings show; others (faces, hatches,
/// symbols) get no view of the model.
bool hasModelView(GLObjectDB* record)
{
    return dynamic_cast<GLLineDB*>(record) || dynamic_cast<GLPolyLineDB*>(record) ||
           dynamic_cast<GLTextDB*>(record) || dynamic_cast<GLCircleDB*>(record) ||
           dynamic_cast<GLPolygonDB*>(record) || dynamic_cast<GLArcDB*>(record) ||
           dynamic_cast<GLSplineDB*>(record) || dynamic_cast<GLEllipseDB*>(record);
}

/// The extremes of the coordinates that records give: above 0 only, unless `anywhere`.
struct Candidates
{
    bool anywhere = false;
    // The ranges start inverted, so the first coordinate taken becomes both ends, and low above
    // high means that none was taken. The upper ends need lowest(), because min() of a float is
    // the smallest positive value.
    float minX = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest();
    float minY = std::numeric_limits<float>::max();
    float maxY = std::numeric_limits<float>::lowest();

    // Each axis is tested by itself: without `anywhere` the point (5, -3) widens the x range to
    // take in 5 and leaves y alone. A coordinate of exactly 0 does not count either.
    void addX(float x)
    {
        if (anywhere || x > 0)
            minX = std::min(minX, x), maxX = std::max(maxX, x);
    }
    void addY(float y)
    {
        if (anywhere || y > 0)
            minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    void add(const SpacePoint& p) { addX(p.x), addY(p.y); }
    void add(const std::vector<SpacePoint>& points)
    {
        for (const SpacePoint& p : points)
            add(p);
    }
    // Circles, arcs and ellipses count by their centre alone, so their outline may reach past the
    // box. Blocks are followed to any depth, although buildModelChain makes views only for a
    // block's direct entities. A record of another type adds nothing.
    void add(const GLObjectDB& record)
    {
        const GLObjectDB* r = &record;
        if (auto* line = dynamic_cast<const GLLineDB*>(r))
            add(line->getStart()), add(line->getEnd());
        else if (auto* polyline = dynamic_cast<const GLPolyLineDB*>(r))
            add(polyline->getPoints());
        else if (auto* polygon = dynamic_cast<const GLPolygonDB*>(r))
            add(polygon->getPoints());
        else if (auto* text = dynamic_cast<const GLTextDB*>(r))
            add(text->getPosition());
        else if (auto* circle = dynamic_cast<const GLCircleDB*>(r))
            add(circle->getCentre());
        else if (auto* arc = dynamic_cast<const GLArcDB*>(r))
            add(arc->getCentre());
        else if (auto* ellipse = dynamic_cast<const GLEllipseDB*>(r))
            add(ellipse->getCentre());
        else if (auto* spline = dynamic_cast<const GLSplineDB*>(r)) {
            // A spline gives its x and y values as two separate lists, so each axis is fed on its
            // own and no pairs are formed.
            for (float x : spline->getXs())
                addX(x);
            for (float y : spline->getYs())
                addY(y);
        } else if (auto* block = dynamic_cast<const GLBlockDB*>(r))
            for (const Ref<GLObjectDB>& entity : block->getEntities())
                add(*entity);
    }
    /// A side without candidates counts as 0 to 0.
    static void settle(float& low, float& high)
    {
        // A single candidate of 7 gives the range 7 to 7 and is kept; only the untouched, inverted
        // range becomes 0 to 0.
        if (low > high)
            low = high = 0;
    }
};

} // namespace

// A null controller leaves project_ and settings_ null; getModelFilePath, modeRecords and
// storedView then answer with empty values. The body relies on project_ and mode_ being set by the
// initialisers, since getModelFilePath reads both.
DigitalModelController::DigitalModelController(const KV_Modes& mode, DigitalModelOwner* owner,
                                               IKelvoraController* controller)
    : project_(controller ? controller->getProject() : nullptr),
      settings_(controller ? controller->getSettings() : nullptr), controller_(controller), owner_(owner),
      mode_(mode), levelModel_(std::make_unique<QStandardItemModel>()),
      self_(std::make_shared<DigitalModelController*>(this))
{
    const std::wstring path = getModelFilePath();
    fileName_ = path.empty() ? kNoModelText : path;
    // Returns at once here, as fontListBase_ and glyphMetrics_ are still unset. The views of the
    // records come with the first rebuildViews after both have been handed over.
    buildModelChain();
    buildPlaneChain();
}

// Commands in the undo history may outlive this object and hold only a weak pointer to self_.
// Clearing the pointer inside comes first, so that even a command that has locked self_ finds null
// while the chains are taken down.
DigitalModelController::~DigitalModelController()
{
    *self_ = nullptr;
    releaseChains();
}

void DigitalModelController::setCanvas(QOpenGLWidget* canvas)
{
    // The lists belong to the old canvas's context, so they have to be released while canvas_
    // still names it.
    releaseDisplayLists();
    canvas_ = canvas;
}

void DigitalModelController::setFileLabel(QLabel* label)
{
    fileLabel_ = label;
    const std::wstring path = getModelFilePath();
    setModelFileName(path);
}

void DigitalModelController::setModelFileName(const std::wstring& path)
{
    fileName_ = path.empty() ? kNoModelText : path;
    showFileName();
}

void DigitalModelController::showFileName()
{
    if (!fileLabel_)
        return;
    fileLabel_->setText(QString::fromStdWString(elideText(fileName_, Qt::ElideMiddle, kFileLabelWidth)));
    fileLabel_->setToolTip(QString::fromStdWString(fileName_));
}

// The mode cases here, in modeRecords and in storedView belong together: a mode added to one of
// them needs its path, records and view rectangle in all three.
std::wstring DigitalModelController::getModelFilePath() const
{
    if (!project_)
        return {};
    switch (mode_) {
    case KV_Modes::TerrainSection:
        return project_->getTerrainModelFile();
    case KV_Modes::LongitudinalProfile:
        return project_->getProfileFile();
    case KV_Modes::CrossProfile:
        return project_->getCrossProfileFile();
    default:
        return {};
    }
}

const GLObjectList& DigitalModelController::modeRecords() const
{
    if (!project_)
        return kNoRecords;
    switch (mode_) {
    case KV_Modes::TerrainSection:
        return project_->getTerrainModelEntities();
    case KV_Modes::LongitudinalProfile:
        return project_->getProfileEntities();
    case KV_Modes::CrossProfile:
        return project_->getCrossProfileEntities();
    default:
        return kNoRecords;
    }
}

std::wstring DigitalModelController::getModelName() const
{
    // fileName_ holds the text kNoModelText in place of an empty path, so a test for emptiness has
    // to go through this method and not through getModelFileName.
    return fileName_ == kNoModelText ? std::wstring() : fileName_;
}

// ---- Loading ----

bool DigitalModelController::openModelFile()
{
    const bool hadName = !fileName_.empty();
    const QString path = QFileDialog::getOpenFileName(nullptr, QString::fromStdWString(kOpenModelFileCaption),
                                                      QString(), QString::fromStdWString(kModelFileFilter));
    if (path.isEmpty())
        return hadName;
    chooseModelFile(path.toStdWString());
    return true;
}

void DigitalModelController::chooseModelFile(const std::wstring& path)
{
    // Choosing the same path again keeps the open drawing and its ticks, so the second step can
    // still run; another path closes it.
    if (path != fileName_)
        forgetOpenedDrawing();
    // Must be taken before setModelFileName overwrites fileName_. readAndExchangeModel puts it
    // into the old model, because by then the project already holds the new path.
    previousFileName_ = fileName_;
    setModelFileName(path);
    if (project_)
        project_->setTerrainModelFile(path);
}

bool DigitalModelController::hasChosenLevels() const
{
    return hasListedLevels() && !tickedLevels().empty();
}

bool DigitalModelController::hasListedLevels() const
{
    // The comparison uses the path as shown, not the resolved one, so a name changed since the
    // first step makes the listed levels count as stale.
    return opened_ && opened_->name == fileName_ && !drawingLevels_.empty();
}

std::wstring DigitalModelController::drawingPath() const
{
    // Without settings or a project there is no folder to resolve against, and the name is used as
    // it stands.
    if (!settings_ || !project_)
        return fileName_;
    return projectFilePath(QString::fromStdWString(settings_->get(kProjectPath)), project_->getFolder(),
                           fileName_)
        .toStdWString();
}

void DigitalModelController::forgetOpenedDrawing()
{
    // With no drawing open only the level table is cleared, so callers may run this repeatedly
    // without a second closeDocument.
    if (opened_ && reader_) {
        try {
            reader_->closeDocument(false, opened_->path);
        } catch (...) {
            // The drawing was only read; a program that lost it has nothing to keep.
        }
    }
    opened_.reset();
    drawingLevels_.clear();
}

// Errors are collected in `error` and shown after the try block, so the drawing is closed before
// the message appears. A drawing without levels gives no message and leaves hasListedLevels false,
// so the first step is still the next one.
void DigitalModelController::loadModel()
{
    std::wstring error;
    try {
        // Closes the drawing of an earlier first step before another is opened with the same
        // reader.
        forgetOpenedDrawing();
        const std::wstring path = drawingPath();
        if (!QFileInfo::exists(QString::fromStdWString(path)))
            throw MException(kModelFileMissingPrefix + path + kModelFileMissingSuffix);
        if (!reader_)
            reader_ = std::make_unique<CADLoadModelController>(settings_);
        reader_->connect();
        reader_->openDocument(path);
        // Set directly after openDocument, so that a failure in any later step finds the drawing
        // here and closes it. If openDocument itself throws, there is nothing recorded to close.
        opened_ = OpenedDrawing{fileName_, path};
        if (reader_->selectEntities(0)) {
            forgetOpenedDrawing();
            throw MException(kForeignObjectsWarning);
        }
        drawingLevels_ = reader_->readLayers();
        if (!drawingLevels_.empty()) {
            // Rows are ticked at this point only if the drawing's table already has a group under
            // key 1.
            fillLevelModel(drawingLevels_);
            showWarning(kChooseReliefLevelsMessage);
        }
    } catch (const MException& exception) {
        error = exception.getMessage();
    } catch (...) {
        error = kModelLoadUnknownError;
    }
    if (!error.empty()) {
        forgetOpenedDrawing();
        showWarning(error);
    }
}

void DigitalModelController::selectLayerByIndex(const QModelIndex& index)
{
    // An invalid index gives no item, so a click beside the rows changes nothing.
    QStandardItem* item = levelModel_->itemFromIndex(index);
    if (!item)
        return;
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

std::vector<std::wstring> DigitalModelController::tickedLevels() const
{
    std::vector<std::wstring> names;
    for (int row = 0; row < levelModel_->rowCount(); ++row)
        if (const QStandardItem* item = levelModel_->item(row); item && item->checkState() == Qt::Checked)
            names.push_back(item->text().toStdWString());
    return names;
}

// Runs the second step and tidies up after it on both outcomes. The levels are checked first
// because readAndExchangeModel uses opened_ without testing it.
void DigitalModelController::applyModel()
{
    if (!hasChosenLevels()) {
        showWarning(kChooseReliefLevelsMessage);
        return;
    }
    std::wstring error;
    try {
        readAndExchangeModel();
    } catch (const MException& exception) {
        error = exception.getMessage();
    } catch (...) {
        error = kModelLoadUnknownError;
    }
    // Repeated here because an exception can leave readAndExchangeModel after the flag is raised
    // and the panel shown, but before it undoes either.
    loading_ = false;
    if (progressPanel_)
        progressPanel_->hide();
    // The drawing is closed or lost: another load starts again with the first step.
    if (!error.empty())
        forgetOpenedDrawing();
    // After a success the drawing has already been closed by readAndExchangeModel, so only the
    // notes about it are dropped and closeDocument is not called again.
    opened_.reset();
    drawingLevels_.clear();
    if (!error.empty())
        showWarning(error);
}

void DigitalModelController::readAndExchangeModel()
{
    // Copies are taken of the path and the levels because opened_ is reset below, and the exchange
    // clears drawingLevels_ through refillLayerModel.
    const std::wstring path = opened_->path;
    LayerGroups levels = drawingLevels_;
    // emplace does not overwrite: if the drawing's table is {0: A, B; 1: A} and the user ticks B,
    // key 1 remains A. With only {0: A, B} it becomes {0: A, B; 1: B}.
    levels.emplace(1, tickedLevels()); // a relief group the drawing names itself stays
    SwapDigitModelCommand::Model read;
    {
        // The gate covers just this block, so ordinary input is accepted again before the command
        // is executed and its messages or repaints follow.
        const InputGate gate(progressPanel_);
        loading_ = true;
        if (progressPanel_)
            progressPanel_->show();
        // Lets the panel just shown be painted before the long reading begins.
        QCoreApplication::processEvents();
        read.entities = reader_->readEntities(levels, progressBar_);
        read.planes = reader_->getEntities();
        const SpacePoint low = reader_->getExtentMin(), high = reader_->getExtentMax();
        // Corners become origin and size: low (10, 20) and high (110, 70) give the rectangle 10,
        // 20, 100, 50.
        read.viewRect = PlaneRect(low.x, low.y, high.x - low.x, high.y - low.y);
        reader_->closeDocument(false, path);
        // Forgotten as soon as it is closed, so that the refillLayerModel called by the exchange
        // does not close the same path again.
        opened_.reset();
        // Lowered before events are processed below, so an abort that arrives late returns early
        // in abortLoading and does not set the stop flag for the next reading.
        loading_ = false;
        if (progressPanel_)
            progressPanel_->hide();
        QCoreApplication::processEvents();
    }
    read.levels = std::move(levels);
    read.path = fileName_;
    // The drawing path the project held before the file was chosen.
    SwapDigitModelCommand::Model old{project_->getTerrainModelEntities(), project_->getTerrainModelPlanes(),
                                     project_->getTerrainModelLevels(),
                                     previousFileName_ == kNoModelText ? std::wstring() : previousFileName_,
                                     project_->getTerrainSectionViewRect()};
    // The project is changed by the command alone. Everything that can fail in the reading lies
    // before this call, so a failed reading leaves the old model in place.
    controller_->getUndoRedo()->execute(
        controller_->getViewState(),
        makeRef<SwapDigitModelCommand>(self_, project_, std::move(old), std::move(read)));
    if (sectionWidget_)
        emit sectionWidget_->signalUpdateMenus();
}

void DigitalModelController::abortLoading()
{
    if (!loading_ || !reader_)
        return; // a request now would stop the next reading
    reader_->setLoadFlags(true);
    QCoreApplication::processEvents();
}

QStandardItemModel* DigitalModelController::refillLayerModel()
{
    // The rows no longer list the open drawing's levels: a load starts again with the first step.
    forgetOpenedDrawing();
    fillLevelModel(project_ ? project_->getTerrainModelLevels() : TerrainLevelTable{});
    return levelModel_.get();
}

void DigitalModelController::fillLevelModel(const TerrainLevelTable& levels)
{
    // Key 0 holds the names of all levels and key 1 those chosen for the relief. Without key 0 the
    // model stays empty, without even the leading row.
    levelModel_->clear();
    const auto all = levels.find(0);
    if (all == levels.end())
        return;
    const auto chosen = levels.find(1);
    const auto isChosen = [&](const std::wstring& name) {
        return chosen != levels.end() &&
               std::find(chosen->second.begin(), chosen->second.end(), name) != chosen->second.end();
    };
    // The list begins with kNoLevelsItem, so the first level of the table stands in the second
    // row. tickedLevels treats this row like the others and returns its text when it is ticked.
    std::vector<std::wstring> names{kNoLevelsItem};
    names.insert(names.end(), all->second.begin(), all->second.end());
    for (const std::wstring& name : names) {
        auto* item = new QStandardItem(QString::fromStdWString(name));
        // A click on the row toggles the tick (`selectLayerByIndex`), so the box takes no click itself.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // Setting the role gives the row its box even though the item is not user checkable.
        // appendRow then takes ownership of the item, and the next clear() deletes it.
        item->setData(isChosen(name) ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
        levelModel_->appendRow(item);
    }
}

void DigitalModelController::showWarning(const std::wstring& text) const
{
    showCodedMessage(KV_Modes::TerrainSection, text, sectionWidget_, QMessageBox::Warning);
}

// ---- Views ----

void DigitalModelController::adaptColorToBackground(GLObjectDB& record) const
{
    // Missing settings count as a black background.
    const bool blackBackground = !settings_ || settings_->get(kBackgroundSection) == 0;
    // Only exact black and exact white are exchanged; other colours stay. As the record itself
    // changes, a black one turned white is turned back at the next rebuild after the background
    // setting changes.
    const SpacePoint& colour = record.getColor();
    if (blackBackground && colour.equals(kBlack))
        record.setColor(kWhite);
    else if (!blackBackground && colour.equals(kWhite))
        record.setColor(kBlack);
}

void DigitalModelController::buildModelChain()
{
    // Without fonts no view is built, not even for lines. After releaseChains the chain then stays
    // null, which is why drawModel, showStates and the mouse methods test it.
    if (!fontListBase_ || !glyphMetrics_)
        return;
    const ViewContext context{int(fontListBase_), glyphMetrics_, checker_ ? checker_ : this};
    std::vector<Ref<KVView>> views;
    const auto addView = [&](GLObjectDB& record) {
        if (!hasModelView(&record))
            return;
        adaptColorToBackground(record);
        // makeView may give no view for a record; such a record is left out and the rest go on.
        if (Ref<KVView> view = makeView(record, context))
            views.push_back(std::move(view));
    };
    try {
        for (const Ref<GLObjectDB>& record : modeRecords()) {
            if (auto* block = dynamic_cast<GLBlockDB*>(record.get())) {
                for (const Ref<GLObjectDB>& entity : block->getEntities())
                    addView(*entity); // blocks within blocks are left out
            } else {
                addView(*record);
            }
        }
    } catch (...) {
        // A failure gives an empty chain instead of a part of the drawing, and the exception goes
        // no further. Colours already adapted stay changed.
        views.clear();
    }
    modelChain_ = makeRef<DrawChain>(std::move(views));
}

// Faces need no fonts, so this chain exists from construction on, and is empty without a project.
// They are taken from the terrain model in whichever mode the controller runs.
void DigitalModelController::buildPlaneChain()
{
    std::vector<Ref<KVView>> views;
    if (project_) {
        views.reserve(project_->getTerrainModelPlanes().size());
        for (const Ref<GLPlaneDB>& plane : project_->getTerrainModelPlanes()) {
            adaptColorToBackground(*plane);
            views.push_back(makeRef<GLPlaneView>(plane.get()));
        }
    }
    planeChain_ = makeRef<DrawChain>(std::move(views));
}

void DigitalModelController::releaseChains()
{
    releaseDisplayLists();
    // hoveredView_ is a plain pointer to a view of modelChain_, so it must not remain set once
    // that chain is released.
    hoveredView_ = nullptr;
    modelChain_ = nullptr;
    planeChain_ = nullptr;
}

void DigitalModelController::releaseDisplayLists()
{
    modelLists_.release(canvas_);
    planeLists_.release(canvas_);
}

void DigitalModelController::rebuildViews()
{
    releaseChains();
    buildModelChain();
    buildPlaneChain();
    if (fileLabel_)
        setModelFileName(getModelFilePath());
    repaint();
}

PlaneRect DigitalModelController::storedView() const
{
    if (project_ && mode_ == KV_Modes::TerrainSection)
        return project_->getTerrainSectionViewRect();
    if (project_ && mode_ == KV_Modes::LongitudinalProfile)
        return project_->getProfileViewRect();
    if (project_ && mode_ == KV_Modes::CrossProfile)
        return project_->getCrossProfileViewRect();
    return kNoViewRect;
}

PlaneRect DigitalModelController::calcModelExtents(bool fitToModel)
{
    // The rebuild comes first and happens even when the stored rectangle is returned:
    // SwapDigitModelCommand::show calls this method just for that effect.
    rebuildViews();
    const PlaneRect stored = storedView();
    return fitToModel || stored.isEmpty() ? calcEntitiesRect(modeRecords(), isProfileMode()) : stored;
}

std::optional<PlaneRect> DigitalModelController::drawingExtent() const
{
    Candidates candidates;
    candidates.anywhere = isProfileMode();
    for (const Ref<GLObjectDB>& record : modeRecords())
        candidates.add(*record);
    if (project_)
        for (const Ref<GLPlaneDB>& face : project_->getTerrainModelPlanes())
            for (const auto& corner : {face->getP1(), face->getP2(), face->getP3()})
                candidates.add(corner);
    // One axis without candidates is enough for no result. A single point still gives a rectangle,
    // of size 0 by 0.
    if (candidates.minX > candidates.maxX || candidates.minY > candidates.maxY)
        return std::nullopt;
    return PlaneRect(candidates.minX, candidates.minY, candidates.maxX - candidates.minX,
                     candidates.maxY - candidates.minY);
}

PlaneRect DigitalModelController::calcEntitiesRect(const GLObjectList& records, bool anywhere)
{
    Candidates candidates;
    candidates.anywhere = anywhere;
    for (const Ref<GLObjectDB>& record : records)
        candidates.add(*record);
    Candidates::settle(candidates.minX, candidates.maxX);
    Candidates::settle(candidates.minY, candidates.maxY);
    // With x from 100 to 300 dx is 20, so the result starts at 80 and is 240 wide. Without any
    // coordinate both axes settle to 0 and the rectangle is 0, 0, 0, 0.
    const float dx = (candidates.maxX - candidates.minX) * 0.1f;
    const float dy = (candidates.maxY - candidates.minY) * 0.1f;
    return {candidates.minX - dx, candidates.minY - dy, candidates.maxX - candidates.minX + 2 * dx,
            candidates.maxY - candidates.minY + 2 * dy};
}

void DigitalModelController::drawModel(const ViewCanvasController& canvas)
{
    if (modelChain_)
        modelLists_.draw(*modelChain_, canvas.visibleArea(), canvas.pixelsPerUnit());
}

void DigitalModelController::drawOverlay(const ViewCanvasController& canvas)
{
    if (planeChain_)
        planeLists_.draw(*planeChain_, canvas.visibleArea(), canvas.pixelsPerUnit());
}

void DigitalModelController::repaint()
{
    if (canvas_)
        canvas_->update();
}

// ---- Hover and pick (profiles) ----

bool DigitalModelController::isProfileMode() const
{
    return mode_ == KV_Modes::LongitudinalProfile || mode_ == KV_Modes::CrossProfile;
}

// Highlight and pick share a colour and go before selection, which goes before the record's own
// colour. Only polyline views are recoloured; a new state flag needs its place in this order.
void DigitalModelController::showStates()
{
    if (!modelChain_)
        return;
    for (const Ref<KVView>& view : modelChain_->getViews())
        if (auto* polyline = dynamic_cast<GLPolyLineView*>(view.get())) {
            const GLObjectDB& record = *polyline->object();
            polyline->setDisplayColour(view->isHighlighted() || view->isPicked() ? kHighlightColour
                                       : view->isSelected()                      ? kSelectedColour
                                                                                 : record.getColor());
        }
    // The colours are compiled into the lists, so without this the old ones would be drawn again.
    modelLists_.invalidate();
    repaint();
}

void DigitalModelController::forgetHoveredView()
{
    if (hoveredView_) {
        // Must run while hoveredView_ is still set, since the block is found through the view's
        // record.
        highlightBlock(findRecordId(hoveredView_->object()->getId()), false);
        hoveredView_->setHighlighted(false);
    }
    hoveredView_ = nullptr;
}

void DigitalModelController::mouseMoveEvent(QMouseEvent*, const PlanePoint& point, bool picking)
{
    if (!isProfileMode())
        return;
    // The old highlight is taken off before the new hit is sought, so moving from one block to
    // another, or off the drawing, leaves none behind.
    forgetHoveredView();
    if (picking && modelChain_) {
        if (KVView* view = modelChain_->findHit(point)) {
            view->setHighlighted(true);
            // The block of a selected record is not highlighted, though the view itself is.
            // forgetHoveredView clears the block flag in either case.
            if (!view->object()->isSelected())
                highlightBlock(findRecordId(view->object()->getId()), true);
            hoveredView_ = view;
        }
    }
    showStates();
}

void DigitalModelController::mousePressEvent(QMouseEvent* event)
{
    if (!isProfileMode() || !modelChain_)
        return;
    // buttons() gives the buttons held, so the press of another button while the left one is down
    // also counts as a click on the view.
    clickHandled_ = hoveredView_ && event->buttons().testFlag(Qt::LeftButton);
    // A click on the picked view takes its pick off. Other presses reset the chain's views first,
    // so the hovered view becomes the new pick, and a press on empty space leaves none.
    if (clickHandled_ && hoveredView_->isPicked()) {
        hoveredView_->setPicked(false);
    } else {
        modelChain_->setFlagOnAllViews(false);
        if (clickHandled_)
            hoveredView_->setPicked(true);
    }
    showStates();
}

// Returns the id of the hovered entity itself, not of its block, whether or not it was picked. The
// view stays hovered, with only its flags cleared, until the next move or rebuild.
Id DigitalModelController::getPickedId()
{
    if (!hoveredView_)
        return {};
    hoveredView_->setHighlighted(false);
    hoveredView_->setPicked(false);
    showStates();
    return hoveredView_->object()->getId();
}

Id DigitalModelController::findRecordId(const Id& id) const
{
    if (!isProfileMode())
        return {};
    for (const Ref<GLObjectDB>& record : modeRecords())
        if (auto* block = dynamic_cast<GLBlockDB*>(record.get()))
            for (const Ref<GLObjectDB>& entity : block->getEntities())
                if (entity->getId() == id)
                    return entity->getOwnerId();
    return {};
}

void DigitalModelController::highlightBlock(const Id& id, bool on)
{
    // findRecordId answers with the null id when an entity lies in no block; without this test a
    // record with a null id could be taken for the match.
    if (id == Id{})
        return;
    for (const Ref<GLObjectDB>& record : modeRecords())
        if (record->getId() == id) {
            if (auto* block = dynamic_cast<GLBlockDB*>(record.get()))
                for (const Ref<GLObjectDB>& entity : block->getEntities())
                    entity->setHighlighted(on);
            return;
        }
}

// ---- The exchange ----

SwapDigitModelCommand::SwapDigitModelCommand(std::weak_ptr<DigitalModelController*> terrain,
                                             IDBProject* project, Model oldModel, Model newModel)
    : terrain_(std::move(terrain)), project_(project), old_(std::move(oldModel)), new_(std::move(newModel))
{}

void SwapDigitModelCommand::redo()
{
    exchange(new_, old_);
    // Set only once the exchange has returned: if it throws, the flag keeps its former value,
    // matching the model put back.
    applied_ = true;
}

void SwapDigitModelCommand::undo()
{
    exchange(old_, new_);
    applied_ = false;
}

void SwapDigitModelCommand::exchange(const Model& to, const Model& from)
{
    // Read from the project and not taken from `from`, because the two can differ. After
    // chooseModelFile the project already holds the new path while `from.path` is the previous
    // one, and a failure has to restore the former.
    const Model held{project_->getTerrainModelEntities(), project_->getTerrainModelPlanes(),
                     project_->getTerrainModelLevels(), project_->getTerrainModelFile(),
                     project_->getTerrainSectionViewRect()};
    // The project has to be written before show, since the level rows and the views are rebuilt
    // from it.
    store(to);
    try {
        show(to, from.path);
    } catch (...) {
        // The service keeps no command that throws: the project must hold what it held.
        store(held);
        // Showing the restored model may fail as well; that exception is swallowed so that the
        // rethrow below passes on the first one.
        try {
            show(held, from.path);
        } catch (...) {
            // The first failure is the one to report.
        }
        throw;
    }
}

// Changes the project only. Until show has run, the controller's chains and level rows still
// belong to the model replaced.
void SwapDigitModelCommand::store(const Model& model)
{
    project_->setTerrainModelEntities(model.entities);
    project_->setTerrainModelPlanes(model.planes);
    project_->setTerrainModelLevels(model.levels);
    project_->setTerrainModelFile(model.path);
    project_->setTerrainSectionViewRect(model.viewRect);
}

void SwapDigitModelCommand::show(const Model& model, const std::wstring& previousPath)
{
    // Two cases end here: the shared pointer is gone, or it is still held but was cleared by the
    // controller's destructor.
    const auto link = terrain_.lock();
    DigitalModelController* terrain = link ? *link : nullptr;
    if (!terrain)
        return; // the module is closed: the project alone changes
    terrain->setModelFileName(model.path);
    terrain->setPreviousFileName(previousPath);
    // Also closes a drawing left open by a first step, so undo or redo between the two steps sends
    // the load back to the start.
    terrain->refillLayerModel();
    // Without an owner the rectangle returned is dropped; the call is made for the rebuild and
    // repaint inside it.
    if (terrain->getOwner())
        terrain->getOwner()->fitView();
    else
        terrain->calcModelExtents(false);
}

} // namespace kv
