/*
 * Shared ground of the profile modes: it keeps the wells with their views, reads excavation lists
 * out of the records, and carries marks between records, wells and the loaded drawing.
 * `placeWells` turns collected sources into wells and wraps them in views, `drawWellViews` inks
 * and paints them, and the mouse methods change the marks of the view under the cursor. The mode
 * picks which of the project's record and entity lists is used. Views point at wells without
 * owning them, so views are dropped before wells. Methods that change well marks call
 * `wellStatesChanged` afterwards, and many leave the repaint to their caller.
 */
#include "plugins/crossview/profiles/profile_common_controller.h"

#include "constants/excavations.h"
#include "constants/profile_texts.h"
#include "constants/settings_keys.h"
#include "geology/db_project_controller.h"
#include "model/entities/gl_block.h"
#include "model/entities/gl_polyline.h"
#include "model/entities/gl_text.h"
#include "model/host/ikelvora_controller.h"
#include "model/host/isettings.h"
#include "model/project/idb_project.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "ui/canvas/view_canvas_controller.h"
#include "ui/views/symbol_views.h"

#include <QMouseEvent>
#include <QOpenGLWidget>

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

// The list getters return references, so without a project they need lasting empty lists to refer
// to.
const InformRecordList kNoRecords;
const GLObjectList kNoEntities;

bool contains(const std::vector<std::wstring>& names, const std::wstring& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

/// The number a picked scale mark reads as; 0 when it holds none. A decimal comma reads as a point.
float scaleMarkValue(const std::wstring& text)
{
    return readFloatOr(replaceChar(text, L',', L'.'), 0);
}

/// The value id of the last row of `role` among `rows` and the levels below them, `depth` levels in
/// all, depth first; the rows below a row of the role are not searched.
void findRoleValueId(const PropertyGridItemList& rows, ProfileRole role, int depth, Id& found)
{
    if (depth == 0)
        return;
    for (const Ref<PropertyGridItem>& row : rows) {
        const auto* profileRow = dynamic_cast<const ProfilePropertyGridItem*>(row.get());
        // A row of another type fails the cast and is still searched through its children. Each
        // match overwrites `found`, so the last one wins, and without a match `found` keeps its
        // earlier value.
        if (profileRow && profileRow->getActionCode() == std::int32_t(role))
            found = profileRow->getValueId();
        else
            findRoleValueId(row->getChildren(), role, depth - 1, found);
    }
}

} // namespace

// The project is taken once, here. Without one there is no `reader_`, which is why its users check
// it first.
SectionProfileCommonController::SectionProfileCommonController(IKelvoraController* controller,
                                                               const KV_Modes& mode)
    : project_(controller ? controller->getProject() : nullptr), controller_(controller), mode_(mode)
{
    if (project_)
        reader_ = std::make_unique<InformRecordReader>(*project_);
}

SectionProfileCommonController::~SectionProfileCommonController()
{
    // The reader goes first: the source given to it in `setListView` captures `this` and looks at
    // the list view.
    reader_.reset();
    releaseWells();
}

void SectionProfileCommonController::setListView(QAbstractItemView* view)
{
    listView_ = view;
    if (!reader_)
        return;
    // The lambda reads `listView_` at each call, so a view replaced or cleared later is respected.
    reader_->setCurrentSource([this]() -> InformRecord* {
        if (!listView_)
            return nullptr;
        const QModelIndex current = listView_->currentIndex();
        // The model behind the view must create its indexes with an `InformRecord*` as internal
        // pointer; the cast from `void*` checks nothing.
        return current.isValid() ? static_cast<InformRecord*>(current.internalPointer()) : nullptr;
    });
}

void SectionProfileCommonController::clearHoveredView()
{
    // Only forgets the pointer. The view's highlight is not switched off, unlike in `hoverWell`.
    hoveredView_ = nullptr;
}

const InformRecordList& SectionProfileCommonController::modeRecords() const
{
    if (!project_)
        return kNoRecords;
    // Any mode other than the cross profile reads the longitudinal lists; `modeEntities` splits
    // the same way.
    return mode_ == KV_Modes::CrossProfile ? project_->getCrossProfileInforms()
                                           : project_->getProfileInforms();
}

const GLObjectList& SectionProfileCommonController::modeEntities() const
{
    if (!project_)
        return kNoEntities;
    return mode_ == KV_Modes::CrossProfile ? project_->getCrossProfileEntities()
                                           : project_->getProfileEntities();
}

void SectionProfileCommonController::repaintCanvas()
{
    if (canvas_)
        canvas_->update();
}

// ---- Wells ----

void SectionProfileCommonController::dropWellViews()
{
    // The hovered view is one of the views that go; new wells are inked at their first paint.
    hoveredView_ = nullptr;
    // `inkWellsFor` skips its work when the ink is unchanged, so without this reset new wells on
    // the same background would never get their colour.
    wellInk_.reset();
    releaseWellLists();
    wellViews_ = nullptr;
}

void SectionProfileCommonController::releaseWells()
{
    // The views draw the wells: they go first.
    dropWellViews();
    wells_.clear();
}

void SectionProfileCommonController::rebuildWellViews()
{
    dropWellViews();
    // Until both the font list and the view owner are set, the wells exist without views and
    // nothing is drawn; the method has to be called again once they are there.
    if (!fontListBase_ || !viewOwner_)
        return;
    std::vector<Ref<KVView>> views;
    views.reserve(wells_.size());
    // The view gets a bare pointer, so a well must stay in `wells_` as long as its view lives.
    for (const Ref<GLWellDB>& well : wells_)
        views.push_back(makeRef<GLWellView>(well.get(), viewOwner_));
    wellViews_ = makeRef<DrawChain>(std::move(views));
}

void SectionProfileCommonController::drawWellViews(const ViewCanvasController& canvas)
{
    if (!wellViews_)
        return;
    // Inking comes before drawing because it may change the colours and report changed states,
    // which the draw that follows has to take into account.
    inkWellsFor(canvas.getBackgroundColor());
    wellLists_.draw(*wellViews_, canvas.visibleArea(), canvas.pixelsPerUnit());
}

void SectionProfileCommonController::inkWellsFor(const SpacePoint& background)
{
    // Weighted by how bright each primary looks to the eye, with components from 0 to 1. Pure
    // green gives 0.587 and black ink, pure blue gives 0.114 and white ink.
    const float lightness = 0.299f * background.x + 0.587f * background.y + 0.114f * background.z;
    const SpacePoint ink = lightness < 0.5f ? SpacePoint{1, 1, 1} : SpacePoint{0, 0, 0};
    // An empty `wellInk_` equals no colour, so the first call after a reset goes on. Later paints
    // on a similar background stop here and do not report a change at every frame.
    if (wellInk_ == ink)
        return;
    wellInk_ = ink;
    for (const Ref<GLWellDB>& well : wells_) {
        well->setColor(ink);
        // The parts carry colours of their own, so colouring the well alone is not enough.
        for (const Ref<GLObjectDB>& part : well->getRecords())
            part->setColor(ink);
    }
    wellStatesChanged();
}

void SectionProfileCommonController::releaseWellLists()
{
    // The widget comes from the canvas view, or else from the canvas itself if that is an OpenGL
    // widget. If neither gives one, null is passed on.
    QOpenGLWidget* widget = canvasView_ ? canvasView_->getWidget() : nullptr;
    if (!widget)
        widget = qobject_cast<QOpenGLWidget*>(canvas_.data());
    wellLists_.release(widget);
}

void SectionProfileCommonController::clearWellsPicked()
{
    // No repaint here, nor in `clearWellsSelected`: callers such as `showRecordSelection` go on
    // changing marks and repaint once at the end.
    for (const Ref<GLWellDB>& well : wells_)
        well->setPickedAll(false);
    wellStatesChanged();
}

void SectionProfileCommonController::clearWellsSelected()
{
    for (const Ref<GLWellDB>& well : wells_)
        well->setSelectedAll(false);
    wellStatesChanged();
}

// Names come in the order of the wells, each once, in the form `placeWells` takes to pick the same
// wells again after a rebuild.
std::vector<std::wstring> SectionProfileCommonController::collectPickedWellNames() const
{
    std::vector<std::wstring> names;
    for (const Ref<GLWellDB>& well : wells_)
        if (well->isAnyPicked() && !contains(names, well->getName()))
            names.push_back(well->getName());
    return names;
}

std::vector<WellSource> SectionProfileCommonController::collectWellSources(const ProfileWells& columns) const
{
    std::vector<WellSource> sources;
    if (!project_)
        return sources;
    sources.reserve(project_->getPoints().size());
    // Every project point gets a source, even one with no layers or fills; columns of a name that
    // is not a project point are left out.
    for (const auto& entry : project_->getPoints()) {
        const std::wstring& point = entry.first;
        WellSource source{point, {}, {}};
        if (const auto layers = columns.layers.find(point); layers != columns.layers.end())
            source.layers.insert(*layers);
        if (const auto fills = columns.fills.find(point); fills != columns.fills.end())
            source.fills.insert(*fills);
        sources.push_back(std::move(source));
    }
    return sources;
}

// The existing wells are destroyed at the start, so names of picked wells have to be collected
// before this call.
void SectionProfileCommonController::placeWells(const std::vector<WellSource>& sources,
                                                const std::vector<std::wstring>& pickedNames)
{
    releaseWells();
    const DBProjectController points(project_);
    ISettings* settings = controller_ ? controller_->getSettings() : nullptr;
    // Without settings the language is the one that setting value 0 stands for.
    const Language language = languageFromSetting(settings ? settings->get(kReportLanguage) : 0);
    wells_.reserve(sources.size());
    for (const WellSource& source : sources) {
        WellSite site;
        site.groundElevations[source.pointName] = points.getPointZ(source.pointName);
        site.kind = points.getExcavationKind(source.pointName);
        site.language = language;
        auto well = makeRef<GLWellDB>(newId(), source.pointName, source.layers, source.fills, site, false);
        // Wells are new objects with new ids, so an earlier pick can be carried over by name only.
        if (contains(pickedNames, source.pointName))
            well->setPickedAll(true);
        appendWell(std::move(well));
    }
    // The views are built from `wells_` in one go, so this has to follow the loop.
    rebuildWellViews();
    repaintCanvas();
}

void SectionProfileCommonController::hoverWell(QMouseEvent* event, bool pickingWells)
{
    // The old highlight is removed before any new search, so at most one view is highlighted, and
    // leaving the picking state also ends the hover.
    if (hoveredView_) {
        hoveredView_->setHighlighted(false);
        hoveredView_ = nullptr;
        wellStatesChanged();
    }
    if (!pickingWells)
        return;
    if (wellViews_ && canvasView_ && event) {
        const PlanePoint widgetPoint{float(event->pos().x()), float(event->pos().y())};
        // The hit test needs drawing coordinates, hence the mapping from widget pixels. The view
        // found is borrowed from `wellViews_`, and `dropWellViews` clears the pointer when that
        // goes.
        if (KVView* view = wellViews_->findHit(canvasView_->mapWidgetPoint(widgetPoint))) {
            view->setHighlighted(true);
            hoveredView_ = view;
            wellStatesChanged();
        }
    }
    repaintCanvas();
}

void SectionProfileCommonController::toggleHoveredWell()
{
    if (!hoveredView_)
        return;
    // The two marks are inverted separately, not set to a common value: a view that is selected
    // but not picked becomes picked but not selected.
    hoveredView_->setSelected(!hoveredView_->isSelected());
    hoveredView_->setPicked(!hoveredView_->isPicked());
    wellStatesChanged();
    repaintCanvas();
}

// Returns the first well of that name, borrowed from `wells_`; the pointer is good until the wells
// are released.
GLWellDB* SectionProfileCommonController::findWell(const std::wstring& name) const
{
    for (const Ref<GLWellDB>& well : wells_)
        if (well->getName() == name)
            return well.get();
    return nullptr;
}

// ---- Excavation lists of records ----

std::vector<std::wstring> SectionProfileCommonController::boreholeNamesOf(const InformRecord& record) const
{
    const ProfilePropertyGridItem* row =
        reader_ ? reader_->findLinkedItem(record, ProfileRole::FaultBoreholes) : nullptr;
    // A missing reader and a missing row both give an empty list, so callers can loop without a
    // check.
    return row ? row->getLinkedRecords() : std::vector<std::wstring>{};
}

// Maps a break to the window that owns it. A record without an owner, or whose owner is not among
// the mode's records, is returned itself, so the result refers to the argument and must not
// outlive it.
const InformRecord& SectionProfileCommonController::windowOf(const InformRecord& record) const
{
    if (record.getOwnerId().isNull())
        return record;
    for (const Ref<InformRecord>& window : modeRecords())
        if (window->getId() == record.getOwnerId())
            return *window;
    return record;
}

std::vector<std::wstring>
SectionProfileCommonController::findAttachedBoreholeNames(const InformRecord& fault) const
{
    return boreholeNamesOf(fault);
}

std::vector<std::wstring>
SectionProfileCommonController::collectBoreholeNames(const InformRecordList& records) const
{
    // Reads the rows of the given records themselves and keeps repeated names, in record order.
    std::vector<std::wstring> names;
    for (const Ref<InformRecord>& record : records) {
        const std::vector<std::wstring> own = boreholeNamesOf(*record);
        names.insert(names.end(), own.begin(), own.end());
    }
    return names;
}

std::vector<std::wstring>
SectionProfileCommonController::collectAllBoreholeNames(const InformRecordList& records) const
{
    std::vector<std::wstring> names;
    for (const Ref<InformRecord>& record : records) {
        // Goes one level down: the names come from the breaks of each record, not from the
        // record's own row.
        const std::vector<std::wstring> faults = collectBoreholeNames(record->getObjects());
        names.insert(names.end(), faults.begin(), faults.end());
    }
    return names;
}

ExcavationKind SectionProfileCommonController::excavationKindOf(const std::wstring& point) const
{
    return DBProjectController(project_).getExcavationKind(point);
}

void SectionProfileCommonController::appendBoreholeEntries(std::vector<ProfileBoreholeEntry>& entries,
                                                           int segment,
                                                           const std::vector<std::wstring>& names) const
{
    for (const std::wstring& name : names)
        entries.push_back({segment, name, excavationKindOf(name)});
}

// Lists the current window's excavations by segment, one segment per break. With breaks [a, b] and
// [c, d] the result is 0:a, 0:b, 0:c virtual, 1:c virtual, 1:c, 1:d, so neighbouring segments meet
// at the same point c.
std::vector<ProfileBoreholeEntry> SectionProfileCommonController::collectCurrentProfile() const
{
    std::vector<ProfileBoreholeEntry> entries;
    const InformRecord* window = reader_ ? reader_->currentRecord() : nullptr;
    if (!window)
        return entries;
    const InformRecordList& faults = window->getObjects();
    for (std::size_t i = 0; i < faults.size(); ++i) {
        const ProfilePropertyGridItem* row = reader_->findLinkedItem(*faults[i], ProfileRole::FaultBoreholes);
        if (!row)
            continue;
        const std::vector<std::wstring>& names = row->getLinkedRecords();
        // The segment is the break's index, not a running count, so a skipped break leaves a gap
        // in the numbers.
        const int segment = int(i);
        // The first excavation of a later break closes the segment before and opens its own,
        // both times as a virtual point at the break's curve.
        if (segment > 0 && !names.empty()) {
            entries.push_back({segment - 1, names.front(), ExcavationKind::Virtual});
            entries.push_back({segment, names.front(), ExcavationKind::Virtual});
        }
        appendBoreholeEntries(entries, segment, names);
    }
    return entries;
}

std::vector<CrossProfileBoreholeEntry> SectionProfileCommonController::collectSelectedBoreholes() const
{
    std::vector<CrossProfileBoreholeEntry> entries;
    if (!project_ || !reader_)
        return entries;
    // Reads the cross profile records whatever the controller's own mode is, and takes only those
    // whose flag is set.
    for (const Ref<InformRecord>& record : project_->getCrossProfileInforms()) {
        if (!record->isFlagSet())
            continue;
        const std::vector<std::wstring> names = boreholeNamesOf(*record);
        // One excavation makes no section; the others are listed once each, so that no excavation
        // is paired with itself.
        if (names.size() < 2)
            continue;
        // The record's text is repeated in each of its entries; it is what ties the excavations of
        // one section together.
        const std::wstring picket = reader_->getRecordText(*record);
        for (const std::wstring& name : names)
            entries.push_back({picket, name, excavationKindOf(name)});
    }
    return entries;
}

// ---- Texts ----

std::wstring SectionProfileCommonController::formatBoreholeList(const ProfilePropertyGridItem& item) const
{
    ISettings* settings = controller_ ? controller_->getSettings() : nullptr;
    const Language language = languageFromSetting(settings ? settings->get(kReportLanguage) : 0);
    std::wstring text;
    // Every entry ends in "; ", the last one included, so a non-empty list has a trailing
    // separator.
    for (const std::wstring& name : item.getLinkedRecords())
        text += excavationKindLabel(excavationKindOf(name), language) + L": " + name + L"; ";
    return text;
}

// Derives the scale from the first and last picked marks; those between are ignored. Marks reading
// 100 and 110 that lie 20 drawing units apart give 20 / 10 = 2 units per unit of value, which the
// table turns into text.
std::wstring SectionProfileCommonController::formatScaleText(const ProfilePropertyGridItem& item) const
{
    const auto role = ProfileRole(item.getActionCode());
    const std::vector<NamedPoint>& points = item.getNamedPoints();
    const bool vertical = role == ProfileRole::VerticalScale;
    if ((!vertical && role != ProfileRole::HorizontalScale) || points.empty())
        return kScalePrefix;
    const NamedPoint& first = points.front();
    const NamedPoint& last = points.back();
    const float values = std::fabs(scaleMarkValue(first.text) - scaleMarkValue(last.text));
    // Equal readings, as with a single mark, would divide by zero. The negated form also catches
    // NaN, for which a `values <= 0` test would be false.
    if (!(values > 0))
        return kScalePrefix;
    const float units =
        vertical ? std::fabs(first.point.y - last.point.y) : std::fabs(first.point.x - last.point.x);
    // The cross profile has one table for both directions, while the longitudinal profile has one
    // for each.
    const ProfileScaleTable table = mode_ == KV_Modes::CrossProfile ? ProfileScaleTable::Cross
                                    : vertical                      ? ProfileScaleTable::LongitudinalVertical
                                               : ProfileScaleTable::LongitudinalHorizontal;
    return profileScaleText(table, units / values);
}

// Takes what follows the last space and cuts it at the first "м": "отметка 105,3м" gives "105,3".
// A text without a space is used whole, one without "м" is not cut, and one that ends in a space
// gives an empty string.
std::wstring SectionProfileCommonController::extractNumberText(const std::wstring& text)
{
    const std::size_t blank = text.rfind(L' ');
    const std::wstring tail = blank == std::wstring::npos ? text : text.substr(blank + 1);
    return tail.substr(0, tail.find(L'м'));
}

std::wstring SectionProfileCommonController::entityCoordinateText(const Id& id, int axis) const
{
    GLObjectDB* entity = findModelEntity(id);
    // Axis 0 means x; any other value means y.
    const auto coordinate = [axis](const SpacePoint& p) { return floatToString(axis == 0 ? p.x : p.y, 8); };
    if (auto* text = dynamic_cast<GLTextDB*>(entity))
        return coordinate(text->getPosition());
    auto* polyline = dynamic_cast<GLPolyLineDB*>(entity);
    if (!polyline)
        return {};
    std::wstring result;
    const std::vector<SpacePoint>& vertices = polyline->getPoints();
    // Mark B is looked at first, so it wins when both ends are marked. With neither mark the
    // result stays empty.
    if (!vertices.empty() && polyline->isMarkB())
        result = coordinate(vertices.back());
    else if (!vertices.empty() && polyline->isMarkA())
        result = coordinate(vertices.front());
    // Reading uses the marks up, although the method is const: a second call for the same polyline
    // gives an empty text until an end is marked again.
    polyline->setMarkA(false);
    polyline->setMarkB(false);
    return result;
}

SpacePoint SectionProfileCommonController::entityTextPosition(const Id& id) const
{
    const auto* text = dynamic_cast<const GLTextDB*>(findModelEntity(id));
    // An id that is unknown or not a text gives a default point, which a caller cannot tell from a
    // text placed there.
    return text ? text->getPosition() : SpacePoint{};
}

std::wstring SectionProfileCommonController::entityText(const Id& id) const
{
    const auto* text = dynamic_cast<const GLTextDB*>(findModelEntity(id));
    return text ? text->getText() : std::wstring();
}

// ---- The loaded drawing and the marks ----

GLObjectDB* SectionProfileCommonController::findModelEntity(const Id& id) const
{
    // Only entities directly inside a top-level block can be found; deeper nesting is not
    // searched.
    const GLBlockDB* block = findBlock(id);
    if (!block)
        return nullptr;
    // A block found by its own id holds no entity of that id: it gives none.
    for (const Ref<GLObjectDB>& entity : block->getEntities())
        if (entity->getId() == id)
            return entity.get();
    return nullptr;
}

// Accepts either the block's own id or the id of an entity directly in it, so a picked entity
// leads to its whole block. Top-level objects that are not blocks are passed over.
const GLBlockDB* SectionProfileCommonController::findBlock(const Id& id) const
{
    // A null id stands for "nothing linked" and must not match an entity that happens to have a
    // null id.
    if (id.isNull())
        return nullptr;
    for (const Ref<GLObjectDB>& top : modeEntities()) {
        const auto* block = dynamic_cast<const GLBlockDB*>(top.get());
        if (!block)
            continue;
        const GLObjectList& entities = block->getEntities();
        if (block->getId() == id ||
            std::any_of(entities.begin(), entities.end(),
                        [&](const Ref<GLObjectDB>& entity) { return entity->getId() == id; }))
            return block;
    }
    return nullptr;
}

Id SectionProfileCommonController::findBlockOf(const Id& id) const
{
    const GLBlockDB* block = findBlock(id);
    return block ? block->getId() : Id{};
}

// Gives a null id when no row has the role; `selectModelBlock` then finds no block and does
// nothing, so callers pass the result straight on.
Id SectionProfileCommonController::findItemEntityId(const InformRecord& record, ProfileRole role) const
{
    Id found;
    findRoleValueId(record.getRows(), role, 4, found); // the rows and three levels below them
    return found;
}

// Marks all entities of the block even when `id` names just one of them. An unknown id is ignored.
void SectionProfileCommonController::selectModelBlock(const Id& id, bool on)
{
    if (const GLBlockDB* block = findBlock(id))
        for (const Ref<GLObjectDB>& entity : block->getEntities())
            entity->setSelected(on);
}

// Clears the entities inside the top-level blocks only; objects outside a block keep their mark.
void SectionProfileCommonController::clearModelSelection()
{
    for (const Ref<GLObjectDB>& top : modeEntities())
        if (const auto* block = dynamic_cast<const GLBlockDB*>(top.get()))
            for (const Ref<GLObjectDB>& entity : block->getEntities())
                entity->setSelected(false);
}

void SectionProfileCommonController::selectItemWells(const ProfilePropertyGridItem& item, bool on)
{
    // A listed name may have no well on the canvas; it is skipped. The repaint is left to the
    // caller.
    for (const std::wstring& name : item.getLinkedRecords())
        if (GLWellDB* well = findWell(name))
            well->setSelectedAll(on);
    wellStatesChanged();
}

void SectionProfileCommonController::pickRecordWells(const InformRecord& fault, bool on)
{
    for (const std::wstring& name : findAttachedBoreholeNames(fault))
        if (GLWellDB* well = findWell(name))
            well->setPickedAll(on);
    wellStatesChanged();
    repaintCanvas();
}

void SectionProfileCommonController::unselectRecordWells(const InformRecord& fault)
{
    for (const std::wstring& name : findAttachedBoreholeNames(fault))
        if (GLWellDB* well = findWell(name))
            well->setSelectedAll(false);
    wellStatesChanged();
    repaintCanvas();
}

// Picks the wells attached to the breaks of the mode's records and adds to the present picks,
// since nothing is cleared first.
void SectionProfileCommonController::pickAllRecordWells()
{
    for (const Ref<InformRecord>& record : modeRecords())
        for (const std::wstring& name : collectBoreholeNames(record->getObjects()))
            if (GLWellDB* well = findWell(name))
                well->setPickedAll(true);
    wellStatesChanged();
    repaintCanvas();
}

// Undoes the selected marks record by record: the profile block, the relief block and the wells in
// the record's own row. Picked marks stay as they are.
void SectionProfileCommonController::clearRecordSelection()
{
    for (const Ref<InformRecord>& record : modeRecords()) {
        selectModelBlock(record->getHeader().second, false);
        if (const ProfilePropertyGridItem* relief =
                reader_ ? reader_->findLinkedItem(*record, ProfileRole::ReliefBlock) : nullptr)
            selectModelBlock(relief->getValueId(), false);
        for (const std::wstring& name : boreholeNamesOf(*record))
            if (GLWellDB* well = findWell(name))
                well->setSelectedAll(false);
    }
    wellStatesChanged();
    repaintCanvas();
}

void SectionProfileCommonController::selectRecordEntities(const InformRecord& record, bool on)
{
    // Old marks are cleared before new ones are set; the other way round would wipe the marks of
    // this record.
    clearWellsPicked();
    // In the longitudinal mode the selected marks of wells outside this record are kept.
    if (mode_ == KV_Modes::CrossProfile)
        clearWellsSelected();
    clearModelSelection();
    selectModelBlock(record.getHeader().second, on);
    selectModelBlock(findItemEntityId(record, ProfileRole::ReliefBlock), on);
    const auto selectWellsOf = [&](const InformRecord& owner) {
        if (const ProfilePropertyGridItem* row =
                reader_ ? reader_->findLinkedItem(owner, ProfileRole::FaultBoreholes) : nullptr)
            selectItemWells(*row, on);
    };
    // A cross profile carries its excavation row itself, while a longitudinal window has one in
    // each of its breaks.
    if (mode_ == KV_Modes::CrossProfile) {
        selectWellsOf(record);
    } else {
        for (const Ref<InformRecord>& fault : record.getObjects())
            selectWellsOf(*fault);
    }
}

void SectionProfileCommonController::showRecordSelection(const InformRecord& record, bool on)
{
    const ProfilePropertyGridItem* row =
        reader_ ? reader_->findLinkedItem(record, ProfileRole::FaultBoreholes) : nullptr;
    // Without an excavation row the method returns before any mark is touched, so the earlier
    // selection stays.
    if (!row)
        return;
    // For a break the whole window is marked first, with the wells of all its breaks; the steps
    // below then set this record's own wells and curve apart.
    selectRecordEntities(windowOf(record), on);
    clearWellsPicked();
    // The picks were just cleared, so the toggle starts from unpicked wells.
    for (const std::wstring& name : row->getLinkedRecords())
        if (GLWellDB* well = findWell(name))
            well->setPickedAll(!well->isAnyPicked());
    // Has to come after `selectRecordEntities`, which clears the selection of the whole drawing
    // and would take the curve's mark with it.
    selectModelBlock(findItemEntityId(record, ProfileRole::FaultCurve), on);
    wellStatesChanged();
    repaintCanvas();
}

} // namespace kv
