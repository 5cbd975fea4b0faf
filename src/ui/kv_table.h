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

    /// Whether `event` releases a key that this table took the press of. The key that closes a
    /// popup over the table (Escape on its context menu) is pressed in the popup and released over
    /// the table, where it must not act a second time.
    bool releasesOwnKey(const QKeyEvent* event) const;

signals:
    /// Makes the cell current and opens its editor; a table controller emits it to edit from code.
    void signalEditCell(QModelIndex index);
    /// The rows changed, so a calculated state shown beside the table no longer holds.
    void signalClearCalcStatus();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void editCell(const QModelIndex& index);

    /// A popup took the focus from the table, and no key was pressed here since.
    bool lostToPopup_ = false;
};

} // namespace kv
