/*
 * Assembles the section module: it creates the mode controllers, builds one tab for each mode and
 * turns the host's signals into calls on those controllers. The constructor wires the controllers
 * first and builds the tabs afterwards, because the pages take raw controller pointers; teardown
 * runs the other way round. A tab change or a mode signal ends in modeChanged, which refreshes the
 * controllers, stores the relief and then tells the host the number of the visible page. Later
 * requests such as showEditorTab rely on that number. createWidget is the entry point through
 * which the module is made.
 */
#include "plugins/crossview/section_widget.h"

#include "constants/section_texts.h"
#include "model/host/ikelvora_controller.h"
#include "model/project/idb_project.h"
#include "plugins/crossview/modes/section_controller.h"
#include "plugins/crossview/pages/page_parts.h"
#include "plugins/crossview/pages/section_pages.h"
#include "plugins/crossview/pages/section_rolls.h"
#include "plugins/crossview/profiles/profile_controller.h"
#include "plugins/crossview/profiles/profile_tabs.h"
#include "plugins/crossview/terrain/digital_model_controller.h"
#include "plugins/crossview/terrain/section_relief_controller.h"

#include <QHBoxLayout>
#include <QTabWidget>

namespace kv {

namespace {

constexpr int kSidePanelWidth = 500;

void fixWidthOfSidePanel(QWidget* panel)
{
    panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    panel->setMaximumWidth(kSidePanelWidth);
}

/// Object type of a road project, which has the profile tabs.
constexpr int kRoadObjectType = 2;

} // namespace

// Both profile controllers are created and wired in any project; the object type decides only
// whether their tabs exist. That lets forEachProfile dereference them without a check. Without a
// project there are no profile tabs.
SectionWidget::SectionWidget(const KV_Modes& mode, IKelvoraController* controller, ICreateWidget* factory)
    : KVWidget(nullptr), controller_(controller)
{
    sectionController_ = std::make_unique<SectionController>(controller);
    terrainController_ = std::make_unique<SectionDmmController>(controller);
    reliefController_ = std::make_unique<SectionReliefController>(controller);
    profileController_ = std::make_unique<SectionProfileController>(controller);
    crossController_ = std::make_unique<SectionProfileCrossController>(controller);
    const IDBProject* project = controller->getProject();
    hasProfiles_ = project && project->getTypeObject() == kRoadObjectType;
    controller_->attach(this);
    sectionController_->setOwnerWidget(this);
    terrainController_->setOwnerWidget(this);
    reliefController_->setOwnerWidget(this);
    sectionController_->setStatusWidget(this);
    terrainController_->setStatusWidget(this);
    terrainController_->digitalModel()->setSectionWidget(this);
    forEachProfile([this](ProfileModeController& profile) {
        profile.setOwnerWidget(this);
        // The canvas reports the cursor through this widget; the profile's own status widget is
        // the progress panel of its side roll.
        profile.OpenGLController::setStatusWidget(this);
        profile.digitalModel()->setSectionWidget(this);
    });
    // The first callback captures the constructor's parameters by reference, so it can run only
    // while the constructor does. The second takes back the attachment and the tabs, which cannot
    // be left to ~SectionWidget: a destructor does not run for an object whose constructor threw.
    buildContents(
        KV_Modes::Section,
        [&] {
            buildTabs(mode, factory);
            connectHost();
        },
        [this] {
            controller_->detach(this);
            destroyPages();
        });
}

// Detaching comes first, so that no notification arrives during teardown. The pages must be
// deleted explicitly: as child widgets they would otherwise live until the QWidget base is
// destroyed, which is after the unique_ptr members, and would hold pointers to dead controllers.
SectionWidget::~SectionWidget()
{
    controller_->detach(this);
    destroyPages();
    sectionController_.reset();
    terrainController_.reset();
    reliefController_.reset();
    profileController_.reset();
    crossController_.reset();
}

// The casts give `step` one parameter type, so an ordinary lambda taking ProfileModeController&
// serves both controllers. The template is defined in this source file and can be used only here.
template <class Step>
void SectionWidget::forEachProfile(const Step& step)
{
    step(static_cast<ProfileModeController&>(*profileController_));
    step(static_cast<ProfileModeController&>(*crossController_));
}

// The tab widget owns its pages, so deleting it deletes them and the two page pointers must be
// cleared with it. Clearing tabs_ makes a second call harmless and lets pageAt and modeAt answer
// with nothing.
void SectionWidget::destroyPages()
{
    delete tabs_;
    tabs_ = nullptr;
    sectionPage_ = terrainPage_ = nullptr;
}

void SectionWidget::buildTabs(const KV_Modes& mode, ICreateWidget* factory)
{
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("sectionModes"));
    sectionPage_ = new SectionControl(mode, controller_, factory, sectionController_.get(),
                                      reliefController_.get(), this);
    tabs_->addTab(sectionPage_, qt(kWithoutTerrainModelCaption));
    terrainPage_ = new SectionDmmControl(controller_, factory, terrainController_.get(), this);
    tabs_->addTab(terrainPage_, qt(kWithTerrainModelCaption));
    // The profile tabs come last, so the two section tabs keep the indexes 0 and 1 in any project.
    if (hasProfiles()) {
        tabs_->addTab(new SectionProfileControl(mode, controller_, profileController_.get(), this),
                      qt(kLongitudinalProfileCaption));
        tabs_->addTab(new SectionProfileControl(mode, controller_, crossController_.get(), this),
                      qt(kCrossProfileCaption));
    }
    (new QHBoxLayout(this))->addWidget(tabs_);
}

// Must follow buildTabs, since it needs tabs_. Adding the first tab already emits currentChanged;
// as nothing is connected then, building the tabs does not trigger modeChanged.
void SectionWidget::connectHost()
{
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) { modeChanged(index); });
    connect(this, &KVWidget::signalUpdateMode, this, [this] { modeChanged(tabs_->currentIndex()); });
    // The result of storeRows is returned as the slot's result. Qt hands such a value back to the
    // emitter only over a direct connection, so this one must not become queued.
    connect(this, &KVWidget::signalUpdateDB, this, [this] { return storeRows(); });
    connect(this, &KVWidget::signalUpdateSetup, this, [this] { settingsChanged(); });
    connect(this, &KVWidget::signalUpdateInfo, this, [this] { updateTabInfo(); });
    connect(this, &KVWidget::signalShowSectionEditorTab, this, [this] { showEditorTab(); });
}

// Null for a profile tab, for an index out of range such as -1, and once the tabs are gone.
SectionModePage* SectionWidget::pageAt(int index) const
{
    return tabs_ ? qobject_cast<SectionModePage*>(tabs_->widget(index)) : nullptr;
}

// In a road project, index 2 is no SectionModePage, so the second cast finds the profile tab and
// yields its number, 14. An index without a page gives nullopt.
std::optional<KV_Modes> SectionWidget::modeAt(int index) const
{
    if (SectionModePage* page = pageAt(index))
        return page->visibleMode();
    if (auto* profile = tabs_ ? qobject_cast<SectionProfileControl*>(tabs_->widget(index)) : nullptr)
        return profile->profileMode();
    return std::nullopt;
}

// Refreshes the controllers of all modes, not just the one shown; `index` serves only to find the
// module number at the end.
void SectionWidget::modeChanged(int index)
{
    sectionController_->clearPickPath();
    sectionController_->refresh(0);
    terrainController_->refresh(0);
    if (hasProfiles())
        forEachProfile([](ProfileModeController& profile) { profile.refresh(0); });
    sectionController_->fillBoreholeModel();
    sectionController_->fillNounModel();
    sectionController_->fillStaticPointModel();
    sectionController_->refreshSectionModel();
    sectionController_->clearSectionModel();
    reliefController_->refillCombos();
    reliefController_->updateMode();
    // Runs before setMode, so the relief is stored while the host still has the previous module
    // number.
    reliefController_->saveRelief();
    // The module number is that of the page shown inside the mode's tab, so that relief edits keep
    // their own undo history also after a change of the outer tab.
    if (const std::optional<KV_Modes> shown = modeAt(index))
        controller_->setMode(*shown);
    // Comes after setMode, so that menus rebuilt on this signal can read the new number. If modeAt
    // found none, the host keeps the old one.
    emit signalUpdateMenus();
}

void SectionWidget::settingsChanged()
{
    sectionController_->applyBackground();
    emit sectionPage_->signalUpdateSetup();
    terrainController_->applyBackground();
    emit terrainPage_->signalUpdateSetup();
    if (hasProfiles())
        forEachProfile([](ProfileModeController& profile) { profile.redrawModel(); });
}

void SectionWidget::updateTabInfo()
{
    sectionController_->updateInfo();
    terrainController_->updateInfo();
    if (hasProfiles())
        forEachProfile([](ProfileModeController& profile) { profile.updateInfo(); });
}

// The observer callback, received from the attach in the constructor on. It hides
// QWidget::update(), so a plain repaint of this widget has to be requested with the qualified
// name.
void SectionWidget::update()
{
    sectionController_->refresh(0);
    terrainController_->refresh(0);
    forEachProfile([](ProfileModeController& profile) { profile.refresh(0); });
}

// Goes by the host's module number, which modeChanged keeps in step with the visible page. For any
// other number, such as a profile's, the request is dropped.
void SectionWidget::showEditorTab()
{
    const KV_Modes mode = controller_->getMode();
    if (mode == KV_Modes::Section)
        emit sectionPage_->signalShowSectionEditorTab();
    else if (mode == KV_Modes::TerrainSection)
        emit terrainPage_->signalShowSectionEditorTab();
}

// The running work is checked before anything is stored, so a refusal leaves the relief and the
// parameters untouched instead of half saved.
bool SectionWidget::storeRows()
{
    if (sectionController_->isBuilding() || terrainController_->isBuilding() ||
        terrainController_->digitalModel()->isLoading() || profileController_->isLoading() ||
        crossController_->isLoading())
        return false;
    reliefController_->saveRelief();
    sectionController_->storePendingParameters();
    terrainController_->storePendingParameters();
    return true;
}

SectionWidgetRoll::SectionWidgetRoll(const KV_Modes& mode, IKelvoraController* controller,
                                     SectionController* sectionController, QWidget* parent)
    : QWidget(parent)
{
    auto* list = new SectionExcavationRoll(mode, controller, sectionController, this);
    fixWidthOfSidePanel(list);
    // Only the list panel is registered with the controller; the parameter panel gets the
    // controller through its own constructor.
    sectionController->setRollPanel(list);
    auto* parameters = new SectionExcavationParamRoll(mode, controller, sectionController, this);
    fixWidthOfSidePanel(parameters);
    auto* tabs = new QTabWidget(this);
    tabs->addTab(list, qt(kSectionTabCaption));
    tabs->addTab(parameters, qt(kSectionParametersCaption));
    (new QHBoxLayout(this))->addWidget(tabs);
}

} // namespace kv

/// The section module. A failure to build it is reported here, and no widget is returned.
extern "C" __attribute__((visibility("default"))) QWidget*
createWidget(const kv::KV_Modes& mode, kv::IKelvoraController* controller, kv::ICreateWidget* factory)
{
    // The C linkage and default visibility above keep the function's name unmangled and exported
    // from the library. Construction is wrapped in a lambda so that it happens inside
    // createModuleWidget, where a failure can be caught before it crosses the C interface.
    return kv::createModuleWidget(kv::KV_Modes::Section,
                                  [&] { return new kv::SectionWidget(mode, controller, factory); });
}
