/*
 * Assembles the IGE window: the element table above the column table, and beside them a side panel
 * with the column list, the ground chooser and the info control. The window owns both controllers
 * and creates them before the child widgets, which take plain pointers to them and are registered
 * with the IGE controller as they are built. The rows are loaded after that, and from then on the
 * host's signals refresh, store and sort them.
 */
#include "plugins/unitchart/stratigraphic_ige_widget.h"

#include "model/host/ikelvora_controller.h"
#include "model/host/ikv_undo_redo.h"
#include "model/host/view_state.h"
#include "plugins/strata/common/stratigraphic_column_list.h"
#include "plugins/strata/common/stratigraphic_column_list_common_controller.h"
#include "plugins/strata/common/stratigraphic_ground.h"
#include "plugins/strata/common/stratigraphic_table.h"
#include "plugins/unitchart/stratigraphic_ige_controller.h"
#include "plugins/unitchart/stratigraphic_ige_tables.h"
#include "ui/info_control.h"
#include "ui/main_control.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>

namespace kv {
namespace {

// These are upper limits in pixels. With its fixed size policy the list keeps its size hint up to
// them, so a hint of 700 by 150 gives 600 by 150.
constexpr int kListWidth = 600;
constexpr int kListHeight = 200;

} // namespace

StratigraphicIgeRoll::StratigraphicIgeRoll(const KV_Modes& mode, IKelvoraController* controller,
                                           StratigraphicIgeController* ige,
                                           StratigraphicColumnListCommonController* columnList,
                                           QWidget* parent)
    : RollCommonControl(controller->getProject(), mode, ige, parent)
{
    auto* list = new StratigraphicColumnList(controller, columnList, getContentWidget());
    list->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    list->setMaximumSize(kListWidth, kListHeight);
    StratigraphicGround* chooser = makeSidePanelChooser(mode, &ige->ground(), getContentWidget());
    if (getMainControl())
        getMainControl()->hide();
    getContentLayout()->addWidget(list);
    getContentLayout()->addWidget(chooser);
    getContentLayout()->addWidget(getInfoControl());
    setWidget(getContentWidget());
    // Wide enough for the content with the scroll bar that the shown chooser brings.
    setMinimumWidth(getContentWidget()->maximumWidth() + verticalScrollBar()->sizeHint().width() +
                    2 * frameWidth());
    // Both signals of the panel are passed on to the chooser, so their sender needs to know the
    // panel alone. The chooser is also the context of the connection, which ends with it, so the
    // captured pointer is not used after its deletion.
    connect(this, &StratigraphicIgeRoll::signalEnableChooseGround, chooser,
            [chooser](bool value) { chooser->setVisible(value); });
    connect(this, &StratigraphicIgeRoll::signalSetCurrentChoosedGround, chooser,
            &StratigraphicGround::signalSetCurrentChoosedGround);
}

StratigraphicIgeControl::StratigraphicIgeControl(const KV_Modes& mode, IKelvoraController* controller,
                                                 StratigraphicIgeController* ige,
                                                 StratigraphicColumnListCommonController* columnList,
                                                 QWidget* parent)
    : QWidget(parent)
{
    StratigraphicTable* columnTable = makeIgeColumnTable(ige, this);
    columnTable->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* igeTable = new StratigraphicIgeTableView(ige, this);
    igeTable->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* roll = new StratigraphicIgeRoll(mode, controller, ige, columnList, this);
    // The panel keeps its width, and the two expanding tables share whatever the window gains.
    roll->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // This also makes the controller's shown row watch the view. The table has set its model in
    // its own constructor by now.
    ige->setIgeView(igeTable);
    ige->setRoll(roll);
    // Tab goes as the eye does: the elements, the column under them, then the side panel.
    setTabOrder(igeTable, columnTable);

    auto* tables = new QVBoxLayout;
    tables->addWidget(igeTable);
    tables->addWidget(columnTable);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(tables);
    layout->addWidget(roll);
}

// The IGE controller takes the list controller's pointer in its constructor, so columnList_ must
// be declared before ige_ in the class: members are initialised in the order of declaration, not
// in the order written here.
StratigraphicIgeWidget::StratigraphicIgeWidget(const KV_Modes& mode, IKelvoraController* controller,
                                               QWidget* parent)
    : KVWidget(parent), controller_(controller),
      columnList_(std::make_unique<StratigraphicColumnListCommonController>(controller, mode)),
      ige_(std::make_unique<StratigraphicIgeController>(controller, columnList_.get()))
{
    ige_->setWidget(this);
    // The two controllers refer to each other; this second half of the link can be set only once
    // both exist.
    columnList_->setStratigraphicController(ige_.get());
    columnList_->setModuleWidget(this);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(new StratigraphicIgeControl(mode, controller, ige_.get(), columnList_.get(), this));
    // Loading waits until the models, the views and the panel are registered with the controller.
    ige_->loadRows();

    connect(this, &KVWidget::signalUpdateInfo, this, [this] {
        ige_->updateInfo();
        ige_->appendNewIges();
    });
    connect(this, &KVWidget::signalUpdateDB, this, [this] { return ige_->storeRows(); });
    connect(this, &KVWidget::signalSort, this, [this] { ige_->sortByColumn(); });
}

StratigraphicIgeWidget::~StratigraphicIgeWidget()
{
    // The commands of this window point at its rows, which go with it.
    ProgramPosition position;
    position.mode = KV_Modes::StratigraphicColumn;
    controller_->getUndoRedo()->forgetState(viewStateOf(position));
    // The child widgets are deleted later, by the QWidget base class, so their destructors must
    // not call either controller. Likewise the IGE controller's destructor must not use the list
    // controller, which goes first.
    columnList_.reset();
    ige_.reset();
}

} // namespace kv
