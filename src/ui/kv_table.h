#pragma once

#include <QKeySequence>
#include <QTableView>

namespace kv {

/// The keys of the program's undo and redo.
inline const QKeySequence kUndoKeys{int(Qt::CTRL) | int(Qt::Key_Z)};
inline const QKeySequence kRedoKeys{int(Qt::CTRL) | int(Qt::Key_Y)};

/// The base of the modules' tables: one cell selected at a time, edited on a double click or the
/// edit key only, with hover tracking for the delegates. An open cell editor that shows what its
/// cell holds closes on the undo and redo keys and leaves them to the program; one that shows an
/// edit undoes its own.
class KVTable : public QTableView
{
    Q_OBJECT

public:
    explicit KVTable(QWidget* parent = nullptr);
    using QTableView::edit;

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
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    static bool isUndoOrRedo(const QKeyEvent& key);
    /// The cell editor that `watched` is, or is a part of; null when it is none.
    QWidget* cellEditorOf(QObject* watched) const;
    void editCell(const QModelIndex& index);

    bool tabLeavesAtEnds_ = false;
};

} // namespace kv
