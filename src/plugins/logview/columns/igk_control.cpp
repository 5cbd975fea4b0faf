/*
 * Builds the widgets of the column tab: the plan canvas under its tool bar, and beside it a side
 * panel with the column list, scale, presets and further panels. The widgets keep hardly any
 * state; clicks become calls on the shared IgkController, which owns the list models and holds the
 * current choices. While they are built, several widgets also hand themselves to that controller,
 * which later uses them for labels and build progress. The controller therefore has to exist
 * before the tab and outlive it.
 */
#include "plugins/logview/columns/igk_control.h"

#include "constants/igk_module.h"
#include "constants/scales.h"
#include "constants/section_texts.h"
#include "model/host/ikelvora_controller.h"
#include "plugins/logview/columns/igk_controller.h"
#include "plugins/logview/logview_utilities.h"
#include "ui/excavations/excavation_panels.h"
#include "ui/info_control.h"
#include "ui/main_control.h"
#include "ui/status.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSurfaceFormat>
#include <QToolBar>
#include <QVBoxLayout>

namespace kv {

namespace {

// One limit in pixels for the roll, the groups in it and its direct panels, so that no panel asks
// for more width than the roll may have.
constexpr int kPanelWidth = 500;

QString toQ(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

/// A panel of the side roll: fixed in width, growing in height, at most as wide as the roll.
void fixPanelWidth(QWidget* panel)
{
    // The fixed policy keeps the panel at its size hint, and the maximum cuts a hint that is wider
    // than the roll.
    panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    panel->setMaximumWidth(kPanelWidth);
}

/// A titled group that fills `owner`.
QGroupBox* addGroup(const std::wstring& title, QWidget* owner)
{
    // The layout is installed on the owner, so the owner must not have one yet. The returned group
    // has none, and the caller sets its own on it.
    auto* outer = new QVBoxLayout(owner);
    auto* group = new QGroupBox(toQ(title), owner);
    fixPanelWidth(group);
    outer->addWidget(group);
    return group;
}

// The caller chooses the starting state: a command that needs a selected column begins disabled.
QPushButton* makeListButton(const std::wstring& caption, bool enabled, QWidget* parent)
{
    auto* button = new QPushButton(toQ(caption), parent);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setMaximumHeight(30);
    button->setMinimumWidth(100);
    button->setEnabled(enabled);
    return button;
}

} // namespace

// ---- the tab ----

IgkControl::IgkControl(const KV_Modes& mode, IKelvoraController* controller, IgkController* columns,
                       QWidget* parent)
    : QWidget(parent), columns_(columns)
{
    auto* bar = new QToolBar(this);
    columns->createToolBarActions(bar);
    auto* plan = new IgkExcavationWidget(columns, this);
    auto* roll = new IgkExcavationRoll(mode, controller, columns, this);
    roll->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    roll->setMaximumWidth(kPanelWidth);
    auto* placement = new ExcavationPositionLabel(this);
    columns->setPlacementLabel(placement);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(bar);
    // The stretch takes the spare width and so keeps the placement label at the right edge.
    top->addStretch();
    top->addWidget(placement);
    layout->addLayout(top, 0, 0);
    layout->addWidget(plan, 1, 0);
    // Row 0, column 1, spanning two rows and one column: the side panel runs the full height
    // beside both the tool bar row and the plan.
    layout->addWidget(roll, 0, 1, 2, 1);
    // The side panel has connected its project parameters; they list the project's points now.
    columns->fillComplexPoints();
}

void IgkControl::contextMenuEvent(QContextMenuEvent* event)
{
    columns_->showContextMenu(this, event->globalPos());
}

IgkExcavationWidget::IgkExcavationWidget(IgkController* columns, QWidget* parent)
    : CanvasWidget(columns, parent)
{
    setObjectName(QStringLiteral("igkPlan"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The module's surface goes to its own canvases only: as the program's default it would change
    // the canvases of every other module too.
    setFormat(logviewSurfaceFormat());
}

void IgkExcavationWidget::wheelEvent(QWheelEvent* event)
{
    CanvasWidget::wheelEvent(event);
    // Accepted after the base class has handled it, so that the wheel turn does not travel on to
    // the parent widgets as well.
    event->accept();
}

// ---- the side panel ----

IgkExcavationRoll::IgkExcavationRoll(const KV_Modes& mode, IKelvoraController* controller,
                                     IgkController* columns, QWidget* parent)
    : RollCommonControl(controller->getProject(), mode, columns, parent)
{
    QVBoxLayout* layout = getContentLayout();
    QWidget* content = getContentWidget();
    // The controller keeps this pointer for a build, which passes the roll and the status panel
    // below to its progress display.
    columns->setRollPanel(this);
    layout->addWidget(getInfoControl());
    auto* list = new IgkExcavationList(columns, content);
    list->setMaximumHeight(200);
    layout->addWidget(list);
    auto* entities = new ExcavationEntityList(columns, content);
    entities->setMinimumHeight(190);
    layout->addWidget(entities);
    layout->addWidget(new IgkExcavationScale(columns, content));
    auto* presets = new IgkExcavationPresetsList(columns, content);
    presets->setMinimumHeight(150);
    layout->addWidget(presets);
    layout->addWidget(new ExcavationLocation(columns, content));
    layout->addWidget(new ExcavationParameters(columns, content));
    layout->addWidget(new ExcavationConversions(content));
    auto* status = new CalcStatus(content);
    status->hide();
    columns->setStatusPanel(status);
    layout->addWidget(status);
    layout->addWidget(getMainControl());
    // Runs after the last panel is added, so that it reaches all of them. A layout item that is
    // not a widget returns null here and is passed over.
    for (int i = 0; i < layout->count(); ++i)
        if (QWidget* panel = layout->itemAt(i)->widget())
            panel->setMaximumWidth(kPanelWidth);
    setWidget(content);
}

IgkExcavationListView::IgkExcavationListView(IgkController* columns, QWidget* parent) : QListView(parent)
{
    setObjectName(QStringLiteral("igkColumnList"));
    // The model belongs to the controller, which refills this same object on each rebuild. The
    // view therefore follows later changes of the list without another setModel call.
    setModel(columns->rebuildColumnListModel());
    // The controller derives the excavation from the row's text, so the user must not be able to
    // edit it.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    setMaximumWidth(160);
    columns->setColumnListView(this);
}

IgkExcavationList::IgkExcavationList(IgkController* columns, QWidget* parent) : QWidget(parent)
{
    QGroupBox* group = addGroup(kIgkColumnListCaption, this);
    auto* row = new QHBoxLayout(group);
    row->setAlignment(Qt::AlignLeft);
    auto* list = new IgkExcavationListView(columns, group);
    row->addWidget(list);

    QPushButton* add = makeListButton(kAddCaption, true, group);
    QPushButton* addAll = makeListButton(kAddAllCaption, true, group);
    // Delete and Build start disabled because no row has been clicked and there is no current
    // column yet.
    QPushButton* remove = makeListButton(kDeleteCaption, false, group);
    QPushButton* removeAll = makeListButton(kDeleteAllCaption, true, group);
    QPushButton* build = makeListButton(kBuildCaption, false, group);
    auto* all = new QCheckBox(toQ(kAllCaption), group);
    auto* grid = new QGridLayout;
    grid->addWidget(add, 0, 0);
    grid->addWidget(remove, 0, 1);
    grid->addWidget(addAll, 1, 0);
    grid->addWidget(removeAll, 1, 1);
    // An empty label fills row 2 and leaves a gap between the commands that edit the list and the
    // build command.
    grid->addWidget(new QLabel(group), 2, 0);
    grid->addWidget(build, 3, 0);
    grid->addWidget(all, 3, 1);
    row->addLayout(grid);

    // Once enabled, a command stays enabled.
    const auto columnClicked = [=](const QModelIndex& index) {
        // The button pointers are captured by value, because this handler runs long after the
        // constructor's local variables are gone.
        for (QPushButton* button : {add, addAll, remove, removeAll, build})
            button->setEnabled(true);
        columns->selectColumn(index);
    };
    connect(list, &QListView::clicked, this, columnClicked);
    // The row is made current before the build starts, since buildColumns takes its target from
    // the controller and not from the index. With the check box set, a double click builds the
    // whole list instead.
    connect(list, &QListView::doubleClicked, this, [=](const QModelIndex& index) {
        columnClicked(index);
        if (index.isValid())
            columns->buildColumns();
    });
    connect(add, &QPushButton::clicked, this, [columns] { columns->addSelectedColumn(); });
    connect(addAll, &QPushButton::clicked, this, [columns] { columns->addAllColumns(); });
    connect(remove, &QPushButton::clicked, this, [columns] { columns->deleteSelectedColumn(); });
    connect(removeAll, &QPushButton::clicked, this, [columns] { columns->deleteAllColumns(); });
    connect(build, &QPushButton::clicked, this, [columns] { columns->buildColumns(); });
    // Building the whole list needs no selected row, so the check box also opens the build
    // command. Clearing it leaves the button enabled; the controller then does nothing if no
    // column is current.
    connect(all, &QCheckBox::clicked, this, [columns, build](bool checked) {
        build->setEnabled(true);
        columns->setAllColumns(checked);
    });
}

IgkExcavationScale::IgkExcavationScale(IgkController* columns, QWidget* parent) : QWidget(parent)
{
    QGroupBox* group = addGroup(kIgkScaleCaption, this);
    auto* row = new QHBoxLayout(group);
    row->setAlignment(Qt::AlignCenter);
    row->addWidget(new QLabel(toQ(kVerticalScaleCaption), group));
    auto* scales = new QComboBox(group);
    // The row number in the box serves as the scale index in both directions, and the table's own
    // index is not used. This holds while the table runs 0, 1, 2 and so on: picking the third row
    // sends 2.
    for (const auto& [index, choice] : kScaleChoices50To1000)
        scales->addItem(toQ(choice.first));
    scales->setCurrentIndex(columns->getScaleIndex());
    row->addWidget(scales);
    // The activated signal comes from the user's choice only, so setting the current row from code
    // does not write the scale back.
    connect(scales, qOverload<int>(&QComboBox::activated), this,
            [columns](int index) { columns->setScaleIndex(index); });
}

IgkExcavationPresetsListView::IgkExcavationPresetsListView(IgkController* columns, QWidget* parent)
    : QListView(parent)
{
    setObjectName(QStringLiteral("igkPresetList"));
    // This model too is one object kept by the controller, so the refill on a tab change shows up
    // here by itself.
    setModel(columns->fillPresetList());
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

IgkExcavationPresetsList::IgkExcavationPresetsList(IgkController* columns, QWidget* parent) : QWidget(parent)
{
    QGroupBox* group = addGroup(kIgkPresetListCaption, this);
    auto* layout = new QVBoxLayout(group);
    layout->setAlignment(Qt::AlignCenter);
    auto* view = new IgkExcavationPresetsListView(columns, group);
    layout->addWidget(view);
    // Only the index is passed on; choosePreset reads the check state from the model to tell
    // whether the preset was switched on or off.
    onRowMarked(view, [columns](const QModelIndex& index) { columns->choosePreset(index); });
}

} // namespace kv
