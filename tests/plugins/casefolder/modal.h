#pragma once

#include "support/modal.h"

#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <functional>

namespace kv::test {

/// Takes a message box: keeps its text and the texts of its buttons, then presses `button`.
inline ModalStep answerMessage(QString* text, QMessageBox::StandardButton button = QMessageBox::Ok,
                               QStringList* buttonTexts = nullptr)
{
    return [=](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (!box)
            return false;
        *text = box->text();
        if (buttonTexts) {
            for (QAbstractButton* b : box->buttons())
                buttonTexts->append(b->text());
        }
        QMetaObject::invokeMethod(box->button(button), "click", Qt::QueuedConnection);
        return true;
    };
}

/// Takes a dialog that is no message box: runs `fill` on it, then presses OK (accept) or Cancel.
inline ModalStep answerDialog(std::function<void(QDialog*)> fill, bool accept = true)
{
    return [=](QWidget* widget) {
        auto* dialog = qobject_cast<QDialog*>(widget);
        if (!dialog || qobject_cast<QMessageBox*>(widget))
            return false;
        if (fill)
            fill(dialog);
        QMetaObject::invokeMethod(dialog, accept ? "accept" : "reject", Qt::QueuedConnection);
        return true;
    };
}

/// The dialog's line edits, top to bottom: the name, then the code.
inline QList<QLineEdit*> editsOf(QDialog* dialog)
{
    return dialog->findChildren<QLineEdit*>();
}

} // namespace kv::test
