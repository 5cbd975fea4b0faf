#include "ui/input_gate.h"

#include <QApplication>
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
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

InputGate::InputGate(QWidget* open) : open_(open)
{
    qApp->installEventFilter(this);
}

InputGate::~InputGate()
{
    qApp->removeEventFilter(this);
}

bool InputGate::isOpen(QObject* watched) const
{
    auto* widget = qobject_cast<QWidget*>(watched);
    return open_ && widget && (widget == open_ || open_->isAncestorOf(widget));
}

bool InputGate::eventFilter(QObject* watched, QEvent* event)
{
    // Shortcuts go to actions, not widgets: none of them may run now.
    if (event->type() == QEvent::Shortcut)
        return true;
    if (event->type() == QEvent::Close && watched->isWidgetType()) {
        event->ignore();
        return true;
    }
    // Window-system events reach the window first and then its widgets: only the widgets are judged.
    if (!watched->isWidgetType() || !isUserInput(event->type()))
        return false;
    return !isOpen(watched);
}

} // namespace kv
