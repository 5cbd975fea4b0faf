#include "ui/open_cell_editors.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPointer>

#include <utility>
#include <vector>

namespace kv {

namespace {

/// The cell that `editor`, a child of the view's viewport, edits; invalid when it edits none.
QModelIndex editedCell(const QAbstractItemView& view, const QWidget& editor)
{
    const QModelIndex index = view.indexAt(editor.geometry().center());
    return index.isValid() && view.indexWidget(index) == &editor ? index : QModelIndex();
}

/// Whether `editor`, open on `index`, shows something other than what the cell holds.
bool showsEdit(const QWidget& editor, const QModelIndex& index)
{
    // A spin box without keyboard tracking takes what is typed as its value only on Return or when
    // left; until then its field shows text that its value does not hold.
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&editor))
        if (const auto* field = spin->findChild<const QLineEdit*>(); field && field->isModified())
            return true;
    const QMetaProperty value = editor.metaObject()->userProperty();
    // An editor of several fields may show anything.
    return !value.isValid() || value.read(&editor).toString() != index.data(Qt::EditRole).toString();
}

/// The views inside `root` with the editor each has open.
std::vector<std::pair<QAbstractItemView*, QWidget*>> editingViews(const QWidget* root)
{
    std::vector<std::pair<QAbstractItemView*, QWidget*>> open;
    if (!root)
        return open;
    for (QAbstractItemView* view : root->findChildren<QAbstractItemView*>())
        for (QWidget* child : view->viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!child->isHidden() && editedCell(*view, *child).isValid())
                open.emplace_back(view, child);
    return open;
}

} // namespace

void commitOpenCellEditors(const QWidget* root)
{
    // A commit may close or replace other editors, even of other views.
    std::vector<std::pair<QPointer<QAbstractItemView>, QPointer<QWidget>>> open;
    for (const auto& [view, editor] : editingViews(root))
        open.emplace_back(view, editor);
    for (const auto& [view, editor] : open) {
        const QModelIndex cell = view && editor ? editedCell(*view, *editor) : QModelIndex();
        if (!cell.isValid() || !showsEdit(*editor, cell))
            continue;
        // Through the delegate's own signals, so that the view commits and closes the editor as it
        // does when the user leaves the cell.
        const QPointer<QAbstractItemDelegate> delegate(view->itemDelegate(cell));
        if (!delegate)
            continue;
        emit delegate->commitData(editor);
        // A refused value may have closed the editor already, or opened the cell again.
        if (view && editor && delegate && editedCell(*view, *editor).isValid())
            emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

bool hasUncommittedCellEdit(const QWidget* root)
{
    for (const auto& [view, editor] : editingViews(root))
        if (showsEdit(*editor, editedCell(*view, *editor)))
            return true;
    return false;
}

bool focusOpenCellEditor(const QWidget* root)
{
    for (const auto& [view, editor] : editingViews(root)) {
        // An editor on a page the module does not show now is not the one the user sees.
        if (!editor->isVisible())
            continue;
        QWidget* focused = editor->window()->focusWidget();
        if (focused != editor && !editor->isAncestorOf(focused))
            editor->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

} // namespace kv
