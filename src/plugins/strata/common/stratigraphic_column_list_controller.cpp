/*
 * Adds creating and saving columns to the shared list. A save copies the rows into the open column
 * and writes it to the file its name gives. mayDropRows() hands the same save to the question, so
 * a base-class check before closing or opening can end in a written file.
 */
#include "plugins/strata/common/stratigraphic_column_list_controller.h"

#include "base/mexception.h"
#include "model/strata/column_file.h"
#include "plugins/strata/common/column_name_dialog.h"
#include "plugins/strata/common/stratigraphic_column_files.h"
#include "ui/save_question.h"

#include <QAbstractItemView>

namespace kv {

namespace {

const std::wstring kSaveError = L"Неизвестная ошибка при сохранении стратиграфической колонки!";

} // namespace

StratigraphicColumnListController::StratigraphicColumnListController(IKelvoraController* controller)
    : StratigraphicColumnListCommonController(controller, KV_Modes::StratigraphicColumns)
{}

bool StratigraphicColumnListController::saveColumn()
{
    std::wstring failure;
    try {
        storeRowsInColumn();
        // Cannot be null here, since storeRowsInColumn() throws without an open column. That
        // message is shown as it is; only a write error gets the general text in front.
        const DBStratigraphicColumn& column = *getOpenColumn();
        try {
            writeStratigraphicColumn(columnFilePath(QString::fromStdWString(column.getName())), column);
            return true;
        } catch (const MException& error) {
            failure = kSaveError + L"\n" + error.getMessage();
        }
    } catch (const MException& error) {
        failure = error.getMessage();
    } catch (...) {
        failure = kSaveError;
    }
    showWarning(failure);
    return false;
}

void StratigraphicColumnListController::createColumnFile()
{
    CreateColumnFile dialog(this);
    if (dialog.exec() != QDialog::Accepted || !mayLeaveOpenColumn())
        return;
    // The reset must come first, as it releases whichever column is open. The save then makes the
    // file, which the refresh needs in order to list it.
    resetColumnView();
    createOpenColumn();
    saveColumn();
    refreshColumnList();
}

bool StratigraphicColumnListController::mayDropRows()
{
    return goesOnAfter(askSaveQuestion(listView(), kColumnQuestionTitle, kColumnQuestion),
                       [this] { return saveColumn(); });
}

} // namespace kv
