#pragma once

#include <QApplication>
#include <QDialog>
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

} // namespace kv::test
