/*
 * Stacks the panels of the section side rolls in the content layout that RollCommonControl
 * provides. The two list rolls share fillListRoll and differ in the panels they add through a
 * callback, while the parameter roll puts a section list above a property grid. The list rolls
 * hand their main control and status panel to the mode controller and call connectPanels when
 * everything is in place.
 */
#include "plugins/crossview/pages/section_rolls.h"

#include "model/host/ikelvora_controller.h"
#include "plugins/crossview/modes/section_controller.h"
#include "plugins/crossview/pages/section_list_panels.h"
#include "plugins/crossview/pages/section_parameter_panels.h"
#include "ui/excavations/excavation_panels.h"
#include "ui/info_control.h"
#include "ui/main_control.h"
#include "ui/property_grid/property_grid.h"
#include "ui/property_grid/property_grid_delegate.h"
#include "ui/property_grid/property_grid_model.h"
#include "ui/status.h"

#include <QHeaderView>
#include <QToolBar>
#include <QVBoxLayout>

#include <functional>

namespace kv {

namespace {

constexpr int kPanelWidth = 500;

/// Fills a section list roll: the panels both section modes show, with the mode's own panels after
/// the scales, and the roll's parameters and progress handed to the mode controller.
void fillListRoll(RollCommonControl* roll, SectionController* controller,
                  const std::function<void(QVBoxLayout*)>& addModePanels)
{
    QVBoxLayout* layout = roll->getContentLayout();
    QWidget* content = roll->getContentWidget();
    controller->setMainPanel(roll->getMainControl());
    layout->addWidget(roll->getMainControl());
    layout->addWidget(new SectionExcavationList(controller, content));
    auto* entities = new ExcavationEntityList(controller, content);
    entities->setMinimumHeight(190);
    layout->addWidget(entities);
    layout->addWidget(new SectionScale(controller, content));
    // The callback runs right here, so its panels land between the scales and the conversions and
    // are in the layout before the width loop below.
    addModePanels(layout);
    layout->addWidget(new ExcavationConversions(content));
    auto* status = new CalcStatus(content);
    status->hide();
    controller->setStatusPanel(status);
    layout->addWidget(status);
    layout->addWidget(roll->getInfoControl());
    // Has to come after the last addWidget, as a panel added later would escape the limit. An item
    // that is not a widget, such as a spacer, returns null and is passed over. Starting from an
    // empty layout, the excavation roll has 9 panels to limit and the digital one 10.
    for (int i = 0; i < layout->count(); ++i)
        if (QWidget* panel = layout->itemAt(i)->widget())
            panel->setMaximumWidth(kPanelWidth);
    roll->setWidget(content);
    // Comes last so that the main control, the status panel and whatever the mode's panels
    // registered in their constructors are already with the controller.
    controller->connectPanels();
    controller->fillComplexPoints();
}

} // namespace

SectionExcavationRoll::SectionExcavationRoll(const KV_Modes& mode, IKelvoraController* controller,
                                             SectionController* sectionController, QWidget* parent)
    : RollCommonControl(controller->getProject(), mode, sectionController, parent)
{
    fillListRoll(this, sectionController, [this, sectionController](QVBoxLayout* layout) {
        layout->addWidget(new ExcavationLocation(sectionController, getContentWidget()));
        layout->addWidget(new ExcavationParameters(sectionController, getContentWidget()));
    });
}

// Has no location panel, unlike the excavation roll; the model loading and its reading interval
// follow the parameters instead.
SectionDigitalRoll::SectionDigitalRoll(const KV_Modes& mode, IKelvoraController* controller,
                                       SectionDmmController* sectionController, QWidget* parent)
    : RollCommonControl(controller->getProject(), mode, sectionController, parent)
{
    fillListRoll(this, sectionController, [this, sectionController](QVBoxLayout* layout) {
        layout->addWidget(new ExcavationParameters(sectionController, getContentWidget()));
        layout->addWidget(new SectionDigitalModelLoad(sectionController, getContentWidget()));
        layout->addWidget(new SectionDigitalModelInterval(sectionController, getContentWidget()));
    });
}

// The main control is hidden yet still added: the layout gives it a place in the content, and a
// hidden widget takes up no room. This roll neither calls setMainPanel nor connectPanels, so the
// main control registered by the list roll stays in force.
SectionExcavationParamRoll::SectionExcavationParamRoll(const KV_Modes& mode, IKelvoraController* controller,
                                                       SectionCommonController* sectionController,
                                                       QWidget* parent)
    : RollCommonControl(controller->getProject(), mode, sectionController, parent)
{
    QVBoxLayout* layout = getContentLayout();
    QWidget* content = getContentWidget();
    getMainControl()->hide();
    layout->addWidget(getMainControl());
    auto* list = new SectionListParam(sectionController, content);
    // Widens the list horizontally and keeps its own vertical policy, which the grid below does in
    // the same way.
    list->setSizePolicy(QSizePolicy::Expanding, list->sizePolicy().verticalPolicy());
    layout->addWidget(list);
    auto* grid = new SectionPropertyGrid(sectionController, content);
    grid->setSizePolicy(QSizePolicy::Expanding, grid->sizePolicy().verticalPolicy());
    layout->addWidget(grid);
    layout->addWidget(getInfoControl());
    setWidget(content);
}

SectionPropertyGrid::SectionPropertyGrid(SectionCommonController* controller, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(this);
    controller->addPresetActions(bar);
    layout->addWidget(bar);
    auto* model = new PropertyGridModel(controller, this);
    auto* delegate = new PropertyGridDelegate(controller, this);
    auto* grid = new PropertyGrid(controller, model, delegate, this);
    // The last column takes what the first one leaves: in a roll limited to 500 pixels, the 280 of
    // column 0 leave at most 220.
    grid->header()->setStretchLastSection(true);
    grid->setColumnWidth(0, 280);
    // Lets the tree measure one row for all, which holds only while no row needs a height of its
    // own.
    grid->setUniformRowHeights(true);
    // The seven rows of a section's parameters fit into the grid's 174 pixels.
    grid->setFixedHeight(174);
    layout->addWidget(grid);
}

} // namespace kv
