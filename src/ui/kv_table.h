#pragma once

#include <QTableView>

namespace kv {

/// The base of the modules' tables: one cell selected at a time, edited on a double click or the
/// edit key only, with hover tracking for the delegates.
class KVTable : public QTableView
{
    Q_OBJECT

public:
    explicit KVTable(QWidget* parent = nullptr);

    /// Whether a cell's editor is open.
    bool isEditorOpen() const { return state() == QAbstractItemView::EditingState; }
    /// Tab walks the cells and, past the last one (Shift+Tab: before the first), leaves the table
    /// for the next control, as Ctrl+Tab does at once. Off: Tab walks round the cells for ever.
    void setTabLeavesAtEnds(bool on) { tabLeavesAtEnds_ = on; }

signals:
    /// Makes the cell current and opens its editor; a table controller emits it to edit from code.
    void signalEditCell(QModelIndex index);
    /// The rows changed, so a calculated state shown beside the table no longer holds.
    void signalClearCalcStatus();

protected:
    /// A key released here whose press went to a box, a menu or another window is not the table's:
    /// it reaches no table's release handling.
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void editCell(const QModelIndex& index);

    bool tabLeavesAtEnds_ = false;
};

} // namespace kv
