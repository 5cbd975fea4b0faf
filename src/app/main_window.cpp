/*
 * Builds the main window around one central QMdiArea and passes its close, context menu and key
 * events unchanged to the controller.
 */
#include "app/main_window.h"

#include "app/main_controller.h"
#include "app/small_widgets.h"

#include <QMdiArea>

namespace kv {

MainWindow::MainWindow(MainController* controller) : controller_(controller), area_(new QMdiArea(this))
{
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->showMaximized();
    area_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setCentralWidget(area_);
    new AreaKeyGuard(area_);
    controller_->setMdiArea(area_);
    controller_->initAutosave(this);
    setToolButtonStyle(Qt::ToolButtonFollowStyle);
}

// None of the three handlers calls QMainWindow's own version, so whether an event is accepted or
// ignored is left to the controller.
void MainWindow::closeEvent(QCloseEvent* event)
{
    controller_->handleClose(event);
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event)
{
    controller_->showContextMenu(event);
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    controller_->handleKeyPress(event);
}

} // namespace kv
