/*
 * Joins the table and its side panel on one page and turns the host's requests into controller
 * calls. The panel's choice groups drive slots of the table, while the slots here work on the rows
 * the controller holds. Printing closes the editor, stores the points, builds an order from the
 * rows, the settings and the project's folder, and ends in a message box or a status line.
 */
#include "plugins/pointsheet/list_coord_control.h"

#include "base/mexception.h"
#include "constants/modules.h"
#include "constants/settings_keys.h"
#include "model/host/ikelvora_controller.h"
#include "model/host/isettings.h"
#include "model/project/idb_project.h"
#include "platform/paths.h"
#include "plugins/pointsheet/choice_group.h"
#include "plugins/pointsheet/coordinate_sheet.h"
#include "plugins/pointsheet/generation_status.h"
#include "plugins/pointsheet/list_coord_controller.h"
#include "plugins/pointsheet/list_coord_roll.h"
#include "ui/coded_message.h"
#include "ui/kv_widget.h"
#include "ui/listcoord/list_coord_model.h"
#include "ui/listcoord/list_coord_table.h"

#include <QHBoxLayout>
#include <QMessageBox>

namespace kv {

namespace {

// Upper bound in pixels for the reduced list, whose table otherwise takes the width its columns
// ask for.
constexpr int kAreaTableMaximumWidth = 1000;

/// Connects a choice group to a table slot that takes the group's code as `Code`.
template <class Code>
void connectGroup(ChoiceGroup* group, ListCoordTable* table, void (ListCoordTable::*slot)(Code))
{
    // The side panel leaves two groups null in the reduced list; a null group is left unconnected.
    // For the others the integer code is cast back to the enum that the slot declares.
    if (group)
        QObject::connect(group, &ChoiceGroup::signalChosen, table,
                         [table, slot](int code) { (table->*slot)(static_cast<Code>(code)); });
}

} // namespace

ListCoordControl::ListCoordControl(ListCoordController* controller, KVWidget* widget)
    : QWidget(widget), controller_(controller), widget_(widget)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    table_ = new ListCoordTable(controller, this);
    roll_ = new ListCoordRoll(controller, this);
    roll_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    layout->addWidget(table_);
    if (controller->isReduced()) {
        // As wide as its columns where there is room; on a small screen it narrows its columns
        // rather than hide the last ones behind the side panel.
        table_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Expanding);
        table_->setMaximumWidth(kAreaTableMaximumWidth);
        table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
        layout->addWidget(roll_, 0, Qt::AlignRight);
    } else {
        table_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(roll_);
    }
    // Needs both the table and the panel, so it comes after they are created.
    connectChoiceGroups();
}

void ListCoordControl::connectChoiceGroups()
{
    connectGroup(roll_->getElevationType(), table_, &ListCoordTable::slotElevationType);
    connectGroup(roll_->getExcavationType(), table_, &ListCoordTable::slotTypeExcavation);
    connectGroup(roll_->getBoreholeType(), table_, &ListCoordTable::slotTypeBorehole);
    connectGroup(roll_->getPlacementProfile(), table_, &ListCoordTable::slotTypeBoreholeOnProfile);
}

void ListCoordControl::slotCloseAllEditCell()
{
    // A reset drops an open editor without committing its text, so the controller's editing flag
    // has to fall with it.
    table_->reset();
    controller_->setEditing(false);
}

bool ListCoordControl::slotUpdateDB()
{
    return controller_->storePoints();
}

bool ListCoordControl::confirmPointDeletion()
{
    QMessageBox box(QMessageBox::Warning, QString::fromStdWString(kCoordinatesModuleName),
                    QStringLiteral("Удаление комплексной точки приведет к удалению\nВСЕХ ДАННЫХ по проекту, "
                                   "связанных с этой точкой.\nУдалить выбранную комплексную точку?"),
                    QMessageBox::Yes | QMessageBox::No, widget_);
    // With No as the default, a stray Enter in the dialog deletes nothing.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void ListCoordControl::slotDelSelectedRecord()
{
    if (!confirmPointDeletion())
        return;
    // The cell is read after the dialog, whose event loop may have changed it; without a current
    // cell nothing is deleted, even after a Yes.
    const QModelIndex current = table_->currentIndex();
    if (!current.isValid())
        return;
    controller_->deletePoint(current.row());
    // Rows below the deleted one have moved up, so the selected row and the record actions are
    // worked out again before the view is told to redraw.
    controller_->selectCurrentRow();
    ListCoordModel* model = table_->getListModel();
    emit model->dataChanged(current, current);
    emit model->layoutChanged();
}

void ListCoordControl::slotAddSelectedRecord()
{
    controller_->addRecord();
}

void ListCoordControl::slotPrint()
{
    // The editor is closed first, so no cell is still in edit while the rows are stored and
    // written out.
    slotCloseAllEditCell();
    // Comes before the check for settings: a print request stores the points even when it then
    // stops without a sheet.
    controller_->storePoints();
    IKelvoraController* central = controller_->getCentralController();
    const IDBProject* project = controller_->getProject();
    ISettings* settings = central ? central->getSettings() : nullptr;
    if (!project || !settings)
        return;
    GenerationStatus* status = roll_->getGenerationStatus();
    try {
        // Built inside the try, so an MException raised while reading a setting or forming the
        // target ends in the same warning as one raised while writing. The reduced list asks for
        // an Area sheet, the full one for a Linear sheet.
        const CoordinateSheetOrder order{
            controller_->getRows(),
            controller_->isReduced() ? DesignObjectType::Area : DesignObjectType::Linear,
            languageFromSetting(settings->get(kReportLanguage)), installedDataFolder(),
            coordinateSheetTarget(QString::fromStdWString(settings->get(kProjectPath)),
                                  project->getFolder())};
        const auto message = writeCoordinateSheet(
            order, [status](const CoordinateSheetProgress& step) { status->report(step); });
        // The bar is hidden before a message box can open, and the catch does the same, so neither
        // a returned message nor an MException leaves it standing.
        status->finish();
        if (message)
            showCodedMessage(controller_->getMode(), *message, widget_, QMessageBox::Warning);
        else
            emit widget_->signalShowStatusMessage(coordinateSheetWrittenStatus(order.target).toStdWString());
    } catch (const MException& error) {
        status->finish();
        showCodedMessage(controller_->getMode(), error.getMessage(), widget_, QMessageBox::Warning);
    }
}

void ListCoordControl::slotUpdateComplexPoints()
{
    controller_->fillComplexPoints();
}

void ListCoordControl::slotUpdateInfo()
{
    controller_->updateInfo();
}

} // namespace kv
