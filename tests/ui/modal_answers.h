#pragma once

#include "screenshots.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <vector>

namespace kv {

/// One answer to a modal window: true when it took the window. It must not block, so it acts on
/// the window through queued calls.
using ModalStep = std::function<bool(QWidget*)>;

/// Runs `work` and answers the modal windows that it opens, one step each, in turn. A step waits
/// for a window other than the one the step before it answered.
inline void whileModal(const std::function<void()>& work, std::vector<ModalStep> steps)
{
    size_t next = 0;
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
}

/// Takes a message box: keeps its text and title and closes it.
/// Saves its picture as `screenshot` first (see saveScreenshot) when one is named.
inline ModalStep closeMessage(QString* text, QString* title = nullptr, const QString& screenshot = {})
{
    return [=](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (!box)
            return false;
        *text = box->text();
        if (title)
            *title = box->windowTitle();
        if (!screenshot.isEmpty())
            saveScreenshot(box, screenshot);
        QMetaObject::invokeMethod(box, "accept", Qt::QueuedConnection);
        return true;
    };
}

} // namespace kv
