#pragma once

#include "screenshots.h"
#include "support/modal.h"

#include <QMessageBox>

namespace kv {

using test::ModalStep;
using test::whileModal;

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
        test::clickLater(box->defaultButton() ? box->defaultButton() : box->buttons().value(0));
        return true;
    };
}

} // namespace kv
