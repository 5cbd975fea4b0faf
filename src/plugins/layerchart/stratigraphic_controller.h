#pragma once

#include "base/command.h"
#include "constants/codes.h"
#include "plugins/strata/common/stratigraphic_addition_controller.h"
#include "plugins/strata/common/stratigraphic_common_controller.h"
#include "plugins/strata/common/stratigraphic_ground_controller.h"
#include "plugins/strata/common/stratigraphic_shown_row.h"
#include "plugins/strata/common/stratigraphic_table.h"
#include "plugins/strata/common/stratigraphic_table_model.h"
#include "ui/roll_common_controller.h"

#include <string>
#include <vector>

namespace kv {

class IKelvoraController;
class KVWidget;
class StratigraphicColumnListController;
class StratigraphicRoll;
struct StratigraphicColumnRecord;

/// The editing controller of the column editor: the rows of the open column and every edit of
/// them, each an undoable command of the module's history. Entering a column runs in a cycle: the
/// index of a row, then its ground, then the index of the next row; a new empty row appears below
/// the last one as soon as the last row has its ground.
///
/// The commands act on row places, so the module's history is dropped whenever the rows are built
/// again and when the controller goes.
class StratigraphicController final : public RollCommonController,
                                      public StratigraphicCommonController,
                                      public StratigraphicTableActions,
                                      private StratigraphicAdditionController
{
public:
    /// Starts with the rows of the list's open column, or one empty row.
    StratigraphicController(IKelvoraController* controller, StratigraphicColumnListController* list);
    ~StratigraphicController() override;

    StratigraphicController(const StratigraphicController&) = delete;
    StratigraphicController& operator=(const StratigraphicController&) = delete;

    StratigraphicGroundController& getGroundController() { return ground_; }

    // Set once while the module is built.
    void setTableView(StratigraphicTable* table);
    void setRoll(StratigraphicRoll* roll);
    /// Tells the host that a column is being edited, until the controller goes.
    void setWidget(KVWidget* widget);

    /// The add-record tool: an empty row before the current one, at the end without one.
    void addRow();
    /// The delete-record tool: asks, then deletes the current row.
    void deleteSelectedRow();

    void onTablePressed() override;
    void onCellActivated() override;
    void onSpacePressed() override;
    void showTableMenu(QWidget* table, const QPoint& globalPosition) override;

    void refreshRows(bool rebuild) override;
    int getGroundCode() const override;
    int getFeatureCode() const override;
    int getBackgroundCode() const override;
    ColumnLayerRecord getIndexParts() const override;
    void setIndexPart(std::wstring ColumnLayerRecord::*part, const std::wstring& text) override;
    void clearIndexParts() override;
    void applyIndex(const std::vector<std::uint8_t>& indexSvg) override;
    void applyGround(const std::vector<std::uint8_t>& hatchSvg) override;
    void disableChoosers() override;
    std::vector<StratigraphicRow>* getRows() override { return &rows_; }

    /// The module has no complex points.
    void setCurrentName(const QString&) override {}

private:
    /// The row of the table's current index; -1 without one.
    int currentRow() const;
    const StratigraphicRow* currentRowData() const;
    /// The row at `place`; null outside the rows.
    const StratigraphicRow* rowAt(int place) const;
    void buildRows();
    /// Tells the table that the rows changed.
    void refreshView();
    void makeCurrent(int row, StratigraphicTableColumn column);
    /// Shows the index editor for the current row and hides the ground chooser.
    void showIndexEditor();
    /// Shows the ground chooser for the current row and hides the index editor.
    void showGroundChooser();
    void enableChoosers(bool index, bool ground);
    void toggleMarker(int row);
    bool isDuplicate(const StratigraphicRow& row, int place) const;
    void execute(Ref<IMCommand> command);
    void executeChange(const StratigraphicRow& oldRow, const StratigraphicRow& newRow, int place);
    void forgetHistory();
    void updateMenus();
    void warn(const std::wstring& text) const;

    IKelvoraController* controller_;
    StratigraphicColumnListController* list_;
    StratigraphicGroundController ground_{*this};
    std::vector<StratigraphicRow> rows_;
    ColumnLayerRecord pendingIndex_;
    /// The row the index editor or the ground chooser shows: the current one, always.
    StratigraphicShownRow<StratigraphicRow> shownRow_{[this](int place) { return rowAt(place); }, isSameRow};
    StratigraphicTable* table_ = nullptr;
    StratigraphicTableModel* model_ = nullptr;
    StratigraphicRoll* roll_ = nullptr;
    KVWidget* widget_ = nullptr;
};

} // namespace kv
