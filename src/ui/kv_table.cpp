#include "ui/kv_table.h"

#include "ui/key_presses.h"
#include "ui/open_cell_editors.h"

#include <QKeyEvent>

namespace kv {

KVTable::KVTable(QWidget* parent) : QTableView(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    viewport()->setAttribute(Qt::WA_Hover);
    viewport()->setMouseTracking(true);
    connect(this, &KVTable::signalEditCell, this, &KVTable::editCell, Qt::DirectConnection);
    followKeyPresses();
}

bool KVTable::event(QEvent* event)
{
    if (event->type() == QEvent::KeyRelease && !pressedWithin(this, static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    return QTableView::event(event);
}

bool KVTable::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (!QTableView::edit(index, trigger, event))
        return false;
    // The key is offered to the editor's part that has the focus (the line edit of a spin box).
    if (QWidget* editor = indexWidget(index)) {
        editor->installEventFilter(this);
        for (QWidget* part : editor->findChildren<QWidget*>())
            part->installEventFilter(this);
    }
    return true;
}

bool KVTable::eventFilter(QObject* watched, QEvent* event)
{
    // A line editor claims the undo and redo keys before the program's shortcuts see them. One that
    // shows what its cell holds has nothing of its own to undo: it closes, losing nothing, and the
    // keys reach the program's undo and redo.
    if (event->type() == QEvent::ShortcutOverride && isUndoOrRedo(*static_cast<QKeyEvent*>(event)))
        if (QWidget* editor = cellEditorOf(watched); editor && !showsUncommittedEdit(*this, *editor)) {
            closeEditor(editor, QAbstractItemDelegate::NoHint);
            event->ignore();
            return true;
        }
    return QTableView::eventFilter(watched, event);
}

bool KVTable::isUndoOrRedo(const QKeyEvent& key)
{
    const QKeySequence pressed(int(key.modifiers() & ~Qt::KeypadModifier) | key.key());
    return pressed == kUndoKeys || pressed == kRedoKeys;
}

QWidget* KVTable::cellEditorOf(QObject* watched) const
{
    auto* editor = qobject_cast<QWidget*>(watched);
    while (editor && editor->parentWidget() != viewport())
        editor = editor->parentWidget();
    return editor;
}

bool KVTable::focusNextPrevChild(bool next)
{
    const QModelIndex current = currentIndex();
    if (tabLeavesAtEnds_ && tabKeyNavigation() && model() && current.isValid()) {
        const int rows = model()->rowCount(rootIndex()), columns = model()->columnCount(rootIndex());
        const bool atEnd = next ? current.row() == rows - 1 && current.column() == columns - 1
                                : current.row() == 0 && current.column() == 0;
        // The view itself would wrap round to the other end of the table.
        if (atEnd && state() != QAbstractItemView::EditingState)
            return QWidget::focusNextPrevChild(next);
    }
    return QTableView::focusNextPrevChild(next);
}

void KVTable::editCell(const QModelIndex& index)
{
    setCurrentIndex(index);
    // A cell whose editor is open already stays as it is.
    const bool open = state() == QAbstractItemView::EditingState && currentIndex() == index;
    if (!open && (index.flags() & Qt::ItemIsEditable))
        edit(index);
}

} // namespace kv
