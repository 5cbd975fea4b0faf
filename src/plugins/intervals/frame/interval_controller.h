#pragma once

#include "plugins/intervals/frame/interval_description.h"
#include "plugins/intervals/frame/interval_table_access.h"
#include "ui/common_table_controller.h"
#include "ui/rows/drag_drop_controller.h"

#include <QDate>
#include <QModelIndex>
#include <QTime>
#include <QVariant>

#include <memory>
#include <string>
#include <vector>

class QVBoxLayout;

namespace kv {

class IntervalModel;
class LithologySideController;
class ResearchPanel;

/// The controller of an interval table: the rows of the current complex point, how they are loaded
/// from and saved into the project table, and how every edit becomes an undoable command.
///
/// A member gives its description and its project table, and overrides what differs beyond them:
/// the new row, its own commands, what follows a point switch, extra panels.
class IntervalController : public CommonTableController
{
public:
    IntervalController(IKelvoraController* controller, IntervalDescription description,
                       std::unique_ptr<IntervalTableAccess> table);
    ~IntervalController() override;

    const IntervalDescription& description() const { return description_; }
    KV_Modes mode() const { return description_.mode; }
    const IntervalTableAccess& table() const { return *table_; }
    /// The point whose rows the table shows; empty until one is chosen.
    const std::wstring& currentPointName() const { return pointName_; }
    /// Whether the program has a current point; cells are editable only then.
    bool hasCurrentPoint() const;

    // ---- The current point ----
    /// Saves the rows of the point that was current, then shows `name`'s rows with its depth cell open.
    void setCurrentName(const QString& name) override;
    /// Loads the rows, opens the first depth cell and enters edit mode.
    virtual void refreshView();
    /// The rows of the current point; one new row when it has no entries.
    void loadRows();
    /// The point's entries become the rows that count, and the table's dates are stored. Nothing
    /// without a current point, or when the point has left the project (renamed or deleted: its
    /// rows then belong to no point). Always true: the host goes on with its save.
    bool saveToProject();
    /// After the project changed under the module: follows the program's current point when the
    /// module's own is gone or another, then reloads.
    void followProject();
    /// Shows the shallowest and the deepest stored depth of the point; empty fields when it has none.
    void updateInterval();

    // ---- Rows ----
    /// A new row; by default every cell empty.
    virtual TextRow makeNewRow() const;
    void appendNewRow();
    /// Whether the row is stored (and may be left from its last cell to append another).
    bool rowCounts(const TextRow& row) const;
    /// Whether a cell the table shows of the row is empty.
    bool hasEmptyCell(const TextRow& row) const;

    // ---- Editing ----
    /// The model's edit: normalises a depth, refuses a depth against the depth rules (the cell keeps
    /// its text and opens again), and makes the change a command. An empty text changes nothing.
    /// False when the depth was refused.
    bool setCellValue(int row, int column, const QVariant& value);
    /// How many edits were refused so far; the table tells by it whether Return may walk on.
    int refusedEdits() const { return refusedEdits_; }
    /// Judges a depth typed into `row`. On refusal, once the edit is over, the editor closes, the
    /// reason is shown and the depth cell opens again. True: accepted.
    bool checkDepthOrder(const std::wstring& depth, int row);
    /// Opens (row, 0) and enters edit mode.
    void editCell(int row);
    /// Where Return takes the editor from `index`: along the row or down the column, appending a row
    /// after a last row that counts.
    virtual void editNextCell(const QModelIndex& index);
    void cancelEdit();
    void clearCurrentCell();

    // ---- Keys and mouse (the table calls these after its own handling) ----
    void handleEnterKey();
    void handleSpaceKey();
    /// `pressed` is the cell under the mouse, invalid outside the rows.
    void handleMousePress(const QModelIndex& pressed);
    virtual void handleDoubleClick();

    // ---- Row marks and the host's record actions ----
    void selectRow(const QModelIndex& index, bool selected);
    void handleRowClick();
    void toggleRowSelection();
    void updateRecordActions();

    // ---- Records ----
    /// A new row before the current one (at the end without a current cell, when the marking allows).
    void addRecord();
    /// Asks, then deletes the current row; any failure is shown.
    void deleteSelectedRecord();
    /// The command that deletes `row`; throws when there is no such row.
    virtual void deleteRecord(int row);

    // ---- Row moves ----
    /// Starts a drag of the index's row.
    void beginDrag(const QModelIndex& index);
    /// Moves the dragged row before `row` as a command; a refused move is shown.
    void finishDrop(int row);

    void setIntervalModel(IntervalModel* model);
    IntervalModel* intervalModel() const { return intervalModel_; }

    // ---- Dates of the research panel ----
    const DateFilter& dateFilter() const { return dateFilter_; }
    void setResearchDate(const QDate& date);
    void setDbDate(const QDate& date);
    void setDbTime(const QTime& time);
    void setResearchPanelWidget(ResearchPanel* panel) { researchPanel_ = panel; }

    // ---- The lithology beside the table ----
    void setSideController(LithologySideController* side) { side_ = side; }
    LithologySideController* sideController() const { return side_; }

    // ---- What the model shows ----
    /// The flags of a cell: editable while a point is current and the column is typed into (and no
    /// row is marked, with toggled marks); with row moves also draggable.
    virtual Qt::ItemFlags cellFlags(const QModelIndex& index, Qt::ItemFlags base) const;
    /// The roles beyond the text: centred, and a marked row painted white on blue.
    virtual QVariant cellData(const QModelIndex& index, int role) const;

    /// The member's panels between the research panel and the information panel.
    virtual void addExtraPanels(QVBoxLayout* layout, QWidget* parent);

    /// A warning titled as the module's own messages.
    void warn(const std::wstring& text, QWidget* parent) const;

protected:
    /// Makes an edited row a command; by default the generic row change. `row` is its place.
    virtual void commitCellChange(int row, const TextRow& oldRow, const TextRow& newRow);
    /// What follows a point switch once the rows are shown, before the interval.
    virtual void onPointShown();

    void pushChange(int row, const TextRow& oldRow, const TextRow& newRow);
    void pushDelete(int row);
    /// The generic commands that `pushChange` and `pushDelete` run, for a member that runs them as a
    /// part of its own command. `makeRowDelete` throws when there is no such row.
    Ref<IMCommand> makeRowChange(int row, const TextRow& oldRow, const TextRow& newRow);
    Ref<IMCommand> makeRowDelete(int row);

    /// Resets the view (closing an open editor) and leaves edit mode.
    void resetView();
    void announceRows();
    QModelIndex currentIndex() const;

private:
    void switchPoint(const std::wstring& name);
    bool pointExists(const std::wstring& name) const;
    void refuseDepth(int row, const std::wstring& reason);
    /// Return in the last cell of the last row: a new row when that one counts, a warning otherwise.
    void appendAfterLastRow(int row, int column);
    bool isEditorOpen(const QModelIndex& index) const;
    void warnWithoutLithology();

    IntervalDescription description_;
    std::unique_ptr<IntervalTableAccess> table_;
    std::wstring pointName_;
    DateFilter dateFilter_;
    ResearchPanel* researchPanel_ = nullptr;
    LithologySideController* side_ = nullptr;
    DragDropController drag_;
    IntervalModel* intervalModel_ = nullptr;
    int refusedEdits_ = 0;
};

} // namespace kv
