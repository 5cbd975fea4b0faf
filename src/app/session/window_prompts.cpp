/*
 * Shows the session's warnings and its save question as modal boxes that block until answered, and
 * passes its status texts to the main window's status bar.
 */
#include "app/session/window_prompts.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QStatusBar>

namespace kv {

namespace {

const QString kProductTitle = QStringLiteral("Kelvora");
constexpr Qt::WindowFlags kBoxFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;

} // namespace

void WindowPrompts::showWarning(const std::wstring& text)
{
    QMessageBox box(QMessageBox::Warning, kProductTitle, QString::fromStdWString(text), QMessageBox::Ok,
                    window_, kBoxFlags);
    box.exec();
}

void WindowPrompts::showStatus(const QString& text, int timeoutMs)
{
    if (window_)
        window_->statusBar()->showMessage(text, timeoutMs);
}

SaveAnswer WindowPrompts::askSave(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, window_, kBoxFlags);
    // Pressing Enter at once cancels, so a hasty key neither saves nor discards.
    box.setDefaultButton(QMessageBox::Cancel);
    // Escape and the box's close button count as Cancel too, and end in the default branch.
    switch (box.exec()) {
    case QMessageBox::Yes:
        return SaveAnswer::Yes;
    case QMessageBox::No:
        return SaveAnswer::No;
    default:
        return SaveAnswer::Cancel;
    }
}

} // namespace kv
