/*
 * Shows the course of a sheet write in a status panel and its outcome in the main window's status
 * bar. The steps from `show` to `hide` act on the panel and then let events run, so the window
 * repaints during a long write. `written` leaves a message that `forgetWrittenDrawings` later
 * recognises by its opening words, so both rely on the same two prefixes.
 */
#include "plugins/sheets/status_sheet_progress.h"

#include "constants/section_drawing.h"
#include "ui/status.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QScrollArea>
#include <QStatusBar>

namespace kv {

namespace {

void letEventsRun()
{
    // Handles user input as well as repaints, so other slots may run and panels may be deleted
    // before this returns; the guarded pointers are therefore tested again at each step.
    QCoreApplication::processEvents();
}

QString writtenText(const std::vector<std::wstring>& paths)
{
    // `paths` must not be empty, which `written` checks before calling.
    const QString first = QDir::toNativeSeparators(QString::fromStdWString(paths.front()));
    if (paths.size() == 1)
        return QString::fromStdWString(kDrawingWrittenText) + first;
    // Several drawings are named by the folder of the first and their count, as in "... (3)". The
    // count is filled in before the parts are joined, so a "%1" in the folder's name stays as it
    // is.
    return QString::fromStdWString(kDrawingsWrittenText) + QFileInfo(first).path() +
           QStringLiteral(" (%1)").arg(paths.size());
}

QStatusBar* statusBarOf(QWidget* widget)
{
    // `window()` answers the top-level widget; when that is not a QMainWindow, the cast gives null
    // and no message is shown.
    auto* window = widget ? qobject_cast<QMainWindow*>(widget->window()) : nullptr;
    return window ? window->statusBar() : nullptr;
}

} // namespace

// A panel of another type is cast to null and then treated like a missing one.
StatusSheetProgress::StatusSheetProgress(QWidget* statusPanel, QWidget* rollPanel, QWidget* mainPanel)
    : status_(qobject_cast<Status*>(statusPanel)), roll_(qobject_cast<QScrollArea*>(rollPanel)),
      main_(mainPanel)
{}

void StatusSheetProgress::show()
{
    if (status_) {
        // Shown before scrolling, since a layout gives a hidden widget no room to scroll to.
        status_->show();
        if (roll_)
            roll_->ensureWidgetVisible(status_);
    }
    letEventsRun();
}

void StatusSheetProgress::hide()
{
    if (status_)
        status_->hide();
    // Scrolls back even when the status panel is gone, keeping a margin of 50 pixels around the
    // main panel.
    if (roll_ && main_)
        roll_->ensureWidgetVisible(main_, 50, 50);
    letEventsRun();
}

void StatusSheetProgress::setText(const std::wstring& text)
{
    if (status_)
        status_->setText(QString::fromStdWString(text));
    letEventsRun();
}

void StatusSheetProgress::setRange(int minimum, int maximum)
{
    if (status_)
        status_->setRange(minimum, maximum);
    letEventsRun();
}

void StatusSheetProgress::setValue(int value)
{
    if (status_)
        status_->setValue(value);
    letEventsRun();
}

void StatusSheetProgress::written(const std::vector<std::wstring>& paths)
{
    // The status bar is found through the status panel, so without the panel there is nowhere to
    // report.
    if (paths.empty() || !status_)
        return;
    // The message stays until the next one replaces it.
    if (QStatusBar* bar = statusBarOf(status_))
        bar->showMessage(writtenText(paths));
}

void forgetWrittenDrawings(QWidget* widget)
{
    QStatusBar* bar = statusBarOf(widget);
    if (!bar)
        return;
    const QString message = bar->currentMessage();
    if (message.startsWith(QString::fromStdWString(kDrawingWrittenText)) ||
        message.startsWith(QString::fromStdWString(kDrawingsWrittenText)))
        bar->clearMessage();
}

} // namespace kv
