/*
 * Assembles the side panel as one scrolling column and links the editing controller's signals to
 * the editors in it. The controller emits the panel's signals without knowing the widgets behind
 * them; the connections made here turn these into showing, hiding or reloading an editor. The
 * panels must all exist before the width is computed and the signals are connected.
 */
#include "plugins/layerchart/stratigraphic_roll.h"

#include "model/host/ikelvora_controller.h"
#include "plugins/layerchart/stratigraphic_column_kv_index.h"
#include "plugins/layerchart/stratigraphic_controller.h"
#include "plugins/strata/common/stratigraphic_column_list.h"
#include "plugins/strata/common/stratigraphic_column_list_controller.h"
#include "plugins/strata/common/stratigraphic_ground.h"
#include "ui/info_control.h"

#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace kv {

namespace {

// These are upper limits in pixels; a panel whose size hint is smaller stays smaller.
constexpr int kPanelWidth = 600;
constexpr int kListHeight = 200;
constexpr int kEditorHeight = 600;

void limitPanel(QWidget* panel, int maximumHeight)
{
    // A fixed policy makes the layout give the panel its size hint, cut off at the maximum,
    // instead of stretching it.
    panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    panel->setMaximumSize(kPanelWidth, maximumHeight);
}

} // namespace

// A null controller is tolerated for the project, but editing is dereferenced below and must not
// be null.
StratigraphicRoll::StratigraphicRoll(IKelvoraController* controller, StratigraphicController* editing,
                                     StratigraphicColumnListController* list, QWidget* parent)
    : RollCommonControl(controller ? controller->getProject() : nullptr, KV_Modes::StratigraphicColumns,
                        editing, parent)
{
    columnList_ = new StratigraphicColumnList(controller, list, getContentWidget());
    limitPanel(columnList_, kListHeight);
    indexEditor_ = new StratigraphicColumnKVIndex(editing, getContentWidget());
    limitPanel(indexEditor_, kEditorHeight);
    indexEditor_->hide();
    groundChooser_ = makeSidePanelChooser(KV_Modes::StratigraphicColumns, &editing->getGroundController(),
                                          getContentWidget());

    QVBoxLayout* layout = getContentLayout();
    // The order of these calls is the order from top to bottom.
    layout->addWidget(columnList_);
    layout->addWidget(indexEditor_);
    layout->addWidget(groundChooser_);
    layout->addWidget(getInfoControl());
    setWidget(getContentWidget());
    fitWidestPanel();

    connect(this, &StratigraphicRoll::signalEnableChooseKVIndex, indexEditor_, &QWidget::setVisible);
    connect(this, &StratigraphicRoll::signalEnableChooseGround, groundChooser_, &QWidget::setVisible);
    // Signal is joined to signal, so the editor's own handlers do the reloading.
    connect(this, &StratigraphicRoll::signalSetCurrentKVIndex, indexEditor_,
            &StratigraphicColumnKVIndex::signalSetCurrentKVIndex);
    connect(this, &StratigraphicRoll::signalSetCurrentChoosedGround, groundChooser_,
            &StratigraphicGround::signalSetCurrentChoosedGround);
}

void StratigraphicRoll::fitWidestPanel()
{
    // The panel adjusts to what it shows first, the list; the editors shown later are wider.
    int widest = 0;
    // Hidden panels count too, since a size hint does not depend on visibility. The casts give the
    // list one element type.
    for (const QWidget* panel :
         {static_cast<QWidget*>(columnList_), static_cast<QWidget*>(indexEditor_),
          static_cast<QWidget*>(groundChooser_), static_cast<QWidget*>(getInfoControl())})
        widest = std::max(widest, std::min(panel->sizeHint().width(), panel->maximumWidth()));
    // Scroll bar and frame are added so they do not cover content: a widest panel of 600, a bar of
    // 16 and a frame of 1 give 600 + 16 + 2 = 618.
    setMinimumWidth(widest + verticalScrollBar()->sizeHint().width() + 2 * frameWidth());
}

} // namespace kv
