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
    // A line editor claims the undo and redo keys before the program's shortcuts see them. Left
    // unclaimed, they reach the program's undo and redo, which close the editor first.
    if (event->type() == QEvent::ShortcutOverride &&
        leavesKeyToProgram(watched, *static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

bool KVTable::leavesKeyToProgram(QObject* watched, const QKeyEvent& key) const
{
    const QKeySequence pressed(int(key.modifiers() & ~Qt::KeypadModifier) | key.key());
    if (pressed != kUndoKeys && pressed != kRedoKeys)
        return false;
    auto* editor = qobject_cast<QWidget*>(watched);
    while (editor && editor->parentWidget() != viewport())
        editor = editor->parentWidget();
    return editor && !showsUncommittedEdit(*this, *editor);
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
