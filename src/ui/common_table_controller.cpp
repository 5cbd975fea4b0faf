/*
 * Ties a table module to its host through the central controller. Commands on the rows go to the
 * host's undo service under the current view state, and the modes they ran under are remembered so
 * that the destructor can drop those histories. Signals about record actions and menus leave
 * through the owner widget and are skipped while none is set.
 */
#include "ui/common_table_controller.h"

#include "constants/settings_keys.h"
#include "model/host/ikelvora_controller.h"
#include "model/host/ikv_undo_redo.h"
#include "model/host/isettings.h"
#include "ui/kv_widget.h"
#include "ui/rows/add_command.h"

#include <QAction>
#include <QMenu>

namespace kv {

IDBProject* CentralControllerContext::getProject() const
{
    return controller_ ? controller_->getProject() : nullptr;
}

Language CentralControllerContext::getReportLanguage() const
{
    // Without a controller, settings service or stored value the language comes from setting 0.
    ISettings* settings = controller_ ? controller_->getSettings() : nullptr;
    return languageFromSetting(settings ? settings->get(kReportLanguage) : 0);
}

CommonTableController::CommonTableController(IKelvoraController* controller)
    : CentralControllerContext(controller), CommonController(this), RollCommonController(controller)
{}

CommonTableController::~CommonTableController()
{
    IKelvoraController* central = getCentralController();
    if (!central || !central->getUndoRedo())
        return;
    // The set holds the modes commands ran under, which may be more than one over the controller's
    // life.
    for (const KV_Modes mode : commandModes_)
        central->getUndoRedo()->forgetMode(mode);
}

void CommonTableController::setRecordActionsEnabled(const KV_Modes& mode, bool value)
{
    if (!ownerWidget_)
        return;
    emit ownerWidget_->signalDeleteRecord(mode, value);
    emit ownerWidget_->signalAddRecord(mode, value);
}

void CommonTableController::executeCommand(Ref<IMCommand> command)
{
    IKelvoraController* central = getCentralController();
    const ViewState state = central->getViewState();
    // Noted before the command runs, so the destructor covers this mode even if `execute` throws.
    commandModes_.insert(state.mode);
    central->getUndoRedo()->execute(state, std::move(command));
    if (ownerWidget_)
        emit ownerWidget_->signalUpdateMenus();
}

void CommonTableController::addSelectedRecords(const KV_Modes& mode, const TextRow& newRow, int anchorPlace)
{
    // With three rows, place 2 passes a copy of row 2 as the anchor; places 3 and -1 both pass an
    // empty row and -1.
    const bool anchored = anchorPlace >= 0 && anchorPlace < int(rows_.size());
    executeCommand(makeRef<AddCommand>(this, mode, &rows_, model_, newRow,
                                       anchored ? rows_[anchorPlace] : TextRow{},
                                       anchored ? anchorPlace : -1));
}

void CommonTableController::showContextMenu(QWidget* table, const QPoint& position) const
{
    showHostTableMenu(getCentralController(), table, position);
}

void showHostTableMenu(const IKelvoraController* central, QWidget* table, const QPoint& position)
{
    if (!central)
        return;
    QMenu menu(table);
    for (QAction* action :
         {central->getDeleteRecordAction(), central->getAddRecordAction(),
          central->getMainPropertySetAction(), central->getPropertySetAction(),
          central->getSamplePropertySetAction(), central->getCalcAction(), central->getClearDataAction(),
          central->getSortAction(), central->getEndSampleEditAction(), central->getReportAction()})
        if (action)
            menu.addAction(action);
    // `exec` returns once the menu closes, so the local menu outlives its use; the actions stay
    // the host's, as `addAction` takes no ownership.
    menu.exec(position);
}

} // namespace kv
