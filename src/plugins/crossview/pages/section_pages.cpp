/*
 * Builds the pages of the two section modes as inner tabs and keeps the module number in step with
 * the tab in view. The base page makes the editor first; the derived page adds its own tabs,
 * appends the editor through addEditorPage and calls connectPage last. Settings changes travel
 * down through SectionEditorControl to the editor, and menu updates climb the same way up to the
 * module widget. The pages share one section controller, which is handed their widgets before the
 * closing connectPanels call.
 */
#include "plugins/crossview/pages/section_pages.h"

#include "base/mexception.h"
#include "constants/section_texts.h"
#include "model/host/icreate_widget.h"
#include "model/host/ikelvora_controller.h"
#include "plugins/crossview/modes/section_controller.h"
#include "plugins/crossview/pages/page_parts.h"
#include "plugins/crossview/pages/section_canvas.h"
#include "plugins/crossview/pages/section_rolls.h"
#include "plugins/crossview/section_widget.h"
#include "plugins/crossview/terrain/section_relief_controller.h"
#include "plugins/crossview/terrain/section_relief_panels.h"
#include "ui/excavations/excavation_panels.h"

#include <QContextMenuEvent>
#include <QDockWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMetaMethod>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace kv {

namespace {

constexpr int kSidePanelWidth = 500;

// Installs the layout on the owner at once, so the owner must not have one yet; with margins true
// the style's default margins stay.
QHBoxLayout* fillingLayout(QWidget* owner, bool margins)
{
    auto* layout = new QHBoxLayout(owner);
    if (!margins)
        layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

} // namespace

// A null factory or a null widget leaves the page empty. A widget that is not a KVWidget is still
// shown, but editor_ stays null and no signals are linked. The parent must not be null, because
// the editor's menu and status signals are emitted on it directly.
SectionEditorControl::SectionEditorControl(ICreateWidget* factory, KVWidget* parent) : KVWidget(parent)
{
    QWidget* widget = nullptr;
    try {
        widget = factory ? factory->createWidget(KV_Modes::SectionEditor) : nullptr;
    } catch (const MException&) {
        throw;
    } catch (...) {
        // The editor is an outside module: whatever else it throws leaves its page empty.
        widget = nullptr;
    }
    if (!widget)
        return;
    // The factory is given no parent, so adding the widget to the layout is what makes this page
    // its owner.
    fillingLayout(this, false)->addWidget(widget);
    editor_ = qobject_cast<KVWidget*>(widget);
    if (!editor_)
        return;
    connect(this, &KVWidget::signalUpdateSetup, editor_, [this] { emit editor_->signalUpdateSetup(); });
    // Signal to signal by the meta-method: the editor's interfaces are only declared here.
    const QMetaMethod handOver = QMetaMethod::fromSignal(&KVWidget::signalSetSectionCalcController);
    connect(this, handOver, editor_, handOver);
    // Emitted on the parent and not on this widget, so that SectionModePage picks the update up
    // and relays it to its owner.
    connect(editor_, &KVWidget::signalUpdateMenus, this, [parent] { emit parent->signalUpdateMenus(); });
    connect(editor_, &KVWidget::signalShowStatusMessage, this,
            [parent](const std::wstring& text) { emit parent->signalShowStatusMessage(text); });
}

SectionExcavationControl::SectionExcavationControl(const KV_Modes& mode, IKelvoraController* controller,
                                                   SectionController* sectionController, QWidget* parent)
    : QWidget(parent)
{
    auto* bar = new QToolBar(this);
    sectionController->createToolBarActions(bar);
    auto* canvas = new SectionCanvasWidget(sectionController, this);
    sectionController->setCanvasWidget(canvas);
    auto* roll = new SectionWidgetRoll(mode, controller, sectionController, this);
    roll->setMaximumWidth(kSidePanelWidth);
    auto* placement = new ExcavationPositionLabel(this);
    sectionController->setPlacementLabel(placement);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    top->addWidget(bar);
    top->addStretch();
    top->addWidget(placement);
    layout->addLayout(top, 0, 0);
    layout->addWidget(canvas, 1, 0);
    layout->addWidget(roll, 0, 1, 2, 1);
    sectionController->connectPanels();
    sectionController->fillComplexPoints();
}

// The canvas is registered before the roll is made, because filling the list roll already calls
// connectPanels and fillComplexPoints. Both run again at the end here and once more from
// SectionDmmControl, so they have to bear repetition on the same widgets.
SectionDmmExcavationControl::SectionDmmExcavationControl(IKelvoraController* controller,
                                                         SectionDmmController* sectionController,
                                                         QWidget* parent)
    : QWidget(parent)
{
    auto* bar = new QToolBar(this);
    sectionController->createToolBarActions(bar);
    auto* canvas = new SectionCanvasWidget(sectionController, this);
    sectionController->setCanvasWidget(canvas);

    auto* roll = new SectionDigitalWidgetRoll(KV_Modes::Section, controller, sectionController, this);
    roll->setMaximumWidth(kSidePanelWidth);
    QDockWidget* dock = makeFoldingDock(this, roll, kRightDock, kShowHideCaption);
    dock->setObjectName(QStringLiteral("sectionSidePanel"));

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar, 0, 0);
    layout->addWidget(canvas, 1, 0);
    // Qt::AlignRight holds the dock at its preferred width on the right edge; without a vertical
    // flag it still fills the height of both rows.
    layout->addWidget(dock, 0, 1, 2, 1, Qt::AlignRight);
    sectionController->connectPanels();
    sectionController->fillComplexPoints();
}

SectionDigitalWidgetRoll::SectionDigitalWidgetRoll(const KV_Modes& mode, IKelvoraController* controller,
                                                   SectionDmmController* sectionController, QWidget* parent)
    : QWidget(parent)
{
    auto* tabs = new QTabWidget(this);
    auto* list = new SectionDigitalRoll(mode, controller, sectionController, tabs);
    list->setMaximumWidth(kSidePanelWidth);
    sectionController->setRollPanel(list);
    auto* parameters = new SectionExcavationParamRoll(mode, controller, sectionController, tabs);
    parameters->setMaximumWidth(kSidePanelWidth);
    tabs->addTab(list, qt(kSectionTabCaption));
    tabs->addTab(parameters, qt(kSectionParametersCaption));
    fillingLayout(this, false)->addWidget(tabs);
}

SectionModePage::SectionModePage(KV_Modes mode, IKelvoraController* controller, ICreateWidget* factory,
                                 SectionController* sectionController, QWidget* parent)
    : KVWidget(parent), controller_(controller), mode_(mode), sectionController_(sectionController),
      owner_(qobject_cast<KVWidget*>(parent)), tabs_(new QTabWidget(this))
{
    tabs_->setObjectName(QStringLiteral("sectionPages"));
    // Making the editor's widget may change the current module: the page's own is set around it.
    controller_->setMode(mode_);
    editor_ = new SectionEditorControl(factory, this);
    controller_->setMode(mode_);
    sectionController_->setLabelAnchor(tabs_);
}

// addTab moved the pages under tabs_, so they are destroyed here, while the members still exist.
// Deleting tabs_ also takes it off this widget's list of children, so Qt does not delete it a
// second time.
SectionModePage::~SectionModePage()
{
    // The pages hold the controllers' widgets: they go before anything else of this page.
    delete tabs_;
}

// Goes by the caption and not the position, as the pages order their tabs differently: index 1
// gives Relief in SectionControl but SectionEditor in SectionDmmControl. Other captions, and an
// index of -1 with no tab behind it, give the page's own mode. A tab whose caption no longer
// equals its constant falls back to that mode too.
KV_Modes SectionModePage::modeOfTab(int index) const
{
    const std::wstring caption = tabs_->tabText(index).toStdWString();
    if (caption == kReliefTabCaption)
        return KV_Modes::Relief;
    if (caption == kEditorCaption)
        return KV_Modes::SectionEditor;
    return mode_;
}

KV_Modes SectionModePage::visibleMode() const
{
    return modeOfTab(tabs_->currentIndex());
}

// Has to follow the mode's own tabs, which keeps the editor last. The setup signal reaches the
// editor through SectionEditorControl, and the mode is set again afterwards in case handling it
// changed the module.
void SectionModePage::addEditorPage()
{
    sectionController_->setEditorWidget(editor_);
    tabs_->addTab(editor_, qt(kEditorCaption));
    sectionController_->showBuildTargetLabel(new ExcavationPositionLabel(tabs_));
    placeBuildTargetLabel();
    emit editor_->signalUpdateSetup();
    controller_->setMode(mode_);
}

void SectionModePage::placeBuildTargetLabel()
{
    sectionController_->placeBuildTargetLabel();
    sectionController_->updateBuildTargetLabel();
}

// To be called once the tabs stand: the first addTab already emits currentChanged, which would run
// the handler on a half-built page. The hook is captured by value because the callers pass a
// temporary.
void SectionModePage::connectPage(const std::function<void(int)>& beforeTabChange)
{
    connect(tabs_, &QTabWidget::currentChanged, this, [this, beforeTabChange](int index) {
        beforeTabChange(index);
        // Set after the hook and before the menus: the hook still runs under the former mode, and
        // whoever refreshes the menus finds the new one.
        controller_->setMode(modeOfTab(index));
        emitOwnerMenus();
    });
    connect(this, &KVWidget::signalUpdateSetup, this, [this] {
        emit editor_->signalUpdateSetup();
        placeBuildTargetLabel();
    });
    connect(this, &KVWidget::signalShowSectionEditorTab, this, [this] {
        tabs_->setCurrentWidget(editor_);
        // currentChanged is emitted only when the tab really changes, so the mode is also set here
        // for a request that comes while the editor is already in front.
        controller_->setMode(KV_Modes::SectionEditor);
    });
    connect(this, &KVWidget::signalUpdateMenus, this, [this] { emitOwnerMenus(); });
}

void SectionModePage::emitOwnerMenus()
{
    if (owner_)
        emit owner_->signalUpdateMenus();
}

void SectionModePage::resizeEvent(QResizeEvent* event)
{
    KVWidget::resizeEvent(event);
    placeBuildTargetLabel();
}

void SectionModePage::contextMenuEvent(QContextMenuEvent* event)
{
    sectionController_->showContextMenu(this, event->globalPos());
}

SectionControl::SectionControl(const KV_Modes& mode, IKelvoraController* controller, ICreateWidget* factory,
                               SectionController* sectionController,
                               SectionReliefController* reliefController, QWidget* parent)
    : SectionModePage(mode, controller, factory, sectionController, parent)
{
    auto* excavations = new SectionExcavationControl(mode, controller, sectionController, this);
    auto* relief = new SectionReliefControl(mode, controller, sectionController, reliefController, this);
    reliefController->setTabWidget(tabs());
    tabs()->addTab(excavations, qt(kExcavationsTabCaption));
    tabs()->addTab(relief, qt(kReliefTabCaption));
    addEditorPage();
    fillingLayout(this, true)->addWidget(tabs());
    // The hook clears the pick path, then updates the relief controller's mode and saves the
    // relief, all before the module number changes.
    connectPage([sectionController, reliefController](int) {
        sectionController->clearPickPath();
        reliefController->updateMode();
        reliefController->saveRelief();
    });
}

// The plan page has already called connectPanels in its constructor; the repeat here comes after
// the editor and the build-target label have reached the controller. The tab hook is empty, as
// this page has no relief controller.
SectionDmmControl::SectionDmmControl(IKelvoraController* controller, ICreateWidget* factory,
                                     SectionDmmController* sectionController, QWidget* parent)
    : SectionModePage(KV_Modes::TerrainSection, controller, factory, sectionController, parent)
{
    tabs()->addTab(new SectionDmmExcavationControl(controller, sectionController, this),
                   qt(kExcavationsTabCaption));
    addEditorPage();
    fillingLayout(this, false)->addWidget(tabs());
    sectionController->connectPanels();
    sectionController->fillComplexPoints();
    connectPage([](int) {});
}

} // namespace kv
