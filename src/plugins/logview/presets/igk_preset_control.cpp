/*
 * Builds the widgets of the preset tab and wires them to IgkPresetController, which keeps the list
 * models, the actions and the preset logic. IgkPresetControl puts the preview canvas beside the
 * side panel, and the side panel stacks the preset list above the column list. Both lists hand
 * their view to the controller, have it fill the model, and then send marked rows back through
 * onRowMarked. The widgets hold plain pointers to the controller, its models and its actions, so
 * the controller has to outlive them.
 */
#include "plugins/logview/presets/igk_preset_control.h"

#include "model/host/ikelvora_controller.h"
#include "plugins/logview/logview_utilities.h"
#include "plugins/logview/presets/igk_preset_controller.h"
#include "plugins/logview/presets/preset_texts.h"
#include "ui/common_table_controller.h"
#include "ui/info_control.h"
#include "ui/main_control.h"

#include <QContextMenuEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace kv {

namespace {

constexpr int kPanelWidth = 700;

QListView* newListView(QStandardItemModel* model, const QString& name, QWidget* parent)
{
    auto* view = new QListView(parent);
    view->setObjectName(name);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    // setModel does not take ownership: the model stays a member of the controller, and clearing
    // it there empties this view at once.
    view->setModel(model);
    return view;
}

QToolBar* newToolBar(QWidget* parent, const std::vector<QAction*>& actions)
{
    auto* bar = new QToolBar(parent);
    bar->setIconSize(QSize(16, 16));
    // The bar only shows the action. The controller owns it and enables or disables it, and the
    // button follows.
    for (QAction* action : actions)
        bar->addAction(action);
    return bar;
}

QPushButton* newButton(const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setMaximumHeight(30);
    return button;
}

/// A group of the side panel that keeps its width and grows in height, alone in `panel`.
QGroupBox* newPanelGroup(const QString& title, QWidget* panel)
{
    auto* group = new QGroupBox(title, panel);
    group->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    group->setMaximumWidth(kPanelWidth);
    // A layout constructed with a widget installs itself on it, so `panel` must not have a layout
    // yet. The callers put their own layout on the returned group instead.
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(group);
    return group;
}

} // namespace

IgkPresetControl::IgkPresetControl(const KV_Modes& mode, IKelvoraController* controller,
                                   IgkPresetController* presets, QWidget* parent)
    : QWidget(parent), controller_(controller)
{
    auto* preview = new IgkPresetWidget(presets, this);
    auto* roll = new IgkPresetWidgetRoll(mode, controller, presets, this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(preview);
    layout->addWidget(roll);
    // Runs after both panels exist: by now the constructors above have given the controller its
    // two list views and filled their models.
    presets->connectPanels();
    presets->fillComplexPoints();
}

void IgkPresetControl::contextMenuEvent(QContextMenuEvent* event)
{
    // A child that ignores its context menu event lets it rise to this widget, so one handler
    // serves the whole tab. The position is passed in screen coordinates, which do not depend on
    // the child that was clicked.
    showHostTableMenu(controller_, this, event->globalPos());
}

IgkPresetWidget::IgkPresetWidget(IgkPresetController* controller, QWidget* parent)
    : CanvasWidget(controller, parent)
{
    setObjectName(QStringLiteral("presetPreview"));
    // Set in the constructor because a surface format has to be known before the OpenGL context is
    // created.
    setFormat(logviewSurfaceFormat());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Presses, releases and the wheel are cut off here, but mouse moves are not overridden and still
// take the base canvas's path, which the cursor position depends on.
void IgkPresetWidget::mousePressEvent(QMouseEvent* event)
{
    event->ignore(); // not the canvas's picking and zoom: the event goes on to the parent
}

void IgkPresetWidget::mouseReleaseEvent(QMouseEvent* event)
{
    event->ignore(); // not the canvas's picking and zoom: the event goes on to the parent
}

void IgkPresetWidget::wheelEvent(QWheelEvent* event)
{
    event->ignore(); // not the canvas's picking and zoom: the event goes on to the parent
}

IgkPresetWidgetRoll::IgkPresetWidgetRoll(const KV_Modes& mode, IKelvoraController* controller,
                                         IgkPresetController* presets, QWidget* parent)
    : RollCommonControl(controller->getProject(), mode, presets, parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    setMaximumWidth(kPanelWidth);
    QVBoxLayout* layout = getContentLayout();
    QWidget* content = getContentWidget();
    // The order of the addWidget calls is the order on screen from top to bottom: information,
    // presets, columns, main control.
    layout->addWidget(getInfoControl());
    auto* presetList = new IgkPresetsList(presets, content);
    presetList->setMaximumSize(kPanelWidth, 200);
    layout->addWidget(presetList);
    auto* columnList = new IgkPresetsColumnList(presets, content);
    columnList->setMaximumWidth(kPanelWidth);
    // The column list gets a minimum height and no maximum, while the preset list above is capped
    // at 200, so spare height goes to the columns.
    columnList->setMinimumHeight(320);
    layout->addWidget(columnList);
    layout->addWidget(getMainControl());
    setWidget(content);
}

IgkPresetsList::IgkPresetsList(IgkPresetController* presets, QWidget* parent) : QWidget(parent)
{
    QGroupBox* group = newPanelGroup(kPresetListTitle, this);
    auto* bar = newToolBar(group, {presets->getSaveAction()});
    QListView* view = newListView(presets->getPresetListModel(), QStringLiteral("presetList"), group);
    // The controller reads the preset to rename or delete from this view's current row, so it
    // needs the view before either button can be used.
    presets->setPresetListView(view);
    presets->refreshPresetList();

    auto* create = newButton(kCreatePresetText, group);
    auto* remove = newButton(kDeletePresetText, group);
    auto* rename = newButton(kRenamePresetText, group);
    // Both buttons act on the current row, and a freshly filled list has none, so they wait for
    // the first marked row. They are not disabled again when the list is refilled; without a
    // current row the controller's methods change nothing.
    remove->setEnabled(false);
    rename->setEnabled(false);

    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(bar);
    listColumn->addWidget(view);
    auto* buttonColumn = new QVBoxLayout;
    buttonColumn->setAlignment(Qt::AlignBottom);
    for (QPushButton* button : {create, remove, rename})
        buttonColumn->addWidget(button);
    auto* layout = new QHBoxLayout(group);
    layout->addLayout(listColumn);
    layout->addLayout(buttonColumn);

    // The buttons are enabled before the preset is chosen, so they become usable even if
    // choosePreset ends in a message. The captured buttons and the view share one parent group.
    onRowMarked(view, [presets, remove, rename](const QModelIndex& index) {
        remove->setEnabled(true);
        rename->setEnabled(true);
        presets->choosePreset(index);
    });
    connect(create, &QPushButton::clicked, this, [presets] { presets->showCreateDialog(); });
    connect(remove, &QPushButton::clicked, this, [presets] { presets->deletePreset(); });
    connect(rename, &QPushButton::clicked, this, [presets] { presets->showRenameDialog(); });
}

IgkPresetsColumnList::IgkPresetsColumnList(IgkPresetController* presets, QWidget* parent) : QWidget(parent)
{
    QGroupBox* group = newPanelGroup(kCurrentPresetTitle, this);
    auto* bar = newToolBar(group, {presets->getRightAction(), presets->getLeftAction()});
    QListView* view = newListView(presets->getColumnListModel(), QStringLiteral("presetColumns"), group);
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Needed by moveColumn, which puts the current row back on the moved column after the list is
    // rebuilt.
    presets->setColumnListView(view);
    presets->refreshColumnList();
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(bar);
    layout->addWidget(view);
    // A click or a changed box selects the column. setCurrentIndex from the controller does not
    // emit clicked, so restoring the row after a move does not come back through here.
    onRowMarked(view, [presets](const QModelIndex& index) { presets->selectColumn(index); });
}

} // namespace kv
