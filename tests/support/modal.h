#pragma once

#include "window_input.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <vector>

namespace kv::test {

/// One answer to a modal window: true when it took the window. It must not block, so it acts on
/// the window through queued calls; a window it opens in turn is answered by the next step.
using ModalStep = std::function<bool(QWidget*)>;

/// Runs `work` and answers the modal windows that it opens, one step each, in turn. A step waits
/// for a window other than the one the step before it answered. Returns the number of steps taken.
inline std::size_t whileModal(const std::function<void()>& work, std::vector<ModalStep> steps)
{
    std::size_t next = 0;
    QWidget* answered = nullptr;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == answered || next >= steps.size())
            return;
        if (steps[next](modal)) {
            answered = modal;
            ++next;
        }
    });
    timer.start();
    work();
    timer.stop();
    return next;
}

/// The button of `dialog` that accepts it: its button box's OK or Yes, else its default button.
inline QAbstractButton* acceptButton(QDialog* dialog)
{
    for (auto* box : dialog->findChildren<QDialogButtonBox*>())
        for (QAbstractButton* button : box->buttons())
            if (box->buttonRole(button) == QDialogButtonBox::AcceptRole ||
                box->buttonRole(button) == QDialogButtonBox::YesRole)
                return button;
    for (auto* button : dialog->findChildren<QPushButton*>())
        if (button->isDefault())
            return button;
    return nullptr;
}

/// Closes `dialog` as a user does: a click on its accepting button, or Escape to reject it.
inline void answerByUser(QDialog* dialog, bool accept)
{
    QAbstractButton* button = accept ? acceptButton(dialog) : nullptr;
    if (button)
        clickLater(button);
    else
        keyLater(dialog, accept ? Qt::Key_Return : Qt::Key_Escape);
}

/// Takes a message box: keeps its text and the texts of its buttons, then clicks `button`.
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
        if (QAbstractButton* target = box->button(button))
            clickLater(target);
        else
            ADD_FAILURE() << "the message \"" << box->text().toStdString() << "\" has no such button";
        return true;
    };
}

/// Takes a dialog that is no message box: runs `fill` on it, then clicks OK (accept) or presses Escape.
inline ModalStep answerDialog(std::function<void(QDialog*)> fill, bool accept = true)
{
    return [=](QWidget* widget) {
        auto* dialog = qobject_cast<QDialog*>(widget);
        if (!dialog || qobject_cast<QMessageBox*>(widget))
            return false;
        if (fill)
            fill(dialog);
        answerByUser(dialog, accept);
        return true;
    };
}

/// Shows two message boxes over `parent`, as a long step shows its messages, and answers them as
/// the user does: the first by a click on its OK button, the second by Escape. True when each box
/// took its answer; a box that takes none fails the test (see `clickLater`).
inline bool messagesTakeAClickAndAKey(QWidget* parent)
{
    const auto ask = [parent](const std::function<void(QMessageBox&)>& answer) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Kelvora"), QStringLiteral("Сообщение шага"),
                        QMessageBox::Ok | QMessageBox::Cancel, parent);
        box.setEscapeButton(QMessageBox::Cancel);
        answer(box);
        return box.exec();
    };
    const int clicked = ask([](QMessageBox& box) { clickLater(box.button(QMessageBox::Ok)); });
    const int escaped = ask([](QMessageBox& box) { keyLater(&box, Qt::Key_Escape); });
    return clicked == QMessageBox::Ok && escaped == QMessageBox::Cancel;
}

} // namespace kv::test
