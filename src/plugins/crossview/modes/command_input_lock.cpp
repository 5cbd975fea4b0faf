#include "plugins/crossview/modes/command_input_lock.h"

#include <QCoreApplication>
#include <QEvent>

namespace kv {

namespace {

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Drop:
    case QEvent::DragEnter:
    case QEvent::DragMove:
        return true;
    default:
        return false;
    }
}

} // namespace

CommandInputLock::CommandInputLock(std::vector<QPointer<QWidget>> open) : open_(std::move(open))
{
    QCoreApplication::instance()->installEventFilter(this);
}

CommandInputLock::~CommandInputLock()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool CommandInputLock::isOpen(const QObject* watched) const
{
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (!widget)
        return false;
    for (const QPointer<QWidget>& open : open_)
        if (open && (open == widget || open->isAncestorOf(widget)))
            return true;
    return false;
}

bool CommandInputLock::eventFilter(QObject* watched, QEvent* event)
{
    // A window closed by the user; the command's own windows close themselves.
    if (event->type() == QEvent::Close && event->spontaneous()) {
        event->ignore();
        return true;
    }
    // Shortcuts go to actions, which lie inside no open widget.
    if (event->type() == QEvent::Shortcut)
        return true;
    if (isUserInput(event->type()) && !isOpen(watched)) {
        // Mouse events reach the window object before its widgets: let them on to the widget
        // under the pointer, which is judged in its turn.
        if (!watched->isWidgetType())
            return false;
        return true;
    }
    return false;
}

} // namespace kv
