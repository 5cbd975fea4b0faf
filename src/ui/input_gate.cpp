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

InputGate::InputGate(QWidget* open) : open_(open), earlierModal_(QApplication::activeModalWidget())
{
    qApp->installEventFilter(this);
}

InputGate::~InputGate()
{
    qApp->removeEventFilter(this);
}

bool InputGate::inLaterModal(const QWidget* widget) const
{
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == earlierModal_)
        return false;
    // Up through the parents across windows, so that a popup of the modal window (a combo box's
    // list, a context menu) counts as its own.
    for (; widget; widget = widget->parentWidget())
        if (widget == modal)
            return true;
    return false;
}

bool InputGate::isOpen(QObject* watched) const
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    return (open_ && (widget == open_ || open_->isAncestorOf(widget))) || inLaterModal(widget);
}

bool InputGate::eventFilter(QObject* watched, QEvent* event)
{
    // The program's shortcuts go to actions, not widgets: none of them may run now. A button's own
    // shortcut in a modal window shown meanwhile answers it.
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Shortcut)
        return !inLaterModal(widget);
    if (event->type() == QEvent::Close && widget && !inLaterModal(widget)) {
        event->ignore();
        return true;
    }
    // Window-system events reach the window first and then its widgets: only the widgets are judged.
    if (!watched->isWidgetType() || !isUserInput(event->type()))
        return false;
    return !isOpen(watched);
}

} // namespace kv
