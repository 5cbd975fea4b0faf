// The half of a profile mode that talks to the canvas and the property grid while the user binds
// the records to the drawing: which row waits for a pick, which entities may be picked for it, what
// a pick or a clear does to the row, the hint beside the pointer, the picket readout, and the view of
// the loaded drawing that the project keeps.

#include "plugins/crossview/profiles/profile_controller.h"

#include "base/mexception.h"
#include "constants/profile_texts.h"
#include "constants/settings_keys.h"
#include "model/host/ikelvora_controller.h"
#include "model/host/isettings.h"
#include "model/project/idb_project.h"
#include "plugins/crossview/profiles/profile_items.h"
#include "plugins/crossview/profiles/profile_list_models.h"
#include "ui/views/kv_view.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLWidget>
#include <QTreeView>
#include <QWheelEvent>

#include <algorithm>

namespace kv {

namespace {

/// Where the hint stands from the pointer, in widget pixels.
const QPoint kHintOffset{20, 20};
/// The value of a cleared mark row.
const std::wstring kZeroMarkText = L"0.0";
/// The scale a cleared scale row shows, the horizontal one too.
const std::wstring kClearedScaleText = kScalePrefix + L"100";

bool hasRole(int role, std::initializer_list<ProfileRole> roles)
{
    return std::any_of(roles.begin(), roles.end(), [role](ProfileRole r) { return int(r) == role; });
}

/// The rows whose click starts a pick of their own.
bool startsPick(int role)
{
    using R = ProfileRole;
    return hasRole(role, {R::ReliefBlock, R::StartPicket, R::StartPicketX, R::EndPicket, R::EndPicketX,
                          R::StartElevation, R::StartElevationY, R::VerticalScale, R::HorizontalScale,
                          R::FaultCurve, R::FaultBoreholes});
}

/// `rect` grown in height about its middle until its width fits the widget too: the canvas takes
/// its scale from the height, and a profile is much wider than high.
PlaneRect wholeInWidget(const PlaneRect& rect, const QWidget* widget)
{
    if (!widget || widget->width() <= 0 || widget->height() <= 0)
        return rect;
    const float height = rect.getWidth() * float(widget->height()) / float(widget->width());
    if (height <= rect.getHeight())
        return rect;
    return {rect.getX(), rect.getY() - (height - rect.getHeight()) / 2, rect.getWidth(), height};
}

void setValue(ProfilePropertyGridItem& row, const std::wstring& value)
{
    row.setText({row.getText().first, value});
}

/// The prompt beside the pointer; the readout shows the picket there instead.
std::wstring hintOf(ProfilePick pick)
{
    return pick.kind == ProfilePick::Kind::Row ? profileHintText(int(pick.role)) : std::wstring();
}

} // namespace

struct ProfileModeController::RowPick
{
    ProfilePropertyGridItem& row;
    /// The picked entity; null for the clear button or a press that hit nothing.
    Id picked;
    /// Nothing was bound to the row before: the step binds it.
    bool unbound;
};

// ---- The pick protocol ----

ProfilePropertyGridItem* ProfileModeController::profileRowAt(const QModelIndex& index)
{
    return profileRow(itemOf(index));
}

ProfilePropertyGridItem* ProfileModeController::currentGridRow() const
{
    const QTreeView* view = getView();
    return view ? profileRowAt(view->currentIndex()) : nullptr;
}

void ProfileModeController::setPickState(ProfilePick pick)
{
    if (pick_.isFor(ProfileRole::FaultBoreholes) && !pick.isFor(ProfileRole::FaultBoreholes)) {
        if (KVView* well = SectionProfileCommonController::getHoveredView())
            well->setHighlighted(false);
        clearHoveredView();
    }
    pick_ = pick;
    if (hintWidget_)
        hintWidget_->setText(hintOf(pick));
}

void ProfileModeController::itemClicked(const QModelIndex& index)
{
    const ProfilePropertyGridItem* row = profileRowAt(index);
    if (row && startsPick(row->getActionCode()))
        setPickState(ProfilePick::forRows(ProfileRole(row->getActionCode())));
    else
        setPickState(pick_);
    repaintCanvas();
}

void ProfileModeController::currentItemChanged(const QModelIndex& index)
{
    // The pick is for the row that is current, however it became current: the next press binds
    // that row, so the hint names it. A row without a pick of its own ends the pick of another row;
    // the readout and the naming of a window go on.
    const ProfilePropertyGridItem* row = profileRowAt(index);
    if (row && startsPick(row->getActionCode()))
        setPickState(ProfilePick::forRows(ProfileRole(row->getActionCode())));
    else if (pick_.kind == ProfilePick::Kind::Row)
        endPick();
    repaintCanvas();
}

bool ProfileModeController::checkDrawMode(DrawCheck check, const Id& itemId)
{
    using R = ProfileRole;
    const ProfilePropertyGridItem* row = currentGridRow();
    if (!row)
        return pick_.isFor(ProfileRole::WindowName);
    const int role = row->getActionCode();
    switch (check) {
    case DrawCheck::Text:
        return hasRole(
            role, {R::StartPicket, R::EndPicket, R::StartElevation, R::VerticalScale, R::HorizontalScale});
    case DrawCheck::VerticalEnds:
        return hasRole(role, {R::StartPicketX, R::EndPicketX, R::StartElevationY});
    case DrawCheck::LongPolyline:
        if (role != int(R::FaultCurve))
            return true;
        // A break's curve lies in the relief block of some window.
        try {
            return getInformReader()->containsObject(traits_.mode, model_->findRecordId(itemId));
        } catch (const MException& e) {
            warn(e.getMessage());
            hideHint();
            return false;
        }
    }
    return false;
}

void ProfileModeController::mouseMoveEvent(QMouseEvent* event)
{
    IDBProject* project = profileProject();
    const PlanePoint point = mapMousePosition(event, true);
    (project->*traits_.setViewOffset)(getScrollOffset());
    model_->mouseMoveEvent(event, point, pick_.waits());
    (project->*traits_.setViewRect)(*getViewRect());
    if (!pick_.waits())
        return;
    std::wstring failure;
    if (pick_.kind == ProfilePick::Kind::Readout && hintWidget_) {
        try {
            hintWidget_->setText(getInformReader()->getPicketText(SpacePoint{point.x, point.y, 0}));
        } catch (const MException& e) {
            failure = e.getMessage();
        }
    }
    hoverWell(event, pick_.isFor(ProfileRole::FaultBoreholes));
    if (!failure.empty()) {
        warn(failure);
        hideHint();
        return;
    }
    if (hintWidget_) {
        hintWidget_->move(event->pos() + kHintOffset);
        hintWidget_->show();
        hintWidget_->raise();
    }
    QCoreApplication::processEvents();
}

void ProfileModeController::mousePressEvent(QMouseEvent* event)
{
    mapMouseEvent(event);
    // A press of the zoom window chooses the view; it picks nothing.
    if (isZoomWindowActive())
        return;
    model_->mousePressEvent(event);
    const ProfilePick pick = pick_;
    if (!pick.waits())
        return;
    // The right button ends the pick and still confirms what is under the pointer.
    if (event->buttons().testFlag(Qt::RightButton))
        hideHint();
    toggleHoveredWell();
    if (!listView_)
        return;
    pressActivation_ = true;
    if (pick.isFor(ProfileRole::WindowName))
        emit listView_->activated(listView_->currentIndex());
    else if (QTreeView* grid = getView())
        emit grid->activated(grid->currentIndex());
    pressActivation_ = false;
}

void ProfileModeController::itemActivated(const QModelIndex& index)
{
    ProfilePropertyGridItem* row = profileRowAt(index);
    if (!row)
        return;
    const int role = row->getActionCode();
    if (role == int(ProfileRole::FaultBoreholes)) {
        if (pressActivation_) {
            bindBorehole(*row);
        } else {
            clearBoreholes(*row);
            finishPick();
        }
        return;
    }
    // Only a press on the canvas picks; the clear button and the keyboard hand over no entity.
    const RowPick pick{*row, pressActivation_ ? model_->getPickedId() : Id(), row->getValueId().isNull()};
    if (pick.picked.isNull() && (pressActivation_ || pick.unbound)) {
        // A press that hit nothing leaves the waiting row and the pick as they were; an unbound
        // row has nothing to clear.
        if (!pressActivation_)
            finishPick();
        return;
    }
    if (bindRow(pick))
        finishPick();
    else
        refreshCurrent();
    repaintCanvas();
}

bool ProfileModeController::bindRow(const RowPick& pick)
{
    using R = ProfileRole;
    const int role = pick.row.getActionCode();
    if (hasRole(role, {R::ReliefBlock, R::FaultCurve}))
        return bindCurve(pick);
    if (hasRole(role, {R::StartPicket, R::EndPicket}))
        return bindPicketText(pick);
    if (role == int(R::StartElevation))
        return bindElevationText(pick);
    if (hasRole(role, {R::StartPicketX, R::EndPicketX, R::StartElevationY}))
        return bindCoordinate(pick);
    if (hasRole(role, {R::VerticalScale, R::HorizontalScale}))
        return bindScale(pick);
    return true; // a row without a pick of its own only ends the pick
}

Id ProfileModeController::blockOf(const Id& id) const
{
    const Id block = model_->findRecordId(id);
    return block.isNull() ? id : block;
}

bool ProfileModeController::bindCurve(const RowPick& pick)
{
    const bool relief = pick.row.getActionCode() == int(ProfileRole::ReliefBlock);
    if (pick.unbound) {
        // The relief row keeps the block, a break's row the curve itself.
        const Id bound = relief ? model_->findRecordId(pick.picked) : pick.picked;
        if (bound.isNull())
            return false;
        selectModelBlock(blockOf(pick.picked), true);
        pick.row.setValueId(bound);
        setValue(pick.row, kCurveChosenValue);
    } else {
        selectModelBlock(blockOf(pick.row.getValueId()), false);
        pick.row.setValueId({});
        setValue(pick.row, kCurveNotChosenValue);
    }
    return true;
}

bool ProfileModeController::bindPicketText(const RowPick& pick)
{
    std::wstring text = entityText(pick.picked);
    if (!traits_.breaks && pick.row.getActionCode() == int(ProfileRole::StartPicket))
        text = extractNumberText(text); // "слева 12.5м": the cross profile's picket is the number
    if (text.empty())
        text = kZeroPicketText;
    else if (text.find(L'+') == std::wstring::npos)
        text += kZeroPlusText;
    selectModelBlock(blockOf(pick.picked), pick.unbound);
    pick.row.setValueId(!pick.unbound && text == kZeroPicketText ? Id() : getSectionGuid());
    setValue(pick.row, text);
    return true;
}

bool ProfileModeController::bindElevationText(const RowPick& pick)
{
    std::wstring text = entityText(pick.picked);
    if (text.empty())
        text = kZeroMarkText;
    selectModelBlock(blockOf(pick.picked), pick.unbound);
    pick.row.setValueId(!pick.unbound && text == kZeroMarkText ? Id() : getSectionGuid());
    setValue(pick.row, text);
    return true;
}

bool ProfileModeController::bindCoordinate(const RowPick& pick)
{
    if (pick.unbound) {
        const int axis = pick.row.getActionCode() == int(ProfileRole::StartElevationY) ? 1 : 0;
        const std::wstring coordinate = entityCoordinateText(pick.picked, axis);
        if (coordinate.empty())
            return false; // no end of a polyline was under the pointer
        selectModelBlock(blockOf(pick.picked), true);
        pick.row.setValueId(getSectionGuid());
        setValue(pick.row, coordinate);
    } else {
        selectModelBlock(blockOf(pick.picked), false);
        pick.row.setValueId({});
        setValue(pick.row, kZeroMarkText);
    }
    return true;
}

bool ProfileModeController::bindScale(const RowPick& pick)
{
    ProfilePropertyGridItem& row = pick.row;
    if (row.getNamedPoints().size() < 2 && !pick.picked.isNull())
        row.setNamedPoint(entityText(pick.picked), entityTextPosition(pick.picked));
    if (row.getNamedPoints().size() < 2) {
        if (!pick.picked.isNull())
            return false; // the first of the two texts: the pick goes on
        row.setValueId({});
        setValue(row, kClearedScaleText);
        return true;
    }
    row.setValueId(pick.unbound ? getSectionGuid() : Id());
    setValue(row, pick.unbound ? formatScaleText(row) : kClearedScaleText);
    row.clearNamedPoints();
    return true;
}

void ProfileModeController::bindBorehole(ProfilePropertyGridItem& row)
{
    std::vector<std::wstring> names = row.getLinkedRecords();
    if (const KVView* view = SectionProfileCommonController::getHoveredView()) {
        if (const auto* well = dynamic_cast<const GLWellDB*>(view->object());
            well && std::find(names.begin(), names.end(), well->getName()) == names.end()) {
            names.push_back(well->getName());
            row.setLinkedRecords(names);
        }
    }
    row.setValueId(names.empty() ? Id() : getSectionGuid());
    setValue(row, names.empty() ? kBoreholesNotChosenValue : kBoreholesChosenValue);
    // The pick stays on: the user goes on picking wells from left to right.
    refreshCurrent();
    expandAll();
    repaintCanvas();
}

void ProfileModeController::clearBoreholes(ProfilePropertyGridItem& row)
{
    selectItemWells(row, false);
    for (const std::wstring& name : row.getLinkedRecords())
        if (GLWellDB* well = findWell(name))
            well->setPickedAll(false);
    row.setLinkedRecords({});
    row.setValueId({});
    setValue(row, kBoreholesNotChosenValue);
}

void ProfileModeController::finishPick()
{
    refreshGrid();
    hideHint();
    repaintCanvas();
}

void ProfileModeController::refreshGrid()
{
    PropertyGridController::resetView();
    refreshCurrent();
    expandAll();
}

void ProfileModeController::choiceActivated(const QModelIndex& index, int position)
{
    ProfilePropertyGridItem* row = profileRowAt(index);
    if (!row || !profileScaleChoices(traits_.mode, row->getActionCode()))
        return;
    setValue(*row, profileScaleChoiceText(traits_.mode, row->getActionCode(), position));
    refreshGrid();
}

QStringList ProfileModeController::getEditorChoices(const QModelIndex& index)
{
    QStringList texts;
    if (const ProfilePropertyGridItem* row = profileRowAt(index))
        for (const std::wstring& text : profileScaleChoiceTexts(traits_.mode, row->getActionCode()))
            texts << QString::fromStdWString(text);
    return texts;
}

bool ProfileModeController::setItemValue(const QModelIndex& index, const std::wstring& text)
{
    PropertyGridController::setItemValue(index, text);
    // A picket typed by hand counts as bound, so its clear button shows.
    if (ProfilePropertyGridItem* row = profileRowAt(index);
        row && row->getKind() == PropertyEditorKind::Picket)
        row->setValueId(getSectionGuid());
    return true;
}

void ProfileModeController::setModified(bool)
{
    hideHint();
}

bool ProfileModeController::isEditable()
{
    return getInformReader()->currentRecord() != nullptr;
}

void ProfileModeController::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape)
        return;
    hideHint();
    refreshGrid();
    if (KVView* well = SectionProfileCommonController::getHoveredView())
        well->setHighlighted(false);
    clearHoveredView();
    repaintCanvas();
}

void ProfileModeController::hideHint()
{
    endPick();
    QCoreApplication::processEvents();
}

void ProfileModeController::endPick()
{
    setPickState({});
    if (hintWidget_)
        hintWidget_->hide();
}

void ProfileModeController::warn(const std::wstring& text) const
{
    showWarning(text, traits_.mode);
}

// ---- The view ----

void ProfileModeController::initializeGL()
{
    OpenGLController::initializeGL();
    model_->setFontListBase(getFontListBase());
    model_->setOwnerData(getGlyphMetrics());
    setFontListBase(getFontListBase());
    setViewOwner(getGlyphMetrics());
    redrawModel();
    const InformRecordList& records = getRecords();
    if (!records.empty())
        placeBoreholes(traits_.breaks ? collectAllBoreholeNames(records) : collectBoreholeNames(records));
    setScrollOffset((profileProject()->*traits_.viewOffset)());
}

void ProfileModeController::drawScene()
{
    model_->drawModel(*this);
    drawWellViews(*this);
}

void ProfileModeController::refresh(int fit)
{
    const PlaneRect rect = wholeInWidget(model_->calcModelExtents(fit != 0), getWidget());
    setViewRect(rect);
    setViewSize({rect.getWidth(), rect.getHeight()});
    // The grid keeps the record the list has current, so that an edit reaches the record the user
    // sees; without one it shows the last record, as after a load.
    const InformRecordList& records = getRecords();
    if (const InformRecord* current = currentRecord())
        setItems(current->getRows());
    else
        setItems(records.empty() ? defaultItems_ : records.back()->getRows());
    expandAll();
    refreshCurrentRow();
    refreshCurrent();
}

void ProfileModeController::refreshView()
{
    refresh(0);
}

void ProfileModeController::zoomToExtents()
{
    clearOffsets();
    refresh(1);
    if (QOpenGLWidget* widget = getWidget())
        resizeGL(widget->contentsRect().width(), widget->contentsRect().height());
    zoomStep_ = 0; // the project keeps the last wheel step
    repaintCanvas();
}

void ProfileModeController::fitView()
{
    zoomToExtents();
}

void ProfileModeController::wheelEvent(QWheelEvent* event)
{
    zoomStep_ = OpenGLController::wheelEvent(event, zoomStep_);
    (profileProject()->*traits_.setZoom)(zoomStep_);
    event->accept();
}

void ProfileModeController::redrawModel()
{
    SpacePoint colour{0, 0, 0};
    if (getSettings()->get(kBackgroundSection) != 0) {
        const QColor chosen = getSettings()->get(kChooseBackgroundSectionColor);
        colour = {float(chosen.red()) / 255, float(chosen.green()) / 255, float(chosen.blue()) / 255};
    }
    setBackgroundColor(colour);
    refreshView();
    repaintCanvas();
}

void ProfileModeController::setCurrentName(const QString& name)
{
    currentPointName_ = name.toStdWString();
    getController()->setCurrentPoint(currentPointName_);
    fillComplexPointsAlt();
    repaintCanvas();
}

void ProfileModeController::refreshCurrentRow()
{
    if (!listView_ || !listModel_)
        return;
    const QModelIndex current = listView_->currentIndex();
    emit listModel_->dataChanged(current, current, {});
    emit listModel_->layoutChanged({}, QAbstractItemModel::NoLayoutChangeHint);
}

} // namespace kv
