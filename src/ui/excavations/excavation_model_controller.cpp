/*
 * Shows the project's points as symbols on a canvas, either at their plan positions or in a
 * schematic row, and handles hovering, picking and choosing them from lists. Records are built
 * from the points table, laid out by offsets, and then turned into a chain of views; a change of
 * placement, diameter or text height runs this path again. `symbols_` maps a record's address to
 * its kind and point name and has to change together with `records_`. The pick path is kept by
 * point name, so it survives a rebuild, while hover and picked flags live on the records and
 * views. The path line and the marker are drawn apart from the chain.
 */
#include "ui/excavations/excavation_model_controller.h"

#include "base/mexception.h"
#include "constants/excavations.h"
#include "constants/settings_keys.h"
#include "model/host/ikelvora_controller.h"
#include "model/host/isettings.h"
#include "model/project/idb_project.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "ui/canvas/sketch_renderer.h"
#include "ui/views/sketch.h"
#include "ui/views/symbol_views.h"
#include "ui/views/view_factory.h"

#include <QMouseEvent>
#include <QOpenGLWidget>

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

constexpr SpacePoint kOverlayColour{1, 0, 0};
/// The symbols of the schematic row stand this many diameters apart.
constexpr float kRowSpacing = 5;

// Starts without points, so nothing is drawn for it until a pick fills it.
Ref<GLCustomPolyLineDB> makePathLine()
{
    const GLPolyLineDB line(newId(), {}, kOverlayColour, 3.0f, false, LineType::KeepsPattern, Id());
    return makeRef<GLCustomPolyLineDB>(line, CustomLineKind::Dashed);
}

/// Where a symbol is drawn: its position moved by its offsets.
PlanePoint drawnPosition(const GLPointSymbolDB& record)
{
    return {record.getPosition().x + record.getXOffset(), record.getPosition().y + record.getYOffset()};
}

} // namespace

// `pathLineView_` and `markerView_` take raw pointers from `pathLine_` and `marker_`, so the two
// records have to be declared ahead of their views in the class. `initialViewRect_` is a copy of
// the starting view, which `rebuildAndFit` compares with to learn whether the view has been moved
// since.
ExcavationModelController::ExcavationModelController(IKelvoraController* controller, const KV_Modes& mode)
    : ViewCanvasController(mode), project_(controller ? controller->getProject() : nullptr),
      settings_(controller ? controller->getSettings() : nullptr), pathLine_(makePathLine()),
      pathLineView_(makeRef<GLCustomPolyLineView>(pathLine_.get())),
      marker_(makeRef<GLCircleDB>(newId(), SpacePoint{}, std::vector<SpacePoint>{}, 1.0f, CircleFill::Disk,
                                  kOverlayColour, Id())),
      markerView_(makeRef<GLCircleView>(marker_.get())), initialViewRect_(*getViewRect()),
      choice_([this] { showChain(buildDrawChain()); })
{
    markerTimer_.setSingleShot(true);
    markerTimer_.setInterval(kChoiceMilliseconds);
    QObject::connect(&markerTimer_, &QTimer::timeout, [this] { update(); });
}

ExcavationModelController::~ExcavationModelController()
{
    choice_.forget();
    markerTimer_.stop();
    // The views go before the records they show.
    setChain(nullptr);
}

// ---- records, layout and fit ----

std::wstring ExcavationModelController::codePrefix(ExcavationKind kind) const
{
    // Setting 0 and missing settings both give the Ru prefixes; another value gives the Ua ones.
    // The lists and the symbols both take their prefix from here, so their codes agree.
    const bool russian = !settings_ || settings_->get(kReportLanguage) == 0;
    switch (kind) {
    case ExcavationKind::Borehole:
        return russian ? kBoreholeLabelPrefixRu : kBoreholeLabelPrefixUa;
    case ExcavationKind::StaticPoint:
        return russian ? kStaticPointLabelPrefixRu : kStaticPointLabelPrefixUa;
    case ExcavationKind::Pit:
        return russian ? kPitLabelPrefixRu : kPitLabelPrefixUa;
    default:
        return {};
    }
}

std::vector<Ref<GLPointSymbolDB>> ExcavationModelController::buildPointRecords()
{
    std::vector<Ref<GLPointSymbolDB>> built;
    symbols_.clear();
    if (!project_)
        return built;
    // The order matches the indices used in the switch below: 0 for boreholes, 1 for static
    // points, 2 for pits.
    const std::wstring prefixes[] = {codePrefix(ExcavationKind::Borehole),
                                     codePrefix(ExcavationKind::StaticPoint),
                                     codePrefix(ExcavationKind::Pit)};
    for (const auto& [name, entry] : project_->getPoints()) {
        // The position comes from the point's first record. A point without records, or with a
        // coordinate that cannot be read, gets no symbol here, yet `ExcavationLists::fill` still
        // lists it.
        if (entry.records.empty())
            continue;
        const std::optional<float> x = readFloat(entry.records.front().x);
        const std::optional<float> y = readFloat(entry.records.front().y);
        if (!x || !y)
            continue;
        const SpacePoint at{*x, *y, 0};
        Ref<GLPointSymbolDB> record;
        switch (entry.kind) {
        case ExcavationKind::Borehole:
            record = makeRef<GLBoreholeDB>(newId(), prefixes[0] + name, textHeight_, at, diameter_,
                                           kPlanSymbolColour, 0.0f);
            break;
        case ExcavationKind::StaticPoint:
            record = makeRef<GLStaticPointDB>(newId(), prefixes[1] + name, textHeight_, at, diameter_,
                                              kPlanSymbolColour, 0.0f);
            break;
        case ExcavationKind::Pit:
            record = makeRef<GLNounDB>(newId(), prefixes[2] + name, textHeight_, at, diameter_,
                                       kPlanSymbolColour, 0.0f);
            break;
        default:
            continue;
        }
        // The key is the record's address, so it is taken before the move hands the reference to
        // the vector. Look-ups use `symbols_.at`, which throws for a record that has no entry
        // here.
        symbols_[record.get()] = {entry.kind, name};
        built.push_back(std::move(record));
    }
    return built;
}

void ExcavationModelController::releaseRecords()
{
    // The chain's views show these records: they go first. A pending restore has nothing left to do.
    setChain(nullptr);
    choice_.forget();
    records_.clear();
    // The keys are addresses of the records just released; an entry left behind could match a
    // later record made at the same address.
    symbols_.clear();
}

void ExcavationModelController::layOut(float rowY)
{
    if (placement_ != 1)
        return; // new records stand at their positions
    // Positions stay untouched and the offsets alone make the row. With diameter 2 and a first x
    // of 100, the third record at x = 130 gets 2 * 2 * 5 + (100 - 130) = -10 and is drawn at 120,
    // two steps of 10 from the start.
    const float x0 = getFirstPointX();
    for (std::size_t i = 0; i < records_.size(); ++i) {
        GLPointSymbolDB& record = *records_[i];
        record.setXOffset(float(i) * diameter_ * kRowSpacing + (x0 - record.getPosition().x));
        record.setYOffset(rowY - record.getPosition().y);
    }
}

Ref<DrawChain> ExcavationModelController::buildDrawChain()
{
    const ViewContext context{int(getFontListBase()), getGlyphMetrics(), nullptr};
    std::vector<Ref<KVView>> views;
    views.reserve(records_.size());
    try {
        for (const auto& record : records_)
            if (Ref<KVView> view = makeView(*record, context))
                views.push_back(std::move(view));
    } catch (const MException&) {
        // The views made so far form the chain.
    }
    return makeRef<DrawChain>(std::move(views));
}

void ExcavationModelController::replaceChain()
{
    // The old chain goes even when there are no records, which leaves the canvas without one.
    setChain(nullptr);
    if (records_.empty())
        return;
    // The picked flags live on the records, which are new: the points of the path are picked again,
    // so that the next click on one of them takes it out of the path and shows it so.
    std::unordered_map<std::wstring, GLPointSymbolDB*> byName;
    for (const auto& record : records_)
        byName.emplace(symbols_.at(record.get()).pointName, record.get());
    // Entries are matched by point name, as the old records are gone. The label is taken anew
    // because its prefix may have changed with the report language. An entry whose point has no
    // symbol now stays in the path as it was.
    for (PickEntry& entry : pickPath_) {
        const auto found = byName.find(entry.pointName);
        if (found == byName.end())
            continue;
        found->second->setPicked(true);
        entry.name = found->second->getCode();
    }
    showChain(buildDrawChain());
}

// Also serves `choice_`, which has the chain rebuilt over the same records. Their picked flags are
// still there, so unlike `replaceChain` this does not pick the path again.
void ExcavationModelController::showChain(Ref<DrawChain> chain)
{
    // The highlight lives on the record, which may outlive the view: it goes with the view.
    if (KVView* hovered = highlighted())
        hovered->setHighlighted(false);
    setChain(std::move(chain));
}

SpacePoint ExcavationModelController::getFirstPointPosition() const
{
    return records_.empty() ? SpacePoint{} : records_.front()->getPosition();
}

// Uses the drawn positions, offsets included, so a fit made after `layOut` frames the row and one
// made before it frames the site.
std::vector<PlanSymbolExtent> ExcavationModelController::symbolExtents() const
{
    const GlyphMetrics* metrics = getGlyphMetrics();
    std::vector<PlanSymbolExtent> extents;
    extents.reserve(records_.size());
    for (const auto& record : records_)
        extents.push_back({drawnPosition(*record), record->getSize(),
                           labelInk(toNarrowString(record->getCode()), metrics, record->getLabelHeight()),
                           record->getLabelHeight(), record->getHitSquare().getWidth()});
    return extents;
}

PlaneRect ExcavationModelController::calcFitRect() const
{
    // In the pixels the views are drawn in, so that the fit sees the least sizes they keep.
    const QOpenGLWidget* widget = getWidget();
    // Widget sizes are in logical pixels: 800 wide at a ratio of 1.5 counts as 1200. Without a
    // widget the fit is asked for with a size of 0 by 0.
    const qreal ratio = widget ? widget->devicePixelRatioF() : 1;
    const int width = widget ? int(widget->width() * ratio) : 0;
    const int height = widget ? int(widget->height() * ratio) : 0;
    return fitPlanView(symbolExtents(), width, height, drawingUnderPlan());
}

void ExcavationModelController::applyView(const PlaneRect& rect)
{
    setViewRect(rect);
    setViewSize(rect.size);
}

// In row placement the fit is computed twice. The first pass needs fresh records without offsets,
// since its centre gives the row's height on the plan; the second frames the row that `layOut` has
// made. Calling this on records already laid out would centre on the old row instead.
void ExcavationModelController::showFitted()
{
    // The schematic row stands across the middle of the site; the view then fits the row.
    if (placement_ == 1)
        layOut(calcFitRect().getCenter().y);
    fit_ = calcFitRect();
    applyView(*fit_);
    replaceChain();
}

void ExcavationModelController::showIn(const PlaneRect& view)
{
    // This view was given, not computed, so dropping the fit keeps `resizeGL` from replacing it.
    fit_.reset();
    applyView(view);
    layOut(view.getCenter().y);
    replaceChain();
}

// True while the canvas still shows the last computed fit. With a fit 50 high, zooming to a height
// of 40 makes it false, and a later resize then leaves the user's view alone. False too when no
// fit is held.
bool ExcavationModelController::showsTheFit() const
{
    // The canvas gives the view its own width; the origin and the height are the fit's.
    const PlaneRect& view = *getViewRect();
    return fit_ && view.origin.isNear(fit_->origin) &&
           std::fabs(view.getHeight() - fit_->getHeight()) < 1e-5f;
}

void ExcavationModelController::resizeGL(int width, int height)
{
    // The comparison is made before the base class handles the new size. `calcFitRect` reads the
    // size from the widget, not from the arguments.
    if (showsTheFit()) {
        fit_ = calcFitRect();
        applyView(*fit_);
    }
    ViewCanvasController::resizeGL(width, height);
}

void ExcavationModelController::rebuildModel()
{
    // The old chain and records go before new ones are built, because `buildPointRecords` clears
    // `symbols_`, which must describe the records in `records_`.
    releaseRecords();
    records_ = buildPointRecords();
    if (!records_.empty())
        showFitted();
    else
        fit_.reset(); // the view stays, also when the canvas changes its size
    repaint();
}

void ExcavationModelController::rebuildAndFit(const PlaneRect& rect, bool keep)
{
    // Copied, as the view is overwritten further down and the old one may have to be shown again.
    const PlaneRect current = *getViewRect();
    const bool untouched =
        current.origin.isNear(initialViewRect_.origin) && current.size.isNear(initialViewRect_.size);
    releaseRecords();
    records_ = buildPointRecords();
    // An empty `rect` asks for a fit. Otherwise `rect` is shown if `keep` is set or the view is
    // still the initial one; with `keep` false and a view the user has panned, the panned view
    // stays and just the records are new.
    if (rect.isEmpty())
        showFitted();
    else
        showIn(keep || untouched ? rect : current);
    repaint();
}

void ExcavationModelController::setLocationMode(const int& placement)
{
    // 0 is plan placement, the one in which the lists can be used, and 1 is the schematic row. The
    // rebuild is needed because the offsets of the row sit on the old records.
    placement_ = placement;
    lists_.enableViews(placement_ == 0);
    rebuildModel();
}

void ExcavationModelController::setDiameterFromText(const std::wstring& text)
{
    // Text that is not a number leaves the diameter as it was; the rebuild runs either way.
    // Records take the diameter when they are made, so a new value needs new records.
    if (const auto value = readFloat(text))
        diameter_ = *value;
    rebuildModel();
}

void ExcavationModelController::setTextHeightFromText(const std::wstring& text)
{
    // Works as for the diameter: unreadable text keeps the old height, and the records are made
    // again to take the current one.
    if (const auto value = readFloat(text))
        textHeight_ = *value;
    rebuildModel();
}

void ExcavationModelController::drawEntities()
{
    ViewCanvasController::drawScene();
    // The overlays are a few vertices: drawn afresh at every paint, the path over the symbols and
    // the marker over both.
    Sketch overlays;
    if (!pathLineView_->hasNoPoints())
        pathLineView_->draw(overlays);
    // The origin stands for "no marker", which is how `clearMarker` hides it; a marker set exactly
    // at the origin is therefore not drawn.
    if (!markerView_->isAtOrigin())
        markerView_->draw(overlays);
    drawSketch(overlays);
}

// ---- list models ----

QStandardItemModel* ExcavationModelController::fillBoreholeModel()
{
    return lists_.fill(ExcavationKind::Borehole, project_, codePrefix(ExcavationKind::Borehole));
}

QStandardItemModel* ExcavationModelController::fillStaticPointModel()
{
    return lists_.fill(ExcavationKind::StaticPoint, project_, codePrefix(ExcavationKind::StaticPoint));
}

QStandardItemModel* ExcavationModelController::fillNounModel()
{
    return lists_.fill(ExcavationKind::Pit, project_, codePrefix(ExcavationKind::Pit));
}

void ExcavationModelController::setBoreholeListView(QWidget* view)
{
    lists_.setView(ExcavationKind::Borehole, view);
}

void ExcavationModelController::setStaticPointListView(QWidget* view)
{
    lists_.setView(ExcavationKind::StaticPoint, view);
}

void ExcavationModelController::setNounListView(QWidget* view)
{
    lists_.setView(ExcavationKind::Pit, view);
}

// ---- look-ups ----

GLPointSymbolDB* ExcavationModelController::findSymbol(ExcavationKind kind, const std::wstring& name) const
{
    // Kind and name are compared together, so a borehole and a pit of the same name would be told
    // apart.
    for (const auto& record : records_) {
        const Symbol& symbol = symbols_.at(record.get());
        if (symbol.kind == kind && symbol.pointName == name)
            return record.get();
    }
    return nullptr;
}

GLBoreholeDB* ExcavationModelController::findBoreholeByName(const std::wstring& name) const
{
    // The cast relies on `buildPointRecords`, which makes a `GLBoreholeDB` for this kind and for
    // no other; a null result stays null. The two look-ups below rest on the same pairing.
    return static_cast<GLBoreholeDB*>(findSymbol(ExcavationKind::Borehole, name));
}

GLNounDB* ExcavationModelController::findNounByName(const std::wstring& name) const
{
    return static_cast<GLNounDB*>(findSymbol(ExcavationKind::Pit, name));
}

GLStaticPointDB* ExcavationModelController::findStaticPointByName(const std::wstring& name) const
{
    return static_cast<GLStaticPointDB*>(findSymbol(ExcavationKind::StaticPoint, name));
}

// Takes the first symbol of that name whatever its kind. An unknown name gives the origin, which a
// caller cannot tell from a point standing there.
SpacePoint ExcavationModelController::getPointPosition(const std::wstring& name) const
{
    for (const auto& record : records_)
        if (symbols_.at(record.get()).pointName == name)
            return record->getPosition();
    return {};
}

std::wstring ExcavationModelController::pointNameOf(const KVView* view) const
{
    if (!view)
        return {};
    // The view leads to its record, and the record's address to the name. A view of an object that
    // is not in `symbols_` gives the empty name.
    const auto found = symbols_.find(view->object());
    return found == symbols_.end() ? std::wstring() : found->second.pointName;
}

// ---- pointer and picking ----

PlanePoint ExcavationModelController::trackPointer(QMouseEvent* event)
{
    const PlanePoint p = mapMousePosition(event, true);
    // Hovering rests while a zoom window is active, so the highlight does not change under it.
    if (!isZoomWindowActive())
        hoverAt(p);
    return p;
}

void ExcavationModelController::mousePressEvent(QMouseEvent* event)
{
    mapMouseEvent(event);
    if (isZoomWindowActive())
        return;
    // The press acts on the symbol highlighted by the last hover; no hit test is made here.
    KVView* hovered = highlighted();
    switch (mode()) {
    case KV_Modes::Igk:
        // A left press on a symbol toggles it as the only picked one; any other press clears.
        selectionHeld_ = hovered && (event->buttons() & Qt::LeftButton);
        // With A picked, a left press on B clears A and picks B; a second press on B unpicks it
        // and leaves nothing picked. `selectionHeld_` remains true in both cases, as it tells that
        // the press met a symbol.
        if (selectionHeld_) {
            if (hovered->isPicked()) {
                hovered->setPicked(false);
            } else {
                if (chain() && chain()->findPicked())
                    chain()->setFlagOnAllViews(false);
                hovered->setPicked(true);
            }
        }
        if (!selectionHeld_ && chain())
            chain()->setFlagOnAllViews(false);
        invalidateScene();
        break;
    case KV_Modes::Section:
    case KV_Modes::TerrainSection: {
        if (!hovered)
            break;
        // Here picks add up, and the path lists the points in the order they were picked. The flag
        // and the path entry are toggled together, so they have to agree beforehand;
        // `replaceChain` restores that after a rebuild.
        hovered->setPicked(!hovered->isPicked());
        viewChanged(hovered);
        const std::wstring pointName = pointNameOf(hovered);
        if (pointName.empty())
            break;
        const PlanePoint anchor = hovered->getAnchor();
        pickPath_ = togglePickEntry(pickPath_, {hovered->getLabel(), pointName, {anchor.x, anchor.y, 0}});
        // The line's points are replaced as a whole, so taking a point out of the middle joins its
        // neighbours.
        pathLine_->setPoints(collectEntryPositions(pickPath_));
        break;
    }
    default:
        break;
    }
}

bool ExcavationModelController::hasPickedView() const
{
    return chain() && chain()->findPicked();
}

std::wstring ExcavationModelController::getPickedLabel() const
{
    const KVView* picked = chain() ? chain()->findPicked() : nullptr;
    return picked ? picked->getLabel() : std::wstring();
}

std::wstring ExcavationModelController::getPickedPointName() const
{
    return pointNameOf(chain() ? chain()->findPicked() : nullptr);
}

void ExcavationModelController::clearPicked()
{
    if (!chain())
        return;
    // Clears the flags alone; `pickPath_` and its line stay, and `clearPickPath` is the one that
    // drops them.
    chain()->setFlagOnAllViews(false);
    repaint();
}

void ExcavationModelController::clearPickPath()
{
    // The entries, the flags and the line's points go together, as otherwise the next click would
    // add a point whose symbol it shows as unpicked, or the reverse.
    pickPath_.clear();
    if (chain())
        chain()->setFlagOnAllViews(false);
    pathLine_->setPoints({});
    repaint();
}

// Gives the labels with their prefix, as shown to the user; `getEntryPointNames` gives the bare
// names that the project's points table uses.
std::vector<std::wstring> ExcavationModelController::getEntryNames(const std::vector<PickEntry>& entries)
{
    std::vector<std::wstring> names;
    names.reserve(entries.size());
    for (const PickEntry& entry : entries)
        names.push_back(entry.name);
    return names;
}

std::vector<std::wstring> ExcavationModelController::getEntryPointNames(const std::vector<PickEntry>& entries)
{
    std::vector<std::wstring> names;
    names.reserve(entries.size());
    for (const PickEntry& entry : entries)
        names.push_back(entry.pointName);
    return names;
}

void ExcavationModelController::pickViewsByNames(const std::list<std::wstring>& names)
{
    if (!chain())
        return;
    // `emplace` keeps the first view met for a name, so a name picks one symbol even if several
    // views carry it. Names without a view are passed over, earlier picks stay, and `pickPath_` is
    // not changed.
    std::unordered_map<std::wstring, KVView*> firstView;
    for (const auto& view : chain()->getViews())
        if (const std::wstring name = pointNameOf(view.get()); !name.empty())
            firstView.emplace(name, view.get());
    for (const std::wstring& name : names)
        if (const auto found = firstView.find(name); found != firstView.end())
            found->second->setPicked(true);
    repaint();
}

// Entries are compared by point name, as the label can change. Toggling B in A, B, C gives A, C;
// toggling it again gives A, C, B, since it returns at the end. The given path is not modified.
std::vector<PickEntry> ExcavationModelController::togglePickEntry(const std::vector<PickEntry>& path,
                                                                  const PickEntry& entry)
{
    std::vector<PickEntry> toggled = path;
    const auto found = std::find_if(toggled.begin(), toggled.end(),
                                    [&](const PickEntry& e) { return e.pointName == entry.pointName; });
    if (found != toggled.end())
        toggled.erase(found);
    else
        toggled.push_back(entry);
    return toggled;
}

std::vector<SpacePoint> ExcavationModelController::collectEntryPositions(const std::vector<PickEntry>& path)
{
    std::vector<SpacePoint> positions;
    positions.reserve(path.size());
    for (const PickEntry& entry : path)
        positions.push_back(entry.position);
    return positions;
}

// ---- list choice and marker ----

void ExcavationModelController::activateItem(const QModelIndex& index, ExcavationKind kind)
{
    const std::wstring name = lists_.pointNameAt(kind, index);
    // A listed point may have no symbol when its coordinates cannot be read; choosing it then does
    // nothing.
    GLPointSymbolDB* record = name.empty() ? nullptr : findSymbol(kind, name);
    if (!record)
        return;
    choice_.choose(record, diameter_);
    // The enlargement waits for the pan, so that the user sees it; the pan takes the view's centre
    // onto the point across what the canvas shows.
    animateOverPoints(makePanPath(record->getPosition(), currentProjection().view),
                      [this] { choice_.arrive(); });
}

void ExcavationModelController::activateBoreholeItem(const QModelIndex& index)
{
    activateItem(index, ExcavationKind::Borehole);
}

void ExcavationModelController::activateStaticPointItem(const QModelIndex& index)
{
    activateItem(index, ExcavationKind::StaticPoint);
}

void ExcavationModelController::activateNounItem(const QModelIndex& index)
{
    activateItem(index, ExcavationKind::Pit);
}

void ExcavationModelController::showMarkerAt(const SpacePoint& point)
{
    animateToPoint(point);
    marker_->setCentre(point);
    update();
    // Starting a running `QTimer` restarts it, so a second marker gets the full interval.
    markerTimer_.start();
}

void ExcavationModelController::clearMarker()
{
    // The origin counts as no marker in `drawEntities`. No repaint is requested here, so the
    // change shows at the next paint.
    marker_->setCentre({});
}

} // namespace kv
