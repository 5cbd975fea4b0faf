/*
 * Builds the widgets of an interval module and ties them to its controller. IntervalWidget owns
 * the IntervalController and registers with the central controller; its KVWidget signals run slots
 * of the IntervalPage, which hand the request on to that same controller. Changes of the project
 * come in through update() instead. Because the tables hold pointers to controllers, both
 * destructors delete widgets by hand before the controllers go.
 */
#include "plugins/intervals/frame/interval_widget.h"

#include "model/host/ikelvora_controller.h"
#include "plugins/intervals/frame/interval_controller.h"
#include "plugins/intervals/frame/interval_panels.h"
#include "plugins/intervals/frame/interval_views.h"
#include "plugins/intervals/frame/lithology_side.h"
#include "ui/main_control.h"

#include <QHBoxLayout>

#include <algorithm>

namespace kv {
namespace {

// The minimum width is read at the time of the call, so the widget must be fully built by then. A
// limit of 500 on a table that needs 620 becomes 620; a limit of 0 sets no maximum.
void fixWidth(QWidget* widget, int maximumWidth)
{
    widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // A table never gets less than the room its columns need.
    if (maximumWidth > 0)
        widget->setMaximumWidth(std::max(maximumWidth, widget->minimumWidth()));
}

} // namespace

IntervalPage::IntervalPage(IntervalController* controller, QWidget* parent)
    : QWidget(parent), controller_(controller)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (controller_->description().showsLithology) {
        side_ = std::make_unique<LithologySideController>(controller_->getCentralController());
        // The controller gets a bare pointer; side_ stays the owner.
        controller_->setSideController(side_.get());
        sideTable_ = new LithologySideTable(side_.get(), this);
        fixWidth(sideTable_, 500);
        layout->addWidget(sideTable_);
    }
    table_ = new IntervalTable(controller_, this);
    fixWidth(table_, controller_->description().tableMaximumWidth);
    layout->addWidget(table_);
    roll_ = new IntervalRoll(controller_, this);
    fixWidth(roll_, 0);
    layout->addWidget(roll_, 2);
    table_->keepFocusIn(roll_);

    if (MainControl* main = roll_->getMainControl())
        connect(main, &MainControl::signalUpdateInterval, this, [this] { controller_->updateInterval(); });
    // The points are filled last, when the tables and the side panel already exist.
    controller_->fillComplexPoints();
}

// Left to the QWidget base, the child tables would die after side_, a member, is gone. Deleting a
// null sideTable_ does nothing.
IntervalPage::~IntervalPage()
{
    // The tables go before the controllers they show.
    delete sideTable_;
    delete table_;
}

void IntervalPage::slotCloseAllEditCell()
{
    controller_->cancelEdit();
}

bool IntervalPage::slotUpdateDB()
{
    return controller_->saveToProject();
}

void IntervalPage::slotDelSelectedRecord()
{
    controller_->deleteSelectedRecord();
}

void IntervalPage::slotAddSelectedRecord()
{
    controller_->addRecord();
}

void IntervalPage::slotUpdateComplexPoints()
{
    controller_->fillComplexPoints();
}

void IntervalPage::slotUpdateInfo()
{
    controller_->updateInfo();
}

IntervalWidget::IntervalWidget(IKelvoraController* central, std::unique_ptr<IntervalController> controller)
    : central_(central), controller_(std::move(controller))
{
    if (central_)
        central_->attach(this);
    controller_->setOwnerWidget(this);
    auto* layout = new QHBoxLayout(this);
    page_ = new IntervalPage(controller_.get(), this);
    layout->addWidget(page_);
    // A direct connection runs the slot inside the emit, so the work, a save for instance, is
    // finished when the emit returns.
    connect(this, &KVWidget::signalCloseAllEditCell, page_, &IntervalPage::slotCloseAllEditCell,
            Qt::DirectConnection);
    connect(this, &KVWidget::signalUpdateDB, page_, &IntervalPage::slotUpdateDB, Qt::DirectConnection);
    connect(this, &KVWidget::signalDelSelectedRecord, page_, &IntervalPage::slotDelSelectedRecord,
            Qt::DirectConnection);
    connect(this, &KVWidget::signalAddSelectedRecord, page_, &IntervalPage::slotAddSelectedRecord,
            Qt::DirectConnection);
    connect(this, &KVWidget::signalUpdateComplexPoints, page_, &IntervalPage::slotUpdateComplexPoints,
            Qt::DirectConnection);
    connect(this, &KVWidget::signalUpdateInfo, page_, &IntervalPage::slotUpdateInfo, Qt::DirectConnection);
}

IntervalWidget::~IntervalWidget()
{
    // Detached first, so that no notification calls update() on a half-destroyed widget.
    if (central_)
        central_->detach(this);
    // The page's tables call the controller until they are gone.
    delete page_;
}

void IntervalWidget::update()
{
    controller_->followProject();
}

} // namespace kv
