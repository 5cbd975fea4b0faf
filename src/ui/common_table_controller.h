#pragma once

#include "base/command.h"
#include "constants/codes.h"
#include "geology/common_controller.h"
#include "geology/controller_context.h"
#include "geology/row_texts.h"
#include "ui/roll_common_controller.h"

#include <set>
#include <vector>

class QAbstractItemModel;
class QPoint;
class QWidget;

namespace kv {

class IKelvoraController;
class KVTable;
class KVWidget;

/// The project and report language of the central controller, as the project queries take them.
class CentralControllerContext : public IControllerContext
{
public:
    explicit CentralControllerContext(IKelvoraController* controller) : controller_(controller) {}

    IDBProject* getProject() const override;
    Language getReportLanguage() const override;

private:
    IKelvoraController* controller_ = nullptr;
};

/// The host's ten record actions as a menu over `table`, run at the global position `position`.
void showHostTableMenu(const IKelvoraController* controller, QWidget* table, const QPoint& position);

/// The base of the module controllers that keep a table: the project queries, the side panel part,
/// the rows the table shows and the state of editing them.
///
/// Every `KVWidget` signal of the module goes out through the owner widget, which the module widget
/// sets right after making the controller.
class CommonTableController : private CentralControllerContext,
                              public CommonController,
                              public RollCommonController
{
public:
    explicit CommonTableController(IKelvoraController* controller);
    /// Drops the histories that its commands were kept in: they point at its rows.
    ~CommonTableController() override;

    using CommonController::getProject;

    /// The table's rows, a text per column; commands keep a pointer to them.
    std::vector<TextRow>& getRows() { return rows_; }
    const std::vector<TextRow>& getRows() const { return rows_; }

    void setTableModel(QAbstractItemModel* model) { model_ = model; }
    QAbstractItemModel* getTableModel() const { return model_; }
    void setTableView(KVTable* view) { view_ = view; }
    KVTable* getTableView() const { return view_; }

    void setOwnerWidget(KVWidget* widget) { ownerWidget_ = widget; }
    /// Null until the module widget sets itself.
    KVWidget* getOwnerWidget() const { return ownerWidget_; }

    /// On while the user works in the cells.
    void setEditing(bool editing) { editing_ = editing; }
    bool isEditing() const { return editing_; }
    /// -1 when no row is selected.
    void setSelectedRow(int row) { selectedRow_ = row; }
    int getSelectedRow() const { return selectedRow_; }
    void setSelectionFlag(bool selected) { selectionFlag_ = selected; }
    bool getSelectionFlag() const { return selectionFlag_; }

    /// Tells the host whether its delete-record and add-record actions apply to the module now.
    void setRecordActionsEnabled(const KV_Modes& mode, bool value);
    /// Runs the command through the undo service under the current view state, then has the host
    /// update its menus. A command that throws is not kept; the exception reaches the caller.
    void executeCommand(Ref<IMCommand> command);
    /// Adds `newRow` before the row at `anchorPlace` (at the end when that is -1 or past the last
    /// row) as an undoable command of the module.
    void addSelectedRecords(const KV_Modes& mode, const TextRow& newRow, int anchorPlace);
    /// The host's ten record actions as a menu over `table`, run at the global position `position`.
    void showContextMenu(QWidget* table, const QPoint& position) const;

private:
    std::vector<TextRow> rows_;
    QAbstractItemModel* model_ = nullptr;
    KVTable* view_ = nullptr;
    KVWidget* ownerWidget_ = nullptr;
    bool editing_ = false;
    int selectedRow_ = -1;
    bool selectionFlag_ = false;
    /// The modules whose histories hold commands on these rows.
    std::set<KV_Modes> commandModes_;
};

} // namespace kv
