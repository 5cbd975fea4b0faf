/*
 * Builds the widget tree of a profile tab from the outside in and hands the working pieces to one
 * shared ProfileModeController as they are made. SectionProfileControl creates the tool bar and
 * canvas, then the record panel with its list and grid, then the side roll, whose constructor
 * creates the load panel. Control comes back through the same pointer: clicks, list signals,
 * context menus, wheel turns and key releases end in controller methods, and the widgets decide
 * only whether an event qualifies. The pointer is borrowed, so the controller has to outlive the
 * tab. The order of construction matters, because the controller receives canvas, grid, status and
 * roll one after another.
 */
#include "plugins/crossview/profiles/profile_tabs.h"

#include "constants/profile_texts.h"
#include "constants/section_texts.h"
#include "model/host/ikelvora_controller.h"
#include "plugins/crossview/pages/page_parts.h"
#include "plugins/crossview/pages/section_parameter_panels.h"
#include "plugins/crossview/profiles/profile_controller.h"
#include "plugins/crossview/profiles/profile_list_models.h"
#include "ui/info_control.h"
#include "ui/key_presses.h"
#include "ui/main_control.h"
#include "ui/property_grid/property_grid_delegate.h"
#include "ui/status.h"

#include <QContextMenuEvent>
#include <QDockWidget>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace kv {

namespace {

// One limit for the side roll, the load panel nested in it and the load panel's groups, so a
// change here moves them together.
constexpr int kPanelWidth = 500;
constexpr int kRecordPanelHeight = 250;
constexpr int kRecordListWidth = 250;
// Width of the caption column before the first resize and its upper bound afterwards. With the two
// constants below, a viewport of 740 pixels or more gives the full 500, one of 490 or less gives
// 250, and anything between gives its width minus 240.
constexpr int kRecordGridCaptionWidth = 500;
// What the captions give up in a narrow grid, so that a value and its editor's buttons stay whole.
constexpr int kRecordGridValueRoom = 240;
// Must stay at or below kRecordGridCaptionWidth: std::clamp in resizeEvent has undefined behaviour
// when its lower bound exceeds the upper one.
constexpr int kRecordGridNarrowestCaption = 250;

void setPolicy(QWidget* widget, QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical)
{
    widget->setSizePolicy(horizontal, vertical);
}

// Groups made here keep the width of their size hint and take spare height. The progress group has
// the reverse policy and is therefore built directly in SectionProfileLoad.
QGroupBox* makeLoadGroup(const std::wstring& title, QWidget* parent)
{
    QGroupBox* group = makeGroup(title, parent, kPanelWidth);
    setPolicy(group, QSizePolicy::Fixed, QSizePolicy::Expanding);
    return group;
}

QPushButton* makeFixedButton(const std::wstring& caption, QWidget* parent, int maximumWidth)
{
    QPushButton* button = makeButton(caption, parent, maximumWidth);
    setPolicy(button, QSizePolicy::Fixed, QSizePolicy::Fixed);
    return button;
}

} // namespace

// `mode` and `controller` are only passed on to the roll; what tells one profile tab from the
// other comes from `modeController`. The canvas is attached before the record panel and the roll
// are constructed, so the controller already has it when their constructors call back.
SectionProfileControl::SectionProfileControl(const KV_Modes& mode, IKelvoraController* controller,
                                             ProfileModeController* modeController, QWidget* parent)
    : QWidget(parent), modeController_(modeController)
{
    setObjectName(QStringLiteral("profileTab"));
    auto* bar = new QToolBar(this);
    modeController->buildToolBar(bar);
    auto* canvas = new SectionProfileWidget(modeController, this);
    modeController->attachCanvas(canvas);

    auto* records = new SectionProfileInformWidget(modeController, this);
    setPolicy(records, QSizePolicy::Expanding, QSizePolicy::Fixed);
    records->setMaximumHeight(kRecordPanelHeight);
    QDockWidget* recordDock = makeFoldingDock(this, records, kBottomDock, kShowHideInformsCaption,
                                              *modeController->traits().recordsCaption);
    recordDock->setObjectName(QStringLiteral("profileRecordPanel"));
    setPolicy(recordDock, QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto* roll = new SectionProfileRoll(mode, controller, modeController, this);
    setPolicy(roll, QSizePolicy::Fixed, QSizePolicy::Expanding);
    roll->setMaximumWidth(kPanelWidth);
    QDockWidget* rollDock = makeFoldingDock(this, roll, kRightDock, kShowHideCaption);
    rollDock->setObjectName(QStringLiteral("profileSidePanel"));
    setPolicy(rollDock, QSizePolicy::Fixed, QSizePolicy::Expanding);
    // By now the roll's constructor has already called setStatusWidget, setPanelWidget and
    // initInfoPanel, so those calls run while the controller does not yet have this roll.
    modeController->attachRoll(roll);

    // The record dock sits in the column under the canvas and the roll dock stands beside that
    // whole column. Folding the records therefore gives height to the canvas only, while folding
    // the roll widens both canvas and records.
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(bar);
    column->addWidget(canvas);
    column->addWidget(recordDock);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(column);
    layout->addWidget(rollDock, 0, Qt::AlignRight);
}

// Read from the traits and not from the constructor's `mode`, which is the same value for both
// profile tabs.
KV_Modes SectionProfileControl::profileMode() const
{
    return modeController_->traits().mode;
}

// Qt passes a context menu event up to the parent while widgets ignore it, so this answers for the
// children without a menu of their own. The record panel overrides the handler and leaves the
// event accepted, so its clicks do not arrive here.
void SectionProfileControl::contextMenuEvent(QContextMenuEvent* event)
{
    modeController_->showTabMenu(this, event->globalPos());
}

SectionProfileWidget::SectionProfileWidget(ProfileModeController* modeController, QWidget* parent)
    : CanvasWidget(modeController, parent), modeController_(modeController)
{
    setObjectName(QStringLiteral("profileCanvas"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The canvas takes the keyboard focus by Tab, click or wheel. Without a focus policy it would
    // get no key releases, and Escape could not reach the controller.
    setFocusPolicy(Qt::WheelFocus);
    followKeyPresses();
}

// Asked before a wheel turn or key release is forwarded. An event that comes while this is false
// has no effect on the controller.
bool SectionProfileWidget::isReady() const
{
    // Without a working context the controller has no view to act on.
    return isValid() && openGlProblem().isEmpty();
}

void SectionProfileWidget::wheelEvent(QWheelEvent* event)
{
    if (isReady())
        modeController_->wheelEvent(event);
}

// The base handler runs for every release, even when the canvas is not ready; only the forwarding
// to the controller is conditional.
void SectionProfileWidget::keyReleaseEvent(QKeyEvent* event)
{
    CanvasWidget::keyReleaseEvent(event);
    // The Escape that answered a box or closed a menu ends no picking.
    if (isReady() && pressedWithin(this, event))
        modeController_->keyReleaseEvent(event);
}

SectionProfileInformWidget::SectionProfileInformWidget(ProfileModeController* modeController, QWidget* parent)
    : QWidget(parent), modeController_(modeController)
{
    followKeyPresses();
    auto* bar = new QToolBar(this);
    modeController->buildRecordToolBar(bar);
    // The grid's constructor needs both model and delegate, so they come first. All three are
    // children of this panel and go with it.
    auto* model = new ProfilePropertyGridModel(modeController, this);
    auto* delegate = new PropertyGridDelegate(modeController, this);
    auto* grid = new SectionProfilePropertyGrid(modeController, model, delegate, this);
    modeController->setGridView(grid);
    auto* list = new ProfileListView(modeController, this);
    setPolicy(list, QSizePolicy::Fixed, QSizePolicy::Expanding);
    list->setMaximumWidth(kRecordListWidth);

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(bar);
    column->addWidget(list);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(column);
    layout->addWidget(grid);

    // A double click begins with an ordinary click, so showProfileProperties runs for the row
    // before showRecordText does. `activated` comes with the Enter key and, depending on the
    // platform, also with a single or double click, so its handler may run together with either of
    // the others.
    connect(list, &QAbstractItemView::doubleClicked, this,
            [modeController](const QModelIndex& index) { modeController->showRecordText(index); });
    connect(list, &QAbstractItemView::clicked, this,
            [modeController](const QModelIndex& index) { modeController->showProfileProperties(index); });
    connect(list, &QAbstractItemView::activated, this,
            [modeController](const QModelIndex& index) { modeController->updateWindowRecordItem(index); });
}

void SectionProfileInformWidget::contextMenuEvent(QContextMenuEvent* event)
{
    modeController_->showRecordMenu(this, event->globalPos());
}

// Qt offers this panel the releases that the focused list or grid ignored. QWidget's handler marks
// the event ignored, so it travels on to the parent unless the controller accepts it.
void SectionProfileInformWidget::keyReleaseEvent(QKeyEvent* event)
{
    QWidget::keyReleaseEvent(event);
    if (pressedWithin(this, event))
        modeController_->keyReleaseEvent(event);
}

SectionProfilePropertyGrid::SectionProfilePropertyGrid(ProfileModeController* modeController,
                                                       PropertyGridModel* model,
                                                       PropertyGridDelegate* delegate, QWidget* parent)
    : PropertyGrid(modeController, model, delegate, parent)
{
    setObjectName(QStringLiteral("profileGrid"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setColumnWidth(0, kRecordGridCaptionWidth);
    // Lets the tree view measure one row and reuse the height for the rest, which holds only while
    // no row is taller than the others.
    setUniformRowHeights(true);
}

void SectionProfilePropertyGrid::resizeEvent(QResizeEvent* event)
{
    PropertyGrid::resizeEvent(event);
    // Uses the viewport, which excludes the scroll bar. At 600 pixels the captions get 360 and the
    // values 240; at 400 the difference of 160 is raised to 250, which leaves 150 for the values.
    setColumnWidth(0, std::clamp(viewport()->width() - kRecordGridValueRoom, kRecordGridNarrowestCaption,
                                 kRecordGridCaptionWidth));
}

SectionProfileRoll::SectionProfileRoll(const KV_Modes& mode, IKelvoraController* controller,
                                       ProfileModeController* modeController, QWidget* parent)
    : RollCommonControl(controller->getProject(), mode, modeController, parent)
{
    QVBoxLayout* layout = getContentLayout();
    QWidget* content = getContentWidget();
    auto* status = new CalcStatus(content);
    // Takes no room in the roll's layout while hidden.
    status->hide();
    auto* load = new SectionProfileLoad(modeController, content);
    setPolicy(load, QSizePolicy::Fixed, QSizePolicy::Fixed);
    load->setMaximumWidth(kPanelWidth);
    layout->addWidget(getMainControl());
    layout->addWidget(load);
    layout->addWidget(status);
    layout->addWidget(getInfoControl());
    setWidget(content);
    modeController->setStatusWidget(status);
    modeController->setPanelWidget(getMainControl());
    modeController->initInfoPanel();
}

SectionProfileLoad::SectionProfileLoad(ProfileModeController* modeController, QWidget* parent)
    : QWidget(parent)
{
    auto* outerLayout = new QVBoxLayout(this);
    outerLayout->setContentsMargins(0, 0, 0, 0);
    QGroupBox* outer = makeLoadGroup(kProfileLoadCaption, this);
    outerLayout->addWidget(outer);
    auto* layout = new QVBoxLayout(outer);
    layout->setAlignment(Qt::AlignHCenter);

    QGroupBox* fileGroup = makeLoadGroup(kProfileFileCaption, outer);
    auto* fileRow = new QHBoxLayout(fileGroup);
    auto* fileLabel = new QLabel(fileGroup);
    setPolicy(fileLabel, QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The label follows the width of its text but never drops below 200 pixels, so the buttons
    // beside it keep their place while the name is short or empty.
    fileLabel->setMinimumWidth(200);
    modeController->setProfileFileLabel(fileLabel);
    QPushButton* chooseProfile = makeFixedButton(L"...", fileGroup, 30);
    QPushButton* load = makeFixedButton(kLoadCaption, fileGroup, 85);
    // Loading is possible from the start only if the digital model already has a name. Later
    // changes of this state are up to the controller, which gets the button through setLoadButton.
    load->setEnabled(!modeController->digitalModel()->getModelName().empty());
    fileRow->addWidget(fileLabel);
    fileRow->addWidget(chooseProfile);
    fileRow->addWidget(load);

    QGroupBox* geologyGroup = makeLoadGroup(kProfileGeologyFileCaption, outer);
    auto* geologyRow = new QHBoxLayout(geologyGroup);
    auto* geologyLabel = new QLabel(geologyGroup);
    setPolicy(geologyLabel, QSizePolicy::Expanding, QSizePolicy::Fixed);
    modeController->setGeologyFileLabel(geologyLabel);
    QPushButton* chooseGeology = makeFixedButton(L"...", geologyGroup, 30);
    geologyRow->addWidget(geologyLabel);
    geologyRow->addWidget(chooseGeology, 0, Qt::AlignRight);

    auto* progressGroup = new QGroupBox(outer);
    setPolicy(progressGroup, QSizePolicy::Expanding, QSizePolicy::Fixed);
    progressGroup->setMaximumWidth(kPanelWidth);
    // Starts hidden and takes no space; the controller receives the group through
    // setProgressGroup.
    progressGroup->hide();
    auto* progressRow = new QHBoxLayout(progressGroup);
    auto* bars = new QVBoxLayout;
    auto* statusLabel = new QLabel(progressGroup);
    auto* references = new QProgressBar(progressGroup);
    auto* parts = new QProgressBar(progressGroup);
    bars->addWidget(statusLabel);
    for (QProgressBar* bar : {references, parts}) {
        bar->setTextVisible(true);
        bars->addWidget(bar);
    }
    QPushButton* stop = makeFixedButton(kAbortCaption, progressGroup, 70);
    progressRow->addLayout(bars);
    progressRow->addWidget(stop);

    QGroupBox* layerGroup = makeLoadGroup(kGeologyLayerNamesCaption, outer);
    (new QVBoxLayout(layerGroup))->addWidget(new SectionLayerNames(modeController, layerGroup));

    // This list sets the order on screen, with the progress last, whatever the order of creation
    // above.
    for (QGroupBox* group : {fileGroup, geologyGroup, layerGroup, progressGroup})
        layout->addWidget(group);

    modeController->setProfileFileButton(chooseProfile);
    modeController->setGeologyFileButton(chooseGeology);
    modeController->setLoadButton(load);
    modeController->setProgressGroup(progressGroup);
    // Both arguments have the same type, so swapping them would compile and exchange the two
    // progress displays.
    modeController->setProgressBars(references, parts);
    modeController->setStatusLabel(statusLabel);

    // `this` is the context object, so these connections end with the panel. The lambdas hold the
    // bare controller pointer, which must stay valid until then.
    connect(chooseProfile, &QPushButton::clicked, this,
            [modeController] { modeController->chooseProfileFile(); });
    connect(chooseGeology, &QPushButton::clicked, this,
            [modeController] { modeController->chooseGeologyFile(); });
    connect(load, &QPushButton::clicked, this, [modeController] { modeController->loadProfileDrawing(); });
    connect(stop, &QPushButton::clicked, this, [modeController] { modeController->requestStop(); });
}

} // namespace kv
