/*
 * Creates the controller, then the page on top of it, and connects the host's signals to the
 * page's slots, so each request passes from the widget through the page to the controller.
 */
#include "plugins/pointsheet/list_coord_widget.h"

#include "plugins/pointsheet/list_coord_control.h"
#include "plugins/pointsheet/list_coord_controller.h"

#include <QHBoxLayout>

namespace kv {

ListCoordWidget::ListCoordWidget(const KV_Modes& mode, IKelvoraController* controller)
    : controller_(std::make_unique<ListCoordController>(mode, controller))
{
    // Set before the page is built, so the controller already knows its widget, the parent of its
    // warnings, when the page starts to call it.
    controller_->setOwnerWidget(this);
    control_ = new ListCoordControl(controller_.get(), this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(control_);

    connect(this, &KVWidget::signalCloseAllEditCell, control_, &ListCoordControl::slotCloseAllEditCell);
    connect(this, &KVWidget::signalUpdateDB, control_, &ListCoordControl::slotUpdateDB);
    connect(this, &KVWidget::signalDelSelectedRecord, control_, &ListCoordControl::slotDelSelectedRecord);
    connect(this, &KVWidget::signalAddSelectedRecord, control_, &ListCoordControl::slotAddSelectedRecord);
    connect(this, &KVWidget::signalPrint, control_, &ListCoordControl::slotPrint);
    connect(this, &KVWidget::signalUpdateComplexPoints, control_, &ListCoordControl::slotUpdateComplexPoints);
    connect(this, &KVWidget::signalUpdateInfo, control_, &ListCoordControl::slotUpdateInfo);
}

// The page and its table go with the widget's children, before the controller they call.
ListCoordWidget::~ListCoordWidget()
{
    // Members are destroyed before the QWidget base deletes its children; without this line the
    // page would outlive `controller_`.
    delete control_;
}

} // namespace kv
