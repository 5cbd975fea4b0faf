/*
 * Runs one profile mode, longitudinal or cross, from its tool bars and menus down to the tree of
 * records kept in the project. A table of member pointers, ProfileModeTraits, tells which of the
 * project's stores to read and write, so the same methods serve both modes. Adding and deleting
 * windows and breaks goes as commands through execute() to the undo history, and
 * showRecordChange() brings the list, the grid, the marks and the actions back in step with the
 * records. The list's indexes carry bare record pointers, so the list has to be reset whenever the
 * tree changes. Canvas, list and grid are attached after construction, which is why several
 * methods check them for null.
 */
#include "plugins/crossview/profiles/profile_controller.h"

#include "base/id.h"
#include "base/mexception.h"
#include "constants/profile_texts.h"
#include "constants/section_texts.h"
#include "geology/section/section_builders.h"
#include "model/host/ikelvora_controller.h"
#include "model/host/ikv_undo_redo.h"
#include "model/project/idb_project.h"
#include "plugins/crossview/profiles/profile_commands.h"
#include "plugins/crossview/profiles/profile_list_models.h"
#include "ui/kv_widget.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <QOpenGLWidget>
#include <QToolBar>

#include <algorithm>
#include <string>

namespace kv {

// The entries are matched to the fields of ProfileModeTraits by position alone. A new field needs
// its entry at the same place in both tables, and two neighbours of the same type that change
// places would still compile.
const ProfileModeTraits kLongitudinalProfileTraits{
    KV_Modes::LongitudinalProfile,
    &kLongitudinalProfileCaption,
    &kLongitudinalInformsCaption,
    true,
    &makeWindowItems,
    &IDBProject::getProfileInforms,
    &IDBProject::setProfileInforms,
    &IDBProject::addProfileInform,
    &IDBProject::clearProfileInforms,
    &IDBProject::getProfileEntities,
    &IDBProject::setProfileEntities,
    &IDBProject::getProfileFile,
    &IDBProject::setProfileFile,
    &IDBProject::getProfileGeologyFile,
    &IDBProject::setProfileGeologyFile,
    &IDBProject::getProfileViewRect,
    &IDBProject::setProfileViewRect,
    &IDBProject::getProfileViewOffset,
    &IDBProject::setProfileViewOffset,
    &IDBProject::getProfileZoom,
    &IDBProject::setProfileZoom,
};

// Same layout as the table above, but with the cross profile members of the project. With false
// for breaks this mode gets no readout and no break actions; it gets the tick-all action instead,
// and selectRecord() works only here.
const ProfileModeTraits kCrossProfileTraits{
    KV_Modes::CrossProfile,
    &kCrossProfileCaption,
    &kCrossInformsCaption,
    false,
    &makeCrossItems,
    &IDBProject::getCrossProfileInforms,
    &IDBProject::setCrossProfileInforms,
    &IDBProject::addCrossProfileInform,
    &IDBProject::clearCrossProfileInforms,
    &IDBProject::getCrossProfileEntities,
    &IDBProject::setCrossProfileEntities,
    &IDBProject::getCrossProfileFile,
    &IDBProject::setCrossProfileFile,
    &IDBProject::getCrossProfileGeologyFile,
    &IDBProject::setCrossProfileGeologyFile,
    &IDBProject::getCrossProfileViewRect,
    &IDBProject::setCrossProfileViewRect,
    &IDBProject::getCrossProfileViewOffset,
    &IDBProject::setCrossProfileViewOffset,
    &IDBProject::getCrossProfileZoom,
    &IDBProject::setCrossProfileZoom,
};

namespace {

QString toQ(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

/// An action with its own picture; its text is also its status tip.
QAction* makeAction(const char* picture, const std::wstring& text, QObject* parent)
{
    // The parent owns the action and deletes it; the controller keeps plain pointers to it.
    auto* action = new QAction(QIcon(QString::fromLatin1(picture)), toQ(text), parent);
    action->setStatusTip(toQ(text));
    return action;
}

// An action the mode does not have stays null, so callers can pass the full set without asking
// which mode is running.
void enable(QAction* action, bool enabled)
{
    if (action)
        action->setEnabled(enabled);
}

/// The actions that exist, in order.
void addActions(QWidget& target, std::initializer_list<QAction*> actions)
{
    for (QAction* action : actions)
        if (action)
            target.addAction(action);
}

void execMenu(QWidget* parent, const QPoint& globalPosition, std::initializer_list<QAction*> actions)
{
    // The menu only borrows the actions, so its end leaves them alive. exec() returns once the
    // menu is closed.
    QMenu menu(parent);
    addActions(menu, actions);
    menu.exec(globalPosition);
}

/// A stored view is restored only when every one of its numbers is positive.
bool isRestorable(const PlaneRect& rect)
{
    // The comparison is strict and also covers the position: a rectangle at x = 0 with a size of
    // 100 by 80 is not restored, and the view keeps its initial state.
    constexpr float kLeast = 1e-5f;
    return rect.getX() > kLeast && rect.getY() > kLeast && rect.getWidth() > kLeast &&
           rect.getHeight() > kLeast;
}

// The kind in the header is the only test. Whatever is not a break is handled as a window or cross
// profile by the callers.
bool isFault(const InformRecord& record)
{
    return record.getHeader().type == InformRecordKind::Fault;
}

/// The record with the id `id` among `records` and `levels - 1` levels of sub-records below them,
/// level by level; null when none.
InformRecord* findByIdBreadthFirst(const InformRecordList& records, const Id& id, int levels)
{
    // This copies the list of references, not the records, so the project's own lists stay
    // untouched while the level is replaced.
    InformRecordList level = records;
    // With levels = 3 the passes look at the given records, then their sub-records, then the
    // sub-records of those. The loop ends early when a level is empty.
    for (int depth = 0; depth < levels && !level.empty(); ++depth) {
        InformRecordList next;
        for (const Ref<InformRecord>& record : level) {
            if (record->getId() == id)
                return record.get();
            // The children are only collected here and looked at in the next pass, so a match
            // nearer the top wins over a deeper one.
            next.insert(next.end(), record->getObjects().begin(), record->getObjects().end());
        }
        level = std::move(next);
    }
    return nullptr;
}

/// The last record with the id `id` met depth first among `records` and `levels - 1` levels below.
void findLastById(const InformRecordList& records, const Id& id, int levels, InformRecord*& found)
{
    // The budget falls by one with each step down, which also bounds the recursion. With levels =
    // 1 only the given records are compared.
    if (levels <= 0)
        return;
    for (const Ref<InformRecord>& record : records) {
        if (record->getId() == id)
            found = record.get();
        // The search goes on after a match, so a later one replaces it: if a record and its child
        // had the same id, the child would be the result. `found` is left as it was when nothing
        // matches, so the caller must set it first.
        findLastById(record->getObjects(), id, levels - 1, found);
    }
}

} // namespace

// ---- construction ----

ProfileModeController::ProfileModeController(IKelvoraController* controller, const ProfileModeTraits& traits)
    : SectionCommonController(controller, traits.mode),
      SectionProfileCommonController(controller, traits.mode), traits_(traits),
      model_(std::make_unique<DigitalModelController>(traits.mode, this, controller)),
      modelReader_(std::make_unique<CADLoadModelController>(controller->getSettings())),
      dispatcher_(makeSectionDispatcher()), slot_(profileControllerSlot(traits.mode))
{
    IDBProject* project = getProject();
    model_->setDrawModeChecker(this);
    zoomStep_ = (project->*traits_.zoom)();
    const PlaneRect stored = (project->*traits_.viewRect)();
    // Both the rectangle and the size are set from the stored view, or neither is.
    if (isRestorable(stored)) {
        setViewRect(stored);
        setViewSize({stored.getWidth(), stored.getHeight()});
    }
    // These rows are kept for the whole life of the controller, because showRecordRows() falls
    // back to them whenever there is no record.
    defaultItems_ = traits_.makeItems().rows;
    const InformRecordList& records = getRecords();
    if (records.empty()) {
        setItems(defaultItems_);
    } else {
        // The last record in the store supplies the first rows of the grid and also the section
        // id, which addInformRecord() and addBreak() pass on to new records.
        setItems(records.back()->getRows());
        setSectionGuid(records.back()->getSectionId());
    }
    // The slot is filled at the very end, after the view, the rows and the file name have been
    // set.
    profileFile_ = model_->getModelName();
    *slot_ = this;
}

ProfileModeController::~ProfileModeController()
{
    // The commands left in the history change the project alone until the module opens again.
    if (*slot_ == this)
        *slot_ = nullptr;
    // The display lists go while the canvas, when it is still there, can make its context current.
    model_->releaseDisplayLists();
    releaseWellLists();
}

// ---- widgets ----

void ProfileModeController::attachCanvas(QOpenGLWidget* canvas)
{
    // The base view, the drawing model and the wells each keep their own pointer to the canvas, so
    // all of them are told here. This controller is itself the view that maps the pointer for the
    // hover over the wells.
    canvas_ = canvas;
    setWidget(canvas);
    model_->setCanvas(canvas);
    SectionProfileCommonController::setCanvas(canvas);
    setCanvasView(this);
    // The canvas is the parent of the hint and deletes it.
    hintWidget_ = new ProfileInformWidget(canvas);
    hintWidget_->hide();
}

void ProfileModeController::attachListView(QAbstractItemView* view)
{
    // The common part has a private list pointer of its own. Both must name the same view, or the
    // current record here and the one its reader uses would differ.
    listView_ = view;
    SectionProfileCommonController::setListView(view);
}

void ProfileModeController::setGridView(QTreeView* view)
{
    gridView_ = view;
    setView(view);
}

void ProfileModeController::initInfoPanel()
{
    connectPanels();
    fillComplexPoints();
}

// ---- actions ----

void ProfileModeController::buildToolBar(QToolBar* toolBar)
{
    toolBar->setIconSize({16, 16});
    fitAction_ = makeAction(":/images/screen.png", kZoomPicketsCaption, toolBar);
    frameAction_ = makeAction(":/images/zoom.png", kZoomWindowCaption, toolBar);
    // The readout exists only in the mode with breaks. In the other mode its pointer stays null,
    // and addActions() and the menus leave it out.
    if (traits_.breaks)
        readoutAction_ = makeAction(":/images/information.png", kPickPointCaption, toolBar);
    placeAction_ = makeAction(":/images/borehole_min.png", kPlaceBoreholesCaption, toolBar);
    writeAction_ = makeAction(":/images/savePreset.png", kDrawGeologyCaption, toolBar);
    addActions(*toolBar, {fitAction_, frameAction_, readoutAction_, placeAction_, writeAction_});

    QObject::connect(fitAction_, &QAction::triggered, [this] { guarded([this] { zoomToExtents(); }); });
    // The class name is needed because the property grid base has a resetView() too, which
    // showRecordRows() calls to forget the grid's row.
    QObject::connect(frameAction_, &QAction::triggered, [this] { OpenGLController::resetView(); });
    if (readoutAction_)
        QObject::connect(readoutAction_, &QAction::triggered, [this] {
            setPickState(ProfilePick::readout());
            repaintCanvas();
        });
    QObject::connect(placeAction_, &QAction::triggered,
                     [this] { guarded([this] { placeBoreholes(getPointNames()); }); });
    QObject::connect(writeAction_, &QAction::triggered, [this] { guarded([this] { writeGeology(); }); });
}

void ProfileModeController::buildRecordToolBar(QToolBar* toolBar)
{
    toolBar->setIconSize({16, 16});
    addRecordAction_ = makeAction(":/images/add.png", kCreateInformCaption, toolBar);
    deleteRecordAction_ = makeAction(":/images/delete.png", kDeleteInformCaption, toolBar);
    // The two modes have different actions here: breaks can be added and deleted in one, while the
    // records of the other can be ticked all at once.
    if (traits_.breaks) {
        addBreakAction_ = makeAction(":/images/fault_add.png", kCreateFaultCaption, toolBar);
        deleteBreakAction_ = makeAction(":/images/fault_delete.png", kDeleteFaultCaption, toolBar);
    } else {
        tickAllAction_ = makeAction(":/images/check.png", kSelectAllInformsCaption, toolBar);
        tickAllAction_->setCheckable(true);
    }
    addActions(*toolBar,
               {addRecordAction_, deleteRecordAction_, addBreakAction_, deleteBreakAction_, tickAllAction_});
    // This has to follow the creation of the actions, since enable() passes over null ones. With
    // no record current, only adding a record stays possible.
    updateRecordActions(nullptr);

    QObject::connect(addRecordAction_, &QAction::triggered,
                     [this] { guarded([this] { addInformRecord(); }); });
    QObject::connect(deleteRecordAction_, &QAction::triggered,
                     [this] { guarded([this] { deleteInformRecord(); }); });
    if (traits_.breaks) {
        QObject::connect(addBreakAction_, &QAction::triggered, [this] { guarded([this] { addBreak(); }); });
        QObject::connect(deleteBreakAction_, &QAction::triggered,
                         [this] { guarded([this] { deleteBreak(); }); });
    } else {
        // The toggled signal passes on the new state and is also sent when code changes the check
        // mark, not only on a click.
        QObject::connect(tickAllAction_, &QAction::toggled,
                         [this](bool ticked) { setAllRecordsTicked(ticked); });
    }
}

void ProfileModeController::showTabMenu(QWidget* parent, const QPoint& globalPosition)
{
    // The menu shows the very actions of the tool bar, so their enabled state is the same in both
    // places. buildToolBar() must have run before, or there is nothing to show.
    execMenu(parent, globalPosition, {fitAction_, frameAction_, readoutAction_, placeAction_, writeAction_});
}

void ProfileModeController::showRecordMenu(QWidget* parent, const QPoint& globalPosition)
{
    execMenu(parent, globalPosition,
             {addRecordAction_, deleteRecordAction_, addBreakAction_, deleteBreakAction_, tickAllAction_});
}

void ProfileModeController::updateRecordActions(const InformRecord* current)
{
    // No record: only adding a record is enabled. A window: adding and deleting records, adding a
    // break and ticking all. A break: only deleting the break. The two flags are never true
    // together.
    const bool fault = current && isFault(*current);
    const bool window = current && !fault;
    enable(addRecordAction_, !fault);
    enable(deleteRecordAction_, window);
    enable(addBreakAction_, window);
    enable(deleteBreakAction_, fault);
    enable(tickAllAction_, window);
}

void ProfileModeController::guarded(const std::function<void()>& action) const
{
    // Qt does not support exceptions that leave a slot, so the actions are wrapped in this. Only
    // MException becomes a warning; other exceptions pass through.
    try {
        action();
    } catch (const MException& e) {
        showWarning(e.getMessage(), traits_.mode);
    }
}

bool ProfileModeController::askQuestion(const std::wstring& question) const
{
    QMessageBox box(QMessageBox::Warning, toQ(*traits_.questionTitle), toQ(question),
                    QMessageBox::Yes | QMessageBox::No, messageParent());
    // No is the default, so pressing Enter by habit deletes nothing. Any result other than Yes
    // counts as a refusal.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void ProfileModeController::execute(Ref<MUndoRedoCommand> command)
{
    IKelvoraController* controller = getController();
    // The history takes over the command, after which the menus are told to update. Ticks and
    // window names picked on the canvas do not come this way: they are written straight into the
    // records and leave no step to undo.
    controller->getUndoRedo()->execute(controller->getViewState(), std::move(command));
    if (KVWidget* owner = getOwnerWidget())
        emit owner->signalUpdateMenus();
}

// ---- records ----

InformRecord* ProfileModeController::recordOf(const QModelIndex& index)
{
    // The pointer in the index does not keep the record alive. An index must therefore not be used
    // after its record has left the tree.
    return index.isValid() ? static_cast<InformRecord*>(index.internalPointer()) : nullptr;
}

InformRecord* ProfileModeController::currentRecord() const
{
    return listView_ ? recordOf(listView_->currentIndex()) : nullptr;
}

QModelIndex ProfileModeController::indexOfRecord(const InformRecord* record) const
{
    if (!record || !listModel_)
        return {};
    // A record without an owner is at the top level. Otherwise the owner's index is worked out
    // first by recursion: for the third break of the second window that gives row 1, then row 2
    // below it.
    const InformRecord* window =
        record->getOwnerId().isNull() ? nullptr : findParentRecord(record->getOwnerId());
    const QModelIndex parent = window ? indexOfRecord(window) : QModelIndex();
    if (window && !parent.isValid())
        return {};
    const int row = getRecordRow(record);
    const QModelIndex index = listModel_->index(row, 0, parent);
    // The record read back must be the one asked for. getRecordRow() gives the number of siblings
    // for a record it does not find, and this check turns such a row into an invalid index.
    return recordOf(index) == record ? index : QModelIndex();
}

bool ProfileModeController::isNameTaken(const std::wstring& name, const InformRecord* except) const
{
    // Only top-level records are compared, by the text the list shows. Breaks are left out,
    // because their names start anew in each window.
    for (const Ref<InformRecord>& record : getRecords())
        if (record.get() != except && recordText(*record) == name)
            return true;
    return false;
}

void ProfileModeController::addInformRecord()
{
    // A record not yet bound to a text of the drawing is shown as kNewRecordName. The test
    // therefore allows just one such record at a time: it has to get its name before the next can
    // be added.
    if (isNameTaken(kNewRecordName, nullptr)) {
        showWarning(kNewProfileExistsMessage, traits_.mode);
        return;
    }
    ProfileItemTree tree = traits_.makeItems();
    // The empty link means that no text has been picked yet, and the null owner id puts the record
    // at the top level.
    auto record = makeRef<InformRecord>(traits_.mode, newId(), getSectionGuid(), InformLink{},
                                        std::move(tree.rows), std::move(tree.links), std::wstring(), Id{});
    execute(makeRef<AddInformCommand>(traits_, getProject(), record));
    // The pick starts after the command, because showRecordChange(), which shows a command's
    // result, ends any pick that is running.
    setPickState(ProfilePick::forRows(ProfileRole::WindowName));
}

void ProfileModeController::deleteInformRecord()
{
    InformRecord* record = currentRecord();
    if (!record) {
        showWarning(kChooseProfileWindowMessage, traits_.mode);
        return;
    }
    if (isFault(*record)) {
        showWarning(kChooseWindowNotFaultMessage, traits_.mode);
        return;
    }
    // The command holds a counted reference, so the record outlives its removal from the project
    // and can be put back.
    if (askQuestion(kDeleteProfileWindowQuestion))
        execute(makeRef<DelInformCommand>(traits_, getProject(), Ref<InformRecord>::share(record)));
}

void ProfileModeController::addBreak()
{
    InformRecord* window = currentRecord();
    if (!traits_.breaks || !window || isFault(*window))
        return;
    // Numbers start at 0, so the count of breaks is the next free one: a window with breaks 0 and
    // 1 gets number 2. This holds only while the numbers have no gaps, which is what
    // renumberBreaks() restores.
    const std::wstring name = kFaultPrefix + std::to_wstring(window->getObjects().size());
    ProfileItemTree tree = makeFaultItems(name);
    auto fault = makeRef<InformRecord>(traits_.mode, newId(), getSectionGuid(),
                                       InformLink{InformRecordKind::Fault, {}, {}}, std::move(tree.rows),
                                       std::move(tree.links), name, window->getId());
    execute(makeRef<AddFaultInformCommand>(traits_, getProject(), Ref<InformRecord>::share(window), fault));
}

void ProfileModeController::deleteBreak()
{
    if (!traits_.breaks)
        return;
    InformRecord* fault = currentRecord();
    if (!fault) {
        showWarning(kChooseFaultMessage, traits_.mode);
        return;
    }
    if (!isFault(*fault)) {
        showWarning(kChooseFaultNotWindowMessage, traits_.mode);
        return;
    }
    if (askQuestion(kDeleteFaultQuestion))
        execute(makeRef<DelFaultInformCommand>(traits_, getProject(), Ref<InformRecord>::share(fault)));
}

InformRecordList ProfileModeController::renumberBreaks(const InformRecordList& breaks)
{
    // The position in the list becomes the number: when break 1 of 0, 1 and 2 is gone, the former
    // 2 becomes 1. The records are changed in place, so all holders of them see the new names; the
    // returned list refers to the same records.
    for (std::size_t i = 0; i < breaks.size(); ++i) {
        const std::wstring name = kFaultPrefix + std::to_wstring(i);
        breaks[i]->setName(name);
        for (const Ref<PropertyGridItem>& row : breaks[i]->getRows())
            if (profileRoleOf(row.get()) == static_cast<int>(ProfileRole::FaultName)) {
                // The name is kept twice, in the record and in its grid row. Only the second half
                // of the row's text pair is replaced; the caption in the first half stays.
                row->setText({row->getText().first, name});
                break;
            }
    }
    return breaks;
}

void ProfileModeController::setAllRecordsTicked(bool ticked)
{
    if (traits_.breaks)
        return;
    for (const Ref<InformRecord>& record : getRecords())
        record->setFlag(ticked);
    // This reports just the current row to the model. The other rows have changed as well, so the
    // whole viewport is painted again below.
    refreshCurrentRow();
    if (listView_)
        listView_->viewport()->update();
}

void ProfileModeController::selectRecord(const QModelIndex& index)
{
    const InformRecord* record = recordOf(index);
    if (traits_.breaks || !record)
        return;
    // The marks of the record chosen before go first; without this the marks of one cross profile
    // after another would add up.
    clearRecordSelection();
    selectModelBlock(record->getHeader().second, true);
    if (const ProfilePropertyGridItem* relief = profileRow(record->findLinkedRow(ProfileRole::ReliefBlock)))
        selectModelBlock(relief->getValueId(), true);
    if (const ProfilePropertyGridItem* boreholes =
            profileRow(record->findLinkedRow(ProfileRole::FaultBoreholes)))
        selectItemWells(*boreholes, true);
    repaintCanvas();
}

void ProfileModeController::showProfileProperties(const QModelIndex& index)
{
    InformRecord* record = recordOf(index);
    if (!record)
        return;
    // Only the current record changes here and the tree stays as it is, so the list needs no
    // reset, unlike in showRecordChange().
    hideHint();
    QCoreApplication::processEvents();
    showRecordRows(record);
    if (isFault(*record))
        showRecordSelection(*record, true);
    else
        selectRecordEntities(*record, true);
    updateRecordActions(record);
    repaintCanvas();
}

void ProfileModeController::showRecordRows(const InformRecord* record)
{
    // The grid forgets its current row first: it may belong to a record that is going.
    PropertyGridController::resetView();
    // Without a record the grid shows the default rows instead of staying empty.
    setItems(record ? record->getRows() : defaultItems_);
    refreshCurrent();
    PropertyGridController::expandAll();
}

void ProfileModeController::showRecordText(const QModelIndex& index)
{
    const InformRecord* record = recordOf(index);
    // Only a window takes its name from a text of the drawing, so only here does a pick begin. A
    // break is named by its number.
    if (record && !isFault(*record)) {
        setPickState(ProfilePick::forRows(ProfileRole::WindowName));
        QCoreApplication::processEvents();
    }
    repaintCanvas();
}

void ProfileModeController::updateWindowRecordItem(const QModelIndex& index)
{
    // Only a press on the canvas names a window. The list's own activation (a double click, the
    // Enter key) brings no pick: the text hovered last may be long behind the pointer.
    InformRecord* record = recordOf(index);
    if (!pressActivation_ || !record || isFault(*record))
        return;
    const Id picked = model_->getPickedId();
    const std::wstring name = picked.isNull() ? std::wstring() : entityText(picked);
    // With nothing picked, or an entity without text, the record keeps its former name.
    if (name.empty())
        return;
    // The record itself is left out of the comparison, so picking its present text again is not
    // refused as a duplicate.
    if (isNameTaken(name, record)) {
        showWarning(kProfileNamePrefix + name + kProfileExistsSuffix, traits_.mode);
        return;
    }
    InformLink& header = record->getHeader();
    // The first id is the picked text, from which recordText() reads the name for the list. The
    // second is what the model finds for that text, and it is used below to mark the block. They
    // have to change together.
    header.first = picked;
    header.second = model_->findRecordId(picked);
    // The grid row holds its own copy of the name and would go on showing the old one.
    for (const Ref<PropertyGridItem>& row : record->getRows())
        if (profileRoleOf(row.get()) == static_cast<int>(ProfileRole::WindowName))
            row->setText({row->getText().first, name});
    refreshCurrentRow();
    refreshCurrent();
    if (gridView_)
        gridView_->viewport()->update();
    selectModelBlock(header.second, true);
    repaintCanvas();
}

// ---- what the commands show ----

void ProfileModeController::endPickQuietly()
{
    // No events are processed here: an edit of the history must not run inside another.
    setPickState({});
    if (hintWidget_)
        hintWidget_->hide();
}

void ProfileModeController::showRecordChange(InformRecord* current)
{
    // A pick that waits for the record shown before would bind another one.
    endPickQuietly();
    if (listView_) {
        // The rows changed under the view: it forgets its indexes before it shows the new tree.
        listView_->reset();
        expandList();
        // The index is looked up only after the reset, since earlier ones no longer count. A null
        // record, or one that is not in the tree, gives an invalid index and the list stays
        // without a current row.
        const QModelIndex index = indexOfRecord(current);
        if (index.isValid())
            listView_->setCurrentIndex(index);
    }
    showRecordRows(current);
    // With no record to show, the marks on the drawing and both states of the wells, selected and
    // picked, are cleared.
    if (!current) {
        clearModelSelection();
        clearWellsSelected();
        clearWellsPicked();
    } else if (isFault(*current)) {
        showRecordSelection(*current, true);
    } else {
        selectRecordEntities(*current, true);
    }
    updateRecordActions(current);
    refreshCurrentRow();
    repaintCanvas();
}

void ProfileModeController::expandList()
{
    // The cast gives null for a missing view and for one that is not a tree, and then there is
    // nothing to expand.
    if (auto* tree = qobject_cast<QTreeView*>(listView_.data()))
        tree->expandAll();
}

void ProfileModeController::unmarkFaultWells(const InformRecord& fault)
{
    // Pick and selection are separate states of a well, so taking away one would leave the other
    // on the drawing.
    pickRecordWells(fault, false);
    unselectRecordWells(fault);
}

void ProfileModeController::showExchangedDrawing(const std::wstring& path)
{
    profileFile_ = path;
    showPath(profileFileLabel_, path, true);
    endPickQuietly();
    // The list and the grid forget the rows of the records that went with the other drawing.
    if (listView_) {
        listView_->reset();
        expandList();
    }
    PropertyGridController::resetView();
    // After the reset no record is current, so the actions that need one are switched off.
    updateRecordActions(nullptr);
    // The former zoom and offset belonged to the other drawing, so the view is fitted again.
    zoomToExtents();
}

// ---- the record tree of the list ----

const InformRecordList& ProfileModeController::getRecords() const
{
    // The brackets are needed because a call binds more tightly than ->*. The result refers to the
    // project's own list, so a loop over it must not run a command that adds or removes records.
    return (getProject()->*traits_.records)();
}

int ProfileModeController::getRowCount(const QModelIndex& index) const
{
    // An invalid index stands for the invisible root, whose rows are the top-level records.
    if (!index.isValid())
        return static_cast<int>(getRecords().size());
    const InformRecord* record = recordOf(index);
    return record ? static_cast<int>(record->getObjects().size()) : 0;
}

std::wstring ProfileModeController::recordText(const InformRecord& record) const
{
    // A break carries its name itself. The name of a window is read from the drawing at each call,
    // through the id of its picked text.
    if (isFault(record))
        return record.getName();
    return record.getHeader().first.isNull() ? kNewRecordName : entityText(record.getHeader().first);
}

std::wstring ProfileModeController::getRowText(const QModelIndex& index) const
{
    const InformRecord* record = recordOf(index);
    return record ? recordText(*record) : std::wstring();
}

int ProfileModeController::getRecordRow(const InformRecord* record) const
{
    if (!record)
        return 0;
    // One branch gives a reference and the other a new list, so the result is a copy. Its
    // references point to the same records, which is why comparing pointers still works.
    const InformRecordList siblings =
        record->getOwnerId().isNull() ? getRecords() : findChildRecords(record->getOwnerId());
    const auto found = std::find_if(siblings.begin(), siblings.end(),
                                    [&](const Ref<InformRecord>& entry) { return entry.get() == record; });
    // A record that is not among its siblings gives their number, one past the last row; a null
    // record gives 0. Callers that need certainty compare the record afterwards, as
    // indexOfRecord() does.
    return static_cast<int>(found - siblings.begin());
}

InformRecord* ProfileModeController::findParentRecord(const Id& id) const
{
    // The windows and four levels below them.
    constexpr int kLevels = 5;
    // The id passed in is that of the owner itself, not of the child. The result stays null when
    // no record has it.
    InformRecord* found = nullptr;
    findLastById(getRecords(), id, kLevels, found);
    return found;
}

InformRecordList ProfileModeController::findChildRecords(const Id& id) const
{
    // The windows, their breaks and the breaks' sub-records.
    constexpr int kLevels = 3;
    const InformRecord* record = findByIdBreadthFirst(getRecords(), id, kLevels);
    // An unknown id gives an empty list, just like a record without children. The list is a copy,
    // so adding to it would not change the tree.
    return record ? record->getObjects() : InformRecordList();
}

} // namespace kv
