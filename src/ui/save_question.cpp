/*
 * Asks whether to save and turns the answer into a decision. askSaveQuestion maps the pressed
 * button to a SaveAnswer, and goesOnAfter takes that answer and runs the save only for Yes.
 */
#include "ui/save_question.h"

#include <QMessageBox>

namespace kv {

const QString kColumnQuestionTitle = QStringLiteral("Стратиграфическая колонка");
const QString kColumnQuestion = QStringLiteral("Сохранить текущую колонку?");

SaveAnswer askSaveQuestion(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent,
                    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.setDefaultButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return SaveAnswer::Yes;
    case QMessageBox::No:
        return SaveAnswer::No;
    // Whatever exec returns besides Yes and No lands here, so a dismissed box is not taken as
    // leave to drop the work.
    default:
        return SaveAnswer::Cancel;
    }
}

bool goesOnAfter(SaveAnswer answer, const std::function<bool()>& save)
{
    switch (answer) {
    case SaveAnswer::Yes:
        return save();
    case SaveAnswer::No:
        return true;
    case SaveAnswer::Cancel:
        break;
    }
    return false;
}

} // namespace kv
