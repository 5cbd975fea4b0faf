#include "ui/open_cell_editors.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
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
    for (const auto& [view, open] : editingViews(root)) {
        const QPointer<QWidget> editor(open);
        // Through the delegate's own signals, so that the view commits and closes the editor as it
        // does when the user leaves the cell.
        const QPointer<QAbstractItemDelegate> delegate(view->itemDelegate(editedCell(*view, *open)));
        if (!delegate)
            continue;
        emit delegate->commitData(editor);
        // A refused value may have closed the editor already, or opened the cell again.
        if (editor && delegate && editedCell(*view, *editor).isValid())
            emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

QVariantList openCellEditorValues(const QWidget* root)
{
    QVariantList values;
    for (const auto& [view, editor] : editingViews(root)) {
        // An editor made of several fields shows its value in them.
        const QMetaProperty value = editor->metaObject()->userProperty();
        if (value.isValid())
            values << value.read(editor);
        for (const QWidget* field : editor->findChildren<QWidget*>())
            if (const QMetaProperty part = field->metaObject()->userProperty(); part.isValid())
                values << part.read(field);
    }
    return values;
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
