/*
 * Creates, fills and reads back the line edits of the list's cells. The validator that
 * createEditor attaches also decides in setEditorData and setModelData whether a text passes, so
 * all three follow patternOf.
 */
#include "ui/listcoord/list_coord_table_delegate.h"

#include "ui/enter_value_validator.h"
#include "ui/listcoord/list_coord_common_controller.h"

#include <QLineEdit>

namespace kv {

namespace {

/// Whether the editor's validator takes the whole text.
bool isAcceptable(const QLineEdit* edit, QString text)
{
    // validate() takes both arguments by non-const reference, hence this variable and the by-value
    // text: the caller's text stays untouched.
    int position = 0;
    return !edit->validator() || edit->validator()->validate(text, position) == QValidator::Acceptable;
}

} // namespace

QString ListCoordTableDelegate::patternOf(int column)
{
    if (column == ListCoordCommonController::kNameColumn)
        return storableWordClass() + QStringLiteral("{1,7}");
    return kDecimalPattern;
}

QWidget* ListCoordTableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                              const QModelIndex& index) const
{
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    edit->setAlignment(Qt::AlignCenter);
    edit->setValidator(new EnterValueValidator(patternOf(index.column()), edit));
    return edit;
}

void ListCoordTableDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* edit = static_cast<QLineEdit*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    // setText() also clears the field's modified flag. Filling the editor therefore never counts
    // as typing, and setModelData sees isModified() true only after the user has changed
    // something.
    edit->setText(isAcceptable(edit, text) ? text : QString());
}

void ListCoordTableDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                          const QModelIndex& index) const
{
    const auto* edit = static_cast<QLineEdit*>(editor);
    if (edit->isModified() && isAcceptable(edit, edit->text()))
        model->setData(index, edit->text(), Qt::EditRole);
}

} // namespace kv
